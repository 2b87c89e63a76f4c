/*
 * Checks the file operations behind the dialog and the store of extended descriptions, which keeps
 * one text file per image name. Pasting and saving a description answer with a message for the
 * user, empty on success; deleting, renaming and creating a folder answer with an error code that
 * tests false on success. The tests look at the disk as well as the answer, because a refused
 * operation must also leave the files as they were.
 */
#include "files/FileOperations.h"
#include "base/StringTable.h"
#include "files/ExtDescription.h"

#include "tests/support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

class FileOperations : public ::testing::Test, protected CTempFolder {};

TEST_F(FileOperations, APastedCopyTakesTheFirstFreeName) {
    const auto source = Write("src/X.ORI", "image");
    Write("dst/X.ORI", "other");
    Write("dst/Copy of X.ORI", "older copy");

    // X.ORI and "Copy of X.ORI" are both taken, so the numbering starts at 2; the next paste finds
    // that taken too and goes on to 3.
    EXPECT_EQ(PasteTargetName(Root() / "dst", "X.ORI"), "Copy [2] of X.ORI");
    EXPECT_EQ(PasteFile(source, Root() / "dst"), "");
    EXPECT_EQ(Read("dst/Copy [2] of X.ORI"), "image");
    EXPECT_EQ(PasteFile(source, Root() / "dst"), "");
    EXPECT_EQ(Read("dst/Copy [3] of X.ORI"), "image");
    // Pasting into the source's own folder is allowed and makes a copy beside it.
    EXPECT_EQ(PasteFile(source, Root() / "src"), "");
    EXPECT_EQ(Read("src/Copy of X.ORI"), "image");
    EXPECT_EQ(Read("dst/X.ORI"), "other");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Root() / "dst"), {}), 4);
}

TEST_F(FileOperations, PastingAVanishedFileMakesNoTarget) {
    Folder("dst");
    const auto message = PasteFile(Root() / "gone.ori", Root() / "dst");
    EXPECT_NE(message.find(LoadStr(IdCannotReadFile) + " \""), std::string::npos);
    EXPECT_NE(message.find("gone.ori"), std::string::npos);
    // A source that cannot be read must not leave an empty target behind.
    EXPECT_TRUE(std::filesystem::is_empty(Root() / "dst"));
}

TEST_F(FileOperations, PastingIntoAFolderThatCannotBeWrittenLeavesNothing) {
    const auto source = Write("a.ori");
    const auto message = PasteFile(source, Root() / "missing");
    EXPECT_NE(message.find(LoadStr(IdCannotCreateFile) + " \""), std::string::npos);
    // The paste does not create the missing target folder.
    EXPECT_FALSE(Exists("missing"));
}

TEST_F(FileOperations, DeleteRemovesFilesAndEmptyFoldersOnly) {
    Write("a.ori");
    Folder("empty");
    Write("full/x.ori");
    EXPECT_FALSE(DeleteEntry(Root(), "a.ori"));
    EXPECT_FALSE(DeleteEntry(Root(), "empty"));
    // A folder with content is refused as a whole; nothing inside it is removed first.
    EXPECT_EQ(DeleteEntry(Root(), "full"), std::errc::directory_not_empty);
    EXPECT_EQ(DeleteEntry(Root(), "a.ori"), std::errc::no_such_file_or_directory);
    EXPECT_FALSE(Exists("a.ori"));
    EXPECT_FALSE(Exists("empty"));
    EXPECT_TRUE(Exists("full/x.ori"));
}

TEST_F(FileOperations, RenameStaysInTheFolderAndReplacesNothing) {
    Write("a.ori", "a");
    Write("b.ori", "b");
    Folder("sub");
    const struct {
        const char* to;
        std::errc error;
    } refused[] = {
        {"b.ori", std::errc::file_exists},
        {"sub/a.ori", std::errc::invalid_argument},
        {"..\\a.ori", std::errc::invalid_argument},
        {"../a.ori", std::errc::invalid_argument},
    };
    for (const auto& r : refused)
        EXPECT_EQ(RenameEntry(Root(), "a.ori", r.to), r.error) << r.to;
    EXPECT_EQ(Read("a.ori"), "a");
    EXPECT_EQ(Read("b.ori"), "b");

    EXPECT_FALSE(RenameEntry(Root(), "a.ori", "c.mod"));
    EXPECT_EQ(Read("c.mod"), "a");
    EXPECT_FALSE(RenameEntry(Root(), "sub", "folder"));
    EXPECT_TRUE(std::filesystem::is_directory(Root() / "folder"));
}

TEST_F(FileOperations, NewFolderCountsARelativeTextFromTheFolderShown) {
    Folder("shown");
    EXPECT_FALSE(CreateNewFolder(Root() / "shown", "new"));
    // An absolute text replaces the shown folder instead of being appended to it.
    EXPECT_FALSE(CreateNewFolder(Root() / "shown", (Root() / "absolute").string()));
    EXPECT_EQ(CreateNewFolder(Root() / "shown", "new"), std::errc::file_exists);
    // One level is created at a time: a does not exist, so a/b fails.
    EXPECT_EQ(CreateNewFolder(Root() / "shown", "a/b"), std::errc::no_such_file_or_directory);
    EXPECT_TRUE(std::filesystem::is_directory(Root() / "shown/new"));
    EXPECT_TRUE(std::filesystem::is_directory(Root() / "absolute"));
}

class ExtDescriptions : public ::testing::Test, protected CTempFolder {};

TEST_F(ExtDescriptions, LinesAreStoredWithCarriageReturnAndLineFeed) {
    const auto folder = Folder("FileDesc");
    EXPECT_EQ(SaveExtDescription(folder, "car.mod", "stage one\n\nmore"), "");
    // Storing ends the last line too, and loading drops that final line break again, so the text
    // comes back exactly as it was typed.
    EXPECT_EQ(Read("FileDesc/car.mod"), "stage one\r\n\r\nmore\r\n");
    EXPECT_EQ(LoadExtDescription(folder, "car.mod"), "stage one\n\nmore");
    EXPECT_EQ(LoadExtDescription(folder, "other.mod"), "");

    // An empty text deletes the file. Doing it again, when there is no file left, still counts as
    // success.
    EXPECT_EQ(SaveExtDescription(folder, "car.mod", ""), "");
    EXPECT_FALSE(Exists("FileDesc/car.mod"));
    EXPECT_EQ(SaveExtDescription(folder, "car.mod", ""), "");
}

// The Windows program wrote its descriptions in the ANSI code page: a file that is not UTF-8 is Windows-1252.
TEST_F(ExtDescriptions, ReadAsUtf8WhenValidElseAsWindows1252) {
    // The choice is made for the whole file: one invalid sequence turns all of it into
    // Windows-1252. The byte F9 alone is no UTF-8, so it reads as ù; a C3 at the very end lacks
    // its second byte and reads as Ã.
    const struct {
        const char* bytes;
        const char* shown;
    } cases[] = {
        {"Pi\xF9 coppia\r\nM\xFCller\r\n", "Più coppia\nMüller"},
        {"\x80 100, \x93ok\x94 \x85", "€ 100, “ok” …"},
        {"Più coppia\r\n", "Più coppia"},
        {"caf\xC3", "cafÃ"},
        {"\xC0\xAF", "À¯"}, // an overlong form is no UTF-8
    };
    const auto folder = Folder("FileDesc");
    for (const auto& c : cases) {
        // Binary mode keeps the line ends as given, and the temporary stream is closed at the end
        // of the statement, before the load reads the file.
        std::ofstream(folder / "car.mod", std::ios::binary) << c.bytes;
        EXPECT_EQ(LoadExtDescription(folder, "car.mod"), c.shown) << c.bytes;
    }
}

TEST_F(ExtDescriptions, OnlyTheNamePartKeysTheDescription) {
    const auto folder = Folder("prog/FileDesc");
    const struct {
        const char* typed;
        // The key is what follows the last slash or backslash. Taken as a path, the first name
        // would lead out of prog/FileDesc to evil.txt in the root, which is checked below.
        const char* file;
    } cases[] = {{"../../evil.txt", "evil.txt"}, {"/etc/x.ori", "x.ori"}, {"a\\b.ori", "b.ori"}};
    for (const auto& c : cases) {
        EXPECT_EQ(SaveExtDescription(folder, c.typed, "text"), "") << c.typed;
        EXPECT_EQ(Read(std::string("prog/FileDesc/") + c.file), "text\r\n") << c.typed;
    }
    EXPECT_FALSE(Exists("evil.txt"));
    // Without a usable name part the save fails with a message and adds no file; the count of
    // three covers the names above.
    for (const char* unusable : {"", "..", "sub/", "."})
        EXPECT_NE(SaveExtDescription(folder, unusable, "text"), "") << unusable;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 3);
}

TEST_F(ExtDescriptions, AMissingFolderIsNotCreated) {
    const auto message = SaveExtDescription(Root() / "FileDesc", "car.mod", "text");
    EXPECT_NE(message.find(LoadStr(IdCannotCreateFile) + " \""), std::string::npos);
    EXPECT_FALSE(Exists("FileDesc"));
}

} // namespace
