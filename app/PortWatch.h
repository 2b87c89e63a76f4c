#pragma once

#include <QObject>
#include <cstdint>
#include <functional>

// Calls `ready` from the window's event loop whenever a port monitor's notifier (CPortMonitor::Notifier)
// wakes; a negative notifier is none. The watcher is a child of `parent`. One source per platform: a socket
// notifier on a descriptor, an event notifier on a Win32 event handle.
void WatchNotifier(QObject* parent, std::intptr_t notifier, const std::function<void()>& ready);
