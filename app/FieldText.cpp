/*
 * Fits texts into narrow fields, by dropping folders from the middle of a path or by showing a
 * text from its start.
 */
#include "app/FieldText.h"

#include <QFontMetrics>
#include <QLineEdit>

QString ElidedPath(const QString& path, const QFontMetrics& metrics, int width) {
    if (metrics.horizontalAdvance(path) <= width) {
        return path;
    }
    const QChar separator = QLatin1Char('/');
    const qsizetype nameStart = path.lastIndexOf(separator) + 1;
    const qsizetype headEnd = path.indexOf(separator, 1) + 1;
    const QString head = path.left(headEnd) + QStringLiteral("...");
    // Drops folders from the left until the rest fits: "/home/a/b/f.bin" is tried as
    // "/home/.../b/f.bin", then as "/home/.../f.bin".
    for (qsizetype cut = path.indexOf(separator, headEnd); cut >= 0 && cut < nameStart;
         cut = path.indexOf(separator, cut + 1)) {
        const QString candidate = head + path.mid(cut);
        if (metrics.horizontalAdvance(candidate) <= width) {
            return candidate;
        }
    }
    // The last resort, ".../f.bin", is returned even when it is still too wide.
    return QStringLiteral("...") + path.mid(nameStart - 1);
}

void ShowText(QLineEdit* field, const QString& text) {
    field->setText(text);
    field->setCursorPosition(0);
}
