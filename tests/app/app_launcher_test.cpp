// Opening the application's Cleanup page from the headless scan: the running application is asked over
// the session bus; one that does not run is started first and asked once its name appears.
#include <QtTest/QtTest>

#include "fixtures/temp_dir.h"
#include "platform/app_launcher.h"
#include "support/app_test.h"
#include "support/fake_desktop.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace app_launcher_test {

// Checks BusAppLauncher from two sides: startCommand as a plain function of its three arguments,
// driven by a table, and openCleanup through its callback, which arrives later, so the tests wait
// for it with the QTRY macros.
class AppLauncherTest : public QObject {
    Q_OBJECT

  private slots:
    void startCommand_data() {
        QTest::addColumn<bool>("insideUnit");
        QTest::addColumn<QString>("systemdRun");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        const QString app = QStringLiteral("/opt/corvalen/bin/corvalen-app");
        // systemd-run is available here and still goes unused: insideUnit alone decides whether
        // the start is wrapped.
        QTest::addRow("a desktop session") << false << "/usr/bin/systemd-run" << app << QStringList{};
        // A scope of its own takes the application out of the calling unit's control group, so it
        // is not killed when that unit stops. The "--" ends systemd-run's options; what follows is
        // the command.
        QTest::addRow("inside a systemd unit")
            << true << "/usr/bin/systemd-run"
            << "/usr/bin/systemd-run" << QStringList{"--user", "--scope", "--quiet", "--collect", "--", app};
        QTest::addRow("inside a unit without systemd-run") << true << "" << app << QStringList{};
    }
    void startCommand() {
        QFETCH(bool, insideUnit);
        QFETCH(QString, systemdRun);
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        const auto command = BusAppLauncher::startCommand(QStringLiteral("/opt/corvalen/bin/corvalen-app"),
                                                          insideUnit, systemdRun);
        QCOMPARE(command.program, program);
        QCOMPARE(command.arguments, arguments);
    }

    void theRunningApplicationIsAskedForItsReviewAction() {
        PeerBus peer;
        FakeApplication app(peer.connection());
        QVERIFY(app.registered());
        // Nothing may be started while the application runs.
        BusAppLauncher launcher(QStringLiteral("/nonexistent/corvalen-app"));
        bool done = false;
        launcher.openCleanup([&] { done = true; });
        QTRY_VERIFY(done);
        // Comparing the whole list also fails on a second or a different request.
        QCOMPARE(app.actions(), QStringList{"review"});
    }

    void anApplicationThatDoesNotRunIsStartedFirst() {
        TempDir tmp;
        const std::string record = tmp / "actions";
        // The application runs as a separate process, so the record file's path reaches it through
        // the inherited environment; it has to be set before openCleanup starts it.
        ScopedEnv recordEnv("FAKE_APP_RECORD", record.c_str());
        BusAppLauncher launcher(QStringLiteral(CORVALEN_FAKE_DESKTOP_PATH));
        bool done = false;
        launcher.openCleanup([&] { done = true; });
        QTRY_VERIFY_WITH_TIMEOUT(done, 40'000);
        // The file may not exist yet when the callback comes; a missing one reads as empty, so the
        // comparison retries.
        QTRY_COMPARE(QString::fromStdString(exists(record) ? readFile(record) : std::string()),
                     QStringLiteral("review\n"));
    }

    void aStartThatNeverAppearsIsGivenUp_data() {
        QTest::addColumn<QString>("program");
        // This program does start, but ends without its name ever appearing; the next row fails at
        // the start itself.
        QTest::addRow("it exits at once") << "/bin/true";
        QTest::addRow("it cannot start") << "/nonexistent/corvalen-app";
    }
    void aStartThatNeverAppearsIsGivenUp() {
        QFETCH(QString, program);
        BusAppLauncher launcher(program);
        launcher.setStartWait(300);
        // A counter, not a flag, so that a second callback would show.
        int done = 0;
        launcher.openCleanup([&] { ++done; });
        QTRY_COMPARE(done, 1);
        // Only the request's watch of the bus and its timer, which go with it, could finish it again.
        QTRY_VERIFY(launcher.children().isEmpty());
        // QTRY_COMPARE above returned at the first 1; this looks again after the children are
        // gone.
        QCOMPARE(done, 1);
    }
};

CORVALEN_APP_TEST(AppLauncherTest)
}  // namespace app_launcher_test

#include "app_launcher_test.moc"
