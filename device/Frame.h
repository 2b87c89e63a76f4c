#pragma once

#include <array>
#include <cstdint>
#include <span>

// A frame of the device protocol: a length byte, the command (request) or status (reply), the parameters or
// payload, and a checksum. The length byte counts the command or status and what follows it up to the
// checksum, so a frame is two bytes longer than it says; only a data reply to a block read is framed by the
// block size instead.

inline constexpr std::uint8_t CmdReadIdentity = 0x01;
inline constexpr std::uint8_t CmdReadSlotStatus = 0x02;
inline constexpr std::uint8_t CmdOpenSlotRead = 0x03;
inline constexpr std::uint8_t CmdReadBlock = 0x04;
inline constexpr std::uint8_t CmdOpenSlotWrite = 0x05;
inline constexpr std::uint8_t CmdWriteBlock = 0x06;
inline constexpr std::uint8_t CmdCloseSlotWrite = 0x07;
inline constexpr std::uint8_t CmdReadLanguages = 0x08;
inline constexpr std::uint8_t CmdSetLanguage = 0x09;
inline constexpr std::uint8_t CmdPing = 0x0A;
inline constexpr std::uint8_t CmdDeleteSlot = 0x0B;
inline constexpr std::uint8_t CmdRequestSeed = 0x31;
inline constexpr std::uint8_t CmdSendKey = 0x32;
inline constexpr std::uint8_t CmdBeginProgramming = 0x80;
inline constexpr std::uint8_t CmdSendProgramBlock = 0x81;
inline constexpr std::uint8_t CmdEndProgramming = 0x82;

// No frame, request or reply, is longer.
inline constexpr int LargestFrame = 8192;

// The status of an error reply, whose payload is the error code and its text.
inline constexpr std::uint8_t ErrorStatus = 0x7F;
// The first byte of a data reply to a block read, in place of a length byte.
inline constexpr std::uint8_t DataReplyMark = 0x82;
// An entry of the language list: 15 bytes of name and the class marker.
inline constexpr int LanguageEntrySize = 16;

// The low byte of the sum of `bytes`: the checksum of a frame whose bytes before the checksum they are.
std::uint8_t FrameChecksum(std::span<const std::uint8_t> bytes);
// Numbers travel most significant byte first, in `width` bytes.
void PutFrameNumber(std::uint8_t* at, unsigned int value, int width);
int FrameNumber(const std::uint8_t* at, int width);

// The length of the frame that starts with `lengthByte`.
constexpr int FrameLength(std::uint8_t lengthByte) {
    return lengthByte + 2;
}

// The request of a command without parameters.
constexpr std::array<std::uint8_t, 3> BareRequest(std::uint8_t command) {
    return {1, command, static_cast<std::uint8_t>(1 + command)};
}

inline constexpr std::array<std::uint8_t, 3> PingRequest = BareRequest(CmdPing);
