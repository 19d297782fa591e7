/*
 * Opens web addresses and folders through the desktop's handlers, and shows items and the trash in
 * its file manager over D-Bus. reveal() and openTrash() ask the file manager first and fall back
 * to openCheckedFolder(), which examines the folder in the thread pool before handing it over.
 * That method goes the other way round: the default handler first, the file manager only when no
 * handler is set. context_ lives as long as the opener, so a late bus answer can tell from it
 * whether the fallback may still use `this`.
 */
#include "platform/desktop_opener.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QThreadPool>

#include "support/run_in_pool.h"

namespace corvalen {

namespace {

// How long a file manager may take to answer, started on demand included.
constexpr int kFileManagerTimeoutMs = 5000;
// xdg-mime is a shell script that reads a few small files.
constexpr int kQueryTimeoutMs = 10'000;

// Calls `method` of the desktop's file manager with `uris`; `answered` learns whether a file manager took
// the call. False, without a call, when there is no session bus to ask.
bool askFileManager(const QString& method, const QStringList& uris, std::function<void(bool)> answered) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return false;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), method);
    call << uris << QString();
    // The watcher has no parent and deletes itself once answered, so the call does not depend on
    // the opener's life. A timeout counts as an error and reports false.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, kFileManagerTimeoutMs));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [answered = std::move(answered)](QDBusPendingCallWatcher* w) {
                         w->deleteLater();
                         answered(!QDBusPendingReply<>(*w).isError());
                     });
    return true;
}

// What the pool found out about a folder before it is handed over.
struct FolderCheck {
    bool folder = false;
    bool handler = false;
};

}  // namespace

void DesktopOpener::openFolder(const QString&, std::function<void(bool)> done) {
    // The base class opens nothing and answers false before returning; the callback may be empty.
    if (done) done(false);
}

void DesktopOpener::reveal(const QString&, std::function<void(bool)> done) {
    if (done) done(false);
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
    // A relative path would be resolved against the process's working directory, so it is refused.
    if (path.isEmpty() || !QDir::isAbsolutePath(path)) return false;
    return QFileInfo(path).isDir();
}

SystemDesktopOpener::SystemDesktopOpener() : context_(std::make_unique<QObject>()) {}

SystemDesktopOpener::~SystemDesktopOpener() = default;

bool SystemDesktopOpener::hasFolderHandler() {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    // Without the tool nobody can say whether a handler is set; true lets the normal opening be
    // tried. A query that does not finish in time is treated alike.
    if (tool.isEmpty()) return true;
    QProcess query;
    query.start(tool,
                {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("inode/directory")});
    if (!query.waitForFinished(kQueryTimeoutMs)) {
        query.kill();
        // Waiting after the kill lets the process end before its QProcess is destroyed.
        query.waitForFinished();
        return true;
    }
    // xdg-mime prints the default application's name; empty output means that none is set for
    // folders.
    return query.exitStatus() == QProcess::NormalExit && query.exitCode() == 0 &&
           !query.readAllStandardOutput().trimmed().isEmpty();
}

void SystemDesktopOpener::openCheckedFolder(const QString& path, std::function<void(bool)> done) {
    // Calling an empty std::function throws, so a missing callback is replaced by one that does
    // nothing.
    if (!done) done = [](bool) {};
    runInPool(
        QThreadPool::globalInstance(), context_.get(),
        [path] {
            FolderCheck check;
            check.folder = isFolder(path);
            // The query starts another process, so it is skipped when the path is no folder.
            check.handler = check.folder && hasFolderHandler();
            return check;
        },
        [path, done](const FolderCheck& check) {
            if (!check.folder) return done(false);
            if (check.handler) return done(QDesktopServices::openUrl(QUrl::fromLocalFile(path)));
            // Nothing is set to open folders; a file manager on the bus may still show it.
            const QString uri = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
            // False means that no call was made and `done` will not be run by it, so it must be
            // answered here; after true the bus answer runs it.
            if (!askFileManager(QStringLiteral("ShowFolders"), {uri}, done)) done(false);
        });
}

bool SystemDesktopOpener::openUrl(const QUrl& url) {
    if (!isWebAddress(url)) return false;
    return QDesktopServices::openUrl(url);
}

void SystemDesktopOpener::openFolder(const QString& path, std::function<void(bool)> done) {
    openCheckedFolder(path, std::move(done));
}

void SystemDesktopOpener::reveal(const QString& path, std::function<void(bool)> done) {
    if (!done) done = [](bool) {};
    if (path.isEmpty() || !QDir::isAbsolutePath(path)) return done(false);
    // The parent folder: "/home/a/notes.txt" gives "/home/a", and a folder "/home/a/b" gives
    // "/home/a" as well.
    const QString folder = QFileInfo(path).absolutePath();
    // No file manager on the bus: the folder that holds the item, never the item itself.
    const QString uri = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
    QPointer<QObject> alive(context_.get());
    const bool asked =
        askFileManager(QStringLiteral("ShowItems"), {uri}, [this, alive, folder, done](bool answered) {
            if (answered) return done(true);
            // The opener may be gone when the answer arrives; then no fallback is started and
            // `done` is not called.
            if (alive) openCheckedFolder(folder, done);
        });
    // Without a session bus the lambda above never runs, so the fallback starts here instead; the
    // two cannot both happen.
    if (!asked) openCheckedFolder(folder, std::move(done));
}

void SystemDesktopOpener::openTrash(const QString& trashFolder, std::function<void(bool)> done) {
    if (!done) done = [](bool) {};
    QPointer<QObject> alive(context_.get());
    // The file manager is asked for its trash view; `trashFolder` is used, and checked, only in
    // the fallback.
    const bool asked = askFileManager(QStringLiteral("ShowFolders"), {QString::fromLatin1(kTrashView)},
                                      [this, alive, trashFolder, done](bool answered) {
                                          if (answered) return done(true);
                                          if (alive) openCheckedFolder(trashFolder, done);
                                      });
    if (!asked) openCheckedFolder(trashFolder, std::move(done));
}

}  // namespace corvalen
