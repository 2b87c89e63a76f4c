/*
 * Runs a file dialog that opens or saves one file, with folder browsing, filters, renaming,
 * deleting, copying and extended descriptions. SetupTexts and Setup prepare it, showEvent makes
 * the first listing, and done ends it on each route. SetFolder is the one place that changes
 * Folder; RefreshList then reads Entries and FillFileList mirrors them in FileModel, row for row,
 * so a view's row is an index into Entries. Both views share that model and one selection. Keys
 * pass through eventFilter, where KeyPreview decides whether the form's own keys act.
 */
#include "files/OpenFileDlg.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDateTime>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardItemModel>
#include <QStatusTipEvent>
#include <QStorageInfo>
#include <QStyledItemDelegate>

#include <algorithm>
#include <functional>

#include "base/ErrorReason.h"
#include "base/MessageBoxes.h"
#include "base/MessageDisplay.h"
#include "base/ProgramFolder.h"
#include "base/StringTable.h"
#include "files/ExtDescription.h"
#include "files/FileFilter.h"
#include "files/FileKinds.h"
#include "files/FileOperations.h"
#include "files/ImageCompareDlg.h"
#include "settings/Journal.h"
#include "ui_OpenFileDlg.h"

namespace fs = std::filesystem;

namespace {

// The pictures of the dialog's image list, by index; index 0 has none.
std::array<QIcon, ImgExtDescription + 1> LoadImageList() {
    // The order must follow the Img constants that index the result. The null first entry stands
    // for no picture, and the loop starts at 1 to pass it over.
    static const char* const pictures[] = {
        nullptr,     "up_one_level", "new_folder",   "sort_ascending", "sort_descending", "unknown_file",
        "data_file", "eprom_image",  "details_view", "list_view",      "folder",          "ext_description",
    };
    std::array<QIcon, ImgExtDescription + 1> images;
    for (std::size_t index = 1; index < images.size(); ++index)
        images[index] = QIcon(QString(":/filedialog/%1.png").arg(pictures[index]));
    return images;
}

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}
std::string S(const QString& text) {
    return text.toStdString();
}

// The form of a folder path the dialog keeps: without "." and "..", without a trailing separator.
fs::path Normalised(const fs::path& folder) {
    // lexically_normal keeps a trailing separator, so "/home/maps/" still has no file name and is
    // cut to "/home/maps". The root "/" has no relative part and stays whole. RefreshList compares
    // folders in this form.
    fs::path path = folder.lexically_normal();
    if (!path.has_filename() && path.has_relative_path())
        path = path.parent_path();
    return path;
}

// The local time of a change as the interface language writes a short date, with the year in full, and a
// time to the second.
QString DateTimeText(std::time_t time) {
    const QLocale locale;
    // A short format such as "dd/MM/yy" becomes "dd/MM/yyyy". One that has four letters already is
    // left alone, since replacing each "yy" in it would double the year.
    QString date = locale.dateFormat(QLocale::ShortFormat);
    if (!date.contains(QLatin1String("yyyy")))
        date.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    // The long format names the time zone as well, which a file's time does not need.
    QString clock = locale.timeFormat(QLocale::LongFormat);
    clock.remove(QRegularExpression(QStringLiteral("\\s*t+")));
    return locale.toString(QDateTime::fromSecsSinceEpoch(time), date + QLatin1Char(' ') + clock);
}

// Windows' default colour of an inactive caption, which marks the name boxes read-only in open mode.
const QColor InactiveCaption(191, 205, 219);

// Renames in place through the dialog: the item takes the new text only when the dialog accepts it.
class NameDelegate : public QStyledItemDelegate {
public:
    NameDelegate(QObject* parent, std::function<bool(int, const std::string&)> edited)
        : QStyledItemDelegate(parent), Edited(std::move(edited)) {}

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        // A refused name leaves the model as it was. Edited has renamed the entry on disk by the
        // time setData runs, so the list shows the new name only after the rename has worked.
        const auto* line = qobject_cast<QLineEdit*>(editor);
        if (line && Edited(index.row(), S(line->text())))
            model->setData(index, line->text());
    }

protected:
    // Enter and Esc end the edit and go no further, so the form does not take them for OK or cancel.
    bool eventFilter(QObject* editor, QEvent* event) override {
        // The base class runs first, because it is what starts the commit or cancel of the edit;
        // returning before it would leave the editor open.
        const bool handled = QStyledItemDelegate::eventFilter(editor, event);
        if (event->type() != QEvent::KeyPress)
            return handled;
        const int key = static_cast<QKeyEvent*>(event)->key();
        return handled || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
    }

private:
    std::function<bool(int, const std::string&)> Edited;
};

} // namespace

TOpenFileDlg::TOpenFileDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TOpenFileDlg>()), ImageList(LoadImageList()),
      FileModel(new QStandardItemModel(0, 4, this)), StatusPanel0(new QLabel(this)),
      StatusPanel1(new QLabel(this)) {
    ui->setupUi(this);
    // The dialog never gets smaller than its controls with their texts, in whatever language.
    layout()->setSizeConstraint(QLayout::SetMinimumSize);
    ui->FilterComboBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    ui->UpOneLevelBtn->setIcon(ImageList.at(ImgUpOneLevel));
    ui->CreateFolderBtn->setIcon(ImageList.at(ImgNewFolder));
    ui->DetailsBtn->setIcon(ImageList.at(ImgDetailsView));
    ui->ListBtn->setIcon(ImageList.at(ImgListView));
    ui->ExtDescBtn->setIcon(ImageList.at(ImgExtDescription));
    auto* viewGroup = new QButtonGroup(this);
    viewGroup->addButton(ui->ListBtn);
    viewGroup->addButton(ui->DetailsBtn);
    ui->DetailsBtn->setChecked(true);

    ui->FileListView->setModel(FileModel);
    ui->FileListViewList->setModel(FileModel);
    // One selection for both views lets SelectedRow ask the details view alone, whichever view is
    // on top. It needs both views to have the same model, so it follows setModel.
    ui->FileListViewList->setSelectionModel(ui->FileListView->selectionModel());
    // One delegate per view: a view takes every editor of its delegate for its own.
    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(ui->FileListView),
                                    static_cast<QAbstractItemView*>(ui->FileListViewList)})
        view->setItemDelegateForColumn(ColName,
                                       new NameDelegate(this, [this](int row, const std::string& name) {
                                           return FileListViewEdited(row, name);
                                       }));
    ui->FileListView->header()->setSectionsClickable(true);
    ui->FileListView->header()->setSortIndicatorShown(false);
    ui->FileListView->header()->setStretchLastSection(false);
    ui->SplitterBase->setSizes({147, 10000});
    ui->SplitterBase->setStretchFactor(1, 1);

    StatusPanel0->setMinimumWidth(100);
    StatusPanel1->setMinimumWidth(50);
    StatusPanel1->setText(EntryCountText(0));
    ui->StatusBar->addWidget(StatusPanel0, 1);
    ui->StatusBar->addWidget(StatusPanel1);

    // "Cerca in:" names the folder listed in its first entry; the mounted volumes follow it. Files mounted on
    // their own (a container's /etc/hosts) are no volumes to browse.
    ui->DriveComboBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ui->DriveComboBox->setMinimumContentsLength(20);
    // ShowDrive fills in this entry, so it has to stay at index 0, which DriveComboBoxChange
    // treats as no choice.
    ui->DriveComboBox->addItem(ImageList.at(ImgFolder), QString());
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && QFileInfo(volume.rootPath()).isDir())
            ui->DriveComboBox->addItem(ImageList.at(ImgFolder), volume.rootPath());

    connect(ui->DriveComboBox, &QComboBox::activated, this, &TOpenFileDlg::DriveComboBoxChange);
    connect(ui->DirectoryListBox, &QTreeWidget::itemActivated, this,
            &TOpenFileDlg::DirectoryListBoxActivated);
    connect(ui->FilterComboBox, &QComboBox::currentIndexChanged, this, &TOpenFileDlg::FilterComboBoxChange);
    connect(ui->UpOneLevelBtn, &QToolButton::clicked, this, &TOpenFileDlg::UpOneLevelBtnClick);
    connect(ui->CreateFolderBtn, &QToolButton::clicked, this, &TOpenFileDlg::CreateFolderBtnClick);
    connect(ui->ListBtn, &QToolButton::clicked, this, &TOpenFileDlg::ListBtnClick);
    connect(ui->DetailsBtn, &QToolButton::clicked, this, &TOpenFileDlg::DetailsBtnClick);
    connect(ui->ExtDescBtn, &QToolButton::clicked, this, &TOpenFileDlg::ExtDescBtnClick);
    connect(ui->FileListView->header(), &QHeaderView::sectionClicked, this,
            &TOpenFileDlg::FileListViewColumnClick);
    connect(ui->FileListView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected) {
                // Losing a selection alone does nothing, so emptying the model for a refill does
                // not wipe the name and descriptions shown.
                if (!selected.isEmpty())
                    FileListViewSelectItem();
            });
    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(ui->FileListView),
                                    static_cast<QAbstractItemView*>(ui->FileListViewList)})
        connect(view, &QAbstractItemView::clicked, this,
                [this, view](const QModelIndex& index) { FileListViewClicked(view, index); });
    connect(ui->FileListView, &QAbstractItemView::doubleClicked, this, &TOpenFileDlg::OkBtnClick);
    connect(ui->FileListViewList, &QAbstractItemView::doubleClicked, this, &TOpenFileDlg::OkBtnClick);
    connect(ui->OkBtn, &QPushButton::clicked, this, &TOpenFileDlg::OkBtnClick);
    connect(ui->CancelBtn, &QPushButton::clicked, this, &TOpenFileDlg::CancelBtnClick);
    connect(ui->SaveExtDescButton, &QPushButton::clicked, this, &TOpenFileDlg::SaveExtDescButtonClick);
    // A description needs the name of its file.
    connect(ui->FileName, &QLineEdit::textChanged, this, [this](const QString& name) {
        ui->SaveExtDescButton->setEnabled(!ExtDescFile({}, S(name)).empty());
        ui->CompareBtn->setEnabled(!name.isEmpty());
    });
    connect(ui->CompareBtn, &QPushButton::clicked, this, &TOpenFileDlg::CompareBtnClick);

    // The form sees keys before its controls, as long as KeyPreview is on.
    qApp->installEventFilter(this);
}

TOpenFileDlg::~TOpenFileDlg() {
    qApp->removeEventFilter(this);
}

void TOpenFileDlg::SetupTexts(TFixFileName fixFileName, TGetFileDescription getFileDescription,
                              TGetKindInfo getKindInfo, const std::string& deleteConfirmText,
                              const std::string& overwriteConfirmText,
                              const std::array<std::string, 4>& columnCaptions,
                              const std::string& folderTypeText) {
    FixFileName = std::move(fixFileName);
    GetFileDescription = std::move(getFileDescription);
    GetKindInfo = std::move(getKindInfo);
    DeleteConfirmText = deleteConfirmText;
    OverwriteConfirmText = overwriteConfirmText;
    FolderTypeText = folderTypeText;
    for (int column = 0; column < 4; ++column)
        FileModel->setHeaderData(column, Qt::Horizontal, Q(columnCaptions[column]));
}

// Prepares the dialog for one request and keeps pointers to the caller's variables, which must
// therefore outlive it. OkBtnClick writes the path, description and filter index; done writes the
// place, the panel state and the view, and those last two pointers may be null.
void TOpenFileDlg::Setup(const std::string& title, const std::string& initialFolder,
                         const std::string& filterList, int32_t& filterIndex, char modeLetter,
                         std::string& path, std::string& description, CRect& place, bool* extVisible,
                         int32_t* listType) {
    // While this is set, RefreshList(false) returns at once. SetFolder and the filter box would
    // each start a listing here, before folder and mask are both known; FormShow makes the one
    // listing needed.
    SetupInProgress = true;
    FilterIndexRef = &filterIndex;
    PathRef = &path;
    DescriptionRef = &description;
    PlaceRef = &place;
    ExtVisibleRef = extVisible;
    ListTypeRef = listType;
    LastListedFolder.clear();
    LastListedMask.clear();

    setWindowTitle(Q(title));

    // A negative top means centred, which FormShow does once the texts and the panel have given the size.
    if (place.Top >= 0) {
        move(place.Left, place.Top);
        resize(place.Right - place.Left, place.Bottom - place.Top);
    }

    std::error_code error;
    const fs::path initial(initialFolder);
    SetFolder(initial.is_absolute() && fs::is_directory(initial, error) ? initial : ProgramFolder());

    FilterMasks.clear();
    ui->FilterComboBox->clear();
    for (const FileFilter& filter : ParseFilterList(filterList)) {
        ui->FilterComboBox->addItem(Q(filter.Description));
        FilterMasks.push_back(filter.Mask);
    }
    // An index out of range leaves no filter chosen, and SelectedMask then takes the last one:
    // with three filters an index of 5 becomes -1 here and 2 at the first listing.
    ui->FilterComboBox->setCurrentIndex(
        filterIndex >= 0 && filterIndex < int(FilterMasks.size()) ? filterIndex : -1);

    ui->FileName->setText(Q(path));
    ui->SaveExtDescButton->setEnabled(!ExtDescFile({}, path).empty());
    ui->FileDesc->clear();

    ModeLetter = modeLetter;
    // Only the letter x means opening. Any other lets the user type a name, and OkBtnClick then
    // checks that name and asks before overwriting.
    OpenMode = modeLetter == 'x';
    for (QLineEdit* box : {ui->FileName, ui->FileDesc}) {
        box->setReadOnly(OpenMode);
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base,
                         OpenMode ? InactiveCaption : QApplication::palette().color(QPalette::Base));
        box->setPalette(palette);
    }
    SetupInProgress = false;
}

void TOpenFileDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, for instance when a minimised window is
    // restored; it must not move the dialog or list again.
    if (!event->spontaneous())
        FormShow();
}

// Applies the remembered view and panel, places the dialog and makes the first listing. The panel
// is shown or hidden before centring, because it changes the size being centred.
void TOpenFileDlg::FormShow() {
    if (ExtVisibleRef)
        ui->ExtDescBtn->setChecked(*ExtVisibleRef);
    if (ListTypeRef && *ListTypeRef == 1)
        ui->FileListStack->setCurrentWidget(ui->FileListViewList);
    else if (ListTypeRef && *ListTypeRef == 0)
        ui->FileListStack->setCurrentWidget(ui->FileListView);
    ui->PanelExt->setVisible(ui->ExtDescBtn->isChecked());
    if (PlaceRef && PlaceRef->Top < 0) {
        layout()->activate();
        const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
        move(screen->availableGeometry().center() - rect().center());
    }
    RefreshList(false);
    if (OpenMode) {
        QAbstractItemView* view = qobject_cast<QAbstractItemView*>(ui->FileListStack->currentWidget());
        view->setFocus();
        // NoUpdate gives the keys a starting row without selecting it, so the name and description
        // boxes keep what they show.
        if (FileModel->rowCount() > 0)
            view->selectionModel()->setCurrentIndex(FileModel->index(0, 0), QItemSelectionModel::NoUpdate);
    } else {
        ui->FileName->setFocus();
    }
}

// Returns the mask in force, choosing the last filter when none is chosen. Signals are blocked for
// that, because FilterComboBoxChange would call RefreshList again from inside RefreshList.
std::string TOpenFileDlg::SelectedMask() {
    if (FilterMasks.empty())
        return "*.*";
    if (ui->FilterComboBox->currentIndex() < 0) {
        const QSignalBlocker quiet(ui->FilterComboBox);
        ui->FilterComboBox->setCurrentIndex(int(FilterMasks.size()) - 1);
    }
    return FilterMasks[ui->FilterComboBox->currentIndex()];
}

// Without force, reads the folder only when the folder or mask has changed since the last listing.
// Callers that changed the contents of the same folder, by creating, deleting or pasting, pass
// force.
void TOpenFileDlg::RefreshList(bool force) {
    if (!force && SetupInProgress)
        return;
    const std::string mask = SelectedMask();
    if (!force && Folder == LastListedFolder && mask == LastListedMask)
        return;

    std::error_code error;
    Entries = ReadFileList(Folder, mask, GetKindInfo, FolderTypeText, error);
    FillFileList();

    if (!FirstFillDone) {
        const QString name = ui->FileName->text();
        // On the first fill, and again on F5, the entry named in the file name box is selected,
        // whatever its case. Without a match only the selection goes, so a name proposed for a new
        // file stays.
        const auto found = std::find_if(Entries.begin(), Entries.end(), [&](const FileListEntry& entry) {
            return Q(entry.Name).compare(name, Qt::CaseInsensitive) == 0;
        });
        if (found != Entries.end())
            ui->FileListView->selectionModel()->setCurrentIndex(
                FileModel->index(int(found - Entries.begin()), 0),
                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        else
            ui->FileListView->selectionModel()->clearSelection();
        FirstFillDone = true;
    }
    StatusPanel1->setText(EntryCountText(int(Entries.size())));
    LastListedFolder = Folder;
    LastListedMask = mask;
    ui->ListBtn->setChecked(!IsDetailsView());
    ui->DetailsBtn->setChecked(IsDetailsView());
}

// Rebuilds the rows from Entries in the same order. SelectedRow's result is used directly as an
// index into Entries, so reordering Entries needs this call to bring the rows along.
void TOpenFileDlg::FillFileList() {
    ui->FileListView->setUpdatesEnabled(false);
    ui->FileListViewList->setUpdatesEnabled(false);
    // removeRows keeps the header captions and the sort arrow, which clear() would drop.
    FileModel->removeRows(0, FileModel->rowCount());
    // Row numbers now belong to other entries, so the next click counts as a first one and cannot
    // start a rename.
    LastClickedRow = -1;
    for (const FileListEntry& entry : Entries) {
        auto* name = new QStandardItem(ImageList.at(entry.ImageIndex), Q(entry.Name));
        auto* size = new QStandardItem(Q(SizeText(entry)));
        size->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QList<QStandardItem*> row{name, size, new QStandardItem(Q(entry.TypeText)),
                                  new QStandardItem(DateTimeText(entry.Modified))};
        for (QStandardItem* item : row.mid(1))
            item->setEditable(false);
        FileModel->appendRow(row);
    }
    for (int column : {ColSize, ColType, ColDate})
        ui->FileListView->resizeColumnToContents(column);
    FitNameColumn();
    ui->FileListView->setUpdatesEnabled(true);
    ui->FileListViewList->setUpdatesEnabled(true);
}

void TOpenFileDlg::FitNameColumn() {
    // The names take the room that the other columns leave, and never less than the designed 150 pixels.
    int others = 0;
    for (int column : {ColSize, ColType, ColDate})
        others += ui->FileListView->columnWidth(column);
    // With a viewport of 600 and 320 for the others, the name gets 280; at 400 it gets 150 rather
    // than 80.
    ui->FileListView->setColumnWidth(ColName, std::max(150, ui->FileListView->viewport()->width() - others));
}

QString TOpenFileDlg::EntryCountText(int count) {
    return tr("%n file", "the status bar's count of the folders and files listed", count);
}

// Each change of folder comes through here. Folder is set first, since the tree and the listing
// read it; the label and the first entry of the drive box show the normalised form.
void TOpenFileDlg::SetFolder(const fs::path& folder) {
    Folder = Normalised(folder);
    ui->CurPathLabel->setText(Q(Folder.string()));
    ShowDrive(Folder);
    ReadFolders();
    RefreshList(false);
}

// Draws the path as a chain of nested items and hangs the subfolders under the last: "/home/maps"
// gives "/", then "home", then "maps". Each item carries its full path as data, which
// DirectoryListBoxActivated goes to.
void TOpenFileDlg::ReadFolders() {
    QTreeWidget* tree = ui->DirectoryListBox;
    tree->clear();
    QTreeWidgetItem* current = nullptr;
    fs::path path;
    for (const fs::path& part : Folder) {
        if (part.empty())
            continue;
        path /= part;
        auto* item = current ? new QTreeWidgetItem(current) : new QTreeWidgetItem(tree);
        item->setText(0, Q(part.string()));
        item->setIcon(0, ImageList.at(ImgFolder));
        item->setData(0, Qt::UserRole, Q(path.string()));
        current = item;
    }
    for (const std::string& name : ReadSubfolders(Folder)) {
        auto* item = new QTreeWidgetItem(current);
        item->setText(0, Q(name));
        item->setIcon(0, ImageList.at(ImgFolder));
        item->setData(0, Qt::UserRole, Q((Folder / name).string()));
    }
    tree->expandAll();
    tree->setCurrentItem(current);
}

void TOpenFileDlg::ShowDrive(const fs::path& folder) {
    const QSignalBlocker quiet(ui->DriveComboBox);
    ui->DriveComboBox->setItemText(0, Q(folder.string()));
    ui->DriveComboBox->setToolTip(Q(folder.string()));
    ui->DriveComboBox->setCurrentIndex(0);
}

void TOpenFileDlg::SelectRow(int row) {
    ui->FileListView->selectionModel()->setCurrentIndex(
        FileModel->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

bool TOpenFileDlg::IsDetailsView() const {
    return ui->FileListStack->currentWidget() == ui->FileListView;
}

int TOpenFileDlg::SelectedRow() const {
    // A row counts as chosen when its name is: the list view shows and selects the name column alone.
    int row = -1;
    int count = 0;
    // A full row of the details view brings four indexes but one name, so it counts once. No row
    // and several rows both give -1, which callers take as no single entry chosen.
    for (const QModelIndex& index : ui->FileListView->selectionModel()->selectedIndexes()) {
        if (index.column() == ColName) {
            row = index.row();
            ++count;
        }
    }
    return count == 1 ? row : -1;
}

// An item view makes its editors children of its viewport, which tells a name being edited from
// the form's other boxes.
bool TOpenFileDlg::IsNameEditor(const QWidget* widget) const {
    return widget->parentWidget() == ui->FileListView->viewport() ||
           widget->parentWidget() == ui->FileListViewList->viewport();
}

void TOpenFileDlg::DriveComboBoxChange(int index) {
    if (index == 0)
        return;
    const std::string root = S(ui->DriveComboBox->itemText(index));
    std::error_code error;
    // The free space itself is not wanted; asking for it shows whether the volume answers before
    // the dialog leaves the folder it has.
    static_cast<void>(fs::space(root, error));
    if (error) {
        ShowSystemError(error);
        // The folder shown stays.
        const QSignalBlocker quiet(ui->DriveComboBox);
        ui->DriveComboBox->setCurrentIndex(0);
        return;
    }
    SetFolder(root);
}

void TOpenFileDlg::DirectoryListBoxActivated(QTreeWidgetItem* item) {
    // The path is copied out before SetFolder runs, because ReadFolders clears the tree and
    // deletes this very item.
    SetFolder(S(item->data(0, Qt::UserRole).toString()));
}

void TOpenFileDlg::FilterComboBoxChange() {
    RefreshList(false);
}

void TOpenFileDlg::UpOneLevelBtnClick() {
    // The parent of the root is the root itself, so at the top the folder stays the same and
    // RefreshList skips the listing.
    SetFolder(Folder.parent_path());
}

void TOpenFileDlg::CreateFolderBtnClick() {
    // Until NewFolderExit turns KeyPreview on again, FormKeyDown is not called, so Enter cannot
    // confirm the dialog and Esc cannot cancel it.
    KeyPreview = false;
    // Empty: the folder shown exists already, so its path would only be refused.
    ui->NewFolder->clear();
    ui->NewFolder->show();
    ui->NewFolder->setFocus();
    // The splitter stays put while the box is open.
    ui->SplitterBase->handle(1)->setEnabled(false);
}

bool TOpenFileDlg::NewFolderKeyPress(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Escape:
        NewFolderExit(event->key() != Qt::Key_Escape);
        ui->FileListStack->currentWidget()->setFocus();
        return true;
    default:
        return false;
    }
}

void TOpenFileDlg::NewFolderExit(bool create) {
    const std::string text = S(ui->NewFolder->text());
    // Hidden first, so that the focus leaving it does not close it a second time.
    ui->NewFolder->hide();
    ui->SplitterBase->handle(1)->setEnabled(true);
    KeyPreview = true;
    if (!create || text.empty())
        return;
    if (const std::error_code error = CreateNewFolder(Folder, text)) {
        ShowSystemError(error);
        return;
    }
    // The tree and the list are both read again, the list by force because folder and mask are
    // unchanged.
    ReadFolders();
    RefreshList(true);
}

void TOpenFileDlg::ListBtnClick() {
    ui->FileListStack->setCurrentWidget(ui->FileListViewList);
}

void TOpenFileDlg::DetailsBtnClick() {
    ui->FileListStack->setCurrentWidget(ui->FileListView);
}

void TOpenFileDlg::ExtDescBtnClick() {
    ui->PanelExt->setVisible(ui->ExtDescBtn->isChecked());
    ui->FileListStack->currentWidget()->update();
}

void TOpenFileDlg::FileListViewColumnClick(int column) {
    for (int c = 0; c < 4; ++c)
        FileModel->setHeaderData(c, Qt::Horizontal, QVariant(), Qt::DecorationRole);
    if (column == SortColumn) {
        SortDescending = !SortDescending;
    } else {
        SortColumn = column;
        SortDescending = false;
    }
    FileModel->setHeaderData(column, Qt::Horizontal,
                             ImageList.at(SortDescending ? ImgSortDescending : ImgSortAscending),
                             Qt::DecorationRole);

    const int row = SelectedRow();
    // Sorting moves the rows, so the selected entry is remembered by name and looked up again
    // after the refill.
    const std::string selected = row >= 0 ? Entries[row].Name : std::string();
    SortFileList(Entries, SortColumn, SortDescending);
    // Without this, selecting the same entry again would run FileListViewSelectItem, which reloads
    // both descriptions and would drop text typed into them.
    const QSignalBlocker quiet(ui->FileListView->selectionModel());
    FillFileList();
    for (std::size_t i = 0; row >= 0 && i < Entries.size(); ++i)
        if (Entries[i].Name == selected)
            ui->FileListView->selectionModel()->setCurrentIndex(
                FileModel->index(int(i), 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// Shows the one selected file's name and descriptions. A folder, several rows or an entry gone
// from the disk clears the three boxes instead.
void TOpenFileDlg::FileListViewSelectItem() {
    const int row = SelectedRow();
    ui->ExtDescBtn->setEnabled(row >= 0);
    std::error_code error;
    if (row >= 0 && fs::is_regular_file(Folder / Entries[row].Name, error)) {
        const std::string& name = Entries[row].Name;
        ui->FileName->setText(Q(name));
        std::string description;
        if (GetFileDescription)
            GetFileDescription(name, description);
        ui->FileDesc->setText(Q(description));
        ui->ExtFileDesc->setPlainText(Q(LoadExtDescription(name)));
    } else {
        ui->FileName->clear();
        ui->FileDesc->clear();
        ui->ExtFileDesc->clear();
    }
}

void TOpenFileDlg::CompareBtnClick() {
    const fs::path picked = Folder / S(ui->FileName->text());
    std::error_code error;
    if (!fs::is_regular_file(picked, error))
        return;
    TImageCompareDlg compare(this, ProgramJournal(), picked);
    compare.exec();
}

void TOpenFileDlg::FileListViewClicked(QAbstractItemView* view, const QModelIndex& index) {
    // Only a second click on the name the user clicked before renames it, and only once a double click is
    // ruled out: a name chosen by the dialog or by the keys is never renamed by the click that meets it.
    const bool again = index.row() == LastClickedRow && LastClick.isValid() &&
                       LastClick.elapsed() > QApplication::doubleClickInterval();
    // The click is recorded after the test, so that the test sees the previous one. If a double
    // click takes 400 ms, a second click after 900 ms edits the name and one after 200 ms does
    // not.
    LastClickedRow = index.row();
    LastClick.start();
    if (again && index.column() == ColName) {
        LastClickedRow = -1;
        view->edit(index);
    }
}

// Renames on disk for NameDelegate. False tells it to keep the old text, for an empty, unchanged
// or refused name.
bool TOpenFileDlg::FileListViewEdited(int row, const std::string& newName) {
    if (newName.empty() || row < 0 || row >= int(Entries.size()) || newName == Entries[row].Name)
        return false;
    if (const std::error_code error = RenameEntry(Folder, Entries[row].Name, newName)) {
        // Shown once the editor has closed: a box taking its focus would end the edit a second time.
        QMetaObject::invokeMethod(
            this, [this, error] { ShowSystemError(error); }, Qt::QueuedConnection);
        return false;
    }
    // Entries is updated by hand, as a refill here would remove the row that NameDelegate writes
    // to next. The tree is read again because the entry may be a folder.
    Entries[row].Name = newName;
    ReadFolders();
    return true;
}

// Handles Delete, Ctrl+C and Ctrl+V for either view. True uses the key up, so the view does not
// see it; Ctrl+C and Ctrl+V are used up even when there is nothing to copy or paste.
bool TOpenFileDlg::FileListViewKeyDown(QKeyEvent* event) {
    const int row = SelectedRow();
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    if (event->key() == Qt::Key_Delete && row >= 0) {
        if (AskBeforeDestroyingByText(DeleteConfirmText, ButtonSet::YesNo) != MessageButton::Yes)
            return true;
        if (const std::error_code error = DeleteEntry(Folder, Entries[row].Name)) {
            ShowSystemError(error);
            return true;
        }
        RefreshList(true);
        ReadFolders();
        return true;
    }
    if (ctrl && event->key() == Qt::Key_C) {
        if (row >= 0 && !Entries[row].IsFolder)
            ClipboardPath = (Folder / Entries[row].Name).string();
        return true;
    }
    if (ctrl && event->key() == Qt::Key_V) {
        if (ClipboardPath.empty())
            return true;
        if (const std::string message = PasteFile(ClipboardPath, Folder); !message.empty())
            MessageByText(message, MessageKind::Error, ButtonSet::Ok);
        RefreshList(true);
        return true;
    }
    return false;
}

// Confirms the dialog, or opens a folder and stays. A selected folder comes first in both modes;
// after that, opening takes the selected entry and saving takes the typed name. Each early return
// leaves the dialog open and the caller's variables untouched.
void TOpenFileDlg::OkBtnClick() {
    const int row = SelectedRow();
    if (row >= 0 && Entries[row].IsFolder) {
        SetFolder(Folder / Entries[row].Name);
        return;
    }
    std::string path;
    if (OpenMode) {
        if (row < 0)
            return;
        path = (Folder / Entries[row].Name).string();
    } else {
        const std::string typed = S(ui->FileName->text());
        std::error_code error;
        // A folder typed as the name opens it, as in the system's own dialogs.
        if (!typed.empty() && fs::is_directory(Folder / typed, error)) {
            SetFolder(Folder / typed);
            ui->FileName->clear();
            return;
        }
        // The last separator marks where the name begins: in "maps/.bin" the name part is ".bin".
        // A name that is nothing but its extension, or one with an asterisk, is ignored and the
        // dialog stays.
        const auto separator = typed.find_last_of("/\\:");
        const std::string_view namePart = separator == std::string::npos
                                              ? std::string_view(typed)
                                              : std::string_view(typed).substr(separator + 1);
        if (namePart == FileExtension(typed) || typed.find('*') != std::string::npos)
            return;
        path = (Folder / typed).string();
        // Any result but 0 refuses the path. It is checked before the overwrite question, so the
        // user is not asked about a path that would be refused.
        if (FixFileName && FixFileName(path, ModeLetter) != 0)
            return;
        if (fs::is_regular_file(path, error) &&
            AskBeforeDestroyingByText(OverwriteConfirmText, ButtonSet::YesNo) != MessageButton::Yes)
            return;
    }
    *PathRef = path;
    *DescriptionRef = S(ui->FileDesc->text());
    *FilterIndexRef = ui->FilterComboBox->currentIndex();
    done(FileDialogConfirmed);
}

void TOpenFileDlg::CancelBtnClick() {
    done(FileDialogCancelled);
}

// Qt calls this when the window is closed by its title bar. The override makes that end with the
// same result code as the cancel button.
void TOpenFileDlg::reject() {
    done(FileDialogCancelled);
}

// Both confirming and cancelling end here, so the place, the panel and the view are kept even when
// no file was chosen.
void TOpenFileDlg::done(int result) {
    // The corners are built so that Setup gets the size back: at 100, 80 with 640 by 480 the place
    // is 100, 80, 740, 560, and 740 - 100 gives 640 again.
    if (PlaceRef)
        *PlaceRef = {x(), y(), x() + width(), y() + height()};
    if (ExtVisibleRef)
        *ExtVisibleRef = ui->ExtDescBtn->isChecked();
    if (ListTypeRef && ui->DetailsBtn->isChecked())
        *ListTypeRef = 0;
    else if (ListTypeRef && ui->ListBtn->isChecked())
        *ListTypeRef = 1;
    QDialog::done(result);
}

// Reads the description afresh for the name now in the box, and turns KeyPreview off so that Enter
// starts a new line instead of confirming. ExtFileDescExit must follow to give the form its keys
// back.
void TOpenFileDlg::ExtFileDescEnter() {
    ui->ExtFileDesc->setPlainText(Q(LoadExtDescription(S(ui->FileName->text()))));
    KeyPreview = false;
}

void TOpenFileDlg::ExtFileDescExit() {
    KeyPreview = true;
}

void TOpenFileDlg::SaveExtDescButtonClick() {
    const std::string message =
        SaveExtDescription(ExtDescFolder(), S(ui->FileName->text()), S(ui->ExtFileDesc->toPlainText()));
    if (!message.empty())
        MessageByText(message, MessageKind::Error, ButtonSet::Ok);
}

// Tool tips carry the short part of a hint and status tips its long part, which the status bar shows.
void TOpenFileDlg::DisplayHint(const QString& longHint) {
    StatusPanel0->setText(longHint);
}

void TOpenFileDlg::ShowSystemError(const std::error_code& error) {
    MessageByText(ErrorReason(error), MessageKind::Error, ButtonSet::Ok);
}

bool TOpenFileDlg::FormKeyDown(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        OkBtnClick();
        return true;
    case Qt::Key_Escape:
        CancelBtnClick();
        return true;
    case Qt::Key_F5:
        // Lowered for one refill, so that RefreshList selects the entry named in the file name box
        // again after reading the folder.
        FirstFillDone = false;
        RefreshList(true);
        FirstFillDone = true;
        return true;
    default:
        return false;
    }
}

// Status tips of the controls travel up to the dialog. Taking them here shows them in its own
// status bar and keeps them from going on to the parent window.
bool TOpenFileDlg::event(QEvent* event) {
    if (event->type() == QEvent::StatusTip) {
        DisplayHint(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QDialog::event(event);
}

// Sees the events of the whole application and drops those of other windows, such as message
// boxes. A key is offered to the new folder box, to the extended description's Esc rule, to the
// form and last to the file list; the first that returns true keeps it from the control.
bool TOpenFileDlg::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this)
        return false;
    if (watched == ui->FileListView->viewport() && event->type() == QEvent::Resize)
        FitNameColumn();
    // Called only behind the focus event tests, since the cast is valid for no other event type.
    const auto reason = [event] { return static_cast<QFocusEvent*>(event)->reason(); };
    // Switching windows or opening a popup menu also moves the focus, but the user has not left
    // the control, so neither ends the input.
    const bool betweenControls = (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) &&
                                 reason() != Qt::ActiveWindowFocusReason && reason() != Qt::PopupFocusReason;
    if (watched == ui->ExtFileDesc && betweenControls) {
        if (event->type() == QEvent::FocusIn)
            ExtFileDescEnter();
        else
            ExtFileDescExit();
    }
    // A click elsewhere drops the box: only Enter or Tab creates the folder typed.
    if (watched == ui->NewFolder && betweenControls && event->type() == QEvent::FocusOut &&
        ui->NewFolder->isVisible())
        NewFolderExit(false);
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == ui->NewFolder && NewFolderKeyPress(key))
        return true;
    // Esc in the extended description stays there instead of cancelling the dialog.
    if (watched == ui->ExtFileDesc && key->key() == Qt::Key_Escape)
        return true;
    // While a name is edited in the list, Enter and Esc belong to NameDelegate; without this test
    // they would act on the whole dialog.
    if (KeyPreview && !IsNameEditor(widget) && FormKeyDown(key))
        return true;
    if (watched == ui->FileListView || watched == ui->FileListViewList)
        return FileListViewKeyDown(key);
    return false;
}

// Registers the function that answers a file dialog request. Each request gets a fresh dialog,
// modal over the active window, and exec returns the code passed to done. The dialog writes its
// results into the request's variables before that.
void InstallOpenFileDialog() {
    SetFileDialogRunner([](FileDialogRequest& request) {
        TOpenFileDlg dialog(QApplication::activeWindow());
        dialog.SetupTexts(request.FixFileName, request.GetFileDescription, request.GetKindInfo,
                          request.DeleteConfirmText, request.OverwriteConfirmText, request.ColumnCaptions,
                          request.FolderTypeText);
        dialog.Setup(request.Title, request.InitialFolder, request.FilterList, request.FilterIndex,
                     request.ModeLetter, request.Path, request.Description, request.Place, request.ExtVisible,
                     request.ListType);
        return dialog.exec();
    });
}
