#include "base/MessageBoxes.h"
#include "device/DeviceErrorText.h"
#include "language/LanguageStore.h"
#include "tests/support/ScriptedMessageDisplay.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using namespace MessageButton;

struct StyleCase {
    int kind;
    int buttons;
    unsigned style;
    MessageIcon icon;
    unsigned sound;
    int defaultButton;
};

TEST(MessageBoxes, StyleIconSoundAndDefaultButtonFollowKindAndButtons) {
    const StyleCase cases[] = {
        {0, 0, 0x2040, MessageIcon::Information, 0x40, Ok}, {1, 1, 0x2021, MessageIcon::Question, 0x20, Ok},
        {2, 2, 0x2232, MessageIcon::Warning, 0x30, Ignore}, {3, 3, 0x2013, MessageIcon::Error, 0x10, Yes},
        {1, 4, 0x2024, MessageIcon::Question, 0x20, Yes},   {3, 5, 0x2115, MessageIcon::Error, 0x10, Cancel},
        {4, 0, 0x2000, MessageIcon::None, 0, Ok},           {-1, 4, 0x2004, MessageIcon::None, 0, Yes},
    };
    ScriptedMessageDisplay display;
    for (const StyleCase& c : cases) {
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
    const struct {
        int buttons;
        unsigned style;
        int defaultButton;
    } cases[] = {{4, 0x2124, No}, {1, 0x2121, Cancel}, {3, 0x2123, No}};
    ScriptedMessageDisplay display;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.buttons);
        EXPECT_EQ(AskBeforeDestroyingById(724, c.buttons), c.defaultButton);
        EXPECT_EQ(display.Last().style, c.style);
        EXPECT_EQ(display.Last().icon, MessageIcon::Question);
        EXPECT_EQ(display.Last().caption, "BASE_TESTS");
        EXPECT_EQ(display.Last().text, "Confermi la cancellazione COMPLETA di TREVALION?");
    }
    display.Answer({Yes});
    EXPECT_EQ(AskBeforeDestroyingByText("Confermi?", 4), Yes);
}

TEST(MessageBoxes, ButtonSetsOfferTheirWindowsButtons) {
    EXPECT_EQ(ButtonsOf(0), (std::vector<int>{Ok}));
    EXPECT_EQ(ButtonsOf(1), (std::vector<int>{Ok, Cancel}));
    EXPECT_EQ(ButtonsOf(2), (std::vector<int>{Abort, Retry, Ignore}));
    EXPECT_EQ(ButtonsOf(3), (std::vector<int>{Yes, No, Cancel}));
    EXPECT_EQ(ButtonsOf(4), (std::vector<int>{Yes, No}));
    EXPECT_EQ(ButtonsOf(5), (std::vector<int>{Retry, Cancel}));
}

TEST(MessageBoxes, MessageByIdAsksWithTheProgramsCaptionAndReturnsTheAnswer) {
    ScriptedMessageDisplay display;
    display.Answer({Yes, No});
    EXPECT_EQ(MessageById(1214, 1, 4), Yes);
    EXPECT_EQ(MessageById(1214, 1, 4), No);
    ASSERT_EQ(display.Shown().size(), 2u);
    const MessageBoxRequest& box = display.Last();
    EXPECT_EQ(box.caption, "BASE_TESTS");
    EXPECT_EQ(box.text, "I dati contenuti in memoria verranno cancellati: vuoi continuare?");
    EXPECT_EQ(box.icon, MessageIcon::Question);
}

TEST(MessageBoxes, AnUnknownIdIsStillShownWithAnEmptyText) {
    ScriptedMessageDisplay display;
    EXPECT_EQ(MessageById(99, 2, 0), Ok);
    EXPECT_EQ(display.Last().text, "");
    EXPECT_EQ(display.Last().caption, "BASE_TESTS");
}

TEST(MessageBoxes, MessageByTextShowsTheTextAsGiven) {
    ScriptedMessageDisplay display;
    display.Answer({Cancel});
    EXPECT_EQ(MessageByText("Porta /dev/ttyUSB0 occupata", 3, 5), Cancel);
    EXPECT_EQ(display.Last().text, "Porta /dev/ttyUSB0 occupata");
    EXPECT_EQ(display.Last().caption, "BASE_TESTS");
}

TEST(MessageBoxes, BoxesCarryTheLocaleOfTheInterfaceLanguage) {
    CTempFolder temp{CTempFolder::Settings};
    ScriptedMessageDisplay display;
    CurrentLanguage = 0;
    MessageById(411, 0, 0);
    EXPECT_EQ(display.Last().languageId, 2048u);

    ASSERT_EQ(SetInterfaceLanguage(128), 0);
    MessageById(411, 0, 0);
    EXPECT_EQ(display.Last().languageId, 1031u);
    ShowDeviceErrorBox(262, "", 0);
    EXPECT_EQ(display.Last().languageId, 1031u);

    ASSERT_EQ(SetInterfaceLanguage(16), 0);
    MessageByText("testo", 2, 0);
    EXPECT_EQ(display.Last().languageId, 1038u);
    CurrentLanguage = 0;
}

} // namespace
