#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QIcon>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "files/FileDialogRequest.h"
#include "files/FileListing.h"
#include "settings/Rect.h"

class QAbstractItemView;
class QKeyEvent;
class QLabel;
class QStandardItemModel;
class QTreeWidgetItem;

namespace Ui {
class TOpenFileDlg;
}

// The program's own modal window for choosing a file to read (open mode, letter 'x') or a name to save under
// (save mode, any other letter). It lists every file with its kind name and icon, sorts by any column, works
// on the entries of the folder shown (delete, copy and paste, rename, new folder) and keeps an extended
// description per file name. exec() returns FileDialogConfirmed or FileDialogCancelled.
class TOpenFileDlg : public QDialog {
    Q_OBJECT

public:
    explicit TOpenFileDlg(QWidget* parent = nullptr);
    ~TOpenFileDlg() override;

    void SetupTexts(TFixFileName fixFileName, TGetFileDescription getFileDescription,
                    TGetKindInfo getKindInfo, const std::string& deleteConfirmText,
                    const std::string& overwriteConfirmText, const std::array<std::string, 4>& columnCaptions,
                    const std::string& folderTypeText);
    // The references must outlive the dialog; ExtVisible and ListType may be null.
    void Setup(const std::string& title, const std::string& initialFolder, const std::string& filterList,
               int32_t& filterIndex, char modeLetter, std::string& path, std::string& description,
               CRect& place, bool* extVisible, int32_t* listType);

    // The folder shown; every name the dialog hands to the file system is resolved against it.
    const std::filesystem::path& CurrentFolder() const { return Folder; }

    void done(int result) override;
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    bool FormKeyDown(QKeyEvent* event);
    void RefreshList(bool force);
    void FillFileList();
    void FitNameColumn();
    static QString EntryCountText(int count);
    std::string SelectedMask();
    void SetFolder(const std::filesystem::path& folder);
    void ReadFolders();
    void ShowDrive(const std::filesystem::path& folder);
    bool IsDetailsView() const;
    int SelectedRow() const;
    void SelectRow(int row);
    // The in-place editor of a name gets its own keys (Enter ends the edit, Esc cancels it).
    bool IsNameEditor(const QWidget* widget) const;

    void DriveComboBoxChange(int index);
    void DirectoryListBoxActivated(QTreeWidgetItem* item);
    void FilterComboBoxChange();
    void UpOneLevelBtnClick();
    void CreateFolderBtnClick();
    void ListBtnClick();
    void DetailsBtnClick();
    void ExtDescBtnClick();
    void FileListViewColumnClick(int column);
    void FileListViewSelectItem();
    void FileListViewClicked(QAbstractItemView* view, const QModelIndex& index);
    bool FileListViewEdited(int row, const std::string& newName);
    bool FileListViewKeyDown(QKeyEvent* event);
    void OkBtnClick();
    void CompareBtnClick();
    void CancelBtnClick();
    bool NewFolderKeyPress(QKeyEvent* event);
    // Closes the new-folder box; with create, makes the folder typed in it.
    void NewFolderExit(bool create);
    void ExtFileDescEnter();
    void ExtFileDescExit();
    void SaveExtDescButtonClick();
    void DisplayHint(const QString& longHint);
    void ShowSystemError(const std::error_code& error);

    std::unique_ptr<Ui::TOpenFileDlg> ui;
    const std::array<QIcon, ImgExtDescription + 1> ImageList;
    QStandardItemModel* FileModel;
    QLabel* StatusPanel0;
    QLabel* StatusPanel1;

    TFixFileName FixFileName;
    TGetFileDescription GetFileDescription;
    TGetKindInfo GetKindInfo;
    std::string DeleteConfirmText;
    std::string OverwriteConfirmText;
    std::string FolderTypeText;

    bool SetupInProgress = false;
    bool KeyPreview = true;
    int SortColumn = ColName;
    bool SortDescending = false;
    std::string ClipboardPath;
    std::filesystem::path LastListedFolder;
    std::string LastListedMask;
    bool OpenMode = true;
    char ModeLetter = 'x';
    bool FirstFillDone = false;
    int LastClickedRow = -1;
    QElapsedTimer LastClick;

    std::filesystem::path Folder;
    std::vector<FileListEntry> Entries; // the rows of FileModel, in the same order
    std::vector<std::string> FilterMasks;

    int32_t* FilterIndexRef = nullptr;
    std::string* PathRef = nullptr;
    std::string* DescriptionRef = nullptr;
    CRect* PlaceRef = nullptr;
    bool* ExtVisibleRef = nullptr;
    int32_t* ListTypeRef = nullptr;
};

// Makes SelectFile show this dialog. The program calls it once at start-up; tests that only need a file
// choice answered install a scripted dialog instead.
void InstallOpenFileDialog();
