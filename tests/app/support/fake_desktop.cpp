/*
 * Plays desktop services on a D-Bus connection and records what clients ask of them. Each
 * constructor exports its object and then takes the well-known name, and the destructor gives both
 * back if that succeeded. In between, Qt turns incoming calls into slot calls on the object's
 * thread, so that thread has to keep its event loop running. Slots store what they were asked in a
 * list the test can read, and some also emit a signal, either for the test or as part of the
 * played interface.
 */
#include "support/fake_desktop.h"

#include <QDBusMessage>

#include <QTimer>

namespace corvalen::testing {

namespace {

const QString kNotificationsService = QStringLiteral("org.freedesktop.Notifications");
const QString kNotificationsPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kAppService = QStringLiteral("com.morvex.Corvalen");
// The path is the bus name with dots turned into slashes, which is where the desktop entry
// specification has clients look for an application.
const QString kAppPath = QStringLiteral("/com/morvex/Corvalen");
const QString kFileManagerService = QStringLiteral("org.freedesktop.FileManager1");
const QString kFileManagerPath = QStringLiteral("/org/freedesktop/FileManager1");

}  // namespace

FakeNotificationServer::FakeNotificationServer(QDBusConnection connection, QObject* parent)
    : QObject(parent), connection_(std::move(connection)) {
    // The object goes first, so a client that sees the name finds something behind it. If the
    // export fails, the name is not requested; if another connection owns the name, registered_
    // stays false.
    registered_ =
        connection_.registerObject(kNotificationsPath, this,
                                   QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals) &&
        connection_.registerService(kNotificationsService);
}

FakeNotificationServer::~FakeNotificationServer() {
    // Without the name there is nothing to give back, and the name's real owner is left alone.
    // Otherwise the name goes before the object, the reverse of the constructor.
    if (!registered_) return;
    connection_.unregisterService(kNotificationsService);
    connection_.unregisterObject(kNotificationsPath);
}

QStringList FakeNotificationServer::GetCapabilities() {
    return {QStringLiteral("actions"), QStringLiteral("body")};
}

// calls_ keeps every call, shown_ only the latest for each open id. For example, a first call with
// replaces_id 0 gets id 1, and a second with replaces_id 1 keeps id 1 and overwrites its entry.
// After close(1, ...), another call with replaces_id 1 finds no entry and gets id 2.
uint FakeNotificationServer::Notify(const QString& app_name, uint replaces_id, const QString& app_icon,
                                    const QString& summary, const QString& body, const QStringList& actions,
                                    const QVariantMap& hints, int expire_timeout) {
    // As notification servers do: a known id is replaced in place, an unknown one gets a new id.
    const uint id = replaces_id != 0 && shown_.count(replaces_id) ? replaces_id : nextId_++;
    // Filled by position, so the order here must follow the fields of Call.
    Call call{app_name, replaces_id, app_icon, summary, body, actions, hints, expire_timeout, id};
    calls_.push_back(call);
    shown_[id] = call;
    // Emitted after recording, so a directly connected slot finds this call at calls().back().
    emit notified(id);
    // The signal goes out after the reply, as a real server's does.
    if (answer_ == Answer::close) {
        // Reason 1 means "expired" in the notification specification. With `this` as context, the
        // timer is dropped if the server is destroyed first.
        QTimer::singleShot(0, this, [this, id] { close(id, 1); });
    } else if (answer_ == Answer::invokeReview) {
        // Only emits the click; the notification stays in shown_ until something closes it.
        QTimer::singleShot(0, this, [this, id] { invoke(id, QStringLiteral("review")); });
    }
    return id;
}

void FakeNotificationServer::CloseNotification(uint id) {
    // Reason 3 tells clients that the notification was closed by this very call.
    close(id, 3);
}

void FakeNotificationServer::close(uint id, uint reason) {
    // An id that is not shown emits nothing, so a queued close that comes after the client's own
    // CloseNotification does not announce the same closing twice.
    if (shown_.erase(id) == 0) return;
    emit NotificationClosed(id, reason);
}

// Qt sends the return value first and then the non-const reference parameters as further reply
// values, so the client receives name, vendor, version and specification version in that order.
QString FakeNotificationServer::GetServerInformation(QString& vendor, QString& version,
                                                     QString& spec_version) {
    vendor = QStringLiteral("Corvalen tests");
    version = QStringLiteral("1");
    spec_version = QStringLiteral("1.2");
    return QStringLiteral("fake-notifications");
}

FakeFileManager::FakeFileManager(QDBusConnection connection, QObject* parent)
    : QObject(parent), connection_(std::move(connection)) {
    registered_ = connection_.registerObject(kFileManagerPath, this, QDBusConnection::ExportAllSlots) &&
                  connection_.registerService(kFileManagerService);
}

FakeFileManager::~FakeFileManager() {
    if (!registered_) return;
    connection_.unregisterService(kFileManagerService);
    connection_.unregisterObject(kFileManagerPath);
}

void FakeFileManager::ShowFolders(const QStringList& uris, const QString&) {
    calls_.append(QStringList{QStringLiteral("ShowFolders")} + uris);
}

void FakeFileManager::ShowItems(const QStringList& uris, const QString&) {
    calls_.append(QStringList{QStringLiteral("ShowItems")} + uris);
}

void FakeFileManager::ShowItemProperties(const QStringList& uris, const QString&) {
    calls_.append(QStringList{QStringLiteral("ShowItemProperties")} + uris);
}

FakeApplication::FakeApplication(QDBusConnection connection, QObject* parent)
    : QObject(parent), connection_(std::move(connection)) {
    // Only slots are exported, so activated() stays a signal for the test and does not go out on
    // the bus.
    registered_ = connection_.registerObject(kAppPath, this, QDBusConnection::ExportAllSlots) &&
                  connection_.registerService(kAppService);
}

FakeApplication::~FakeApplication() {
    if (!registered_) return;
    connection_.unregisterService(kAppService);
    connection_.unregisterObject(kAppPath);
}

void FakeApplication::Activate(const QVariantMap&) {
    // A plain activation is recorded as an empty entry, which keeps its place in the order among
    // the named actions.
    actions_.append(QString());
    emit activated(QString());
}

void FakeApplication::ActivateAction(const QString& action_name, const QVariantList&, const QVariantMap&) {
    actions_.append(action_name);
    emit activated(action_name);
}

// Exported so that the interface's third method can be called, but it leaves no trace in actions_.
void FakeApplication::Open(const QStringList&, const QVariantMap&) {}

FakeStatusNotifierWatcher::FakeStatusNotifierWatcher(QDBusConnection connection, QObject* parent)
    : QObject(parent), connection_(std::move(connection)) {
    // Properties are exported too, because clients read from them whether a tray host is present.
    registered_ =
        connection_.registerObject(QStringLiteral("/StatusNotifierWatcher"), this,
                                   QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals |
                                       QDBusConnection::ExportAllProperties) &&
        connection_.registerService(QStringLiteral("org.kde.StatusNotifierWatcher"));
}

FakeStatusNotifierWatcher::~FakeStatusNotifierWatcher() {
    if (!registered_) return;
    connection_.unregisterService(QStringLiteral("org.kde.StatusNotifierWatcher"));
    connection_.unregisterObject(QStringLiteral("/StatusNotifierWatcher"));
}

// For example, "/StatusNotifierItem" sent by connection ":1.42" becomes
// ":1.42/StatusNotifierItem". message() is only valid while a D-Bus call is being handled, so a
// direct C++ call keeps the path as given.
void FakeStatusNotifierWatcher::RegisterStatusNotifierItem(const QString& service) {
    // An item may name itself by its path alone; then its bus name is the caller's.
    const QString item =
        service.startsWith(QLatin1Char('/')) && calledFromDBus() ? message().service() + service : service;
    items_.append(item);
    emit StatusNotifierItemRegistered(item);
}

// Changes no state: hostRegistered() is true from the start, so this only announces the host.
void FakeStatusNotifierWatcher::RegisterStatusNotifierHost(const QString&) {
    emit StatusNotifierHostRegistered();
}

}  // namespace corvalen::testing
