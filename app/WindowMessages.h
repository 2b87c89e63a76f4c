#pragma once

#include <QCoreApplication>
#include <QEvent>

// Window messages posted between the main window and the progress window. They keep the numbers of the
// original window messages, which lie inside Qt's range of user events.
// WM_USER by its value: the Windows headers define that name as a macro.
constexpr int WmUser = 1024;
inline const QEvent::Type WM_PROGRESS_TEXT = QEvent::Type(WmUser + 28); // lParam: string-table id
inline const QEvent::Type WM_PROGRESS_POS = QEvent::Type(WmUser + 29);  // wParam: bytes done, lParam: in all
inline const QEvent::Type WM_ABORT_COMM = QEvent::Type(WmUser + 30);    // the user asks to stop the transfer

class CWindowMessage : public QEvent {
public:
    CWindowMessage(QEvent::Type message, qint64 wParam, qint64 lParam)
        : QEvent(message), wParam(wParam), lParam(lParam) {}

    const qint64 wParam;
    const qint64 lParam;
};

// Queues a message for the target; it is handled when the event loop next runs.
inline void PostWindowMessage(QObject* target, QEvent::Type message, qint64 wParam, qint64 lParam) {
    QCoreApplication::postEvent(target, new CWindowMessage(message, wParam, lParam));
}
