/*
 * Puts an error code into words by trying a short table of common conditions first and falling
 * back on the system's message. Both overloads share that lookup, and an empty string is the sign
 * that the table has nothing to say.
 */
#include "base/ErrorReason.h"

#include "base/StringTable.h"
#include "base/SystemError.h"

namespace {

struct ReasonText {
    std::errc condition;
    int id;
};

// The first matching row wins, and several conditions may share one text, as the two permission
// errors do.
constexpr ReasonText Reasons[] = {
    {std::errc::no_such_file_or_directory, IdReasonNotFound},
    {std::errc::permission_denied, IdReasonNoPermission},
    {std::errc::operation_not_permitted, IdReasonNoPermission},
    {std::errc::no_space_on_device, IdReasonDiskFull},
    {std::errc::read_only_file_system, IdReasonReadOnly},
    {std::errc::file_exists, IdReasonExists},
    {std::errc::device_or_resource_busy, IdReasonBusy},
    {std::errc::text_file_busy, IdReasonBusy},
    {std::errc::is_a_directory, IdReasonIsFolder},
    {std::errc::not_a_directory, IdReasonNotFolder},
    {std::errc::directory_not_empty, IdReasonFolderNotEmpty},
    {std::errc::filename_too_long, IdReasonNameTooLong},
    {std::errc::io_error, IdReasonInputOutput},
};

// The table's text for a common reason; empty for any other.
std::string TableReason(const std::error_code& error) {
    // Comparing with a std::errc goes through the error's category, so native codes match too: on
    // Windows both 2 (file not found) and 3 (path not found) equal no_such_file_or_directory.
    for (const ReasonText& reason : Reasons)
        if (error == reason.condition)
            return LoadStr(reason.id);
    return {};
}

} // namespace

std::string ErrorReason(const std::error_code& error) {
    // A row whose id has no text in the string table also comes back empty, and so ends in the
    // system's message.
    const std::string text = TableReason(error);
    return text.empty() ? error.message() : text;
}

std::string ErrorReason(int systemError) {
    // The system category makes the number count as a native one: GetLastError's on Windows,
    // errno's on Linux.
    const std::string text = TableReason(std::error_code(systemError, std::system_category()));
    return text.empty() ? SystemErrorText(systemError) : text;
}
