#include "settings/RegistryHive.h"

#include "base/HomeFolder.h"
#include "settings/TextFile.h"

#include <cstdlib>

// The registry store of POSIX systems: one REGEDIT4 file per root.

namespace {

std::filesystem::path ConfigHome() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute())
        return xdg;
    return HomeFolder() / ".config";
}

} // namespace

CRegistryHive::CRegistryHive(std::string rootName)
    : root(std::move(rootName)), file(Folder() / (root + ".reg")) {}

std::filesystem::path CRegistryHive::Folder() {
    return ConfigHome() / "BRUMANTIS";
}

CHiveContent CRegistryHive::Read() const {
    const auto text = ReadTextFile(file);
    return text ? CHiveContent::Parse(*text, root, file.string()) : CHiveContent(root);
}

void CRegistryHive::Update(const std::function<bool(CHiveContent&)>& change) {
    CHiveContent preview = Read();
    if (!change(preview))
        return;
    CreateFolder(file.parent_path());
    CFileLock lock(file);
    CHiveContent current = Read();
    if (change(current))
        ReplaceTextFile(file, current.Format());
}
