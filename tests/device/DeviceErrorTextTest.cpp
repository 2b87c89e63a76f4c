/*
 * Checks how a device error code and the device's own text become one message, and how that
 * message reaches the user in an error box. The box is answered by a scripted display, which also
 * keeps the request for inspection.
 */
#include "device/DeviceErrorText.h"
#include "base/MessageDisplay.h"
#include "tests/support/ScriptedMessageDisplay.h"

#include <gtest/gtest.h>

namespace {

struct ErrorCase {
    int code;
    const char* deviceText;
    const char* shown;
};

TEST(DeviceErrorText, DeviceTextFirstThenTheTextOfTheCode) {
    // A text from the device wins and hides the code: 14 with "Chiave errata" shows just that
    // text. Without one, a known code gives its own text, and other codes, zero and negatives
    // included, give the generic text with the number, as 300 gives "#300".
    const ErrorCase cases[] = {
        {14, "", "seed/key [14]"},
        {1, "", "timeout [1]"},
        {262, "", "Errore in ricezione"},
        {262, "Memoria piena", "Memoria piena"},
        {14, "Chiave errata", "Chiave errata"},
        {257, "", "Errore di comunicazione (checksum)"},
        {265, "", "Dispositivo non allineato"},
        {300, "", "Errore generico #300"},
        {15, "", "Errore generico #15"},
        {256, "", "Errore generico #256"},
        {0, "", "Errore generico #0"},
        {-5, "", "Errore generico #-5"},
    };
    for (const ErrorCase& c : cases)
        EXPECT_EQ(DeviceErrorText(c.code, c.deviceText), c.shown) << c.code << " \"" << c.deviceText << '"';
}

TEST(DeviceErrorText, IsShownAsAnErrorUnderTheDevicesNameWithTheCallersButtons) {
    ScriptedMessageDisplay display;
    // The answer must be queued before the box is shown, since the call returns it as the button
    // pressed.
    display.Answer({MessageButton::Retry});
    EXPECT_EQ(ShowDeviceErrorBox(14, "", ButtonSet::RetryCancel), MessageButton::Retry);
    const MessageBoxRequest& box = display.Last();
    EXPECT_EQ(box.caption, "TREVALION");
    EXPECT_EQ(box.text, "seed/key [14]");
    EXPECT_EQ(box.kind, MessageKind::Error);
    EXPECT_EQ(box.icon, MessageIcon::Error);
    EXPECT_EQ(box.buttons, ButtonSet::RetryCancel);
}

} // namespace
