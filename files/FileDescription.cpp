#include "files/FileDescription.h"

#include "settings/SysTab.h"

int StoreFileDescription(const std::string& selectedPath, const std::string& selectedDescription) {
    return StoreShortDescription(selectedPath, selectedDescription);
}
