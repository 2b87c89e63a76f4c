/*
 * Gathers the record of one device operation and appends it to the program's journal. The
 * constructor notes time, operator, computer and the identity known so far; the flow then adds
 * file and data, and Finish() completes the entry with duration and result. The destructor calls
 * Finish() if nobody did.
 */
#include "device/JournalOperation.h"

#include "base/Sha256Hex.h"
#include "base/UserSession.h"
#include "device/DeviceErrorText.h"
#include "device/PalCommand.h"
#include "settings/Journal.h"

namespace {

// The device's texts travel as Latin-1; the journal keeps UTF-8.
std::string FromLatin1(const std::string& bytes) {
    std::string text;
    for (const char c : bytes) {
        // Without this cast a signed char from 0x80 up would be negative and pass for ASCII.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            text += c;
        } else {
            // Example: 0xE9 becomes 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
            text += static_cast<char>(0xC0 | (byte >> 6));
            text += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return text;
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string()
                                      : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

// Keeps a reference to `palCmd`, which must outlive the operation: Finish() asks it for the
// identity again.
CJournalOperation::CJournalOperation(const CPalCmd& palCmd, const char* operation, int slot) : cmd(palCmd) {
    Entry.start = JournalTimeNow();
    Entry.operation = operation;
    Entry.operatorName = OperatorName();
    Entry.computer = ComputerName();
    Entry.program = ProgramJournal().Program;
    Entry.slot = slot;
    TakeIdentity();
    // A link clears the vehicle kept in the journal, so that later downloads and uploads do not
    // carry the one before.
    if (Entry.operation == JournalOperations::Link) {
        ProgramJournal().SetVehicle({});
    } else if (Entry.operation == JournalOperations::Download ||
               Entry.operation == JournalOperations::Upload) {
        const JournalVehicle vehicle = ProgramJournal().Vehicle();
        Entry.plate = vehicle.plate;
        Entry.vin = vehicle.vin;
        Entry.km = vehicle.km;
        Entry.customer = vehicle.customer;
    }
}

JournalEntry JournalDevice(const CPalCmd& cmd) {
    JournalEntry device;
    device.port = cmd.GetPortName();
    const CPalCmd::Identity identity = cmd.LastIdentity();
    device.hardware = Trimmed(FromLatin1(identity.hardware));
    device.firmware = Trimmed(FromLatin1(identity.firmware));
    device.device = Trimmed(FromLatin1(identity.description));
    device.family = identity.family != 0 ? std::to_string(identity.family) : std::string();
    return device;
}

// Moves just these five fields, so what the flow has put into Entry meanwhile stays.
void CJournalOperation::TakeIdentity() {
    JournalEntry device = JournalDevice(cmd);
    Entry.port = std::move(device.port);
    Entry.hardware = std::move(device.hardware);
    Entry.firmware = std::move(device.firmware);
    Entry.device = std::move(device.device);
    Entry.family = std::move(device.family);
}

CJournalOperation::~CJournalOperation() {
    if (!finished)
        Finish(Entry.result);
}

void CJournalOperation::SetFile(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
    // Named whole, so that the file is found again from any folder (trvctl is given names relative to its
    // own).
    std::error_code error;
    // An empty path stays empty, and where absolute() fails the name is kept as given.
    const std::filesystem::path whole = file.empty() ? file : std::filesystem::absolute(file, error);
    Entry.file = (error ? file : whole).string();
    Entry.fileSize = static_cast<std::int64_t>(bytes.size());
    Entry.fileSha256 = Sha256Hex(bytes);
}

void CJournalOperation::SetData(std::span<const std::uint8_t> bytes) {
    Entry.dataSha256 = Sha256Hex(bytes);
}

// To be called once: each call appends an entry.
int CJournalOperation::Finish(int result) {
    finished = true;
    // A link reads the identity only now; a coding changes the family.
    if (Entry.operation != JournalOperations::Erase)
        TakeIdentity();
    Entry.durationMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began)
            .count();
    Entry.result = result;
    Entry.cancelled = result == CPalCmd::UserAbort;
    // A message that the flow has set itself is kept.
    if (result > 0 && Entry.message.empty())
        Entry.message = DeviceErrorText(result, {});
    ProgramJournal().Append(Entry);
    return result;
}

int JournaledExchange(const CPalCmd& cmd, const char* operation, int slot,
                      const std::function<int()>& exchange) {
    CJournalOperation journal(cmd, operation, slot);
    // If `exchange` throws, Finish() is not reached here and the destructor writes the entry.
    return journal.Finish(exchange());
}
