#pragma once

#include "uninstaller/Prompt.h"

#include <QApplication>
#include <QTranslator>
#include <memory>

// Message boxes with Qt Widgets. The application object is made for the first box only, so that a run that
// shows nothing needs no display.
class CQtPrompt : public CPrompt {
public:
    EAnswer Show(const std::string& title, const std::string& text, EButtons buttons) override;

private:
    int argc = 1;
    char name[12] = "uninstaller";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<QApplication> application;
    std::unique_ptr<QTranslator> translator;
};
