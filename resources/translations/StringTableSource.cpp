// Writes the string table as C++ source for lupdate: every entry in the context "StringTable", the Italian
// text as source and the id as disambiguation, the way the language module loader looks them up.

#include "base/StringTable.h"

#include <iostream>
#include <string>

namespace {

std::string Literal(const char* text) {
    std::string literal = "\"";
    for (const char* p = text; *p; ++p) {
        switch (*p) {
        case '"':
            literal += "\\\"";
            break;
        case '\\':
            literal += "\\\\";
            break;
        case '\n':
            literal += "\\n";
            break;
        default:
            literal += *p;
        }
    }
    return literal + "\"";
}

} // namespace

int main() {
    for (const StringTableEntry& entry : StringTableEntries())
        std::cout << "QT_TRANSLATE_NOOP3(\"StringTable\", " << Literal(entry.italian) << ", \"" << entry.id
                  << "\");\n";
    return 0;
}
