// A stand-in ftd2xx.dll beside the test programs: the program must never load the adapter's driver from its
// own folder. Every call fails as without an adapter.
#define FTDI_STAND_IN(name)                                                                                  \
    extern "C" __declspec(dllexport) unsigned long name() {                                                  \
        return 2;                                                                                            \
    }

FTDI_STAND_IN(FT_CreateDeviceInfoList)
FTDI_STAND_IN(FT_Open)
FTDI_STAND_IN(FT_Close)
FTDI_STAND_IN(FT_SetBaudRate)
FTDI_STAND_IN(FT_SetDataCharacteristics)
FTDI_STAND_IN(FT_SetFlowControl)
FTDI_STAND_IN(FT_SetDtr)
FTDI_STAND_IN(FT_SetRts)
FTDI_STAND_IN(FT_ClrRts)
FTDI_STAND_IN(FT_SetLatencyTimer)
FTDI_STAND_IN(FT_SetTimeouts)
FTDI_STAND_IN(FT_Purge)
FTDI_STAND_IN(FT_GetQueueStatus)
FTDI_STAND_IN(FT_Read)
FTDI_STAND_IN(FT_Write)
FTDI_STAND_IN(FT_GetModemStatus)
