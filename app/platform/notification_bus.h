// The desktop's notification server: org.freedesktop.Notifications on the session bus. The interface is
// what Corvalen uses of it; DBusNotificationBus is the real one, tests put in fakes.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace corvalen {

class NotificationBus : public QObject {
    Q_OBJECT
  public:
    // The arguments of one Notify call.
    struct Request {
        QString appName;
        uint replacesId = 0;
        QString appIcon;
        QString summary;
        QString body;
        QStringList actions;  // pairs of action key and label
        QVariantMap hints;
        int expireTimeout = -1;  // the server's default
    };

    using QObject::QObject;

    // Whether a notification server is on the bus: running, or one the bus starts on demand. Blocks on
    // the bus; call off the GUI thread.
    virtual bool isAvailable() = 0;
    // The running server's unique name on the bus (a new server run has a new one); empty when none runs.
    // Blocks on the bus; any thread.
    virtual QString serverIdentity() = 0;
    // Sends one notification and returns the server's id for it, or nothing when the call failed. Blocks
    // until the server answers; any thread.
    virtual std::optional<uint> notify(const Request& request) = 0;

  signals:
    // The user chose the action `key` of notification `id` ("default" for a click on the notification).
    // Emitted on the object's thread.
    void actionInvoked(uint id, const QString& key);
    // The notification `id` is gone (expired, dismissed, closed).
    void notificationClosed(uint id, uint reason);
};

class DBusNotificationBus final : public NotificationBus {
    Q_OBJECT
  public:
    static constexpr const char* kService = "org.freedesktop.Notifications";
    static constexpr const char* kPath = "/org/freedesktop/Notifications";
    static constexpr const char* kInterface = "org.freedesktop.Notifications";

    // Listens for the server's signals on the session bus. Make it on the thread that should receive them.
    explicit DBusNotificationBus(QObject* parent = nullptr);

    bool isAvailable() override;
    QString serverIdentity() override;
    std::optional<uint> notify(const Request& request) override;

  private slots:
    void onActionInvoked(uint id, const QString& key);
    void onNotificationClosed(uint id, uint reason);
};

}  // namespace corvalen
