/*
 * Turns the signalling of an event handle into a callback; zero is refused as well, since a null
 * handle names no event.
 */
#include "app/PortWatch.h"

#include <QWinEventNotifier>
#include <windows.h>

void WatchNotifier(QObject* parent, std::intptr_t notifier, const std::function<void()>& ready) {
    if (notifier <= 0) {
        return;
    }
    auto* watcher = new QWinEventNotifier(reinterpret_cast<HANDLE>(notifier), parent);
    QObject::connect(watcher, &QWinEventNotifier::activated, parent, ready);
}
