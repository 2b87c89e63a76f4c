/*
 * Checks which files are offered for comparison with a picked image, and the text that a
 * comparison of two files gives. The candidates come from two sources, the journal's record of
 * reads and then the image folder, so the fixture keeps a temporary folder and a journal inside
 * it.
 */
#include "files/ImageCompare.h"

#include "base/StringTable.h"
#include "settings/Journal.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

class ImageCompareTest : public ::testing::Test {
protected:
    // Records a read in the journal without creating the file, so a test can also record one whose
    // file is gone. A result other than 0 marks a read that failed.
    void Read(int slot, const std::string& name, const std::string& start, int result = 0) {
        JournalEntry entry;
        entry.start = start;
        entry.operation = JournalOperations::Download;
        entry.slot = slot;
        entry.file = temp.Path(name).string();
        entry.result = result;
        ASSERT_TRUE(journal.Append(entry));
    }
    std::vector<std::string> Paths(const std::filesystem::path& picked) const {
        std::vector<std::string> paths;
        for (const CompareCandidate& candidate : CompareCandidates(journal, temp.Path("car"), picked))
            paths.push_back(candidate.path);
        return paths;
    }

    // Must be declared before the journal, whose initialiser asks it for a path.
    CTempFolder temp;
    CJournal journal{temp.Path("journal")};
};

} // namespace

TEST_F(ImageCompareTest, TheNewestReadOfEachSlotComesFirstThenTheFolder) {
    for (const char* name :
         {"car/b.mod", "car/a.ori", "car/.hidden", "slot1-old.ori", "slot1.ori", "slot3.mod"})
        temp.Write(name, "x");
    temp.Folder("car/sub");
    // Slot 1 offers its newer file and drops slot1-old.ori, slot 2 drops out because gone.mod does
    // not exist, and slot 4 because its read failed. From the folder b.mod remains: a.ori is the
    // picked file, .hidden is hidden and sub is a folder.
    Read(1, "slot1-old.ori", "2026-01-01T00:00:00.000Z");
    Read(3, "slot3.mod", "2026-01-02T00:00:00.000Z");
    Read(1, "slot1.ori", "2026-01-03T00:00:00.000Z");
    Read(2, "gone.mod", "2026-01-04T00:00:00.000Z");
    Read(4, "slot3.mod", "2026-01-05T00:00:00.000Z", 258);

    EXPECT_EQ(Paths(temp.Path("car/a.ori")),
              (std::vector<std::string>{temp.Path("slot1.ori").string(), temp.Path("slot3.mod").string(),
                                        temp.Path("car/b.mod").string()}));
    // The picked file is not offered against itself.
    EXPECT_EQ(Paths(temp.Path("slot1.ori")).front(), temp.Path("slot3.mod").string());
}

TEST_F(ImageCompareTest, FilesGiveTheVerdictAndRegionsOrTheReasonTheyCannot) {
    std::string original(4096, '\x11');
    std::string tuned = original;
    tuned[0x100] = '\x22';
    const auto a = temp.Write("a.ori", original);
    const auto b = temp.Write("b.mod", tuned);
    // The verdict line ends with the number of regions; each region follows on its own line, with
    // its offset in six hex digits and its length.
    EXPECT_EQ(CompareImageFiles(a, b), LoadStr(IdImageVerdictFirst + 1) + " 1\n0x000100  1\n");
    EXPECT_EQ(CompareImageFiles(a, a), LoadStr(IdImageVerdictFirst) + "\n");
    const std::string missing = CompareImageFiles(a, temp.Path("none.mod"));
    EXPECT_NE(missing.find(LoadStr(IdCannotReadFile)), std::string::npos) << missing;
    EXPECT_NE(missing.find("none.mod"), std::string::npos) << missing;
}
