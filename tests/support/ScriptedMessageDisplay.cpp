/*
 * Takes the place of the message display, keeps a copy of each box and presses the queued buttons
 * in order. Script mistakes are reported with ADD_FAILURE, which marks the test as failed but lets
 * the code under test run on.
 */
#include "tests/support/ScriptedMessageDisplay.h"

#include <algorithm>
#include <gtest/gtest.h>

ScriptedMessageDisplay::ScriptedMessageDisplay() {
    SetMessageDisplay(this);
}

ScriptedMessageDisplay::~ScriptedMessageDisplay() {
    SetMessageDisplay(nullptr);
}

void ScriptedMessageDisplay::Answer(std::initializer_list<int> buttons) {
    answers_.insert(answers_.end(), buttons);
}

int ScriptedMessageDisplay::Show(const MessageBoxRequest& box) {
    shown_.push_back(box);
    if (answers_.empty())
        return box.defaultButton;
    const int answer = answers_.front();
    answers_.pop_front();
    const std::vector<int> offered = ButtonsOf(box.buttons);
    // The button is still returned after the failure is reported, so the caller gets a value the
    // box did not offer.
    if (std::find(offered.begin(), offered.end(), answer) == offered.end())
        ADD_FAILURE() << "scripted answer " << answer << " is not a button of the box \"" << box.text << '"';
    return answer;
}

const MessageBoxRequest& ScriptedMessageDisplay::Last() const {
    static const MessageBoxRequest none;
    if (shown_.empty()) {
        ADD_FAILURE() << "no message box was shown";
        return none;
    }
    return shown_.back();
}
