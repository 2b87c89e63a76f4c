#pragma once

#include "base/ProgramFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// A temporary folder for one test holding the settings root (XDG_CONFIG_HOME) and the program folder, so that
// no test touches the user's real settings or tables. Removed with everything in it at the end.
class CTempSettings {
public:
    CTempSettings() {
        std::string pattern = (std::filesystem::temp_directory_path() / "trvtest.XXXXXX").string();
        root = ::mkdtemp(pattern.data());
        const char* old = std::getenv("XDG_CONFIG_HOME");
        if (old)
            oldConfigHome = old;
        hadConfigHome = old != nullptr;
        ::setenv("XDG_CONFIG_HOME", ConfigHome().c_str(), 1);
        std::filesystem::create_directories(ProgramDir());
        SetProgramFolder(ProgramDir());
    }
    ~CTempSettings() {
        if (hadConfigHome)
            ::setenv("XDG_CONFIG_HOME", oldConfigHome.c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    CTempSettings(const CTempSettings&) = delete;
    CTempSettings& operator=(const CTempSettings&) = delete;

    const std::filesystem::path& Root() const { return root; }
    std::filesystem::path ConfigHome() const { return root / "config"; }
    std::filesystem::path ProgramDir() const { return root / "program"; }
    std::filesystem::path Hive(const std::string& rootKey = "HKEY_LOCAL_MACHINE") const {
        return ConfigHome() / "BRUMANTIS" / (rootKey + ".reg");
    }

    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void Write(const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

private:
    std::filesystem::path root;
    std::string oldConfigHome;
    bool hadConfigHome = false;
};
