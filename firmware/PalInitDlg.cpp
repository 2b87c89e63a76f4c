/*
 * Lets the user choose a family, finds its firmware, asks for confirmation and programs the device
 * while showing the progress. FormShow reads the public fields, so they must be set before the
 * dialog is shown. BuildFirmwareList selects a file and CbFileFWNameChange loads it into
 * FirmwareImage, which enables the button leading to the confirmation panel. ConfirmBtnClick then
 * calls Program, which works through the Runner or on the dialog's own thread. Events are still
 * handled meanwhile, so programming and closeRequested put off a close until the result is known.
 */
#include "firmware/PalInitDlg.h"

#include "base/GaugePosition.h"
#include "base/MessageBoxes.h"
#include "base/StringTable.h"
#include "device/DeviceRunner.h"
#include "device/PalCommand.h"
#include "firmware/FamilyChoice.h"
#include "firmware/FirmwareChoice.h"
#include "ui_PalInitDlg.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>

namespace {

// A nested event loop takes the place of a sleep, so a click on the abort button is handled during
// the pause.
void WaitLettingEventsThrough(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

TPalInitDlg::TPalInitDlg(QWidget* owner, CPalCmd& cmd, const CPalFamTable& famTable, int accessCode)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::PalInitDlg>()), cmd(cmd), famTable(famTable), accessCode(accessCode),
      programmer(cmd) {
    ui->setupUi(this);
    // The button's name follows the instruction in step 3 at a word's distance, however long the instruction
    // is in the language shown.
    ui->Label7->resize(ui->Label7->sizeHint().width(), ui->Label7->height());
    ui->Label6->move(ui->Label7->x() + ui->Label7->width() + ui->Label7->fontMetrics().horizontalAdvance(' '),
                     ui->Label6->y());
    // A drop-down list of at most 16 rows rather than the style's menu of every family around the current
    // one.
    ui->CbPalFam->setStyleSheet(QStringLiteral("combobox-popup: 0;"));
    setFixedSize(size());
    move(screen()->availableGeometry().center() - rect().center());
    // Qt deletes the dialog once a close is accepted, so it must be created with new.
    setAttribute(Qt::WA_DeleteOnClose);

    connect(ui->CbPalFam, &QComboBox::activated, this, &TPalInitDlg::CbPalFamChange);
    connect(ui->CbFileFWName, &QComboBox::activated, this, &TPalInitDlg::CbFileFWNameChange);
    connect(ui->PalCodeBtn, &QPushButton::clicked, this, &TPalInitDlg::PalCodeBtnClick);
    connect(ui->AnnullaBtn, &QPushButton::clicked, this, &TPalInitDlg::AnnullaBtnClick);
    connect(ui->ConfirmBtn, &QPushButton::clicked, this, &TPalInitDlg::ConfirmBtnClick);
    connect(ui->AbortComm, &QPushButton::clicked, this, &TPalInitDlg::AbortCommClick);
    connect(ui->OkBtn, &QPushButton::clicked, this, &TPalInitDlg::OkBtnClick);
}

TPalInitDlg::~TPalInitDlg() = default;

void TPalInitDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, as when a minimized window is restored.
    // Filling the lists again then would lose the user's choice.
    if (!event->spontaneous())
        FormShow();
}

void TPalInitDlg::FormShow() {
    if (FirmwareVariant == 'R') {
        ui->Label3->setText(QStringLiteral("TREVALION R"));
        ui->Label5->clear();
        ui->Label9->clear();
    } else if (FirmwareVariant == 'K') {
        ui->Label3->setText(QStringLiteral("TREVALION K"));
        ui->Label9->clear();
    }

    ui->CbPalFam->clear();
    for (const auto& name : FamilyChoices(famTable, FirmwareVariant))
        ui->CbPalFam->addItem(QString::fromStdString(name));
    // Adding the first item to an empty combo box selects it; this undoes that, so that the user
    // of an uncoded device has to choose a family.
    ui->CbPalFam->setCurrentIndex(-1);
    if (FamilyNumber != 0) {
        for (int i = 0; i < ui->CbPalFam->count(); ++i) {
            // The number is compared, not the text. If no entry has it, the index stays at -1 and
            // BuildFirmwareList reports a missing file.
            if (FamilyNumberOf(ui->CbPalFam->itemText(i).toStdString()) == FamilyNumber) {
                ui->CbPalFam->setCurrentIndex(i);
                break;
            }
        }
        ui->CbPalFam->setEnabled(false);
        BuildFirmwareList();
    }
}

int TPalInitDlg::SelectedFamily() const {
    return FamilyNumberOf(ui->CbPalFam->currentText().toStdString());
}

void TPalInitDlg::BuildFirmwareList() {
    ui->CbFileFWName->clear();
    CFirmwareList list;
    // With no family selected the list stays empty and ends in the error message below.
    if (ui->CbPalFam->currentIndex() >= 0)
        list = ListFirmwareFiles(FirmwareFolder(), SelectedFamily(), FirmwareVariant);
    for (const auto& name : list.names)
        ui->CbFileFWName->addItem(QString::fromStdString(name));

    if (list.names.empty()) {
        MessageById(IdBadFirmwareFile, MessageKind::Error, ButtonSet::Ok);
        return;
    }
    // With a uniform fifth character the greatest name is the newest version: it is the only choice.
    ui->CbFileFWName->setCurrentIndex(ui->CbFileFWName->count() - 1);
    // Setting the index in code does not emit activated, so the handler that loads the file is
    // called directly.
    CbFileFWNameChange();
    ui->CbFileFWName->setEnabled(false);
    // FamilyNumber, not the selected family, goes in here: it is 0 for an uncoded device, which is
    // therefore not stopped as up to date. A coded device at 210 is stopped when the highest file
    // is 210.
    const CFirmwareDevice device{FamilyNumber, FirmwareVariant, FirmwareVersion};
    if (JudgeFirmwareVersion(list.highestVersion, device) == FirmwareVerdict::NotNeeded) {
        ui->PanelFuck->show();
        // Must come after CbFileFWNameChange, which enables this button when the file loads.
        ui->PalCodeBtn->setEnabled(false);
    }
}

void TPalInitDlg::CbPalFamChange() {
    // The button stays off until a file of the new family has loaded, so the image of the earlier
    // choice cannot be programmed under the new one.
    ui->PalCodeBtn->setEnabled(false);
    ui->FileFWSize->clear();
    BuildFirmwareList();
}

void TPalInitDlg::CbFileFWNameChange() {
    const auto path = FirmwareFolder() / ui->CbFileFWName->currentText().toStdString();
    std::vector<std::uint8_t> content;
    if (!LoadFirmwareImage(path, content)) {
        MessageById(IdBadFirmwareFile, MessageKind::Error, ButtonSet::Ok);
        ui->FileFWSize->setText(QStringLiteral("???"));
        return;
    }
    ui->FileFWSize->setText(QString::number(content.size()));
    // A device given a cut image would be left with a firmware that nobody chose.
    if (FirmwareBlockCount(content.size()) == 0) {
        FirmwareImage.clear();
        MessageById(IdBadFirmwareFile, MessageKind::Error, ButtonSet::Ok);
        return;
    }
    FirmwareImage = std::move(content);
    ui->PalCodeBtn->setEnabled(true);
}

// Only switches to the confirmation panel; nothing is sent to the device before ConfirmBtnClick.
void TPalInitDlg::PalCodeBtnClick() {
    ui->Panel1->hide();
    ui->Panel2->show();
    ui->PanelCodFam->setText(ui->CbPalFam->currentText());
    ui->AnnullaBtn->setEnabled(true);
    ui->ConfirmBtn->setEnabled(true);
    const auto name = ParseFirmwareName(ui->CbFileFWName->currentText().toStdString(), SelectedFamily());
    ui->PanelRelease->setText(
        QString::fromStdString(LoadStr(IdVersionWord) + " " + (name ? name->release : "")));
}

void TPalInitDlg::AnnullaBtnClick() {
    ui->Panel2->hide();
    ui->Panel1->show();
}

void TPalInitDlg::ConfirmBtnClick() {
    // Set before events are let through below, so that a close arriving from then on is put off by
    // closeEvent.
    programming = true;
    ui->ProgressDesc->show();
    ui->ProgressBar->show();
    ui->AbortComm->show();
    ui->AnnullaBtn->setEnabled(false);
    // Clicks are still handled during the transfer; an enabled button could start a second one
    // inside the first.
    ui->ConfirmBtn->setEnabled(false);
    ui->OkBtn->setEnabled(false);
    ui->ProgressDesc->setText(QString::fromStdString(LoadStr(IdProgrammingFlash)));
    // Paints the changed controls before the first command occupies the thread.
    QCoreApplication::processEvents();

    const int result = Program(ProgrammingCode != 0 ? ProgrammingCode : accessCode);

    ui->AbortComm->hide();
    if (result != 0) {
        cmd.ShowDeviceError(result, ButtonSet::Ok);
        ui->ProgressDesc->hide();
    } else {
        ui->ProgressDesc->setText(QString::fromStdString(LoadStr(IdProgrammingCompleted)));
    }
    ui->AnnullaBtn->setEnabled(false);
    ui->ConfirmBtn->setEnabled(false);
    ui->OkBtn->setEnabled(true);
    // Cleared before close(), since closeEvent would otherwise refuse this close too.
    programming = false;
    if (closeRequested)
        close();
}

int TPalInitDlg::Program(int programmingCode) {
    if (Wait) {
        programmer.Wait = Wait;
    }
    // Without a Runner the transfer runs on this thread, and the window reacts only when the
    // pauses and the progress hook let events through.
    if (Runner == nullptr) {
        if (!Wait) {
            programmer.Wait = WaitLettingEventsThrough;
        }
        programmer.Hooks.Progress = [this](int done, int total) {
            ui->ProgressBar->setValue(GaugePosition(done, total, 0, 100));
            QCoreApplication::processEvents();
        };
        return programmer.Program(FirmwareImage, programmingCode);
    }
    // This hook is called from the Runner's work, while widgets may be touched only on their own
    // thread, so the update is queued to the dialog. The values are copied because the call
    // returns before the update runs.
    programmer.Hooks.Progress = [this](int done, int total) {
        QMetaObject::invokeMethod(
            this, [this, done, total] { ui->ProgressBar->setValue(GaugePosition(done, total, 0, 100)); },
            Qt::QueuedConnection);
    };
    QEventLoop loop;
    // Remains the result when the Runner does not accept the work.
    int result = CPalCmd::LineBusy;
    const bool started =
        Runner->Start([this, programmingCode] { return programmer.Program(FirmwareImage, programmingCode); },
                      [&loop, &result](int outcome) {
                          result = outcome;
                          // The quit is queued because a direct one would be lost if the work
                          // ended before exec() began. The references to loop and result hold
                          // because this function waits in the loop until then.
                          QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
                      });
    if (started) {
        loop.exec();
    }
    return result;
}

void TPalInitDlg::AbortCommClick() {
    // Only sets a flag: a block already being sent is finished, and the transfer ends before the
    // next one.
    programmer.AbortRequested = true;
}

void TPalInitDlg::OkBtnClick() {
    close();
}

void TPalInitDlg::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        if (!ui->AbortComm->isEnabled())
            close();
        // Escape is not passed on, as QDialog would reject the dialog by itself.
        return;
    }
    QDialog::keyPressEvent(event);
}

void TPalInitDlg::closeEvent(QCloseEvent* event) {
    if (programming) {
        // The request is remembered, and ConfirmBtnClick closes the dialog after the transfer.
        closeRequested = true;
        event->ignore();
        return;
    }
    FirmwareImage.clear();
    FirmwareImage.shrink_to_fit();
    QDialog::closeEvent(event);
}
