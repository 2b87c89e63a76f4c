/*
 * Sends single command frames to a simulated programmer and checks both the reply bytes and the
 * state the simulator is left in. Small builders make a request body from a length byte, a command
 * byte and big-endian arguments, and the client appends the checksum. The length byte counts the
 * command and its arguments, but neither itself nor the checksum; programming blocks are the
 * exception. Every test starts a simulator of its own, so no state carries over between tests.
 * Within a test the order counts: an upload is open, write, close, and programming is begin, then
 * seed and key or blocks and an end.
 */
#include "tests/sim/TestDevice.h"

#include <gtest/gtest.h>

namespace trvtest {
namespace {

const Bytes Ping = {0x01, 0x0A};
const Bytes ReadIdentity = {0x01, 0x01};
const Bytes ReadSlotStatus = {0x01, 0x02};
const Bytes ReadLanguages = {0x01, 0x08};
const Bytes RequestSeed = {0x01, 0x31};
const Bytes EndProgramming = {0x01, 0x82};

Bytes openSlotRead(int code) {
    return Bytes{0x03, 0x03} + be16(code);
}
Bytes readBlock(int slot, int offset) {
    return Bytes{0x05, 0x04, static_cast<uint8_t>(slot)} + be24(offset);
}
// The length byte 0x14 is 20: command, slot, two code bytes and 16 characters of description.
// Padding or cutting the text to 16 keeps that fixed length byte true for whatever a test passes
// in.
Bytes openSlotWrite(int slot, const std::string& description, int code = 1234) {
    std::string field = description;
    field.resize(16, ' ');
    return Bytes{0x14, 0x05, static_cast<uint8_t>(slot)} + be16(code) + Bytes(field.begin(), field.end());
}
// Fills `count` bytes with one value through a single short request. The offset counts from the
// start of the slot's upload region, not from the start of the image.
Bytes writeFill(int slot, int offset, int count, uint8_t byte) {
    return Bytes{0x09, 0x06, static_cast<uint8_t>(slot)} + be24(offset) + be24(count) + Bytes{byte};
}
// `data` has to be exactly 128 bytes: the fixed length byte 0x85 is 133, made up of command, slot,
// three offset bytes and 128 of data. Any other size gives a frame that contradicts its own length
// byte.
Bytes writeData(int slot, int offset, const Bytes& data) {
    return Bytes{0x85, 0x06, static_cast<uint8_t>(slot)} + be24(offset) + data;
}
Bytes closeSlotWrite(int slot, int checksum) {
    return Bytes{0x04, 0x07, static_cast<uint8_t>(slot)} + be16(checksum);
}
Bytes setLanguage(int index) {
    return {0x02, 0x09, static_cast<uint8_t>(index)};
}
Bytes deleteSlot(int slot) {
    return {0x02, 0x0B, static_cast<uint8_t>(slot)};
}
Bytes beginProgramming(int code = 1234) {
    return Bytes{0x03, 0x80} + be16(code);
}
Bytes sendKey(const Bytes& key) {
    return Bytes{0x04, 0x32} + key;
}
// The length byte stays 1, for the command alone, although the tests append 1024 bytes of data.
// The size of such a block cannot be told from its length byte.
Bytes programBlock(const Bytes& data) {
    return Bytes{0x01, 0x81} + data;
}

// `from + count` must not go past the end of the reply; nothing here checks it, so callers assert
// on the reply first.
std::string text(const Bytes& bytes, size_t from, size_t count) {
    return std::string(bytes.begin() + static_cast<long>(from),
                       bytes.begin() + static_cast<long>(from + count));
}

TEST(SimCommand, IdentityTextFollowsTheDeviceLayout) {
    struct Case {
        std::vector<std::string> args;
        std::string fixed;
        std::string description;
    };
    const Case cases[] = {
        {{}, "H01.00S01.05F001M000R0000", "Brumantis OBD Programmer"},
        {{"--set", "family=57", "--set", "mcode=21", "--set", "rcode=A7FF", "--set", "firmware=SR1.10",
          "--set", "description=Banco prova 3"},
         "H01.00SR1.10F057M021RA7FF",
         "Banco prova 3"},
        {{"--set", "family=0"}, "H01.00S01.05F000M000R0000", "Brumantis OBD Programmer"},
    };
    for (const auto& c : cases) {
        TestDevice device(c.args);
        Bytes reply = device.client.transact(ReadIdentity);
        ASSERT_TRUE(isOk(reply));
        // The fixed part is five fields behind the length and status bytes: H01.00, S01.05, F001,
        // M000 and R0000 take 6 + 6 + 4 + 4 + 5 = 25 characters.
        EXPECT_EQ(text(reply, 2, 25), c.fixed);
        EXPECT_EQ(reply[27], ' ');
        // The description ends with a zero byte before the checksum.
        EXPECT_EQ(text(reply, 28, reply.size() - 30), c.description);
        EXPECT_EQ(reply[reply.size() - 2], 0);
        EXPECT_EQ(reply[0] + 2u, reply.size());
    }
}

TEST(SimCommand, PingAndSlotStatus) {
    TestDevice device({"--set", "slots=1,3", "--set", "slot3.description=TEST  3"});
    EXPECT_EQ(device.client.transact(Ping), (Bytes{0x01, 0x00, 0x01}));
    Bytes reply = device.client.transact(ReadSlotStatus);
    ASSERT_TRUE(isOk(reply));
    // 52 bytes are the length, the status, the slot mask, three descriptions of 16 characters and
    // the checksum.
    ASSERT_EQ(reply.size(), 52u);
    // Slot n is bit n - 1 of the mask, so slots 1 and 3 give 0x01 + 0x04 = 0x05.
    EXPECT_EQ(reply[2], 0x05);
    // The descriptions begin with slot 2; slot 1 has none in this reply. Slot n stands at 3 + (n -
    // 2) * 16, which puts slot 3 at 19 and slot 4 at 35.
    EXPECT_EQ(text(reply, 3, 16), std::string(16, ' ')); // absent slot 2
    EXPECT_EQ(text(reply, 19, 16), "TEST  3         ");
    EXPECT_EQ(text(reply, 35, 16), std::string(16, ' '));
}

TEST(SimCommand, DownloadGivesTheSlotImagesWithDataAndFillReplies) {
    TestDevice device;
    for (int slot : {1, 2}) {
        auto download = device.client.download(slot);
        ASSERT_EQ(download.image.size(), 131072u);
        EXPECT_EQ(download.image, device.sim.slotImage(slot));
        // The long erased run of the default images comes as one fill reply of many blocks.
        EXPECT_GT(download.fillReplies, 0);
        EXPECT_GE(download.largestFill, 32768);
        // Read one by one, 131072 bytes in blocks of 128 would need 1024 block reads, so a lower
        // count shows that the fill replies really saved exchanges.
        EXPECT_LT(download.exchanges, 1024);
    }
    EXPECT_NE(device.sim.slotImage(1), device.sim.slotImage(2));
    Bytes open = device.client.transact(openSlotRead(1234));
    // Behind the status come the image size in three bytes, 0x020000 = 131072, and the block size
    // in two, 0x0080 = 128.
    EXPECT_EQ(open, SimClient::frame({0x06, 0x00, 0x02, 0x00, 0x00, 0x00, 0x80}));
}

TEST(SimCommand, DataReplyBeginsWith0x82WhateverTheBlockSize) {
    TestDevice device({"--set", "blocksize=256", "--set", "imagesize=4096"});
    // The client has to be told the block size, because the length byte 0x82 (130) fits only
    // blocks of 128. Left at its default, it would stop after 132 of the 260 bytes.
    device.client.blockSize = 256;
    Bytes reply = device.client.transact(readBlock(1, 0));
    ASSERT_EQ(reply.size(), 260u);
    EXPECT_EQ(reply[0], 0x82);
    EXPECT_TRUE(SimClient::checksumOk(reply));
    Bytes image = device.sim.slotImage(1);
    EXPECT_EQ(Bytes(reply.begin() + 3, reply.end() - 1), Bytes(image.begin(), image.begin() + 256));
}

TEST(SimCommand, UploadWritesTheRegionAndCloseChecksIt) {
    TestDevice device({"--set", "regionoffset=4096", "--set", "regionlength=8192"});
    Bytes open = device.client.transact(openSlotWrite(3, "NUOVA MAPPA"));
    ASSERT_TRUE(isOk(open));
    // The reply names the slot, where the region lies in the image, how long it is and the block
    // size. The offsets of the writes below are relative to that region.
    EXPECT_EQ(Bytes(open.begin() + 2, open.end() - 1), Bytes{3} + be24(4096) + be24(8192) + be16(128));
    EXPECT_FALSE(device.sim.slotPresent(3));

    Bytes data(128);
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<uint8_t>(i * 3);
    EXPECT_TRUE(isOk(device.client.transact(writeFill(3, 0, 256, 0x00))));
    EXPECT_TRUE(isOk(device.client.transact(writeData(3, 1024, data))));
    // This mirrors what the device should hold. Bytes that are never written stay 0xFF, and they
    // count in the closing checksum too.
    Bytes region(8192, 0xFF);
    std::fill_n(region.begin(), 256, 0x00);
    std::copy(data.begin(), data.end(), region.begin() + 1024);

    // The sum is 7808 erased bytes * 255 plus 13632 for the data, 2004672 in all, whose low 16
    // bits are 0x96C0. Flipping the lowest bit sends 0x96C1, which must be refused and must not
    // make the slot present.
    EXPECT_EQ(errorCode(device.client.transact(closeSlotWrite(3, sum16(region, 0, region.size()) ^ 1))), 10);
    EXPECT_FALSE(device.sim.slotPresent(3));

    // After the refused close the upload is repeated from the opening request on, and only the
    // checksum differs from the first round.
    ASSERT_TRUE(isOk(device.client.transact(openSlotWrite(3, "NUOVA MAPPA"))));
    EXPECT_TRUE(isOk(device.client.transact(writeFill(3, 0, 256, 0x00))));
    EXPECT_TRUE(isOk(device.client.transact(writeData(3, 1024, data))));
    EXPECT_TRUE(isOk(device.client.transact(closeSlotWrite(3, sum16(region, 0, region.size())))));
    EXPECT_TRUE(device.sim.slotPresent(3));
    EXPECT_EQ(device.sim.slotDescription(3), "NUOVA MAPPA     ");
    Bytes image = device.sim.slotImage(3);
    ASSERT_EQ(image.size(), 131072u);
    EXPECT_EQ(Bytes(image.begin() + 4096, image.begin() + 4096 + 8192), region);
    // Everything outside the 256 zeros and 128 data bytes must still be erased. The data holds
    // 0xFF once itself (85 * 3 = 255), so the count is 131072 - 256 - 128 + 1 = 130689.
    EXPECT_EQ(std::count(image.begin(), image.end(), 0xFF),
              131072 - 256 - 128 + std::count(data.begin(), data.end(), 0xFF));
    Bytes status = device.client.transact(ReadSlotStatus);
    EXPECT_EQ(status[2], 0x07);
    EXPECT_EQ(text(status, 19, 16), "NUOVA MAPPA     ");
}

TEST(SimCommand, WritesOutsideTheOpenSlotOrRegionAreRefused) {
    TestDevice device({"--set", "regionlength=4096"});
    EXPECT_EQ(errorCode(device.client.transact(writeFill(2, 0, 128, 0))), 4); // nothing opened
    ASSERT_TRUE(isOk(device.client.transact(openSlotWrite(2, "X"))));
    EXPECT_EQ(errorCode(device.client.transact(writeFill(3, 0, 128, 0))), 4);
    // Offset 4096 is the first one past a region of 4096 bytes. The next request starts inside but
    // is one block too long (4096 + 128 = 4224), and a fill of nothing is refused as well.
    EXPECT_EQ(errorCode(device.client.transact(writeFill(2, 4096, 128, 0))), 8);
    EXPECT_EQ(errorCode(device.client.transact(writeFill(2, 0, 4224, 0))), 8);
    EXPECT_EQ(errorCode(device.client.transact(writeFill(2, 0, 0, 0))), 8);
    EXPECT_EQ(errorCode(device.client.transact(closeSlotWrite(3, 0))), 4);
}

TEST(SimCommand, DeleteRemovesAModifiedImageButNotTheOriginal) {
    TestDevice device;
    EXPECT_TRUE(isOk(device.client.transact(deleteSlot(2))));
    EXPECT_FALSE(device.sim.slotPresent(2));
    EXPECT_TRUE(device.sim.slotImage(2).empty());
    EXPECT_EQ(device.client.transact(ReadSlotStatus)[2], 0x01);
    EXPECT_EQ(errorCode(device.client.transact(deleteSlot(1))), 4);
    EXPECT_EQ(errorCode(device.client.transact(deleteSlot(5))), 4);
    EXPECT_TRUE(device.sim.slotPresent(1));
}

TEST(SimCommand, LanguagesAndSetLanguage) {
    TestDevice device;
    Bytes reply = device.client.transact(ReadLanguages);
    ASSERT_TRUE(isOk(reply));
    EXPECT_EQ(reply[2], 0);
    ASSERT_EQ(reply[3], 6);
    ASSERT_EQ(reply.size(), 4u + 6 * 16 + 1);
    // An entry is 16 bytes, a name padded to 15 and one closing byte; entry i starts at 4 + i *
    // 16.
    EXPECT_EQ(text(reply, 4, 16), "ITALIANO       " + std::string(" "));
    EXPECT_EQ(text(reply, 4 + 3 * 16, 16), "FRANCAIS       0");
    EXPECT_EQ(text(reply, 4 + 5 * 16, 16), "POLSKI         2");

    EXPECT_TRUE(isOk(device.client.transact(setLanguage(5))));
    EXPECT_EQ(device.sim.currentLanguage(), 5);
    EXPECT_EQ(device.client.transact(ReadLanguages)[2], 5);
    // Six languages have the indexes 0 to 5, so 6 is the first one refused, and the refusal must
    // leave the current language alone.
    Bytes refused = device.client.transact(setLanguage(6));
    EXPECT_EQ(errorCode(refused), 13);
    EXPECT_EQ(device.sim.currentLanguage(), 5);

    // The starting index is reported as given, even though 7 lies outside a list of two. A closing
    // byte written as 0x81 becomes that raw byte, while a plain 1 stays the character.
    TestDevice other({"--set", "languages=EESTI:0x81|SUOMI:1", "--set", "language=7"});
    reply = other.client.transact(ReadLanguages);
    EXPECT_EQ(reply[2], 7);
    EXPECT_EQ(reply[3], 2);
    EXPECT_EQ(reply[4 + 15], 0x81);
    EXPECT_EQ(reply[4 + 31], '1');
}

TEST(SimCommand, SeedKeyFollowsTheKeyFunction) {
    struct Case {
        std::string seed;
        int accessCode;
        Bytes key;
    };
    // First row, with code 1234 = 0x04D2: 0x12 ^ 0x04 = 0x16, rotated left by 3 is 0xB0, plus 0x56
    // gives 0x06 after the carry is dropped. 0x34 ^ 0xD2 = 0xE6, rotated by 5 is 0xDC, plus 0x06
    // gives 0xE2. 0x56 ^ 0xE2 ^ 0xA5 = 0x11, plus 0x04 gives 0x15. The third row makes the last
    // addition overflow: 0xA5 + 0xFF = 0xA4.
    const Case cases[] = {
        {"123456", 1234, {0x06, 0xE2, 0x15}},
        {"000000", 0, {0x00, 0x00, 0xA5}},
        {"FFFFFF", 65535, {0xFF, 0xFF, 0xA4}},
        {"A0057E", 2004, {0xBB, 0xF5, 0x35}},
    };
    for (const auto& c : cases) {
        TestDevice device({"--set", "seed=" + c.seed, "--set", "accesscode=" + std::to_string(c.accessCode)});
        ASSERT_TRUE(isOk(device.client.transact(beginProgramming(c.accessCode))));
        Bytes seed = device.client.transact(RequestSeed);
        ASSERT_TRUE(isOk(seed));
        Bytes wrong = c.key;
        wrong[2] ^= 0x01;
        EXPECT_EQ(errorCode(device.client.transact(sendKey(wrong))), 14);
        EXPECT_EQ(device.sim.family(), 1);
        // A refused key spends the seed.
        EXPECT_EQ(errorCode(device.client.transact(sendKey(c.key))), 14);
        // With the seed fixed by the option, a new request hands out the same three bytes, so the
        // key from the table holds again.
        ASSERT_TRUE(isOk(device.client.transact(RequestSeed)));
        EXPECT_TRUE(isOk(device.client.transact(sendKey(c.key)))) << c.seed;
        EXPECT_EQ(device.sim.family(), 0);
        for (int slot = 1; slot <= 4; ++slot)
            EXPECT_FALSE(device.sim.slotPresent(slot));
        EXPECT_EQ(device.client.transact(ReadSlotStatus)[2], 0x00);
    }
}

TEST(SimCommand, RandomSeedStillErasesWithTheRightKey) {
    TestDevice device;
    EXPECT_EQ(errorCode(device.client.transact(RequestSeed)), 14); // no programming begun
    ASSERT_TRUE(isOk(device.client.transact(beginProgramming())));
    Bytes seed = device.client.transact(RequestSeed);
    ASSERT_EQ(seed.size(), 6u);
    auto rotl = [](uint8_t v, int n) { return static_cast<uint8_t>(v << n | v >> (8 - n)); };
    uint8_t hi = 1234 >> 8, lo = 1234 & 0xFF;
    // Each byte of the key feeds the next one, so the order is fixed, and the casts drop the carry
    // as 8-bit arithmetic does.
    auto k0 = static_cast<uint8_t>(rotl(seed[2] ^ hi, 3) + seed[4]);
    auto k1 = static_cast<uint8_t>(rotl(seed[3] ^ lo, 5) + k0);
    auto k2 = static_cast<uint8_t>((seed[4] ^ k1 ^ 0xA5) + hi);
    EXPECT_TRUE(isOk(device.client.transact(sendKey({k0, k1, k2}))));
    EXPECT_EQ(device.sim.family(), 0);
}

TEST(SimCommand, FirmwareProgrammingStoresTheImageAndCodesTheFamily) {
    struct Case {
        std::string head;
        int family;
        std::string firmware;
    };
    // An F and three digits at the very start set the family, and _210 behind them sets the
    // firmware to S02.10. Without that part the firmware text stays as it was.
    const Case cases[] = {
        {"F057_210", 57, "S02.10"},
        {"F013", 13, "S01.05"},
        {"XF013_210", 0, "S01.05"}, // not a family firmware: the coding stays
    };
    for (const auto& c : cases) {
        TestDevice device({"--set", "family=0"});
        ASSERT_TRUE(isOk(device.client.transact(beginProgramming())));
        Bytes firmware(2048);
        // 251 does not divide 1024, so the second block starts with 20 instead of 0. Blocks stored
        // twice or in the wrong order would therefore show in the final comparison.
        for (size_t i = 0; i < firmware.size(); ++i)
            firmware[i] = static_cast<uint8_t>(i % 251);
        std::copy(c.head.begin(), c.head.end(), firmware.begin());
        for (size_t offset = 0; offset < firmware.size(); offset += 1024)
            ASSERT_TRUE(isOk(device.client.transact(
                programBlock(Bytes(firmware.begin() + static_cast<long>(offset),
                                   firmware.begin() + static_cast<long>(offset) + 1024)))));
        EXPECT_EQ(device.sim.family(), 0); // nothing changes before the end
        ASSERT_TRUE(isOk(device.client.transact(EndProgramming)));
        EXPECT_EQ(device.sim.family(), c.family) << c.head;
        EXPECT_EQ(device.sim.stateValue("firmware"), c.firmware);
        EXPECT_EQ(device.sim.lastFirmware(), firmware);
    }
}

TEST(SimCommand, ProgrammingOutOfSequenceIsRefused) {
    TestDevice device;
    EXPECT_EQ(errorCode(device.client.transact(programBlock(Bytes(1024, 0x11)))), 4);
    EXPECT_EQ(errorCode(device.client.transact(EndProgramming)), 4);
    ASSERT_TRUE(isOk(device.client.transact(beginProgramming())));
    // Programming has begun here but no block was sent, which has its own code, 6, apart from the
    // 4 for a missing beginning.
    Bytes empty = device.client.transact(EndProgramming);
    EXPECT_EQ(errorCode(empty), 6);
    EXPECT_TRUE(device.sim.lastFirmware().empty());
}

TEST(SimCommand, RequestChecks) {
    struct Case {
        const char* what;
        Bytes raw;
        int code;
    };
    // One device takes all of these in turn, so each refusal must also leave it ready for the next
    // request. In the first row 0x01 + 0x0A makes 0x0B, so 0x0C is a wrong checksum. Offset 131072
    // is the first past the image, and 64 is the middle of a 128-byte block.
    const Case cases[] = {
        {"checksum", {0x01, 0x0A, 0x0C}, 2},
        {"length of a ping", SimClient::frame({0x02, 0x0A, 0x00}), 3},
        {"length of a block read", SimClient::frame({0x04, 0x04, 0x01, 0x00, 0x00}), 3},
        {"unknown command", SimClient::frame({0x01, 0x55}), 4},
        {"slot code", SimClient::frame(readBlock(5, 0)), 4},
        {"slot code 0", SimClient::frame(readBlock(0, 0)), 4},
        {"offset past the image", SimClient::frame(readBlock(1, 131072)), 8},
        {"offset inside a block", SimClient::frame(readBlock(1, 64)), 8},
        {"access code to read", SimClient::frame(openSlotRead(4321)), 4},
        {"access code to write", SimClient::frame(openSlotWrite(2, "X", 4321)), 4},
        {"access code to program", SimClient::frame(beginProgramming(4321)), 4},
        {"slot to write", SimClient::frame(openSlotWrite(5, "X")), 4},
    };
    TestDevice device;
    for (const auto& c : cases) {
        Bytes reply = device.client.transactRaw(c.raw);
        EXPECT_EQ(errorCode(reply), c.code) << c.what;
        // Every error reply carries the device's own text: length byte 3 + text.
        ASSERT_GE(reply.size(), 6u) << c.what;
        EXPECT_EQ(reply[0], 3 + errorText(reply).size()) << c.what;
        EXPECT_EQ(reply[2], 0x00);
    }
    EXPECT_TRUE(device.sim.slotPresent(2)); // a refused write opened nothing
}

} // namespace
} // namespace trvtest
