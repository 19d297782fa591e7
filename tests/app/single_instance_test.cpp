// One windowed Corvalen per session: the bus name and its activation, the lock file without a bus, and
// the real executable started twice on a private session bus.
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest/QtTest>

#include "fixtures/temp_dir.h"
#include "platform/app_launcher.h"
#include "platform/single_instance.h"
#include "support/app_test.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace single_instance_test {

using Role = SingleInstance::Role;

// Asks the bus daemon itself, so the answer covers an owner in this process as well as one in a
// child process. Needs a connected session bus, since interface() is null without one.
bool nameTaken() {
    return QDBusConnection::sessionBus()
        .interface()
        ->isServiceRegistered(QString::fromLatin1(BusAppLauncher::kBusName))
        .value();
}

// Qt Test runs each private slot as a test of its own. They share one session bus, so a slot that
// left the name owned would make the next one's first claim fail.
class SingleInstanceTest : public QObject {
    Q_OBJECT

  private slots:
    void aSecondStartActivatesTheFirst() {
        TempDir tmp;
        SingleInstance first(QDBusConnection::sessionBus(), QString::fromStdString(tmp / "lock"));
        QSignalSpy activated(&first, &SingleInstance::activateRequested);
        QSignalSpy actions(&first, &SingleInstance::actionRequested);
        QCOMPARE(first.claim(), Role::first);
        QVERIFY(first.onBus());
        QVERIFY(nameTaken());

        // The later start blocks on its Activate call, which this thread answers.
        PeerBus peer;
        // The bus grants a name to a connection, not to a process, so the contender gets the
        // peer's connection instead of the one that already owns the name.
        QFuture<Role> second = onWorker([connection = peer.connection(), lock = tmp / "lock"] {
            SingleInstance other(connection, QString::fromStdString(lock));
            return other.claim();
        });
        // Waits by running the event loop, which is what delivers the Activate call to `first`.
        // Calling result() straight away would block this thread and leave that call unanswered.
        QTRY_VERIFY(second.isFinished());
        QCOMPARE(second.result(), Role::another);
        QCOMPARE(activated.count(), 1);
        // With a bus the name alone decides, so no lock file may appear.
        QVERIFY(!exists(tmp / "lock"));

        // The scheduled scan's launcher asks for the review action.
        BusAppLauncher launcher(QStringLiteral("/nonexistent"));
        bool handedOver = false;
        launcher.openCleanup([&] { handedOver = true; });
        QTRY_VERIFY(handedOver);
        QCOMPARE(actions.count(), 1);
        QCOMPARE(actions.first().first().toString(), QStringLiteral("review"));
    }

    void theNameGoesWithTheFirst() {
        {
            SingleInstance first(QDBusConnection::sessionBus(), QString());
            QCOMPARE(first.claim(), Role::first);
        }
        // Polled, because the name's release is seen through the bus daemon and need not show at
        // once.
        QTRY_VERIFY(!nameTaken());
        SingleInstance next(QDBusConnection::sessionBus(), QString());
        QCOMPARE(next.claim(), Role::first);
    }

    void withoutABusALockFileStandsIn() {
        TempDir tmp;
        const QString lock = QString::fromStdString(tmp / "runtime/Corvalen/corvalen-app.lock");
        // A name that was never connected yields a disconnected connection, which stands for a
        // session without a bus.
        const QDBusConnection noBus(QStringLiteral("no-bus"));
        QVERIFY(!noBus.isConnected());
        // Held by pointer so that it can be destroyed in mid-test, while the lock path is still
        // being checked.
        auto first = std::make_unique<SingleInstance>(noBus, lock);
        QCOMPARE(first->claim(), Role::first);
        QVERIFY(!first->onBus());
        QVERIFY(QFile::exists(lock));
        {
            SingleInstance second(noBus, lock);
            QCOMPARE(second.claim(), Role::another);
        }
        // The refused contender has been destroyed by now, and its end must not remove a lock that
        // `first` still holds.
        QVERIFY(QFile::exists(lock));
        first.reset();
        QVERIFY(!QFile::exists(lock));
        // A lock left by a process that is gone does not keep the application away.
        writeFile(lock.toStdString(),
                  "999999\napp_tests\n" + QSysInfo::machineHostName().toStdString() + "\n");
        SingleInstance after(noBus, lock);
        QCOMPARE(after.claim(), Role::first);
    }

    void theApplicationRunsOnce() {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) QSKIP("needs a display (its ctest entry starts one)");
        TempDir tmp;
        for (const char* folder : {"home", "config", "data", "runtime"}) makeDirs(tmp / folder, 0700);
        // Starts from the inherited environment because both processes need the same display and
        // session bus; only the folders are redirected.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", QString::fromStdString(tmp / "home"));
        env.insert("XDG_CONFIG_HOME", QString::fromStdString(tmp / "config"));
        env.insert("XDG_DATA_HOME", QString::fromStdString(tmp / "data"));
        env.insert("XDG_RUNTIME_DIR", QString::fromStdString(tmp / "runtime"));
        env.insert("CORVALEN_TEST_SCAN_ROOT", QString::fromStdString(tmp / "home"));

        QProcess first;
        first.setProcessEnvironment(env);
        first.start(QStringLiteral(CORVALEN_APP_PATH), {QStringLiteral("--route")});
        QVERIFY(first.waitForStarted());
        // waitForStarted() only tells that the process exists. Starting the second before the name
        // is taken would leave open which of the two becomes the first.
        QTRY_VERIFY_WITH_TIMEOUT(nameTaken(), 30'000);

        QProcess second;
        second.setProcessEnvironment(env);
        second.start(QStringLiteral(CORVALEN_APP_PATH), {});
        // Blocking without an event loop is fine here, as the second start gets its answer from
        // the other process and not from this one.
        QVERIFY(second.waitForFinished(120'000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(first.state(), QProcess::Running);

        // Reached only when every check passed; a failed check returns early, and QProcess's
        // destructor then kills what still runs.
        first.terminate();
        if (!first.waitForFinished(10'000)) {
            first.kill();
            first.waitForFinished();
        }
    }
};

CORVALEN_APP_TEST(SingleInstanceTest)
}  // namespace single_instance_test

#include "single_instance_test.moc"
