#pragma once

#include <string>

// Keeps the short description typed in the file dialog for the file saved under `selectedPath`, in the system
// table store; an empty description removes the one kept. 0 for success.
int StoreFileDescription(const std::string& selectedPath, const std::string& selectedDescription);
