#pragma once

#include <string>
#include <string_view>

// Text is UTF-8 inside the program; Windows calls take UTF-16. These convert at that boundary.
std::wstring Widen(std::string_view text);
std::string Narrow(std::wstring_view text);
