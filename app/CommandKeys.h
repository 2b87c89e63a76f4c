#pragma once

#include <QObject>

class QKeyEvent;
class QWidget;

// Keeps the shortcuts of a window's commands for the commands wherever the focus is. A text box takes the
// keys of its editing bindings before any shortcut sees them, and on X11 these include Ctrl+U (erase to the
// start of the line), Ctrl+E (end of the line) and Ctrl+D (erase a character), read-only boxes included. In
// the window's text boxes a command's key runs the command, or does nothing while the command is disabled;
// the other editing keys are left to the box.
class TCommandKeys : public QObject {
public:
    // Watches every text box of `window`; the commands are the window's actions.
    explicit TCommandKeys(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool IsCommandKey(const QKeyEvent* key) const;

    QWidget* window;
};
