#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "device/PortMonitor.h"
#include "slots/AutoLinkSchedule.h"

class QLabel;
class QStatusBar;

// "Collegamento automatico": watches the port monitor from the window's event loop and asks the window to
// link when a port of the map or an FTDI adapter appeared and settled, following CAutoLinkSchedule; tells the
// window of every port that went away. A field of the status bar shows what it last saw.
class TAutoLink : public QObject {
    Q_OBJECT

public:
    using MonitorFactory = std::function<std::unique_ptr<CPortMonitor>(const std::map<int, std::string>&)>;
    // Where the next TAutoLink gets its monitor: CPortMonitor::Create unless set (tests hand in a fake).
    static void SetMonitorFactory(MonitorFactory factory);

    TAutoLink(const std::map<int, std::string>& portMap, QStatusBar* statusBar, QObject* parent);
    ~TAutoLink() override;

    // Whether the search may run now: the window is idle.
    std::function<bool()> Idle;
    // Runs the link; true when a device answered.
    std::function<bool()> Link;
    // A port of the map or an adapter went away.
    std::function<void(const PortChange&)> PortGone;

    // The option: off, ports that appear are let be.
    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled; }
    // The text of the status bar field.
    void ShowState(const QString& text);

private:
    void TakeChanges();
    void Search();
    void Arm();

    std::unique_ptr<CPortMonitor> monitor;
    CAutoLinkSchedule schedule;
    QTimer searchTimer;
    QTimer rescanTimer;
    QLabel* stateField;
    bool enabled = true;
};
