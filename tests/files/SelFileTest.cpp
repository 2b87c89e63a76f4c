/*
 * Runs CSelFile::SelectFile against a scripted file dialog and checks both directions of the
 * exchange. Arguments and remembered settings travel out in a FileDialogRequest; path, description
 * and filter index travel back to selFile and the caller once the dialog confirms. The dialog is
 * not handed to selFile but installed separately, so one left behind by a test would also answer
 * in the next.
 */
#include "files/SelFile.h"
#include "tests/support/ScriptedFileDialog.h"

#include <gtest/gtest.h>

namespace {

// The three settings are declared before selFile because it is built from them and goes on
// referring to them: the first test expects these very objects, not copies, in the request.
struct SelFileTest : ::testing::Test {
    CRect place{-1, -1, -1, -1};
    bool extVisible = true;
    int32_t listType = 0;
    CSelFile selFile{place, &extVisible, &listType};
};

TEST_F(SelFileTest, HandsTheDialogItsTextsArgumentsAndTheRememberedState) {
    int fixCalls = 0;
    selFile.FixFileName = [&](std::string&, char) {
        ++fixCalls;
        return 0;
    };
    // The lambda captures locals by reference, so the previous runner has to be back in place
    // before the test returns; a later SelectFile would otherwise call into dead variables.
    const auto previous = SetFileDialogRunner([&](FileDialogRequest& request) {
        EXPECT_EQ(request.DeleteConfirmText, "Confermi la cancellazione del file?");
        EXPECT_EQ(request.OverwriteConfirmText, "File già esistente. Confermi sovrascrittura?");
        EXPECT_EQ(request.ColumnCaptions,
                  (std::array<std::string, 4>{"Nome", "Dimensione", "Tipo", "Data e Ora"}));
        EXPECT_EQ(request.FolderTypeText, "Cartella");
        EXPECT_EQ(request.Title, "Salvataggio EPROM originale");
        EXPECT_EQ(request.InitialFolder, "/eprom");
        EXPECT_EQ(request.FilterList, "EPROM|*.ORI");
        EXPECT_EQ(request.ModeLetter, 'W');
        EXPECT_EQ(request.Path, "offered.dwl");
        EXPECT_EQ(&request.Place, &place);
        EXPECT_EQ(request.ExtVisible, &extVisible);
        EXPECT_EQ(request.ListType, &listType);
        EXPECT_FALSE(request.GetKindInfo);
        // Calls the hook through the request. The count of exactly 1 checked below shows that it
        // reaches selFile.FixFileName and that SelectFile adds no call of its own.
        std::string path;
        request.FixFileName(path, 'W');
        request.Path = "/eprom/chosen.DWL";
        request.Description = "stage one";
        request.FilterIndex = 3;
        return FileDialogConfirmed;
    });
    int32_t filterIndex = 0;
    const int result = selFile.SelectFile("Salvataggio EPROM originale", "/eprom", "EPROM|*.ORI", filterIndex,
                                          'W', "offered.dwl");
    SetFileDialogRunner(previous);

    EXPECT_EQ(result, FileDialogConfirmed);
    EXPECT_EQ(fixCalls, 1);
    EXPECT_EQ(selFile.SelectedPath, "/eprom/chosen.DWL");
    EXPECT_EQ(selFile.SelectedDescription, "stage one");
    EXPECT_EQ(filterIndex, 3);
}

TEST_F(SelFileTest, ACancelLeavesTheDefaultNameAndTheCallersChoiceAsTheyWere) {
    ScriptedFileDialog dialog;
    dialog.SetNextCancel();
    selFile.SelectedDescription = "before";
    int32_t filterIndex = 7;
    EXPECT_EQ(selFile.SelectFile("Selezione EPROM Originale", "/eprom", "EPROM|*.ORI", filterIndex, 'x', ""),
              FileDialogCancelled);
    EXPECT_EQ(selFile.SelectedPath, "");
    EXPECT_EQ(selFile.SelectedDescription, "before");
    EXPECT_EQ(filterIndex, 7);
    ASSERT_EQ(dialog.Calls().size(), 1u);
    EXPECT_EQ(dialog.Calls()[0].ModeLetter, 'x');
    EXPECT_EQ(dialog.Calls()[0].FilterIndex, 7);
}

TEST_F(SelFileTest, AScriptAnswersChoicesInOrderAndCancelsWhenItRunsOut) {
    ScriptedFileDialog dialog;
    dialog.SetNextFileName("/eprom/a.ori");
    dialog.SetNextFileName("/eprom/b.mod", "stage two", 1);
    int32_t filterIndex = 0;
    EXPECT_EQ(selFile.SelectFile("t", "/eprom", "", filterIndex, 'x', ""), FileDialogConfirmed);
    EXPECT_EQ(selFile.SelectedPath, "/eprom/a.ori");
    EXPECT_EQ(filterIndex, 0);
    EXPECT_EQ(selFile.SelectFile("t", "/eprom", "", filterIndex, 'W', "x"), FileDialogConfirmed);
    EXPECT_EQ(selFile.SelectedPath, "/eprom/b.mod");
    EXPECT_EQ(selFile.SelectedDescription, "stage two");
    EXPECT_EQ(filterIndex, 1);
    // Two answers were queued, so this third call is cancelled, and SelectedPath moves from
    // /eprom/b.mod to the offered name y instead of keeping the earlier choice.
    EXPECT_EQ(selFile.SelectFile("t", "/eprom", "", filterIndex, 'x', "y"), FileDialogCancelled);
    EXPECT_EQ(selFile.SelectedPath, "y");
    EXPECT_EQ(dialog.Calls().size(), 3u);
}

// Depends on no runner being left installed by an earlier test. The offered name still ends up in
// SelectedPath.
TEST_F(SelFileTest, WithoutADialogEveryChoiceIsCancelled) {
    int32_t filterIndex = 0;
    EXPECT_EQ(selFile.SelectFile("t", "/", "", filterIndex, 'x', "name"), FileDialogCancelled);
    EXPECT_EQ(selFile.SelectedPath, "name");
}

} // namespace
