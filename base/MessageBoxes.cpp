/*
 * Turns a text, a kind and a button set into a complete box request and hands it to the current
 * display, whose answer is returned unchanged. The public routines differ in where caption and
 * text come from, and all end in ShowBox, which alone decides style, default button, icon and
 * sound. The language id is shared state, read when a box is shown.
 */
#include "base/MessageBoxes.h"

#include "base/MessageDisplay.h"
#include "base/ProgramFolder.h"
#include "base/StringTable.h"

#include <algorithm>

namespace {

// Windows box style flags and system sounds.
constexpr unsigned TaskModal = 0x2000;
constexpr unsigned DefaultButton2 = 0x100;
constexpr unsigned DefaultButton3 = 0x200;
constexpr unsigned IconError = 0x10;
constexpr unsigned IconQuestion = 0x20;
constexpr unsigned IconWarning = 0x30;
constexpr unsigned IconInformation = 0x40;
constexpr unsigned SimpleBeep = 0;

struct KindStyle {
    MessageIcon icon;
    unsigned flag; // the icon flag, which is also the sound
};

// Indexed by the MessageKind value, so the rows must stay in the order 0 to 3: kind 2 takes the
// third row, Warning.
constexpr KindStyle KindStyles[] = {
    {MessageIcon::Information, IconInformation},
    {MessageIcon::Question, IconQuestion},
    {MessageIcon::Warning, IconWarning},
    {MessageIcon::Error, IconError},
};

unsigned MessageLanguageId = 2048;

} // namespace

void SetMessageLanguageId(unsigned languageId) {
    MessageLanguageId = languageId;
}

std::string ProgramCaption() {
    std::string name = ProgramFile().stem().string();
    // Converts just a to z and leaves other bytes alone, so the result does not depend on the
    // locale and multibyte characters stay whole.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : char(c); });
    return name;
}

namespace {

// With keepData the default moves to the second button. A Yes/No question then gets style 0x2000 |
// 4 | 0x100 | 0x20 = 0x2124 and default No.
int ShowBox(const std::string& caption, const std::string& text, int kind, int buttons, bool keepData) {
    MessageBoxRequest box;
    box.caption = caption;
    box.text = text;
    box.kind = kind;
    box.buttons = buttons;

    const std::vector<int> shown = ButtonsOf(buttons);
    // An unknown set becomes OK in the style, matching the lone OK that ButtonsOf gives for it.
    const int buttonSet =
        buttons >= ButtonSet::Ok && buttons <= ButtonSet::RetryCancel ? buttons : ButtonSet::Ok;
    box.style = TaskModal | unsigned(buttonSet);
    box.defaultButton = shown.front();
    // This set defaults to its third button, Ignore, whatever keepData says, because it is tested
    // first.
    if (buttonSet == ButtonSet::AbortRetryIgnore) {
        box.style |= DefaultButton3;
        box.defaultButton = shown[2];
    } else if (buttonSet == ButtonSet::RetryCancel || (keepData && shown.size() > 1)) {
        // The style flag and the identifier must name the same button: the second is No in
        // Yes/No/Cancel and Cancel in OK/Cancel. A lone OK has no second button, hence the size
        // test above.
        box.style |= DefaultButton2;
        box.defaultButton = shown[1];
    }

    box.sound = SimpleBeep;
    // The range test guards the array index; a kind outside it keeps no icon and the simple beep.
    if (kind >= 0 && kind < int(std::size(KindStyles))) {
        box.icon = KindStyles[kind].icon;
        box.style |= KindStyles[kind].flag;
        box.sound = KindStyles[kind].flag;
    }
    box.languageId = MessageLanguageId;
    return CurrentMessageDisplay().Show(box);
}

} // namespace

int ShowMessageBox(const std::string& caption, const std::string& text, int kind, int buttons) {
    return ShowBox(caption, text, kind, buttons, false);
}

int AskBeforeDestroyingByText(const std::string& text, int buttons) {
    return ShowBox(ProgramCaption(), text, MessageKind::Question, buttons, true);
}

int AskBeforeDestroyingById(int ident, int buttons) {
    return AskBeforeDestroyingByText(LoadStr(ident), buttons);
}

int MessageByText(const std::string& text, int kind, int buttons) {
    return ShowMessageBox(ProgramCaption(), text, kind, buttons);
}

int MessageById(int ident, int kind, int buttons) {
    return MessageByText(LoadStr(ident), kind, buttons);
}
