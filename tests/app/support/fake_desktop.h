// Small fakes of desktop services on a session bus, for tests that run under their own dbus-run-session:
// a notification server (org.freedesktop.Notifications) that records every Notify and can answer with
// ActionInvoked or NotificationClosed, a file manager (org.freedesktop.FileManager1) that records what it
// is asked to show, a running Corvalen application (org.freedesktop.Application on
// "com.morvex.Corvalen") that records the actions it is asked for, and a system tray's watcher
// (org.kde.StatusNotifierWatcher, with a host registered) that records the tray icons that register. Each
// serves on the connection it is given, so a test can run it in its own process or beside the code under
// test.
#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <map>
#include <vector>

namespace corvalen::testing {

class FakeNotificationServer final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
  public:
    struct Call {
        QString appName;
        uint replacesId = 0;
        QString appIcon;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
        int expireTimeout = 0;
        uint id = 0;  // the id the server answered with
    };

    // What the server does right after each Notify.
    enum class Answer { none, close, invokeReview };

    // Registers the object and takes the name; registered() says whether that worked.
    explicit FakeNotificationServer(QDBusConnection connection, QObject* parent = nullptr);
    ~FakeNotificationServer() override;
    bool registered() const { return registered_; }

    void setAnswer(Answer answer) { answer_ = answer; }
    const std::vector<Call>& calls() const { return calls_; }
    // The notifications on screen: id -> the call that shows it.
    const std::map<uint, Call>& shown() const { return shown_; }

    // The user clicks an action (or "default", the notification itself).
    void invoke(uint id, const QString& key) { emit ActionInvoked(id, key); }
    void close(uint id, uint reason);

  public slots:
    QStringList GetCapabilities();
    uint Notify(const QString& app_name, uint replaces_id, const QString& app_icon, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& hints,
                int expire_timeout);
    void CloseNotification(uint id);
    QString GetServerInformation(QString& vendor, QString& version, QString& spec_version);

  signals:
    void ActionInvoked(uint id, const QString& action_key);
    void NotificationClosed(uint id, uint reason);
    // For the test: a call was recorded.
    void notified(uint id);

  private:
    QDBusConnection connection_;
    bool registered_ = false;
    Answer answer_ = Answer::none;
    uint nextId_ = 1;
    std::vector<Call> calls_;
    std::map<uint, Call> shown_;
};

class FakeFileManager final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
  public:
    explicit FakeFileManager(QDBusConnection connection, QObject* parent = nullptr);
    ~FakeFileManager() override;
    bool registered() const { return registered_; }
    // Each call as its method name followed by the URIs it was given.
    const QList<QStringList>& calls() const { return calls_; }

  public slots:
    void ShowFolders(const QStringList& uris, const QString& startup_id);
    void ShowItems(const QStringList& uris, const QString& startup_id);
    void ShowItemProperties(const QStringList& uris, const QString& startup_id);

  private:
    QDBusConnection connection_;
    bool registered_ = false;
    QList<QStringList> calls_;
};

class FakeApplication final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
  public:
    explicit FakeApplication(QDBusConnection connection, QObject* parent = nullptr);
    ~FakeApplication() override;
    bool registered() const { return registered_; }
    const QStringList& actions() const { return actions_; }

  public slots:
    void Activate(const QVariantMap& platform_data);
    void ActivateAction(const QString& action_name, const QVariantList& parameter,
                        const QVariantMap& platform_data);
    void Open(const QStringList& uris, const QVariantMap& platform_data);

  signals:
    void activated(const QString& action);

  private:
    QDBusConnection connection_;
    bool registered_ = false;
    QStringList actions_;
};

class FakeStatusNotifierWatcher final : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ items)
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
  public:
    explicit FakeStatusNotifierWatcher(QDBusConnection connection, QObject* parent = nullptr);
    ~FakeStatusNotifierWatcher() override;
    bool registered() const { return registered_; }
    QStringList items() const { return items_; }
    bool hostRegistered() const { return true; }
    int protocolVersion() const { return 0; }

  public slots:
    void RegisterStatusNotifierItem(const QString& service);
    void RegisterStatusNotifierHost(const QString& service);

  signals:
    void StatusNotifierItemRegistered(const QString& service);
    void StatusNotifierItemUnregistered(const QString& service);
    void StatusNotifierHostRegistered();

  private:
    QDBusConnection connection_;
    bool registered_ = false;
    QStringList items_;
};

}  // namespace corvalen::testing
