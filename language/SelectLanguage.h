#pragma once

class QWidget;

// The main window's "Selezione lingua": runs the language dialog and, when a new language was stored, says
// that it shows after a restart (message 605) and restarts the program. True when it ended the program.
bool SelectInterfaceLanguage(QWidget* owner);
