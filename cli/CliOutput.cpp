/*
 * Prints how a command ended, as text or as one JSON object, and escapes control characters for
 * terminals. A command extends the object from SuccessObject and passes it to Success, or calls
 * Failure and can return its result as the exit status. The streams are held by reference and must
 * outlive the object.
 */
#include "cli/CliOutput.h"

#include <cstdio>
#include <iterator>

CCliOutput::CCliOutput(bool jsonWanted, std::ostream& outStream, std::ostream& errStream)
    : json(jsonWanted), out(outStream), err(errStream) {}

std::string CCliOutput::Printable(const std::string& utf8) {
    std::string shown;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        // C1 controls (U+0080..U+009F) are C2 80..C2 9F in UTF-8.
        const bool c1 = c == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) < 0xA0 &&
                        static_cast<unsigned char>(utf8[i + 1]) >= 0x80;
        if (c < 0x20 || c == 0x7F || c1) {
            // For a C1 control the ++i also consumes the second byte, so C2 9B is written once, as
            // \x9b. The bytes of other UTF-8 characters pass through unchanged.
            const unsigned int code = c1 ? static_cast<unsigned char>(utf8[++i]) : c;
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", code);
            shown += escaped;
        } else {
            shown += static_cast<char>(c);
        }
    }
    return shown;
}

std::string CCliOutput::PrintableLines(const std::string& utf8) {
    std::string shown;
    std::size_t start = 0;
    // The text is cut at line breaks first because Printable would turn each into \x0a. What
    // follows the last break is added without a new one.
    for (std::size_t end; (end = utf8.find('\n', start)) != std::string::npos; start = end + 1)
        shown += Printable(utf8.substr(start, end - start)) + '\n';
    return shown + Printable(utf8.substr(start));
}

CJsonValue CCliOutput::SuccessObject(const std::string& command) {
    CJsonValue object = CJsonValue::Object();
    object.Set("command", command).Set("ok", true);
    return object;
}

void CCliOutput::Success(const CJsonValue& object, const std::string& text) {
    // The text is printed as it stands, so callers put device texts through Printable beforehand.
    out << (json ? object.Dump() + "\n" : text);
    out.flush();
}

int CCliOutput::Failure(const std::string& command, int status, int code, const std::string& message,
                        const std::string& errorKey) {
    // Only the error stream gets the prefix, as in "5: message"; the JSON object keeps code and
    // message apart.
    const std::string prefixed = code != 0 ? std::to_string(code) + ": " + message : message;
    err << "trvctl: " << PrintableLines(prefixed) << '\n';
    if (json) {
        // Indexed by exit status, so the order must follow CliExit: 3 gives "file". Status 0 or
        // one beyond the table gives "failure", unless an errorKey was passed.
        static const char* const kinds[] = {"", "device", "usage", "file", "declined"};
        const bool known = status > 0 && status < static_cast<int>(std::size(kinds));
        CJsonValue object = CJsonValue::Object();
        object.Set("command", command)
            .Set("ok", false)
            .Set("status", status)
            .Set("error", !errorKey.empty() ? errorKey
                          : known           ? kinds[status]
                                            : "failure");
        if (code != 0)
            object.Set("code", code);
        object.Set("message", message);
        out << object.Dump() << '\n';
    }
    out.flush();
    err.flush();
    return status;
}
