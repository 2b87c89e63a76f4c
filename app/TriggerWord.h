#pragma once

#include <string>
#include <string_view>

// A word typed letter by letter, exactly and in order. A wrong character starts the count again and is not
// itself taken as the first letter of a new attempt.
class CTriggerWord {
public:
    explicit CTriggerWord(std::string_view word) : word_(word) {}

    // Takes one typed character; true when it completes the word, which then starts again from its first
    // letter.
    bool KeyPress(char key);

private:
    std::string word_;
    size_t count_ = 0; // letters typed in order so far
};
