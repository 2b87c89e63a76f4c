/*
 * Checks that the trace of device frames hides secrets and that its file is private and grows by
 * appending. Masking a received frame takes the request into account, because an echo or a late
 * frame can carry the secret of a request. The frames start with a length byte that counts neither
 * itself nor the checksum at the end.
 */
#include "device/FrameTrace.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <vector>

using Bytes = std::vector<std::uint8_t>;

namespace {

// The access code 1234 (04 D2), the seed 12 34 56 and its key 06 E2 15 must not be readable from any line.
TEST(FrameTrace, SecretsAreMaskedWhicheverWayTheyTravel) {
    // The checksum is masked too, as it would give away part of the secret: in 03 03 04 D2 DC, DC
    // is the sum of the bytes before it. An error reply to the seed request is masked like a seed,
    // while an ordinary reply must stay readable.
    const struct {
        const char* name;
        Bytes request, received;
        const char* shown;
    } cases[] = {
        {"OpenSlotRead echoed", {3, 0x03, 0x04, 0xD2, 0xDC}, {3, 0x03, 0x04, 0xD2, 0xDC}, "03 03 ** ** **"},
        {"SendKey echoed",
         {4, 0x32, 0x06, 0xE2, 0x15, 0x31},
         {4, 0x32, 0x06, 0xE2, 0x15, 0x31},
         "04 32 ** ** ** **"},
        {"BeginProgramming echoed",
         {3, 0x80, 0x04, 0xD2, 0x59},
         {3, 0x80, 0x04, 0xD2, 0x59},
         "03 80 ** ** **"},
        {"seed reply", {1, 0x31, 0x32}, {4, 0x00, 0x12, 0x34, 0x56, 0xA0}, "04 00 ** ** ** **"},
        {"echoed request arriving late", {1, 0x0A, 0x0B}, {3, 0x03, 0x04, 0xD2, 0xDC}, "03 03 ** ** **"},
        {"reply that only looks alike",
         {3, 0x03, 0x04, 0xD2, 0xDC},
         {6, 0x00, 0x02, 0x00, 0x00, 0x00, 0x80, 0x88},
         "06 00 02 00 00 00 80 88"},
        {"device error to the seed request",
         {1, 0x31, 0x32},
         {4, 0x7F, 0x00, 0x0E, 0x00, 0x91},
         "04 7F ** ** ** **"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CFrameTrace::MaskedReply(c.request, c.received), c.shown);
    }
    const Bytes openSlotWrite = {20,  0x05, 0x02, 0x04, 0xD2, 'a', 'b', 'c', 'd', 'e', 'f',
                                 'g', 'h',  'i',  'j',  'k',  'l', 'm', 'n', 'o', 'p', 0x00};
    const std::string masked = CFrameTrace::MaskedReply(openSlotWrite, openSlotWrite);
    // Six bytes take 17 characters, two digits each and five spaces. Only the access code is
    // hidden here; the name after it stays readable from 61, the letter a.
    EXPECT_EQ(masked.substr(0, 17), "14 05 02 ** ** 61");
    EXPECT_EQ(masked.substr(masked.size() - 2), "**");
}

TEST(FrameTrace, FileIsTheOwnersAloneAndAppendedTo) {
    CTempFolder temp;
    // The block ends the first trace before the file is examined and opened again.
    const std::string file = temp.Path("trace.txt");
    {
        CFrameTrace trace(file);
        ASSERT_TRUE(trace.Good());
        trace.Sent(Bytes{3, 0x03, 0x04, 0xD2, 0xDC});
        trace.Received(Bytes{3, 0x03, 0x04, 0xD2, 0xDC});
        trace.Result(259);
    }
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // A second trace on the same path must keep the earlier lines, which the searches below look
    // for along with this result.
    CFrameTrace(file).Result(0);
    const std::string text = CTempFolder::ReadFile(file);
    EXPECT_NE(text.find(" > 03 03 ** ** **\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" < 03 03 ** ** **\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" = 259\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" = 0\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("D2"), std::string::npos) << text;
    // A file that cannot be opened is reported through Good, not by an exception.
    EXPECT_FALSE(CFrameTrace(temp.Path("no/such/folder/trace.txt")).Good());
}

} // namespace
