/*
 * Builds the program's service objects in the order in which they need one another and takes them
 * down again. The settings are loaded first, because the port map, the file dialog and the access
 * code come from them. The constructor does not set AppGlobals, so code that reads the pointer
 * must run after the creator has set it.
 */
#include "app/Globals.h"

#include "base/MessageBoxes.h"
#include "device/DeviceRunner.h"
#include "device/FrameTrace.h"
#include "device/PalCommand.h"
#include "device/PalFamTable.h"
#include "files/FileKinds.h"
#include "files/SelFile.h"
#include "files/SysTab.h"
#include "settings/Journal.h"
#include "settings/LastData.h"
#include "settings/OptData.h"
#include "settings/PlatformData.h"
#include "settings/RegistryHive.h"
#include "settings/WindowSettings.h"

#include <cstdlib>

CAppGlobals* AppGlobals = nullptr;

CAppGlobals::CAppGlobals() {
    LastData = std::make_unique<CLastData>();
    OptData = std::make_unique<COptData>();
    PlatformData = std::make_unique<CPlatformData>();
    LoadWindowSettings(*LastData, *OptData, *PlatformData, ProgramJournal().KeepMonths);

    Cmd = std::make_unique<CPalCmd>();
    Cmd->SetPortMap(PlatformData->PortMap);
    Runner = std::make_unique<CDeviceRunner>(*Cmd);
    // An unset variable and an empty one both mean no trace.
    if (const char* trace = std::getenv("TRV2004_TRACE"); trace && *trace) {
        Trace = std::make_unique<CFrameTrace>(trace);
        if (Trace->Good()) {
            Cmd->SetTrace(Trace.get());
            if (const std::string note = CRegistryHive::TakeCopyNote(); !note.empty())
                Trace->Note(note);
        } else {
            // Cmd is not given a trace that cannot be written, and the program goes on without it.
            MessageByText(std::string("TRV2004_TRACE: unable to write to ") + trace, MessageKind::Error,
                          ButtonSet::Ok);
        }
    }
    FamTable = std::make_unique<CPalFamTable>();
    FamTable->LoadFamilies();

    SelFile = std::make_unique<CSelFile>(LastData->OpenFileRect, &LastData->OpenFileExtVisible,
                                         &LastData->OpenFileListType);
    SelFile->FixFileName = FixFileName;
    // Short descriptions are stored when a file is saved but never looked up for the listing.
    SelFile->GetFileDescription = [](const std::string&, std::string&) { return 0; };
    SelFile->GetKindInfo = GetKindInfo;

    AccessCode = PlatformData->AccessCode;
}

// Defined here, where the owned types are complete; the header only declares them, and unique_ptr
// needs the full type to delete.
CAppGlobals::~CAppGlobals() {
    LastData.reset();
    OptData.reset();
    // Runner holds a reference to Cmd, and Cmd was given a raw pointer to Trace, so each goes
    // before what it uses.
    Runner.reset();
    Cmd.reset();
    Trace.reset();
    FamTable.reset();
    SelFile.reset();
}

// Works on the path and description that SelFile holds at the moment, so it must run before
// another file is selected.
int CAppGlobals::StoreFileDescription() {
    return StoreShortDescription(SelFile->SelectedPath, SelFile->SelectedDescription);
}
