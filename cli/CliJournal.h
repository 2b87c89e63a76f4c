#pragma once

#include "cli/CliArguments.h"
#include "cli/CliOutput.h"

// `trvctl journal`: the workshop journal as lines, JSON or CSV. Returns the exit status.
int ListJournal(const CCliArguments& args, CCliOutput& output);
