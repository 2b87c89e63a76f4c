#pragma once

#include <QIcon>
#include <QList>
#include <QMainWindow>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/ImageList.h"

class CPalCmd;
class QAction;
class QRadioButton;
class QToolButton;
class CSlotDownload;
class TAboutBox;
class TAutoLink;
struct PortChange;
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
    struct CommandGroup {
        QWidget* control;
        QToolButton* toolButton;
        QAction* menuItem;
    };

    void FormCreate();
    void FormShow();
    void ConnectCommands();
    void SetGroupEnabled(ControlGroup group, bool enable);
    void ShowLed(ImageListIndex led);
    void ShowDeviceError(int result);
    // The link of "Collegamento", or of "Collegamento automatico" (`automatic`: no box when no device
    // answers, the status bar tells); true when a device answered.
    bool Link(bool automatic);
    // No command, transfer, dialog or box is under way: the device may be searched for.
    bool Idle() const;
    void AutoLinkOptionToggled(bool on);
    // The status bar's link field while no device is linked.
    QString UnlinkedState() const;
    // A port went away; when it is the link's, the window shows the device disconnected, at once when idle,
    // else once the command under way has ended (a transfer is stopped).
    void PortGone(const PortChange& change);
    void ShowLinkLostWhenIdle();
    void ShowLinkLost();
    // The device search on the worker; FindDevice's result, or UserAbort when the window closed.
    int FindDevice(CPalCmd& cmd);
    void RunFirmwareDialog(int familyNumber, int programmingCode, char variant);
    void SaveDownload(int slot, CSlotDownload& download);
    // The slot display and the choices that follow from what the slots hold.
    void ShowSlotStatus(const std::array<bool, 4>& present, const std::array<std::string, 3>& descriptions);
    void ShowSlotAfterFailedUpload(int slot);

    // After device work: true when the window was closed meanwhile; it then closes once the handler has
    // returned.
    bool CloseIfRequested();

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
    // Device work and what the window shows meanwhile; a child object.
    TTransferSession* Session = nullptr;
    TAutoLink* AutoLinkWatch = nullptr; // a child object
    // The COM number of the linked port, 0 for the USB adapter, -1 while no device is linked.
    int LinkedPort = -1;
    // The linked port went away while a command was under way.
    bool LinkLostPending = false;

    bool Shown = false;
};
