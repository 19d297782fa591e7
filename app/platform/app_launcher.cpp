/*
 * Asks the running application over the session bus to show its review action, or starts it and
 * waits for its bus name to appear. openCleanup() picks the way, and activate() sends the request
 * in both cases. The waiting is done by signals and a timer, so the calling thread needs a running
 * event loop. `done` carries no result: it is called after a failure just as after a success.
 */
#include "platform/app_launcher.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTimer>

#include <memory>

namespace corvalen {

BusAppLauncher::BusAppLauncher(QString appPath, QObject* parent)
    : QObject(parent), appPath_(std::move(appPath)) {}

BusAppLauncher::Command BusAppLauncher::startCommand(const QString& appPath, bool insideUnit,
                                                     const QString& systemdRun) {
    if (insideUnit && !systemdRun.isEmpty()) {
        // The "--" ends systemd-run's own options, so the path after it is taken as the command to
        // run.
        return {systemdRun,
                {QStringLiteral("--user"), QStringLiteral("--scope"), QStringLiteral("--quiet"),
                 QStringLiteral("--collect"), QStringLiteral("--"), appPath}};
    }
    return {appPath, {}};
}

void BusAppLauncher::activate(std::function<void()> done) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(kBusName, kObjectPath, kInterface, QStringLiteral("ActivateAction"));
    call << QString::fromLatin1(kReviewAction) << QVariantList() << QVariantMap();
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    // The watcher also finishes on an error reply, so `done` runs even when the application
    // refuses the call.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [watcher, done = std::move(done)] {
        watcher->deleteLater();
        done();
    });
}

void BusAppLauncher::openCleanup(std::function<void()> done) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    QDBusConnectionInterface* daemon = bus.isConnected() ? bus.interface() : nullptr;
    if (!daemon) {
        done();
        return;
    }
    if (daemon->isServiceRegistered(QString::fromLatin1(kBusName)).value()) {
        activate(std::move(done));
        return;
    }

    // Whichever comes first, the name appearing or the time running out, finishes the request.
    auto* watcher = new QDBusServiceWatcher(QString::fromLatin1(kBusName), bus,
                                            QDBusServiceWatcher::WatchForRegistration, this);
    // As a child of the watcher the timer goes with it, so finish() has only the watcher to
    // delete.
    auto* timer = new QTimer(watcher);
    timer->setSingleShot(true);
    // Both connections hold a copy of finish(), so they share one callback; the first to run takes
    // it out, and a later one finds it empty and returns.
    auto pending = std::make_shared<std::function<void()>>(std::move(done));
    auto finish = [this, watcher, pending](bool appeared) {
        if (!*pending) return;
        auto done = std::move(*pending);
        *pending = nullptr;
        // Only our own connections: QtDBus keeps one to the watcher's destroyed() that must stay.
        QObject::disconnect(watcher, &QDBusServiceWatcher::serviceRegistered, this, nullptr);
        watcher->deleteLater();
        if (appeared) {
            activate(std::move(done));
        } else {
            done();
        }
    };
    connect(watcher, &QDBusServiceWatcher::serviceRegistered, this, [finish] { finish(true); });
    connect(timer, &QTimer::timeout, this, [finish] { finish(false); });

    // systemd sets INVOCATION_ID for the processes of a unit it runs.
    const bool insideUnit =
        QProcessEnvironment::systemEnvironment().contains(QStringLiteral("INVOCATION_ID"));
    const Command command =
        startCommand(appPath_, insideUnit, QStandardPaths::findExecutable(QStringLiteral("systemd-run")));
    // When the start itself fails there is nothing to wait for, so the request is finished at
    // once, which also removes the watcher.
    if (!QProcess::startDetached(command.program, command.arguments)) {
        finish(false);
        return;
    }
    timer->start(startWaitMs_);
}

}  // namespace corvalen
