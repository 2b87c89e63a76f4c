#include "app/DesktopIdentity.h"

#include <QApplication>
#include <QIcon>

void SetDesktopIdentity() {
    // Fixed, so that the window class matches the menu entry whatever name the program was started under.
    QApplication::setApplicationName(QStringLiteral("TRV2004"));
    QApplication::setDesktopFileName(QStringLiteral("example.brumantis.TRV2004"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/program.png")));
}
