/*
 * Checks that ErrorReason gives the same readable text for a std::error_code and for its plain
 * number. A table pairs conditions with string table ids and compares the result with LoadStr or
 * the system's message. A second test installs a translator to show that reasons pass through it
 * on both paths. The translator is global state, so it has to be removed before other tests run.
 */
#include "base/ErrorReason.h"
#include "base/StringTable.h"

#include <cerrno>
#include <gtest/gtest.h>

namespace {

TEST(ErrorReason, CommonReasonsComeFromTheStringTableOthersFromTheSystem) {
    const struct {
        std::errc condition;
        int id; // 0: the system's own text
    } cases[] = {
        {std::errc::no_such_file_or_directory, IdReasonNotFound},
        {std::errc::permission_denied, IdReasonNoPermission},
        {std::errc::operation_not_permitted, IdReasonNoPermission},
        {std::errc::no_space_on_device, IdReasonDiskFull},
        {std::errc::read_only_file_system, IdReasonReadOnly},
        {std::errc::file_exists, IdReasonExists},
        {std::errc::device_or_resource_busy, IdReasonBusy},
        {std::errc::is_a_directory, IdReasonIsFolder},
        {std::errc::directory_not_empty, IdReasonFolderNotEmpty},
        {std::errc::filename_too_long, IdReasonNameTooLong},
        {std::errc::io_error, IdReasonInputOutput},
        {std::errc::invalid_argument, 0},
        {std::errc::cross_device_link, 0},
    };
    for (const auto& c : cases) {
        const std::error_code error = std::make_error_code(c.condition);
        SCOPED_TRACE(error.message());
        // With id 0, as for cross_device_link, the system's own message must come through
        // unchanged.
        const std::string expected = c.id ? LoadStr(c.id) : error.message();
        EXPECT_EQ(ErrorReason(error), expected);
        EXPECT_EQ(ErrorReason(error.value()), expected);
    }
}

TEST(ErrorReason, SpeaksTheInterfaceLanguage) {
    SetStringTranslator([](int id, const std::string& italian) {
        return id == IdReasonNotFound ? std::string("No such file or folder") : italian;
    });
    EXPECT_EQ(ErrorReason(ENOENT), "No such file or folder");
    EXPECT_EQ(ErrorReason(std::make_error_code(std::errc::no_such_file_or_directory)),
              "No such file or folder");
    // An empty translator brings the Italian texts back.
    SetStringTranslator({});
}

} // namespace
