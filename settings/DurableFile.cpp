/*
 * Turns a failed durable write into the message for the user, naming the target and the reason; a
 * write that succeeds gives an empty string.
 */
#include "settings/DurableFile.h"

#include "base/ErrorReason.h"
#include "base/StringTable.h"

std::string CannotCreateText(const std::filesystem::path& target, const std::error_code& error) {
    return LoadStr(IdCannotCreateFile) + " \"" + target.string() + "\". " + ErrorReason(error);
}

std::string WriteThroughTemp(const std::filesystem::path& target, std::string_view data, bool replace) {
    const std::error_code error = WriteFileDurably(target, data, replace);
    return error ? CannotCreateText(target, error) : std::string();
}
