#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class ProgressDlg;
}

// The progress window of long device transfers. Its text and gauge change through posted WM_PROGRESS_TEXT and
// WM_PROGRESS_POS messages; "Interrompere" posts WM_ABORT_COMM to the abort target (the main window).
class TProgressDlg : public QDialog {
    Q_OBJECT

public:
    TProgressDlg(QWidget* owner, QObject* abortTarget);
    ~TProgressDlg() override;

    // Esc and the close box ask to stop, like "Interrompere": the window stays until the transfer has ended,
    // so the gauge and the button never go while the device is still busy.
    void reject() override;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void AbortCommClick();

    std::unique_ptr<Ui::ProgressDlg> ui;
    QObject* const abortTarget;
};
