#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// A new interface language is taken only when the program starts: after the user has chosen one, the program
// ends and starts again by itself, with the same arguments and environment, hence the same settings.

// Ends the event loop; main then starts the program again through StartProgramAgain.
void RequestProgramRestart();

using ProgramLauncher = std::function<bool(const QString& program, const QStringList& arguments)>;

// Called by main once the windows are gone and the settings written. Starts the new copy through `launch`
// (a detached process by default) when a restart was requested, and only once. False when none was requested
// or the new copy could not be started.
bool StartProgramAgain(const ProgramLauncher& launch = {});
