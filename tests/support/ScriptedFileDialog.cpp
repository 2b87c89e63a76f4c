/*
 * Puts a runner in place of the current file dialog runner and answers each request from a queue
 * that the test fills. The runner found at construction is kept and put back at destruction.
 */
#include "tests/support/ScriptedFileDialog.h"

ScriptedFileDialog::ScriptedFileDialog() {
    previous_ = SetFileDialogRunner([this](FileDialogRequest& request) { return Run(request); });
}

ScriptedFileDialog::~ScriptedFileDialog() {
    SetFileDialogRunner(previous_);
}

void ScriptedFileDialog::SetNextFileName(const std::string& path, const std::string& description,
                                         std::optional<int32_t> filterIndex) {
    answers_.push_back({true, path, description, filterIndex});
}

void ScriptedFileDialog::SetNextCancel() {
    answers_.push_back({false, {}, {}, std::nullopt});
}

int ScriptedFileDialog::Run(FileDialogRequest& request) {
    // Recorded before the answer overwrites Path and FilterIndex, so the call keeps what the
    // caller passed in.
    calls_.push_back({request.Title, request.InitialFolder, request.FilterList, request.FilterIndex,
                      request.ModeLetter, request.Path});
    // An empty queue and a scripted cancel end alike, with the request unchanged; only the
    // scripted one has an entry to remove.
    if (answers_.empty() || !answers_.front().confirm) {
        if (!answers_.empty())
            answers_.pop_front();
        return FileDialogCancelled;
    }
    const Answer answer = answers_.front();
    answers_.pop_front();
    request.Path = answer.path;
    request.Description = answer.description;
    if (answer.filterIndex)
        request.FilterIndex = *answer.filterIndex;
    return FileDialogConfirmed;
}
