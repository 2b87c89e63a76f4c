#pragma once

#include <QCursor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

#include "device/WorkHooks.h"

class CDeviceRunner;
class QAction;
class QMainWindow;
class QStatusBar;
class QWidget;
class TProgressDlg;

// The window's side of device work. The work runs on the device runner's worker while the window goes on
// with its events; meanwhile every command is drawn disabled, the status bar names the work, the wait cursor
// is over the main window only, and "Interrompere", Esc and the close box cancel the work at once. What the
// work reports reaches the window as queued events.
class TTransferSession final : public QObject {
    Q_OBJECT

public:
    TTransferSession(QMainWindow* window, QStatusBar* statusBar, CDeviceRunner& runner);
    ~TTransferSession() override;

    // Holds every control of the main window that the user could act on disabled (buttons, lists, fields
    // that take input, menu commands), remembering its state, or gives each its state back. The focus goes
    // back to where it was.
    void HoldControls(bool hold);

    // Runs `work` on the worker and gives its result once it has ended; the status bar shows `statusText`
    // (a string-table id) meanwhile. The stages that the work reports replace that text.
    int Run(int statusText, const std::function<int(const WorkHooks& hooks)>& work);
    // As Run, with the progress window showing the stages and the progress too. The window stays, so that
    // the message of the outcome is seen above it, until HideProgress.
    int RunWithProgress(int statusText, const std::function<int(const WorkHooks& hooks)>& work);
    void HideProgress();
    // A text for the status bar from the worker, shown when the window's events next run.
    void PostStatus(const QString& text);

    // The work under way ends at once, with UserAbort.
    void Cancel();
    // The window's close box during work: the work is cancelled and the window closes once it has ended.
    void RequestClose();
    bool Running() const { return running; }
    // After device work: true when the window was closed meanwhile; it then closes once the handler under way
    // has returned.
    bool CloseIfRequested();
    // The stage that the last work had reached when it ended (its status text when it reported none).
    int LastStage() const { return lastStage; }

private:
    int Execute(int statusText, bool progress, const std::function<int(const WorkHooks&)>& work);
    void ShowStage(int stageText);

    QMainWindow* const window;
    QStatusBar* const statusBar;
    CDeviceRunner& runner;
    TProgressDlg* progressDlg = nullptr; // a child window, made on first use
    std::vector<std::pair<QPointer<QWidget>, bool>> heldWidgets;
    std::vector<std::pair<QPointer<QAction>, bool>> heldActions;
    QPointer<QWidget> focusBefore;
    bool held = false;
    bool running = false;
    bool closeRequested = false;
    bool showingProgress = false;
    int lastStage = 0;
};
