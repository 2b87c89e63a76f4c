/*
 * Keeps the display that shows message boxes and supplies a text-only one when none is installed.
 * It also expands a button set into its buttons, whose order callers rely on when they pick a
 * default by position.
 */
#include "base/MessageDisplay.h"

#include <iostream>

namespace {

class StandardErrorDisplay : public IMessageDisplay {
public:
    int Show(const MessageBoxRequest& box) override {
        std::cerr << box.caption << ": " << box.text << '\n';
        return box.defaultButton;
    }
};

// Not owned: an installed display must outlive its use, or be replaced by nullptr before it is
// destroyed.
IMessageDisplay* Installed = nullptr;

} // namespace

std::vector<int> ButtonsOf(int buttons) {
    using namespace MessageButton;
    // The cases are the ButtonSet values 1 to 5; 0 shares the default with unknown sets.
    switch (buttons) {
    case 1:
        return {Ok, Cancel};
    case 2:
        return {Abort, Retry, Ignore};
    case 3:
        return {Yes, No, Cancel};
    case 4:
        return {Yes, No};
    case 5:
        return {Retry, Cancel};
    default:
        return {Ok};
    }
}

void SetMessageDisplay(IMessageDisplay* display) {
    Installed = display;
}

IMessageDisplay& CurrentMessageDisplay() {
    static StandardErrorDisplay standardError;
    return Installed ? *Installed : standardError;
}
