#include "app/MainForm.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolButton>

#include "ui_MainForm.h"

namespace {

// Client area of the window, below the menu bar.
constexpr int kClientWidth = 792;
constexpr int kClientHeight = 546;


} // namespace

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent), ui(std::make_unique<Ui::TMainForm>()) {
    ui->setupUi(this);
    for (const char* picture : ImageListPictures) {
        ImageList.append(QIcon(QString::fromLatin1(picture)));
    }
    Groups = {{
        {ui->SelUploadFileBtn, nullptr, nullptr},
        {ui->DescMod1, nullptr, nullptr},
        {ui->DescMod2, nullptr, nullptr},
        {ui->DescMod3, nullptr, nullptr},
        {ui->LinkButton, ui->LinkBtn, ui->Link},
        {ui->ReadStatusButton, ui->ReadStatusBtn, ui->ReadStatus},
        {ui->DownloadButton, ui->DownloadBtn, ui->Download},
        {ui->UploadButton, ui->UploadBtn, ui->Upload},
        {ui->DeleteButton, ui->DeleteBtn, ui->Delete},
        {ui->UpdateFirmwareButton, ui->UpdateFirmwareBtn, ui->UpdateFirmware},
        {ui->EraseTrvButton, ui->EraseTrvBtn, ui->EraseTrv},
    }};
    const std::pair<QToolButton*, ImageListIndex> toolImages[] = {
        {ui->LinkBtn, ImgLink},         {ui->UpdateFirmwareBtn, ImgFirmware},
        {ui->EraseTrvBtn, ImgDelete},   {ui->ReadStatusBtn, ImgInspect},
        {ui->DownloadBtn, ImgDownload}, {ui->UploadBtn, ImgUpload},
        {ui->DeleteBtn, ImgDelete},     {ui->SelectLanguageBtn, ImgLanguage},
    };
    for (const auto& [button, image] : toolImages) {
        button->setIcon(ImageList[image]);
    }
    ShowLed(ImgLedRed);
    ui->Logo->setPixmap(QIcon(QStringLiteral(":/pictures/logo.svg")).pixmap(ui->Logo->minimumSize()));
    ui->Stamp->setPixmap(QIcon(QStringLiteral(":/pictures/stamp.svg")).pixmap(ui->Stamp->size()));
    ConnectCommands();

    // The window keeps its designed size: no maximizing, no resizing.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
}

TMainForm::~TMainForm() = default;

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
    connect(ui->SelectLanguageBtn, &QToolButton::clicked, this, &TMainForm::SelectLanguageBtnClick);
    connect(ui->SelUploadFileBtn, &QPushButton::clicked, this, &TMainForm::SelUploadFileBtnClick);
    connect(ui->SetLangButton, &QPushButton::clicked, this, &TMainForm::SetLangButtonClick);
    connect(ui->CbLanguage, &QComboBox::currentIndexChanged, this, &TMainForm::CbLanguageChange);
}

void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!Shown) {
        Shown = true;
        FormShow();
    }
}

void TMainForm::FormShow() {}

void TMainForm::closeEvent(QCloseEvent* event) {
    // A transfer in progress is stopped first, the way "Interrompere" stops it; the window closes when the
    // transfer has ended.
    if (TransferRunning) {
        CloseRequested = true;
        AbortRequested = true;
        event->ignore();
        return;
    }
    event->accept();
}

bool TMainForm::event(QEvent* event) {
    if (event->type() == QEvent::StatusTip) {
        DisplayHint(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

void TMainForm::DisplayHint(const QString& hint) {
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    ui->StatusBar->showMessage(bar < 0 ? hint : hint.mid(bar + 1));
}

bool TMainForm::GroupEnabled(ControlGroup group) const {
    return Groups[group].control->isEnabled();
}

void TMainForm::SetGroupEnabled(ControlGroup group, bool enable) {
    const CommandGroup& g = Groups[group];
    g.control->setEnabled(enable);
    if (g.toolButton != nullptr) {
        g.toolButton->setEnabled(enable);
    }
    if (g.menuItem != nullptr) {
        g.menuItem->setEnabled(enable);
    }
}

void TMainForm::SetBusyCursor(bool busy) {
    if (busy == BusyCursor) {
        return;
    }
    BusyCursor = busy;
    if (busy) {
        QApplication::setOverrideCursor(Qt::BusyCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

void TMainForm::EnableControls(bool enable) {
    SetBusyCursor(!enable);
    QCoreApplication::processEvents();
    for (int group = 0; group < GroupCount; ++group) {
        const auto g = static_cast<ControlGroup>(group);
        if (!enable) {
            SavedEnabled[group] = GroupEnabled(g);
        }
        SetGroupEnabled(g, enable && SavedEnabled[group]);
    }
    ui->Exit->setEnabled(enable);
}

void TMainForm::EnableExit(bool enable) {
    SetBusyCursor(!enable);
    QCoreApplication::processEvents();
    ui->Exit->setEnabled(enable);
}

void TMainForm::ShowLed(ImageListIndex led) {
    ui->ImageLedStatus->setPixmap(ImageList[led].pixmap(16, 16));
    ui->ImageLedStatus->repaint();
}

void TMainForm::ExitClick() {
    close();
}

void TMainForm::LinkButtonClick() {}
void TMainForm::UpdateFirmwareButtonClick() {}
void TMainForm::EraseTrvButtonClick() {}
void TMainForm::ReadStatusButtonClick() {}
void TMainForm::DownloadButtonClick() {}
void TMainForm::UploadButtonClick() {}
void TMainForm::DeleteButtonClick() {}
void TMainForm::SelUploadFileBtnClick() {}
void TMainForm::SetLangButtonClick() {}
void TMainForm::SelectLanguageBtnClick() {}
void TMainForm::CbLanguageChange() {}
void TMainForm::AboutClick() {}
void TMainForm::ReadStatusClick() {}
void TMainForm::ShowProgress(int, int) {}
void TMainForm::SetTransferRunning(bool) {}
