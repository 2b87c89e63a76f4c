/*
 * Checks how a link with replies still outstanding is brought back in step. Commands whose replies
 * never came are noted first; the resynchronisation then sends a barrier request, chosen so that
 * its reply cannot be mistaken for an outstanding one, and reads the line until that reply turns
 * up. A scripted channel supplies the incoming bytes and keeps what was written, so the choice and
 * order of barriers can be compared exactly.
 */
#include "device/LinkResync.h"
#include "device/CancelFlag.h"
#include "tests/support/FakeSerial.h"
#include "tests/support/PtyPeer.h"

#include <gtest/gtest.h>

namespace {

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

Bytes Request(std::uint8_t command) {
    const auto request = BareRequest(command);
    return Bytes(request.begin(), request.end());
}

constexpr int BlockSize = 64;
const Bytes Ack = Frame(0x00, {});
// 49 bytes are one presence byte and three descriptions of 16 characters: 1 + 3 * 16.
const Bytes Status = Frame(0x00, Bytes(49, 0x20));
const Bytes Languages = Frame(0x00, Concat({{0x00, 0x01}, Bytes(16, 'A')}));
// A data reply, framed by the block size whatever its first byte says.
const Bytes Data = Sealed(Concat({{DataReplyMark, 0x00, 0x00}, Bytes(BlockSize, 0x11), {0x00}}));

struct ResyncCase {
    const char* name;
    // The commands whose replies are owed.
    std::vector<std::uint8_t> owed;
    // What the line brings after each barrier request.
    std::vector<Bytes> replies;
    CLinkResync::Outcome expected;
    // Compared with everything written, so a superfluous barrier fails a case just as a missing
    // one does.
    std::vector<Bytes> barriers;
};

TEST(LinkResyncTest, BarrierIsOneWhoseReplyNoOwedReplyCanPassFor) {
    using enum CLinkResync::Outcome;
    const ResyncCase cases[] = {
        {"late data reply before the ping's",
         {CmdReadBlock},
         {Concat({Data, Ack})},
         InStep,
         {Request(CmdPing)}},
        {"late acknowledgement before the slot status",
         {CmdPing},
         {Concat({Ack, Status})},
         InStep,
         {Request(CmdReadSlotStatus)}},
        {"acknowledgement and status owed: the language list",
         {CmdPing, CmdReadSlotStatus},
         {Concat({Ack, Status, Languages})},
         InStep,
         {Request(CmdReadLanguages)}},
        {"the ping's echo is not its reply",
         {CmdReadBlock},
         {Concat({Request(CmdPing), Ack})},
         InStep,
         {Request(CmdPing)}},
        {"an error reply is no barrier's: the next one is tried",
         {CmdReadBlock},
         {ErrorFrame(3), Status},
         InStep,
         {Request(CmdPing), Request(CmdReadSlotStatus)}},
        {"no barrier answers",
         {CmdReadBlock},
         {},
         Lost,
         {Request(CmdPing), Request(CmdReadSlotStatus), Request(CmdReadLanguages)}},
        {"every shape owed: nothing is sent", {CmdPing, CmdReadIdentity}, {}, Lost, {}},
    };
    // An owed command rules out a barrier whose reply looks like its own. With CmdPing owed, a
    // late acknowledgement could pass for the ping's reply, so the slot status is asked for
    // instead; with CmdReadSlotStatus owed too, the language list is what remains.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        CFakeSerial channel;
        channel.replies.assign(test.replies.begin(), test.replies.end());
        CLinkResync resync;
        for (const std::uint8_t command : test.owed) {
            resync.ReplyOwed(command);
        }
        EXPECT_TRUE(resync.OutOfStep());
        EXPECT_EQ(resync.Resynchronise(channel, BlockSize, nullptr), test.expected);
        EXPECT_EQ(channel.written, test.barriers);
        // After Lost the owed replies may still arrive, so the link has to go on counting as out
        // of step.
        EXPECT_EQ(resync.OutOfStep(), test.expected != InStep);
    }
}

TEST(LinkResyncTest, CancelEndsTheResynchronisationAndLeavesTheLinkOutOfStep) {
    CCancelFlag cancel;
    // Set before the start: the first barrier is still written, but the wait for its reply ends as
    // Cancelled and no second barrier follows.
    cancel.Set();
    CFakeSerial channel;
    channel.SetCancelFlag(&cancel);
    CLinkResync resync;
    resync.ReplyOwed(CmdReadBlock);
    EXPECT_EQ(resync.Resynchronise(channel, BlockSize, nullptr), CLinkResync::Outcome::Cancelled);
    EXPECT_EQ(channel.written, std::vector<Bytes>{Request(CmdPing)});
    EXPECT_TRUE(resync.OutOfStep());
}

} // namespace
