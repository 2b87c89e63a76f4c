/*
 * Fills numbered placeholders in string-table texts and interprets the typed answer to a
 * confirmation.
 */
#include "cli/CliTexts.h"

#include "base/StringTable.h"

#include <algorithm>
#include <cctype>
#include <sstream>

std::string CliFormat(int id, std::initializer_list<std::string> values) {
    const std::string text = LoadStr(id);
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // "%1" gives index 0. A character below '1' wraps to a huge index and fails the size test,
        // as does the 9 of a final '%' with up to nine values; such text is copied unchanged.
        const std::size_t index = i + 1 < text.size() ? static_cast<std::size_t>(text[i + 1] - '1') : 9;
        if (text[i] == '%' && index < values.size()) {
            out += values.begin()[index];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

bool IsYesAnswer(const std::string& answer) {
    const std::size_t first = answer.find_first_not_of(" \t\r");
    const std::size_t last = answer.find_last_not_of(" \t\r");
    std::string word = first == std::string::npos ? std::string() : answer.substr(first, last - first + 1);
    // ASCII letters only: the answers of the languages differ from their upper case in ASCII letters alone.
    std::transform(word.begin(), word.end(), word.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (word == "y" || word == "yes")
        return true;
    // Entries are compared as they stand, so the table must hold them in lower case with no blanks
    // around the commas.
    std::istringstream words(LoadStr(CliText::YesWords));
    std::string yes;
    while (std::getline(words, yes, ','))
        if (word == yes)
            return true;
    return false;
}
