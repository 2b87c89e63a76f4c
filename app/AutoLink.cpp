/*
 * Turns port changes into timed link attempts. TakeChanges empties the monitor's list, on its
 * notifier or on the periodic rescan, and Arm sets the one-shot timer to the time the schedule
 * leaves; Search then links if the schedule is due and the window idle. Idle, Link and PortGone
 * are called without a test for empty, so the owner must set them before the event loop runs.
 */
#include "app/AutoLink.h"

#include <QLabel>
#include <QStatusBar>

#include "app/PortWatch.h"

namespace {

TAutoLink::MonitorFactory& Factory() {
    static TAutoLink::MonitorFactory factory = CPortMonitor::Create;
    return factory;
}

} // namespace

void TAutoLink::SetMonitorFactory(MonitorFactory factory) {
    Factory() = factory ? std::move(factory) : CPortMonitor::Create;
}

TAutoLink::TAutoLink(const std::map<int, std::string>& portMap, QStatusBar* statusBar, QObject* parent)
    : QObject(parent), monitor(Factory()(portMap)), stateField(new QLabel(statusBar)) {
    stateField->setObjectName(QStringLiteral("LinkState"));
    statusBar->addWidget(stateField, 1);
    searchTimer.setSingleShot(true);
    connect(&searchTimer, &QTimer::timeout, this, &TAutoLink::Search);
    connect(&rescanTimer, &QTimer::timeout, this, &TAutoLink::TakeChanges);
    rescanTimer.start(CPortMonitor::RescanMilliseconds);
    WatchNotifier(this, monitor->Notifier(), [this] { TakeChanges(); });
}

TAutoLink::~TAutoLink() = default;

void TAutoLink::SetEnabled(bool on) {
    enabled = on;
    if (!on) {
        schedule.Clear();
        searchTimer.stop();
    }
}

void TAutoLink::ShowState(const QString& text) {
    stateField->setText(text);
}

void TAutoLink::TakeChanges() {
    for (const PortChange& change : monitor->TakeChanges()) {
        // Ports that went away are reported with the option off as well, since a linked one can
        // vanish then too.
        if (!change.added) {
            PortGone(change);
        } else if (enabled) {
            schedule.PortAppeared(CAutoLinkSchedule::Clock::now());
        }
    }
    Arm();
}

void TAutoLink::Search() {
    const auto now = CAutoLinkSchedule::Clock::now();
    if (!enabled || !schedule.Due(now)) {
        Arm();
        return;
    }
    if (!Idle()) {
        schedule.Postpone(now);
    } else {
        const bool found = Link();
        // The clock is read again because Link may have run for a while since now was taken.
        schedule.SearchEnded(found, CAutoLinkSchedule::Clock::now());
    }
    Arm();
}

void TAutoLink::Arm() {
    const auto left = schedule.Left(CAutoLinkSchedule::Clock::now());
    if (!left) {
        searchTimer.stop();
        return;
    }
    // Rounded up: with 0.4 ms left, rounding down would give 0 and wake Search before the schedule
    // is due.
    searchTimer.start(std::chrono::ceil<std::chrono::milliseconds>(*left));
}
