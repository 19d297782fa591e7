/*
 * Reaches the notification server through blocking calls on the session bus and passes two of its
 * signals on as the object's own. The methods fetch the shared connection anew and keep no state
 * here, so a missing bus or a failed call shows only in the result: false, an empty string or
 * nothing.
 */
#include "platform/notification_bus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>

namespace corvalen {

DBusNotificationBus::DBusNotificationBus(QObject* parent) : NotificationBus(parent) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Without a bus the object is still usable, but it never subscribes later.
    if (!bus.isConnected()) return;
    // Only signals of the name's current owner reach us; QtDBus follows the name to a server started later.
    bus.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                SLOT(onActionInvoked(uint, QString)));
    // The slot is matched by its text at run time, so its argument types must fit the signal's:
    // two unsigned integers.
    bus.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                SLOT(onNotificationClosed(uint, uint)));
}

bool DBusNotificationBus::isAvailable() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    QDBusConnectionInterface* daemon = bus.isConnected() ? bus.interface() : nullptr;
    if (!daemon) return false;
    const QString service = QString::fromLatin1(kService);
    // A failed query yields false here, so it falls through to the list of startable services.
    if (daemon->isServiceRegistered(service).value()) return true;
    // A server that the bus starts on the first call is not registered until then.
    const QDBusReply<QStringList> startable = daemon->activatableServiceNames();
    return startable.isValid() && startable.value().contains(service);
}

QString DBusNotificationBus::serverIdentity() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    QDBusConnectionInterface* daemon = bus.isConnected() ? bus.interface() : nullptr;
    if (!daemon) return {};
    // Asking for the owner does not start a server; with no owner the reply is an error, which
    // becomes the empty string.
    const QDBusReply<QString> owner = daemon->serviceOwner(QString::fromLatin1(kService));
    return owner.isValid() ? owner.value() : QString();
}

std::optional<uint> DBusNotificationBus::notify(const Request& request) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return std::nullopt;
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    // Order and types make up the call's signature: replacesId must stay unsigned and
    // expireTimeout signed, or the server will not recognise the call.
    call << request.appName << request.replacesId << request.appIcon << request.summary << request.body
         << request.actions << request.hints << request.expireTimeout;
    const QDBusReply<uint> reply = bus.call(call);
    if (!reply.isValid()) return std::nullopt;
    return reply.value();
}

void DBusNotificationBus::onActionInvoked(uint id, const QString& key) {
    emit actionInvoked(id, key);
}

void DBusNotificationBus::onNotificationClosed(uint id, uint reason) {
    emit notificationClosed(id, reason);
}

}  // namespace corvalen
