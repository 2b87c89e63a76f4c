#pragma once

#include "base/MessageDisplay.h"

#include <QList>
#include <QMessageBox>
#include <string>

// How a box of the message routines looks as a QMessageBox.
struct QtBoxLayout {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QMessageBox::StandardButton> buttons; // in the order shown
    QMessageBox::StandardButton defaultButton = QMessageBox::Ok;
};

QtBoxLayout QtBoxLayoutOf(const MessageBoxRequest& box);

// The Windows identifier of a Qt standard button; 0 for a button the message routines never show.
int WindowsButtonOf(QMessageBox::StandardButton button);

// The window that owns a box shown now, so that the window manager puts the box above it and gives it the
// focus: the modal dialog in front (the file dialog asking to overwrite), else a window that stays on top
// (the progress window of a transfer), else the active window, else any visible window; null when none is
// shown.
QWidget* MessageBoxOwner();

// Shows the program's message boxes with QMessageBox, owned by MessageBoxOwner(), modal to the whole program.
class CQtMessageDisplay : public IMessageDisplay {
public:
    int Show(const MessageBoxRequest& box) override;
};
