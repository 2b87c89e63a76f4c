#pragma once

#include "files/FileDialogRequest.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

// Answers SelectFile from a script instead of showing the file dialog, and records every choice asked for.
// Installs itself for its lifetime. A choice with no scripted answer left is cancelled.
class ScriptedFileDialog {
public:
    ScriptedFileDialog();
    ~ScriptedFileDialog();
    ScriptedFileDialog(const ScriptedFileDialog&) = delete;
    ScriptedFileDialog& operator=(const ScriptedFileDialog&) = delete;

    // The next choice is confirmed with Path as the chosen full path (taken as it is: no extension is added),
    // Description as the short description and, when given, FilterIndex as the filter chosen.
    void SetNextFileName(const std::string& path, const std::string& description = {},
                         std::optional<int32_t> filterIndex = std::nullopt);
    // The next choice is cancelled.
    void SetNextCancel();

    // What one choice asked for, as it came in.
    struct Call {
        std::string Title;
        std::string InitialFolder;
        std::string FilterList;
        int32_t FilterIndex;
        char ModeLetter;
        std::string DefaultName;
    };
    const std::vector<Call>& Calls() const { return calls_; }

private:
    struct Answer {
        bool confirm;
        std::string path;
        std::string description;
        std::optional<int32_t> filterIndex;
    };
    int Run(FileDialogRequest& request);

    std::deque<Answer> answers_;
    std::vector<Call> calls_;
    FileDialogRunner previous_;
};
