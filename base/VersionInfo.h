#pragma once

#include <array>
#include <string>
#include <string_view>

// The program file's version block: the build puts its file version (four numbers), file description and
// product name into the program file, and these read it back. The block is text, one "name=value" a line:
// "FileVersion=2.0.0.572", "Translation=041004b0" (language and code page, as eight hexadecimal digits), then
// the strings under that translation ("041004b0\FileDescription=...", "041004b0\ProductName=...").

// Fills what the running program file's block provides and leaves the rest unchanged. Returns 0 when the
// block was read, 1 when the program file has none, -1 when it could not be read.
int GetVersionInfo(std::string& version, std::string& description, std::string& product);

// As GetVersionInfo, from the text of a block.
void VersionInfoFromBlock(std::string_view block, std::string& version, std::string& description,
                          std::string& product);

// "2.0" for 2.0.0.x; a third number from 1 to 26 adds its letter ("2.0b" for 2.0.2.x); then the platform
// suffix.
std::string VersionText(const std::array<unsigned, 4>& fileVersion);

// The running system's name as the version text ends with it: " - Linux".
std::string PlatformSuffix();

// The string id of the program's title in the caption and the about box: "TRV2004 per Windows" names the
// system it runs on, so other systems have a title of their own ("TRV2004 per Linux").
int ProgramTitleId();

// The block of a program file; same results as GetVersionInfo.
int ReadVersionBlock(const std::string& programFile, std::string& block);

// The running program's file, readable even when it was replaced on disk after the start.
std::string RunningProgramFile();
