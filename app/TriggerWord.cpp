/*
 * Keeps only a count of matches: for the word "ab", typing "aab" counts 1, 0, 0.
 */
#include "app/TriggerWord.h"

bool CTriggerWord::KeyPress(char key) {
    if (count_ < word_.size())
        count_ = key == word_[count_] ? count_ + 1 : 0;
    if (count_ < word_.size())
        return false;
    count_ = 0;
    return true;
}
