#include "app/DesktopIdentity.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QTextStream>
#include <gtest/gtest.h>
#include <map>

#include "tests/support/GuiTestApp.h"

namespace {

std::map<QString, QString> DesktopEntry(const QString& file) {
    QFile desktop(file);
    EXPECT_TRUE(desktop.open(QIODevice::ReadOnly | QIODevice::Text)) << file.toStdString();
    std::map<QString, QString> keys;
    QTextStream in(&desktop);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals > 0)
            keys[line.left(equals)] = line.mid(equals + 1);
    }
    return keys;
}

// Docks and task bars find the menu entry of a window by its desktop file name (Wayland) or by its window
// class (X11): both must name the entry that the package installs.
TEST(DesktopIdentity, TheWindowNamesTheMenuEntryAndCarriesTheIcon) {
    SetDesktopIdentity();
    const QString file = QStringLiteral(TRV_DESKTOP_FILE);
    EXPECT_EQ(QApplication::desktopFileName(), QFileInfo(file).completeBaseName());
    const auto entry = DesktopEntry(file);
    EXPECT_EQ(entry.at(QStringLiteral("StartupWMClass")), QApplication::applicationName());
    EXPECT_EQ(entry.at(QStringLiteral("Icon")), QApplication::desktopFileName());
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    EXPECT_FALSE(QApplication::windowIcon().pixmap(32).isNull());
}

} // namespace
