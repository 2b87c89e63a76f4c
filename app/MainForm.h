#pragma once

#include <QIcon>
#include <QList>
#include <QMainWindow>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/CommandGroups.h"

class CSlotDownload;
class TAboutBox;
class TDeviceLink;
class TSlotView;
class TTransferSession;

namespace Ui {
class TMainForm;
}

// The main window: the device commands, the slot display and the control groups that follow the device's
// state. Handlers read their controls, call core and show the outcome.
class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    using enum ControlGroup;

    // The about box that the program keeps hidden while it runs; shown by AboutClick.
    void SetAboutBox(TAboutBox* aboutBox);

    // Holds every command disabled during device work, or gives each its state back.
    void EnableControls(bool enable);
    void EnableExit(bool enable);
    void DisplayHint(const QString& hint);

    // Whether a control group's window control is usable.
    bool GroupEnabled(ControlGroup group) const;

public slots:
    void LinkButtonClick();
    void UpdateFirmwareButtonClick();
    void EraseTrvButtonClick();
    void ReadStatusButtonClick();
    void DownloadButtonClick();
    void UploadButtonClick();
    void DeleteButtonClick();
    void SelUploadFileBtnClick();
    void SetLangButtonClick();
    void SelectLanguageBtnClick();
    void ExitClick();
    void AboutClick();
    void ReadStatusClick();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    // The logo opens the about box, the maker's stamp the maker's web site.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void ConnectCommands();
    // The link of "Collegamento", or of "Collegamento automatico" (`automatic`: no box when no device
    // answers, the status bar tells); true when a device answered.
    bool Link(bool automatic);
    void RunFirmwareDialog(int familyNumber, int programmingCode, char variant);
    void SaveDownload(int slot, CSlotDownload& download);
    void ShowSlotAfterFailedUpload(int slot);

    std::unique_ptr<Ui::TMainForm> ui;
    std::unique_ptr<TCommandGroups> Groups;
    std::unique_ptr<TSlotView> Slots;
    QList<QIcon> ImageList;

    std::int32_t FamilyNumber = 0;
    std::int32_t FirmwareVersion = 0;
    std::int32_t MCode = 0;
    std::int32_t RCode = 0;
    std::int32_t LanguageClass = 0;
    std::int32_t DeviceLanguage = 0;
    std::array<std::int32_t, 16> LanguageIndexes{};
    char FirmwareVariant = '\0';
    std::vector<std::uint8_t> UploadImage;
    TAboutBox* AboutBox = nullptr;
    // Device work and what the window shows meanwhile; a child object.
    TTransferSession* Session = nullptr;
    TDeviceLink* DeviceLink = nullptr; // a child object

    bool Shown = false;
};
