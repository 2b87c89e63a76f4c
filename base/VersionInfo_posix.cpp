/*
 * Walks a program file's ELF section table to extract one named section as text. ReadVersionBlock
 * checks the ELF magic and picks the 32-bit or 64-bit layout; FindBlock, written once for both,
 * then reads the header, the section table and the section names in turn. Offsets and sizes come
 * from the file itself, so they are checked against its size before they set a buffer's length or
 * steer a read. The caller's block is assigned only on success.
 */
#include "base/VersionInfo.h"

#include "base/StringTable.h"

#include <cstring>
#include <elf.h>
#include <filesystem>
#include <fstream>
#include <vector>

// On ELF systems the version block is the section ".trv_version" of the program file.

namespace {

constexpr char SectionName[] = ".trv_version";
constexpr size_t MaxBlockSize = 64 * 1024;

// Whether size bytes from offset lie inside a file of fileSize bytes.
bool Fits(uint64_t offset, uint64_t size, uint64_t fileSize) {
    // Subtracting after the first test cannot wrap, while offset + size could: 2^64 - 1 plus 2
    // would come out as 1.
    return offset <= fileSize && size <= fileSize - offset;
}

bool ReadAt(std::ifstream& in, uint64_t offset, void* data, size_t size) {
    in.clear();
    in.seekg(std::streamoff(offset));
    in.read(static_cast<char*>(data), std::streamsize(size));
    return bool(in);
}

template <class Header, class SectionHeader>
int FindBlock(std::ifstream& in, uint64_t fileSize, std::string& block) {
    Header header;
    // The table is read straight into an array of SectionHeader, so the file's entry size must
    // equal the struct's.
    if (!ReadAt(in, 0, &header, sizeof header) || header.e_shentsize != sizeof(SectionHeader) ||
        header.e_shnum == 0 || header.e_shstrndx >= header.e_shnum ||
        !Fits(header.e_shoff, uint64_t(header.e_shnum) * sizeof(SectionHeader), fileSize))
        return -1;
    std::vector<SectionHeader> sections(header.e_shnum);
    if (!ReadAt(in, header.e_shoff, sections.data(), sections.size() * sizeof(SectionHeader)))
        return -1;
    const SectionHeader& namesSection = sections[header.e_shstrndx];
    if (!Fits(namesSection.sh_offset, namesSection.sh_size, fileSize))
        return -1;
    std::string names(namesSection.sh_size, '\0');
    if (!ReadAt(in, namesSection.sh_offset, names.data(), names.size()))
        return -1;
    for (const SectionHeader& section : sections) {
        // An unterminated last name is still safe to compare, since std::string keeps a null after
        // its last character.
        if (section.sh_name >= names.size() || std::strcmp(names.c_str() + section.sh_name, SectionName) != 0)
            continue;
        if (section.sh_size > MaxBlockSize || !Fits(section.sh_offset, section.sh_size, fileSize))
            return -1;
        std::string text(section.sh_size, '\0');
        if (!ReadAt(in, section.sh_offset, text.data(), text.size()))
            return -1;
        // Padding after the first null is dropped; with no null, find gives npos and the whole
        // section is kept.
        block = text.substr(0, text.find('\0'));
        return 0;
    }
    return 1;
}

} // namespace

std::string PlatformSuffix() {
    return " - Linux";
}

int ProgramTitleId() {
    return IdProgramTitleLinux;
}

std::string RunningProgramFile() {
    return "/proc/self/exe";
}

int ReadVersionBlock(const std::string& programFile, std::string& block) {
    std::error_code error;
    const uint64_t fileSize = std::filesystem::file_size(programFile, error);
    std::ifstream in(programFile, std::ios::binary);
    unsigned char ident[EI_NIDENT];
    if (error || !in || !ReadAt(in, 0, ident, sizeof ident) || std::memcmp(ident, ELFMAG, SELFMAG) != 0)
        return -1;
    if (ident[EI_CLASS] == ELFCLASS64)
        return FindBlock<Elf64_Ehdr, Elf64_Shdr>(in, fileSize, block);
    if (ident[EI_CLASS] == ELFCLASS32)
        return FindBlock<Elf32_Ehdr, Elf32_Shdr>(in, fileSize, block);
    return -1;
}
