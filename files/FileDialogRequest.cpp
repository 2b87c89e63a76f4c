/*
 * Keeps one process-wide dialog runner, which SetFileDialogRunner swaps and RunFileDialog calls;
 * the empty runner it starts with stands for a cancelled dialog.
 */
#include "files/FileDialogRequest.h"

#include <utility>

namespace {

FileDialogRunner& InstalledRunner() {
    static FileDialogRunner runner;
    return runner;
}

} // namespace

FileDialogRunner SetFileDialogRunner(FileDialogRunner runner) {
    return std::exchange(InstalledRunner(), runner);
}

int RunFileDialog(FileDialogRequest& request) {
    const FileDialogRunner& runner = InstalledRunner();
    return runner ? runner(request) : FileDialogCancelled;
}
