#include "platform/desktop_opener.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace corvalen {

namespace {

bool openLocalFolder(const QString& path) {
    if (!DesktopOpener::isFolder(path)) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

}  // namespace

bool DesktopOpener::openFolder(const QString&) {
    return false;
}

bool DesktopOpener::reveal(const QString&) {
    return false;
}

bool DesktopOpener::isWebAddress(const QUrl& url) {
    const QString scheme = url.scheme();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("https") || scheme == QLatin1String("http"));
}

bool DesktopOpener::isFolder(const QString& path) {
    if (path.isEmpty() || !QDir::isAbsolutePath(path)) return false;
    return QFileInfo(path).isDir();
}

bool SystemDesktopOpener::openUrl(const QUrl& url) {
    if (!isWebAddress(url)) return false;
    return QDesktopServices::openUrl(url);
}

bool SystemDesktopOpener::openFolder(const QString& path) {
    return openLocalFolder(path);
}

bool SystemDesktopOpener::reveal(const QString& path) {
    if (path.isEmpty() || !QDir::isAbsolutePath(path)) return false;
    const QFileInfo item(path);
    if (!item.exists() && !item.isSymLink()) return false;
    const QString folder = item.absolutePath();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return openLocalFolder(folder);
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << QStringList{QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded)} << QString();
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 5000));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [folder](QDBusPendingCallWatcher* w) {
                         w->deleteLater();
                         // No file manager on the bus: the folder that holds the item, never the item itself.
                         if (QDBusPendingReply<>(*w).isError()) openLocalFolder(folder);
                     });
    return true;
}

}  // namespace corvalen
