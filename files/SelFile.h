#pragma once

#include <cstdint>
#include <string>

#include "files/FileDialogRequest.h"
#include "settings/Rect.h"

// The one way to choose a file to read or a name to save under: runs the file dialog with what the program
// knows about file kinds and with the dialog's remembered place, panel and view.
class CSelFile {
public:
    // The dialog's remembered state lives with the caller (the last-used state); the flags may be null.
    CSelFile(CRect& dialogPlace, bool* dialogExtVisible, int32_t* dialogListType);
    virtual ~CSelFile();

    // Returns 1 when the user confirmed (SelectedPath, SelectedDescription and FilterIndex then hold the
    // choice) and 2 when the dialog was cancelled (SelectedPath then holds DefaultName). ModeLetter 'x' opens
    // an existing file; any other letter saves, and is the kind handed to FixFileName.
    int SelectFile(const std::string& title, const std::string& initialFolder, const std::string& filterList,
                   int32_t& filterIndex, char modeLetter, const std::string& defaultName);

    std::string SelectedPath;
    std::string SelectedDescription;
    CRect& DialogPlace;
    bool* DialogExtVisible;
    int32_t* DialogListType;
    // Each may be empty; the dialog then skips the step that uses it.
    TFixFileName FixFileName;
    TGetFileDescription GetFileDescription;
    TGetKindInfo GetKindInfo;
};
