#pragma once

// The commands that need no device: the workshop journal and the comparison of two images.

#include "cli/CliArguments.h"
#include "cli/CliOutput.h"

// `trvctl journal`: the workshop journal as lines, JSON or CSV. Returns the exit status.
int ListJournal(const CCliArguments& args, CCliOutput& output);

// `trvctl diff A B`: the regions in which two images differ and the verdict. Returns the exit status.
int DiffFiles(const CCliArguments& args, CCliOutput& output);
