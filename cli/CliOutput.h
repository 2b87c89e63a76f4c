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
    std::ostream& Err() { return err; }
    std::ostream& Out() { return out; }

    // A device's text as a terminal may show it: control characters written as \x1b, so that the device
    // cannot move the cursor, clear the screen or retitle the window.
    static std::string Printable(const std::string& utf8);

    // The object of a command's success, to which the command adds its members.
    static CJsonValue SuccessObject(const std::string& command);
    // Prints `object` (made by SuccessObject) with --json, else `text`.
    void Success(const CJsonValue& object, const std::string& text);
    // Reports a failure and returns `status`; `code` is the result code, 0 when there is none.
    int Failure(const std::string& command, int status, int code, const std::string& message);

private:
    bool json;
    std::ostream& out;
    std::ostream& err;
};
