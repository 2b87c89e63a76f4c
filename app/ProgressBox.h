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

protected:
    bool event(QEvent* event) override;

private:
    void AbortCommClick();

    std::unique_ptr<Ui::ProgressDlg> ui;
    QObject* const abortTarget;
};
