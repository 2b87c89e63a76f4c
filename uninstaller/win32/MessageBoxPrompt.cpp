/*
 * Translates the button set into a MessageBoxA type and the pressed button into an answer; a box
 * that cannot be shown returns 0 and so counts as Cancel.
 */
#include "uninstaller/win32/MessageBoxPrompt.h"

#include <windows.h>

EAnswer CMessageBoxPrompt::Show(const std::string& title, const std::string& text, EButtons buttons) {
    UINT type = MB_OK;
    if (buttons == EButtons::OkCancel)
        type = MB_OKCANCEL;
    else if (buttons == EButtons::YesNo)
        type = MB_YESNO;
    switch (MessageBoxA(nullptr, text.c_str(), title.c_str(), type)) {
    case IDOK:
        return EAnswer::Ok;
    case IDYES:
        return EAnswer::Yes;
    case IDNO:
        return EAnswer::No;
    default:
        return EAnswer::Cancel;
    }
}
