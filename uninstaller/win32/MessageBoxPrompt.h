#pragma once

#include "uninstaller/Prompt.h"

// Windows message boxes without owner window and icon.
class CMessageBoxPrompt : public CPrompt {
public:
    EAnswer Show(const std::string& title, const std::string& text, EButtons buttons) override;
};
