/*
 * Fixture base that keeps a test's files under Root, against which the helpers resolve their
 * relative names. Those names must not start with "/", because joining an absolute path would
 * discard Root.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

// A fresh folder per test, removed afterwards, with helpers to lay out files in it.
class TempTree : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X characters, so this must be a writable array,
        // not a pointer to a literal.
        char pattern[] = "/tmp/trv-files-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        Root = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(Root); }

    std::filesystem::path Write(const std::string& relative, const std::string& data = "x") {
        const auto path = Root / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << data;
        return path;
    }
    std::filesystem::path Folder(const std::string& relative) {
        std::filesystem::create_directories(Root / relative);
        return Root / relative;
    }
    // A missing file reads as an empty string; use Exists to tell the two apart.
    std::string Read(const std::string& relative) const {
        std::ifstream in(Root / relative, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    bool Exists(const std::string& relative) const { return std::filesystem::exists(Root / relative); }

    std::filesystem::path Root;
};
