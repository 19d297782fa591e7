#include "platform/single_instance.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/app_launcher.h"

namespace corvalen {

SingleInstance::SingleInstance(QDBusConnection bus, QString lockFile, QObject* parent)
    : QObject(parent), bus_(std::move(bus)), lockPath_(std::move(lockFile)) {}

SingleInstance::~SingleInstance() {
    release();
}

void SingleInstance::release() {
    if (onBus_) {
        bus_.unregisterObject(QString::fromLatin1(BusAppLauncher::kObjectPath));
        bus_.unregisterService(QString::fromLatin1(BusAppLauncher::kBusName));
        onBus_ = false;
    }
    lock_.reset();
}

QString SingleInstance::standardLockFile() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty()) return {};
    return runtime + QStringLiteral("/Corvalen/corvalen-app.lock");
}

SingleInstance::Role SingleInstance::claim() {
    QDBusConnectionInterface* daemon = bus_.isConnected() ? bus_.interface() : nullptr;
    if (!daemon) return claimLock();

    const QString name = QString::fromLatin1(BusAppLauncher::kBusName);
    const QString path = QString::fromLatin1(BusAppLauncher::kObjectPath);
    // The object first, so that nobody who sees the name finds nothing behind it.
    if (!service_) service_ = new ApplicationBusService(this);
    if (!bus_.registerObject(path, service_, QDBusConnection::ExportAllSlots)) return claimLock();
    // Not queued: of two starts at the same moment exactly one gets the name.
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply = daemon->registerService(
        name, QDBusConnectionInterface::DontQueueService, QDBusConnectionInterface::DontAllowReplacement);
    if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered) {
        onBus_ = true;
        return Role::first;
    }
    bus_.unregisterObject(path);
    if (!reply.isValid()) return claimLock();

    QDBusMessage call = QDBusMessage::createMethodCall(
        name, path, QString::fromLatin1(BusAppLauncher::kInterface), QStringLiteral("Activate"));
    call << QVariantMap();
    bus_.call(call, QDBus::Block, kActivateTimeoutMs);
    return Role::another;
}

SingleInstance::Role SingleInstance::claimLock() {
    if (lockPath_.isEmpty()) return Role::first;
    QDir().mkpath(QFileInfo(lockPath_).absolutePath());
    lock_ = std::make_unique<QLockFile>(lockPath_);
    // Only a lock whose process is gone is stale, however old it is.
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(0)) return Role::first;
    // A lock that cannot be made at all (a read-only runtime folder) must not keep the application away.
    if (lock_->error() != QLockFile::LockFailedError) return Role::first;
    lock_.reset();
    return Role::another;
}

ApplicationBusService::ApplicationBusService(SingleInstance* owner) : QObject(owner), owner_(owner) {}

void ApplicationBusService::Activate(const QVariantMap&) {
    emit owner_->activateRequested();
}

void ApplicationBusService::ActivateAction(const QString& action_name, const QVariantList&,
                                           const QVariantMap&) {
    emit owner_->actionRequested(action_name);
}

void ApplicationBusService::Open(const QStringList&, const QVariantMap&) {
    emit owner_->activateRequested();
}

}  // namespace corvalen
