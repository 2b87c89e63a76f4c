#pragma once

#include <QIcon>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class QMainWindow;
class TAutoLink;
class TTransferSession;
struct PortChange;

namespace Ui {
class TMainForm;
}

// The link with the device as the main window shows it: the device search, the port and speed fields, the
// LED, "Collegamento automatico" and its status bar field, and a linked port that goes away.
class TDeviceLink final : public QObject {
    Q_OBJECT

public:
    // `imageList` is the window's, with the LED's pictures. `link` is the window's whole link (search,
    // identity, languages) that the automatic link runs; true when a device answered.
    TDeviceLink(QMainWindow* window, Ui::TMainForm& ui, const QList<QIcon>& imageList,
                TTransferSession& session, std::function<bool(bool automatic)> link);

    // The device search on the worker, and its outcome: the port and its speed, or that no device answered,
    // in a box or, when `automatic`, in the status bar's field only. True when a device answered and the
    // window is not closing.
    bool Search(bool automatic);
    // No command, transfer, dialog or box is under way: the device may be searched for.
    bool Idle() const;
    // The failure of device work as the user must read it: a device that went away is told as such, naming
    // its port, rather than as the timeout it caused.
    void ShowDeviceError(int result);

private:
    void AutoLinkOptionToggled(bool on);
    // The status bar's link field while no device is linked.
    QString UnlinkedState() const;
    // A port went away; when it is the link's, the window shows the device disconnected, at once when idle,
    // else once the command under way has ended (device work is stopped).
    void PortGone(const PortChange& change);
    void ShowLinkLostWhenIdle();
    void ShowLinkLost();
    void ShowLinked(bool linked);

    QMainWindow* const window;
    Ui::TMainForm& ui;
    const QList<QIcon>& imageList;
    TTransferSession& session;
    TAutoLink* autoLink; // a child object
    // The COM number of the linked port, 0 for the USB adapter, -1 while no device is linked.
    int linkedPort = -1;
    // The linked port went away while a command was under way.
    bool linkLostPending = false;
};
