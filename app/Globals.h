#pragma once

#include <memory>

class CFrameTrace;
class CLastData;
class COptData;
class CPalCmd;
class CDeviceRunner;
class CPalFamTable;
class CPlatformData;
class CSelFile;

// The application object: owns every long-lived service object while the main window exists.
class CAppGlobals {
public:
    CAppGlobals();
    ~CAppGlobals();
    CAppGlobals(const CAppGlobals&) = delete;
    CAppGlobals& operator=(const CAppGlobals&) = delete;

    // Keeps the short description typed in the file dialog for the file just saved; 0 on success.
    int StoreFileDescription();

    int AccessCode = 0;
    // The link trace that TRV2004_TRACE names, for support; none without it.
    std::unique_ptr<CFrameTrace> Trace;
    std::unique_ptr<CPalCmd> Cmd;
    // The one worker that runs every device exchange of the windows.
    std::unique_ptr<CDeviceRunner> Runner;
    std::unique_ptr<CPalFamTable> FamTable;
    std::unique_ptr<CSelFile> SelFile;
    std::unique_ptr<CLastData> LastData;
    std::unique_ptr<COptData> OptData;
    // The settings of this platform: port map, access code, device-language class, maker's web address.
    std::unique_ptr<CPlatformData> PlatformData;
};

// The one application object, while the main window exists.
extern CAppGlobals* AppGlobals;
