/*
 * Runs the main window of a device programmer: it builds the controls, ties menu items and buttons
 * to handlers, and carries out link, inspection, download, upload, delete, erase and language
 * change. A device handler passes a lambda to the transfer session, then checks first whether the
 * window was asked to close and only then whether the result is 0, which means success. Link comes
 * first, because it stores the family, codes and firmware variant that later displays and dialogs
 * read. Settings, device commands and the runner live in AppGlobals, which the window creates and
 * deletes.
 */
#include "app/MainForm.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QToolButton>
#include <algorithm>
#include <exception>
#include <filesystem>

#include "app/About.h"
#include "app/CommandKeys.h"
#include "app/DeviceLink.h"
#include "app/FieldText.h"
#include "app/Globals.h"
#include "app/ImageList.h"
#include "app/JournalWindow.h"
#include "app/OpenWebPage.h"
#include "app/ProgressBox.h"
#include "app/RadioChoice.h"
#include "app/SlotView.h"
#include "app/SupportBundleSave.h"
#include "app/TransferSession.h"
#include "app/VehicleDialog.h"
#include "app/WindowMessages.h"
#include "base/MessageBoxes.h"
#include "base/MessageDisplay.h"
#include "base/StringTable.h"
#include "base/VersionInfo.h"
#include "device/DeviceRunner.h"
#include "device/JournalOperation.h"
#include "device/PalCommand.h"
#include "device/PalFamTable.h"
#include "files/SelFile.h"
#include "files/SysTab.h"
#include "files/UploadBaseCheck.h"
#include "firmware/PalInitDlg.h"
#include "language/LanguageStore.h"
#include "language/SelectLanguage.h"
#include "settings/DurableFile.h"
#include "settings/LastData.h"
#include "settings/OptData.h"
#include "settings/PlatformData.h"
#include "slots/DeviceErase.h"
#include "slots/DeviceText.h"
#include "slots/ImageFile.h"
#include "slots/LinkIdentity.h"
#include "slots/SlotDownload.h"
#include "slots/SlotUpload.h"
#include "slots/UploadPlan.h"
#include "ui_MainForm.h"

namespace {

// Status texts of the device work that has no stage text of its own.
constexpr int StatusLink = 1111;
constexpr int StatusInspection = 1112;
constexpr int StatusDelete = 1113;
constexpr int StatusLanguage = 1114;

// Client area of the window, below the menu bar.
constexpr int kClientWidth = 792;
constexpr int kClientHeight = 546;

} // namespace

// The order of the steps matters: the controls exist after setupUi, AppGlobals after FormCreate,
// and the session, slot view and device link are built on top of both. The size and position come
// last because they depend on the finished menu bar.
TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent), ui(std::make_unique<Ui::TMainForm>()) {
    ui->setupUi(this);
    InitInterfaceLanguage();
    OpenSystemTables("\\TABELLE");
    // Creates AppGlobals, whose Runner is dereferenced below when the session is built; moved
    // after that line, it would leave a null pointer to follow.
    FormCreate();
    // An ImageListIndex is a position in this list, so ImageListPictures and the enumeration must
    // keep the same order; a picture inserted in only one of them shifts the icons after it.
    for (const char* picture : ImageListPictures) {
        ImageList.append(QIcon(QString::fromLatin1(picture)));
    }
    // The slot view takes the command groups by reference, so they are created first. The member
    // order in the class also has Slots destroyed before Groups, and both before ui.
    Groups = std::make_unique<TCommandGroups>(*ui);
    Slots = std::make_unique<TSlotView>(*ui, *Groups);
    const std::pair<QToolButton*, ImageListIndex> toolImages[] = {
        {ui->LinkBtn, ImgLink},          {ui->UpdateFirmwareBtn, ImgFirmware}, {ui->EraseTrvBtn, ImgDelete},
        {ui->ReadStatusBtn, ImgInspect}, {ui->DownloadBtn, ImgDownload},       {ui->UploadBtn, ImgUpload},
        {ui->DeleteBtn, ImgDelete},      {ui->SelectLanguageBtn, ImgLanguage},
    };
    for (const auto& [button, image] : toolImages) {
        button->setIcon(ImageList[image]);
    }
    ui->Logo->setPixmap(QIcon(QStringLiteral(":/pictures/logo.png")).pixmap(ui->Logo->minimumSize()));
    ui->Stamp->setPixmap(QIcon(QStringLiteral(":/pictures/stamp.png")).pixmap(ui->Stamp->size()));
    ConnectCommands();
    // The session, the device link and the command keys are children of the window, so Qt deletes
    // them with it and no member owns them.
    Session = new TTransferSession(this, ui->StatusBar, *AppGlobals->Runner);
    // The callback leads back to Link, which itself begins with DeviceLink->Search. The device
    // link can thus start a complete link, with the window's fields and groups brought up to date,
    // without knowing the window's private members.
    DeviceLink =
        new TDeviceLink(this, *ui, ImageList, *Session, [this](bool automatic) { return Link(automatic); });
    new TCommandKeys(this);
    // The logo and the stamp have no command of their own; their mouse events pass through
    // eventFilter, which compares the watched object with these two pointers.
    ui->Logo->installEventFilter(this);
    ui->WWW->installEventFilter(this);
    // The original's upload button keeps its room in the layout while hidden, so the controls next
    // to it do not move when it disappears or returns.
    QSizePolicy keepPlace = ui->RbUplOri->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    ui->RbUplOri->setSizePolicy(keepPlace);

    // The window keeps its designed size: no maximizing, no resizing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    // Needs the final size from the line above. On an available area of 1920 by 1040 at the
    // origin, a window of 792 by 568 has its own centre at (395, 283), the area's is (959, 519),
    // and the window goes to (564, 236).
    move(screen()->availableGeometry().center() - rect().center());
}

// This body runs before the members and the child objects are destroyed, so a destructor of theirs
// that looks at AppGlobals finds it null.
TMainForm::~TMainForm() {
    delete AppGlobals;
    AppGlobals = nullptr;
}

void TMainForm::FormCreate() {
    AppGlobals = new CAppGlobals();
}

// Gives each device command three triggers, a menu item, a tool button and a large button, that
// end in the same handler. The handlers take no parameter, so Qt drops the checked flag the
// signals carry. A new device command needs one more row in the table.
void TMainForm::ConnectCommands() {
    const std::tuple<QAction*, QToolButton*, QAbstractButton*, void (TMainForm::*)()> commands[] = {
        {ui->Link, ui->LinkBtn, ui->LinkButton, &TMainForm::LinkButtonClick},
        {ui->UpdateFirmware, ui->UpdateFirmwareBtn, ui->UpdateFirmwareButton,
         &TMainForm::UpdateFirmwareButtonClick},
        {ui->EraseTrv, ui->EraseTrvBtn, ui->EraseTrvButton, &TMainForm::EraseTrvButtonClick},
        {ui->ReadStatus, ui->ReadStatusBtn, ui->ReadStatusButton, &TMainForm::ReadStatusButtonClick},
        {ui->Download, ui->DownloadBtn, ui->DownloadButton, &TMainForm::DownloadButtonClick},
        {ui->Upload, ui->UploadBtn, ui->UploadButton, &TMainForm::UploadButtonClick},
        {ui->Delete, ui->DeleteBtn, ui->DeleteButton, &TMainForm::DeleteButtonClick},
    };
    for (const auto& [menuItem, toolButton, button, handler] : commands) {
        connect(menuItem, &QAction::triggered, this, handler);
        connect(toolButton, &QToolButton::clicked, this, handler);
        connect(button, &QAbstractButton::clicked, this, handler);
    }
    connect(ui->Exit, &QAction::triggered, this, &TMainForm::ExitClick);
    ui->MenuComunicazione->addSeparator();
    QAction* journal = ui->MenuComunicazione->addAction(tr("Registro delle operazioni"));
    journal->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_J));
    connect(journal, &QAction::triggered, this, [this] { ShowJournalWindow(this); });
    connect(ui->MenuComunicazione->addAction(tr("Dati del veicolo...")), &QAction::triggered, this,
            [this] { ShowVehicleDialog(this); });
    // "?", the help menu of Windows programs, last on the bar.
    QMenu* help = ui->MainMenu->addMenu(tr("?"));
    help->setObjectName(QStringLiteral("MenuHelp"));
    connect(help->addAction(tr("Pacchetto per l'assistenza...")), &QAction::triggered, this,
            [this] { SaveSupportBundle(this); });
    connect(ui->SelectLanguageBtn, &QToolButton::clicked, this, &TMainForm::SelectLanguageBtnClick);
    connect(ui->SelUploadFileBtn, &QPushButton::clicked, this, &TMainForm::SelUploadFileBtnClick);
    connect(ui->SetLangButton, &QPushButton::clicked, this, &TMainForm::SetLangButtonClick);
}

// Qt sends a show event each time the window appears again after being hidden; the Shown flag
// limits FormShow to the first one. It is set before the call, so a show event arriving during
// FormShow does not start it again.
void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!Shown) {
        Shown = true;
        FormShow();
    }
}

// Composes the caption as title, language name, version and, if there is one, product: "T - L -
// Version 1.2 - P", or without the last part when product is empty. The about box gets the same
// data here and only here, so SetAboutBox has to be called before the window is first shown.
void TMainForm::FormShow() {
    std::string version, description, product;
    GetVersionInfo(version, description, product);
    std::string caption = LoadStr(ProgramTitleId()) + " - " + LoadStr(IdLanguageName) + " - " +
                          LoadStr(IdVersionWord) + " " + version;
    if (!product.empty()) {
        caption += " - " + product;
    }
    setWindowTitle(QString::fromStdString(caption));
    if (AboutBox != nullptr) {
        AboutBox->SetInfo(version, LoadStr(ProgramTitleId()), AppGlobals->PlatformData->WebAddress, product);
    }
}

// Keeps the pointer without taking ownership; the box has to outlive its use here. Null is
// allowed, and FormShow and AboutClick check for it.
void TMainForm::SetAboutBox(TAboutBox* aboutBox) {
    AboutBox = aboutBox;
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // Device work under way is stopped first, the way "Interrompere" stops it; the window closes when the
    // work has ended.
    if (Session->Running()) {
        // The close is refused for now and only noted. The handler that started the work finds the
        // request through CloseIfRequested once its Run call returns, and leaves without touching
        // its controls further.
        Session->RequestClose();
        event->ignore();
        return;
    }
    // Reached only when no device work is running, so the settings are written once, on the close
    // that is accepted, and not on a refused one.
    AppGlobals->LastData->Save();
    AppGlobals->OptData->Save();
    event->accept();
}

// An abort message cancels the running work and still goes on to the base class. A status tip ends
// here instead: the base class would show the hint whole, including the part before the bar that
// DisplayHint removes.
bool TMainForm::event(QEvent* event) {
    if (event->type() == WM_ABORT_COMM) {
        Session->Cancel();
    }
    if (event->type() == QEvent::StatusTip) {
        DisplayHint(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

// Returning true consumes the click; other events and other objects go on to the base class. The
// address is read at the click, so it is the one PlatformData holds at that moment.
bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == ui->WWW) {
            OpenWebPage(QString::fromStdString(AppGlobals->PlatformData->WebAddress));
            return true;
        }
        if (watched == ui->Logo) {
            AboutClick();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// A hint may hold two texts parted by a bar, of which the status bar shows the second:
// "Link|Connects to the device" appears as "Connects to the device". A hint without a bar is shown
// whole, and an empty one clears the message.
void TMainForm::DisplayHint(const QString& hint) {
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    ui->StatusBar->showMessage(bar < 0 ? hint : hint.mid(bar + 1));
}

bool TMainForm::GroupEnabled(ControlGroup group) const {
    return Groups->Enabled(group);
}

void TMainForm::EnableControls(bool enable) {
    // The session holds the controls rather than enabling them, so the flag is turned round:
    // enable false means hold.
    Session->HoldControls(!enable);
}

void TMainForm::EnableExit(bool enable) {
    ui->Exit->setEnabled(enable);
}

void TMainForm::ExitClick() {
    // Goes through closeEvent, so leaving by the menu during device work stops that work first,
    // just as the window's close button does.
    close();
}

// ---- Link and firmware update

void TMainForm::LinkButtonClick() {
    Link(false);
}

// Works in two exchanges, first the identity, then the language list, and fills the window after
// each. False comes back only when the search finds no device; later errors, a requested close and
// the firmware dialog all return true, because a device did answer.
bool TMainForm::Link(bool automatic) {
    if (!DeviceLink->Search(automatic)) {
        return false;
    }
    CPalCmd& cmd = *AppGlobals->Cmd;
    std::string hardware, firmware, description;
    int rCode = 0, mCode = 0, family = 0;
    // The exchange fills local variables, and the members are set only after it succeeded. A
    // failed read therefore leaves the family, codes and firmware of the previous link in place.
    int result = Session->Run(StatusLink, [&](const WorkHooks&) {
        return JournaledExchange(cmd, JournalOperations::Link, 0, [&] {
            return cmd.ReadIdentity(hardware, firmware, rCode, mCode, family, description);
        });
    });
    // Asked before the result is looked at: work stopped because the user is closing the window
    // usually ends with an error code, and no error box should hold up the close. The other
    // handlers keep the same order.
    if (Session->CloseIfRequested()) {
        return true;
    }
    if (result != 0) {
        DeviceLink->ShowDeviceError(result);
        return true;
    }
    // Later commands rely on these values: MCode and FamilyNumber go to the slot display,
    // FirmwareVersion to the firmware dialog, and FirmwareVariant decides whether erasing is
    // offered.
    RCode = rCode;
    MCode = mCode;
    FamilyNumber = family;
    FirmwareVariant = FirmwareVariantOf(firmware);
    FirmwareVersion = FirmwareVersionOf(firmware);
    // A device that reports family 0 goes straight to the firmware dialog, with the access code
    // and the variant just read. The identity fields, the languages and the command groups stay as
    // they were, so a new link is needed to fill them.
    if (FamilyNumber == 0) {
        RunFirmwareDialog(0, AppGlobals->AccessCode, FirmwareVariant);
        return true;
    }

    ShowText(ui->HWVer, QString::fromStdString(hardware));
    ShowText(ui->SWVer, QString::fromStdString(firmware));
    ShowText(ui->BrumanString, QString::fromStdString(Utf8FromLatin1(description)));
    std::string familyName;
    AppGlobals->FamTable->FindFamilyName(FamilyNumber, familyName);
    ShowText(ui->Family, QString::fromStdString(FamilyText(familyName, FamilyNumber)));

    LanguageClass = AppGlobals->PlatformData->LanguageClass;
    std::vector<std::string> names;
    std::vector<int> indexes;
    int deviceLanguage = 0;
    // The class is copied into the lambda, so the work does not read the window's member. It must
    // be set before ReadLanguages is called. This second exchange runs outside JournaledExchange,
    // which covers the identity alone.
    result = Session->Run(StatusLink, [&, languageClass = LanguageClass](const WorkHooks&) {
        cmd.SetLanguageClass(languageClass);
        return cmd.ReadLanguages(deviceLanguage, names, indexes);
    });
    if (Session->CloseIfRequested()) {
        return true;
    }
    DeviceLanguage = deviceLanguage;
    if (result != 0) {
        DeviceLink->ShowDeviceError(result);
        return true;
    }
    // LanguageIndexes has 16 places, so a device that lists 20 languages has the first 16 shown.
    // The names are read at the same positions as the indexes, so both lists have to run in
    // parallel.
    const std::size_t count = std::min(indexes.size(), LanguageIndexes.size());
    std::copy_n(indexes.begin(), count, LanguageIndexes.begin());
    ui->CbLanguage->clear();
    for (std::size_t i = 0; i < count; ++i) {
        // The device pads its names with blanks to a fixed length.
        ui->CbLanguage->addItem(QString::fromStdString(TrimBlanks(Utf8FromLatin1(names[i]))));
    }
    // Only the first count entries are searched, since those behind them may stem from an earlier
    // device. A negative position means the device's language is not in the list: the box then
    // shows no choice and the set button stays disabled.
    const int position = CurrentLanguagePosition(std::span(LanguageIndexes.data(), count), DeviceLanguage);
    ui->CbLanguage->setCurrentIndex(position);
    ui->SetLangButton->setEnabled(position >= 0);

    // These commands open up only at the end of a complete link; any earlier return leaves their
    // groups unchanged. Erasing also depends on the firmware variant.
    Groups->SetEnabled(GroupUpdateFirmware, true);
    Groups->SetEnabled(GroupReadStatus, true);
    Groups->SetEnabled(GroupEraseTrv, EraseAllowed(FirmwareVariant));
    return true;
}

void TMainForm::UpdateFirmwareButtonClick() {
    // Access code 0 tells the dialog to use the installation's; the variant is not handed over.
    RunFirmwareDialog(FamilyNumber, 0, '\0');
}

// ---- Inspection and download

void TMainForm::ReadStatusClick() {
    ReadStatusButtonClick();
}

void TMainForm::ReadStatusButtonClick() {
    // There are four slots but three descriptions, because slot 1, the original, has none.
    std::array<bool, 4> present{};
    std::array<std::string, 3> descriptions;
    const int result = Session->Run(StatusInspection, [&](const WorkHooks&) {
        return JournaledExchange(*AppGlobals->Cmd, JournalOperations::Inspection, 0,
                                 [&] { return AppGlobals->Cmd->ReadSlotStatus(present, descriptions); });
    });
    if (Session->CloseIfRequested()) {
        return;
    }
    if (result != 0) {
        DeviceLink->ShowDeviceError(result);
        return;
    }
    Slots->Show(present, descriptions, MCode, FamilyNumber);
}

void TMainForm::DownloadButtonClick() {
    // CheckedSlot gives the position of the chosen button counted from 1, or 0 when none is
    // chosen: the original is slot 1 and RbDwlMod2 is slot 3. The order of the buttons in the list
    // therefore decides which slot is read.
    const int slot = CheckedSlot({ui->RbDwlOri, ui->RbDwlMod1, ui->RbDwlMod2, ui->RbDwlMod3});
    if (slot == 0) {
        MessageById(IdSelectFileFirst, MessageKind::Warning, ButtonSet::Ok);
        return;
    }
    CSlotDownload download(*AppGlobals->Cmd);
    // The hooks exist only once the session has started the work, so they are handed to the
    // download inside the lambda. The download object lives outside it, because it still holds the
    // image when SaveDownload writes the file.
    const int result = Session->RunWithProgress(CSlotDownload::ReadingText, [&](const WorkHooks& hooks) {
        download.Hooks = hooks;
        return download.Read(slot, AppGlobals->AccessCode);
    });
    // Gone before the save dialog opens: a window that stays on top would cover the dialog and its questions.
    Session->HideProgress();
    if (Session->CloseIfRequested()) {
        return;
    }
    // This code belongs to the download itself and not to the device, so it gets its own message
    // instead of the device error box.
    if (result == CSlotDownload::OutOfMemory) {
        MessageById(IdOutOfMemory, MessageKind::Information, ButtonSet::Ok);
    } else if (result != 0) {
        DeviceLink->ShowDeviceError(result);
    } else {
        SaveDownload(slot, download);
    }
}

// Asks for a file until one is confirmed or the user agrees to lose the image; answering No to
// that question opens the file dialog again. The description is stored only after the image has
// been written, so a failed write leaves no description behind.
void TMainForm::SaveDownload(int slot, CSlotDownload& download) {
    const bool original = slot == 1;
    CSelFile& selFile = *AppGlobals->SelFile;
    CLastData& last = *AppGlobals->LastData;
    COptData& opt = *AppGlobals->OptData;
    // The image read lives only in memory: a cancel asks before it is thrown away.
    while (selFile.SelectFile(LoadStr(original ? IdSaveOriginal : IdSaveModified),
                              original ? opt.OriginalsPath : opt.ModifiedPath,
                              LoadStr(original ? IdOriginalFilters : IdModifiedFilters),
                              original ? last.SelOriIdx : last.SavModIdx, 'W',
                              std::string()) != FileDialogConfirmed) {
        if (AskBeforeDestroyingById(IdDiscardReadImage, ButtonSet::YesNo) == MessageButton::Yes) {
            return;
        }
    }
    last.Save();
    // Save reports through its text: an empty one means the file was written.
    const std::string error = download.Save(selFile.SelectedPath);
    if (!error.empty()) {
        MessageByText(error, MessageKind::Error, ButtonSet::Ok);
        return;
    }
    // The image is saved by now: a description that cannot be kept must not read as a lost download.
    try {
        AppGlobals->StoreFileDescription();
    } catch (const std::exception& failure) {
        MessageByText(LoadStr(IdSavedWithoutDescription) + "\n" + selFile.SelectedPath + "\n" +
                          failure.what(),
                      MessageKind::Warning, ButtonSet::Ok);
    }
}

// ---- Upload

void TMainForm::SelUploadFileBtnClick() {
    // The choice made now picks the folder, the title and the filters. With any other button
    // chosen, or none, the file is looked for among the modified ones.
    const bool original = ui->RbUplOri->isChecked();
    CSelFile& selFile = *AppGlobals->SelFile;
    CLastData& last = *AppGlobals->LastData;
    COptData& opt = *AppGlobals->OptData;
    // A reference into OptData, so the assignment below changes the stored folder and the next
    // dialog for the same kind of file opens there.
    std::string& folder = original ? opt.OriginalsPath : opt.ModifiedPath;
    const int choice = selFile.SelectFile(LoadStr(original ? IdSelectOriginal : IdSelectModified), folder,
                                          LoadStr(original ? IdOriginalFilters : IdModifiedFilters),
                                          original ? last.SelOriIdx : last.SelModIdx, 'x', std::string());
    if (choice != FileDialogConfirmed) {
        return;
    }
    folder = std::filesystem::path(selFile.SelectedPath).parent_path().string();
    // Kept at once: a program ended by a signal never writes its settings at close.
    opt.Save();
    last.Save();
    UploadImage.clear();
    const std::string error = LoadImageFile(selFile.SelectedPath, UploadImage);
    if (!error.empty()) {
        MessageByText(error, MessageKind::Error, ButtonSet::Ok);
        return;
    }
    const QString path = QString::fromStdString(selFile.SelectedPath);
    // The label shows a shortened path that fits its width less 8 pixels, while the tool tip keeps
    // the full one. UploadButtonClick takes the source file's name from that tool tip, so the tip
    // has to stay the complete path.
    ui->UplName->setText(
        ElidedPath(path, ui->UplName->fontMetrics(), ui->UplName->contentsRect().width() - 8));
    ui->UplName->setToolTip(path);
    ui->UplSize->setText(QString::number(UploadImage.size()));
    // Uploading and the description fields become usable only here, once an image has been loaded
    // without error.
    for (ControlGroup group : {GroupDescMod1, GroupDescMod2, GroupDescMod3, GroupUpload}) {
        Groups->SetEnabled(group, true);
    }
}

// Checks run from the cheapest to the most serious: slot, description, confirmation, then the base
// check; nothing is written to the device before all have passed. Afterwards the window is brought
// in line with the slot, whether the upload succeeded or failed part way.
void TMainForm::UploadButtonClick() {
    const int slot = CheckedSlot({ui->RbUplOri, ui->RbUplMod1, ui->RbUplMod2, ui->RbUplMod3});
    if (slot == 0) {
        MessageById(IdSelectFileFirst, MessageKind::Warning, ButtonSet::Ok);
        return;
    }
    // Indexed by slot minus 1: slot 3 reads DescMod2. The first place is null because the original
    // takes no description, so slot 1 must not be looked up here; it passes an empty text instead.
    QLineEdit* const desc[] = {nullptr, ui->DescMod1, ui->DescMod2, ui->DescMod3};
    DescriptionField field;
    // The result is the id of a message to show, or 0 when the description field is ready to be
    // written.
    const int missing =
        MakeDescriptionField(slot, slot == 1 ? std::string() : desc[slot - 1]->text().toStdString(), field);
    if (missing != 0) {
        MessageById(missing, MessageKind::Warning, ButtonSet::Ok);
        if (missing == IdNoDescription) {
            desc[slot - 1]->setText(QString());
        }
        return;
    }
    // The second check runs only after a Yes to the first, so a user who declines gets no question
    // about the base of the image.
    if (AskUploadConfirmation(slot, Slots->Present(slot)) != MessageButton::Yes ||
        !AcceptUploadBase(JournalDevice(*AppGlobals->Cmd), slot, UploadImage)) {
        return;
    }

    CSlotUpload upload(*AppGlobals->Cmd);
    const int result = Session->RunWithProgress(CSlotUpload::OpeningText, [&](const WorkHooks& hooks) {
        upload.Hooks = hooks;
        upload.SourceFile = ui->UplName->toolTip().toStdString();
        return upload.Write(slot, field, AppGlobals->AccessCode, UploadImage);
    });
    if (Session->CloseIfRequested()) {
        Session->HideProgress();
        return;
    }
    // A refused region has its own message, chosen by the upload object; other nonzero codes are
    // shown as device errors.
    if (result == CSlotUpload::RegionRefused) {
        MessageById(upload.RefusalId(), MessageKind::Error, ButtonSet::Ok);
    } else if (result != 0) {
        DeviceLink->ShowDeviceError(result);
    }
    if (result != 0) {
        Session->HideProgress();
        // Once the device has opened the slot, it has erased it.
        if (upload.SlotTouched()) {
            ShowSlotAfterFailedUpload(slot);
        }
    } else {
        MessageById(IdOperationCompleted, MessageKind::Information, ButtonSet::Ok);
        Session->HideProgress();
        // Slot choice and descriptions are cleared so that the next upload needs a deliberate
        // choice. UploadImage stays loaded, so the same file can go into another slot without
        // being selected again.
        for (QRadioButton* radio : {ui->RbUplOri, ui->RbUplMod1, ui->RbUplMod2, ui->RbUplMod3}) {
            Uncheck(radio);
        }
        for (QLineEdit* edit : {ui->DescMod1, ui->DescMod2, ui->DescMod3}) {
            edit->setText(QString());
        }
        ReadStatusClick();
    }
}

// ---- Delete, erase, device language

void TMainForm::ShowSlotAfterFailedUpload(int slot) {
    // The device erased the slot when it opened it for writing: what the window showed of it is gone. The
    // device tells what the slot holds now; when it cannot, the slot is shown empty.
    std::array<bool, 4> present{};
    std::array<std::string, 3> descriptions;
    // Reads the slots directly, without JournaledExchange, which the inspection command goes
    // through. An error here brings no second box, as the failed upload has already been reported;
    // it only selects the fallback display.
    const int result = Session->Run(StatusInspection, [&](const WorkHooks&) {
        return AppGlobals->Cmd->ReadSlotStatus(present, descriptions);
    });
    if (Session->CloseIfRequested()) {
        return;
    }
    if (result != 0) {
        Slots->ShowEmptied(slot, MCode, FamilyNumber);
    } else {
        Slots->Show(present, descriptions, MCode, FamilyNumber);
    }
}

void TMainForm::DeleteButtonClick() {
    // The null in first place keeps the slot numbers: RbDelMod1 gives 2, and slot 1, the original,
    // cannot be chosen for deletion. Without it, each button would delete the slot before its own.
    const int slot = CheckedSlot({nullptr, ui->RbDelMod1, ui->RbDelMod2, ui->RbDelMod3});
    if (slot == 0) {
        MessageById(IdSelectFileFirst, MessageKind::Warning, ButtonSet::Ok);
        return;
    }
    if (AskBeforeDestroyingById(IdConfirmDeleteData, ButtonSet::YesNo) != MessageButton::Yes) {
        return;
    }
    const int result = Session->Run(StatusDelete, [slot](const WorkHooks&) {
        return JournaledExchange(*AppGlobals->Cmd, JournalOperations::Delete, slot,
                                 [slot] { return AppGlobals->Cmd->DeleteSlot(slot); });
    });
    if (Session->CloseIfRequested()) {
        return;
    }
    if (result != 0) {
        DeviceLink->ShowDeviceError(result);
        return;
    }
    MessageById(IdOperationCompleted, MessageKind::Information, ButtonSet::Ok);
    Groups->SetEnabled(GroupDelete, false);
    for (QRadioButton* radio : {ui->RbDelMod1, ui->RbDelMod2, ui->RbDelMod3}) {
        Uncheck(radio);
    }
    // Reads the slots back from the device, so the display follows what the device reports and not
    // what the command was meant to do.
    ReadStatusClick();
}

void TMainForm::EraseTrvButtonClick() {
    if (AskBeforeDestroyingById(IdConfirmEraseAll, ButtonSet::OkCancel) != MessageButton::Ok) {
        return;
    }
    // Switched off before the work starts and not switched on again here, whether it succeeds or
    // fails: a complete Link enables them anew.
    for (ControlGroup group : {GroupUpdateFirmware, GroupEraseTrv, GroupReadStatus}) {
        Groups->SetEnabled(group, false);
    }
    CPalCmd& cmd = *AppGlobals->Cmd;
    const int accessCode = AppGlobals->AccessCode;
    const int result = Session->Run(
        IdErasingDevice, [&cmd, accessCode](const WorkHooks&) { return EraseDevice(cmd, accessCode); });
    if (Session->CloseIfRequested()) {
        return;
    }
    if (result != 0) {
        DeviceLink->ShowDeviceError(result);
        return;
    }
    // Cleared only after a successful erase; after an error the fields still show the device as it
    // was last read.
    for (QLineEdit* edit : {ui->HWVer, ui->SWVer, ui->BrumanString, ui->Family}) {
        edit->clear();
    }
    MessageById(IdEraseCompleted, MessageKind::Information, ButtonSet::Ok);
}

void TMainForm::SetLangButtonClick() {
    if (MessageById(IdConfirmChanges, MessageKind::Question, ButtonSet::YesNo) != MessageButton::Yes) {
        return;
    }
    const int position = ui->CbLanguage->currentIndex();
    if (position < 0) {
        return;
    }
    // The box was filled in the order of LanguageIndexes, so its position leads to the device's
    // own number: with indexes 4, 7, 9 the second entry, position 1, sends 7. Sorting the box
    // would break this link.
    const int index = LanguageIndexes[static_cast<std::size_t>(position)];
    const int result = Session->Run(StatusLanguage, [index](const WorkHooks&) {
        return JournaledExchange(*AppGlobals->Cmd, JournalOperations::Language, 0,
                                 [index] { return AppGlobals->Cmd->SetLanguage(index); });
    });
    if (Session->CloseIfRequested()) {
        return;
    }
    if (result != 0) {
        DeviceLink->ShowDeviceError(result);
        return;
    }
    MessageById(IdOperationCompleted, MessageKind::Information, ButtonSet::Ok);
}

// ---- Windows of their own

void TMainForm::RunFirmwareDialog(int familyNumber, int programmingCode, char variant) {
    // The dialog frees itself when it closes.
    auto* dialog = new TPalInitDlg(this, *AppGlobals->Cmd, *AppGlobals->FamTable, AppGlobals->AccessCode);
    // The fields have to be set before exec, which returns only when the dialog has closed. The
    // pointer must not be used after that. FirmwareVersion comes from the last link, while family,
    // code and variant are the caller's.
    dialog->FamilyNumber = familyNumber;
    dialog->FirmwareVersion = FirmwareVersion;
    dialog->ProgrammingCode = programmingCode;
    dialog->FirmwareVariant = variant;
    dialog->Runner = AppGlobals->Runner.get();
    dialog->exec();
}

void TMainForm::SelectLanguageBtnClick() {
    SelectInterfaceLanguage(this);
}

void TMainForm::AboutClick() {
    if (AboutBox != nullptr) {
        AboutBox->exec();
    }
}
