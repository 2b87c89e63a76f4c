#pragma once

#include "cli/CliArguments.h"
#include "cli/CliOutput.h"
#include "cli/CliProgress.h"
#include "device/CancelFlag.h"
#include "device/PalCommand.h"
#include "device/PalFamTable.h"
#include "device/WorkHooks.h"
#include "settings/PlatformData.h"

#include <array>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

class CBackupFolder;
class CSlotDownload;

// The commands of trvctl on top of CPalCmd, with the installation's settings and the window's rules.
// Every command returns the program's exit status.
class CCliCommands {
public:
    CCliCommands(const CCliArguments& arguments, CCliOutput& output, std::istream& answers);

    // Loads the settings and runs the command that the arguments name.
    int Run();

    // The commands, each named by its row of the command table (cli/CliArguments.cpp). A new command is a row
    // there and its function here, written in a file of its own (cli/Cli<Command>.cpp).
    int ShowIdentity();
    int Status();
    int Read();
    int Write();
    int Delete();
    int Erase();
    int Language();
    int Firmware();
    int Ports();
    int Backup();
    int VerifyBackup();
    int Verify();
    int Journal();
    int Diff();
    int Support();
    int Wait();

private:
    int BackupInto(CBackupFolder& folder);

    // The device's identity as the link reads it.
    struct Identity {
        std::string hardware, firmware, description;
        int rCode = 0, mCode = 0, family = 0;
    };

    // Opens the channel that --port names, or finds the device; 0 or the exit status after the report.
    int Connect();
    int ReadDeviceIdentity(Identity& identity);
    // Reads a slot with a progress bar named `label`: 0 or the exit status after the report.
    int ReadSlot(CSlotDownload& download, int slot, const std::string& label);
    // The device's languages of the installation's class: 0 or the exit status after the report.
    int ReadLanguages(int& current, std::vector<std::string>& names, std::vector<int>& indexes);
    // The languages as a JSON member and as lines of text, the current one marked.
    static void AddLanguages(CJsonValue& object, std::ostream& text, const std::string& indent, int current,
                             const std::vector<std::string>& names, const std::vector<int>& indexes);
    // Asks the question on the terminal unless --yes; false when it was not answered yes.
    bool Confirm(const std::string& question);
    // Before an upload into a modified slot: 0, or the exit status when the image's base differs from the
    // device's original and the user does not go on (with --yes, unless --force).
    int ConfirmUploadBase(int slot, std::span<const std::uint8_t> image);
    // journal --delete-before and --keep-months.
    int JournalRemove();
    int DeviceFailure(int code);
    int Fail(int status, const std::string& message, int code = 0);
    int Usage(const std::string& message);
    int Declined();
    // A slot name of the command line as its slot code, 0 when it names none.
    static int SlotCode(const std::string& name, bool modifiedOnly);
    // The slot names of the command line, in slot order.
    static constexpr const char* SlotOperandNames[] = {"ori", "mod1", "mod2", "mod3"};
    static std::string Lower(std::string text);
    // An offset as messages show it: "0x1F".
    static std::string Hex(std::size_t value);
    // The hooks of a transfer whose bar is drawn while the stage `barStage` runs.
    static WorkHooks BarHooks(std::optional<CCliProgress>& bar, int barStage, const std::string& label);

    const CCliArguments& args;
    CCliOutput& output;
    std::istream& answers;
    std::string commandName;
    CPlatformData settings;
    std::unique_ptr<CFrameTrace> trace;
    // Set by Ctrl+C: the device work under way ends at once with UserAbort.
    CCancelFlag cancel;
    CPalCmd cmd;
    CPalFamTable families;
    std::string portName;
};
