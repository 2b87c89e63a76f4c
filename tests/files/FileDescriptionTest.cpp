/*
 * Stores a description for the saved image, reads the table file back to see it under the section
 * of the image's path, then stores an empty one and expects the entry to be gone.
 */
#include "files/FileDescription.h"
#include "files/FileKinds.h"
#include "files/SysTab.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(StoreFileDescription, FilesTheDescriptionOfASavedImageAndRemovesItWhenEmpty) {
    CTempFolder temp{CTempFolder::Settings};
    OpenSystemTables("\\TABELLE");
    const auto table = temp.ProgramDir() / "TABELLE" / "SysTab.INI";

    // The point in eprom.old belongs to the folder, so the name still gains .DWL.
    std::string path = "/home/officina/eprom.old/mappa";
    FixFileName(path, 'W');
    EXPECT_EQ(StoreFileDescription(path, "Cliente Rossi"), 0);
    EXPECT_EQ(CTempFolder::ReadFile(table), "[" + TableSectionFor(path) + "]\nmappa.DWL=Cliente Rossi\n");

    EXPECT_EQ(StoreFileDescription(path, ""), 0);
    EXPECT_EQ(CTempFolder::ReadFile(table).find("mappa.DWL"), std::string::npos);
}

} // namespace
