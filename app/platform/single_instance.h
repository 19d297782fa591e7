// One windowed Corvalen per session. The first start takes the session-bus name "com.morvex.Corvalen" and
// serves org.freedesktop.Application on it (Activate brings the window forward; the action "review", which
// the scheduled scan asks for after a click on its notification, shows the Cleanup page). A later start
// finds the name taken, asks its owner to Activate and ends. Without a session bus a lock file in the
// runtime folder stands in: a later start cannot reach the first then, it only ends.
//
// Claiming blocks on the bus for a moment; it runs once, before the first window. GUI thread.
#pragma once

#include <QDBusConnection>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <memory>

namespace corvalen {

class SingleInstance final : public QObject {
    Q_OBJECT
  public:
    enum class Role {
        first,    // this process runs the application
        another,  // one runs already; it was asked to come forward when there is a bus
    };

    // How long a later start waits for the first to answer Activate.
    static constexpr int kActivateTimeoutMs = 5'000;

    // `lockFile`: the fallback without a bus; standardLockFile() by default.
    explicit SingleInstance(QDBusConnection bus, QString lockFile = standardLockFile(),
                            QObject* parent = nullptr);
    ~SingleInstance() override;

    // $XDG_RUNTIME_DIR/Corvalen/corvalen-app.lock.
    static QString standardLockFile();

    Role claim();
    // Gives the claim up while the process still runs, so that a new start (a relaunch) becomes the first.
    void release();
    // Whether the bus name (rather than the lock file) holds the claim.
    bool onBus() const { return onBus_; }

  signals:
    // Another start, or the desktop, asks for the window.
    void activateRequested();
    // An action of org.freedesktop.Application by its name ("review").
    void actionRequested(const QString& action);

  private:
    Role claimLock();

    QDBusConnection bus_;
    QString lockPath_;
    std::unique_ptr<QLockFile> lock_;
    QObject* service_ = nullptr;
    bool onBus_ = false;
};

// What the bus sees at /com/morvex/Corvalen. Public for QtDBus only.
class ApplicationBusService final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
  public:
    explicit ApplicationBusService(SingleInstance* owner);

  public slots:
    void Activate(const QVariantMap& platform_data);
    void ActivateAction(const QString& action_name, const QVariantList& parameter,
                        const QVariantMap& platform_data);
    void Open(const QStringList& uris, const QVariantMap& platform_data);

  private:
    SingleInstance* owner_;
};

}  // namespace corvalen
