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

// How long a file manager may take to answer, started on demand included.
constexpr int kFileManagerTimeoutMs = 5000;

bool openLocalFolder(const QString& path) {
    if (!DesktopOpener::isFolder(path)) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

// Calls `method` of the desktop's file manager with `uris`; `answered` learns whether a file manager took
// the call. False, without a call, when there is no session bus to ask.
bool askFileManager(const QString& method, const QStringList& uris, std::function<void(bool)> answered) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return false;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), method);
    call << uris << QString();
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, kFileManagerTimeoutMs));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [answered = std::move(answered)](QDBusPendingCallWatcher* w) {
                         w->deleteLater();
                         answered(!QDBusPendingReply<>(*w).isError());
                     });
    return true;
}

}  // namespace

bool DesktopOpener::openFolder(const QString&) {
    return false;
}

bool DesktopOpener::reveal(const QString&) {
    return false;
}

void DesktopOpener::openTrash(const QString&, std::function<void(bool)> done) {
    if (done) done(false);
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
    // No file manager on the bus: the folder that holds the item, never the item itself.
    const QString uri = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
    if (!askFileManager(QStringLiteral("ShowItems"), {uri}, [folder](bool answered) {
            if (!answered) openLocalFolder(folder);
        }))
        return openLocalFolder(folder);
    return true;
}

void SystemDesktopOpener::openTrash(const QString& trashFolder, std::function<void(bool)> done) {
    if (!done) done = [](bool) {};
    const bool asked = askFileManager(
        QStringLiteral("ShowFolders"), {QString::fromLatin1(kTrashView)},
        [trashFolder, done](bool answered) { done(answered || openLocalFolder(trashFolder)); });
    if (!asked) done(openLocalFolder(trashFolder));
}

}  // namespace corvalen
