/*
 * Checks that the dialog compares the picked file with the first candidate as soon as it is built,
 * and again with a typed name on CompareClick.
 */
#include "files/ImageCompareDlg.h"

#include "base/StringTable.h"
#include "settings/Journal.h"
#include "tests/support/TempFolder.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

TEST(ImageCompareDlgTest, ComparesAtOnceWithTheFirstChoiceAndWithANameTyped) {
    CTempFolder temp;
    CJournal journal(temp.Path("journal"));
    std::string original(4096, '\x11');
    std::string tuned = original;
    // One changed byte in 4096 gives the verdict for the same base, one region at 0x200 and a
    // length of 1.
    tuned[0x200] = '\x22';
    const auto picked = temp.Write("car/golf.ori", original);
    temp.Write("car/golf.mod", tuned);
    temp.Write("panda.ori", std::string(4096, '\x33'));

    TImageCompareDlg dialog(nullptr, journal, picked);
    auto* verdict = dialog.findChild<QLabel*>("Verdict");
    EXPECT_EQ(verdict->text().toStdString(), LoadStr(IdImageVerdictFirst + 1) + " 1");
    EXPECT_EQ(dialog.findChild<QPlainTextEdit*>("Regions")->toPlainText(), "0x000200  1\n");

    // A typed relative name counts from the folder of the picked file, here car, so this finds
    // panda.ori one level up.
    dialog.findChild<QComboBox*>("SecondFile")->setEditText("../panda.ori");
    dialog.CompareClick();
    EXPECT_EQ(verdict->text().toStdString(), LoadStr(IdImageVerdictFirst + 2));
}
