#pragma once

#include "firmware/FirmwareProgrammer.h"

#include <QDialog>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Ui {
class PalInitDlg;
}
class CDeviceRunner;
class CPalCmd;
class CPalFamTable;

// "Aggiornamento Firmware": codes a device for an ECU family, or updates the firmware of its family, with the
// newest firmware file of TRV/ beside the program. Shown modally once; frees itself when it closes.
class TPalInitDlg : public QDialog {
    Q_OBJECT

public:
    // `accessCode` is the installation's, used when ProgrammingCode is 0.
    TPalInitDlg(QWidget* owner, CPalCmd& cmd, const CPalFamTable& famTable, int accessCode);
    ~TPalInitDlg() override;

    int FamilyNumber = 0;    // 0: the device is not coded and the user chooses the family
    int FirmwareVersion = 0; // the device's, in hundredths
    int ProgrammingCode = 0; // access code for BeginProgramming; 0 for the installation's
    char FirmwareVariant = 0;
    // The device worker that programs, while the dialog goes on with its events; without one the dialog
    // programs itself, letting events through between blocks.
    CDeviceRunner* Runner = nullptr;
    // The pauses of the programming, when replaced.
    std::function<void(int milliseconds)> Wait;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormShow();
    void BuildFirmwareList();
    void CbPalFamChange();
    void CbFileFWNameChange();
    void PalCodeBtnClick();
    void AnnullaBtnClick();
    void ConfirmBtnClick();
    void AbortCommClick();
    void OkBtnClick();
    int Program(int programmingCode);
    int SelectedFamily() const;

    std::unique_ptr<Ui::PalInitDlg> ui;
    CPalCmd& cmd;
    const CPalFamTable& famTable;
    const int accessCode;
    CFirmwareProgrammer programmer;
    std::vector<std::uint8_t> FirmwareImage;
    bool programming = false;
    // Esc or the window's close button pressed while programming: the dialog closes once the transfer is
    // over.
    bool closeRequested = false;
};
