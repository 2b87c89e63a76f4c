/*
 * Runs the device search, keeps linkedPort in step with what the window shows and handles the loss
 * of a linked port. Search sets linkedPort only when a device has answered. A loss arrives from
 * autoLink at PortGone, which marks it in linkLostPending and cancels device work; ShowLinkLost
 * then closes the port and resets the display, either once the window is idle or earlier, when
 * ShowDeviceError reports the failed command.
 */
#include "app/DeviceLink.h"

#include <QApplication>
#include <QMainWindow>
#include <QThread>
#include <QTimer>

#include "app/AutoLink.h"
#include "app/Globals.h"
#include "app/ImageList.h"
#include "app/TransferSession.h"
#include "base/MessageBoxes.h"
#include "base/StringTable.h"
#include "device/DeviceErrorText.h"
#include "device/DeviceSearch.h"
#include "device/PalCommand.h"
#include "settings/OptData.h"
#include "settings/PlatformData.h"
#include "slots/AutoLinkSchedule.h"
#include "slots/LinkIdentity.h"
#include "slots/SlotUpload.h"
#include "ui_MainForm.h"

namespace {

// How long the device search waits for replies before it shows the ports still awaited again.
constexpr int SearchStepMilliseconds = 100;

} // namespace

// AppGlobals must already be set, with its settings and Cmd. The window, ui, imageList and session
// are kept by pointer or reference and must outlive this object.
TDeviceLink::TDeviceLink(QMainWindow* window, Ui::TMainForm& ui, const QList<QIcon>& imageList,
                         TTransferSession& session, std::function<bool(bool automatic)> link)
    : QObject(window), window(window), ui(ui), imageList(imageList), session(session),
      autoLink(new TAutoLink(AppGlobals->PlatformData->PortMap, ui.StatusBar, this)) {
    ShowLinked(false);
    // autoLink's rescan timer is already running, but it fires only from the event loop, so the
    // callbacks set here are in place in time.
    autoLink->Idle = [this] { return Idle(); };
    // A device already linked stays as it is when another port appears.
    autoLink->Link = [this, link = std::move(link)] { return linkedPort >= 0 || link(true); };
    autoLink->PortGone = [this](const PortChange& change) { PortGone(change); };
    ui.AutoLinkOption->setChecked(AppGlobals->OptData->AutoLink);
    // Called directly, because setChecked ran before the signal was connected.
    AutoLinkOptionToggled(AppGlobals->OptData->AutoLink);
    connect(ui.AutoLinkOption, &QAction::toggled, this, &TDeviceLink::AutoLinkOptionToggled);
}

bool TDeviceLink::Search(bool automatic) {
    CPalCmd& cmd = *AppGlobals->Cmd;
    // From here until the search succeeds no port counts as linked, so PortGone ignores ports that
    // go away meanwhile.
    linkedPort = -1;
    linkLostPending = false;
    // The status bar shows which ports are still being tried; closing the window ends the search.
    const int result = session.Run(IdSearchingDevice, [this, &cmd](const WorkHooks&) {
        CDeviceSearch search(cmd);
        while (!search.Step(SearchStepMilliseconds)) {
            session.PostStatus(QString::fromStdString(LoadStr(IdSearchingDevice) + " " +
                                                      PortListText(search.PortsWaitedOn())));
        }
        return search.Result();
    });
    ui.StatusBar->clearMessage();
    // Tested before the result, so a closing window reports no outcome; linkedPort stays -1 even
    // if a device answered.
    if (session.CloseIfRequested()) {
        return false;
    }
    if (result != 0) {
        const QString text =
            QString::fromStdString(NoDeviceText(cmd.GetBusyPorts(), AppGlobals->PlatformData->PortMap));
        if (automatic) {
            // The field has a single line, so "a\nb" is shown as "a - b".
            autoLink->ShowState(QString(text).replace(QLatin1Char('\n'), QStringLiteral(" - ")));
        } else {
            autoLink->ShowState(UnlinkedState());
            MessageByText(text.toStdString(), MessageKind::Error, ButtonSet::Ok);
        }
        ShowLinked(false);
        return false;
    }
    linkedPort = cmd.GetPortNumber();
    // After a search by command the empty text removes what an earlier wait or lost link left in
    // the field.
    autoLink->ShowState(automatic
                            ? QString::fromStdString(LoadStr(IdLinkedAutomatically) + " " + cmd.GetPortName())
                            : QString());
    ShowLinked(true);
    return true;
}

bool TDeviceLink::Idle() const {
    // loopLevel is 1 in the main event loop; a nested loop, such as a dialog's exec, raises it to
    // 2.
    return window->isVisible() && !session.Running() && QApplication::overrideCursor() == nullptr &&
           QApplication::activeModalWidget() == nullptr && QThread::currentThread()->loopLevel() <= 1;
}

void TDeviceLink::ShowDeviceError(int result) {
    // Either sign is enough: the monitor's report, noted in linkLostPending, or Cmd's own, which
    // may come first.
    if (linkedPort >= 0 && (linkLostPending || AppGlobals->Cmd->LineLost())) {
        MessageByText(LinkLostText(linkedPort, AppGlobals->PlatformData->PortMap), MessageKind::Error,
                      ButtonSet::Ok);
        ShowLinkLost();
        return;
    }
    // A cancel says nothing of an erase that the device had begun: it may have completed all the same.
    const int stage = session.LastStage();
    if (result == CPalCmd::UserAbort && (stage == CSlotUpload::OpeningText || stage == IdErasingDevice)) {
        ShowDeviceErrorBox(result, LoadStr(IdUserAbort) + "\n" + LoadStr(IdEraseMayHaveCompleted),
                           ButtonSet::Ok);
        return;
    }
    AppGlobals->Cmd->ShowDeviceError(result, ButtonSet::Ok);
}

void TDeviceLink::AutoLinkOptionToggled(bool on) {
    AppGlobals->OptData->AutoLink = on;
    autoLink->SetEnabled(on);
    // While a device is linked, the field's text belongs to that link and is left alone.
    if (linkedPort < 0) {
        autoLink->ShowState(UnlinkedState());
    }
}

QString TDeviceLink::UnlinkedState() const {
    return autoLink->Enabled() ? QString::fromStdString(LoadStr(IdWaitingForDevice)) : QString();
}

void TDeviceLink::PortGone(const PortChange& change) {
    // With linkedPort 3, the loss of port 4 ends here.
    if (linkedPort < 0 || change.port != linkedPort) {
        return;
    }
    // Marked before the cancel, so that ShowDeviceError tells the command's failure as a lost link
    // and not as a cancel by the user.
    linkLostPending = true;
    session.Cancel();
    ShowLinkLostWhenIdle();
}

void TDeviceLink::ShowLinkLostWhenIdle() {
    // While the timer waited, ShowDeviceError may have dealt with the loss, or a new Search may
    // have cleared it.
    if (!linkLostPending) {
        return;
    }
    if (!Idle()) {
        // Asks again every 100 ms. Because this is the context object, a waiting call is dropped
        // when the object is destroyed.
        QTimer::singleShot(100, this, &TDeviceLink::ShowLinkLostWhenIdle);
        return;
    }
    ShowLinkLost();
}

void TDeviceLink::ShowLinkLost() {
    if (linkedPort < 0) {
        return;
    }
    CPalCmd& cmd = *AppGlobals->Cmd;
    // The port is let go at once: the system gives a device plugged in again its old name only when no one
    // holds it.
    if (linkedPort == PortChange::UsbAdapter) {
        cmd.CloseUsb();
    } else {
        cmd.CloseComPort();
    }
    // The text names the port, so linkedPort is cleared only afterwards.
    autoLink->ShowState(QString::fromStdString(LinkLostText(linkedPort, AppGlobals->PlatformData->PortMap)));
    linkedPort = -1;
    linkLostPending = false;
    ShowLinked(false);
}

void TDeviceLink::ShowLinked(bool linked) {
    CPalCmd& cmd = *AppGlobals->Cmd;
    ui.LabelCom->setText(linked ? QString::fromStdString(cmd.GetPortName()) : QStringLiteral("???"));
    ui.LabelBaud->setText(linked ? QString::number(cmd.GetBaudRate()) : QStringLiteral("???"));
    ui.ImageLedStatus->setPixmap(imageList[linked ? ImgLedGreen : ImgLedRed].pixmap(16, 16));
    // Drawn at once, because the code that follows may hold up the event loop.
    ui.ImageLedStatus->repaint();
}
