#pragma once

#include <string>
#include <vector>

// Windows identifiers of the buttons of a message box; every message routine returns one of them.
namespace MessageButton {
constexpr int Ok = 1;
constexpr int Cancel = 2;
constexpr int Abort = 3;
constexpr int Retry = 4;
constexpr int Ignore = 5;
constexpr int Yes = 6;
constexpr int No = 7;
} // namespace MessageButton

// The kinds of box, each with its icon and sound; any other kind has neither.
namespace MessageKind {
constexpr int Information = 0;
constexpr int Question = 1;
constexpr int Warning = 2;
constexpr int Error = 3;
} // namespace MessageKind

// The sets of buttons a box offers.
namespace ButtonSet {
constexpr int Ok = 0;
constexpr int OkCancel = 1;
constexpr int AbortRetryIgnore = 2;
constexpr int YesNoCancel = 3;
constexpr int YesNo = 4;
constexpr int RetryCancel = 5;
} // namespace ButtonSet

enum class MessageIcon { None, Information, Question, Warning, Error };

// One box as the message routines decided it.
struct MessageBoxRequest {
    std::string caption;
    std::string text;
    int kind = MessageKind::Information;
    int buttons = ButtonSet::Ok;
    unsigned style = 0; // the Windows box style: task-modal, button set, default button and icon flags
    MessageIcon icon = MessageIcon::None;
    unsigned sound = 0; // the Windows system sound to play (0 is the simple beep)
    int defaultButton = MessageButton::Ok;
    unsigned languageId = 0; // Windows locale identifier of the interface language
};

// The Windows identifiers of a button set, in the order they are shown; an unknown set shows OK alone.
std::vector<int> ButtonsOf(int buttons);

// Shows message boxes: the GUI with its own boxes, tests with a script.
class IMessageDisplay {
public:
    virtual ~IMessageDisplay() = default;
    // Plays the sound, shows the box modally and returns the Windows identifier of the button pressed.
    virtual int Show(const MessageBoxRequest& box) = 0;
};

// Installs the display (not owned; nullptr restores the default). Without one installed, boxes are written to
// standard error and answered with their default button.
void SetMessageDisplay(IMessageDisplay* display);
IMessageDisplay& CurrentMessageDisplay();
