#pragma once

// FTDI's D2XX library (ftd2xx.dll) as CUSB calls it on Windows: a table of its functions, loaded at run time
// so that the program starts without the library and tests put a fake adapter in its place. Types and values
// are those of the library's published interface.

using FT_HANDLE = void*;
using FT_STATUS = unsigned long;

constexpr FT_STATUS FT_OK = 0;
constexpr unsigned long FT_PURGE_RX = 1;
constexpr unsigned long FT_PURGE_TX = 2;
constexpr unsigned short FT_FLOW_NONE = 0x0000;

#define TRV_D2XX_CALL __stdcall

struct CFtdiFunctions {
    // False when the library is absent: no adapter can be reached.
    bool available = false;
    FT_STATUS(TRV_D2XX_CALL* createDeviceInfoList)(unsigned long* count) = nullptr;
    FT_STATUS(TRV_D2XX_CALL* open)(int index, FT_HANDLE* handle) = nullptr;
    FT_STATUS(TRV_D2XX_CALL* close)(FT_HANDLE handle) = nullptr;
    FT_STATUS(TRV_D2XX_CALL* setBaudRate)(FT_HANDLE handle, unsigned long baudRate) = nullptr;
    // Word length 7 or 8; stop bits 0 one, 1 one and a half, 2 two; parity 0 none, 1 odd, 2 even, 3 mark, 4
    // space.
    FT_STATUS(TRV_D2XX_CALL* setDataCharacteristics)
    (FT_HANDLE handle, unsigned char wordLength, unsigned char stopBits, unsigned char parity) = nullptr;
    FT_STATUS(TRV_D2XX_CALL* setFlowControl)
    (FT_HANDLE handle, unsigned short flowControl, unsigned char xon, unsigned char xoff) = nullptr;
    FT_STATUS(TRV_D2XX_CALL* setDtr)(FT_HANDLE handle) = nullptr;
    FT_STATUS(TRV_D2XX_CALL* setRts)(FT_HANDLE handle) = nullptr;
    FT_STATUS(TRV_D2XX_CALL* clrRts)(FT_HANDLE handle) = nullptr;
    FT_STATUS(TRV_D2XX_CALL* setLatencyTimer)(FT_HANDLE handle, unsigned char milliseconds) = nullptr;
    FT_STATUS(TRV_D2XX_CALL* setTimeouts)
    (FT_HANDLE handle, unsigned long readMs, unsigned long writeMs) = nullptr;
    FT_STATUS(TRV_D2XX_CALL* purge)(FT_HANDLE handle, unsigned long mask) = nullptr;
    FT_STATUS(TRV_D2XX_CALL* getQueueStatus)(FT_HANDLE handle, unsigned long* received) = nullptr;
    FT_STATUS(TRV_D2XX_CALL* read)
    (FT_HANDLE handle, void* buffer, unsigned long size, unsigned long* got) = nullptr;
    FT_STATUS(TRV_D2XX_CALL* write)
    (FT_HANDLE handle, void* buffer, unsigned long size, unsigned long* put) = nullptr;
    // Modem status in the low byte, line status in the next; 0x4000 is "transmitter empty".
    FT_STATUS(TRV_D2XX_CALL* getModemStatus)(FT_HANDLE handle, unsigned long* status) = nullptr;
};

// The table bound to ftd2xx.dll, loaded on first use; not `available` when the library is not installed.
const CFtdiFunctions& LibFtdi();
