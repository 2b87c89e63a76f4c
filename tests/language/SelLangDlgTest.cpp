/*
 * Works the language dialog as a user would and checks its rows, highlight, stored choice, message
 * and request for a restart. Tests lay module files beside a temporary program to make rows
 * appear, store a code and open the dialog, either directly or through the main window's command.
 * While the dialog is modal, its clicks come from a timer started beforehand. An accepted change
 * leaves a pending restart in the process, which StartProgramAgain uses up.
 */
#include "language/SelLangDlg.h"
#include "base/ProgramFolder.h"
#include "language/LanguageModule.h"
#include "language/ProgramRestart.h"
#include "language/SelectLanguage.h"
#include "tests/support/GuiTestApp.h"
#include "tests/support/ScriptedMessageDisplay.h"
#include "tests/support/TempFolder.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <string>

using testing::HasSubstr;

namespace {

// The rows from top to bottom. French comes last although its flag is smaller than those above it,
// and Hungarian has no row.
const std::pair<LanguageFlag, const char*> kRows[] = {{1, "ITA"},  {2, "ENU"},   {4, "PTB"}, {32, "CSY"},
                                                      {64, "ESN"}, {128, "DEU"}, {8, "FRA"}};

class SelLangDlgTest : public testing::Test {
protected:
    void SetUp() override { CurrentLanguage = 0; }
    // A restart that a test asked for is not carried into the next.
    void TearDown() override {
        // The starter passed in only reports success, so a pending request is used up without
        // launching anything.
        StartProgramAgain([](const QString&, const QStringList&) { return true; });
    }
    // The content is no loadable module. The dialog shows a row because the file exists, so a
    // placeholder is enough here.
    void InstallModules(const std::string& codes) const {
        std::istringstream list(codes);
        for (std::string code; list >> code;)
            CTempFolder::WriteFile(LanguageModulePath(code), "module");
    }
    void Store(const std::string& code) const {
        CTempFolder::WriteFile(temp.Hive("HKEY_CURRENT_USER"),
                               "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\Borland\\Locales]\n\"" +
                                   ProgramFile().string() + "\"=\"" + code + "\"\n");
    }
    // The result of the read is ignored, so the code stays empty when nothing is stored.
    std::string Stored() const {
        std::string code;
        ReadLocaleOverride(code);
        return code;
    }
    // Runs the main window's command; `act` works the dialog once it is up.
    bool RunSelection(const std::function<void(TSelLangDlg&)>& act) {
        // The timer has to be set before the command, which does not return until the dialog is
        // closed. It fires inside the dialog's own event loop, when the dialog is the active modal
        // widget. For the same reason `act` must close the dialog, or the call below never
        // returns.
        QTimer::singleShot(0, [&] {
            auto dialog = qobject_cast<TSelLangDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            act(*dialog);
        });
        return SelectInterfaceLanguage(nullptr);
    }
    // Widgets are found by object name, so renaming one in the dialog breaks the tests that click
    // it.
    static void Click(TSelLangDlg& dialog, const char* name) {
        auto widget = dialog.findChild<QWidget*>(name);
        ASSERT_NE(widget, nullptr) << name;
        QTest::mouseClick(widget, Qt::LeftButton);
    }
    static bool Highlighted(const TSelLangDlg& dialog, LanguageFlag flag) {
        return dialog.Panel(flag)->palette().color(QPalette::Window) == QColor(Qt::yellow);
    }
    CTempFolder temp{CTempFolder::Settings};
    ScriptedMessageDisplay messages;
};

TEST_F(SelLangDlgTest, RowsForTheModulesBesideTheProgram) {
    struct Case {
        const char* modules;
        std::map<std::string, int> tops; // code: top of each row shown
        int height;
    };
    // Shown rows close up and stand 46 apart from 16 down, so DEU moves up to 62 when it is the
    // only module. Each row after the first adds 41 to the height: 191 for one, 232 for two, and
    // 191 + 6 * 41 = 437 for seven. The order is the dialog's and not that of the module list, and
    // HUN adds nothing.
    const Case cases[] = {
        {"", {{"ITA", 16}}, 191},
        {"ENU PTB CSY ESN DEU FRA",
         {{"ITA", 16}, {"ENU", 62}, {"PTB", 108}, {"CSY", 154}, {"ESN", 200}, {"DEU", 246}, {"FRA", 292}},
         437},
        {"DEU", {{"ITA", 16}, {"DEU", 62}}, 232},
        {"FRA ENU HUN", {{"ITA", 16}, {"ENU", 62}, {"FRA", 108}}, 273},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.modules);
        std::filesystem::remove_all(temp.ProgramDir());
        std::filesystem::create_directories(temp.ProgramDir());
        InstallModules(c.modules);
        TSelLangDlg dialog;
        // isVisible() is false for the children of a window that is not shown, so the rows can be
        // checked only after this.
        dialog.show();
        EXPECT_EQ(dialog.FrameHeight(), c.height);
        EXPECT_EQ(dialog.width(), 432);
        int lastBottom = 0;
        for (const auto& [flag, code] : kRows) {
            const QFrame* panel = dialog.Panel(flag);
            const auto shown = c.tops.find(code);
            EXPECT_EQ(panel->isVisible(), shown != c.tops.end()) << code;
            if (shown == c.tops.end())
                continue;
            EXPECT_EQ(panel->geometry(), QRect(8, shown->second, 310, 40)) << code;
            // A QRect's bottom is its top plus its height minus one, so the row at 16 ends at 55.
            lastBottom = std::max(lastBottom, panel->geometry().bottom());
        }
        // The instructions and buttons stay on the dialog's bottom edge, below the rows.
        for (const char* name : {"Step1Label", "Step2Label", "OkBtn", "CancelBtn"}) {
            const QRect place = dialog.findChild<QWidget*>(name)->geometry();
            EXPECT_LE(place.bottom(), dialog.height()) << name;
            EXPECT_GT(place.top(), lastBottom) << name;
        }
    }
}

TEST_F(SelLangDlgTest, HighlightFollowsStoredLanguageAndClicks) {
    InstallModules("ENU PTB CSY ESN DEU FRA");
    // HUN and XYZ have no row, so the dialog falls back to Italian. The lower-case "ptb" still
    // finds its row.
    const std::pair<const char*, LanguageFlag> stored[] = {{"DEU", 128}, {"ptb", 4}, {"FRA", 8},
                                                           {"ITA", 1},   {"HUN", 1}, {"XYZ", 1}};
    for (const auto& [code, flag] : stored) {
        Store(code);
        // The stored code is read when the dialog is built, so each code needs a new one.
        TSelLangDlg dialog;
        EXPECT_EQ(dialog.SelectedLanguage, flag) << code;
        for (const auto& [row, rowCode] : kRows)
            EXPECT_EQ(Highlighted(dialog, row), row == flag) << code << " " << rowCode;
    }

    TSelLangDlg dialog;
    dialog.show();
    // Image, label and panel all select their row. The English row has two images, and the
    // Portuguese image is named PTG although the row's code is PTB.
    const std::pair<const char*, LanguageFlag> clicks[] = {
        {"ENGImage", 2},  {"ENUImage", 2},   {"PTGImage", 4}, {"CSYLabel", 32},
        {"ESNPanel", 64}, {"DEUImage", 128}, {"FRALabel", 8}, {"ITAPanel", 1}};
    for (const auto& [name, flag] : clicks) {
        Click(dialog, name);
        EXPECT_EQ(dialog.SelectedLanguage, flag) << name;
        EXPECT_TRUE(Highlighted(dialog, flag)) << name;
    }
}

// OK on an unchanged choice is no change: the command returns false, so no restart is asked for.
TEST_F(SelLangDlgTest, ChoosingTheStoredLanguageChangesNothing) {
    InstallModules("DEU ENU");
    Store("DEU");
    EXPECT_FALSE(RunSelection([](TSelLangDlg& dialog) { dialog.findChild<QPushButton*>("OkBtn")->click(); }));
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_EQ(Stored(), "DEU");
}

// The dialog opens on Italian because Hungarian has no row. OK compares that with the stored HUN,
// not with the row it opened on, so this counts as a change even though nothing was clicked.
TEST_F(SelLangDlgTest, HungarianStoredOkStoresItalianAndAsksForRestart) {
    Store("HUN");
    EXPECT_TRUE(RunSelection([](TSelLangDlg& dialog) { dialog.findChild<QPushButton*>("OkBtn")->click(); }));
    EXPECT_EQ(Stored(), "ITA");
    EXPECT_EQ(CurrentLanguage, 1);
    // Fatal, because Last() below needs a message to return.
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Last().text, "Riavviare il programma per rendere effettive le modifiche");
    EXPECT_EQ(messages.Last().kind, 0);
    EXPECT_EQ(messages.Last().buttons, 0);
}

TEST_F(SelLangDlgTest, NewLanguageIsStoredOnlyOnOk) {
    InstallModules("ENU PTB CSY ESN DEU FRA");
    Store("ENU");
    const std::pair<const char*, std::function<void(TSelLangDlg&)>> closings[] = {
        {"Annulla", [](TSelLangDlg& d) { d.findChild<QPushButton*>("CancelBtn")->click(); }},
        {"Escape", [](TSelLangDlg& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"close box", [](TSelLangDlg& d) { d.close(); }},
    };
    for (const auto& [how, close] : closings) {
        // The click changes only the dialog's own selection, so leaving it in any of these ways
        // must keep ENU in the hive.
        EXPECT_FALSE(RunSelection([&](TSelLangDlg& dialog) {
            Click(dialog, "CSYImage");
            close(dialog);
        })) << how;
        EXPECT_EQ(Stored(), "ENU") << how;
        // False means that no restart was pending, so a cancelled choice did not ask for one.
        EXPECT_FALSE(StartProgramAgain([](const QString&, const QStringList&) { return true; })) << how;
    }
    EXPECT_TRUE(messages.Shown().empty());

    EXPECT_TRUE(RunSelection([](TSelLangDlg& dialog) {
        Click(dialog, "CSYImage");
        dialog.findChild<QPushButton*>("OkBtn")->click();
    }));
    EXPECT_EQ(Stored(), "CSY");
    EXPECT_EQ(messages.Shown().size(), 1u);
    // Once the program has ended, it starts again as it was started, once.
    QStringList started;
    EXPECT_TRUE(StartProgramAgain([&started](const QString& program, const QStringList& arguments) {
        started = QStringList{program} + arguments;
        return true;
    }));
    // The first entry of arguments() is the program itself, which the starter receives separately,
    // hence mid(1).
    EXPECT_EQ(started,
              QStringList{QCoreApplication::applicationFilePath()} + QCoreApplication::arguments().mid(1));
    EXPECT_FALSE(StartProgramAgain([](const QString&, const QStringList&) { return true; }));
}

TEST_F(SelLangDlgTest, FailedStoreClosesWithAbortAndNoMessage) {
    InstallModules("FRA");
    // The last line has an unclosed quote, so the hive cannot be read and storing FRA fails.
    const std::string broken = "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\Borland\\Locales]\n\"" +
                               ProgramFile().string() + "\"=\"ITA\"\n\"x\n";
    CTempFolder::WriteFile(temp.Hive("HKEY_CURRENT_USER"), broken);
    CurrentLanguage = 1;
    int result = 0;
    // The timer is set before the dialog exists and fires once exec() below runs the event loop.
    QTimer::singleShot(0, [&] {
        auto dialog = qobject_cast<TSelLangDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        Click(*dialog, "FRAPanel");
        dialog->findChild<QPushButton*>("OkBtn")->click();
    });
    // The dialog is run directly because the command returns only a bool. The result 3 is neither
    // QDialog's Accepted (1) nor Rejected (0), so a caller can tell a failed store from a
    // cancelled dialog.
    TSelLangDlg dialog;
    result = dialog.exec();
    EXPECT_EQ(result, 3);
    EXPECT_EQ(CurrentLanguage, 1);
    EXPECT_EQ(CTempFolder::ReadFile(temp.Hive("HKEY_CURRENT_USER")), broken);
    EXPECT_TRUE(messages.Shown().empty());
}

} // namespace
