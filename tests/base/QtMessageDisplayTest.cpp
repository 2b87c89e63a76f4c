/*
 * Checks the mapping between the message routines and Qt in both directions, then the whole round
 * trip. QtBoxLayoutOf turns a request into icon, buttons and default button, and WindowsButtonOf
 * turns the pressed Qt button into the number returned to the caller. The first two tests only
 * compare values; the last runs a real modal box and presses a button from within its event loop.
 */
#include "base/QtMessageDisplay.h"
#include "base/MessageBoxes.h"
#include "tests/support/GuiTestApp.h"
#include "tests/support/ScriptedMessageDisplay.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTimer>

namespace {

using B = QMessageBox;
namespace Kind = MessageKind;
namespace Set = ButtonSet;

struct LayoutCase {
    int kind;
    int buttons;
    QMessageBox::Icon icon;
    QList<QMessageBox::StandardButton> shown;
    QMessageBox::StandardButton defaultButton;
};

TEST(QtMessageDisplay, BoxesOfTheMessageRoutinesMapToQt) {
    const LayoutCase cases[] = {
        {Kind::Information, Set::Ok, B::Information, {B::Ok}, B::Ok},
        {Kind::Question, Set::OkCancel, B::Question, {B::Ok, B::Cancel}, B::Ok},
        {Kind::Warning, Set::AbortRetryIgnore, B::Warning, {B::Abort, B::Retry, B::Ignore}, B::Ignore},
        {Kind::Error, Set::YesNoCancel, B::Critical, {B::Yes, B::No, B::Cancel}, B::Yes},
        {Kind::Question, Set::YesNo, B::Question, {B::Yes, B::No}, B::Yes},
        {Kind::Error, Set::RetryCancel, B::Critical, {B::Retry, B::Cancel}, B::Cancel},
        // A kind and a set of buttons that do not exist.
        {7, 9, B::NoIcon, {B::Ok}, B::Ok},
    };
    for (const LayoutCase& c : cases) {
        ScriptedMessageDisplay script;
        ShowMessageBox("TRV2004", "text", c.kind, c.buttons);
        // The request comes from ShowMessageBox itself, so both steps are covered. Kind 7 with
        // buttons 9 must fall back to no icon and a single Ok.
        const QtBoxLayout layout = QtBoxLayoutOf(script.Last());
        EXPECT_EQ(layout.icon, c.icon) << c.kind;
        EXPECT_EQ(layout.buttons, c.shown) << c.buttons;
        EXPECT_EQ(layout.defaultButton, c.defaultButton) << c.buttons;
        // WindowsButtonOf gives 0 for a button it does not map, such as Help, so no button on show
        // may yield 0.
        for (QMessageBox::StandardButton button : layout.buttons)
            EXPECT_NE(WindowsButtonOf(button), 0);
    }
}

TEST(QtMessageDisplay, PressedButtonsGiveTheirWindowsIdentifiers) {
    const std::pair<QMessageBox::StandardButton, int> cases[] = {
        {B::Ok, 1},     {B::Cancel, 2}, {B::Abort, 3}, {B::Retry, 4},
        {B::Ignore, 5}, {B::Yes, 6},    {B::No, 7},    {B::Help, 0},
    };
    for (const auto& [button, windows] : cases)
        EXPECT_EQ(WindowsButtonOf(button), windows) << windows;
}

TEST(QtMessageDisplay, ShowsTheBoxAndReturnsTheButtonPressed) {
    CQtMessageDisplay display;
    SetMessageDisplay(&display);
    QString caption;
    // ShowMessageBox blocks until the box closes, so the press is queued beforehand and runs once
    // the box's event loop does.
    QTimer::singleShot(0, [&] {
        auto box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        caption = box->windowTitle();
        EXPECT_EQ(box->standardButton(box->defaultButton()), QMessageBox::Yes);
        // Yes is the default, so a result of No can only come from this click.
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(ShowMessageBox("TREVALION", "Confermi?", MessageKind::Question, ButtonSet::YesNo),
              MessageButton::No);
    EXPECT_EQ(caption, "TREVALION");
    // The display is a local object and must be unregistered before it is destroyed.
    SetMessageDisplay(nullptr);
}

} // namespace
