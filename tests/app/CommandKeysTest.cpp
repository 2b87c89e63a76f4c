// The window's command shortcuts from every kind of focus, on an X display with a window manager: the xcb
// platform gives the text boxes X11's editing bindings (Ctrl+U, Ctrl+E, Ctrl+D ...), the offscreen one does
// not.
#include "app/MainForm.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <map>

#include "settings/AppRegistry.h"
#include "tests/support/GuiTestApp.h"
#include "tests/support/ScriptedMessageDisplay.h"
#include "tests/support/TempFolder.h"

namespace {

// The main window with its commands counted instead of run, every one of them enabled.
class CommandKeysTest : public ::testing::Test {
protected:
    // The settings folder and the message boxes are members declared above the form, so both exist
    // before this body builds the window. The window is shown only after its actions have been
    // rewired.
    CommandKeysTest() {
        CAppRegistry registry;
        registry.EnsureString("Ports", "COM1", "/nonexistent/ttyTRV");
        form = std::make_unique<TMainForm>();
        for (QAction* action : form->findChildren<QAction*>()) {
            if (action->shortcut().isEmpty()) {
                continue;
            }
            // Cuts every slot of the form from this signal, so a key press starts no real command.
            // Connections to other receivers stay.
            QObject::disconnect(action, &QAction::triggered, form.get(), nullptr);
            // No context object is given, so the connection lasts as long as the action, which is
            // a descendant of the form and dies with it.
            QObject::connect(action, &QAction::triggered,
                             [this, action] { ++runs[action->objectName().toStdString()]; });
            // A disabled action ignores its shortcut, and some commands may start disabled while
            // no device is linked.
            action->setEnabled(true);
            commands[action->objectName().toStdString()] = action;
        }
        form->show();
        form->activateWindow();
        // Qt matches shortcuts only in the active window, and QApplication::focusWidget() is null
        // while none is active.
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    template <typename T> T* Get(const char* name) const {
        T* widget = form->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // Sends only the first chord of the sequence. The key goes to the focused widget, as a real
    // one would, so a text box gets the chance to claim it as an editing key before the shortcut
    // is matched.
    void Press(const QKeySequence& keys) {
        const QKeyCombination combination = keys[0];
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : form.get(), combination.key(), combination.keyboardModifiers());
    }

    CTempFolder settings{CTempFolder::Settings};
    ScriptedMessageDisplay boxes;
    std::unique_ptr<TMainForm> form;
    std::map<std::string, QAction*> commands;
    std::map<std::string, int> runs;
};

TEST_F(CommandKeysTest, EveryShortcutRunsItsCommandFromAnyFocusAndKeepsTheTypedText) {
    // Without this, an empty map would let the loops below pass with nothing tested.
    ASSERT_GE(commands.size(), 8u);
    for (const char* focusName : {"DescMod1", "HWVer", "LinkButton"}) {
        for (const auto& [name, action] : commands) {
            if (name == "Exit") {
                continue; // closing the window is seen below
            }
            SCOPED_TRACE(std::string(focusName) + " " + name);
            auto* description = Get<QLineEdit>("DescMod1");
            description->setEnabled(true);
            description->setText("Stage one");
            // With the cursor after "Stage", there is text on both sides: deleting to the left or
            // to the right would both change the box and be noticed.
            description->setCursorPosition(5);
            auto* hardware = Get<QLineEdit>("HWVer");
            hardware->setText("H01.00");
            // From position 0, a jump to the end of the line would move the cursor to 6.
            hardware->setCursorPosition(0);
            QWidget* focus = Get<QWidget>(focusName);
            // A disabled widget cannot take the focus, and the assertion below would stop the
            // test.
            focus->setEnabled(true);
            focus->setFocus();
            ASSERT_EQ(QApplication::focusWidget(), focus);
            // Counts carry over between focuses, so a command goes from 0 to 1, then to 2 and 3.
            // Only the difference matters.
            const int before = runs[name];
            Press(action->shortcut());
            EXPECT_EQ(runs[name], before + 1);
            EXPECT_EQ(description->text(), "Stage one");
            EXPECT_EQ(hardware->cursorPosition(), 0) << "the read-only box moved with the command's key";
        }
    }
    int closes = 0;
    QObject::connect(commands.at("Exit"), &QAction::triggered, [&] { ++closes; });
    Get<QLineEdit>("DescMod1")->setFocus();
    Press(commands.at("Exit")->shortcut());
    EXPECT_EQ(closes, 1);
}

TEST_F(CommandKeysTest, ADisabledCommandsKeyLeavesTheTextAndOtherEditingKeysStillWork) {
    auto* description = Get<QLineEdit>("DescMod1");
    description->setEnabled(true);
    description->setFocus();
    QTest::keyClicks(description, "Stage one");
    commands.at("Upload")->setEnabled(false);
    Press(commands.at("Upload")->shortcut());
    EXPECT_EQ(description->text(), "Stage one");
    EXPECT_EQ(runs["Upload"], 0);
    // Keys that no command uses keep their editing meaning.
    QTest::keyClick(description, Qt::Key_Home);
    // Home and Delete turn "Stage one" into "tage one"; End and Backspace then leave "tage on".
    QTest::keyClick(description, Qt::Key_Delete);
    QTest::keyClick(description, Qt::Key_End);
    QTest::keyClick(description, Qt::Key_Backspace);
    EXPECT_EQ(description->text(), "tage on");
    QTest::keyClick(description, Qt::Key_A, Qt::ControlModifier);
    // Cutting needs the selection made by Ctrl+A. The paste below brings back "tage on", which
    // shows that the text reached the clipboard.
    QTest::keyClick(description, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(description->text(), "");
    QTest::keyClick(description, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(description->text(), "tage on");
}

} // namespace
