#pragma once

#include "cli/JsonValue.h"

#include <ostream>
#include <string>

// Exit statuses of trvctl.
namespace CliExit {
constexpr int Success = 0;
constexpr int DeviceError = 1;
constexpr int Usage = 2;
constexpr int FileError = 3;
constexpr int Declined = 4;
} // namespace CliExit

// What a command prints: text for people, or with --json one object on standard output. Failures also go to
// standard error, the result code first.
class CCliOutput {
public:
    CCliOutput(bool json, std::ostream& out, std::ostream& err);

    bool Json() const { return json; }
    std::ostream& Out() { return out; }
    std::ostream& Err() { return err; }

    // A device's text or a name as a terminal may show it: control characters written as \x1b, so that it
    // cannot move the cursor, clear the screen or retitle the window.
    static std::string Printable(const std::string& utf8);
    // Printable for a text of several lines: its line breaks stay.
    static std::string PrintableLines(const std::string& utf8);

    // The object of a command's success, to which the command adds its members.
    static CJsonValue SuccessObject(const std::string& command);
    // Prints `object` (made by SuccessObject) with --json, else `text`.
    void Success(const CJsonValue& object, const std::string& text);
    // Reports a failure and returns `status`; `code` is the result code, 0 when there is none. With --json
    // the object also holds `error`, a word for the kind of failure that does not change with the language:
    // `errorKey`, or one that follows from `status`.
    int Failure(const std::string& command, int status, int code, const std::string& message,
                const std::string& errorKey = {});

private:
    bool json;
    std::ostream& out;
    std::ostream& err;
};
