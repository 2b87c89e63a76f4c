/*
 * Turns readability of a descriptor into a callback; `parent` owns the notifier, and the
 * connection ends when `parent` is destroyed.
 */
#include "app/PortWatch.h"

#include <QSocketNotifier>

void WatchNotifier(QObject* parent, std::intptr_t notifier, const std::function<void()>& ready) {
    if (notifier < 0) {
        return;
    }
    auto* watcher = new QSocketNotifier(static_cast<qintptr>(notifier), QSocketNotifier::Read, parent);
    QObject::connect(watcher, &QSocketNotifier::activated, parent, ready);
}
