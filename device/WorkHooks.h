#pragma once

#include <functional>

// What a device flow reports while it runs, the same for every flow: the stage that begins, by the
// string-table id of its text, and how far a transfer has come. Either may be left empty. They are called on
// the thread that runs the flow; a window passes them on as queued events. A flow is stopped through the
// command object's cancel flag, not through its hooks.
struct WorkHooks {
    std::function<void(int stageText)> StageBegins;
    std::function<void(int done, int total)> Progress;

    void Stage(int stageText) const {
        if (StageBegins) {
            StageBegins(stageText);
        }
    }
    void Done(int done, int total) const {
        if (Progress) {
            Progress(done, total);
        }
    }
};
