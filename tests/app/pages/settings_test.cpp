// The Settings form over a temporary settings file and data folder: what each control stores, what it
// shows for defaults and damaged values, the schedule's status row with a fake user manager, Zadiridur's
// preview, the notification steppers, the install command, deleting the scan data, and the language
// picker's reads and writes.
#include <QScopeGuard>
#include <QtTest/QtTest>

#include <mutex>

#include "app_model.h"
#include "fixtures/temp_dir.h"
#include "pages/settings_form.h"
#include "platform/relauncher.h"
#include "shell.h"
#include "storage/scan_lock.h"
#include "support/app_test.h"
#include "support/language_tables.h"
#include "support/page_fixture.h"
#include "support/settings_writer.h"
#include "views/language_choice.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace settings_test {

// GiB is binary, 1,073,741,824 bytes, and GB is decimal, 1,000,000,000. Mixing them is deliberate
// only where a test needs a limit that is not a whole number of GB: 14 * GiB is 15,032,385,536
// bytes, or 15.03 GB.
constexpr qint64 GiB = qint64{1} << 30;
constexpr qint64 GB = 1'000'000'000;

// A user manager whose timers are enabled as `enable`/`disable` calls leave them, or that cannot be
// reached at all. Records the verbs it was asked.
class RecordingSystemctl final : public Systemctl {
  public:
    // Checked before the other switches: while false, each call fails with exit code 1 and the bus
    // message, whatever the verb. The call is still recorded.
    bool reachable = true;
    // No systemd user manager runs: it says so, and nothing else is asked.
    bool noUserSession = false;
    // Holds full unit names such as com.morvex.Corvalen.daily.timer, without a folder. It knows
    // nothing of the unit files on disk, so a test sets up the two separately and can make them
    // disagree.
    std::set<QString> enabled;
    QStringList verbs;
    // Guards the state that run() reads and writes, since calls can come in while a test looks on.
    // A test that changes this state after the form is open takes it too. It is not recursive, so
    // count() must not be called while holding it.
    std::mutex mutex;

    // Answers by verb in a fixed order: unreachable first, then no session, then the state of the
    // unit. The verb is recorded before any of these, so refused attempts can be counted as well.
    Result run(const QStringList& arguments) override {
        std::lock_guard lock(mutex);
        const QString verb = arguments.value(0);
        verbs << verb;
        if (!reachable) return {true, 1, {}, QStringLiteral("Failed to connect to bus: No medium found")};
        // Only this one verb is answered differently without a session. The others would still be
        // answered as usual, which is what lets a test prove from a zero count of "enable" that
        // the caller stopped after hearing "offline".
        if (noUserSession && verb == QLatin1String("is-system-running"))
            return {true, 1, QStringLiteral("offline\n"), {}};
        // The unit is taken from the last argument, so options between the verb and the unit do
        // not matter. The argument list must not be empty here.
        const QString unit = arguments.last();
        if (verb == QLatin1String("is-enabled"))
            return enabled.contains(unit) ? Result{true, 0, QStringLiteral("enabled\n"), {}}
                                          : Result{true, 1, QStringLiteral("disabled\n"), {}};
        // Both verbs change the set and then fall through to the plain success at the end, so a
        // later is-enabled sees the result. Disabling a unit that is not in the set succeeds too.
        if (verb == QLatin1String("enable")) enabled.insert(unit);
        if (verb == QLatin1String("disable")) enabled.erase(unit);
        if (verb == QLatin1String("show")) return {true, 0, execLine, {}};
        return {true, 0, {}, {}};
    }
    // Matches whole verbs, so "is-enabled" does not count as "enable". The count runs from the
    // start of the fixture unless the test clears verbs.
    int count(const char* verb) {
        std::lock_guard lock(mutex);
        return static_cast<int>(verbs.count(QLatin1String(verb)));
    }
    // What "show" prints. It stays empty unless answerExecutable() fills it, and that is done
    // before open(), while nothing calls run() yet.
    QString execLine;
};

// A form over the fixture's model, after the model's first answers about the schedule came back.
struct FormFixture {
    // Declared first and so destroyed last: the form goes before the model it points to and before
    // the fake that the services share.
    PageFixture f;
    std::shared_ptr<RecordingSystemctl> systemctl = std::make_shared<RecordingSystemctl>();
    std::unique_ptr<SettingsForm> form;

    explicit FormFixture(PageFixture::Options options = {}) : f(std::move(options)) {
        // The lambda keeps this, so the fixture must stay where it was constructed. Sharing
        // systemctl by shared_ptr means the test steers and reads the very object that the
        // services call.
        f.changeServices = [this](Services& services) {
            services.systemctl = systemctl;
            services.userUnitFolder = QString::fromStdString(f.tmp / "units");
            services.appPath = kAppPath;
        };
    }
    // Settings and unit files that the model should start from have to be written before this
    // call. When the model does not open, form stays null, so the tests verify the result before
    // they touch it.
    bool open() {
        flushSettings();
        if (!f.openModel()) return false;
        form = std::make_unique<SettingsForm>();
        form->setModel(f.model.get());
        return true;
    }
    // Used for the services' appPath and for the line answered by "show"; the two have to name the
    // same path for the registration to be recognised.
    static inline const QString kAppPath = QStringLiteral("/opt/corvalen/bin/corvalen-app");
    // The service's executable as the user manager reports it, so that a registration is read back as ours.
    void answerExecutable() {
        // One arg() call fills both %1 markers, giving path=/opt/corvalen/bin/corvalen-app and the
        // same path again as the first word of argv[].
        systemctl->execLine = QStringLiteral("{ path=%1 ; argv[]=%1 --background-scan ; }").arg(kAppPath);
    }
};

// Flushes first and then makes a new Preferences, so a check sees what was stored and not what the
// form holds in its own members.
Preferences stored() {
    flushSettings();
    return Preferences();
}

// Builds a cleanup item whose title is its path. The age is counted back from the fixture's fixed
// kNow, not the real clock, and may have a fraction: 30.5 and 29.9 days fall on either side of a
// 30-day limit.
CleanupItem item(const std::string& path, Safety safety, int64_t size, double ageDays,
                 CleanupCategory category = CleanupCategory::packageCaches) {
    CleanupItem result;
    result.path = path;
    result.title = path;
    result.category = category;
    result.safety = safety;
    result.size = size;
    // An age of 0 gives kNow itself, so that item counts as changed just now.
    result.modified = static_cast<int64_t>(PageFixture::kNow - ageDays * PageFixture::kDay);
    return result;
}

// Each slot builds its own fixture, so no stored setting passes from one to the next. A slot whose
// name ends in _data supplies the rows for the slot named without it, and QFETCH and QTEST look
// its columns up by name, so a renamed column has to be changed in both.
class SettingsFormTest : public QObject {
    Q_OBJECT

  private slots:
    // Moves each control off its default once and then reads the stored settings, so a control
    // that writes to the wrong key or not at all shows up as a default left in place.
    void everyControlWritesItsKey() {
        FormFixture fixture;
        QVERIFY(fixture.open());
        SettingsForm& form = *fixture.form;

        form.setAutopilotEnabled(true);
        // Index 3 is the 90-day choice, as the stored autopilot settings show below. The tests use
        // 0 for two weeks and 1 for a month.
        form.setAgeIndex(3);
        form.setNotificationsEnabled(false);
        // The steps start from the defaults 12%, 10 GB and 15 GB, so they should end at 13%, 9 GB
        // and 16 GB.
        form.stepLowSpace(1);
        form.stepGrowth(-1);
        form.stepReclaimable(1);
        fixture.f.model->setShowMenuBar(false);
        fixture.f.model->setMenuBarShowsFree(false);
        form.setScheduleIndex(2);

        const Preferences preferences = stored();
        QCOMPARE(preferences.autopilot(), (AutopilotSettings{true, 90}));
        NotificationSettings notes;
        notes.enabled = false;
        notes.lowSpaceFraction = 0.13;
        notes.growthBytes = 9 * GB;
        notes.reclaimableBytes = 16 * GB;
        QCOMPARE(preferences.notifications().enabled, false);
        // Compared as a whole percent, so that the binary rounding of adding 0.01 cannot fail the
        // check.
        QCOMPARE(qRound(preferences.notifications().lowSpaceFraction * 100), 13);
        QCOMPARE(preferences.notifications().growthBytes, notes.growthBytes);
        QCOMPARE(preferences.notifications().reclaimableBytes, notes.reclaimableBytes);
        QCOMPARE(preferences.showMenuBar(), false);
        QCOMPARE(preferences.menuBarShowsFree(), false);
        QCOMPARE(preferences.schedule(), Preferences::Schedule::weekly);

        // A new form reads back what the last one stored.
        SettingsForm again;
        // This form was given no model, so these values can come only from the stored settings.
        QCOMPARE(again.autopilotEnabled(), true);
        QCOMPARE(again.ageIndex(), 3);
        QCOMPARE(again.scheduleIndex(), 2);
        QCOMPARE(again.notificationsEnabled(), false);
    }

    // Covers the three ways a stored value can be of no use: absent, unreadable, and readable but
    // not among the choices offered.
    void defaultsAndUnknownStoredValues_data() {
        QTest::addColumn<QString>("schedule");
        QTest::addColumn<QByteArray>("autopilotJson");
        QTest::addColumn<QByteArray>("notesJson");
        QTest::addColumn<int>("scheduleIndex");
        QTest::addColumn<bool>("autopilot");
        QTest::addColumn<int>("ageIndex");
        QTest::addColumn<QString>("lowSpace");
        QTest::addColumn<QString>("growth");
        QTest::addColumn<QString>("reclaimable");
        QTest::addColumn<QString>("cooldown");

        const QString lowSpace = QStringLiteral("below 12% or 25 GB");
        const QString growth = QStringLiteral("10 GB since the last scan");
        const QString reclaimable = QStringLiteral("15 GB");
        const QString cooldown = QStringLiteral("within 6 days");
        // An empty string or byte array here means that the key is not written at all. The row
        // fixes the defaults: schedule off, autopilot off and age index 1.
        QTest::newRow("nothing stored") << QString() << QByteArray() << QByteArray() << 0 << false << 1
                                        << lowSpace << growth << reclaimable << cooldown;
        // An unknown schedule name, text that is not JSON, and JSON that is an array instead of an
        // object must each fall back to the defaults, without an error.
        QTest::newRow("unknown values") << "hourly" << QByteArray("nonsense") << QByteArray("[1,2]") << 0
                                        << false << 1 << lowSpace << growth << reclaimable << cooldown;
        // An age of 45 days is kept as valid but matches no choice, so the index is -1 while
        // autopilot stays on. Limits left out of the JSON keep their defaults one by one: 25 GB
        // and 15 GB still show. A growth limit of 10.4 GB reads as 10 GB, and half a day as 0
        // days.
        QTest::newRow("an age that is no choice, odd limits")
            << "weekly" << QByteArray(R"({"enabled":true,"minAgeDays":45})")
            << QByteArray(R"({"lowSpaceFraction":0.29,"growthBytes":10400000000,"cooldownDays":0.5})") << 2
            << true << -1 << QStringLiteral("below 29% or 25 GB") << growth << reclaimable
            << QStringLiteral("within 0 days");
    }
    void defaultsAndUnknownStoredValues() {
        QFETCH(QString, schedule);
        QFETCH(QByteArray, autopilotJson);
        QFETCH(QByteArray, notesJson);
        PageFixture f;
        {
            // The block ends before the form is made, because the QSettings destructor writes the
            // pending values to the file.
            QSettings settings(f.settings.appFile(), QSettings::IniFormat);
            if (!schedule.isEmpty()) settings.setValue("schedule", schedule);
            if (!autopilotJson.isEmpty()) settings.setValue("autopilot", autopilotJson);
            if (!notesJson.isEmpty()) settings.setValue("notificationSettings", notesJson);
        }
        // The fixture's model is never opened here: the form answers from stored settings alone.
        SettingsForm form;
        QTEST(form.scheduleIndex(), "scheduleIndex");
        QTEST(form.autopilotEnabled(), "autopilot");
        QTEST(form.ageIndex(), "ageIndex");
        QTEST(form.lowSpaceText(), "lowSpace");
        QTEST(form.growthText(), "growth");
        QTEST(form.reclaimableText(), "reclaimable");
        QFETCH(QString, cooldown);
        // Only part of the sentence is compared, since the cooldown stands inside a longer text.
        QVERIFY2(form.cooldownText().contains(cooldown), qPrintable(form.cooldownText()));
    }

    // An expected text that ends in a blank is compared as a beginning only, because a folder path
    // that differs from run to run follows it.
    void scheduleStatusPerState_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("text");
        QTest::newRow("off") << "off" << false << true << ""
                             << "";
        QTest::newRow("daily, timer enabled")
            << "daily" << true << true << "active"
            << "Scheduled — runs in the background, even when Corvalen is closed.";
        // Chosen, and nothing runs it: that is a failure, not "off".
        QTest::newRow("daily, timer gone")
            << "daily" << false << true << "failed"
            << "Scheduled scans won't run: com.morvex.Corvalen.daily.timer is missing from ";
        QTest::newRow("no user manager") << "weekly" << false << false << "failed"
                                         << "Failed to connect to bus: No medium found";
    }
    void scheduleStatusPerState() {
        QFETCH(QString, stored);
        QFETCH(bool, enabled);
        FormFixture fixture;
        // Written straight into the file before the model opens, so the schedule is one found at
        // start and not one chosen through the form.
        SettingsFolder::write(fixture.f.settings.appFile(),
                              QStringLiteral("[General]\nschedule=%1\n").arg(stored));
        QFETCH(bool, reachable);
        fixture.systemctl->reachable = reachable;
        const QString timer = QStringLiteral("com.morvex.Corvalen.%1.timer").arg(stored);
        // A registered schedule leaves its timer in the unit folder; "timer gone" has none.
        makeDirs(fixture.f.tmp / "units");
        // The unreachable row gets its timer file as well. Without it, the status could fail
        // because of the missing file, and the bus message would not be what is tested.
        if (enabled || !reachable) writeFile(fixture.f.tmp / ("units/" + timer.toStdString()), "");
        if (enabled) fixture.systemctl->enabled.insert(timer);
        QVERIFY(fixture.open());
        QFETCH(QString, status);
        QFETCH(QString, text);
        // The status comes from an answer that arrives later, so it is waited for. The text is
        // then compared at once, as it belongs to the same answer.
        QTRY_COMPARE(fixture.form->scheduleStatus(), status);
        if (text.endsWith(QLatin1Char(' '))) {
            QVERIFY2(fixture.form->scheduleStatusText().startsWith(text),
                     qPrintable(fixture.form->scheduleStatusText()));
        } else {
            QCOMPARE(fixture.form->scheduleStatusText(), text);
        }
    }

    // Follows one form through the whole life of a schedule: running, broken, repaired by picking
    // it again, changed to weekly, and turned off. The counts of "enable" and "disable" tell a
    // real attempt from a choice that was ignored.
    void scheduleAppliesOnlyOnARealChange() {
        FormFixture fixture;
        // Without this, "show" would answer with an empty line and the registration could not be
        // matched to appPath.
        fixture.answerExecutable();
        SettingsFolder::write(fixture.f.settings.appFile(), QStringLiteral("[General]\nschedule=daily\n"));
        makeDirs(fixture.f.tmp / "units");
        writeFile(fixture.f.tmp / "units/com.morvex.Corvalen.daily.timer", "");
        fixture.systemctl->enabled.insert(QStringLiteral("com.morvex.Corvalen.daily.timer"));
        QVERIFY(fixture.open());
        SettingsForm& form = *fixture.form;
        QCOMPARE(form.scheduleIndex(), 1);
        QTRY_COMPARE(form.scheduleStatus(), QStringLiteral("active"));

        // The value it opened with, and picking it again, touch nothing while it runs.
        form.setScheduleIndex(1);

        // Once it no longer runs, picking it again is another try. The schedule's calls run one after the
        // other, so once this read is in, whatever picking it again had started has run.
        {
            std::lock_guard lock(fixture.systemctl->mutex);
            // The timer file stays on disk; only the enabled state goes. The next is-enabled
            // therefore answers "disabled", and the schedule reads as failed.
            fixture.systemctl->enabled.erase(QStringLiteral("com.morvex.Corvalen.daily.timer"));
        }
        fixture.f.model->refreshScheduleState();
        QTRY_COMPARE(form.scheduleStatus(), QStringLiteral("failed"));
        QCOMPARE(fixture.systemctl->count("enable"), 0);
        QCOMPARE(fixture.systemctl->count("disable"), 0);
        // The index does not change here, from 1 to 1. The only difference from the first pick is
        // that the schedule no longer runs, and that alone must lead to one "enable".
        form.setScheduleIndex(1);
        QTRY_COMPARE(form.scheduleStatus(), QStringLiteral("active"));
        QCOMPARE(fixture.systemctl->count("enable"), 1);
        {
            std::lock_guard lock(fixture.systemctl->mutex);
            // Cleared so that the count of 1 expected next can come only from the weekly timer and
            // not from the daily one enabled above.
            fixture.systemctl->verbs.clear();
        }

        form.setScheduleIndex(2);
        // Waited for before the status, because the status may still say "active" from the daily
        // schedule, and checking it first could pass before anything had happened.
        QTRY_COMPARE(fixture.systemctl->count("enable"), 1);
        QTRY_COMPARE(form.scheduleStatus(), QStringLiteral("active"));
        QVERIFY(exists(fixture.f.tmp / "units/com.morvex.Corvalen.weekly.timer"));
        QCOMPARE(stored().schedule(), Preferences::Schedule::weekly);

        // Off removes the status row.
        form.setScheduleIndex(0);
        QTRY_COMPARE(form.scheduleStatus(), QString());
        // Checked without waiting: once the status is empty, the timer file must already have been
        // removed.
        QVERIFY(!exists(fixture.f.tmp / "units/com.morvex.Corvalen.weekly.timer"));
    }

    // Without a systemd user session nothing can run a schedule: the picker shows what is in force (off)
    // under the message, once the attempt has answered, also when the form opens on a stored schedule; a
    // later try in a session puts it in force.
    void scheduleWithoutSystemdShowsWhatIsInForce() {
        FormFixture fixture;
        fixture.answerExecutable();
        // Set before open(), so the model's first question about the schedule is also answered
        // without a session.
        fixture.systemctl->noUserSession = true;
        QVERIFY(fixture.open());
        SettingsForm& form = *fixture.form;
        QCOMPARE(form.scheduleIndex(), 0);

        // Made before the choice, so that the short time when the picker shows the schedule being
        // tried is counted too.
        QSignalSpy index(&form, &SettingsForm::scheduleIndexChanged);
        form.setScheduleIndex(1);
        QTRY_COMPARE(form.scheduleStatus(), QStringLiteral("failed"));
        QCOMPARE(form.scheduleStatusText(), Scheduler::needsUserSession());
        QTRY_COMPARE(form.scheduleIndex(), 0);
        QVERIFY(index.count() >= 2);  // the choice while it was tried, then what is in force
        QCOMPARE(fixture.f.model->scheduleInForceText(), QStringLiteral("off"));
        // The attempt has to stop at the question about the session: no unit is enabled.
        QCOMPARE(fixture.systemctl->count("enable"), 0);
        // What is stored and what is shown differ on purpose. The choice of daily is kept for a
        // later session, although the picker is back at 0.
        QCOMPARE(stored().schedule(), Preferences::Schedule::daily);

        // Picked again: tried again, and still nothing runs.
        const int asked = fixture.systemctl->count("is-system-running");
        form.setScheduleIndex(1);
        QTRY_VERIFY(fixture.systemctl->count("is-system-running") > asked);
        QTRY_COMPARE(form.scheduleIndex(), 0);

        // With a session, the same choice goes into force.
        {
            std::lock_guard lock(fixture.systemctl->mutex);
            fixture.systemctl->noUserSession = false;
        }
        // The stored value is already daily, yet this must count as a new try, since nothing is in
        // force.
        form.setScheduleIndex(1);
        QTRY_COMPARE(form.scheduleStatus(), QStringLiteral("active"));
        QCOMPARE(form.scheduleIndex(), 1);
    }

    // Opened on a stored schedule where no session runs it: off is what is in force.
    void aStoredScheduleWithoutSystemdOpensAsOff() {
        FormFixture fixture;
        fixture.answerExecutable();
        fixture.systemctl->noUserSession = true;
        SettingsFolder::write(fixture.f.settings.appFile(), QStringLiteral("[General]\nschedule=weekly\n"));
        QVERIFY(fixture.open());
        QTRY_COMPARE(fixture.form->scheduleStatus(), QStringLiteral("failed"));
        QTRY_COMPARE(fixture.form->scheduleIndex(), 0);
        // Opening the form must not store the "off" that it displays, or the weekly choice would
        // be lost just by looking at the settings.
        QCOMPARE(stored().schedule(), Preferences::Schedule::weekly);
    }

    // Checks which items the preview counts, and that count, size and warning follow each change
    // of the age, the keep list and the schedule.
    void zadiridurPreviewAndWarning() {
        const std::string home = "/home/preview";
        PageFixture::Options options;
        options.report = [home](ScanReport& report) {
            // Each entry is decided by one rule. At 30 days, _cacache (4.0 GB) and pip (0.5 GB)
            // count, giving 2 items and 4.5 GB. The index folder lies inside an item already
            // counted, yarn is a tenth of a day too young, and the download is safe and old but
            // left out because of its category.
            report.items = {
                item(home + "/.npm/_cacache", Safety::safe, 4'000'000'000, 40),
                item(home + "/.npm/_cacache/index", Safety::safe, 1'000'000'000, 40),  // inside the one above
                item(home + "/.cache/pip", Safety::safe, 500'000'000, 30.5),
                item(home + "/.cache/yarn", Safety::safe, 300'000'000, 29.9),     // used within the month
                item(home + "/.cache/review", Safety::review, 900'000'000, 200),  // Review
                item(home + "/Downloads/old.dmg", Safety::safe, 900'000'000, 200, CleanupCategory::downloads),
                item("relative/cache", Safety::safe, 900'000'000, 200),        // not a path from "/"
                item(home + "/.cache/undated", Safety::safe, 900'000'000, 0),  // no age time
            };
            CleanupItem commandOnly = item(home + "/.colima", Safety::safe, 900'000'000, 200);
            // Old, safe and large like the others, so only this flag can keep it out of the
            // preview.
            commandOnly.trashable = false;
            report.items.push_back(commandOnly);
            report.items.push_back(item(home + "/.cache/kept", Safety::safe, 900'000'000, 200));
        };
        FormFixture fixture(options);
        QVERIFY(fixture.open());
        SettingsForm& form = *fixture.form;
        fixture.f.model->setKept(QString::fromStdString(home + "/.cache/kept"), true);
        // Waited for, so that the preview below is worked out with the path already on the keep
        // list.
        QTRY_VERIFY(fixture.f.model->isKept(QString::fromStdString(home + "/.cache/kept")));

        // No schedule is set, but autopilot is off too, so there is nothing to warn about. The
        // warning needs autopilot on and the schedule off.
        QVERIFY(!form.showsScheduleWarning());
        form.setAutopilotEnabled(true);
        QCOMPARE(form.previewCount(), 2);
        QCOMPARE(form.previewBytes(), 4'500'000'000);
        QCOMPARE(form.previewText(), QStringLiteral("2 items · 4.50 GB"));
        QVERIFY(form.showsScheduleWarning());

        // At 14 days yarn, 29.9 days old, joins the npm and pip caches, which makes 3. The nested
        // index folder still does not count.
        form.setAgeIndex(0);  // two weeks: the yarn cache counts too
        QCOMPARE(form.previewCount(), 3);
        // At 90 days npm (40) and pip (30.5) drop out. The items aged 200 days would pass this
        // limit, so a 0 here also proves that each of them is left out by a rule other than age.
        form.setAgeIndex(3);  // three months: nothing
        QCOMPARE(form.previewText(), QStringLiteral("0 items · 0 B"));

        // Turning it off keeps the age, and a schedule removes the warning.
        form.setAutopilotEnabled(false);
        QVERIFY(!form.showsScheduleWarning());
        // Switching off must not reset the age: 90 days stays stored beside enabled = false.
        QCOMPARE(stored().autopilot(), (AutopilotSettings{false, 90}));
        form.setAutopilotEnabled(true);
        // Made after autopilot is back on, so that the signals counted come from the change of
        // schedule alone.
        QSignalSpy warning(&form, &SettingsForm::previewChanged);
        form.setScheduleIndex(1);
        QVERIFY(warning.count() > 0);
        QVERIFY(!form.showsScheduleWarning());

        // The count in the English (Linux) table: one item reads as one.
        LanguageTables english(QStringLiteral("en"));
        // Makes sure the English table was really loaded; otherwise the singular checked below
        // could come from the built-in text.
        QCOMPARE(english.loaded, QStringLiteral("en"));
        form.setAgeIndex(1);  // a month: the npm and pip caches
        QCOMPARE(form.previewText(), QStringLiteral("2 items · 4.50 GB"));
        // With pip kept, only the npm cache is left: 1 item of 4.00 GB, and the text has to change
        // from "items" to "item".
        fixture.f.model->setKept(QString::fromStdString(home + "/.cache/pip"), true);
        QTRY_COMPARE(form.previewCount(), 1);
        QCOMPARE(form.previewText(), QStringLiteral("1 item · 4.00 GB"));
    }

    void zadiridurPreviewWithoutReport() {
        PageFixture::Options options;
        // Leaves the model without a report. The preview must then read as zero instead of being
        // empty, even with autopilot on.
        options.data = false;
        FormFixture fixture(options);
        QVERIFY(fixture.open());
        fixture.form->setAutopilotEnabled(true);
        QCOMPARE(fixture.form->previewText(), QStringLiteral("0 items · 0 B"));
    }

    // Each row starts from stored limits, takes one step on one field and gives all three limits
    // afterwards, so a step that also changes a neighbouring limit fails.
    void notificationSteppers_data() {
        QTest::addColumn<double>("fraction");
        QTest::addColumn<qint64>("growth");
        QTest::addColumn<qint64>("reclaimable");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("by");
        QTest::addColumn<QString>("shownBefore");
        QTest::addColumn<QString>("shownAfter");
        QTest::addColumn<double>("fractionAfter");
        QTest::addColumn<qint64>("growthAfter");
        QTest::addColumn<qint64>("reclaimableAfter");

        const qint64 g10 = 10 * GB, g15 = 15 * GB;
        // 12.5% is shown as 12%, and a step adds exactly one point to the stored value, giving
        // 13.5% shown as 13%. The half point is neither rounded up on display nor lost when
        // stored.
        QTest::newRow("a fraction keeps its part")
            << 0.125 << g10 << g15 << "low" << 1 << "below 12% or 25 GB"
            << "below 13% or 25 GB" << 0.135 << g10 << g15;
        // In binary, 0.29 * 100 comes out as 28.999999999999996, so cutting off the fraction would
        // show 28. Ordinary rounding is no way out either, as it would turn the 12.5 of the row
        // above into 13.
        QTest::newRow("0.29 reads 29") << 0.29 << g10 << g15 << "low" << -1 << "below 29% or 25 GB"
                                       << "below 28% or 25 GB" << 0.28 << g10 << g15;
        // At either end of the range, here 30 and 5, a step changes neither the text nor the
        // stored fraction.
        QTest::newRow("percent stops at 30") << 0.30 << g10 << g15 << "low" << 1 << "below 30% or 25 GB"
                                             << "below 30% or 25 GB" << 0.30 << g10 << g15;
        QTest::newRow("percent stops at 5") << 0.05 << g10 << g15 << "low" << -1 << "below 5% or 25 GB"
                                            << "below 5% or 25 GB" << 0.05 << g10 << g15;
        // The size limits behave differently from the percentage: 10.4 GB shows as 10, and a step
        // up stores exactly 11 GB and not 11.4.
        QTest::newRow("a part of a GB rounds, then steps whole")
            << 0.12 << qint64(10.4 * GB) << g15 << "growth" << 1 << "10 GB since the last scan"
            << "11 GB since the last scan" << 0.12 << 11 * GB << g15;
        // Sizes in GB are decimal, as everywhere else in the app; a limit an earlier version stored in
        // 2^30 bytes reads as the size it is: 14 GiB is 15.0 GB.
        QTest::newRow("a limit stored in GiB") << 0.12 << g10 << 14 * GiB << "reclaimable" << -1 << "15 GB"
                                               << "14 GB" << 0.12 << g10 << 14 * GB;
        QTest::newRow("growth stops at 100")
            << 0.12 << 100 * GB << g15 << "growth" << 1 << "100 GB since the last scan"
            << "100 GB since the last scan" << 0.12 << 100 * GB << g15;
        QTest::newRow("growth stops at 2")
            << 0.12 << 2 * GB << g15 << "growth" << -1 << "2 GB since the last scan"
            << "2 GB since the last scan" << 0.12 << 2 * GB << g15;
        QTest::newRow("cleanup steps down") << 0.12 << g10 << g15 << "reclaimable" << -1 << "15 GB"
                                            << "14 GB" << 0.12 << g10 << 14 * GB;
        QTest::newRow("cleanup stops at 200") << 0.12 << g10 << 200 * GB << "reclaimable" << 1 << "200 GB"
                                              << "200 GB" << 0.12 << g10 << 200 * GB;
    }
    void notificationSteppers() {
        QFETCH(double, fraction);
        QFETCH(qint64, growth);
        QFETCH(qint64, reclaimable);
        QFETCH(QString, field);
        QFETCH(int, by);
        PageFixture f;
        NotificationSettings start;
        // Off by default would prove nothing, so the values that no control edits are set to
        // unusual ones. The odd 5 and 3 bytes would vanish if a step rounded these fields or wrote
        // them back as defaults.
        start.enabled = false;
        start.lowSpaceFraction = fraction;
        start.growthBytes = growth;
        start.reclaimableBytes = reclaimable;
        start.lowSpaceBytes = 25 * GB + 5;
        start.reclaimableStep = 7 * GiB + 3;
        start.cooldownDays = 2.5;
        // Stored before the form is made, and after the fixture, whose temporary settings file
        // receives it.
        Preferences().setNotifications(start);

        SettingsForm form;
        // Read through a lambda because the text is needed both before and after the step. Any
        // field name other than "low" or "growth" falls to the reclaimable text.
        auto shown = [&] {
            return field == QLatin1String("low")      ? form.lowSpaceText()
                   : field == QLatin1String("growth") ? form.growthText()
                                                      : form.reclaimableText();
        };
        QTEST(shown(), "shownBefore");
        if (field == QLatin1String("low")) form.stepLowSpace(by);
        if (field == QLatin1String("growth")) form.stepGrowth(by);
        if (field == QLatin1String("reclaimable")) form.stepReclaimable(by);
        QTEST(shown(), "shownAfter");

        const NotificationSettings after = stored().notifications();
        QFETCH(double, fractionAfter);
        // A tolerance is needed because 0.125 + 0.01 need not be the same double as 0.135. On
        // failure the value is printed with 17 digits, enough to tell any two doubles apart.
        QVERIFY2(qAbs(after.lowSpaceFraction - fractionAfter) < 1e-12,
                 qPrintable(QString::number(after.lowSpaceFraction, 'g', 17)));
        // The cast gives both sides the column's type, which QTEST needs to compare them.
        QTEST(qint64(after.growthBytes), "growthAfter");
        QTEST(qint64(after.reclaimableBytes), "reclaimableAfter");
        // The fields no control edits stay as they were.
        QCOMPARE(after.enabled, false);
        QCOMPARE(qint64(after.lowSpaceBytes), 25 * GB + 5);
        QCOMPARE(qint64(after.reclaimableStep), 7 * GiB + 3);
        QCOMPARE(after.cooldownDays, 2.5);
    }

    void installCommandIsQuoted_data() {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("command");
        // A path of plain characters stays unquoted. The ~ is outside the quotes in every row,
        // since the shell would not expand it inside them.
        QTest::newRow("plain")
            << "/opt/corvalen/bin/corvalen"
            << "mkdir -p ~/.local/bin && ln -sf /opt/corvalen/bin/corvalen ~/.local/bin/corvalen";
        QTest::newRow("a blank")
            << "/home/ada/My Apps/corvalen"
            << "mkdir -p ~/.local/bin && ln -sf '/home/ada/My Apps/corvalen' ~/.local/bin/corvalen";
        // Inside single quotes the shell leaves $HOME as it is. An apostrophe cannot stand there,
        // so the quote is closed, an escaped apostrophe follows and the quote opens again: Ada's
        // becomes 'Ada'\''s.
        QTest::newRow("an apostrophe and a dollar")
            << "/home/ada/Ada's $HOME/corvalen"
            << "mkdir -p ~/.local/bin && ln -sf '/home/ada/Ada'\\''s $HOME/corvalen' ~/.local/bin/corvalen";
    }
    void installCommandIsQuoted() {
        QFETCH(QString, tool);
        QTEST(SettingsForm::installCommand(tool), "command");
    }

    void copyPutsTheCommandOnTheClipboard() {
        FormFixture fixture;
        QVERIFY(fixture.open());
        fixture.form->copyInstallCommand();
        // Compared as an optional, so a clipboard that was never written to fails as well.
        QCOMPARE(fixture.f.clipboard->text, std::optional<QString>(fixture.form->installCommandText()));
    }

    void deleteScanDataKeepsKeepListAndJournal() {
        FormFixture fixture;
        QVERIFY(fixture.open());
        const Store& store = fixture.f.store;
        // These two files are written by hand. The other four are expected from the fixture, and
        // the check below confirms that all six exist, so that finding them gone later means
        // something.
        for (Store::File file : {Store::File::timings, Store::File::notifications})
            writeFile(store.url(file), "{}");
        const std::vector<Store::File> removed = {Store::File::report,        Store::File::history,
                                                  Store::File::snapshot,      Store::File::timings,
                                                  Store::File::notifications, Store::File::folderHistory};
        for (Store::File file : removed) QVERIFY2(exists(store.url(file)), store.url(file).c_str());

        // While a scheduled scan holds the lock, nothing goes and the form says why.
        {
            // Held only within this block. It has to be released before the second attempt, which
            // would otherwise be refused in the same way.
            ScanLock held(store);
            QSignalSpy refused(fixture.form.get(), &SettingsForm::deleteProblemChanged);
            fixture.form->deleteScanData();
            // wait() reacts only to a signal that comes after it has begun, so the refusal has to
            // arrive through the event loop and not during the call above.
            QVERIFY(refused.wait(kTryTimeout));
            QCOMPARE(
                fixture.form->deleteProblem(),
                QStringLiteral("A scan is already running (in Corvalen, a scheduled scan or the corvalen "
                               "command). Try again in a minute."));
            for (Store::File file : removed) QVERIFY(exists(store.url(file)));
            // A refused deletion leaves the report in memory too, not only the files.
            QVERIFY(fixture.f.model->scanner()->hasReport());
        }
        fixture.form->dismissDeleteProblem();

        fixture.form->deleteScanData();
        // The files are checked right after this without waiting, so they must be gone by the time
        // the model drops its report.
        QTRY_VERIFY(!fixture.f.model->scanner()->hasReport());
        for (Store::File file : removed) QVERIFY2(!exists(store.url(file)), store.url(file).c_str());
        QVERIFY(exists(store.url(Store::File::keep)));
        QVERIFY(exists(store.url(Store::File::journal)));
        QVERIFY(fixture.form->deleteProblem().isEmpty());
    }

    // The desktop's tray, coming and going while Settings stays open, is told to the open window at once.
    void trayOptionsFollowTheTrayAndTheFirstToggle() {
        // The shell is one object shared by all tests in the process. The guard puts the tray
        // state back even when a failed check leaves the slot early.
        Shell* shell = Shell::instance();
        const auto restore =
            qScopeGuard([shell, before = shell->trayAvailable()] { shell->setTrayAvailable(before); });
        // Starts from a known state, so that setting it to true later is a real change whatever
        // the machine's own desktop offers.
        shell->setTrayAvailable(false);
        FormFixture fixture;
        QVERIFY(fixture.open());
        SettingsForm& form = *fixture.form;
        QVERIFY(!form.trayAvailable());
        QSignalSpy changes(&form, &SettingsForm::trayChanged);
        shell->setTrayAvailable(true);
        QVERIFY(form.trayAvailable());
        // Checked without an event loop: the signal must come during setTrayAvailable(), and just
        // once.
        QCOMPARE(changes.count(), 1);
        QVERIFY(form.freeSpaceToggleEnabled());
        QVERIFY(form.trayNote().startsWith(QStringLiteral("Free space at a glance")));
        fixture.f.model->setShowMenuBar(false);
        QVERIFY(!form.freeSpaceToggleEnabled());
        QCOMPARE(fixture.f.model->menuBarShowsFree(), true);  // greyed out, not changed

        // Without a tray nothing of it can act, and the note says why.
        fixture.f.model->setShowMenuBar(true);
        // The menu bar option was turned on again just before, so the missing tray is now the only
        // reason left for the toggle to be disabled.
        shell->setTrayAvailable(false);
        QVERIFY(!form.freeSpaceToggleEnabled());
        QVERIFY(form.trayNote().contains(QStringLiteral("no system tray")));
    }

    void dataFolderAndUpdates() {
        FormFixture fixture;
        QVERIFY(fixture.open());
        // The fixture's data folder lies outside its home: the whole path.
        QCOMPARE(fixture.form->dataFolderText(), QString::fromStdString(fixture.f.store.directory()));
        // Show opens it; where nothing can, Settings says where it is, not the main window behind it.
        fixture.form->showDataFolder();
        // The fake desktop notes each folder it is asked to open, so this shows that exactly one
        // request was made.
        QTRY_COMPARE(int(fixture.f.desktop->folders.size()), 1);
        QVERIFY(fixture.form->folderProblem().isEmpty());
        fixture.f.desktop->foldersOpen = false;
        QSignalSpy problems(fixture.form.get(), &SettingsForm::folderProblemChanged);
        fixture.form->showDataFolder();
        QTRY_COMPARE(problems.count(), 1);
        QCOMPARE(fixture.form->folderProblem(),
                 QStringLiteral("Couldn't open the folder. Open %1 in your file manager.")
                     .arg(fixture.form->dataFolderText()));
        // The failure must be told in the form alone; a notice on the model would mean it was also
        // raised outside it.
        QCOMPARE(fixture.f.model->notice(), std::nullopt);
        fixture.form->dismissFolderProblem();
        QVERIFY(fixture.form->folderProblem().isEmpty());
        QVERIFY(!fixture.form->showsUpdates());
        QCOMPARE(fixture.form->updateStatus(), QStringLiteral("Not checked yet"));
        QCOMPARE(fixture.form->checkButtonText(), QStringLiteral("Check Now"));
        QVERIFY(fixture.form->canDeleteScanData());
    }
};

CORVALEN_APP_TEST(SettingsFormTest)

// The language picker's stored list, read by prefix and written as one element or none.
class LanguageChoiceTest : public QObject {
    Q_OBJECT

  private slots:
    // The rows fix the order of the picker: 0 for the system's language, then en, de, zh-Hans, ja
    // and tr as 1 to 5.
    void readsTheStoredListByPrefix_data() {
        QTest::addColumn<QString>("ini");
        QTest::addColumn<int>("index");
        QTest::newRow("nothing") << QString() << 0;
        QTest::newRow("en") << "AppleLanguages=en" << 1;
        QTest::newRow("de-CH") << "AppleLanguages=de-CH" << 2;
        // A comma makes this a list, and its first entry decides: the result is 3 for Chinese and
        // not 1 for the en that follows.
        QTest::newRow("zh-Hans-CN") << "AppleLanguages=zh-Hans-CN, en" << 3;
        // Sharing "zh" is not enough. The script has to match as well, so traditional Chinese
        // falls back to 0 and is not shown as simplified.
        QTest::newRow("zh-Hant-TW") << "AppleLanguages=zh-Hant-TW" << 0;
        QTest::newRow("ja") << "AppleLanguages=ja, de" << 4;
        QTest::newRow("tr") << "AppleLanguages=tr" << 5;
        // A prefix must end where a part of the tag ends: "trk" begins with "tr" but is another
        // language.
        QTest::newRow("trk") << "AppleLanguages=trk" << 0;
        QTest::newRow("empty") << "AppleLanguages=" << 0;
    }
    void readsTheStoredListByPrefix() {
        QFETCH(QString, ini);
        SettingsFolder settings;
        if (!ini.isEmpty())
            SettingsFolder::write(settings.appFile(), QStringLiteral("[General]\n") + ini + "\n");
        LanguageChoice choice;
        QTEST(choice.index(), "index");
        QCOMPARE(choice.names().size(), 6);
        QCOMPARE(choice.names().at(3), QStringLiteral("简体中文"));
    }

    void writesOneElementOrRemovesTheKey() {
        SettingsFolder settings;
        LanguageChoice choice;
        QSignalSpy asked(&choice, &LanguageChoice::askToReopenChanged);

        choice.choose(2);
        QVERIFY(choice.askToReopen());
        flushSettings();
        QCOMPARE(QSettings(settings.appFile(), QSettings::IniFormat).value("language").toString(),
                 QStringLiteral("de"));

        choice.setAskToReopen(false);  // "Later"
        choice.choose(0);
        QVERIFY(choice.askToReopen());
        flushSettings();
        // Index 0 is stored as no key at all, so this asks whether the key is there and not what
        // it holds.
        QVERIFY(!QSettings(settings.appFile(), QSettings::IniFormat).contains("language"));
        // One change each for the first choice (true), for "Later" (false) and for going back to
        // the system's language (true).
        QCOMPARE(asked.count(), 3);
    }

    void anEqualValueWritesNothingAndAsksNothing() {
        SettingsFolder settings;
        LanguageChoice profile;  // made first: shows "System"
        LanguageChoice window;
        window.choose(Preferences::Language::ja);
        window.setAskToReopen(false);
        flushSettings();
        // The whole file is kept as text, so any write that changes its content is noticed,
        // whichever key it touches.
        const QString before = SettingsFolder::read(settings.appFile());

        profile.choose(Preferences::Language::ja);  // already stored by the other picker
        QVERIFY(!profile.askToReopen());
        window.choose(Preferences::Language::ja);
        QVERIFY(!window.askToReopen());
        flushSettings();
        QCOMPARE(SettingsFolder::read(settings.appFile()), before);

        // Picking back the language stored before counts again: the stored one changed meanwhile.
        profile.choose(Preferences::Language::system);
        QVERIFY(profile.askToReopen());
    }

    // The Profile page and the Settings window on screen at once: a language stored by one shows in both.
    void aStoredChoiceShowsInEveryPicker() {
        SettingsFolder settings;
        LanguageChoice profile;
        QSignalSpy shown(&profile, &LanguageChoice::indexChanged);
        {
            LanguageChoice window;
            window.choose(Preferences::Language::de);
        }
        // Read straight after the other picker stored its choice, with no event loop in between.
        // That picker is already destroyed, so the new value cannot depend on it staying alive.
        QCOMPARE(profile.index(), 2);
        QCOMPARE(shown.count(), 1);
        // Only the picker that was used asks to reopen; the other one follows the value silently.
        QVERIFY(!profile.askToReopen());
        LanguageChoice later;
        later.choose(Preferences::Language::tr);
        QCOMPARE(profile.index(), 5);
    }

    void reopenReleasesStartsAndQuits() {
        SettingsFolder settings;
        Relauncher::Steps& steps = Relauncher::steps();
        // steps refers to the relauncher's own functions, so assigning to it changes what reopen()
        // runs. The copy keeps the real ones, so that no program is started and the test itself
        // does not quit.
        const Relauncher::Steps saved = steps;
        QStringList order;
        QString program;
        // Runs once with a start that succeeds and once with one that fails; the order must be the
        // same both times, with the quit last. In the second pass tr is already stored, so
        // reopen() also has to work when the choice changed nothing.
        for (bool starts : {true, false}) {
            order.clear();
            steps.release = [&] { order << "release"; };
            // starts is copied into the lambda, while order and program are taken by reference so
            // that the checks after reopen() can read them.
            steps.start = [&, starts](const QString& path) {
                order << "start";
                program = path;
                return starts;
            };
            steps.quit = [&] { order << "quit"; };
            LanguageChoice choice;
            choice.choose(Preferences::Language::tr);
            choice.reopen();
            QVERIFY(!choice.askToReopen());
            QCOMPARE(order, (QStringList{"release", "start", "quit"}));
            QCOMPARE(program, QCoreApplication::applicationFilePath());
        }
        // The choice reached the file before the new start could read it.
        QCOMPARE(Preferences().language(), Preferences::Language::tr);
        // The functions set above refer to local variables of this slot, so the real ones have to
        // be back before it returns.
        steps = saved;
    }
};

CORVALEN_APP_TEST(LanguageChoiceTest)

}  // namespace settings_test

#include "settings_test.moc"
