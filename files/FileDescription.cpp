/*
 * Forwards path and description unchanged to StoreShortDescription and returns its result.
 */
#include "files/FileDescription.h"

#include "files/SysTab.h"

int StoreFileDescription(const std::string& selectedPath, const std::string& selectedDescription) {
    return StoreShortDescription(selectedPath, selectedDescription);
}
