#include "base/QtMessageDisplay.h"

#include <QApplication>
#include <QPushButton>

namespace {

struct ButtonPair {
    int windows;
    QMessageBox::StandardButton qt;
};

constexpr ButtonPair Buttons[] = {
    {MessageButton::Ok, QMessageBox::Ok},         {MessageButton::Cancel, QMessageBox::Cancel},
    {MessageButton::Abort, QMessageBox::Abort},   {MessageButton::Retry, QMessageBox::Retry},
    {MessageButton::Ignore, QMessageBox::Ignore}, {MessageButton::Yes, QMessageBox::Yes},
    {MessageButton::No, QMessageBox::No},
};

QMessageBox::StandardButton QtButtonOf(int windows) {
    for (const ButtonPair& pair : Buttons)
        if (pair.windows == windows)
            return pair.qt;
    return QMessageBox::Ok;
}

QMessageBox::Icon QtIconOf(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

QtBoxLayout QtBoxLayoutOf(const MessageBoxRequest& box) {
    QtBoxLayout layout;
    layout.icon = QtIconOf(box.icon);
    for (int windows : ButtonsOf(box.buttons))
        layout.buttons.append(QtButtonOf(windows));
    layout.defaultButton = QtButtonOf(box.defaultButton);
    return layout;
}

int WindowsButtonOf(QMessageBox::StandardButton button) {
    for (const ButtonPair& pair : Buttons)
        if (pair.qt == button)
            return pair.windows;
    return 0;
}

int CQtMessageDisplay::Show(const MessageBoxRequest& box) {
    const QtBoxLayout layout = QtBoxLayoutOf(box);
    QMessageBox messageBox(layout.icon, QString::fromStdString(box.caption), QString::fromStdString(box.text),
                           QMessageBox::NoButton, nullptr);
    for (QMessageBox::StandardButton button : layout.buttons)
        messageBox.addButton(button);
    messageBox.setDefaultButton(layout.defaultButton);
    messageBox.setWindowModality(Qt::ApplicationModal);
    QApplication::beep();
    messageBox.exec();
    const int pressed = WindowsButtonOf(messageBox.standardButton(messageBox.clickedButton()));
    return pressed ? pressed : box.defaultButton;
}
