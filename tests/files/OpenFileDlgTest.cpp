/*
 * Drives the open and save dialog through its real widgets, on a folder tree on disk. The fixture
 * holds the variables that the dialog reads when it opens and writes back when it closes: the
 * path, description and filter on a confirmed choice, the placement, view and panel on a cancel
 * too. Message boxes go to a scripted display, whose answers must be queued before the key or
 * click that raises the question. Most tests show the dialog without a loop of its own; the last
 * one runs it modally through CSelFile.
 */
#include "files/OpenFileDlg.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <chrono>
#include <ctime>
#include <gtest/gtest.h>

#include "base/MessageDisplay.h"
#include "base/StringTable.h"
#include "files/FileKinds.h"
#include "files/SelFile.h"
#include "tests/support/GuiTestApp.h"
#include "tests/support/ScriptedMessageDisplay.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

const std::string kFilters = LoadStr(IdOriginalFilters);
// Position of the *.* filter, the last of the six in the list.
constexpr int kAllFiles = 5;

// Calling Open a second time builds a new dialog on the same variables, which is how the tests
// check what is remembered from one dialog to the next.
class OpenFileDlgTest : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(tree); }

    // The mode is the kind letter that FixFileName takes: x is used here for opening, W for
    // saving. An empty folder stands for the test's own tree.
    void Open(char mode = 'x', const std::string& folder = {}) {
        dlg = std::make_unique<TOpenFileDlg>();
        dlg->SetupTexts(
            FixFileName, {}, GetKindInfo, LoadStr(IdDeleteQuestion), LoadStr(IdOverwriteQuestion),
            {LoadStr(IdColumnName), LoadStr(IdColumnSize), LoadStr(IdColumnType), LoadStr(IdColumnDate)},
            LoadStr(IdFolderType));
        dlg->Setup("Titolo", folder.empty() ? tree.string() : folder, kFilters, filterIndex, mode, path,
                   description, place, &extVisible, &listType);
        // Showing returns at once, so the test goes on and sends the events itself.
        dlg->show();
    }

    // Widgets are found by their object names, so the tests depend on those names staying as they
    // are in the dialog.
    template <typename T> T* Child(const char* name) {
        T* child = dlg->findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    QTreeView* List() { return Child<QTreeView>("FileListView"); }

    // Gives the names in the order of the rows, so it checks sorting and filtering at once.
    std::vector<std::string> Listed() {
        std::vector<std::string> names;
        for (int row = 0; row < List()->model()->rowCount(); ++row)
            names.push_back(List()->model()->index(row, 0).data().toString().toStdString());
        return names;
    }
    std::string Cell(const std::string& name, int column) {
        const auto names = Listed();
        const int row = int(std::find(names.begin(), names.end(), name) - names.begin());
        return List()->model()->index(row, column).data().toString().toStdString();
    }
    // Works through the selection model without a mouse event, so the dialog does not take the
    // name as one the user clicked; that difference matters for renaming.
    void Select(const std::string& name) {
        const auto names = Listed();
        const auto found = std::find(names.begin(), names.end(), name);
        ASSERT_NE(found, names.end()) << name;
        List()->selectionModel()->setCurrentIndex(List()->model()->index(int(found - names.begin()), 0),
                                                  QItemSelectionModel::ClearAndSelect |
                                                      QItemSelectionModel::Rows);
    }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(List(), key, modifiers);
    }
    void Touch(const std::string& relative, const std::string& data = "x") {
        CTempFolder::WriteFile(tree / relative, data);
    }
    // The status text is taken from the last label found in the dialog, so a label created after
    // it would be read in its place.
    std::string Status() { return dlg->findChildren<QLabel*>().back()->text().toStdString(); }
    bool Showing() const { return dlg->isVisible(); }

    // Comes first because the path of the tree is built from it.
    CTempFolder settings{CTempFolder::Settings};
    ScriptedMessageDisplay display;
    fs::path tree = settings.Root() / "tree";
    int32_t filterIndex = 0;
    // The texts here and in the description are markers: finding them unchanged shows that the
    // dialog did not write back.
    std::string path = "offered";
    std::string description = "before";
    // Stands for no remembered placement, which makes the dialog centre itself.
    CRect place{-1, -1, -1, -1};
    bool extVisible = true;
    int32_t listType = 0;
    // Declared last and so destroyed first, while the variables handed to the dialog still exist.
    std::unique_ptr<TOpenFileDlg> dlg;
};

TEST_F(OpenFileDlgTest, AMissingInitialFolderOpensTheProgramsFolder) {
    Open('x', (tree / "missing").string());
    EXPECT_EQ(dlg->CurrentFolder(), settings.ProgramDir());
    EXPECT_EQ(Child<QLabel>("CurPathLabel")->text().toStdString(), settings.ProgramDir().string());
    EXPECT_EQ(dlg->windowTitle(), "Titolo");
}

TEST_F(OpenFileDlgTest, TheFirstPlacementIsCentredAndTheNextOpensWhereTheLastClosed) {
    Open();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE((dlg->geometry().center() - screen.center()).manhattanLength(), 8);

    dlg->move(100, 50);
    dlg->resize(600, 400);
    Child<QPushButton>("CancelBtn")->click();
    // The placement holds edges rather than a size: 100 + 600 gives the right edge 700, and 50 +
    // 400 the bottom edge 450. A cancel stores it too.
    EXPECT_EQ(place, (CRect{100, 50, 700, 450}));

    Open();
    EXPECT_EQ(dlg->pos(), QPoint(100, 50));
    EXPECT_EQ(dlg->size(), QSize(600, 400));
}

TEST_F(OpenFileDlgTest, TheMaskListsFilesWhoseExtensionOccursInIt) {
    for (const char* name : {"a.ori", "a.BIN", "a.or", "a", "a.mod"})
        Touch(name);
    Open();
    std::vector<std::string> listed = Listed();
    // Only the choice of files matters here, so the names are put in plain byte order, where
    // capitals come first.
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<std::string>{"a.BIN", "a.or", "a.ori"}));

    // Changing the filter lists the folder again at once, without a refresh.
    Child<QComboBox>("FilterComboBox")->setCurrentIndex(kAllFiles);
    EXPECT_EQ(Listed().size(), 5u);
}

TEST_F(OpenFileDlgTest, EachEntryShowsItsKindAndTheStatusCountsFoldersAndFiles) {
    fs::create_directories(tree / "one");
    fs::create_directories(tree / "two");
    Touch("x.ori", "12345");
    Touch("y.bin");
    Touch("z.mix");
    Touch(".hidden.ori");
    Open();
    EXPECT_EQ(Listed(), (std::vector<std::string>{"one", "two", "x.ori", "y.bin", "z.mix"}));
    // Two folders and three files make five; the hidden file counts neither here nor in the list.
    EXPECT_EQ(Status(), "5 file");
    EXPECT_EQ(Cell("one", 2), "Cartella");
    EXPECT_EQ(Cell("one", 1), "");
    EXPECT_EQ(Cell("x.ori", 1), "5");
    EXPECT_EQ(Cell("x.ori", 2), "EPROM Originale");
    EXPECT_EQ(Cell("y.bin", 2), "EPROM decodificata");
    EXPECT_FALSE(Cell("x.ori", 3).empty());

    Child<QComboBox>("FilterComboBox")->setCurrentIndex(kAllFiles);
    Touch("notes.txt");
    // The file was written after the folder had been read, so it shows up only once F5 reads the
    // folder again.
    Press(Qt::Key_F5);
    EXPECT_EQ(Cell("notes.txt", 2), "File .TXT");
}

TEST_F(OpenFileDlgTest, SortingBySizeTwiceIsDescendingWithFoldersFirst) {
    fs::create_directories(tree / "sub");
    Touch("small.ori", "1");
    Touch("large.ori", "12345");
    Touch("middle.ori", "123");
    Open();
    QHeaderView* header = List()->header();
    // Clicks the header five pixels inside the left edge of the size column. The position is asked
    // for anew each time, as column widths may change.
    const auto clickSize = [&] {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
    };
    clickSize();
    EXPECT_EQ(Listed(), (std::vector<std::string>{"sub", "small.ori", "middle.ori", "large.ori"}));
    clickSize();
    EXPECT_EQ(Listed(), (std::vector<std::string>{"sub", "large.ori", "middle.ori", "small.ori"}));
    // The sort mark is a decoration of the header, and only the sorted column carries one.
    EXPECT_FALSE(List()->model()->headerData(1, Qt::Horizontal, Qt::DecorationRole).isNull());
    EXPECT_TRUE(List()->model()->headerData(0, Qt::Horizontal, Qt::DecorationRole).isNull());
}

TEST_F(OpenFileDlgTest, EnterOnAFolderEntersItAndOnAFileConfirms) {
    Touch("sub/inner.ori");
    Open();
    Select("sub");
    Press(Qt::Key_Return);
    EXPECT_TRUE(Showing());
    EXPECT_EQ(dlg->CurrentFolder(), tree / "sub");
    EXPECT_EQ(Listed(), (std::vector<std::string>{"inner.ori"}));

    Select("inner.ori");
    EXPECT_EQ(Child<QLineEdit>("FileName")->text(), "inner.ori");
    Press(Qt::Key_Return);
    EXPECT_FALSE(Showing());
    EXPECT_EQ(dlg->result(), FileDialogConfirmed);
    // The path comes back absolute and includes the subfolder entered on the way.
    EXPECT_EQ(path, (tree / "sub/inner.ori").string());
    EXPECT_EQ(filterIndex, 0);
}

TEST_F(OpenFileDlgTest, OpenModeWithNothingSelectedStaysOpen) {
    Touch("a.ori");
    // With no name offered, the dialog has no file to select when it opens, so Return has nothing
    // to confirm.
    path = "";
    Open();
    EXPECT_TRUE(List()->selectionModel()->selectedRows().isEmpty());
    Press(Qt::Key_Return);
    EXPECT_TRUE(Showing());
}

TEST_F(OpenFileDlgTest, SavingOverAFileAsksFirstAndNoKeepsTheDialogOpen) {
    Touch("mappa.DWL", "old");
    Open('W');
    EXPECT_FALSE(Child<QLineEdit>("FileName")->isReadOnly());
    // The typed name gets its extension before the check for an existing file, so mappa runs into
    // mappa.DWL and the question is asked.
    Child<QLineEdit>("FileName")->setText("mappa");
    Child<QLineEdit>("FileDesc")->setText("stage one");
    display.Answer({MessageButton::No});
    Child<QPushButton>("OkBtn")->click();
    EXPECT_TRUE(Showing());
    EXPECT_EQ(display.Last().text, "File già esistente. Confermi sovrascrittura?");
    EXPECT_EQ(display.Last().buttons, 4);
    // A refused overwrite must leave the caller's variables alone, since the dialog is still open
    // and may yet be cancelled.
    EXPECT_EQ(path, "offered");
    EXPECT_EQ(description, "before");

    display.Answer({MessageButton::Yes});
    Child<QPushButton>("OkBtn")->click();
    EXPECT_FALSE(Showing());
    EXPECT_EQ(path, (tree / "mappa.DWL").string());
    EXPECT_EQ(description, "stage one");
}

TEST_F(OpenFileDlgTest, AFolderTypedAsTheNameOpensIt) {
    Touch("sub/inner.mod");
    Touch("other/far.ori");
    Open('W');
    // The first name is relative and counts from the tree; the second is absolute and must work
    // although the dialog now shows sub.
    for (const fs::path& typed : {fs::path("sub"), tree / "other"}) {
        Child<QLineEdit>("FileName")->setText(QString::fromStdString(typed.string()));
        Press(Qt::Key_Return);
        EXPECT_TRUE(Showing());
        EXPECT_EQ(dlg->CurrentFolder(), typed.is_absolute() ? typed : tree / typed);
        // The name is cleared after the move, or the next Return would take it as a file name in
        // the new folder.
        EXPECT_EQ(Child<QLineEdit>("FileName")->text(), "");
    }
    EXPECT_EQ(Listed(), (std::vector<std::string>{"far.ori"}));
    EXPECT_EQ(path, "offered");
}

// "Cerca in:" names the folder listed, and still offers the volumes.
TEST_F(OpenFileDlgTest, LookInNamesTheFolderShown) {
    Touch("sub/inner.ori");
    Open();
    auto* lookIn = Child<QComboBox>("DriveComboBox");
    EXPECT_EQ(lookIn->currentText().toStdString(), tree.string());
    Select("sub");
    Press(Qt::Key_Return);
    EXPECT_EQ(lookIn->currentText().toStdString(), (tree / "sub").string());
    ASSERT_GT(lookIn->count(), 1);
    // The signal is sent by hand because setting the index from code does not emit activated,
    // which stands for a choice by the user.
    emit lookIn->activated(1);
    EXPECT_EQ(dlg->CurrentFolder().string(), lookIn->itemText(1).toStdString());
    // Entry 0 is the folder shown. After the move it carries the text of the chosen volume, so the
    // selection returns to it.
    EXPECT_EQ(lookIn->currentIndex(), 0);
    EXPECT_EQ(lookIn->currentText(), lookIn->itemText(1));
}

TEST_F(OpenFileDlgTest, TheNameColumnTakesTheRoomTheDialogGains) {
    Touch("a.ori");
    Open();
    // Column widths depend on the layout, which is settled only once the window is really on
    // screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
    EXPECT_GE(List()->columnWidth(ColName), 150);
    const int before = List()->viewport()->width();
    dlg->resize(dlg->width() + 600, dlg->height());
    // On a desktop the window manager grants the new size later; offscreen it is there at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return List()->viewport()->width() > before; }, 5000));
    QApplication::processEvents();
    EXPECT_GT(List()->columnWidth(ColName), 150);
    int columns = 0;
    for (int column = 0; column < 4; ++column)
        columns += List()->columnWidth(column);
    // The four columns fill the view exactly, with no gap at the right and nothing to scroll to.
    EXPECT_EQ(columns, List()->viewport()->width());
}

// Only F2 or a second, unhurried click on the name the user clicked before starts a rename; the click that
// meets a name the dialog chose leaves it be.
TEST_F(OpenFileDlgTest, AClickRenamesOnlyTheNameClickedBefore) {
    Touch("a.ori");
    // Offering the name makes the dialog select the row itself, so the first click below meets a
    // row that is selected but has not been clicked.
    path = "a.ori";
    Open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
    ASSERT_EQ(List()->selectionModel()->selectedRows().size(), 1);
    const QPoint name = List()->visualRect(List()->model()->index(0, ColName)).center();
    // Reports whether an editor is open and closes it again, so that each step starts without one.
    const auto editing = [&] {
        QApplication::processEvents();
        auto* editor = List()->viewport()->findChild<QLineEdit*>();
        const bool open = editor && editor->isVisible();
        if (open) {
            QTest::keyClick(editor, Qt::Key_Escape);
            // The closed editor is deleted later; without this it could still be found as a child
            // at the next check.
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        return open;
    };
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, name);
    EXPECT_FALSE(editing());
    // A second click within this interval would be a double click, which is not the way to start a
    // rename.
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, name);
    EXPECT_TRUE(editing());
    Press(Qt::Key_F2);
    EXPECT_TRUE(editing());
    EXPECT_TRUE(Showing());
}

// The interface language's own date, with the year in full.
TEST_F(OpenFileDlgTest, DatesFollowTheInterfaceLanguage) {
    Touch("a.ori");
    std::tm local{};
    local.tm_year = 2026 - 1900;
    // Months count from 0, so 11 is December, and years count from 1900.
    local.tm_mon = 11;
    local.tm_mday = 17;
    local.tm_hour = 19;
    local.tm_min = 31;
    local.tm_sec = 5;
    // Leaves it to mktime to find out whether summer time applies. The time is built as local
    // time, so the expected text holds in any time zone.
    local.tm_isdst = -1;
    fs::last_write_time(tree / "a.ori", std::chrono::file_clock::from_sys(
                                            std::chrono::system_clock::from_time_t(std::mktime(&local))));
    const QLocale before;
    for (const auto& [language, shown] : {std::pair{QLocale::German, "17.12.2026 19:31:05"},
                                          std::pair{QLocale::Italian, "17/12/2026 19:31:05"}}) {
        // The default locale has to be set before the dialog is opened.
        QLocale::setDefault(QLocale(language));
        Open();
        EXPECT_EQ(Cell("a.ori", ColDate), shown);
    }
    // The default belongs to the whole process, and later tests would otherwise run with the last
    // language of the loop.
    QLocale::setDefault(before);
}

TEST_F(OpenFileDlgTest, SavingIgnoresNamesThatNameNoFile) {
    Open('W');
    // Nothing typed, an extension without a name, a wildcard and a folder without a name after it:
    // each is ignored without a message.
    for (const char* typed : {"", ".MOD", "*.ori", "sub/"}) {
        Child<QLineEdit>("FileName")->setText(typed);
        Child<QPushButton>("OkBtn")->click();
        EXPECT_TRUE(Showing()) << typed;
    }
    EXPECT_TRUE(display.Shown().empty());
}

TEST_F(OpenFileDlgTest, ACancelRemembersPlaceViewAndPanelButNotTheChoice) {
    Touch("a.ori");
    // Lies beyond the last of the six filters. The dialog falls back to the one for all files, but
    // a cancel leaves the caller's 7 as it was.
    filterIndex = 7;
    Open();
    EXPECT_EQ(Child<QComboBox>("FilterComboBox")->currentIndex(), kAllFiles);
    // Switches from the details to the list view, stored as list type 1; the next button hides the
    // description panel.
    Child<QToolButton>("ListBtn")->click();
    Child<QToolButton>("ExtDescBtn")->click();
    EXPECT_FALSE(Child<QWidget>("PanelExt")->isVisible());
    Select("a.ori");
    QTest::keyClick(Child<QLineEdit>("FileName"), Qt::Key_Escape);
    EXPECT_FALSE(Showing());
    EXPECT_EQ(dlg->result(), FileDialogCancelled);
    EXPECT_EQ(listType, 1);
    EXPECT_FALSE(extVisible);
    EXPECT_EQ(place.Right - place.Left, dlg->width());
    EXPECT_EQ(path, "offered");
    EXPECT_EQ(description, "before");
    EXPECT_EQ(filterIndex, 7);

    Open();
    EXPECT_EQ(Child<QStackedWidget>("FileListStack")->currentWidget()->objectName(), "FileListViewList");
    EXPECT_TRUE(Child<QToolButton>("ListBtn")->isChecked());
    EXPECT_FALSE(Child<QWidget>("PanelExt")->isVisible());
}

// The list view ("Elenco") shows the name column alone; what the user picks there must work as in the
// details.
TEST_F(OpenFileDlgTest, TheListViewChoosesOpensDeletesAndCopies) {
    Touch("a.ori", "image");
    Touch("b.ori");
    Touch("sub/inner.ori");
    Open();
    Child<QToolButton>("ListBtn")->click();
    auto* view = Child<QListView>("FileListViewList");
    // Both views show the same rows in the same order, so a row found through the details also
    // holds for the list.
    const auto indexOf = [&](const std::string& name) {
        const auto names = Listed();
        return view->model()->index(int(std::find(names.begin(), names.end(), name) - names.begin()), 0);
    };
    // Uses a real click on the item, since the selection made by the mouse in this view is what is
    // being tested.
    const auto click = [&](const std::string& name) {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(indexOf(name)).center());
    };

    click("a.ori");
    EXPECT_EQ(Child<QLineEdit>("FileName")->text(), "a.ori");
    EXPECT_TRUE(Child<QToolButton>("ExtDescBtn")->isEnabled());
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
    // The paste goes into the folder of the source, where a.ori is taken, so the copy gets the
    // prefix.
    EXPECT_EQ(CTempFolder::ReadFile(tree / "Copy of a.ori"), "image");

    click("b.ori");
    display.Answer({MessageButton::Yes});
    QTest::keyClick(view, Qt::Key_Delete);
    EXPECT_FALSE(fs::exists(tree / "b.ori"));

    click("sub");
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(dlg->CurrentFolder(), tree / "sub");
    click("inner.ori");
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_FALSE(Showing());
    EXPECT_EQ(path, (tree / "sub/inner.ori").string());
}

TEST_F(OpenFileDlgTest, PastedCopiesTakeCopyOfNames) {
    Touch("X.ORI", "image");
    Touch("Copy of X.ORI", "older");
    Touch("other/keep.ori");
    Open();
    Select("X.ORI");
    Press(Qt::Key_C, Qt::ControlModifier);
    Press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(CTempFolder::ReadFile(tree / "Copy [2] of X.ORI"), "image");
    EXPECT_NE(std::find(Listed().begin(), Listed().end(), "Copy [2] of X.ORI"), Listed().end());

    Select("other");
    Press(Qt::Key_C, Qt::ControlModifier); // a folder copies nothing: X.ORI stays on the clipboard
    // Return enters the selected folder, so the next paste goes there. X.ORI is free in it, and
    // the copy keeps its plain name.
    Press(Qt::Key_Return);
    Press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(CTempFolder::ReadFile(tree / "other/X.ORI"), "image");
    EXPECT_TRUE(display.Shown().empty());
}

TEST_F(OpenFileDlgTest, DeleteRemovesAnEmptyFolderAndReportsAFullOne) {
    fs::create_directories(tree / "empty");
    Touch("full/x.ori");
    Open();
    // One answer for each deletion; the refusal of the full folder comes after its question has
    // been answered with Yes.
    display.Answer({MessageButton::Yes, MessageButton::Yes});
    Select("empty");
    Press(Qt::Key_Delete);
    EXPECT_EQ(display.Last().text, "Confermi la cancellazione del file?");
    EXPECT_FALSE(fs::exists(tree / "empty"));
    EXPECT_EQ(Listed(), (std::vector<std::string>{"full"}));

    Select("full");
    Press(Qt::Key_Delete);
    // Two questions and one error. The folder is not checked for content before the user is asked.
    ASSERT_EQ(display.Shown().size(), 3u);
    EXPECT_EQ(display.Last().text, LoadStr(IdReasonFolderNotEmpty));
    EXPECT_EQ(display.Last().kind, 3);
    EXPECT_TRUE(fs::exists(tree / "full/x.ori"));
    EXPECT_TRUE(Showing());
}

TEST_F(OpenFileDlgTest, DeleteAnsweredNoKeepsTheFile) {
    Touch("a.ori");
    Open();
    // The answer is used up by this one question, so a second box would need another.
    display.Answer({MessageButton::No});
    Select("a.ori");
    Press(Qt::Key_Delete);
    EXPECT_TRUE(fs::exists(tree / "a.ori"));
}

TEST_F(OpenFileDlgTest, RenameInPlace) {
    Touch("a.ori", "a");
    Touch("b.ori", "b");
    Open();
    const auto rename = [&](const std::string& from, const QString& to) {
        Select(from);
        // Opens the editor directly, past the rules for clicks and keys that have their own test.
        List()->edit(List()->currentIndex());
        auto* editor = List()->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        editor->setText(to);
        QTest::keyClick(editor, Qt::Key_Return);
        // The edit ends through a queued call, which queues its error box; the editor is deleted later.
        QApplication::processEvents();
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    // An empty name gives the rename up without a message; the count of boxes at the end includes
    // none for it.
    rename("a.ori", "");
    EXPECT_TRUE(fs::exists(tree / "a.ori"));
    EXPECT_TRUE(Showing());

    // A name with a separator is refused, so a rename cannot move the file to another folder.
    rename("a.ori", "../escaped.ori");
    EXPECT_EQ(display.Last().text, std::make_error_code(std::errc::invalid_argument).message());
    rename("a.ori", "b.ori");
    EXPECT_EQ(display.Last().text, LoadStr(IdReasonExists));
    EXPECT_EQ(CTempFolder::ReadFile(tree / "b.ori"), "b");
    EXPECT_EQ(Listed(), (std::vector<std::string>{"a.ori", "b.ori"}));

    rename("a.ori", "c.mod");
    EXPECT_EQ(CTempFolder::ReadFile(tree / "c.mod"), "a");
    // The row is changed where it stands: c.mod stays ahead of b.ori and remains listed although
    // the current filter does not take .mod files. Only a new listing would sort and filter it.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"c.mod", "b.ori"}));
    EXPECT_EQ(display.Shown().size(), 2u);
}

TEST_F(OpenFileDlgTest, NewFolderFromTheBoxOverThePathLabel) {
    Open();
    // The box reacts to losing the focus, and focus changes need an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
    Child<QToolButton>("CreateFolderBtn")->click();
    auto* box = Child<QLineEdit>("NewFolder");
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->text(), "");
    // A click elsewhere drops what was typed.
    box->setText("dropped");
    Child<QLineEdit>("FileDesc")->setFocus(Qt::MouseFocusReason);
    EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(fs::exists(tree / "dropped"));
    EXPECT_TRUE(display.Shown().empty());

    Child<QToolButton>("CreateFolderBtn")->click();
    // The box opens empty again and does not bring back the text that was dropped.
    EXPECT_EQ(box->text(), "");
    box->setText("fresh");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_FALSE(box->isVisible());
    EXPECT_TRUE(Showing());
    EXPECT_TRUE(fs::is_directory(tree / "fresh"));
    EXPECT_EQ(Listed(), (std::vector<std::string>{"fresh"}));

    Child<QToolButton>("CreateFolderBtn")->click();
    box->setText("fresh");
    // Tab creates the folder just as Return does, unlike a click elsewhere; here the name is
    // taken, which brings up the error.
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(display.Last().text, LoadStr(IdReasonExists));

    Child<QToolButton>("CreateFolderBtn")->click();
    // Escape closes the box alone. The dialog stays open, and no further message appears.
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_TRUE(Showing());
    EXPECT_EQ(display.Shown().size(), 1u);
}

TEST_F(OpenFileDlgTest, TheExtendedDescriptionIsKeptBesideTheProgram) {
    // The folder has to exist beforehand, because saving a description does not create it.
    fs::create_directories(settings.ProgramDir() / "FileDesc");
    Touch("car.mod");
    Touch("other.mod");
    Open('W');
    ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
    // The second filter is the one that lists .mod files; under the first, car.mod could not be
    // selected.
    Child<QComboBox>("FilterComboBox")->setCurrentIndex(1);
    Select("car.mod");
    auto* memo = Child<QPlainTextEdit>("ExtFileDesc");
    memo->setPlainText("first\nsecond");
    Child<QPushButton>("SaveExtDescButton")->click();
    EXPECT_EQ(CTempFolder::ReadFile(settings.ProgramDir() / "FileDesc/car.mod"), "first\r\nsecond\r\n");

    // Each selection loads the description of that file, so text from the one before must not stay
    // in the memo.
    Select("other.mod");
    EXPECT_EQ(memo->toPlainText(), "");
    Select("car.mod");
    EXPECT_EQ(memo->toPlainText(), "first\nsecond");

    // Only the name part is used, so the description goes to escape.mod in FileDesc and not to a
    // folder further up.
    Child<QLineEdit>("FileName")->setText("../../escape.mod");
    Child<QPushButton>("SaveExtDescButton")->click();
    EXPECT_TRUE(fs::exists(settings.ProgramDir() / "FileDesc/escape.mod"));
    EXPECT_FALSE(fs::exists(settings.Root() / "escape.mod"));
    EXPECT_TRUE(display.Shown().empty());
}

TEST_F(OpenFileDlgTest, TheDescriptionIsSavedOnlyUnderAName) {
    Touch("car.mod");
    path = "";
    Open('W');
    auto* save = Child<QPushButton>("SaveExtDescButton");
    EXPECT_FALSE(save->isEnabled());
    Child<QLineEdit>("FileName")->setText("car.mod");
    EXPECT_TRUE(save->isEnabled());
    // The button follows the text as it is typed: sub/ has no name after the separator, so there
    // is nothing to save under.
    Child<QLineEdit>("FileName")->setText("sub/");
    EXPECT_FALSE(save->isEnabled());

    Child<QToolButton>("ExtDescBtn")->setChecked(true);
    auto* memo = Child<QPlainTextEdit>("ExtFileDesc");
    // Escape pressed in the memo must not cancel the dialog.
    QTest::keyClick(memo, Qt::Key_Escape);
    EXPECT_TRUE(Showing());
    EXPECT_TRUE(display.Shown().empty());
}

TEST_F(OpenFileDlgTest, SavingADescriptionWithoutItsFolderReportsIt) {
    Touch("car.mod");
    Open('W');
    Child<QLineEdit>("FileName")->setText("car.mod");
    Child<QPlainTextEdit>("ExtFileDesc")->setPlainText("text");
    Child<QPushButton>("SaveExtDescButton")->click();
    EXPECT_NE(display.Last().text.find(LoadStr(IdCannotCreateFile) + " \""), std::string::npos);
    // The text stays in the memo after the failure, so nothing the user wrote is lost.
    EXPECT_EQ(Child<QPlainTextEdit>("ExtFileDesc")->toPlainText(), "text");
}

// SelectFile through the installed dialog: the dialog runs modally, so the test acts from inside its loop.
TEST_F(OpenFileDlgTest, SelectFileRunsTheDialogAndWritesTheChoiceBack) {
    Touch("car.ori");
    // Makes CSelFile run this dialog; the last line of the test takes it out again, so that no
    // later test opens it by way of CSelFile.
    InstallOpenFileDialog();
    CSelFile selFile(place, &extVisible, &listType);
    selFile.GetKindInfo = GetKindInfo;
    selFile.FixFileName = FixFileName;
    const auto actInside = [](std::function<void(TOpenFileDlg&)> act) {
        // The timer fires once the dialog's own event loop runs, when the dialog is the active
        // modal widget. The action is copied into the timer's function because this helper has
        // returned by then.
        QTimer::singleShot(0, [act] {
            auto* dialog = qobject_cast<TOpenFileDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            act(*dialog);
        });
    };

    actInside([](TOpenFileDlg& dialog) {
        dialog.findChild<QLineEdit*>("FileName")->setText("nuova");
        dialog.findChild<QLineEdit*>("FileDesc")->setText("stage one");
        dialog.findChild<QComboBox*>("FilterComboBox")->setCurrentIndex(3);
        dialog.findChild<QPushButton*>("OkBtn")->click();
    });
    int32_t index = 0;
    EXPECT_EQ(selFile.SelectFile("Salvataggio EPROM originale", tree.string(), kFilters, index, 'W', ""),
              FileDialogConfirmed);
    // The chosen name passes through FixFileName with W, so nuova comes back as nuova.DWL in the
    // folder shown.
    EXPECT_EQ(selFile.SelectedPath, (tree / "nuova.DWL").string());
    EXPECT_EQ(selFile.SelectedDescription, "stage one");
    EXPECT_EQ(index, 3);

    actInside([](TOpenFileDlg& dialog) {
        EXPECT_EQ(dialog.findChild<QLineEdit*>("FileName")->text(), "car.ori");
        dialog.reject();
    });
    EXPECT_EQ(selFile.SelectFile("Selezione EPROM Originale", tree.string(), kFilters, index, 'x', "car.ori"),
              FileDialogCancelled);
    // After a cancel the path is the name that was offered, while the description and the filter
    // index keep the values of the confirmed choice before it.
    EXPECT_EQ(selFile.SelectedPath, "car.ori");
    EXPECT_EQ(selFile.SelectedDescription, "stage one");
    EXPECT_EQ(index, 3);
    SetFileDialogRunner({});
}

} // namespace
