/*
 * Keeps the device as key=value text plus raw image files and moves it between memory and folder.
 * load() feeds each line of device.txt through set(), the same entry that takes single keys from
 * outside, and keyText() writes the lines that set() reads back, so a change to one side needs the
 * other. set() judges a key alone, check() judges the sizes together. The mark functions raise
 * flags that save() works through and lowers. Images start empty and get their content from
 * load(), fillDefaultImages() or sizeImages().
 */
#include "sim/SimState.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>
#include <unistd.h>

namespace {

const char* const StateFile = "device.txt";
const char* const FirmwareFile = "firmware.bin";

std::string slotFileName(int slot) {
    return "slot" + std::to_string(slot) + ".bin";
}

// The whole text must be one decimal number: from_chars skips no blanks and takes no plus sign,
// and an end short of the last character refuses "12x". `value` is written only on success, so a
// refused key leaves its field as it was.
bool parseInt(const std::string& text, int low, int high, int& value) {
    int parsed = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (ec != std::errc() || end != text.data() + text.size() || parsed < low || parsed > high)
        return false;
    value = parsed;
    return true;
}

// True for an empty text as well, so callers settle the length first.
bool isHex(const std::string& text) {
    return text.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
}

// Also cuts a text longer than `width`; set() refuses such a description before it gets here.
std::string padded(std::string text, size_t width) {
    text.resize(width, ' ');
    return text;
}

std::string rightTrimmed(std::string text) {
    // For a text of blanks alone the search gives npos, and npos + 1 wraps to 0, so everything is
    // erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// Reads entries such as "FRANCAIS:0" or "X:0x1F", split at '|' and then at the first colon.
// Collects them apart from `languages`, so an error in a later entry leaves the old list whole.
bool parseLanguages(const std::string& text, std::vector<SimLanguage>& languages, std::string& error) {
    std::vector<SimLanguage> parsed;
    std::istringstream in(text);
    std::string entry;
    while (!text.empty() && std::getline(in, entry, '|')) {
        SimLanguage language;
        auto colon = entry.find(':');
        // With no colon this is substr(0, npos), the whole entry, and the marker stays a blank.
        language.name = entry.substr(0, colon);
        if (colon != std::string::npos) {
            std::string marker = entry.substr(colon + 1);
            if (marker.size() == 1) {
                // A single character stands for its own code: "0" gives 0x30, while "0x00" gives
                // 0.
                language.marker = static_cast<uint8_t>(marker[0]);
            } else if (marker.size() == 4 && marker.starts_with("0x") && isHex(marker.substr(2))) {
                language.marker = static_cast<uint8_t>(std::stoi(marker.substr(2), nullptr, 16));
            } else {
                error = "class marker \"" + marker + "\" is neither one character nor 0xNN";
                return false;
            }
        }
        if (language.name.size() > 15) {
            error = "language name \"" + language.name + "\" is longer than 15 characters";
            return false;
        }
        parsed.push_back(language);
    }
    if (parsed.size() > CSimState::MaxLanguages) {
        error = "more than 15 languages";
        return false;
    }
    languages = parsed;
    return true;
}

std::string languagesText(const std::vector<SimLanguage>& languages) {
    std::string text;
    for (const auto& language : languages) {
        if (!text.empty())
            text += '|';
        text += language.name;
        // parseLanguages() starts from a blank marker, so leaving it out loses nothing.
        if (language.marker == ' ')
            continue;
        // When read back, a raw '|' would split the entry and a line feed would end the key line,
        // so such markers go out as hex, ':' as ":0x3A".
        if (language.marker > ' ' && language.marker < 0x7F && language.marker != '|' &&
            language.marker != ':') {
            text += ':';
            text += static_cast<char>(language.marker);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, ":0x%02X", language.marker);
            text += hex;
        }
    }
    return text;
}

// A small deterministic generator, so that every new device starts with the same images.
class CByteNoise {
public:
    explicit CByteNoise(uint32_t seed) : state_(seed) {}
    uint8_t next() {
        // Xorshift steps: a state of 0 would stay 0 for ever, so the seed must not be zero.
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<uint8_t>(state_ >> 8);
    }

private:
    uint32_t state_;
};

// An ECU image as they come: code, zeroed areas, calibration tables, long erased runs, an identification
// tail.
std::vector<uint8_t> originalImage(size_t size) {
    // With 131072 bytes: noise to 16383, zeros to 20479, tables to 32767, 0x55 from 65536 to
    // 67583, noise to 98303, and 512 bytes of noise at the end. What no step touches stays 0xFF.
    std::vector<uint8_t> image(size, 0xFF);
    // One generator serves the steps in turn, so changing the length or order of an early area
    // changes the noise of the later ones.
    CByteNoise noise(0x2004);
    auto fillNoise = [&](size_t from, size_t to) {
        for (size_t i = from; i < to && i < size; ++i)
            image[i] = noise.next();
    };
    auto fillByte = [&](size_t from, size_t to, uint8_t value) {
        for (size_t i = from; i < to && i < size; ++i)
            image[i] = value;
    };
    fillNoise(0, size / 8);
    fillByte(size / 8, size / 8 + size / 32, 0x00);
    // The largest value is 15 * 9 + 6 + 3 = 144, which leaves room for the 6 that modifiedImage()
    // adds.
    for (size_t i = size / 8 + size / 32; i < size / 4; ++i)
        image[i] = static_cast<uint8_t>((i % 16) * 9 + (i / 16) % 7 + (noise.next() & 3));
    fillByte(size / 2, size / 2 + size / 64, 0x55);
    fillNoise(size / 2 + size / 64, size * 3 / 4);
    fillNoise(size - size / 256, size);
    return image;
}

// The same image with its calibration tables raised, as a tuner would leave it.
std::vector<uint8_t> modifiedImage(size_t size) {
    std::vector<uint8_t> image = originalImage(size);
    // These bounds must match the table area of originalImage(). The two images then differ just
    // there, by 6 in each byte and without wrapping, as 144 + 6 = 150.
    for (size_t i = size / 8 + size / 32; i < size / 4; ++i)
        image[i] = static_cast<uint8_t>(image[i] + 6);
    return image;
}

bool writeFileAtomically(const std::filesystem::path& path, const void* data, size_t size,
                         std::string& error) {
    std::filesystem::path temporary = path;
    // The temporary file lies in the target's folder, because a rename replaces a file in one step
    // only within one file system; the process id keeps two running simulators from sharing a
    // temporary name.
    temporary += ".tmp" + std::to_string(getpid());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
        // Closing flushes the buffer, so a full disk shows in the stream's state before the
        // rename, and the old file stays in place.
        out.close();
        if (!out) {
            error = "cannot write " + temporary.string();
            std::filesystem::remove(temporary);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        error = "cannot replace " + path.string() + ": " + ec.message();
        // The message is built before this call, which overwrites `ec`.
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

bool readFile(const std::filesystem::path& path, std::vector<uint8_t>& data, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path.string();
        return false;
    }
    data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

} // namespace

CSimState::CSimState() {
    present = {true, true, false, false};
    slotDescription = {padded("...", DescriptionLength), padded("MAPPA STAGE 1", DescriptionLength),
                       padded("", DescriptionLength), padded("", DescriptionLength)};
    languages = {{"ITALIANO", ' '}, {"ENGLISH", ' '}, {"DEUTSCH", ' '},
                 {"FRANCAIS", '0'}, {"ESPANOL", ' '}, {"POLSKI", '2'}};
}

bool CSimState::set(const std::string& key, const std::string& value, std::string& error) {
    // Gives false every time, so a branch can return it directly or after `||`, where it runs only
    // when the parse before it failed.
    auto bad = [&](const std::string& why) {
        error = "state key " + key + "=" + value + ": " + why;
        return false;
    };
    auto number = [&](int low, int high, int& field) {
        return parseInt(value, low, high, field) ||
               bad("not a number from " + std::to_string(low) + " to " + std::to_string(high));
    };
    if (key == "hardware" || key == "firmware") {
        if (value.size() != 6)
            return bad("must be 6 characters");
        (key == "hardware" ? hardware : firmware) = value;
        return true;
    }
    if (key == "family")
        return number(0, 999, family);
    if (key == "mcode")
        return number(0, 999, mCode);
    if (key == "rcode") {
        if (value.size() != 4 || value.find_first_of(" \t") != std::string::npos)
            return bad("must be 4 characters without blanks");
        rCode = value;
        return true;
    }
    if (key == "description") {
        if (value.size() > MaxIdentityText)
            return bad("longer than " + std::to_string(MaxIdentityText) + " characters");
        description = value;
        return true;
    }
    if (key == "accesscode")
        return number(0, 65535, accessCode);
    if (key == "imagesize")
        return number(1, 0xFFFFFF, imageSize);
    if (key == "blocksize")
        return number(1, MaxBlockSize, blockSize);
    if (key == "regionoffset")
        return number(0, 0xFFFFFF, regionOffset);
    // An empty value means up to the end of the image and is kept as 0; a written "0" is refused,
    // which is why keyText() writes the empty form.
    if (key == "regionlength")
        return value.empty() ? (regionLength = 0, true) : number(1, 0xFFFFFF, regionLength);
    if (key == "slots") {
        // "1,3" gives {true, false, true, false}; an empty value names no slot, and a repeated
        // code changes nothing. `present` is replaced only when each item was good.
        std::array<bool, SlotCount> parsed{};
        std::istringstream in(value);
        std::string item;
        while (std::getline(in, item, ',')) {
            int slot = 0;
            if (!parseInt(item, 1, SlotCount, slot))
                return bad("slot codes are 1 to 4, separated by commas");
            parsed[slot - 1] = true;
        }
        present = parsed;
        return true;
    }
    // The length 17 is 4 for "slot", one digit and 12 for ".description"; it is tested first, so
    // key[4] exists.
    if (key.size() == 17 && key.starts_with("slot") && key.ends_with(".description") && key[4] >= '1' &&
        key[4] <= '4') {
        if (value.size() > DescriptionLength)
            return bad("longer than 16 characters");
        slotDescription[key[4] - '1'] = padded(value, DescriptionLength);
        return true;
    }
    if (key == "languages") {
        std::string why;
        return parseLanguages(value, languages, why) || bad(why);
    }
    if (key == "language")
        return number(0, 255, currentLanguage);
    if (key == "seed") {
        if (!value.empty() && (value.size() != 6 || !isHex(value)))
            return bad("must be empty or six hex digits");
        seed = value;
        return true;
    }
    error = "unknown state key " + key;
    return false;
}

bool CSimState::check(std::string& error) const {
    // The default 131072 bytes make 1024 blocks of 128. set() admits no block size below 1, which
    // keeps these divisions from dividing by zero.
    if (imageSize % blockSize != 0) {
        error = "the image size " + std::to_string(imageSize) + " is not a multiple of the block size " +
                std::to_string(blockSize);
        return false;
    }
    // With regionlength at 0 the length is what follows the offset: 65536 into 131072 leaves
    // 65536. An offset at or past the image end makes it zero or negative, which the last test
    // catches.
    if (regionOffset % blockSize != 0 || effectiveRegionLength() % blockSize != 0 ||
        regionOffset + effectiveRegionLength() > imageSize || effectiveRegionLength() <= 0) {
        error = "the upload region must lie inside the image and be made of whole blocks";
        return false;
    }
    for (int slot = 1; slot <= SlotCount; ++slot) {
        const auto& image = slotImage[slot - 1];
        // An empty image passes, because sizeImages() fills it later with the right length.
        if (!image.empty() && image.size() != static_cast<size_t>(imageSize)) {
            error = (dir_ / slotFileName(slot)).string() + " holds " + std::to_string(image.size()) +
                    " bytes, not the image size " + std::to_string(imageSize);
            return false;
        }
    }
    return true;
}

bool CSimState::load(const std::filesystem::path& dir, std::string& error) {
    // From here on save() writes to this folder; while dir_ is empty it writes nothing.
    dir_ = dir;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        error = "cannot create the state folder " + dir.string() + ": " + ec.message();
        return false;
    }
    std::ifstream in(dir / StateFile);
    isNew_ = !in;
    if (isNew_)
        return true;
    // A written device holds just the slots that its file names.
    present.fill(false);
    std::string line;
    // Counts skipped lines too, so that the number in a message is the line an editor shows.
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        // Splits at the first '=', so a value may hold more of them.
        auto equals = line.find('=');
        std::string why;
        // set() gives a reason with each refusal, so an empty `why` after this means that the line
        // had no '='.
        if (equals == std::string::npos || !set(line.substr(0, equals), line.substr(equals + 1), why)) {
            error = (dir / StateFile).string() + ":" + std::to_string(number) + ": " +
                    (why.empty() ? "not a key=value line" : why);
            return false;
        }
    }
    for (int slot = 1; slot <= SlotCount; ++slot) {
        auto path = dir / slotFileName(slot);
        // A slot's file is read even if device.txt does not name the slot; a missing file leaves
        // the image empty for sizeImages().
        if (std::filesystem::exists(path) && !readFile(path, slotImage[slot - 1], error))
            return false;
    }
    return !std::filesystem::exists(dir / FirmwareFile) || readFile(dir / FirmwareFile, lastFirmware, error);
}

// Needs the final image size and slot list. Slots 3 and 4 get no content here, even when present;
// sizeImages() makes them erased.
void CSimState::fillDefaultImages() {
    if (present[0])
        slotImage[0] = originalImage(imageSize);
    if (present[1])
        slotImage[1] = modifiedImage(imageSize);
}

void CSimState::sizeImages() {
    for (auto& image : slotImage)
        if (image.empty())
            image.assign(imageSize, 0xFF);
}

void CSimState::markAllChanged() {
    textChanged_ = true;
    slotChanged_.fill(true);
    // Without firmware there is nothing to write, and no empty firmware.bin is made.
    firmwareChanged_ = !lastFirmware.empty();
}

// Each flag falls only after its write succeeded, so after an error a further call takes up what
// is still unwritten.
bool CSimState::save(std::string& error) {
    if (dir_.empty())
        return true;
    for (int slot = 1; slot <= SlotCount; ++slot) {
        const auto& image = slotImage[slot - 1];
        if (slotChanged_[slot - 1] &&
            !writeFileAtomically(dir_ / slotFileName(slot), image.data(), image.size(), error))
            return false;
        slotChanged_[slot - 1] = false;
    }
    if (firmwareChanged_ &&
        !writeFileAtomically(dir_ / FirmwareFile, lastFirmware.data(), lastFirmware.size(), error))
        return false;
    firmwareChanged_ = false;
    // The key file goes last: it says which slots are present, so it never names content not yet written.
    if (textChanged_) {
        std::string text = keyText();
        if (!writeFileAtomically(dir_ / StateFile, text.data(), text.size(), error))
            return false;
    }
    textChanged_ = false;
    return true;
}

// The output must pass set() line by line when it is loaded again, so each value is written in the
// form that set() accepts.
std::string CSimState::keyText() const {
    std::ostringstream out;
    std::string slots;
    for (int slot = 1; slot <= SlotCount; ++slot)
        if (present[slot - 1])
            slots += (slots.empty() ? "" : ",") + std::to_string(slot);
    out << "# trvsim device state; slotN.bin hold the slot images, firmware.bin the last firmware\n"
        << "hardware=" << hardware << "\n"
        << "firmware=" << firmware << "\n"
        << "family=" << family << "\n"
        << "mcode=" << mCode << "\n"
        << "rcode=" << rCode << "\n"
        << "description=" << description << "\n"
        << "accesscode=" << accessCode << "\n"
        << "imagesize=" << imageSize << "\n"
        << "blocksize=" << blockSize << "\n"
        << "regionoffset=" << regionOffset << "\n"
        << "regionlength=" << (regionLength > 0 ? std::to_string(regionLength) : "") << "\n"
        << "slots=" << slots << "\n";
    // The padding is dropped here and set() puts it back, so a description returns with the same
    // 16 characters.
    for (int slot = 1; slot <= SlotCount; ++slot)
        out << "slot" << slot << ".description=" << rightTrimmed(slotDescription[slot - 1]) << "\n";
    out << "languages=" << languagesText(languages) << "\n"
        << "language=" << currentLanguage << "\n"
        << "seed=" << seed << "\n";
    return out.str();
}
