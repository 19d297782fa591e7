#include "platform/desktop_opener.h"

#include <QDesktopServices>

namespace corvalen {

bool DesktopOpener::isWebAddress(const QUrl& url) {
    const QString scheme = url.scheme();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("https") || scheme == QLatin1String("http"));
}

bool SystemDesktopOpener::openUrl(const QUrl& url) {
    if (!isWebAddress(url)) return false;
    return QDesktopServices::openUrl(url);
}

}  // namespace corvalen
