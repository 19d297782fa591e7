/*
 * Builds desktop notifications, posts them over the bus and remembers in a small INI file which id
 * the server gave to a kind. post() uses that memory to replace the earlier notification of the
 * same kind, and posted() uses it to recognise an id as ours. Ids hold only for the server run
 * that issued them, so the file also stores the server's identity, and both methods compare it
 * before they trust an id.
 */
#include "services/notifier.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

#include "support/raw_values.h"
#include "support/texts.h"

namespace corvalen {

namespace {

// Shares the file with the kinds' keys, so posted() has to skip it when it goes through the ids.
const QString kServerKey = QStringLiteral("server");

QString kindKey(Notification::Kind kind) {
    const std::string_view raw = rawValue(kind);
    return QString::fromLatin1(raw.data(), static_cast<qsizetype>(raw.size()));
}

}  // namespace

Notifier::Notifier(std::shared_ptr<NotificationBus> bus, QString memoryFile)
    : bus_(std::move(bus)), memoryFile_(std::move(memoryFile)) {}

QString Notifier::standardMemoryFile() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // An empty path turns the memory off: post() then replaces nothing, posted() answers false,
    // and appIcon() does not copy the icon.
    if (runtime.isEmpty()) return {};
    return runtime + QStringLiteral("/Corvalen/notifications.ini");
}

bool Notifier::isAllowed() const {
    return bus_ && bus_->isAvailable();
}

NotificationBus::Request Notifier::request(const Notification& notification, uint replacesId,
                                           const QString& appIcon) {
    NotificationBus::Request request;
    request.appName = QString::fromLatin1(kAppName);
    request.replacesId = replacesId;
    request.appIcon = appIcon;
    // The phrase is preferred when it has a pattern; the plain title is the fallback. The body
    // below follows the same rule.
    request.summary = notification.titlePhrase.pattern.empty() ? kitText(notification.title)
                                                               : kitText(notification.titlePhrase);
    request.body = notification.bodyPhrase.pattern.empty() ? kitText(notification.body)
                                                           : kitText(notification.bodyPhrase);
    // "default" is the click on the notification itself; servers do not show it as a button.
    request.actions = {QString::fromLatin1(kDefaultAction), QString(), QString::fromLatin1(kReviewAction),
                       Corvalen::tr("Review cleanup")};
    request.hints = {{QStringLiteral("desktop-entry"), QString::fromLatin1(kDesktopEntry)},
                     {QString::fromLatin1(kKindHint), kindKey(notification.kind)}};
    return request;
}

// Gives the theme's icon name when the icon is installed in a data directory. Otherwise it copies
// the built-in icon next to the memory file and gives that file's URL; if a step fails, the theme
// name is the answer after all.
QString Notifier::appIcon() const {
    const QString themeName = QString::fromLatin1(kDesktopEntry);
    if (!QStandardPaths::locate(QStandardPaths::GenericDataLocation, QString::fromLatin1(kThemeIcon))
             .isEmpty())
        return themeName;
    if (memoryFile_.isEmpty()) return themeName;
    QFile resource(QString::fromLatin1(kIconResource));
    if (!resource.open(QIODevice::ReadOnly)) return themeName;
    const QByteArray icon = resource.readAll();
    const QString path = QFileInfo(memoryFile_).absolutePath() + QStringLiteral("/com.morvex.Corvalen.svg");
    QFile copy(path);
    // Comparing the bytes avoids a rewrite at every post and still renews an outdated icon. A
    // missing file counts as not current.
    const bool current = copy.open(QIODevice::ReadOnly) && copy.readAll() == icon;
    copy.close();
    if (!current) {
        // Written whole under another name first: a server reading the icon never sees half of it.
        QSaveFile fresh(path);
        if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !fresh.open(QIODevice::WriteOnly) ||
            fresh.write(icon) != icon.size() || !fresh.commit())
            return themeName;
    }
    // The full encoding keeps the URL valid for special characters: a space in the path becomes
    // %20.
    return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
}

bool Notifier::opensCleanup(const QString& actionKey) {
    return actionKey == QLatin1String(kDefaultAction) || actionKey == QLatin1String(kReviewAction);
}

bool Notifier::posted(uint id) const {
    // 0 is never a notification's id, and without a bus or a memory file there is nothing to
    // compare with.
    if (!bus_ || memoryFile_.isEmpty() || id == 0) return false;
    QSettings memory(memoryFile_, QSettings::IniFormat);
    const QString server = bus_->serverIdentity();
    if (server.isEmpty() || memory.value(kServerKey).toString() != server) return false;
    for (const QString& key : memory.childKeys()) {
        if (key == kServerKey) continue;
        bool ok = false;
        // Text that is no number converts to 0 with ok false, so a damaged entry matches nothing.
        if (memory.value(key).toString().toUInt(&ok) == id && ok) return true;
    }
    return false;
}

std::optional<uint> Notifier::post(const Notification& notification) const {
    if (!bus_) return std::nullopt;
    const QString kind = kindKey(notification.kind);

    std::unique_ptr<QSettings> memory;
    if (!memoryFile_.isEmpty()) {
        QDir().mkpath(QFileInfo(memoryFile_).absolutePath());
        memory = std::make_unique<QSettings>(memoryFile_, QSettings::IniFormat);
    }
    // 0 asks the server for a new notification. If this kind was last posted as 12 by the same
    // server run, 12 is passed and that notification is replaced.
    uint replaces = 0;
    if (memory) {
        const QString server = bus_->serverIdentity();
        bool ok = false;
        const uint remembered = memory->value(kind).toString().toUInt(&ok);
        if (ok && !server.isEmpty() && memory->value(kServerKey).toString() == server) replaces = remembered;
    }

    const std::optional<uint> id = bus_->notify(request(notification, replaces, appIcon()));
    if (!id || !memory) return id;

    // The server surely runs now; ids of an earlier run mean nothing to it.
    const QString server = bus_->serverIdentity();
    // Clearing drops the ids of all kinds, so the server's identity and the new id must be written
    // after it.
    if (memory->value(kServerKey).toString() != server) {
        memory->clear();
        memory->setValue(kServerKey, server);
    }
    memory->setValue(kind, *id);
    memory->sync();
    return id;
}

}  // namespace corvalen
