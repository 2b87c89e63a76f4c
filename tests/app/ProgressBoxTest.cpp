/*
 * Drives the progress dialog through posted window messages and checks its label, gauge and abort
 * requests. Text and position go to the dialog as messages, and abort requests come back as
 * messages to a second object that counts them. Nothing posted takes effect until the event loop
 * runs, so the tests call processEvents before they read the outcome.
 */
#include "app/ProgressBox.h"
#include "app/WindowMessages.h"
#include "tests/support/GuiTestApp.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

namespace {

// Stands in for the main window: counts the abort messages it receives.
class AbortTarget : public QObject {
public:
    int aborts = 0;
    bool event(QEvent* event) override {
        if (event->type() == WM_ABORT_COMM)
            ++aborts;
        return QObject::event(event);
    }
};

class ProgressBoxTest : public ::testing::Test {
protected:
    AbortTarget target;
    // Must follow target, whose address it takes, and precede the pointers below, which are looked
    // up among its children.
    TProgressDlg dialog{nullptr, &target};
    QLabel* desc = dialog.findChild<QLabel*>("ProgressDesc");
    QProgressBar* bar = dialog.findChild<QProgressBar*>("ProgressBar");
    QPushButton* abort = dialog.findChild<QPushButton*>("AbortComm");
};

TEST_F(ProgressBoxTest, PostedMessagesChangeTextAndGaugeWhenEventsAreProcessed) {
    PostWindowMessage(&dialog, WM_PROGRESS_TEXT, 0, 1106);
    PostWindowMessage(&dialog, WM_PROGRESS_POS, 2, 3);
    EXPECT_EQ(desc->text(), "");
    EXPECT_EQ(bar->value(), 0);

    QCoreApplication::processEvents();
    EXPECT_EQ(desc->text(), "Lettura in corso ...");
    // 2 of 3 is 66.7 percent, rounded to 67; cutting off the fraction would give 66.
    EXPECT_EQ(bar->value(), 67);
    EXPECT_EQ(bar->text(), "67%");

    PostWindowMessage(&dialog, WM_PROGRESS_TEXT, 0, 99999);
    // A total of 0 shows a full gauge, whatever the position.
    PostWindowMessage(&dialog, WM_PROGRESS_POS, 5, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(desc->text(), "");
    EXPECT_EQ(bar->value(), 100);
}

TEST_F(ProgressBoxTest, InterrompereAsksTheMainWindowAndKeepsTheWindowShown) {
    dialog.show();
    abort->click();
    abort->click();
    EXPECT_EQ(target.aborts, 0); // posted, not sent
    QCoreApplication::processEvents();
    EXPECT_EQ(target.aborts, 2);
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(ProgressBoxTest, EscAndTheCloseBoxStopTheTransferButKeepTheWindow) {
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    dialog.close();
    EXPECT_TRUE(dialog.isVisible());
    QCoreApplication::processEvents();
    // One abort from Esc and one from the refused close.
    EXPECT_EQ(target.aborts, 2);
}

TEST_F(ProgressBoxTest, FixedWindowOfItsOwnSize) {
    EXPECT_EQ(dialog.size(), QSize(377, 78));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_EQ(dialog.windowTitle(), "Progressione comunicazioni");
}

} // namespace
