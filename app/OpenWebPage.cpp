/*
 * Completes a loosely typed address first and checks its scheme afterwards, so a bare host name
 * passes as http.
 */
#include "app/OpenWebPage.h"

#include <QDesktopServices>
#include <QUrl>

bool OpenWebPage(const QString& address) {
    const QUrl url = QUrl::fromUserInput(address);
    if (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))
        return false;
    return QDesktopServices::openUrl(url);
}
