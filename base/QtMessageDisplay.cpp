#include "base/QtMessageDisplay.h"

#include <QApplication>
#include <QGridLayout>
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

bool IsOrdinaryWindow(const QWidget* widget) {
    const Qt::WindowType type = widget->windowType();
    return widget->isVisible() && (type == Qt::Window || type == Qt::Dialog);
}

QWidget* WindowStayingOnTop() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (IsOrdinaryWindow(window) && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
            return window;
    return nullptr;
}

} // namespace

QWidget* MessageBoxOwner() {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    // A window kept above the others (the progress window) would cover a box owned by any other window.
    if (QWidget* onTop = WindowStayingOnTop())
        return onTop;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (IsOrdinaryWindow(window))
            return window;
    return nullptr;
}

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
    QWidget* const owner = MessageBoxOwner();
    QMessageBox messageBox(layout.icon, QString::fromStdString(box.caption), QString::fromStdString(box.text),
                           QMessageBox::NoButton, owner);
    // While a window stays on top of the others, the box does too, or that window could hide it.
    if (WindowStayingOnTop())
        messageBox.setWindowFlag(Qt::WindowStaysOnTopHint);
    for (QMessageBox::StandardButton button : layout.buttons)
        messageBox.addButton(button);
    // A box sizes itself to its text: a short one leaves the window manager too little title bar for the
    // caption ("TREVALION" would show as "T..."). Room for the caption in bold and the title bar's buttons.
    if (auto* grid = qobject_cast<QGridLayout*>(messageBox.layout())) {
        QFont title = messageBox.font();
        title.setBold(true);
        const int width = QFontMetrics(title).horizontalAdvance(messageBox.windowTitle()) + 120;
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(),
                      0, 1, grid->columnCount());
    }
    messageBox.setDefaultButton(layout.defaultButton);
    messageBox.setWindowModality(Qt::ApplicationModal);
    QApplication::beep();
    messageBox.exec();
    const int pressed = WindowsButtonOf(messageBox.standardButton(messageBox.clickedButton()));
    return pressed ? pressed : box.defaultButton;
}
