#pragma once

#include "uninstaller/Prompt.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

// Answers message boxes from a list, records every box, and may act on the world before answering (closing a
// running program, say). Running out of answers is a test failure shown as a "<none>" answer: Cancel or No.
class CScriptedPrompt : public CPrompt {
public:
    struct Shown {
        std::string title;
        std::string text;
        EButtons buttons;
    };
    struct Reply {
        EAnswer answer;
        std::function<void()> before = {};
    };

    explicit CScriptedPrompt(std::deque<Reply> replies = {}) : replies(std::move(replies)) {}

    EAnswer Show(const std::string& title, const std::string& text, EButtons buttons) override {
        shown.push_back({title, text, buttons});
        if (replies.empty()) {
            exhausted = true;
            return buttons == EButtons::YesNo ? EAnswer::No : EAnswer::Cancel;
        }
        Reply reply = std::move(replies.front());
        replies.pop_front();
        if (reply.before)
            reply.before();
        return reply.answer;
    }

    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const Shown& box : shown)
            texts.push_back(box.text);
        return texts;
    }

    std::vector<Shown> shown;
    bool exhausted = false;

private:
    std::deque<Reply> replies;
};
