// An object of the device layer that calls into files/, a layer above it.
#include "device/DeviceErrorText.h"
#include "files/FileKinds.h"

int main() {
    return static_cast<int>(DeviceErrorText(258, "").size() + FileExtension("a.ori").size());
}
