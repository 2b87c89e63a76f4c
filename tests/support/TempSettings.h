#pragma once

#include "base/ProgramFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// A temporary folder for one test holding the settings root (XDG_CONFIG_HOME), the user's data
// (XDG_DATA_HOME) and the program folder, so that no test touches the user's real settings or tables. Removed
// with everything in it at the end.
class CTempSettings {
public:
    CTempSettings() {
        std::string pattern = (std::filesystem::temp_directory_path() / "trvtest.XXXXXX").string();
        root = ::mkdtemp(pattern.data());
        configHome.Set(ConfigHome());
        dataHome.Set(DataHome());
        std::filesystem::create_directories(ProgramDir());
        SetProgramFolder(ProgramDir());
    }
    ~CTempSettings() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    CTempSettings(const CTempSettings&) = delete;
    CTempSettings& operator=(const CTempSettings&) = delete;

    const std::filesystem::path& Root() const { return root; }
    std::filesystem::path ConfigHome() const { return root / "config"; }
    std::filesystem::path DataHome() const { return root / "data"; }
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
    // An environment variable set for the test's lifetime.
    class CVariable {
    public:
        explicit CVariable(const char* name) : name(name) {
            const char* old = std::getenv(name);
            had = old != nullptr;
            if (had)
                value = old;
        }
        ~CVariable() {
            if (had)
                ::setenv(name, value.c_str(), 1);
            else
                ::unsetenv(name);
        }
        void Set(const std::filesystem::path& path) const { ::setenv(name, path.c_str(), 1); }

    private:
        const char* name;
        std::string value;
        bool had = false;
    };

    std::filesystem::path root;
    CVariable configHome{"XDG_CONFIG_HOME"};
    CVariable dataHome{"XDG_DATA_HOME"};
};
