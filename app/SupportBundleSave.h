#pragma once

#include <QString>
#include <functional>

class QWidget;

// "Pacchetto per l'assistenza...": asks where the support bundle goes, writes it there and says where it
// went, or why it could not. `ask` gives the file chosen with the suggested one offered, or the empty text;
// unset, a save dialog asks.
void SaveSupportBundle(QWidget* parent, const std::function<QString(const QString& suggested)>& ask = {});
