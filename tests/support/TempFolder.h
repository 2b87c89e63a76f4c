#pragma once

#include "tests/support/ScopedEnvironment.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

// A fresh folder for one test, removed with everything in it at the end; environment variables that the test
// points into it are put back as they were. Relative names are taken from the folder, absolute ones as they
// are.
//
// Laid out for the settings (CTempFolder::Settings), it is the settings root (XDG_CONFIG_HOME = config/), the
// user's data folder (XDG_DATA_HOME = data/) and the program folder (program/), so that no test reads or
// writes the user's settings or tables. Laid out as a home (CTempFolder::Home), it is HOME with its
// XDG_CONFIG_HOME and XDG_DATA_HOME.
class CTempFolder {
public:
    struct SettingsLayout {};
    struct HomeLayout {};
    static constexpr SettingsLayout Settings{};
    static constexpr HomeLayout Home{};

    CTempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "trvtest.XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot create a temporary folder: " +
                                     std::string(std::strerror(errno)));
        root = pattern;
    }
    // Defined in the test support library: the program folder belongs to core.
    explicit CTempFolder(SettingsLayout);
    explicit CTempFolder(HomeLayout) : CTempFolder() {
        environment.Set("HOME", Path("home"));
        environment.Set("XDG_CONFIG_HOME", Path("home/.config"));
        environment.Set("XDG_DATA_HOME", Path("home/.local/share"));
        Folder("home/.config/BRUMANTIS");
    }
    ~CTempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    CTempFolder(const CTempFolder&) = delete;
    CTempFolder& operator=(const CTempFolder&) = delete;

    const std::filesystem::path& Root() const { return root; }
    std::filesystem::path Path(const std::filesystem::path& name) const { return root / name; }
    std::filesystem::path Folder(const std::filesystem::path& name) const {
        std::filesystem::create_directories(Path(name));
        return Path(name);
    }
    std::filesystem::path Write(const std::filesystem::path& name, const std::string& text = {}) const {
        WriteFile(Path(name), text);
        return Path(name);
    }
    std::string Read(const std::filesystem::path& name) const { return ReadFile(Path(name)); }
    // An entry of any kind, a dangling link too.
    bool Exists(const std::filesystem::path& name) const {
        std::error_code ignored;
        return std::filesystem::exists(std::filesystem::symlink_status(Path(name), ignored));
    }

    // Sets a variable until the end of the test.
    void SetEnv(const std::string& name, const std::string& value) { environment.Set(name, value); }

    std::filesystem::path ConfigHome() const { return Path("config"); }
    std::filesystem::path DataHome() const { return Path("data"); }
    std::filesystem::path ProgramDir() const { return Path("program"); }
    std::filesystem::path Hive(const std::string& rootKey = "HKEY_LOCAL_MACHINE") const {
        return ConfigHome() / "BRUMANTIS" / (rootKey + ".reg");
    }

    static std::string ReadFile(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Creates the folders on the way.
    static void WriteFile(const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

private:
    std::filesystem::path root;
    CScopedEnvironment environment;
};
