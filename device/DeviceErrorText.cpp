#include "device/DeviceErrorText.h"

#include "base/MessageBoxes.h"
#include "base/StringTable.h"

namespace {

constexpr int DeviceTitleId = 950;     // also the base of the device error codes 1 to 14
constexpr int GenericErrorId = 1000;   // "Errore generico #", followed by the code
constexpr int LinkErrorIdOffset = 744; // link codes 257 to 265 have ids 1001 to 1009

} // namespace

std::string DeviceErrorText(int code, const std::string& deviceErrorText) {
    if (!deviceErrorText.empty())
        return deviceErrorText;
    if (code >= 1 && code <= 14)
        return LoadStr(DeviceTitleId + code);
    if (code >= 257 && code <= 265)
        return LoadStr(code + LinkErrorIdOffset);
    return LoadStr(GenericErrorId) + std::to_string(code);
}

int ShowDeviceErrorBox(int code, const std::string& deviceErrorText, int buttons) {
    return ShowMessageBox(LoadStr(DeviceTitleId), DeviceErrorText(code, deviceErrorText), MessageKind::Error,
                          buttons);
}
