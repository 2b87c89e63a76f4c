#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// How one block of an upload region travels to the device.
enum class BlockForm {
    Skip, // every byte 0xFF: the erased state of the device's Data Flash, so nothing is sent
    Fill, // every byte the same other value: one short fill command
    Data, // anything else: the block's bytes
};

BlockForm ClassifyBlock(std::span<const std::uint8_t> block);

// Low 16 bits of the sum of the region's bytes; the device checks it when the slot is closed.
std::uint16_t RegionChecksum(std::span<const std::uint8_t> region);

// 0 when the region that the device names lies inside the loaded file and splits into whole blocks of a
// usable size; otherwise the id of the message that refuses the file.
int CheckUploadRegion(std::size_t fileSize, int regionOffset, int regionLength, int blockSize);

// The 16 blank-padded, unterminated bytes that the device keeps with a slot.
using DescriptionField = std::array<char, 16>;

// Fills the description field for a slot from what the user typed (blanks around it removed; the original
// always carries "..."). Returns 0, or the id of the message that refuses the text: none typed, or a
// character outside Latin-1 or a control character.
int MakeDescriptionField(int slot, const std::string& typed, DescriptionField& field);

// Id of the question that confirms writing into a slot.
int UploadConfirmationId(int slot, bool slotPresent);

// Asks that question and returns the button pressed. Writing over an image, or the original at all, cannot be
// undone: that question defaults to No.
int AskUploadConfirmation(int slot, bool slotPresent);
