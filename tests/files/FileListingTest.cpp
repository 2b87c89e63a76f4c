/*
 * Checks how a folder becomes the rows of the file dialog. A filter list is split into
 * descriptions and masks, a mask picks the files, a lookup passed in by the caller gives each file
 * its type text and icon, and the rows are then sorted by a column. The reading tests work on real
 * files in a temporary folder; the sorting tests build their entries by hand and touch no disk.
 */
#include "files/FileListing.h"
#include "files/FileFilter.h"

#include "tests/support/TempFolder.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Descriptions and masks alternate between the bars: twelve fields make six filters, and the mask
// of the last one is *.*.
const char* const kFilterList =
    "EPROM Originali (*.ori;*.bin;*.mix)|*.ORI;*.BIN;*.MIX|EPROM Modificate "
    "(*.mod;*.mix)|*.MOD;*.MIX|EPROM Mix (*.mix)|*.MIX|EPROM (*.ori;*.mod;*.bin;*.mix)|"
    "*.ORI;*.MOD;*.BIN;*.MIX|EPROM Alcool (*.alc;*.aco;*.aev)|*.ALC;*.ACO;*.AEV|Tutti i "
    "file (*.*)|*.*";

// Keeps the contract of a kind lookup: an extension it does not know leaves both outputs
// untouched, which the listing then shows as "File .TXT" with the unknown icon. It compares with
// capitals, so b.ori is found only because the listing passes the extension in upper case.
void FakeKinds(const std::string& ext, std::string& kindName, int& iconClass) {
    if (ext == ".ORI") {
        kindName = "EPROM Originale";
        iconClass = 1;
    } else if (ext == ".DAT") {
        kindName = "Dati mappa";
        iconClass = 0;
    }
}

std::vector<std::string> Names(const std::vector<FileListEntry>& entries) {
    std::vector<std::string> names;
    for (const auto& entry : entries)
        names.push_back(entry.Name);
    return names;
}

TEST(FileFilter, SplitsTheListIntoDescriptionsAndMasks) {
    const auto filters = ParseFilterList(kFilterList);
    ASSERT_EQ(filters.size(), 6u);
    EXPECT_EQ(filters[0].Description, "EPROM Originali (*.ori;*.bin;*.mix)");
    EXPECT_EQ(filters[0].Mask, "*.ORI;*.BIN;*.MIX");
    EXPECT_EQ(filters[5].Mask, "*.*");
    EXPECT_TRUE(ParseFilterList("").empty());
}

TEST(FileFilter, TheUpperCasedExtensionMustOccurInTheMaskText) {
    // The test is a plain text search: a.or gives .OR, which occurs inside *.ORI, so it passes. A
    // name without an extension fails against a list of kinds, yet *.* takes it, just as it takes
    // a.or although .OR does not occur in that mask.
    const struct {
        const char* mask;
        const char* name;
        bool accepted;
    } cases[] = {
        {"*.ORI;*.BIN;*.MIX", "a.ori", true},
        {"*.ORI;*.BIN;*.MIX", "a.BIN", true},
        {"*.ORI;*.BIN;*.MIX", "a.or", true},
        {"*.ORI;*.BIN;*.MIX", "a", false},
        {"*.ORI;*.BIN;*.MIX", "a.mod", false},
        {"*.ORI;*.BIN;*.MIX", "a.b.mix", true},
        {"*.*", "a", true},
        {"*.*", "a.or", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MaskAccepts(c.mask, c.name), c.accepted) << c.mask << " " << c.name;
}

// The fixture is itself the temporary folder, so the tests call Write, Folder and Root directly,
// and each test starts with an empty one.
class FileListing : public ::testing::Test, protected CTempFolder {};

TEST_F(FileListing, FoldersFirstThenMatchingVisibleFilesWithTheirKinds) {
    Write("b.ori", "12345");
    Write("A.dat");
    Write("c.txt");
    Write("noext");
    Write(".hidden.ori");
    Folder("zeta");
    Folder(".config");
    std::error_code error;

    const auto all = ReadFileList(Root(), "*.*", FakeKinds, "Cartella", error);
    EXPECT_FALSE(error);
    // Hidden files are left out but hidden folders are kept. Names are ordered without regard to
    // case, within the folders and then within the files.
    EXPECT_EQ(Names(all), (std::vector<std::string>{".config", "zeta", "A.dat", "b.ori", "c.txt", "noext"}));

    const auto& folder = all[1];
    EXPECT_TRUE(folder.IsFolder);
    EXPECT_EQ(folder.TypeText, "Cartella");
    EXPECT_EQ(folder.ImageIndex, ImgFolder);
    EXPECT_EQ(SizeText(folder), "");

    // The indexes count in the order checked above. Icon class 0 becomes ImgDataFile and 1 becomes
    // ImgEpromImage; noext has no extension to show, so its type ends after "File ".
    const struct {
        std::size_t index;
        const char* type;
        int image;
    } kinds[] = {{2, "Dati mappa", ImgDataFile},
                 {3, "EPROM Originale", ImgEpromImage},
                 {4, "File .TXT", ImgUnknownKind},
                 {5, "File ", ImgUnknownKind}};
    for (const auto& k : kinds) {
        EXPECT_EQ(all[k.index].TypeText, k.type) << all[k.index].Name;
        EXPECT_EQ(all[k.index].ImageIndex, k.image) << all[k.index].Name;
    }
    EXPECT_EQ(SizeText(all[3]), "5");

    const auto eproms = ReadFileList(Root(), "*.ORI;*.BIN;*.MIX", FakeKinds, "Cartella", error);
    // The mask applies to files alone: both folders stay, so the user can still move through the
    // tree under a narrow filter.
    EXPECT_EQ(Names(eproms), (std::vector<std::string>{".config", "zeta", "b.ori"}));
}

TEST_F(FileListing, WithoutKindLookupEveryFileIsOfUnknownKind) {
    Write("b.ori");
    std::error_code error;
    // An empty function is allowed as the lookup; each file then gets the fallback text and icon.
    const auto entries = ReadFileList(Root(), "*.*", {}, "Cartella", error);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].TypeText, "File .ORI");
    EXPECT_EQ(entries[0].ImageIndex, ImgUnknownKind);
}

// Nothing can be opened or saved through a link to nothing; listed, it read as an empty file of 1970.
TEST_F(FileListing, LinksToNothingAreLeftOutAndLinksToFilesListed) {
    Write("real.ori", "abc");
    std::filesystem::create_symlink(Root() / "gone.ori", Root() / "broken.ori");
    std::filesystem::create_symlink(Root() / "real.ori", Root() / "link.ori");
    std::error_code error;
    const auto entries = ReadFileList(Root(), "*.*", {}, "Cartella", error);
    EXPECT_EQ(Names(entries), (std::vector<std::string>{"link.ori", "real.ori"}));
    // The size is that of the file the link leads to, the three bytes of "abc".
    EXPECT_EQ(SizeText(entries[0]), "3");
}

TEST_F(FileListing, AMissingFolderIsAnError) {
    std::error_code error;
    EXPECT_TRUE(ReadFileList(Root() / "missing", "*.*", {}, "", error).empty());
    EXPECT_TRUE(error);
    // ReadSubfolders has no error to hand out, so a missing folder looks the same as one without
    // subfolders.
    EXPECT_TRUE(ReadSubfolders(Root() / "missing").empty());
}

TEST_F(FileListing, SubfoldersInNameOrder) {
    Folder("b");
    Folder("A");
    Write("c.ori");
    EXPECT_EQ(ReadSubfolders(Root()), (std::vector<std::string>{"A", "b"}));
}

FileListEntry File(const char* name, std::uintmax_t size, const char* type, std::time_t modified) {
    return {name, false, size, modified, type, ImgUnknownKind};
}

FileListEntry Dir(const char* name) {
    return {name, true, 0, 0, "Cartella", ImgFolder};
}

TEST(FileListSort, FoldersComeFirstInEitherDirection) {
    // The two folders are given as zz, aa on purpose: sorting by size, type or date must keep them
    // in that order in both directions, and only the name column reorders them.
    const std::vector<FileListEntry> entries = {File("b.ori", 30, "EPROM Originale", 300), Dir("zz"),
                                                File("A.mod", 10, "EPROM Modificata", 200),
                                                File("c.dat", 20, "Dati mappa", 100), Dir("aa")};
    const struct {
        int column;
        bool descending;
        std::vector<std::string> order;
    } cases[] = {
        {ColName, false, {"aa", "zz", "A.mod", "b.ori", "c.dat"}},
        {ColName, true, {"zz", "aa", "c.dat", "b.ori", "A.mod"}},
        {ColSize, false, {"zz", "aa", "A.mod", "c.dat", "b.ori"}},
        {ColSize, true, {"zz", "aa", "b.ori", "c.dat", "A.mod"}},
        {ColType, false, {"zz", "aa", "c.dat", "A.mod", "b.ori"}},
        {ColDate, true, {"zz", "aa", "b.ori", "A.mod", "c.dat"}},
    };
    for (const auto& c : cases) {
        // Each case sorts a fresh copy, since the order kept among the folders depends on the
        // order they came in.
        auto sorted = entries;
        SortFileList(sorted, c.column, c.descending);
        EXPECT_EQ(Names(sorted), c.order) << "column " << c.column << (c.descending ? " descending" : "");
    }
}

TEST(FileListSort, NamesIgnoreTheCaseOfLettersOnly) {
    EXPECT_EQ(CompareFileListEntries(File("abc", 0, "", 0), File("ABC", 0, "", 0), ColName, false), 0);
    // Letters compare as capitals, so "_" (after "Z") sorts after "b".
    EXPECT_GT(CompareFileListEntries(File("a_", 0, "", 0), File("ab", 0, "", 0), ColName, false), 0);
}

} // namespace
