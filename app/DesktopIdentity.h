#pragma once

// The names by which the desktop knows the program: the desktop file that menus and docks match a window to
// (example.brumantis.TRV2004.desktop, whose StartupWMClass is the application name), and the window icon.
// Called once, after the application object exists.
void SetDesktopIdentity();
