#include "files/FileDescription.h"
#include "files/FileKinds.h"
#include "files/SysTab.h"
#include "tests/support/TempSettings.h"

#include <gtest/gtest.h>

namespace {

TEST(StoreFileDescription, FilesTheDescriptionOfASavedImageAndRemovesItWhenEmpty) {
    CTempSettings temp;
    OpenSystemTables("\\TABELLE");
    const auto table = temp.ProgramDir() / "TABELLE" / "SysTab.INI";

    std::string path = "/home/officina/eprom.old/mappa";
    FixFileName(path, 'W');
    EXPECT_EQ(StoreFileDescription(path, "Cliente Rossi"), 0);
    EXPECT_EQ(CTempSettings::Read(table), "[" + TableSectionFor(path) + "]\nmappa.DWL=Cliente Rossi\n");

    EXPECT_EQ(StoreFileDescription(path, ""), 0);
    EXPECT_EQ(CTempSettings::Read(table).find("mappa.DWL"), std::string::npos);
}

} // namespace
