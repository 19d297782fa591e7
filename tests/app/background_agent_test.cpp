// The headless scheduled scan with fakes: the scan of a fixture home, Zadiridur, the one notification and
// its notification state, the log lines, and the wait for a click afterwards.
#include <QtTest/QtTest>

#include "actions/journal_entry.h"
#include "actions/system_trasher.h"
#include "actions/trash_service.h"
#include "fixtures/fixture_tree.h"
#include "fixtures/temp_dir.h"
#include "notify/format.h"
#include "platform/syscalls.h"
#include "services/background_agent.h"
#include "storage/scan_lock.h"
#include "support/answers.h"
#include "support/app_test.h"
#include "support/error.h"
#include "support/fakes.h"
#include "support/paths.h"
#include "support/preferences.h"
#include "support/settings_folder.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace background_agent_test {

// The fixture's clock stands still during a run, so the elapsed time comes out as zero and the log
// lines can be compared whole.
const std::string kFinished = "Scheduled scan finished in 0.000000 s";

// A home with two Safe suggestions (an npm cache and a project's node_modules) and a document, scanned as
// the whole disk; its clock stands 400 days after the files were written, so Zadiridur finds them old.
struct AgentFixture {
    // Members are built in this order and destroyed in reverse: home and dataHome need tmp, the
    // environment variable needs dataHome, and the tree and store need their paths.
    SettingsFolder settings;
    TempDir tmp;
    std::string home = tmp / "home";
    std::string dataHome = tmp / "data-home";
    ScopedEnv dataHomeEnv{"XDG_DATA_HOME", dataHome.c_str()};
    FixtureTree tree{home};
    // The store and the trash are siblings under the temporary data home, so a run's report,
    // journal and moved files all stay inside tmp.
    Store store{dataHome + "/Corvalen"};
    // 400 * 86,400 puts the clock 34,560,000 seconds ahead of the system, while the files written
    // below carry the real time.
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(SystemClock().now() + 400 * 86'400.0);
    std::shared_ptr<RecordingLog> log = std::make_shared<RecordingLog>();
    // The fakes are held by their own types here and shared with the agent through Services, so a
    // test can steer them before a run and read what they recorded afterwards.
    std::shared_ptr<FakeNotificationBus> bus = std::make_shared<FakeNotificationBus>();
    std::shared_ptr<FakeAppLauncher> launcher = std::make_shared<FakeAppLauncher>();
    std::shared_ptr<Trasher> trasher = std::make_shared<SystemTrasher>(dataHome + "/Trash");

    AgentFixture() {
        makeDirs(home);
        tree.file(".npm/_cacache/index", 12 * MB)
            .file("code/site/package.json", 100)
            .file("code/site/node_modules/react/index.js", 3 * MB)
            .file("Documents/notes.txt", 5000);
        // Every disk counts as low on space, so the policy always has something to say.
        NotificationSettings notifications;
        notifications.lowSpaceFraction = 1.0;
        Preferences().setNotifications(notifications);
        // With the schedule off a run stops before it scans, so the fixture turns it on; a test
        // that wants it off must do so after building the fixture.
        Preferences().setSchedule(Preferences::Schedule::daily);
    }

    // Builds a new Services on each call. The captured values are copies, so the callbacks do not
    // refer back to the fixture, but the shared pointers lead to the same fakes. Replace a fixture
    // member before the call, or a callback in the returned copy.
    Services services() const {
        Services services;
        services.home = [home = home] { return home; };
        services.store = [store = store] { return store; };
        services.clock = clock;
        // The captured root is the fixture's home and bounds the scan, while the parameter is the
        // home the agent passes in. A test can widen the first without changing the second.
        services.scanConfiguration = [root = home](const std::string& home) {
            return ScanConfiguration(root, std::nullopt, home);
        };
        services.trasher = trasher;
        services.notificationBus = bus;
        services.appLauncher = launcher;
        services.log = log;
        return services;
    }

    // Writes to the preferences, not to the fixture, so it also takes effect between two runs of
    // the same test.
    void setAutopilot(bool enabled) const { Preferences().setAutopilot({enabled, 30}); }
    // Looks only at whether the file exists. Once a run has written it this stays true, so "not
    // committed" can be checked only up to the first commit.
    bool stateCommitted() const { return exists(store.url(Store::File::notifications)); }
    // When nothing can be loaded the result is an empty list, so a run that never wrote a journal
    // and one that recorded no moves look alike.
    std::vector<JournalEntry> journal() const {
        return store.load<std::vector<JournalEntry>>(Store::File::journal)
            .value_or(std::vector<JournalEntry>{});
    }
    // A request without the hint gives an empty string, which then fails the comparison instead of
    // stopping the test.
    QString kindOf(const NotificationBus::Request& request) const {
        return request.hints.value(QStringLiteral("x-corvalen-kind")).toString();
    }
};

// Gives a braced list a type and puts it in parentheses, since the preprocessor would split a bare
// list at its commas inside QCOMPARE.
std::vector<std::string> messages(std::initializer_list<std::string> list) {
    return list;
}

// Each test builds its own AgentFixture, so no files, preferences or log lines are carried over.
// All but the last call scanAndNotify directly and check its result, the log, the bus and the
// store; theClickWait starts a whole agent and needs the event loop.
class BackgroundAgentTest : public QObject {
    Q_OBJECT

  private slots:
    void aBusyScanLockSkipsTheRun() {
        AgentFixture f;
        f.setAutopilot(true);
        // Held until the test ends, on the same store the agent opens, so the run finds the lock
        // taken.
        ScanLock held(f.store);
        // The result is an optional notification id: empty means that nothing was posted, whatever
        // the reason.
        QVERIFY(!BackgroundAgent::scanAndNotify(f.services()));
        QCOMPARE(f.log->messages(), messages({"Skipped: a scan is already running"}));
        QCOMPARE(f.log->lines()[0].level, LogSink::Level::info);
        QCOMPARE(f.log->lines()[0].category, std::string("background"));
        QVERIFY(f.bus->sent().empty());
        QVERIFY(!exists(f.store.url(Store::File::report)));
        QVERIFY(!f.stateCommitted());
        QVERIFY(f.journal().empty());
    }

    void withTheScheduleOffNothingIsScannedNorMoved() {
        AgentFixture f;
        f.setAutopilot(true);
        Preferences().setSchedule(Preferences::Schedule::off);
        QVERIFY(!BackgroundAgent::scanAndNotify(f.services()));
        QCOMPARE(f.log->messages(), messages({"Skipped: scheduled scans are off"}));
        QCOMPARE(f.log->lines()[0].level, LogSink::Level::info);
        QVERIFY(!exists(f.store.url(Store::File::report)));
        QVERIFY(exists(f.home + "/.npm/_cacache/index"));
        QVERIFY(f.journal().empty());
        QVERIFY(f.bus->sent().empty());
    }

    void anUnusableDataFolderIsLoggedAsAnError() {
        AgentFixture f;
        makeDirs(f.tmp / "elsewhere");
        // The link leads to a real folder, so the run is refused because the path is a link and
        // not because its target is absent.
        QVERIFY(::symlink((f.tmp / "elsewhere").c_str(), (f.tmp / "linked").c_str()) == 0);
        Services services = f.services();
        // The store is made inside the agent's run, so the failure has to be caught and logged
        // there and does not reach the test.
        services.store = [path = f.tmp / "linked"] { return Store(path); };
        QVERIFY(!BackgroundAgent::scanAndNotify(services));
        const auto lines = f.log->lines();
        QCOMPARE(lines.size(), size_t(1));
        QCOMPARE(lines[0].level, LogSink::Level::error);
        QVERIFY2(lines[0].message.starts_with(
                     "Scheduled scan failed: The Corvalen data folder is a symbolic link: "),
                 lines[0].message.c_str());
        QVERIFY(f.bus->sent().empty());
    }

    // Refusal is paired only with Zadiridur on: with it off nothing is moved, so the trasher has
    // nothing to refuse.
    void zadiridurAndThePolicy_data() {
        QTest::addColumn<bool>("autopilot");
        QTest::addColumn<bool>("refusing");
        QTest::addRow("Zadiridur off") << false << false;
        QTest::addRow("Zadiridur on") << true << false;
        QTest::addRow("Zadiridur on, every item refused") << true << true;
    }
    void zadiridurAndThePolicy() {
        QFETCH(bool, autopilot);
        QFETCH(bool, refusing);
        AgentFixture f;
        f.setAutopilot(autopilot);
        // Must come before services(), which copies the pointer as it stands at that moment.
        if (refusing) f.trasher = std::make_shared<RefusingTrasher>();

        const auto id = BackgroundAgent::scanAndNotify(f.services());
        // The fake bus numbers its first notification 1, which other tests here rely on too.
        QCOMPARE(id, std::optional<uint>(1));
        QVERIFY(exists(f.store.url(Store::File::report)));
        const auto sent = f.bus->sent();
        QCOMPARE(sent.size(), size_t(1));
        const auto journal = f.journal();

        if (autopilot && !refusing) {
            // Zadiridur's note takes the place of the low-space one, and the policy's state stays as it was.
            QVERIFY(journal.size() >= 1);
            for (const JournalEntry& entry : journal) {
                QCOMPARE(entry.label.value_or(""), std::string("Zadiridur"));
                QVERIFY(!exists(entry.path));
            }
            QVERIFY(!exists(f.home + "/.npm/_cacache"));
            // Count and total are taken from the journal, so the log line, the summary and the
            // body must all agree with what was recorded for Undo.
            int64_t freed = 0;
            for (const JournalEntry& entry : journal) freed += entry.size;
            const std::string moved = std::to_string(journal.size());
            QCOMPARE(f.log->messages(), messages({kFinished, "Zadiridur moved " + moved + " items",
                                                  "Posted autopilot notification"}));
            QCOMPARE(f.kindOf(sent[0]), QStringLiteral("autopilot"));
            QCOMPARE(sent[0].summary, QString::fromStdString("Zadiridur freed " + Format::bytes(freed)));
            QCOMPARE(sent[0].body,
                     QString::fromStdString("Moved " + moved +
                                            " old cache and build folders to the Trash. Undo any time "
                                            "in Corvalen."));
            QVERIFY(!f.stateCommitted());
        } else {
            QVERIFY(journal.empty());
            QVERIFY(exists(f.home + "/.npm/_cacache/index"));
            // When every move is refused the attempt is still logged, with a count of 0, and the
            // policy's warning is posted as if Zadiridur were off.
            if (autopilot) {
                QCOMPARE(f.log->messages(),
                         messages({kFinished, "Zadiridur moved 0 items", "Posted lowSpace notification"}));
            } else {
                QCOMPARE(f.log->messages(), messages({kFinished, "Posted lowSpace notification"}));
            }
            QCOMPARE(f.kindOf(sent[0]), QStringLiteral("lowSpace"));
            QVERIFY(sent[0].summary.startsWith(QLatin1String("Only ")));
            QVERIFY(f.stateCommitted());
        }
        // Holds for the refusing row as well: refused items do not raise the level of a log line.
        for (const auto& line : f.log->lines()) QCOMPARE(line.level, LogSink::Level::info);
    }

    // A scheduled scan whose reach passes the home saves only what the Trash would take as suggestions:
    // build output outside the home is neither offered nor counted in what the notification says is free.
    void aScheduledScanOffersOnlyWhatTheTrashTakes() {
        AgentFixture f;
        makeDirs(f.tmp / "srv");
        FixtureTree elsewhere(f.tmp / "srv");
        elsewhere.file("tool/Cargo.toml", 100).file("tool/target/debug/tool", 12 * MB);
        Services services = f.services();
        // The root is now the whole temporary folder, so the scan reaches both the home and srv
        // beside it, while the home passed on stays the same.
        services.scanConfiguration = [root = f.tmp.path()](const std::string& home) {
            return ScanConfiguration(root, std::nullopt, home);
        };
        QCOMPARE(BackgroundAgent::scanAndNotify(services), std::optional<uint>(1));
        const std::optional<ScanReport> report = f.store.load<ScanReport>(Store::File::report);
        QVERIFY(report);
        const auto suggested = [&](const std::string& path) {
            return std::any_of(report->items.begin(), report->items.end(),
                               [&](const CleanupItem& item) { return item.path == path; });
        };
        // Shows that the scan ran and saved suggestions; without it, the absence checked next
        // would also hold for an empty report.
        QVERIFY(suggested(f.home + "/.npm/_cacache"));
        QVERIFY(!suggested(f.tmp / "srv/tool/target"));
    }

    void withoutPermissionNothingIsPostedNorCommitted() {
        AgentFixture f;
        f.setAutopilot(true);
        // An unavailable bus is never handed a request, unlike a failing one, which records the
        // request and shows nothing.
        f.bus->setAvailable(false);
        QVERIFY(!BackgroundAgent::scanAndNotify(f.services()));
        QVERIFY(f.bus->sent().empty());
        QVERIFY(!f.stateCommitted());
        // Zadiridur does not wait for permission.
        QVERIFY(!f.journal().empty());
        // Just the scan line and Zadiridur's line: a notification that was not permitted leaves no
        // line of its own.
        QCOMPARE(f.log->messages().size(), size_t(2));
        QCOMPARE(f.log->messages()[1].rfind("Zadiridur moved ", 0), size_t(0));
    }

    // The bus took the call but nothing was shown (a server it could not start): not logged as posted,
    // and the policy's state stays, so the next run warns again.
    void aPostThatFailsIsNotPostedAndStartsNoCooldown_data() {
        QTest::addColumn<bool>("autopilot");
        QTest::addRow("the policy's notification") << false;
        QTest::addRow("Zadiridur's") << true;
    }
    void aPostThatFailsIsNotPostedAndStartsNoCooldown() {
        QFETCH(bool, autopilot);
        AgentFixture f;
        f.setAutopilot(autopilot);
        f.bus->setFailing(true);
        QVERIFY(!BackgroundAgent::scanAndNotify(f.services()));
        // The fake keeps the request although it failed, so this count covers attempts and not
        // notifications shown.
        QCOMPARE(f.bus->sent().size(), size_t(1));
        QVERIFY(!f.stateCommitted());
        const std::string kind = autopilot ? "autopilot" : "lowSpace";
        const auto lines = f.log->lines();
        QCOMPARE(lines.back().message, "Couldn't post " + kind + " notification");
        QCOMPARE(lines.back().level, LogSink::Level::error);
        for (const std::string& message : f.log->messages())
            QVERIFY2(!message.starts_with("Posted"), message.c_str());
        // Zadiridur's moves stand.
        QCOMPARE(f.journal().empty(), !autopilot);

        // The next run, with a server that shows it, posts the policy's warning and only then keeps its
        // state.
        f.setAutopilot(false);
        f.bus->setFailing(false);
        QCOMPARE(BackgroundAgent::scanAndNotify(f.services()), std::optional<uint>(1));
        // The list runs on across runs: one failed attempt plus one shown makes 2.
        QCOMPARE(f.bus->sent().size(), size_t(2));
        QCOMPARE(f.kindOf(f.bus->sent().back()), QStringLiteral("lowSpace"));
        QCOMPARE(f.log->messages().back(), std::string("Posted lowSpace notification"));
        QVERIFY(f.stateCommitted());

        // Then the cooldown holds: a third run a moment later posts nothing.
        QVERIFY(!BackgroundAgent::scanAndNotify(f.services()));
        // The clock has not moved since the second run, so no cooldown time has passed and the
        // count stays at 2.
        QCOMPARE(f.bus->sent().size(), size_t(2));
    }

    void aNewStateWithoutANotificationIsCommitted() {
        AgentFixture f;
        NotificationSettings quiet;
        // Both limits have to be zero; the fixture's fraction of 1.0 would otherwise make the
        // policy warn.
        quiet.lowSpaceFraction = 0;
        quiet.lowSpaceBytes = 0;
        Preferences().setNotifications(quiet);
        QVERIFY(!BackgroundAgent::scanAndNotify(f.services()));
        QVERIFY(f.bus->sent().empty());
        // A run with nothing to say still saves the policy's state. Only a notification that was
        // due and not shown holds it back.
        QVERIFY(f.stateCommitted());
        QCOMPARE(f.log->messages(), messages({kFinished}));
    }

    void aJournalThatCannotBeWrittenMovesNothing() {
        AgentFixture f;
        f.setAutopilot(true);
        // A folder stands where the journal's lock file goes: nothing could be recorded for Undo.
        makeDirs(f.store.url(Store::File::journal) + ".lock/in-the-way");
        QVERIFY(BackgroundAgent::scanAndNotify(f.services()));
        // The record comes before the move, so a journal that cannot be locked leaves the files
        // where they are.
        QVERIFY(exists(f.home + "/.npm/_cacache/index"));
        QVERIFY(f.journal().empty());
        const auto sent = f.bus->sent();
        QCOMPARE(sent.size(), size_t(1));
        QCOMPARE(f.kindOf(sent[0]), QStringLiteral("lowSpace"));
        QCOMPARE(f.log->messages(),
                 messages({kFinished, "Zadiridur moved 0 items", "Posted lowSpace notification"}));
    }

    void movesWhoseRecordIsNotCompletedStillUndo() {
        // The journal's last write fails after the moves: the record written before them keeps them, so
        // the notification promises Undo as usual and Undo puts them back.
        AgentFixture f;
        f.setAutopilot(true);
        // Declared outside the block so that it outlives the scope that installs it.
        const platform::Syscalls calls = journalCompletionFails(ENOSPC);
        {
            // The failure lasts for this block only; the undo below needs working calls to write
            // the journal and move the files back.
            platform::ScopedSyscalls scoped(calls);
            QVERIFY(BackgroundAgent::scanAndNotify(f.services()));
        }
        QVERIFY(!exists(f.home + "/.npm/_cacache"));
        const auto sent = f.bus->sent();
        QCOMPARE(sent.size(), size_t(1));
        QCOMPARE(f.kindOf(sent[0]), QStringLiteral("autopilot"));
        QVERIFY2(sent[0].body.endsWith(QLatin1String(" Undo any time in Corvalen.")),
                 qPrintable(sent[0].body));
        for (const auto& line : f.log->lines()) QVERIFY(line.level != LogSink::Level::error);
        // Uses the same store, trasher and trash folder as the run, so it reads the record the
        // agent left.
        const TrashService service(f.home, f.store, f.trasher, {}, f.dataHome + "/Trash");
        const auto batches = service.batches(3650, f.clock->now() + 1);
        // One run makes one batch, however many items it moved, so a single undo restores them
        // all.
        QCOMPARE(batches.size(), size_t(1));
        const auto undone = service.undo(batches[0].id);
        QVERIFY(undone.failed.empty());
        QVERIFY(exists(f.home + "/.npm/_cacache/index"));
    }

    // "review" and "default" are action keys, the second being the desktop notification standard's
    // key for a click on the body. The remaining answers are names that theClickWait turns into
    // signals or bus settings.
    void theClickWait_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("opened");
        QTest::addRow("the review action") << "review" << 1;
        QTest::addRow("a click on the notification") << "default" << 1;
        QTest::addRow("an action of our own notification we do not know") << "other" << 0;
        QTest::addRow("dismissed") << "close" << 0;
        QTest::addRow("a click on another notification") << "another" << 0;
        QTest::addRow("answered before the scan thread reported") << "early" << 1;
        QTest::addRow("nothing posted") << "none" << 0;
    }
    void theClickWait() {
        QFETCH(QString, answer);
        QFETCH(int, opened);
        AgentFixture f;
        if (answer == QLatin1String("none")) f.bus->setAvailable(false);
        if (answer == QLatin1String("early")) {
            // The server's click is emitted from the scan's thread while it posts.
            f.bus->afterNotify = [bus = f.bus.get()](uint id) {
                // The click comes before scanAndNotify has returned the id, so the agent must keep
                // it until it learns which notification is its own. The callback holds a plain
                // pointer, because the bus owns the callback and a shared one would keep the bus
                // alive forever.
                emit bus->actionInvoked(id, QStringLiteral("review"));
            };
        }
        BackgroundAgent agent(f.services());
        // In the "other" and "another" rows no signal ends the wait, so it has to run out and is
        // kept short. The long wait elsewhere means the answer, not the timer, ends the agent.
        agent.setClickWait(answer == QLatin1String("other") || answer == QLatin1String("another") ? 300
                                                                                                  : 60'000);
        // Attached before start(), so that a run that ends quickly is still counted.
        QSignalSpy finished(&agent, &BackgroundAgent::finished);
        agent.start();
        // "none" never posts, so waiting for a request would time out, and "early" has already
        // been answered from the scan's thread.
        if (answer != QLatin1String("none") && answer != QLatin1String("early")) {
            QTRY_COMPARE_WITH_TIMEOUT(f.bus->sent().size(), size_t(1), 60'000);
            // The scan thread's result arrives first: the agent knows which notification is its own.
            QVERIFY(waitForAnswers({&agent}));
            if (answer == QLatin1String("close")) {
                // Notification 1 is the agent's own, and reason 2 in the desktop notification
                // standard means that the user dismissed it.
                emit f.bus->notificationClosed(1, 2);
            } else if (answer == QLatin1String("another")) {
                // The action is one that would open the app, so only the foreign id 7 keeps the
                // agent from acting on it.
                emit f.bus->actionInvoked(7, QStringLiteral("review"));
            } else {
                emit f.bus->actionInvoked(1, answer);
            }
        }
        // Every row must finish, whether by an answer, by the wait running out or because nothing
        // was posted.
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 60'000);
        QCOMPARE(f.launcher->opened, opened);
        // Later signals change nothing (they are handled within the emit).
        emit f.bus->actionInvoked(1, QStringLiteral("review"));
        QCOMPARE(finished.size(), 1);
        QCOMPARE(f.launcher->opened, opened);
    }
};

CORVALEN_APP_TEST(BackgroundAgentTest)
}  // namespace background_agent_test

#include "background_agent_test.moc"
