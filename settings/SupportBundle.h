#pragma once

#include <filesystem>
#include <string>
#include <vector>

class CJournal;

// What a support bundle gathers besides the settings and the journal, which it finds itself.
struct SupportBundleSources {
    std::string program; // "TRV2004 1.0.0.0", "trvctl 1.0.0.0"
    // Further lines for the versions' file: the toolkit's version, the interface language.
    std::vector<std::string> versions;
    // Link traces that the user had written; a trace longer than the bundle takes is cut to its end.
    std::vector<std::filesystem::path> traces;
    // The journal's entries of this many days before now.
    int journalDays = 14;
};

// The name of a bundle made now: "TRV2004-support-20261218-120304.zip" (UTC).
std::string SupportBundleName();

// One zip that a user can send with a problem report: "versions.txt" (program, system, what was left out and
// why), "settings/HKEY_LOCAL_MACHINE.reg" with every access code masked, "journal.jsonl" with the entries of
// the last days, and "traces/" with the traces. The access code, seed and key are in none of them: the
// journal never holds them and the traces mask them. Written through a temporary file; with `replace` false
// an existing `target` is kept. Returns the message for the user, naming the file, or the empty text.
std::string WriteSupportBundle(const std::filesystem::path& target, const CJournal& journal,
                               const SupportBundleSources& sources, bool replace);
