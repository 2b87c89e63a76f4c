/*
 * Packs the arguments of one file choice, the caller's hooks and the table texts into a single
 * request and hands it to RunFileDialog, whose result is returned unchanged.
 */
#include "files/SelFile.h"

#include "base/StringTable.h"

CSelFile::CSelFile(CRect& dialogPlace, bool* dialogExtVisible, int32_t* dialogListType)
    : DialogPlace(dialogPlace), DialogExtVisible(dialogExtVisible), DialogListType(dialogListType) {}

CSelFile::~CSelFile() = default;

int CSelFile::SelectFile(const std::string& title, const std::string& initialFolder,
                         const std::string& filterList, int32_t& filterIndex, char modeLetter,
                         const std::string& defaultName) {
    // Set before the request is built, since the request takes its starting name from here.
    // SelectedDescription is not reset, so a second call begins with whatever description the
    // object still holds.
    SelectedPath = defaultName;
    // Designated initializers must follow the order in which FileDialogRequest declares its
    // fields.
    FileDialogRequest request{
        .FixFileName = FixFileName,
        .GetFileDescription = GetFileDescription,
        .GetKindInfo = GetKindInfo,
        .DeleteConfirmText = LoadStr(IdDeleteQuestion),
        .OverwriteConfirmText = LoadStr(IdOverwriteQuestion),
        .ColumnCaptions = {LoadStr(IdColumnName), LoadStr(IdColumnSize), LoadStr(IdColumnType),
                           LoadStr(IdColumnDate)},
        .FolderTypeText = LoadStr(IdFolderType),
        .Title = title,
        .InitialFolder = initialFolder,
        .FilterList = filterList,
        .FilterIndex = filterIndex,
        .ModeLetter = modeLetter,
        .Path = SelectedPath,
        .Description = SelectedDescription,
        .Place = DialogPlace,
        .ExtVisible = DialogExtVisible,
        .ListType = DialogListType,
    };
    return RunFileDialog(request);
}
