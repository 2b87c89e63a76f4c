#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// One entry of the device's language list: up to 15 characters of name and the class marker byte.
struct SimLanguage {
    std::string name;
    uint8_t marker = ' ';
};

// Everything the simulated device keeps across power cycles. With a folder it lives in:
//   device.txt   key=value lines (see keyText() for the keys)
//   slotN.bin    content of slot N (1..4), exactly imageSize bytes; a missing file is erased Data Flash
//   firmware.bin the last firmware image programmed
// Every file is replaced through a temporary file and a rename, so a reader never sees half a file.
class CSimState {
public:
    static constexpr int SlotCount = 4;
    static constexpr int DescriptionLength = 16;
    static constexpr int MaxLanguages = 15;
    static constexpr int MaxBlockSize = 8185; // a data write frame of 7 + block size bytes fits 8192
    static constexpr int MaxIdentityText = 227;

    std::string hardware = "H01.00";
    std::string firmware = "S01.05";
    int family = 1;
    int mCode = 0;
    std::string rCode = "0000"; // the first two hex digits are the R code
    std::string description = "Brumantis OBD Programmer";
    int accessCode = 1234;
    int imageSize = 131072;
    int blockSize = 128;
    int regionOffset = 0;
    int regionLength = 0; // 0: up to the end of the image
    std::array<bool, SlotCount> present{};
    std::array<std::string, SlotCount> slotDescription; // always 16 characters, blank-padded
    std::array<std::vector<uint8_t>, SlotCount> slotImage;
    std::vector<SimLanguage> languages;
    int currentLanguage = 0;
    std::string seed; // six hex digits for a fixed seed; empty for a random one
    std::vector<uint8_t> lastFirmware;

    // The default device: coded for family 1, an original and one modified image, six languages.
    CSimState();

    // Sets one key as it is written in device.txt; false with a message when the key or value is not valid.
    bool set(const std::string& key, const std::string& value, std::string& error);
    // Checks what single keys cannot: sizes that must agree with each other.
    bool check(std::string& error) const;
    // The region of a slot that an upload sends.
    int effectiveRegionLength() const { return regionLength > 0 ? regionLength : imageSize - regionOffset; }

    // Binds the state to a folder. A folder without device.txt is taken as a new device and keeps the
    // defaults; otherwise the folder's keys and slot files replace them (no slots unless named).
    bool load(const std::filesystem::path& dir, std::string& error);
    // Puts default content into the present slots after the image size is final (new devices only).
    void fillDefaultImages();
    bool isNew() const { return isNew_; }
    // Gives every slot an image of imageSize bytes, erased where nothing was loaded.
    void sizeImages();

    // What changed since the last save; save() writes only that, and nothing without a folder.
    void markChanged() { textChanged_ = true; }
    void markSlotChanged(int slot) { slotChanged_[slot - 1] = true; }
    void markFirmwareChanged() { firmwareChanged_ = true; }
    void markAllChanged();
    bool save(std::string& error);

    std::string keyText() const;

private:
    std::filesystem::path dir_;
    bool isNew_ = true;
    bool textChanged_ = false;
    std::array<bool, SlotCount> slotChanged_{};
    bool firmwareChanged_ = false;
};
