/*
 * Splits a restart in two: the request sets a flag and ends the event loop, and the launch follows
 * when the caller asks for it.
 */
#include "language/ProgramRestart.h"

#include <QCoreApplication>
#include <QProcess>

namespace {

bool Requested = false;

} // namespace

void RequestProgramRestart() {
    Requested = true;
    QCoreApplication::quit();
}

bool StartProgramAgain(const ProgramLauncher& launch) {
    if (!Requested)
        return false;
    Requested = false;
    const QString program = QCoreApplication::applicationFilePath();
    // Skips the program's own name, which the launcher gets separately.
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    return launch ? launch(program, arguments) : QProcess::startDetached(program, arguments);
}
