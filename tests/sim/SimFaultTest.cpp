/*
 * Starts the simulator with `--fault` options and checks how each one spoils, delays or withholds
 * a reply. An option names a command, by name, number or `*`, may pick the Nth request with `#N`,
 * and then gives the kind of fault with an optional value. The tests look at the raw bytes the
 * client receives and, where it matters, at whether the simulator still carried the request out.
 */
#include "tests/sim/TestDevice.h"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>

namespace trvtest {
namespace {

const Bytes Ping = {0x01, 0x0A};
const Bytes PingReply = {0x01, 0x00, 0x01};
const Bytes OpenSlotRead = {0x03, 0x03, 0x04, 0xD2};
// Slot 2 with access code 0x04D2 = 1234 and a blank description.
const Bytes OpenSlotWrite = Bytes{0x14, 0x05, 0x02, 0x04, 0xD2} + Bytes(16, ' ');
const Bytes DeleteSlot2 = {0x02, 0x0B, 0x02};
const Bytes ReadBlockAt0 = {0x05, 0x04, 0x01, 0x00, 0x00, 0x00};

TEST(SimFault, EachKindSpoilsTheReplyAsAsked) {
    struct Case {
        std::string fault;
        Bytes request;
        // The device is passed along because some checks read more from the line or look at the
        // simulator's state.
        std::function<void(TestDevice&, const Bytes& reply)> check;
    };
    const Case cases[] = {
        {"Ping:noreply", Ping, [](TestDevice&, const Bytes& r) { EXPECT_TRUE(r.empty()); }},
        {"Ping:badsum", Ping,
         [](TestDevice&, const Bytes& r) {
             // The right checksum 0x01 comes back with all its bits inverted, as 0xFE.
             EXPECT_EQ(r, (Bytes{0x01, 0x00, 0xFE}));
         }},
        {"Ping:short", Ping,
         [](TestDevice&, const Bytes& r) {
             EXPECT_EQ(r, (Bytes{0x01, 0x00}));
         }},
        {"ReadIdentity:short=40",
         {0x01, 0x01},
         [](TestDevice&, const Bytes& r) {
             ASSERT_FALSE(r.empty());
             EXPECT_EQ(r.size(), r[0] + 2u - 40);
         }},
        {"Ping:echo", Ping, [](TestDevice&, const Bytes& r) { EXPECT_EQ(r, SimClient::frame(Ping)); }},
        {"Ping:extra=3", Ping,
         [](TestDevice& d, const Bytes& r) {
             // The client stops where the length byte tells it to, so the surplus bytes have to be
             // fetched by a further read.
             EXPECT_EQ(r + d.client.readFor(300), (PingReply + Bytes{0, 0, 0}));
         }},
        {"DeleteSlot:error=5", DeleteSlot2,
         [](TestDevice& d, const Bytes& r) {
             EXPECT_EQ(r, SimClient::frame({0x03, 0x7F, 0x00, 0x05}));
             EXPECT_TRUE(d.sim.slotPresent(2)); // refused, so not carried out
         }},
        {"DeleteSlot:error=200,Flash guasta", DeleteSlot2,
         [](TestDevice&, const Bytes& r) {
             EXPECT_EQ(errorCode(r), 200);
             EXPECT_EQ(errorText(r), "Flash guasta");
         }},
        {"OpenSlotRead:blocksize", OpenSlotRead,
         [](TestDevice&, const Bytes& r) {
             // The image size 0x020000 stays right; only the block size is spoilt, to 0x1FFD =
             // 8189.
             EXPECT_EQ(r, SimClient::frame({0x06, 0x00, 0x02, 0x00, 0x00, 0x1F, 0xFD}));
         }},
        {"OpenSlotWrite:blocksize=0", OpenSlotWrite,
         [](TestDevice&, const Bytes& r) {
             ASSERT_TRUE(isOk(r));
             // Slot, region offset and region length fill bytes 2 to 8, so the block size is in
             // bytes 9 and 10.
             EXPECT_EQ(Bytes(r.begin() + 9, r.begin() + 11), (Bytes{0x00, 0x00}));
         }},
        {"ReadBlock:fillcount", ReadBlockAt0,
         [](TestDevice& d, const Bytes& r) {
             // The count 0x020080 is 131200, one block of 128 more than the whole image of 131072
             // bytes.
             EXPECT_EQ(r, SimClient::frame({0x06, 0x00, 0x01, 0x02, 0x00, 0x80, d.sim.slotImage(1)[0]}));
         }},
        {"ReadBlock:fillcount=0", ReadBlockAt0,
         [](TestDevice&, const Bytes& r) {
             EXPECT_EQ(Bytes(r.begin() + 3, r.begin() + 6), (Bytes{0, 0, 0}));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        TestDevice device({"--fault", c.fault});
        // Missing and shortened replies use up the whole timeout, so it is kept well below the
        // default.
        c.check(device, device.client.transact(c.request, 500));
        // The fault hits every request of its command; other commands are left alone.
        EXPECT_EQ(device.client.transact({0x01, 0x02}).size(), 52u);
    }
}

TEST(SimFault, DelayHoldsTheReplyBack) {
    TestDevice device({"--fault", "Ping:delay=400"});
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(device.client.transact(Ping, 5000), PingReply);
    // Only the lower bound is checked, so a slow machine cannot fail the test.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(400));
}

TEST(SimFault, LateReplyIsFollowedByTheAnswersToWhatCameMeanwhile) {
    TestDevice device({"--fault", "Ping#1:late=400"});
    // The second request is purged from the PC's side of the line before it is sent; the device has
    // taken the first one already and answers both, in order.
    EXPECT_TRUE(device.client.transact(Ping, 100).empty());
    const Bytes status = SimClient::frame({0x01, 0x02});
    device.client.send(status);
    // 800 ms outlast what is left of the 400 ms delay, so both answers are collected in one read.
    Bytes both = device.client.readFor(800);
    ASSERT_EQ(both.size(), PingReply.size() + 52u);
    EXPECT_EQ(Bytes(both.begin(), both.begin() + 3), PingReply);
    // The length byte of the second answer: 50 + 2 = 52 bytes, a slot status reply.
    EXPECT_EQ(both[3], 50);
}

TEST(SimFault, CountsPickTheNthRequest) {
    // The two faults count separately: the first counts pings, the second requests of any command,
    // the unanswered one included.
    TestDevice device({"--fault", "Ping#2:noreply", "--fault", "*#5:badsum"});
    EXPECT_EQ(device.client.transact(Ping), PingReply);
    EXPECT_TRUE(device.client.transact(Ping, 300).empty());
    EXPECT_EQ(device.client.transact(Ping), PingReply);
    EXPECT_EQ(device.client.transact({0x01, 0x02}).size(), 52u);
    EXPECT_FALSE(SimClient::checksumOk(device.client.transact(Ping))); // the fifth request of any kind
    EXPECT_EQ(device.client.transact(Ping), PingReply);
    // A reply that was not sent was still carried out: the request reached the device.
    EXPECT_EQ(device.sim.requests().size(), 6u);
    EXPECT_EQ(device.sim.replies().size(), 5u);
}

TEST(SimFault, CommandsAreNamedOrNumbered) {
    TestDevice device({"--fault", "0x0A:noreply"});
    EXPECT_TRUE(device.client.transact(Ping, 300).empty());
}

} // namespace
} // namespace trvtest
