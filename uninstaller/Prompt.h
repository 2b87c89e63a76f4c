#pragma once

#include <string>

enum class EButtons { Ok, OkCancel, YesNo };
enum class EAnswer { Ok, Cancel, Yes, No };

// A message box without owner and icon; the caption is the script's title.
class CPrompt {
public:
    virtual ~CPrompt() = default;
    virtual EAnswer Show(const std::string& title, const std::string& text, EButtons buttons) = 0;
};
