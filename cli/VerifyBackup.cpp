/*
 * Reads a backup folder's checksum list, hashes each file it names and gathers the outcome as text
 * and JSON side by side. A list that cannot be loaded or parsed ends the command with FileError; a
 * file that fails is only counted, so that the whole list is gone through before DeviceError is
 * returned.
 */
#include "cli/CliCommands.h"

#include "base/StringTable.h"
#include "base/Utf8Path.h"
#include "cli/BackupManifest.h"
#include "cli/CliTexts.h"
#include "slots/ImageFile.h"

#include <sstream>

// Checks a backup folder against its SHA256SUMS, with no device: what a workshop runs before it trusts an old
// backup.
int CCliCommands::VerifyBackup() {
    const std::filesystem::path folder = Utf8Path(args.operands[0]);
    const std::string sumsFile = Utf8Text(folder / BackupManifest::SumsFileName);
    std::vector<std::uint8_t> sumsText;
    if (const std::string error = LoadImageFile(sumsFile, sumsText); !error.empty())
        return Fail(CliExit::FileError, error);
    std::vector<std::pair<std::string, std::string>> sums;
    if (!ParseSha256Sums(std::string(sumsText.begin(), sumsText.end()), sums))
        return Fail(CliExit::FileError, CliFormat(CliText::SumsInvalid, {sumsFile}));
    CJsonValue files = CJsonValue::Array();
    std::ostringstream text;
    int failed = 0;
    for (const auto& [sha256, name] : sums) {
        std::vector<std::uint8_t> image;
        // LoadImageFile returns an error text, so an empty one means that the file was read.
        const bool readable = LoadImageFile(Utf8Text(folder / name), image).empty();
        // A string comparison: the parsed digest has to be in lowercase hex, as Sha256Hex writes
        // it.
        const bool same = readable && Sha256Hex(image) == sha256;
        const char* state = same ? "ok" : readable ? "differs" : "unreadable";
        // Adds 1 for a file that differs and for one that cannot be read.
        failed += !same;
        files.Push(CJsonValue::Object().Set("file", name).Set("sha256", sha256).Set("state", state));
        text << CCliOutput::Printable(name) << ": "
             << LoadStr(same       ? CliText::SumOk
                        : readable ? CliText::SumDiffers
                                   : CliText::SumUnreadable)
             << '\n';
    }
    if (failed != 0) {
        // The lines for each file go out before the failure, except in JSON mode, where plain text
        // would spoil the output.
        output.Out() << (output.Json() ? "" : text.str());
        return Fail(CliExit::DeviceError,
                    CliFormat(CliText::SumsFailed, {std::to_string(failed), std::to_string(sums.size())}), 0);
    }
    CJsonValue object = CCliOutput::SuccessObject(commandName);
    object.Set("files", std::move(files));
    output.Success(object, text.str());
    return CliExit::Success;
}
