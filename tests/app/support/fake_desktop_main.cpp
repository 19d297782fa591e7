// fake_desktop: the fake desktop services as a process of their own, on the session bus it inherits.
//
//   fake_desktop --notifications FILE [--answer none|close|review]
//       serves org.freedesktop.Notifications; each Notify becomes one JSON line in FILE.
//   fake_desktop --tray-watcher FILE
//       serves org.kde.StatusNotifierWatcher with a tray host; each tray icon that registers becomes one
//       line (its bus name) in FILE.
//   FAKE_APP_RECORD=FILE fake_desktop
//       plays the running application (started as the application would be: without arguments): serves
//       com.morvex.Corvalen, appends each action asked for as a line to FILE, and quits after the first.
//
// Prints "ready" on standard output once its name is taken.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <cstdio>

#include "support/fake_desktop.h"

using namespace corvalen::testing;

namespace {

void appendLine(const QString& path, const QByteArray& line) {
    QFile file(path);
    if (file.open(QIODevice::Append)) file.write(line + '\n');
}

int fail(const char* message) {
    std::fprintf(stderr, "fake_desktop: %s\n", message);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return fail("no session bus");
    // Nothing the fake does may outlive a forgotten test.
    QTimer::singleShot(120'000, &app, [] { QCoreApplication::exit(3); });

    const QString appRecord = qEnvironmentVariable("FAKE_APP_RECORD");
    if (!appRecord.isEmpty()) {
        FakeApplication fake(bus);
        if (!fake.registered()) return fail("com.morvex.Corvalen is taken");
        QObject::connect(&fake, &FakeApplication::activated, &app, [&](const QString& action) {
            appendLine(appRecord, action.toUtf8());
            QCoreApplication::exit(0);
        });
        std::printf("ready\n");
        std::fflush(stdout);
        return app.exec();
    }

    const QStringList args = app.arguments();
    const qsizetype trayAt = args.indexOf(QStringLiteral("--tray-watcher"));
    if (trayAt >= 0 && trayAt + 1 < args.size()) {
        const QString record = args[trayAt + 1];
        FakeStatusNotifierWatcher watcher(bus);
        if (!watcher.registered()) return fail("org.kde.StatusNotifierWatcher is taken");
        QObject::connect(&watcher, &FakeStatusNotifierWatcher::StatusNotifierItemRegistered, &app,
                         [&](const QString& item) { appendLine(record, item.toUtf8()); });
        std::printf("ready\n");
        std::fflush(stdout);
        return app.exec();
    }
    const qsizetype at = args.indexOf(QStringLiteral("--notifications"));
    if (at < 0 || at + 1 >= args.size()) return fail("usage: fake_desktop --notifications FILE [--answer A]");
    const QString record = args[at + 1];
    FakeNotificationServer server(bus);
    if (!server.registered()) return fail("org.freedesktop.Notifications is taken");
    const qsizetype answerAt = args.indexOf(QStringLiteral("--answer"));
    if (answerAt >= 0 && answerAt + 1 < args.size()) {
        const QString answer = args[answerAt + 1];
        if (answer == QLatin1String("close")) server.setAnswer(FakeNotificationServer::Answer::close);
        if (answer == QLatin1String("review")) server.setAnswer(FakeNotificationServer::Answer::invokeReview);
    }
    QObject::connect(&server, &FakeNotificationServer::notified, &app, [&](uint) {
        const FakeNotificationServer::Call& call = server.calls().back();
        QJsonObject line{{"appName", call.appName},
                         {"replacesId", static_cast<qint64>(call.replacesId)},
                         {"id", static_cast<qint64>(call.id)},
                         {"summary", call.summary},
                         {"body", call.body},
                         {"actions", QJsonArray::fromStringList(call.actions)},
                         {"kind", call.hints.value(QStringLiteral("x-corvalen-kind")).toString()}};
        appendLine(record, QJsonDocument(line).toJson(QJsonDocument::Compact));
    });
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}
