// A stand-in ftd2xx.dll that passes the adapter's calls on to a COM port of Wine (TRV_FTDI_BRIDGE, default
// COM7), so that the D2XX channel can be measured against a simulator: bench/d2xx_wine.sh installs it where
// the programs look for the adapter's library. One adapter, whose line is that port.
#include <windows.h>

#include <cstdlib>
#include <string>

namespace {

using FT_STATUS = unsigned long;
constexpr FT_STATUS Ok = 0;
constexpr FT_STATUS NotOpened = 3;
constexpr FT_STATUS IoError = 4;
constexpr unsigned long PurgeRx = 1;
constexpr unsigned long PurgeTx = 2;
constexpr unsigned long TransmitterEmpty = 0x4000;

HANDLE Port(void* handle) {
    return static_cast<HANDLE>(handle);
}

FT_STATUS Status(BOOL done) {
    return done ? Ok : IoError;
}

// Changes the line's settings through `change`, keeping the rest as the port has them.
template <typename Change> FT_STATUS ChangeLine(void* handle, Change change) {
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    if (!GetCommState(Port(handle), &dcb))
        return IoError;
    change(dcb);
    return Status(SetCommState(Port(handle), &dcb));
}

} // namespace

#define FTDI_BRIDGE extern "C" __declspec(dllexport) FT_STATUS __stdcall

FTDI_BRIDGE FT_CreateDeviceInfoList(unsigned long* count) {
    *count = 1;
    return Ok;
}

FTDI_BRIDGE FT_Open(int index, void** handle) {
    const char* name = std::getenv("TRV_FTDI_BRIDGE");
    const std::string path = std::string("\\\\.\\") + (name != nullptr ? name : "COM7");
    HANDLE port =
        CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (index != 0 || port == INVALID_HANDLE_VALUE)
        return NotOpened;
    // A read takes what has come and returns at once: the channel reads only what the queue count promised.
    COMMTIMEOUTS timeouts{MAXDWORD, 0, 0, 0, 0};
    SetCommTimeouts(port, &timeouts);
    *handle = port;
    return ChangeLine(port, [](DCB& dcb) {
        dcb.fBinary = TRUE;
        dcb.fOutxCtsFlow = dcb.fOutxDsrFlow = dcb.fDsrSensitivity = FALSE;
        dcb.fOutX = dcb.fInX = dcb.fNull = dcb.fAbortOnError = FALSE;
        dcb.fDtrControl = DTR_CONTROL_DISABLE;
        dcb.fRtsControl = RTS_CONTROL_DISABLE;
    });
}

FTDI_BRIDGE FT_Close(void* handle) {
    return Status(CloseHandle(Port(handle)));
}

FTDI_BRIDGE FT_SetBaudRate(void* handle, unsigned long baudRate) {
    return ChangeLine(handle, [baudRate](DCB& dcb) { dcb.BaudRate = baudRate; });
}

// D2XX numbers stop bits and parity as Win32 does.
FTDI_BRIDGE FT_SetDataCharacteristics(void* handle, unsigned char wordLength, unsigned char stopBits,
                                      unsigned char parity) {
    return ChangeLine(handle, [=](DCB& dcb) {
        dcb.ByteSize = wordLength;
        dcb.StopBits = stopBits;
        dcb.Parity = parity;
    });
}

FTDI_BRIDGE FT_SetFlowControl(void*, unsigned short, unsigned char, unsigned char) {
    return Ok;
}

// The simulator's terminal has no modem lines: these are passed on, and taken as done as an adapter does
// them.
FTDI_BRIDGE FT_SetDtr(void* handle) {
    EscapeCommFunction(Port(handle), SETDTR);
    return Ok;
}

FTDI_BRIDGE FT_SetRts(void* handle) {
    EscapeCommFunction(Port(handle), SETRTS);
    return Ok;
}

FTDI_BRIDGE FT_ClrRts(void* handle) {
    EscapeCommFunction(Port(handle), CLRRTS);
    return Ok;
}

FTDI_BRIDGE FT_SetLatencyTimer(void*, unsigned char) {
    return Ok;
}

FTDI_BRIDGE FT_SetTimeouts(void*, unsigned long, unsigned long) {
    return Ok;
}

FTDI_BRIDGE FT_Purge(void* handle, unsigned long mask) {
    const DWORD flags =
        ((mask & PurgeRx) != 0 ? PURGE_RXCLEAR : 0) | ((mask & PurgeTx) != 0 ? PURGE_TXCLEAR : 0);
    return Status(PurgeComm(Port(handle), flags));
}

FTDI_BRIDGE FT_GetQueueStatus(void* handle, unsigned long* received) {
    DWORD errors = 0;
    COMSTAT state{};
    if (!ClearCommError(Port(handle), &errors, &state))
        return IoError;
    *received = state.cbInQue;
    return Ok;
}

FTDI_BRIDGE FT_Read(void* handle, void* buffer, unsigned long size, unsigned long* got) {
    DWORD read = 0;
    const BOOL done = ReadFile(Port(handle), buffer, size, &read, nullptr);
    *got = read;
    return Status(done);
}

FTDI_BRIDGE FT_Write(void* handle, void* buffer, unsigned long size, unsigned long* put) {
    DWORD written = 0;
    const BOOL done = WriteFile(Port(handle), buffer, size, &written, nullptr);
    *put = written;
    return Status(done);
}

FTDI_BRIDGE FT_GetModemStatus(void* handle, unsigned long* status) {
    DWORD errors = 0;
    COMSTAT state{};
    DWORD modem = 0;
    if (!ClearCommError(Port(handle), &errors, &state))
        return IoError;
    GetCommModemStatus(Port(handle), &modem);
    *status = modem | (state.cbOutQue == 0 ? TransmitterEmpty : 0);
    return Ok;
}
