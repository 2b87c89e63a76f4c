#pragma once

#include <QString>

// Opens a web address (http or https; "www.x.example" counts as http) in the user's browser. Any other kind
// of address is refused: the address is a setting, and the system would open it with whatever program it has
// for that kind. False when refused or when no browser took it.
bool OpenWebPage(const QString& address);
