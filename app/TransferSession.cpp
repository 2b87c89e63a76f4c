/*
 * Runs device work on the runner's worker while a nested event loop keeps the window alive, so the
 * caller gets the result as from a plain call. Execute disables the controls, starts the runner,
 * waits in the loop and then restores the controls; Cancel and RequestClose can come in through
 * that loop. The hooks given to the work touch no widget themselves but post stages and progress
 * to the window's thread. A close asked for during the work is only remembered, so the caller has
 * to ask CloseIfRequested afterwards.
 */
#include "app/TransferSession.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QLineEdit>
#include <QMainWindow>
#include <QStatusBar>

#include "app/ProgressBox.h"
#include "app/WindowMessages.h"
#include "base/StringTable.h"
#include "device/DeviceRunner.h"
#include "device/PalCommand.h"

TTransferSession::TTransferSession(QMainWindow* window, QStatusBar* statusBar, CDeviceRunner& runner)
    : QObject(window), window(window), statusBar(statusBar), runner(runner) {}

TTransferSession::~TTransferSession() = default;

void TTransferSession::HoldControls(bool hold) {
    // Holding twice in a row would save the already disabled states over the real ones, and the
    // controls would stay disabled after the release.
    if (hold == held) {
        return;
    }
    held = hold;
    if (hold) {
        // Disabling the focused button would pass the focus on to the next field, a read-only one.
        focusBefore = QApplication::focusWidget();
        heldWidgets.clear();
        heldActions.clear();
        // Windows of their own (the progress window) keep their controls.
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            const auto* field = qobject_cast<QLineEdit*>(widget);
            const bool control = qobject_cast<QAbstractButton*>(widget) != nullptr ||
                                 qobject_cast<QComboBox*>(widget) != nullptr ||
                                 (field != nullptr && !field->isReadOnly());
            if (control && widget->window() == window) {
                heldWidgets.emplace_back(widget, widget->isEnabled());
                widget->setEnabled(false);
            }
        }
        for (QAction* action : window->findChildren<QAction*>(Qt::FindDirectChildrenOnly)) {
            heldActions.emplace_back(action, action->isEnabled());
            action->setEnabled(false);
        }
        return;
    }
    for (const auto& [widget, enabled] : heldWidgets) {
        // The pointer is null when the control was deleted while it was held.
        if (widget != nullptr) {
            widget->setEnabled(enabled);
        }
    }
    for (const auto& [action, enabled] : heldActions) {
        if (action != nullptr) {
            action->setEnabled(enabled);
        }
    }
    // A disabled widget cannot take the focus, so this has to follow the restoring of the states.
    if (focusBefore != nullptr && focusBefore->isEnabled()) {
        focusBefore->setFocus();
    }
}

int TTransferSession::Run(int statusText, const std::function<int(const WorkHooks&)>& work) {
    return Execute(statusText, false, work);
}

int TTransferSession::RunWithProgress(int statusText, const std::function<int(const WorkHooks&)>& work) {
    return Execute(statusText, true, work);
}

int TTransferSession::Execute(int statusText, bool progress,
                              const std::function<int(const WorkHooks&)>& work) {
    // The nested loop lets other handlers run during the work, so a second call can arrive here;
    // it is turned away, not queued.
    if (running) {
        return CPalCmd::LineBusy;
    }
    running = true;
    HoldControls(true);
    window->setCursor(Qt::WaitCursor);
    showingProgress = progress;
    if (progress) {
        if (progressDlg == nullptr) {
            progressDlg = new TProgressDlg(window, window);
        }
        // The window is reused, so the gauge may still stand where the last transfer left it; 0 of
        // 1 sets it back without a total of zero.
        PostWindowMessage(progressDlg, WM_PROGRESS_POS, 0, 1);
        progressDlg->show();
    }
    ShowStage(statusText);

    QEventLoop loop;
    int result = CPalCmd::UserAbort;
    const WorkHooks hooks{[this](int stage) {
                              // The queued call moves ShowStage from the worker to the thread of
                              // this object, where widgets may be changed.
                              QMetaObject::invokeMethod(
                                  this, [this, stage] { ShowStage(stage); }, Qt::QueuedConnection);
                          },
                          [this, progress](int done, int total) {
                              if (progress) {
                                  PostWindowMessage(progressDlg, WM_PROGRESS_POS, done, total);
                              }
                          }};
    // Both lambdas refer to locals of this function, which stay valid because the loop below is
    // left only after the outcome has been stored.
    const bool started =
        runner.Start([&work, &hooks] { return work(hooks); },
                     [&loop, &result](int outcome) {
                         result = outcome;
                         // Queued, so a quit sent before exec() starts is not lost.
                         QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
                     });
    if (started) {
        // Every event goes through: the commands are drawn disabled, "Interrompere" and the close box work.
        loop.exec();
    } else {
        // Work that did not start sends no quit, so entering the loop would wait without end.
        result = CPalCmd::LineBusy;
    }

    showingProgress = false;
    window->unsetCursor();
    HoldControls(false);
    // After a failure the status bar still names the work that failed; a cancelled one is over.
    if (result == 0 || result == CPalCmd::UserAbort) {
        statusBar->clearMessage();
    }
    running = false;
    return result;
}

void TTransferSession::ShowStage(int stageText) {
    lastStage = stageText;
    statusBar->showMessage(QString::fromStdString(LoadStr(stageText)));
    if (showingProgress) {
        PostWindowMessage(progressDlg, WM_PROGRESS_TEXT, 0, stageText);
    }
}

void TTransferSession::PostStatus(const QString& text) {
    QMetaObject::invokeMethod(
        statusBar, [bar = statusBar, text] { bar->showMessage(text); }, Qt::QueuedConnection);
}

void TTransferSession::HideProgress() {
    if (progressDlg != nullptr) {
        progressDlg->hide();
    }
}

void TTransferSession::Cancel() {
    if (running) {
        runner.Cancel();
    }
}

void TTransferSession::RequestClose() {
    closeRequested = true;
    Cancel();
}

bool TTransferSession::CloseIfRequested() {
    if (!closeRequested) {
        return false;
    }
    QMetaObject::invokeMethod(window, &QWidget::close, Qt::QueuedConnection);
    return true;
}
