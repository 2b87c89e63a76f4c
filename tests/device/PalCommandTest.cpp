/*
 * Runs the device commands against scripted peers and checks the exact request bytes, the decoded
 * replies, the result codes and the retries, then does the same for the search that finds the
 * device's port. A test queues a responder on the pseudo-terminal peer before it issues the
 * command, and the peer records the requests it receives. A reply that breaks the protocol leaves
 * the link out of step, so the next command first spends one exchange on a resynchronisation,
 * which the script must provide for. The USB side is a fake adapter shared by the whole process,
 * so tests that depend on its state reset it first.
 */
#include "device/PalCommand.h"
#include "device/DeviceSearch.h"
#include "tests/support/FakeFtdi.h"
#include "tests/support/FakeSerial.h"
#include "tests/support/PtyPeer.h"
#include "tests/support/ScriptedMessageDisplay.h"
#include "tests/support/TestClock.h"

#include <chrono>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <numeric>
#include <thread>

namespace {

using ::testing::ElementsAre;

Bytes Ok(const Bytes& payload = {}) {
    return Frame(0x00, payload);
}

Bytes Text(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

Bytes Concat(Bytes first, const Bytes& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The device on a pseudo-terminal mapped as COM1, with the port open.
class PalCommandTest : public ::testing::Test {
protected:
    // The body uses EXPECT, not ASSERT: a fatal assertion returns from the function, which a
    // constructor does not allow.
    PalCommandTest() : cmd(CSerial::Create(), std::make_unique<CUSB>(FakeFtdi())) {
        ResetFakeAdapter();
        cmd.SetPortMap({{1, peer.Path()}});
        EXPECT_EQ(cmd.OpenComPort(1), 0);
    }

    // Sets the block size through an OpenSlotRead reply.
    void AnnounceBlockSize(int size) {
        // The payload is a 24-bit image size followed by a 16-bit block size, both high byte
        // first. For size 128 the last two bytes are 0x00 and 0x80, and the image size is
        // 0x020000.
        peer.Then(CPtyPeer::Reply(
            Ok({0x02, 0x00, 0x00, static_cast<std::uint8_t>(size >> 8), static_cast<std::uint8_t>(size)})));
        int imageSize = 0;
        // A fatal failure here leaves this helper only; the calling test still runs on, without a
        // valid block size.
        ASSERT_EQ(cmd.OpenSlotRead(1234, imageSize), 0);
        ASSERT_EQ(cmd.GetBlockSize(), size);
    }

    // Declared before cmd because members are built in this order and destroyed in reverse: the
    // terminal exists before the port is opened on it and outlives the command object.
    CPtyPeer peer;
    CPalCmd cmd;
};

struct ReplyCase {
    const char* name;
    // Called by the peer with itself and the request it received, so a case can pace its answer
    // byte by byte.
    CPtyPeer::Responder responder;
    int expected;
};

TEST_F(PalCommandTest, PingReplyOnTheLineGivesItsResultCode) {
    const Bytes good = Ok();
    const ReplyCase cases[] = {
        {"at once", CPtyPeer::Reply(good), 0},
        {"byte by byte", CPtyPeer::ReplyInPieces(good, 30), 0},
        {"late", CPtyPeer::ReplyAfter(400, good), 0},
        {"first byte just before the first deadline",
         [good](CPtyPeer& peer, const Bytes&) {
             // The reply is complete only after 850 + 800 = 1650 ms. It still counts because the
             // wait for the remaining bytes starts afresh once the first byte is there.
             peer.SleepMs(850);
             peer.Send({good[0]});
             peer.SleepMs(800);
             peer.Send({good.begin() + 1, good.end()});
         },
         0},
        {"echoed request", CPtyPeer::Echo(), CPalCmd::LineBusy},
        {"corrupted", CPtyPeer::Reply({0x01, 0x00, 0x02}), CPalCmd::LinkChecksumError},
        {"cut short", CPtyPeer::Reply({0x01, 0x00}), CPalCmd::ReceiveError},
        {"extra bytes", CPtyPeer::Reply(Concat(good, {0x00})), CPalCmd::LinkChecksumError},
        {"no reply", CPtyPeer::Silent(), CPalCmd::LinkTimeout},
        {"error reply without text", CPtyPeer::Reply(ErrorFrame(7)), 7},
        {"error reply with code 0", CPtyPeer::Reply(ErrorFrame(0, "pronto")), 0},
        {"error reply with code 255", CPtyPeer::Reply(ErrorFrame(255, "x")), 255},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        peer.Then(test.responder);
        EXPECT_EQ(cmd.Ping(), test.expected);
        // The device's own codes fit in one byte, so a result above 255 comes from the link. An
        // error reply such as 7 is a complete exchange and needs no resynchronisation; queuing one
        // for it would shift the script by one reply.
        if (test.expected > 255) {
            // The next exchange first brings the link back in step.
            peer.Then(CPtyPeer::Resync());
        }
    }
}

TEST_F(PalCommandTest, DeviceErrorTextComesFromTheLastExchangeOnly) {
    ScriptedMessageDisplay display;
    peer.Then(CPtyPeer::Reply(ErrorFrame(11, "Errore linea K")));
    EXPECT_EQ(cmd.Ping(), 11);
    EXPECT_EQ(cmd.GetDeviceErrorText(), "Errore linea K");
    // While the last exchange has left a device text, that text is shown in place of a message
    // derived from the code.
    cmd.ShowDeviceError(11, ButtonSet::Ok);
    EXPECT_EQ(display.Last().text, "Errore linea K");

    // The text is kept even when the code is 0, so a non-empty text does not by itself mean
    // failure.
    peer.Then(CPtyPeer::Reply(ErrorFrame(0, "pronto")));
    EXPECT_EQ(cmd.Ping(), 0);
    EXPECT_EQ(cmd.GetDeviceErrorText(), "pronto");

    // An error without text must also clear the previous one, or "pronto" would be reported for
    // code 3.
    peer.Then(CPtyPeer::Reply(ErrorFrame(3)));
    EXPECT_EQ(cmd.Ping(), 3);
    EXPECT_EQ(cmd.GetDeviceErrorText(), "");

    peer.Then(CPtyPeer::Reply(ErrorFrame(12, "Errore ECU")));
    EXPECT_EQ(cmd.Ping(), 12);
    // 0x01 + 0x00 gives 0x01, so the final 0x09 fails the checksum. Error 12 and its text belong
    // to the exchange before and must not survive into this one.
    peer.Then(CPtyPeer::Reply({0x01, 0x00, 0x09}));
    EXPECT_EQ(cmd.Ping(), CPalCmd::LinkChecksumError);
    EXPECT_EQ(cmd.GetDeviceErrorText(), "");
    cmd.ShowDeviceError(CPalCmd::LinkChecksumError, ButtonSet::Ok);
    EXPECT_EQ(display.Last().text, "Errore di comunicazione (checksum)");
}

TEST_F(PalCommandTest, RequestsCarryTheirFrames) {
    std::array<std::uint8_t, 3> seed{};
    // A short frame is a count of the bytes between it and the checksum, the command, its
    // arguments with the high byte first, and the sum of all preceding bytes modulo 256.
    // BeginProgramming(0x04D2) gives 0x03 + 0x80 + 0x04 + 0xD2 = 0x159, so the last byte is 0x59.
    const struct {
        const char* name;
        std::function<int()> run;
        Bytes frame;
    } cases[] = {
        {"Ping", [&] { return cmd.Ping(); }, {0x01, 0x0A, 0x0B}},
        {"ReadSlotStatus",
         [&] {
             std::array<bool, 4> present{};
             std::array<std::string, 3> descriptions;
             return cmd.ReadSlotStatus(present, descriptions);
         },
         {0x01, 0x02, 0x03}},
        {"ReadLanguages",
         [&] {
             int current = 0;
             std::vector<std::string> names;
             std::vector<int> indices;
             return cmd.ReadLanguages(current, names, indices);
         },
         {0x01, 0x08, 0x09}},
        {"RequestSeed", [&] { return cmd.RequestSeed(seed); }, {0x01, 0x31, 0x32}},
        {"EndProgramming", [&] { return cmd.EndProgramming(); }, {0x01, 0x82, 0x83}},
        {"SetLanguage", [&] { return cmd.SetLanguage(5); }, {0x02, 0x09, 0x05, 0x10}},
        {"DeleteSlot", [&] { return cmd.DeleteSlot(3); }, {0x02, 0x0B, 0x03, 0x10}},
        {"BeginProgramming", [&] { return cmd.BeginProgramming(0x04D2); }, {0x03, 0x80, 0x04, 0xD2, 0x59}},
        {"CloseSlotWrite",
         [&] { return cmd.CloseSlotWrite(2, 0xF000); },
         {0x04, 0x07, 0x02, 0xF0, 0x00, 0xFD}},
        {"SendKey",
         [&] {
             return cmd.SendKey({0x06, 0xE2, 0x15});
         },
         {0x04, 0x32, 0x06, 0xE2, 0x15, 0x33}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // Four zero payload bytes satisfy each command in the table, so one reply serves them all
        // and only the request differs.
        peer.Then(CPtyPeer::Reply(Ok({0, 0, 0, 0})));
        EXPECT_EQ(test.run(), 0);
        EXPECT_EQ(peer.Requests().back(), test.frame);
    }
}

// Hardware and firmware are six characters each, followed by the F, M and R fields. F and M are
// decimal and end at the first character that is not a digit, so F12x gives 12; R is hexadecimal,
// so R1A gives 26. A field without a usable number gives -1. Either a space or a tab starts the
// description, and later blanks belong to it.
TEST_F(PalCommandTest, ReadIdentityTakesTheFieldsAndTheDescriptionAfterTheFirstBlank) {
    const struct {
        const char* payload;
        const char* hardware;
        const char* firmware;
        int family;
        int mCode;
        int rCode;
        const char* description;
    } cases[] = {
        {"H01.00S01.00F000M000R0000 Brumantis OBD Programmer", "H01.00", "S01.00", 0, 0, 0,
         "Brumantis OBD Programmer"},
        {"H02.10SR1.05F057M123R1A\tBanco", "H02.10", "SR1.05", 57, 123, 0x1A, "Banco"},
        {"H02.10SK1.05F12xM9R0G", "H02.10", "SK1.05", 12, 9, -1, ""},
        {"H02.10S01.05XXXXYYYYQQ", "H02.10", "S01.05", -1, -1, -1, ""},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.payload);
        peer.Then(CPtyPeer::Reply(Ok(Text(test.payload))));
        // The old text shows that a payload without a blank empties the description and does not
        // leave it as it was.
        std::string hardware, firmware, description = "old";
        int family = -1, mCode = -1, rCode = -1;
        ASSERT_EQ(cmd.ReadIdentity(hardware, firmware, rCode, mCode, family, description), 0);
        EXPECT_EQ(peer.Requests().back(), (Bytes{0x01, 0x01, 0x02}));
        EXPECT_EQ(hardware, test.hardware);
        EXPECT_EQ(firmware, test.firmware);
        EXPECT_EQ(family, test.family);
        EXPECT_EQ(mCode, test.mCode);
        EXPECT_EQ(rCode, test.rCode);
        EXPECT_EQ(description, test.description);
    }
}

TEST_F(PalCommandTest, ReadSlotStatusGivesPresenceBitsAndThreeDescriptions) {
    // 0x0B is 1011 in binary, and bit 0 belongs to the first slot: present, present, absent,
    // present. There are four presence bits but only three descriptions, each 16 characters wide
    // with its padding kept.
    peer.Then(CPtyPeer::Reply(Ok(Concat({0x0B}, Text("Stage 1         Stage 2 EGR off                 ")))));
    std::array<bool, 4> present{};
    std::array<std::string, 3> descriptions;
    ASSERT_EQ(cmd.ReadSlotStatus(present, descriptions), 0);
    EXPECT_THAT(present, ElementsAre(true, true, false, true));
    EXPECT_THAT(descriptions, ElementsAre("Stage 1         ", "Stage 2 EGR off ", "                "));
}

TEST_F(PalCommandTest, BlockSizesThatDoNotFitAreInconsistentAndChangeNothing) {
    // 8189 is the first size above the limit; 8188, accepted below, makes a data reply of 8188 + 4
    // = 8192 bytes.
    for (int size : {0, 8189, 0xFFFF}) {
        SCOPED_TRACE(size);
        peer.Then(CPtyPeer::Reply(
            Ok({0x02, 0x00, 0x00, static_cast<std::uint8_t>(size >> 8), static_cast<std::uint8_t>(size)})));
        // 7 is a marker: it must still be there after the refusal, just as the block size must
        // stay at its initial -1.
        int imageSize = 7;
        EXPECT_EQ(cmd.OpenSlotRead(1234, imageSize), CPalCmd::InconsistentReply);
        // An inconsistent reply also puts the link out of step, so the next command, in this loop
        // or after it, begins with a resynchronisation.
        peer.Then(CPtyPeer::Resync());
        EXPECT_EQ(imageSize, 7);
        EXPECT_EQ(cmd.GetBlockSize(), -1);
    }
    // 0x1FFC is 8188, the largest block size accepted.
    peer.Then(CPtyPeer::Reply(Ok({0x02, 0x00, 0x00, 0x1F, 0xFC})));
    int imageSize = 0;
    EXPECT_EQ(cmd.OpenSlotRead(0x1234, imageSize), 0);
    EXPECT_EQ(imageSize, 0x20000);
    EXPECT_EQ(cmd.GetBlockSize(), 8188);
    EXPECT_EQ(peer.Requests().back(), (Bytes{0x03, 0x03, 0x12, 0x34, 0x4C}));
}

TEST_F(PalCommandTest, DataReplyIsReadToBlockSizePlusFour) {
    AnnounceBlockSize(16);
    Bytes data(16);
    std::iota(data.begin(), data.end(), 0xA0);
    // Three leading bytes, 16 of data and the checksum make 20 bytes. The first byte, 0x82 or 130,
    // does not give this length, so the reader must rely on the block size announced before. The
    // trailing 0 only holds the place where Sealed puts the checksum.
    peer.Then(CPtyPeer::ReplyInPieces(Sealed(Concat(Concat({0x82, 0x55, 0x66}, data), {0})), 2));
    std::vector<std::uint8_t> image(64, 0);
    int count = 0;
    ASSERT_EQ(cmd.ReadBlock(2, image, 32, count), 0);
    EXPECT_EQ(count, 16);
    EXPECT_TRUE(std::equal(data.begin(), data.end(), image.begin() + 32));
    // The data run from 0xA0 to 0xAF and contain no zero, so 64 - 16 = 48 zeros mean that nothing
    // outside the block was touched.
    EXPECT_EQ(std::count(image.begin(), image.end(), 0), 48);
    // The offset 32 travels as the three bytes 0x00 0x00 0x20, after the slot number.
    EXPECT_EQ(peer.Requests().back(), (Bytes{0x05, 0x04, 0x02, 0x00, 0x00, 0x20, 0x2B}));
}

TEST_F(PalCommandTest, FillReplyFillsTheImageFromTheOffset) {
    // In a fill reply the count is the 24-bit number after the first payload byte, here 0x010000,
    // and the last byte is the value to repeat. No block size has been announced in this test: a
    // fill reply is framed by its own count byte and does not need one.
    peer.Then(CPtyPeer::Reply(Ok({0x00, 0x01, 0x00, 0x00, 0xFF})));
    std::vector<std::uint8_t> image(0x20000, 0x11);
    int count = 0;
    ASSERT_EQ(cmd.ReadBlock(1, image, 0, count), 0);
    EXPECT_EQ(count, 0x10000);
    EXPECT_EQ(std::count(image.begin(), image.begin() + 0x10000, 0xFF), 0x10000);
    // The first byte after the filled range keeps its old value, which catches a fill that is one
    // too long.
    EXPECT_EQ(image[0x10000], 0x11);
}

TEST_F(PalCommandTest, ReadBlockRepliesThatWouldLeaveTheImageAreInconsistent) {
    AnnounceBlockSize(128);
    // The image has 256 bytes. The fill would end at 128 + 256 = 384 and the data block at 200 +
    // 128 = 328, so both must be refused before anything is copied.
    const struct {
        const char* name;
        int offset;
        Bytes reply;
    } cases[] = {
        {"fill count 0", 0, Ok({0x00, 0x00, 0x00, 0x00, 0x33})},
        {"fill past the image", 128, Ok({0x00, 0x00, 0x01, 0x00, 0x33})},
        {"data past the image", 200, Sealed(Concat(Concat({0x82, 0, 0}, Bytes(128, 0x44)), {0}))},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // ReadBlock makes five attempts, and each bad reply needs a resynchronisation before the
        // next request. The fifth one queued is not used by this call; it serves the first request
        // of the following case.
        for (int attempt = 0; attempt < 5; ++attempt) {
            peer.Then(CPtyPeer::Reply(test.reply));
            peer.Then(CPtyPeer::Resync());
        }
        std::vector<std::uint8_t> image(256, 0x11);
        // -7 is a value no read would give, so it shows that a failed read leaves the count alone.
        int count = -7;
        EXPECT_EQ(cmd.ReadBlock(1, image, test.offset, count), CPalCmd::InconsistentReply);
        EXPECT_EQ(count, -7);
        EXPECT_EQ(std::count(image.begin(), image.end(), 0x11), 256);
    }
}

TEST_F(PalCommandTest, FailingReadBlockIsTriedFiveTimes) {
    // One round more than the five attempts expected: a sixth attempt would find its reply and
    // show up in the recorded requests.
    for (int attempt = 0; attempt < 6; ++attempt) {
        peer.Then(CPtyPeer::Reply({0x01, 0x00, 0x07}));
        peer.Then(CPtyPeer::Resync());
    }
    std::vector<std::uint8_t> image(256);
    int count = 0;
    EXPECT_EQ(cmd.ReadBlock(1, image, 0, count), CPalCmd::LinkChecksumError);
    const Bytes ping = {0x01, 0x0A, 0x0B};
    const Bytes read = {0x05, 0x04, 0x01, 0x00, 0x00, 0x00, 0x0A};
    // Four pings for five reads: the link is brought back in step when the next request needs it,
    // not straight after the last failure.
    EXPECT_THAT(peer.Requests(), ElementsAre(read, ping, read, ping, read, ping, read, ping, read));
}

TEST_F(PalCommandTest, OpenSlotWriteTakesTheRegionOnlyForTheSlotAsked) {
    AnnounceBlockSize(64);
    // The payload is the slot, a 24-bit offset, a 24-bit length and a 16-bit block size: slot 3,
    // 0x001000, 0x010000 and 128. The request below is for slot 2, so none of these values may be
    // taken over, the block size included.
    const Bytes otherSlot = Ok({0x03, 0x00, 0x10, 0x00, 0x01, 0x00, 0x00, 0x00, 0x80});
    peer.Then(CPtyPeer::Reply(otherSlot));
    int length = -1, offset = -1;
    // The reply is well formed, so the mismatch gives the result 4 and leaves the link in step;
    // the next request needs no resynchronisation.
    EXPECT_EQ(cmd.OpenSlotWrite(2, "Stage 1", 1234, length, offset), 4);
    EXPECT_EQ(length, -1);
    EXPECT_EQ(offset, -1);
    EXPECT_EQ(cmd.GetBlockSize(), 64);
    const Bytes request = peer.Requests().back();
    // 0x14 counts 20 bytes: command, slot, two bytes for 1234 (0x04D2) and the name padded with
    // blanks to 16. The count byte itself and the checksum make 22.
    EXPECT_EQ(request.size(), 22u);
    EXPECT_EQ(Bytes(request.begin(), request.begin() + 5), (Bytes{0x14, 0x05, 0x02, 0x04, 0xD2}));
    EXPECT_EQ(Bytes(request.begin() + 5, request.begin() + 21), Text("Stage 1         "));
    // Sealing again changes nothing only if the checksum sent was already right.
    EXPECT_EQ(Sealed(request), request);

    peer.Then(CPtyPeer::Reply(Ok({0x02, 0x00, 0x10, 0x00, 0x01, 0x00, 0x00, 0x00, 0x80})));
    EXPECT_EQ(cmd.OpenSlotWrite(2, "Stage 1", 1234, length, offset), 0);
    EXPECT_EQ(offset, 0x1000);
    EXPECT_EQ(length, 0x10000);
    EXPECT_EQ(cmd.GetBlockSize(), 128);
}

TEST_F(PalCommandTest, WriteBlockSendsDataAndFillFrames) {
    AnnounceBlockSize(128);
    std::vector<std::uint8_t> region(512);
    // The bytes wrap after 255, so each one equals its offset modulo 256.
    std::iota(region.begin(), region.end(), 0);
    peer.Then(CPtyPeer::Reply(Ok()));
    ASSERT_EQ(cmd.WriteBlock(3, region, false, 128, 256), 0);
    Bytes frame = peer.Requests().back();
    // Six leading bytes, 128 of data and the checksum make 135. The offset 256 is sent as 0x00
    // 0x01 0x00.
    ASSERT_EQ(frame.size(), 135u);
    EXPECT_EQ(Bytes(frame.begin(), frame.begin() + 6), (Bytes{0x85, 0x06, 0x03, 0x00, 0x01, 0x00}));
    EXPECT_TRUE(std::equal(frame.begin() + 6, frame.end() - 1, region.begin() + 256));
    EXPECT_EQ(Sealed(frame), frame);

    peer.Then(CPtyPeer::Reply(Ok()));
    // With the fill flag the block is sent as a count and one value instead of its bytes: offset
    // 0x000040, count 0x000080, and 0x40, which is what the region holds at that offset.
    ASSERT_EQ(cmd.WriteBlock(3, region, true, 128, 0x40), 0);
    EXPECT_EQ(peer.Requests().back(),
              Sealed({0x09, 0x06, 0x03, 0x00, 0x00, 0x40, 0x00, 0x00, 0x80, 0x40, 0}));

    // A block that would be read past the region is not sent.
    EXPECT_EQ(cmd.WriteBlock(3, region, false, 128, 400), CPalCmd::InconsistentReply);
    // The three requests are the one that announced the block size and the two writes above.
    EXPECT_EQ(peer.Requests().size(), 3u);
}

TEST_F(PalCommandTest, SendProgramBlockSends1027Bytes) {
    std::vector<std::uint8_t> image(2500);
    std::iota(image.begin(), image.end(), 7);
    peer.Then(CPtyPeer::Reply(Ok()));
    ASSERT_EQ(cmd.SendProgramBlock(image, 1024), 0);
    const Bytes frame = peer.Requests().back();
    // Two leading bytes, 1024 of data and the checksum. The length is fixed, and no block size has
    // to be announced before.
    ASSERT_EQ(frame.size(), 1027u);
    EXPECT_EQ(frame[0], 0x01);
    EXPECT_EQ(frame[1], 0x81);
    EXPECT_TRUE(std::equal(frame.begin() + 2, frame.end() - 1, image.begin() + 1024));
    // The sum starts at 0x82 because the two leading bytes, 0x01 and 0x81, are part of the
    // checksum.
    const unsigned int sum = std::accumulate(image.begin() + 1024, image.begin() + 2048, 0x82u);
    EXPECT_EQ(frame.back(), sum % 256);

    // A whole block from 2048 would end at 3072, past the 2500 bytes of the image; it is refused,
    // not shortened.
    EXPECT_EQ(cmd.SendProgramBlock(image, 2048), CPalCmd::InconsistentReply);
}

// A program block carries no offset: the device would store a second copy of a block it already took.
TEST_F(PalCommandTest, ProgramBlockIsSentAgainOnlyAfterTheDeviceRefusedIt) {
    std::vector<std::uint8_t> image(1024, 0x5A);
    // An error reply says that the block was not taken, so sending it again is harmless, and all
    // five attempts are used.
    for (int attempt = 0; attempt < 5; ++attempt) {
        peer.Then(CPtyPeer::Reply(ErrorFrame(2)));
    }
    EXPECT_EQ(cmd.SendProgramBlock(image, 0), 2);
    EXPECT_EQ(peer.Requests().size(), 5u);

    // A damaged reply leaves open whether the block was stored. It must therefore not be repeated,
    // and the total rises by one only, from 5 to 6.
    peer.Then(CPtyPeer::Reply({0x01, 0x00, 0x07}));
    EXPECT_EQ(cmd.SendProgramBlock(image, 0), CPalCmd::LinkChecksumError);
    EXPECT_EQ(peer.Requests().size(), 6u);
}

TEST_F(PalCommandTest, LanguagesAreFilteredByClass) {
    // An entry is a name padded to 15 characters and one marker byte that decides which language
    // classes see it.
    const auto entry = [](const char* name, std::uint8_t marker) {
        Bytes bytes = Text(name);
        bytes.resize(15, ' ');
        bytes.push_back(marker);
        return bytes;
    };
    // The first byte is the current language, the second the number of entries that follow.
    Bytes payload{0x02, 0x05};
    for (const Bytes& e : {entry("ITALIANO", ' '), entry("ENGLISH", '0'), entry("DEUTSCH", '2'),
                           entry("FRANCAIS", 0x85), entry("ESPANOL", '3')}) {
        payload = Concat(payload, e);
    }
    // A blank marker and 0x85 pass for both classes tried here, while a digit passes only for its
    // own class. The indices are positions in the device's full list: class 2 gives 0, 2, 3
    // because ENGLISH at 1 is left out.
    const struct {
        int digit;
        std::vector<std::string> names;
        std::vector<int> indices;
    } cases[] = {
        {0, {"ITALIANO       ", "ENGLISH        ", "FRANCAIS       "}, {0, 1, 3}},
        {2, {"ITALIANO       ", "DEUTSCH        ", "FRANCAIS       "}, {0, 2, 3}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.digit);
        cmd.SetLanguageClass(test.digit);
        peer.Then(CPtyPeer::Reply(Ok(payload)));
        int current = -1;
        std::vector<std::string> names{"old"};
        std::vector<int> indices{9};
        ASSERT_EQ(cmd.ReadLanguages(current, names, indices), 0);
        EXPECT_EQ(current, 2);
        EXPECT_EQ(names, test.names);
        EXPECT_EQ(indices, test.indices);
    }

    // The one entry belongs to class 3, so nothing is left for class 4. That is still a success,
    // and the old contents of both lists have to go.
    cmd.SetLanguageClass(4);
    peer.Then(CPtyPeer::Reply(Ok(Concat({0x01, 0x01}, entry("ESPANOL", '3')))));
    int current = -1;
    std::vector<std::string> names{"old"};
    std::vector<int> indices{9};
    ASSERT_EQ(cmd.ReadLanguages(current, names, indices), 0);
    EXPECT_EQ(current, 1);
    EXPECT_TRUE(names.empty());
    EXPECT_TRUE(indices.empty());

    // A reply with a wrong checksum, in contrast, must leave the caller's list as it was.
    names = {"kept"};
    peer.Then(CPtyPeer::Reply({0x01, 0x00, 0x00}));
    EXPECT_EQ(cmd.ReadLanguages(current, names, indices), CPalCmd::LinkChecksumError);
    EXPECT_EQ(names, std::vector<std::string>{"kept"});
}

TEST_F(PalCommandTest, SeedComesFromTheReply) {
    peer.Then(CPtyPeer::Reply(Ok({0xA0, 0x05, 0x7E})));
    std::array<std::uint8_t, 3> seed{};
    ASSERT_EQ(cmd.RequestSeed(seed), 0);
    EXPECT_THAT(seed, ElementsAre(0xA0, 0x05, 0x7E));
}

// Needs no device, as the key depends on the seed and the access code alone. The codes 0 and 65535
// are the two ends of the 16-bit range, and the first key is the one SendKey puts into its frame
// above.
TEST(ComputeKeyTest, MatchesTheDeviceVectors) {
    const struct {
        std::array<std::uint8_t, 3> seed;
        int accessCode;
        std::array<std::uint8_t, 3> key;
    } cases[] = {
        {{0x12, 0x34, 0x56}, 1234, {0x06, 0xE2, 0x15}},
        {{0x00, 0x00, 0x00}, 0, {0x00, 0x00, 0xA5}},
        {{0xFF, 0xFF, 0xFF}, 65535, {0xFF, 0xFF, 0xA4}},
        {{0xA0, 0x05, 0x7E}, 2004, {0xBB, 0xF5, 0x35}},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(CPalCmd::ComputeKey(test.seed, test.accessCode), test.key);
    }
}

TEST_F(PalCommandTest, NoLockIsHeldAfterAnyCommand) {
    // The echoes and refusals below put the link out of step; its resynchronisations time out on this clock
    // at once.
    const CTestClock clock;
    // The locks are tried from a second thread because trying them on the thread that may still
    // hold them proves nothing: a recursive mutex would let it in, and for a plain one the
    // behaviour is undefined.
    const auto locksAreFree = [this] {
        bool free = false;
        std::thread other([&] {
            free = cmd.RequestLock().try_lock() && cmd.ReplyLock().try_lock();
            if (free) {
                cmd.ReplyLock().unlock();
                cmd.RequestLock().unlock();
            }
        });
        // The result may be read only after the join, which orders the other thread's write before
        // it.
        other.join();
        return free;
    };
    std::vector<std::uint8_t> image(2048);
    int count = 0, length = 0, offset = 0;
    const std::function<int()> commands[] = {
        [&] { return cmd.Ping(); },
        [&] { return cmd.ReadBlock(1, image, 0, count); },
        [&] { return cmd.OpenSlotWrite(2, "x", 1, length, offset); },
        [&] { return cmd.WriteBlock(2, image, true, 16, 0); },
        [&] { return cmd.SendProgramBlock(image, 0); },
        [&] {
            // The search closes and reopens ports as it goes. Opening COM1 again puts the command
            // object back on the peer for the replies that follow, however the search ended.
            const int result = FindDevice(cmd);
            cmd.OpenComPort(1);
            return result;
        },
    };
    FakeAdapter().attached = 0;
    // A success, a device error and an echo take the commands through their different ways out;
    // the results are ignored, as only the locks matter.
    const CPtyPeer::Responder replies[] = {CPtyPeer::Reply(Ok({0x01, 0x00, 0x00, 0x00, 0x00})),
                                           CPtyPeer::Reply(ErrorFrame(9, "no")), CPtyPeer::Echo()};
    for (const auto& reply : replies) {
        peer.Otherwise(reply);
        for (const auto& command : commands) {
            command();
            EXPECT_TRUE(locksAreFree());
        }
    }
}

TEST(FindDeviceTest, ProbesTheMappedPortsThenFallsBackToUsbAndBack) {
    ResetFakeAdapter();
    CPtyPeer silent;
    CPtyPeer device;
    CPalCmd cmd(CSerial::Create(), std::make_unique<CUSB>(FakeFtdi()));

    // Three kinds of port in one search: one that cannot be opened, one that stays silent and one
    // that answers. The first two must not keep COM7 from being found.
    cmd.SetPortMap({{1, "/nonexistent/ttyTRV"}, {5, silent.Path()}, {7, device.Path()}});
    device.Then(CPtyPeer::Reply(Ok()));
    EXPECT_EQ(FindDevice(cmd), 0);
    EXPECT_EQ(cmd.GetPortName(), "COM7");
    EXPECT_EQ(silent.Requests(), std::vector<Bytes>{Bytes({0x01, 0x0A, 0x0B})});

    cmd.SetPortMap({{5, silent.Path()}});
    EXPECT_EQ(FindDevice(cmd), 0);
    EXPECT_EQ(cmd.GetPortName(), "USB");
    // The ping has to reach the adapter now, which shows that the command object has really
    // switched channels and not just its port name.
    FakeAdapter().replies.push_back(Ok({0x33}));
    EXPECT_EQ(cmd.Ping(), 0);
    EXPECT_EQ(FakeAdapter().written.back(), (Bytes{0x01, 0x0A, 0x0B}));

    // The USB adapter is still attached and in use, yet a serial port that answers takes
    // precedence again.
    cmd.SetPortMap({{7, device.Path()}});
    device.Then(CPtyPeer::Reply(Ok()));
    EXPECT_EQ(FindDevice(cmd), 0);
    EXPECT_EQ(cmd.GetPortName(), "COM7");

    cmd.SetPortMap({});
    FakeAdapter().attached = 0;
    EXPECT_EQ(FindDevice(cmd), CUSB::NotFound);
    EXPECT_FALSE(FakeAdapter().isOpen);
}

// Two ports with a device behind each: the search gives the port that a search of one port at a time gives.
TEST(FindDeviceTest, TheLowestPortThatAnswersWinsWhicheverAnswersFirst) {
    const Bytes ok = Ok();
    const struct {
        const char* name;
        CPtyPeer::Responder lower;
        const char* found;
    } cases[] = {
        {"lower answers after the higher one, within its timeout", CPtyPeer::ReplyAfter(700, ok), "COM2"},
        {"lower's first byte just in time, the rest within its own second",
         [ok](CPtyPeer& peer, const Bytes&) {
             // The lower port is complete only after 850 + 700 = 1550 ms, long after the higher
             // one has answered. Its first byte came in time, so the search has to go on waiting
             // for it.
             peer.SleepMs(850);
             peer.Send({ok[0]});
             peer.SleepMs(700);
             peer.Send(Bytes(ok.begin() + 1, ok.end()));
         },
         "COM2"},
        {"lower silent", CPtyPeer::Silent(), "COM5"},
        {"lower answers too late", CPtyPeer::ReplyAfter(1300, ok), "COM5"},
        {"lower echoes the request", CPtyPeer::Echo(), "COM5"},
        {"lower's checksum wrong", CPtyPeer::Reply({0x01, 0x00, 0x02}), "COM5"},
        {"lower answers with an error", CPtyPeer::Reply(ErrorFrame(3)), "COM5"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        ResetFakeAdapter();
        CPtyPeer lower;
        CPtyPeer higher;
        lower.Then(test.lower);
        // The higher port answers at once in each case, so its answer must be held back until the
        // lower port has answered correctly or dropped out.
        higher.Then(CPtyPeer::Reply(ok));
        CPalCmd cmd(CSerial::Create(), std::make_unique<CUSB>(FakeFtdi()));
        cmd.SetPortMap({{2, lower.Path()}, {5, higher.Path()}});
        EXPECT_EQ(FindDevice(cmd), 0);
        EXPECT_EQ(cmd.GetPortName(), test.found);
        // The port found stays open for the next command; the other one is free again.
        const std::string other = std::string(test.found) == "COM2" ? higher.Path() : lower.Path();
        // A second serial object can open the port only if the search has closed it; a port that
        // is still held would be refused.
        auto probe = CSerial::Create();
        probe->SetPortMap({{1, other}});
        EXPECT_EQ(probe->Open(1, DeviceLine), 0);
        (std::string(test.found) == "COM2" ? lower : higher).Then(CPtyPeer::Reply(Ok({0x44})));
        EXPECT_EQ(cmd.Ping(), 0);
    }
}

TEST(FindDeviceTest, SilentPortsAreWaitedOnTogetherThenUsbIsTried) {
    ResetFakeAdapter().attached = 0;
    std::vector<std::unique_ptr<CPtyPeer>> silent;
    std::map<int, std::string> portMap;
    for (int port = 1; port <= 8; ++port) {
        silent.push_back(std::make_unique<CPtyPeer>());
        // The port numbers have gaps, 3, 6 and so on up to 24, so the search has to follow the map
        // and not count upwards.
        portMap[port * 3] = silent.back()->Path();
    }
    CPalCmd cmd(CSerial::Create(), std::make_unique<CUSB>(FakeFtdi()));
    cmd.SetPortMap(portMap);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(FindDevice(cmd), CUSB::NotFound);
    // One ping timeout for all of them, where one port after the other would take eight.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    for (const auto& peer : silent) {
        EXPECT_EQ(peer->Requests(), std::vector<Bytes>{Bytes({0x01, 0x0A, 0x0B})});
    }
    EXPECT_FALSE(FakeAdapter().isOpen);
    EXPECT_TRUE(cmd.GetBusyPorts().empty());
}

TEST(FindDeviceTest, PortsHeldByAnotherProgramAreRemembered) {
    ResetFakeAdapter().attached = 0;
    CPtyPeer held;
    CPtyPeer silent;
    auto other = CSerial::Create();
    // A different port number for the same path: what makes the port busy is the open terminal,
    // not its number in one map.
    other->SetPortMap({{1, held.Path()}});
    ASSERT_EQ(other->Open(1, DeviceLine), 0);
    CPalCmd cmd(CSerial::Create(), std::make_unique<CUSB>(FakeFtdi()));
    cmd.SetPortMap({{2, silent.Path()}, {4, held.Path()}, {6, "/nonexistent/ttyTRV"}});
    EXPECT_EQ(FindDevice(cmd), CUSB::NotFound);
    // COM6 cannot be opened either, but it does not exist and so is not listed as busy.
    EXPECT_EQ(cmd.GetBusyPorts(), std::vector<int>{4});
    EXPECT_TRUE(held.Requests().empty());
}

TEST(FindDeviceTest, SearchInStepsTellsWhatItWaitsOnAndCanBeStopped) {
    ResetFakeAdapter();
    CPtyPeer first;
    CPtyPeer second;
    CPalCmd cmd(CSerial::Create(), std::make_unique<CUSB>(FakeFtdi()));
    cmd.SetPortMap({{1, first.Path()}, {3, second.Path()}});
    {
        // The inner scope destroys the search before the next one starts, so whatever it holds is
        // released by then.
        CDeviceSearch search(cmd);
        // False means that the search has not ended: both ports have been asked and neither has
        // answered yet.
        EXPECT_FALSE(search.Step(20));
        EXPECT_EQ(search.PortsWaitedOn(), (std::vector<int>{1, 3}));
        search.Abort();
        EXPECT_TRUE(search.Ended());
        EXPECT_EQ(search.Result(), CPalCmd::UserAbort);
    }
    // The adapter is attached after the reset, but an aborted search must not go on to try it.
    EXPECT_FALSE(FakeAdapter().isOpen);
    // Nothing is left open or locked: another search finds the device behind the same ports.
    second.Then(CPtyPeer::Reply(Ok()));
    // Run on another thread, because a lock left behind by this one would go unnoticed if the same
    // thread searched again.
    std::thread other([&] { EXPECT_EQ(FindDevice(cmd), 0); });
    other.join();
    EXPECT_EQ(cmd.GetPortName(), "COM3");
}

TEST(PortListTextTest, RunsOfPortsAreShortened) {
    EXPECT_EQ(PortListText({}), "");
    EXPECT_EQ(PortListText({7}), "COM7");
    // Two neighbours are already written as a range, as 9 and 10 show; 7 has none and stands
    // alone.
    EXPECT_EQ(PortListText({1, 2, 3, 7, 9, 10}), "COM1-COM3, COM7, COM9-COM10");
}

TEST(TransactTest, FrameLongerThanTheReplyBufferIsInconsistent) {
    auto channel = std::make_unique<CFakeSerial>();
    // Taken before the move: the command object then owns the channel, and the reference stays
    // valid for as long as cmd lives.
    CFakeSerial& fake = *channel;
    CPalCmd cmd(std::move(channel), std::make_unique<CUSB>(FakeFtdi()));
    // Announces 8188, the largest block size, so that the long reply below is read as a data reply
    // of the greatest length allowed.
    fake.replies.push_back(Ok({0x00, 0x00, 0x00, 0x1F, 0xFC}));
    int imageSize = 0;
    ASSERT_EQ(cmd.OpenSlotRead(1, imageSize), 0);

    Bytes oversize{0x82};
    oversize.resize(CPalCmd::BufferSize + 100, 0x5A);
    std::vector<std::uint8_t> image(0x20000, 0);
    int count = 0;
    for (int attempt = 0; attempt < 5; ++attempt) {
        fake.replies.push_back(oversize);
        // The ping that brings the link back in step before the next attempt.
        fake.replies.push_back(Ok());
    }
    EXPECT_EQ(cmd.ReadBlock(1, image, 0, count), CPalCmd::InconsistentReply);
    EXPECT_EQ(std::count(image.begin(), image.end(), 0), 0x20000);
}

} // namespace
