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

// Shows the program's message boxes with QMessageBox: no owner window, modal to the whole program.
class CQtMessageDisplay : public IMessageDisplay {
public:
    int Show(const MessageBoxRequest& box) override;
};
