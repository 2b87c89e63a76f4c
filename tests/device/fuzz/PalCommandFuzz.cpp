// Feeds arbitrary reply bytes, delivered in arbitrary pieces, to every device command.
#include "device/PalCommand.h"
#include "tests/support/FakeFtdi.h"
#include "tests/support/FakeSerial.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace {

// Only the length, up to 131,072 bytes, comes from the fuzz input. A fixed fill saves that input
// for the replies.
std::vector<std::uint8_t> Image(FuzzedDataProvider& input) {
    return std::vector<std::uint8_t>(input.ConsumeIntegralInRange<size_t>(0, 0x20000), 0x5A);
}

// Runs one command chosen by the input. Results are ignored because garbled replies are expected
// to fail; what counts is that no call crashes or trips a sanitizer.
void RunCommand(CPalCmd& cmd, FuzzedDataProvider& input) {
    std::string hardware, firmware, description;
    int a = 0, b = 0, c = 0;
    std::array<bool, 4> present{};
    std::array<std::string, 3> descriptions;
    std::vector<std::string> names;
    std::vector<int> indices;
    std::array<std::uint8_t, 3> seed{};
    // The range reaches one below zero and one past the end of the largest image, so 0x20001 lies
    // outside even a full buffer of 0x20000 bytes.
    const int offset = input.ConsumeIntegralInRange(-1, 0x20001);
    // Values 0 to 15 have their own case and 16 falls to the default.
    switch (input.ConsumeIntegralInRange(0, 16)) {
    case 0:
        cmd.Ping();
        break;
    case 1:
        cmd.ReadIdentity(hardware, firmware, a, b, c, description);
        break;
    case 2:
        cmd.ReadSlotStatus(present, descriptions);
        break;
    case 3:
        cmd.OpenSlotRead(input.ConsumeIntegral<std::uint16_t>(), a);
        break;
    case 4: {
        std::vector<std::uint8_t> image = Image(input);
        cmd.ReadBlock(input.ConsumeIntegral<std::uint8_t>(), image, offset, a);
        break;
    }
    case 5:
        cmd.OpenSlotWrite(input.ConsumeIntegralInRange(1, 4), "fuzz", 1234, a, b);
        break;
    case 6: {
        const std::vector<std::uint8_t> region = Image(input);
        // The block length may be negative or far larger than the region, independently of the
        // offset.
        cmd.WriteBlock(2, region, input.ConsumeBool(), input.ConsumeIntegralInRange(-1, 0x1000000), offset);
        break;
    }
    case 7:
        cmd.CloseSlotWrite(2, input.ConsumeIntegral<std::uint16_t>());
        break;
    case 8:
        cmd.DeleteSlot(3);
        break;
    case 9:
        cmd.SetLanguageClass(input.ConsumeIntegralInRange(0, 9));
        cmd.ReadLanguages(a, names, indices);
        break;
    case 10:
        cmd.SetLanguage(input.ConsumeIntegral<std::uint8_t>());
        break;
    case 11:
        cmd.BeginProgramming(1234);
        break;
    case 12: {
        const std::vector<std::uint8_t> image = Image(input);
        cmd.SendProgramBlock(image, offset);
        break;
    }
    case 13:
        cmd.EndProgramming();
        break;
    case 14:
        cmd.RequestSeed(seed);
        break;
    case 15:
        // The seed is local to this call, so the key is computed from zeros and not from an
        // earlier seed request.
        cmd.SendKey(CPalCmd::ComputeKey(seed, 1234));
        break;
    default:
        cmd.GetBlockSize();
        break;
    }
}

} // namespace

// Builds a fresh command object for each input, then runs up to 16 commands on it, so state left
// by one command is carried into the next.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    auto channel = std::make_unique<CFakeSerial>();
    // The reference is taken before ownership moves to the command object, and stays valid as long
    // as that object lives.
    CFakeSerial& fake = *channel;
    CPalCmd cmd(std::move(channel), std::make_unique<CUSB>(FakeFtdi()));
    cmd.OpenComPort(1);
    fake.chunk = input.ConsumeIntegralInRange(0, 300);
    for (int step = 0; step < 16 && input.remaining_bytes() > 0; ++step) {
        // Up to five replies, one for each try of a block command.
        for (int reply = input.ConsumeIntegralInRange(1, 5); reply > 0; --reply) {
            // Lengths go up to 16 bytes beyond the command buffer, so replies too long for it
            // occur as well.
            const auto length = input.ConsumeIntegralInRange<size_t>(0, CPalCmd::BufferSize + 16);
            // When less input is left than asked for, ConsumeBytes returns what there is, so the
            // last reply may be shorter or empty.
            fake.replies.push_back(input.ConsumeBytes<std::uint8_t>(length));
        }
        RunCommand(cmd, input);
    }
    return 0;
}
