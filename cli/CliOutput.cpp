#include "cli/CliOutput.h"

CCliOutput::CCliOutput(bool jsonWanted, std::ostream& outStream, std::ostream& errStream)
    : json(jsonWanted), out(outStream), err(errStream) {}

CJsonValue CCliOutput::SuccessObject(const std::string& command) {
    CJsonValue object = CJsonValue::Object();
    object.Set("command", command).Set("ok", true);
    return object;
}

void CCliOutput::Success(const CJsonValue& object, const std::string& text) {
    out << (json ? object.Dump() + "\n" : text);
    out.flush();
}

int CCliOutput::Failure(const std::string& command, int status, int code, const std::string& message) {
    const std::string prefixed = code != 0 ? std::to_string(code) + ": " + message : message;
    err << "trvctl: " << prefixed << '\n';
    if (json) {
        CJsonValue object = CJsonValue::Object();
        object.Set("command", command).Set("ok", false).Set("status", status);
        if (code != 0)
            object.Set("code", code);
        object.Set("message", message);
        out << object.Dump() << '\n';
    }
    out.flush();
    err.flush();
    return status;
}
