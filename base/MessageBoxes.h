#pragma once

#include "base/MessageDisplay.h"

#include <string>

// The program's message boxes, of a MessageKind with a ButtonSet. Each returns the Windows identifier of the
// button pressed (see MessageButton).

// String Ident of the string table, shown with the program's caption.
int MessageById(int ident, int kind, int buttons);

// Text shown with the program's caption.
int MessageByText(const std::string& text, int kind, int buttons);

int ShowMessageBox(const std::string& caption, const std::string& text, int kind, int buttons);

// A question whose Yes (or OK) destroys data: overwriting or deleting a file, deleting a slot, erasing the
// device. Shown like MessageById with the question kind, but the default is the button that keeps the data
// (No, or Cancel), so that a stray Enter destroys nothing.
int AskBeforeDestroyingById(int ident, int buttons);
int AskBeforeDestroyingByText(const std::string& text, int buttons);

// The program file's name without folder and extension, in upper case.
std::string ProgramCaption();

// The Windows locale id of the interface language, which every box carries; the language store sets it
// whenever the interface language changes. 2048 (the system's default language) until then.
void SetMessageLanguageId(unsigned languageId);
