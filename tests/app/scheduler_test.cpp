// The schedules as systemd user units, with a fake `systemctl` on PATH (support/fake_systemctl) that
// records its calls and enables timers with links as systemctl does: switching, turning off, failures of
// the user manager, a machine without one, and the units' exact text.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest/QtTest>

#include "fixtures/temp_dir.h"
#include "services/scheduler.h"
#include "support/app_test.h"
#include "support/metatypes.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace scheduler_test {

using Schedule = Preferences::Schedule;

const QString kDaily = QStringLiteral("com.morvex.Corvalen.daily.timer");
const QString kWeekly = QStringLiteral("com.morvex.Corvalen.weekly.timer");
const QString kShowDaily = QStringLiteral("show -p ExecStart --value com.morvex.Corvalen.daily.service");
const QString kShowWeekly = QStringLiteral("show -p ExecStart --value com.morvex.Corvalen.weekly.service");
const QString kManager = QStringLiteral("is-system-running");

// The executable of a service's ExecStart as systemd reads it: the first word, unquoted, with C escapes
// and "%%" undone; "$" is not expanded in the executable.
QString executableOf(const QString& unit) {
    for (const QString& line : unit.split(QLatin1Char('\n'))) {
        if (!line.startsWith(QLatin1String("ExecStart="))) continue;
        const QString value = line.mid(10);
        QString word;
        if (!value.startsWith(QLatin1Char('"')))
            return value.section(QLatin1Char(' '), 0, 0).replace(QLatin1String("%%"), QLatin1String("%"));
        for (qsizetype i = 1; i < value.size() && value[i] != QLatin1Char('"'); ++i) {
            if (value[i] == QLatin1Char('\\') && i + 1 < value.size()) ++i;
            word += value[i];
        }
        return word.replace(QLatin1String("%%"), QLatin1String("%"));
    }
    return {};
}

struct SchedulerFixture {
    TempDir tmp;
    QString bin = QString::fromStdString(tmp / "bin");
    QString state = QString::fromStdString(tmp / "state");
    QString units = QString::fromStdString(tmp / "config/systemd/user");
    QString app = QStringLiteral("/opt/corvalen/bin/corvalen-app");
    // Only the fake: the machine's own systemctl is never on the way.
    ScopedEnv path{"PATH", (tmp / "bin").c_str()};

    SchedulerFixture() {
        makeDirs(tmp / "bin");
        makeDirs(tmp / "state");
        QVERIFY(QFile::copy(QStringLiteral(CORVALEN_FAKE_SYSTEMCTL_PATH), bin + "/systemctl"));
        QFile::setPermissions(bin + "/systemctl", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    Scheduler scheduler(int timeoutMs = ProcessSystemctl::kTimeoutMs) const {
        return Scheduler(std::make_shared<ProcessSystemctl>(timeoutMs), units, app);
    }
    void set(const char* name, bool on = true) const {
        const QString file = state + QLatin1Char('/') + QLatin1String(name);
        if (on) {
            writeFile(file.toStdString(), "");
        } else {
            QFile::remove(file);
        }
    }
    // The calls since the last look, without the "--user" every call begins with.
    QStringList takeCalls() const {
        const QString file = state + QStringLiteral("/calls");
        QStringList calls;
        QFile log(file);
        if (log.open(QIODevice::ReadOnly)) {
            for (const QByteArray& line : log.readAll().split('\n'))
                if (!line.isEmpty()) calls << QString::fromUtf8(line).remove(0, 7);
        }
        QFile::remove(file);
        return calls;
    }
    // The timers linked into timers.target.wants (a link whose timer is gone included).
    QStringList enabled() const {
        return QDir(units + "/timers.target.wants").entryList(QDir::Files | QDir::System, QDir::Name);
    }
    QStringList unitFiles() const { return QDir(units).entryList(QDir::Files, QDir::Name); }
    QString unitText(const QString& name) const {
        return QString::fromStdString(readFile((units + "/" + name).toStdString()));
    }
};

class SchedulerTest : public QObject {
    Q_OBJECT

  private slots:
    void dailyThenWeeklyThenOff() {
        SchedulerFixture f;
        const Scheduler scheduler = f.scheduler();

        QCOMPARE(scheduler.apply(Schedule::daily), Scheduler::State::active());
        QCOMPARE(f.takeCalls(), QStringList({kManager, "daemon-reload", kShowDaily, "enable --now " + kDaily,
                                             kManager, "is-enabled " + kDaily}));
        QCOMPARE(f.enabled(), QStringList({kDaily}));
        QCOMPARE(f.unitFiles(),
                 QStringList({"com.morvex.Corvalen.daily.service", "com.morvex.Corvalen.daily.timer"}));
        QCOMPARE(scheduler.state(Schedule::daily), Scheduler::State::active());
        f.takeCalls();

        // The daily timer goes before the weekly one comes.
        QCOMPARE(scheduler.apply(Schedule::weekly), Scheduler::State::active());
        QCOMPARE(f.takeCalls(),
                 QStringList({kManager, "disable --now " + kDaily, "daemon-reload", kShowWeekly,
                              "enable --now " + kWeekly, kManager, "is-enabled " + kWeekly}));
        QCOMPARE(f.enabled(), QStringList({kWeekly}));
        QCOMPARE(f.unitFiles(),
                 QStringList({"com.morvex.Corvalen.weekly.service", "com.morvex.Corvalen.weekly.timer"}));

        // Off is off at once, whatever is registered.
        QCOMPARE(scheduler.state(Schedule::off), Scheduler::State::off());
        QVERIFY(f.takeCalls().isEmpty());

        QCOMPARE(scheduler.apply(Schedule::off), Scheduler::State::off());
        QCOMPARE(f.takeCalls(), QStringList({"disable --now " + kWeekly, "daemon-reload"}));
        QVERIFY(f.enabled().isEmpty());
        QVERIFY(f.unitFiles().isEmpty());

        // Nothing left to remove.
        QCOMPARE(scheduler.apply(Schedule::off), Scheduler::State::off());
        QVERIFY(f.takeCalls().isEmpty());
    }

    void offRemovesBothTimers() {
        SchedulerFixture f;
        const Scheduler scheduler = f.scheduler();
        QCOMPARE(scheduler.apply(Schedule::weekly), Scheduler::State::active());
        // A daily timer from elsewhere (an older run, a copy of the settings) is there as well.
        QCOMPARE(f.scheduler().apply(Schedule::daily), Scheduler::State::active());
        f.set("fail-disable");
        QCOMPARE(scheduler.apply(Schedule::weekly), Scheduler::State::active());
        f.set("fail-disable", false);
        QCOMPARE(f.enabled(), QStringList({kDaily, kWeekly}));
        f.takeCalls();

        QCOMPARE(scheduler.apply(Schedule::off), Scheduler::State::off());
        QCOMPARE(f.takeCalls(),
                 QStringList({"disable --now " + kDaily, "disable --now " + kWeekly, "daemon-reload"}));
        QVERIFY(f.enabled().isEmpty());
        QVERIFY(f.unitFiles().isEmpty());
    }

    void anEnabledScheduleIsNotRegisteredAgain() {
        SchedulerFixture f;
        QCOMPARE(f.scheduler().apply(Schedule::daily), Scheduler::State::active());
        const QString timer = f.unitText(kDaily);
        f.takeCalls();
        QCOMPARE(f.scheduler().apply(Schedule::daily), Scheduler::State::active());
        QCOMPARE(f.takeCalls(),
                 QStringList({kManager, "is-enabled " + kDaily, kManager, "is-enabled " + kDaily}));
        QCOMPARE(f.unitText(kDaily), timer);

        // After the application moved, the service is pointed at its new place; nothing is enabled again.
        f.app = QStringLiteral("/usr/local/bin/corvalen-app");
        QCOMPARE(f.scheduler().apply(Schedule::daily), Scheduler::State::active());
        QCOMPARE(f.takeCalls(), QStringList({kManager, "is-enabled " + kDaily, "daemon-reload", kShowDaily,
                                             kManager, "is-enabled " + kDaily}));
        QVERIFY(
            f.unitText("com.morvex.Corvalen.daily.service")
                .contains(QLatin1String("ExecStart=\"/usr/local/bin/corvalen-app\" --background-scan\n")));
    }

    void failuresAreReportedWithTheirMessage_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<Schedule>("schedule");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("enabledAfter");
        QTest::addRow("enable refused")
            << "fail-enable" << Schedule::daily << "Failed to enable unit: Access denied" << QStringList();
        QTest::addRow("no session bus")
            << "no-manager" << Schedule::weekly << Scheduler::needsUserSession() << QStringList();
        QTest::addRow("a session bus without a user manager")
            << "no-user-manager" << Schedule::daily << Scheduler::needsUserSession() << QStringList();
        QTest::addRow("no systemctl at all")
            << "no-systemctl" << Schedule::daily << Scheduler::needsUserSession() << QStringList();
        QTest::addRow("systemctl hangs")
            << "hang" << Schedule::daily << "systemctl did not answer within 1 seconds." << QStringList();
        // Turning off while the daily timer cannot be disabled: it may still start scans.
        QTest::addRow("disable refused") << "fail-disable" << Schedule::off
                                         << "Failed to disable unit: Access denied" << QStringList({kDaily});
        QTest::addRow("off without a user manager")
            << "no-manager" << Schedule::off << "Failed to connect to bus: No medium found"
            << QStringList({kDaily});
    }
    void failuresAreReportedWithTheirMessage() {
        QFETCH(QString, setup);
        QFETCH(Schedule, schedule);
        QFETCH(QString, message);
        QFETCH(QStringList, enabledAfter);
        SchedulerFixture f;
        if (schedule == Schedule::off)
            QCOMPARE(f.scheduler().apply(Schedule::daily), Scheduler::State::active());
        if (setup == QLatin1String("no-systemctl")) {
            QFile::remove(f.bin + "/systemctl");
        } else {
            f.set(setup.toUtf8().constData());
        }
        // Only the hanging one is given a short time: a loaded machine can take a second for any call.
        const Scheduler scheduler = setup == QLatin1String("hang") ? f.scheduler(1'000) : f.scheduler();
        // Without a user manager the failure also says that no schedule is in force.
        const Scheduler::State expected = message == Scheduler::needsUserSession()
                                              ? Scheduler::State::withoutUserSession()
                                              : Scheduler::State::failed(message);
        QCOMPARE(scheduler.apply(schedule), expected);
        QCOMPARE(f.enabled(), enabledAfter);
        if (schedule == Schedule::off) {
            // The units stay, so that the next try can still disable the timer; once it can, it does.
            QCOMPARE(f.unitFiles().size(), qsizetype(2));
            f.set(setup.toUtf8().constData(), false);
            QCOMPARE(scheduler.apply(Schedule::off), Scheduler::State::off());
            QVERIFY(f.enabled().isEmpty());
            QVERIFY(f.unitFiles().isEmpty());
        }
    }

    // Where no user manager runs, choosing a schedule says that scheduled scans need one, writes nothing,
    // and every later look says the same, whatever the unit folder holds.
    void withoutAUserManagerSchedulesNeedOne() {
        SchedulerFixture f;
        f.set("no-user-manager");
        const Scheduler scheduler = f.scheduler();
        QCOMPARE(scheduler.apply(Schedule::daily), Scheduler::State::withoutUserSession());
        QCOMPARE(f.takeCalls(), QStringList({kManager}));
        QVERIFY(f.unitFiles().isEmpty());
        // The window opened again.
        QCOMPARE(scheduler.state(Schedule::daily), Scheduler::State::withoutUserSession());
        QCOMPARE(scheduler.state(Schedule::weekly), Scheduler::State::withoutUserSession());
        QCOMPARE(scheduler.state(Schedule::off), Scheduler::State::off());

        // A timer enabled while a manager ran (a home shared with another machine) runs nowhere here.
        f.set("no-user-manager", false);
        QCOMPARE(scheduler.apply(Schedule::weekly), Scheduler::State::active());
        f.set("no-user-manager");
        QCOMPARE(f.enabled(), QStringList({kWeekly}));
        QCOMPARE(scheduler.state(Schedule::weekly), Scheduler::State::withoutUserSession());

        // Without a session bus at all, the same.
        f.set("no-user-manager", false);
        f.set("no-manager");
        QCOMPARE(scheduler.state(Schedule::weekly), Scheduler::State::withoutUserSession());
    }

    // A timer file deleted by hand leaves the link that enabled it: off takes it away too, and asks the
    // manager to stop the timer it may still hold.
    void offRemovesALinkWhoseTimerIsGone() {
        SchedulerFixture f;
        const Scheduler scheduler = f.scheduler();
        QCOMPARE(scheduler.apply(Schedule::daily), Scheduler::State::active());
        QCOMPARE(f.enabled(), QStringList({kDaily}));
        QVERIFY(QFile::remove(f.units + "/" + kDaily));
        f.takeCalls();
        QCOMPARE(scheduler.apply(Schedule::off), Scheduler::State::off());
        QVERIFY(f.enabled().isEmpty());
        QVERIFY(!QFileInfo(f.units + "/timers.target.wants/" + kDaily).isSymLink());
        QVERIFY(f.unitFiles().isEmpty());
        QCOMPARE(f.takeCalls(), QStringList({"stop " + kDaily, "daemon-reload"}));

        // Only the link, with no unit left beside it: the same.
        QCOMPARE(scheduler.apply(Schedule::weekly), Scheduler::State::active());
        QVERIFY(QFile::remove(f.units + "/" + kWeekly));
        QVERIFY(QFile::remove(f.units + "/com.morvex.Corvalen.weekly.service"));
        QCOMPARE(scheduler.apply(Schedule::off), Scheduler::State::off());
        QVERIFY(f.enabled().isEmpty());
    }

    // A schedule the user chose that systemd does not run is a failure with what systemd says, read again
    // at every look; and whatever a failed attempt or an older version left in the unit folder, switching
    // and turning off leave none of our units behind.
    void aScheduleThatWillNotRunIsAFailure() {
        SchedulerFixture f;
        const Scheduler scheduler = f.scheduler();
        const QString missing =
            "Scheduled scans won't run: com.morvex.Corvalen.daily.timer is missing from " + f.units + ".";
        QCOMPARE(scheduler.state(Schedule::daily), Scheduler::State::failed(missing));

        f.set("fail-enable");
        QCOMPARE(scheduler.apply(Schedule::daily),
                 Scheduler::State::failed("Failed to enable unit: Access denied"));
        QVERIFY(f.unitFiles().isEmpty());
        QCOMPARE(scheduler.state(Schedule::daily), Scheduler::State::failed(missing));

        // Units written but never enabled (by an older version, or by hand), and ones systemd refuses.
        writeFile((f.units + "/com.morvex.Corvalen.daily.service").toStdString(),
                  Scheduler::serviceText(Schedule::daily, f.app)->toStdString());
        writeFile((f.units + "/" + kDaily).toStdString(),
                  Scheduler::timerText(Schedule::daily).toStdString());
        QCOMPARE(
            scheduler.state(Schedule::daily),
            Scheduler::State::failed(
                "Scheduled scans won't run: systemd reports com.morvex.Corvalen.daily.timer as disabled."));
        QCOMPARE(scheduler.state(Schedule::off), Scheduler::State::off());

        QCOMPARE(scheduler.apply(Schedule::weekly),
                 Scheduler::State::failed("Failed to enable unit: Access denied"));
        QVERIFY(f.unitFiles().isEmpty());
        // A service without its timer, left by an interrupted write.
        writeFile((f.units + "/com.morvex.Corvalen.weekly.service").toStdString(), "[Service]\n");
        f.takeCalls();
        QCOMPARE(scheduler.apply(Schedule::off), Scheduler::State::off());
        QVERIFY(f.unitFiles().isEmpty());
        QVERIFY(f.enabled().isEmpty());
        QVERIFY(!f.takeCalls().contains("disable --now " + kWeekly));

        // Without a user manager nothing is written.
        f.set("fail-enable", false);
        f.set("no-manager");
        QCOMPARE(scheduler.apply(Schedule::weekly), Scheduler::State::withoutUserSession());
        QVERIFY(f.unitFiles().isEmpty());
    }

    void theUnitsText() {
        SchedulerFixture f;
        QCOMPARE(f.scheduler().apply(Schedule::daily), Scheduler::State::active());
        QCOMPARE(f.unitText("com.morvex.Corvalen.daily.service"),
                 QStringLiteral("[Unit]\n"
                                "Description=Corvalen scheduled scan (every day at 10:00)\n"
                                "\n"
                                "[Service]\n"
                                "ExecStart=\"/opt/corvalen/bin/corvalen-app\" --background-scan\n"
                                "Nice=10\n"
                                "IOSchedulingClass=idle\n"));
        QCOMPARE(f.unitText(kDaily),
                 QStringLiteral("[Unit]\n"
                                "Description=Corvalen scheduled scan (every day at 10:00)\n"
                                "\n"
                                "[Timer]\n"
                                "OnCalendar=*-*-* 10:00:00\n"
                                "Persistent=true\n"
                                "\n"
                                "[Install]\n"
                                "WantedBy=timers.target\n"));
        QCOMPARE(Scheduler::timerText(Schedule::weekly),
                 QStringLiteral("[Unit]\n"
                                "Description=Corvalen scheduled scan (every Monday at 10:00)\n"
                                "\n"
                                "[Timer]\n"
                                "OnCalendar=Mon *-*-* 10:00:00\n"
                                "Persistent=true\n"
                                "\n"
                                "[Install]\n"
                                "WantedBy=timers.target\n"));
        QVERIFY(Scheduler::serviceText(Schedule::weekly, f.app)
                    ->contains(QLatin1String("(every Monday at 10:00)")));
    }

    void theApplicationsPathIsOneWordOfTheCommand_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("execStart");
        QTest::addRow("spaces") << "/home/a b/corvalen-app"
                                << "\"/home/a b/corvalen-app\"";
        // systemd expands no variable in the executable: a "$" stays one "$".
        QTest::addRow("specifier and variable") << "/opt/%h/$HOME/${X}/app"
                                                << "\"/opt/%%h/$HOME/${X}/app\"";
        QTest::addRow("a double quote") << "/opt/x\"y/app"
                                        << "";
        QTest::addRow("a single quote") << "/opt/it's/app"
                                        << "";
        QTest::addRow("a backslash") << "/opt/x\\y/app"
                                     << "";
        QTest::addRow("a tab") << "/opt/a\tb/app"
                               << "";
        QTest::addRow("a newline") << "/opt/a\nExecStartPre=/bin/evil"
                                   << "";
        QTest::addRow("a relative path") << "corvalen-app"
                                         << "";
        QTest::addRow("a name that did not decode") << QStringLiteral("/opt/\uFFFD/app") << "";
    }
    void theApplicationsPathIsOneWordOfTheCommand() {
        QFETCH(QString, path);
        QFETCH(QString, execStart);
        const std::optional<QString> text = Scheduler::serviceText(Schedule::daily, path);
        if (execStart.isEmpty()) {
            QVERIFY(!text);
            // Nothing is written and nothing registered for such a path: the user manager is only asked
            // whether it runs.
            SchedulerFixture f;
            f.app = path;
            const Scheduler::State state = f.scheduler().apply(Schedule::daily);
            QCOMPARE(state, Scheduler::State::failed(
                                "Scheduled scans can't start Corvalen from its location: " + path));
            QVERIFY(f.unitFiles().isEmpty());
            QCOMPARE(f.takeCalls(), QStringList({kManager}));
            return;
        }
        QVERIFY(text);
        QVERIFY2(text->contains("\nExecStart=" + execStart + " --background-scan\n"), qPrintable(*text));
    }

    // Applications at paths with what a unit must write with care: the service written for each starts
    // exactly that file, as systemd-analyze verify (where installed) or systemd's reading of ExecStart says.
    void theWrittenServiceStartsTheApplication_data() {
        QTest::addColumn<QString>("folder");
        QTest::addRow("plain") << "bin";
        QTest::addRow("spaces") << "My Apps";
        QTest::addRow("a variable") << "$HOME and ${USER}";
        QTest::addRow("a specifier") << "100%h";
        QTest::addRow("non-ASCII and punctuation") << QStringLiteral("caf\u00e9; {x} & y");
    }
    void theWrittenServiceStartsTheApplication() {
        QFETCH(QString, folder);
        SchedulerFixture f;
        f.app = QString::fromStdString(f.tmp / "apps") + QLatin1Char('/') + folder + "/corvalen-app";
        writeFile(f.app.toStdString(), "#!/bin/sh\n");
        QVERIFY(QFile::setPermissions(f.app, QFile::ReadOwner | QFile::ExeOwner | QFile::ExeOther));
        QCOMPARE(f.scheduler().apply(Schedule::daily), Scheduler::State::active());
        const QString service = f.units + "/com.morvex.Corvalen.daily.service";
        const QString analyze = QStandardPaths::findExecutable(QStringLiteral("systemd-analyze"));
        if (!analyze.isEmpty()) {
            QProcess verify;
            verify.start(analyze, {QStringLiteral("verify"), service});
            QVERIFY(verify.waitForFinished(120'000));
            const QString output =
                QString::fromUtf8(verify.readAllStandardError() + verify.readAllStandardOutput());
            QVERIFY2(verify.exitCode() == 0 && !output.contains(QLatin1String("corvalen")),
                     qPrintable(output));
        }
        QCOMPARE(executableOf(f.unitText("com.morvex.Corvalen.daily.service")), f.app);
    }

    // What systemd reads back decides: a service that would start something else is reported as failed,
    // and nothing of it stays registered.
    void aServiceThatStartsSomethingElseIsNoSchedule() {
        SchedulerFixture f;
        f.set("exec-elsewhere");
        QCOMPARE(
            f.scheduler().apply(Schedule::weekly),
            Scheduler::State::failed("Scheduled scans can't start Corvalen from its location: " + f.app));
        QCOMPARE(f.takeCalls(), QStringList({kManager, "daemon-reload", kShowWeekly, "daemon-reload"}));
        QVERIFY(f.enabled().isEmpty());
        QVERIFY(f.unitFiles().isEmpty());

        // An enabled schedule whose service is rewritten after the application moved is checked too.
        f.set("exec-elsewhere", false);
        QCOMPARE(f.scheduler().apply(Schedule::daily), Scheduler::State::active());
        f.set("exec-elsewhere");
        f.app = QStringLiteral("/usr/local/bin/corvalen-app");
        f.takeCalls();
        QCOMPARE(
            f.scheduler().apply(Schedule::daily),
            Scheduler::State::failed("Scheduled scans can't start Corvalen from its location: " + f.app));
        QCOMPARE(f.takeCalls(), QStringList({kManager, "is-enabled " + kDaily, "daemon-reload", kShowDaily,
                                             "disable --now " + kDaily, "daemon-reload"}));
        QVERIFY(f.enabled().isEmpty());
        QVERIFY(f.unitFiles().isEmpty());
    }
};

CORVALEN_APP_TEST(SchedulerTest)
}  // namespace scheduler_test

#include "scheduler_test.moc"
