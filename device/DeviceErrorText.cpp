/*
 * Chooses the text for a device result code and shows it in an error box on request.
 */
#include "device/DeviceErrorText.h"

#include "base/MessageBoxes.h"
#include "base/StringTable.h"

std::string DeviceErrorText(int code, const std::string& deviceErrorText) {
    if (!deviceErrorText.empty())
        return deviceErrorText;
    if (code >= 1 && code <= 14)
        return LoadStr(IdOfDeviceError(code));
    if (code >= 257 && code <= 265)
        return LoadStr(IdOfLinkError(code));
    // A code outside both ranges, such as 0, 15 or 256, shows the generic text followed by its
    // number.
    return LoadStr(IdGenericError) + std::to_string(code);
}

int ShowDeviceErrorBox(int code, const std::string& deviceErrorText, int buttons) {
    return ShowMessageBox(LoadStr(IdDeviceTitle), DeviceErrorText(code, deviceErrorText), MessageKind::Error,
                          buttons);
}
