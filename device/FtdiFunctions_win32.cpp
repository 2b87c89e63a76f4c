/*
 * Loads FTDI's D2XX library at run time and looks its functions up by name, so no import library
 * is needed. LibFtdi() does this once, on its first call, and hands out the same table from then
 * on.
 */
#include "device/D2xxFunctions.h"

#include <windows.h>

namespace {

// `Function` is deduced from the table's member; nothing checks that its signature fits the
// exported function.
template <class Function> bool Bind(HMODULE library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
    return function != nullptr;
}

CFtdiFunctions Load() {
    CFtdiFunctions table;
    // Only from System32, where FTDI's driver installs it: never a copy beside the program or in the current
    // folder.
    HMODULE library = LoadLibraryExW(L"ftd2xx.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (library == nullptr)
        return table;
    // The chain stops at the first missing name and leaves the later members unbound, so
    // `available` must be tested before a call. The library stays loaded, since the bound pointers
    // lead into it.
    table.available =
        Bind(library, "FT_CreateDeviceInfoList", table.createDeviceInfoList) &&
        Bind(library, "FT_Open", table.open) && Bind(library, "FT_Close", table.close) &&
        Bind(library, "FT_SetBaudRate", table.setBaudRate) &&
        Bind(library, "FT_SetDataCharacteristics", table.setDataCharacteristics) &&
        Bind(library, "FT_SetFlowControl", table.setFlowControl) &&
        Bind(library, "FT_SetDtr", table.setDtr) && Bind(library, "FT_SetRts", table.setRts) &&
        Bind(library, "FT_ClrRts", table.clrRts) &&
        Bind(library, "FT_SetLatencyTimer", table.setLatencyTimer) &&
        Bind(library, "FT_SetTimeouts", table.setTimeouts) && Bind(library, "FT_Purge", table.purge) &&
        Bind(library, "FT_GetQueueStatus", table.getQueueStatus) && Bind(library, "FT_Read", table.read) &&
        Bind(library, "FT_Write", table.write) && Bind(library, "FT_GetModemStatus", table.getModemStatus);
    return table;
}

} // namespace

const CFtdiFunctions& LibFtdi() {
    static const CFtdiFunctions functions = Load();
    return functions;
}
