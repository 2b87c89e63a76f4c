/*
 * Shows the text and gauge of a transfer from posted messages and turns attempts to dismiss the
 * window into requests to stop. The button, Esc and the close box all end in AbortCommClick, which
 * posts to the abort target and leaves the window open.
 */
#include "app/ProgressBox.h"

#include "app/WindowMessages.h"
#include "base/GaugePosition.h"
#include "base/StringTable.h"
#include "ui_ProgressDlg.h"

#include <QCloseEvent>

TProgressDlg::TProgressDlg(QWidget* owner, QObject* abortTarget)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      ui(std::make_unique<Ui::ProgressDlg>()), abortTarget(abortTarget) {
    ui->setupUi(this);
    setFixedSize(size());
    connect(ui->AbortComm, &QPushButton::clicked, this, &TProgressDlg::AbortCommClick);
}

TProgressDlg::~TProgressDlg() = default;

bool TProgressDlg::event(QEvent* event) {
    if (event->type() == WM_PROGRESS_TEXT) {
        const auto message = static_cast<CWindowMessage*>(event);
        ui->ProgressDesc->setText(QString::fromStdString(LoadStr(int(message->lParam))));
        return true;
    }
    if (event->type() == WM_PROGRESS_POS) {
        // The cast holds because PostWindowMessage builds a CWindowMessage; no other event class
        // may be posted under these numbers.
        const auto message = static_cast<CWindowMessage*>(event);
        const int minimum = ui->ProgressBar->minimum();
        ui->ProgressBar->setValue(
            minimum + GaugePosition(message->wParam, message->lParam, minimum, ui->ProgressBar->maximum()));
        return true;
    }
    return QDialog::event(event);
}

void TProgressDlg::reject() {
    // QDialog::reject is not called, because it would hide the window.
    AbortCommClick();
}

void TProgressDlg::closeEvent(QCloseEvent* event) {
    event->ignore();
    AbortCommClick();
}

void TProgressDlg::AbortCommClick() {
    PostWindowMessage(abortTarget, WM_ABORT_COMM, 0, 0);
}
