// The real `corvalen-app --background-scan` as the schedule's timer starts it: a temporary home, data
// folder, settings and runtime folder, a fixture tree as the disk, and a fake notification server in its
// own process on this test's session bus.
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest/QtTest>

#include "fixtures/fixture_tree.h"
#include "fixtures/temp_dir.h"
#include "pipeline/scan_report.h"
#include "storage/scan_lock.h"
#include "storage/store.h"
#include "support/app_paths.h"
#include "support/app_test.h"
#include "support/paths.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace background_scan_process_test {

struct ProcessFixture {
    TempDir tmp;
    std::string home = tmp / "home";
    std::string record = tmp / "notifications.jsonl";
    Store store{tmp / "data/Corvalen"};
    QProcess server;

    ProcessFixture() {
        for (const char* folder : {"home", "config/morvex", "config/tarnwick", "runtime"})
            makeDirs(tmp / folder, 0700);
        FixtureTree(home).file(".npm/_cacache/index", 12 * MB).file("Documents/notes.txt", 5000);
        // Every disk is low on space for these limits, so the run has something to post.
        writeFile(tmp / "config/morvex/Corvalen.conf",
                  "[General]\nnotificationSettings=@ByteArray({\\\"lowSpaceFraction\\\":1.0})\n");
        // The earlier product's settings: copied first thing, in this life as in the windowed one.
        writeFile(tmp / "config/tarnwick/Velomire.conf", "[General]\nschedule=weekly\n");
    }
    ~ProcessFixture() {
        server.kill();
        server.waitForFinished();
    }

    // Another session bus than the test's own for the processes started, when set.
    QString busAddress;

    QProcessEnvironment environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (!busAddress.isEmpty()) env.insert("DBUS_SESSION_BUS_ADDRESS", busAddress);
        env.insert("HOME", QString::fromStdString(home));
        env.insert("XDG_CONFIG_HOME", QString::fromStdString(tmp / "config"));
        env.insert("XDG_DATA_HOME", QString::fromStdString(tmp / "data"));
        env.insert("XDG_RUNTIME_DIR", QString::fromStdString(tmp / "runtime"));
        env.insert("CORVALEN_TEST_SCAN_ROOT", QString::fromStdString(home));
        return env;
    }

    bool startServer() {
        server.setProcessEnvironment(environment());
        server.setProgram(QStringLiteral(CORVALEN_FAKE_DESKTOP_PATH));
        server.setArguments({"--notifications", QString::fromStdString(record), "--answer", "close"});
        server.start();
        return server.waitForReadyRead(kTryTimeout) && server.readAllStandardOutput().startsWith("ready");
    }

    // Runs the application to its end; its exit code, or -1 when it crashed or hung.
    int runApp(const QStringList& arguments) const {
        QProcess app;
        app.setProcessEnvironment(environment());
        app.setProgram(QStringLiteral(CORVALEN_APP_PATH));
        app.setArguments(arguments);
        app.start();
        if (!app.waitForFinished(180'000)) {
            app.kill();
            app.waitForFinished();
            return -1;
        }
        return app.exitStatus() == QProcess::NormalExit ? app.exitCode() : -1;
    }

    QList<QJsonObject> notifications() const {
        QList<QJsonObject> list;
        if (!exists(record)) return list;
        for (const QByteArray& line : QByteArray::fromStdString(readFile(record)).split('\n'))
            if (!line.isEmpty()) list << QJsonDocument::fromJson(line).object();
        return list;
    }
};

class BackgroundScanProcessTest : public QObject {
    Q_OBJECT

  private slots:
    void aScheduledRunScansWritesTheReportAndPostsOnce() {
        ProcessFixture f;
        QVERIFY(f.startServer());
        QCOMPARE(f.runApp({"--background-scan"}), 0);

        auto report = f.store.load<ScanReport>(Store::File::report);
        QVERIFY(report);
        QCOMPARE(report->home, f.home);
        QVERIFY(exists(f.store.url(Store::File::history)));
        // Posted, then the state of the policy was kept for the next run.
        QVERIFY(exists(f.store.url(Store::File::notifications)));
        const auto posted = f.notifications();
        QCOMPARE(posted.size(), 1);
        QCOMPARE(posted[0]["appName"].toString(), QStringLiteral("Corvalen"));
        QCOMPARE(posted[0]["kind"].toString(), QStringLiteral("lowSpace"));
        QVERIFY(posted[0]["summary"].toString().startsWith(QLatin1String("Only ")));
        QVERIFY(posted[0]["actions"].toVariant().toStringList().contains(QStringLiteral("review")));

        const QString settings = QString::fromStdString(readFile(f.tmp / "config/morvex/Corvalen.conf"));
        QVERIFY2(settings.contains(QLatin1String("schedule=weekly")), qPrintable(settings));
        QVERIFY(settings.contains(QLatin1String("migrated.velomire=true")));

        // The next run (its policy state forgotten, so that it warns again) replaces the notification of the
        // same kind.
        QVERIFY(f.store.remove(Store::File::notifications));
        QCOMPARE(f.runApp({"-x", "--background-scan"}), 0);
        const auto again = f.notifications();
        QCOMPARE(again.size(), 2);
        // It asks to replace its earlier notification of the kind; the server, which closed that one, gives a
        // new id.
        QCOMPARE(again[1]["replacesId"].toInt(), again[0]["id"].toInt());
        QVERIFY(again[1]["id"].toInt() != again[0]["id"].toInt());
    }

    // A session bus of its own whose notification server is a service the bus starts on demand and that
    // fails to start: the bus says a server is there, takes the call, and nothing is shown. Nothing counts
    // as posted, so the policy's state is not kept (no cooldown), and the next run, with a server that
    // shows it, posts the warning.
    void aNotificationServerThatFailsToStartPostsNothing() {
        ProcessFixture f;
        const std::string services = f.tmp / "bus/services";
        makeDirs(services);
        writeFile(services + "/org.freedesktop.Notifications.service",
                  "[D-BUS Service]\nName=org.freedesktop.Notifications\nExec=/bin/false\n");
        writeFile(f.tmp / "bus/session.conf",
                  "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                  " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                  "<busconfig><type>session</type><listen>unix:dir=" +
                      f.tmp / "bus" +
                      "</listen>"
                      "<servicedir>" +
                      services +
                      "</servicedir>"
                      "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                      "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n");
        QProcess bus;
        bus.start(QStringLiteral("dbus-daemon"),
                  {QStringLiteral("--config-file=") + QString::fromStdString(f.tmp / "bus/session.conf"),
                   QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        QVERIFY(bus.waitForReadyRead(kTryTimeout));
        f.busAddress = QString::fromLocal8Bit(bus.readLine()).trimmed();
        QVERIFY(!f.busAddress.isEmpty());

        QCOMPARE(f.runApp({"--background-scan"}), 0);
        QVERIFY(exists(f.store.url(Store::File::report)));
        QVERIFY(!exists(f.store.url(Store::File::notifications)));

        QVERIFY(f.startServer());
        QCOMPARE(f.runApp({"--background-scan"}), 0);
        const auto posted = f.notifications();
        QCOMPARE(posted.size(), 1);
        QCOMPARE(posted[0]["kind"].toString(), QStringLiteral("lowSpace"));
        QVERIFY(exists(f.store.url(Store::File::notifications)));

        f.server.kill();
        f.server.waitForFinished();
        bus.kill();
        bus.waitForFinished();
    }

    void aBusyScanLockEndsTheRunAtOnceWithStatusZero() {
        ProcessFixture f;
        QVERIFY(f.startServer());
        ScanLock held(f.store);
        QCOMPARE(f.runApp({"--background-scan"}), 0);
        QVERIFY(!exists(f.store.url(Store::File::report)));
        QVERIFY(f.notifications().isEmpty());
    }

    void aTimerLeftRunningAfterOffScansNothing() {
        ProcessFixture f;
        writeFile(
            f.tmp / "config/morvex/Corvalen.conf",
            "[General]\nschedule=off\nnotificationSettings=@ByteArray({\\\"lowSpaceFraction\\\":1.0})\n");
        QVERIFY(f.startServer());
        QCOMPARE(f.runApp({"--background-scan"}), 0);
        QVERIFY(!exists(f.store.url(Store::File::report)));
        QVERIFY(f.notifications().isEmpty());
    }

    void theFrontEndLivesBesideTheApplication() {
        const QString folder = QFileInfo(QStringLiteral(CORVALEN_APP_PATH)).absolutePath();
        QVERIFY(AppPaths::isExecutableFile(folder + QStringLiteral("/corvalen")));
    }
};

CORVALEN_APP_TEST(BackgroundScanProcessTest)
}  // namespace background_scan_process_test

#include "background_scan_process_test.moc"
