#include "app/CommandKeys.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

TCommandKeys::TCommandKeys(QWidget* window) : QObject(window), window(window) {
    for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
        edit->installEventFilter(this);
    }
}

bool TCommandKeys::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type == QEvent::ShortcutOverride || type == QEvent::KeyPress) &&
        IsCommandKey(static_cast<QKeyEvent*>(event))) {
        // Left unaccepted, the override lets the shortcut run; a key press comes only when the command
        // is disabled, and the box must not edit with it then either.
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

bool TCommandKeys::IsCommandKey(const QKeyEvent* key) const {
    const QKeySequence pressed(key->keyCombination());
    for (const QAction* action : window->findChildren<QAction*>()) {
        for (const QKeySequence& shortcut : action->shortcuts()) {
            if (shortcut.matches(pressed) == QKeySequence::ExactMatch) {
                return true;
            }
        }
    }
    return false;
}
