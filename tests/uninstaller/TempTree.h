/*
 * Gives a test a folder tree of its own and points the process's environment at it, so that code
 * looking up its home, configuration or data folder lands inside. Construct it before such code
 * reads the environment. The variables keep their values after the destructor has deleted the
 * tree.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

// A temporary folder that is HOME, XDG_CONFIG_HOME and XDG_DATA_HOME for the test, removed afterwards.
class CTempTree {
public:
    CTempTree() {
        // mkdtemp writes the chosen name over the six X, so it needs a writable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "uninst-XXXXXX").string();
        root = mkdtemp(pattern.data());
        setenv("HOME", (root / "home").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (root / "home/.config").c_str(), 1);
        setenv("XDG_DATA_HOME", (root / "home/.local/share").c_str(), 1);
        std::filesystem::create_directories(root / "home/.config/BRUMANTIS");
    }
    ~CTempTree() {
        std::error_code error;
        std::filesystem::remove_all(root, error);
    }

    std::string Path(const std::string& relative) const { return (root / relative).string(); }

    void Write(const std::string& relative, const std::string& content) const {
        std::filesystem::create_directories((root / relative).parent_path());
        std::ofstream(root / relative, std::ios::binary) << content;
    }

    std::string Read(const std::string& relative) const {
        std::ifstream in(root / relative, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    bool Exists(const std::string& relative) const {
        std::error_code error;
        // symlink_status does not follow links, so a dangling link still exists.
        return std::filesystem::exists(std::filesystem::symlink_status(root / relative, error));
    }

    std::filesystem::path root;
};
