#include "base/ProgramFolder.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

class ProgramFolderTest : public testing::Test {
protected:
    void TearDown() override { SetProgramFolder(ExecutablePath().parent_path()); }
    CTempFolder temp;
};

TEST_F(ProgramFolderTest, APackageShipsItsDataUnderShare) {
    const std::filesystem::path program = temp.Folder("usr/lib/trv2004");
    SetProgramFolder(program);
    // Until the package's data folder exists, everything lies beside the program.
    EXPECT_EQ(ShippedFolder(), program);
    temp.Folder("usr/share/trv2004");
    EXPECT_EQ(ShippedFolder(), temp.Path("usr/share/trv2004"));
    EXPECT_EQ(ProgramFolder(), program);

    // Any other folder keeps its data beside the program, a share folder above it or not.
    temp.Folder("opt/share/trv2004");
    SetProgramFolder(temp.Folder("opt/bin"));
    EXPECT_EQ(ShippedFolder(), temp.Path("opt/bin"));
}

} // namespace
