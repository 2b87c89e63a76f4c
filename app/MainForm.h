#pragma once

#include <QIcon>
#include <QList>
#include <QMainWindow>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/ImageList.h"

class QAction;
class QRadioButton;
class QToolButton;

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
    void CbLanguageChange();
    void ExitClick();
    void AboutClick();
    void ReadStatusClick();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct CommandGroup {
        QWidget* control;
        QToolButton* toolButton;
        QAction* menuItem;
    };

    void FormShow();
    void SetGroupEnabled(ControlGroup group, bool enable);
    void SetBusyCursor(bool busy);
    void SetTransferRunning(bool running);
    void ShowLed(ImageListIndex led);
    void ConnectCommands();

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
    std::array<std::array<char, 17>, 3> SlotDescription{};
    std::vector<std::uint8_t> UploadImage;
    bool AbortRequested = false;
    std::array<bool, GroupCount> SavedEnabled{};

    bool Shown = false;
    bool BusyCursor = false;
    bool TransferRunning = false;
    bool CloseRequested = false;
};
