#pragma once

// Whether the platform's file names differ by case alone: "DUP.BIN" and "dup.bin" are two files on Linux, one
// on Windows.
bool CaseSeparatesFileNames();
