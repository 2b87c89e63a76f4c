#pragma once

#include <QString>

class QFontMetrics;
class QLineEdit;

// The path shortened in its folder part, "/home/.../images/file.bin", so that it fits `width` pixels.
QString ElidedPath(const QString& path, const QFontMetrics& metrics, int width);

// A read-only field shows the start of a text too long for it, not its end.
void ShowText(QLineEdit* field, const QString& text);
