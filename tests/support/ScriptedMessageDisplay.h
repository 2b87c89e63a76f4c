#pragma once

#include "base/MessageDisplay.h"

#include <deque>
#include <vector>

// Answers the program's message boxes from a script and records every box shown. Installs itself for its
// lifetime. A box with no scripted answer left is answered with its default button, like pressing Enter.
class ScriptedMessageDisplay : public IMessageDisplay {
public:
    ScriptedMessageDisplay();
    ~ScriptedMessageDisplay() override;
    ScriptedMessageDisplay(const ScriptedMessageDisplay&) = delete;
    ScriptedMessageDisplay& operator=(const ScriptedMessageDisplay&) = delete;

    // Queues the Windows identifiers of the buttons to press, one per box, in order.
    void Answer(std::initializer_list<int> buttons);

    int Show(const MessageBoxRequest& box) override;

    const std::vector<MessageBoxRequest>& Shown() const { return shown_; }
    // The last box shown; fails the test when none was.
    const MessageBoxRequest& Last() const;

private:
    std::deque<int> answers_;
    std::vector<MessageBoxRequest> shown_;
};
