#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "files/FileListing.h"
#include "settings/Rect.h"

// The kind callbacks of the file dialog besides TGetKindInfo. FixFileName gives a name typed for saving the
// extension of the kind letter (a non-zero result keeps the dialog open); GetFileDescription fills the short
// description of a listed file name.
using TFixFileName = std::function<int(std::string& path, char kindLetter)>;
using TGetFileDescription = std::function<int(const std::string& fileName, std::string& description)>;

// Everything that one file choice hands the file dialog. Path, Description and FilterIndex are written only
// when the user confirms; Place, and ExtVisible and ListType when given, whenever the dialog closes.
struct FileDialogRequest {
    TFixFileName FixFileName;
    TGetFileDescription GetFileDescription;
    TGetKindInfo GetKindInfo;
    std::string DeleteConfirmText;
    std::string OverwriteConfirmText;
    std::array<std::string, 4> ColumnCaptions;
    std::string FolderTypeText;

    std::string Title;
    std::string InitialFolder;
    std::string FilterList; // "description|masks|description|masks..."
    int32_t& FilterIndex;
    char ModeLetter;   // 'x' opens an existing file; any other letter saves under a typed name of that kind
    std::string& Path; // on entry the name offered, after a confirmation the full path chosen
    std::string& Description;
    CRect& Place;
    bool* ExtVisible;
    int32_t* ListType; // 0 details, 1 list
};

// Dialog results.
constexpr int FileDialogConfirmed = 1;
constexpr int FileDialogCancelled = 2;

// Shows the file dialog for one request and returns FileDialogConfirmed or FileDialogCancelled. The GUI
// installs the real dialog; tests install a script. With none installed every choice is cancelled.
using FileDialogRunner = std::function<int(FileDialogRequest& request)>;

// Installs Runner and returns the one installed before.
FileDialogRunner SetFileDialogRunner(FileDialogRunner runner);
int RunFileDialog(FileDialogRequest& request);
