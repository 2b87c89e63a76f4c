/*
 * Checks what the message routines put in a box and which button they return, without opening a
 * window. ScriptedMessageDisplay takes the place of the real display: it keeps each request for
 * Last and Shown, and returns the answers queued with Answer, or the box's default button when
 * none is queued. The tests compare both the request and the returned button. CurrentLanguage is
 * global and outlives the display, so the test that changes it sets it back to 0.
 */
#include "base/MessageBoxes.h"
#include "base/StringTable.h"
#include "device/DeviceErrorText.h"
#include "device/PalCommand.h"
#include "language/LanguageStore.h"
#include "tests/support/ScriptedMessageDisplay.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using namespace MessageButton;
namespace Kind = MessageKind;
namespace Set = ButtonSet;

// An id the string table does not have.
constexpr int NoSuchId = 99;

struct StyleCase {
    int kind;
    int buttons;
    // Flags added together. Warning with AbortRetryIgnore is 0x2000, plus 0x200 for the third
    // button as default, plus 0x30 for the icon, plus 2 for the buttons: 0x2232.
    unsigned style;
    MessageIcon icon;
    // Equals the icon bits of style, and is 0 for a kind without an icon.
    unsigned sound;
    int defaultButton;
};

TEST(MessageBoxes, StyleIconSoundAndDefaultButtonFollowKindAndButtons) {
    const StyleCase cases[] = {
        {Kind::Information, Set::Ok, 0x2040, MessageIcon::Information, 0x40, Ok},
        {Kind::Question, Set::OkCancel, 0x2021, MessageIcon::Question, 0x20, Ok},
        {Kind::Warning, Set::AbortRetryIgnore, 0x2232, MessageIcon::Warning, 0x30, Ignore},
        {Kind::Error, Set::YesNoCancel, 0x2013, MessageIcon::Error, 0x10, Yes},
        {Kind::Question, Set::YesNo, 0x2024, MessageIcon::Question, 0x20, Yes},
        {Kind::Error, Set::RetryCancel, 0x2115, MessageIcon::Error, 0x10, Cancel},
        // Kinds outside MessageKind have neither icon nor sound.
        {4, Set::Ok, 0x2000, MessageIcon::None, 0, Ok},
        {-1, Set::YesNo, 0x2004, MessageIcon::None, 0, Yes},
    };
    ScriptedMessageDisplay display;
    for (const StyleCase& c : cases) {
        // No answer is queued here, so the returned button is the default one and must agree with
        // the request's defaultButton below.
        EXPECT_EQ(ShowMessageBox("CAPTION", "text", c.kind, c.buttons), c.defaultButton);
        const MessageBoxRequest& box = display.Last();
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", buttons " << c.buttons);
        EXPECT_EQ(box.style, c.style);
        EXPECT_EQ(box.icon, c.icon);
        EXPECT_EQ(box.sound, c.sound);
        EXPECT_EQ(box.defaultButton, c.defaultButton);
        EXPECT_EQ(box.kind, c.kind);
        EXPECT_EQ(box.buttons, c.buttons);
    }
}

// Enter on a question whose Yes destroys data keeps the data.
TEST(MessageBoxes, QuestionsBeforeDestroyingDefaultToTheButtonThatKeepsTheData) {
    // The flag 0x100 makes the second button the default, so YesNo goes from 0x2024 to 0x2124. In
    // YesNoCancel the second button is No, not Cancel.
    const struct {
        int buttons;
        unsigned style;
        int defaultButton;
    } cases[] = {{Set::YesNo, 0x2124, No}, {Set::OkCancel, 0x2121, Cancel}, {Set::YesNoCancel, 0x2123, No}};
    ScriptedMessageDisplay display;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.buttons);
        EXPECT_EQ(AskBeforeDestroyingById(IdConfirmEraseAll, c.buttons), c.defaultButton);
        EXPECT_EQ(display.Last().style, c.style);
        EXPECT_EQ(display.Last().icon, MessageIcon::Question);
        EXPECT_EQ(display.Last().caption, "BASE_TESTS");
        EXPECT_EQ(display.Last().text, "Confermi la cancellazione COMPLETA di TREVALION?");
    }
    // A queued answer replaces the default, which shows that Yes still comes back when it is
    // chosen.
    display.Answer({Yes});
    EXPECT_EQ(AskBeforeDestroyingByText("Confermi?", Set::YesNo), Yes);
}

// The order counts as well as the content, because the style flags name the default button by its
// position.
TEST(MessageBoxes, ButtonSetsOfferTheirWindowsButtons) {
    EXPECT_EQ(ButtonsOf(Set::Ok), (std::vector<int>{Ok}));
    EXPECT_EQ(ButtonsOf(Set::OkCancel), (std::vector<int>{Ok, Cancel}));
    EXPECT_EQ(ButtonsOf(Set::AbortRetryIgnore), (std::vector<int>{Abort, Retry, Ignore}));
    EXPECT_EQ(ButtonsOf(Set::YesNoCancel), (std::vector<int>{Yes, No, Cancel}));
    EXPECT_EQ(ButtonsOf(Set::YesNo), (std::vector<int>{Yes, No}));
    EXPECT_EQ(ButtonsOf(Set::RetryCancel), (std::vector<int>{Retry, Cancel}));
}

TEST(MessageBoxes, MessageByIdAsksWithTheProgramsCaptionAndReturnsTheAnswer) {
    ScriptedMessageDisplay display;
    // Answers are used up in the order they are queued, one for each box.
    display.Answer({Yes, No});
    EXPECT_EQ(MessageById(IdConfirmDeleteData, Kind::Question, Set::YesNo), Yes);
    EXPECT_EQ(MessageById(IdConfirmDeleteData, Kind::Question, Set::YesNo), No);
    ASSERT_EQ(display.Shown().size(), 2u);
    const MessageBoxRequest& box = display.Last();
    EXPECT_EQ(box.caption, "BASE_TESTS");
    EXPECT_EQ(box.text, "I dati contenuti in memoria verranno cancellati: vuoi continuare?");
    EXPECT_EQ(box.icon, MessageIcon::Question);
}

TEST(MessageBoxes, AnUnknownIdIsStillShownWithAnEmptyText) {
    ScriptedMessageDisplay display;
    // An unknown id must not suppress the box: the caller still gets a button back.
    EXPECT_EQ(MessageById(NoSuchId, Kind::Warning, Set::Ok), Ok);
    EXPECT_EQ(display.Last().text, "");
    EXPECT_EQ(display.Last().caption, "BASE_TESTS");
}

TEST(MessageBoxes, MessageByTextShowsTheTextAsGiven) {
    ScriptedMessageDisplay display;
    display.Answer({Cancel});
    EXPECT_EQ(MessageByText("Porta /dev/ttyUSB0 occupata", Kind::Error, Set::RetryCancel), Cancel);
    EXPECT_EQ(display.Last().text, "Porta /dev/ttyUSB0 occupata");
    EXPECT_EQ(display.Last().caption, "BASE_TESTS");
}

TEST(MessageBoxes, BoxesCarryTheLocaleOfTheInterfaceLanguage) {
    CTempFolder temp{CTempFolder::Settings};
    ScriptedMessageDisplay display;
    // Sets a known start, whatever language earlier tests left behind.
    CurrentLanguage = 0;
    MessageById(IdOperationCompleted, Kind::Information, Set::Ok);
    EXPECT_EQ(display.Last().languageId, 2048u);

    // Stops the test if the change fails, since the ids expected below hold only for the new
    // language.
    ASSERT_EQ(SetInterfaceLanguage(128), 0);
    MessageById(IdOperationCompleted, Kind::Information, Set::Ok);
    EXPECT_EQ(display.Last().languageId, 1031u);
    // Device errors go through another routine, which must put the same language id in its
    // request.
    ShowDeviceErrorBox(CPalCmd::ReceiveError, "", Set::Ok);
    EXPECT_EQ(display.Last().languageId, 1031u);

    ASSERT_EQ(SetInterfaceLanguage(16), 0);
    MessageByText("testo", Kind::Warning, Set::Ok);
    EXPECT_EQ(display.Last().languageId, 1038u);
    CurrentLanguage = 0;
}

} // namespace
