#pragma once

#include <QIcon>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/ImageList.h"
#include "slots/SlotTransfer.h"

class CPalCmd;
class QAction;
class QRadioButton;
class QToolButton;
class CSlotDownload;
class TAboutBox;
class TProgressDlg;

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

    // The eleven control groups that a transfer holds disabled, in the order they are remembered.
    enum ControlGroup {
        GroupSelUploadFile,
        GroupDescMod1,
        GroupDescMod2,
        GroupDescMod3,
        GroupLink,
        GroupReadStatus,
        GroupDownload,
        GroupUpload,
        GroupDelete,
        GroupUpdateFirmware,
        GroupEraseTrv,
        GroupCount
    };

    // The about box that the program keeps hidden while it runs; shown by AboutClick.
    void SetAboutBox(TAboutBox* aboutBox);

    void EnableControls(bool enable);
    void EnableExit(bool enable);
    void DisplayHint(const QString& hint);
    void ShowProgress(int done, int total);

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
    struct CommandGroup {
        QWidget* control;
        QToolButton* toolButton;
        QAction* menuItem;
    };

    void FormCreate();
    void FormShow();
    void ConnectCommands();
    void SetGroupEnabled(ControlGroup group, bool enable);
    void SetBusyCursor(bool busy);
    void ShowLed(ImageListIndex led);
    void ShowDeviceError(int result);
    // The device search with the window alive; FindDevice's result, or UserAbort when the window closed.
    int FindDevice(CPalCmd& cmd);
    void RunFirmwareDialog(int familyNumber, int programmingCode, char variant);
    void SaveDownload(int slot, CSlotDownload& download);
    // The slot display and the choices that follow from what the slots hold.
    void ShowSlotStatus(const std::array<bool, 4>& present, const std::array<std::string, 3>& descriptions);
    void ShowSlotAfterFailedUpload(int slot);

    // A block transfer: the progress window shows `progressText`, the commands wait, events pass between
    // blocks so that "Interrompere" and closing the window can stop it.
    void BeginTransfer(int progressText);
    void EndTransfer();
    // Ends a transfer that is still running, hides the progress window and closes when asked to meanwhile.
    void FinishTransfer();
    void SetTransferRunning(bool running);
    void ShowTransferError(int result);
    void CloseIfRequested();
    // Progress shown and events let through after each block; "Interrompere" and closing stop the transfer.
    TransferHooks TransferMonitor();
    void ShowProgressDlg();
    void HideProgressDlg();
    void PostProgressText(int stringId);

    // Slot code 1 to 4 of the first checked radio button (entries may be null), 0 when none is checked.
    static int CheckedSlot(std::initializer_list<QRadioButton*> radios);
    static void Uncheck(QRadioButton* radio);

    std::unique_ptr<Ui::TMainForm> ui;
    std::array<CommandGroup, GroupCount> Groups{};
    QList<QIcon> ImageList;

    std::int32_t FamilyNumber = 0;
    std::int32_t FirmwareVersion = 0;
    std::int32_t MCode = 0;
    std::int32_t RCode = 0;
    std::int32_t LanguageClass = 0;
    std::int32_t DeviceLanguage = 0;
    std::array<std::int32_t, 16> LanguageIndexes{};
    char FirmwareVariant = '\0';
    std::array<bool, 4> SlotPresent{};
    std::array<std::string, 3> SlotDescription;
    std::vector<std::uint8_t> UploadImage;
    TAboutBox* AboutBox = nullptr;
    TProgressDlg* ProgressDlg = nullptr; // owned as a child window, created on first use
    bool AbortRequested = false;
    std::array<bool, GroupCount> SavedEnabled{};
    // "Cambia" and the interface-language button, held disabled during a transfer.
    std::array<bool, 2> LanguageEnabled{};

    QPointer<QWidget> FocusBeforeDisable;

    bool Shown = false;
    bool BusyCursor = false;
    bool TransferRunning = false;
    bool CloseRequested = false;
};
