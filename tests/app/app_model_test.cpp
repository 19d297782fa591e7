// The app model over a temporary home, data folder, Trash and settings, with fakes for systemd, the
// notification server and the desktop: initialisation, the scan controller's events, the become-active
// refresh, the settings mirrors and appearance, and every operation the views call.
#include <QQmlComponent>
#include <QQmlEngine>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest/QtTest>

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <limits>
#include <mutex>

#include "actions/system_trasher.h"
#include "app_model.h"
#include "fixtures/fixture_tree.h"
#include "fixtures/property_lists.h"
#include "fixtures/temp_dir.h"
#include "notify/format.h"
#include "pipeline/scan_pipeline.h"
#include "services/trash_coordinator_seam.h"
#include "storage/keep_list.h"
#include "support/answers.h"
#include "support/app_fixture.h"
#include "support/app_test.h"
#include "support/product.h"
#include "support/saturating.h"
#include "support/settings_folder.h"
#include "support/settings_writer.h"
#include "support/size_text.h"
#include "support/spoken_name.h"
#include "tools/app_uninstaller.h"
#include "tools/duplicate_finder.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace app_model_test {

using Kind = ScanEvent::Kind;

// systemctl --user as the scheduler uses it, in memory: enabled timers, services that start the fixture's
// application, and a switch that makes enabling fail.
class FakeSystemctl final : public Systemctl {
  public:
    Result run(const QStringList& arguments) override {
        std::lock_guard<std::mutex> lock(mutex_);
        calls_.append(arguments.join(QLatin1Char(' ')));
        const QString command = arguments.value(0);
        const QString unit = arguments.isEmpty() ? QString() : arguments.last();
        if (command == QLatin1String("is-enabled") && gate_) {
            Gate* gate = gate_;
            mutex_.unlock();
            gate->wait();
            mutex_.lock();
        }
        if (command == QLatin1String("is-enabled")) {
            if (enabled_.contains(unit)) return {true, 0, QStringLiteral("enabled\n"), {}};
            return {true, 1, QStringLiteral("disabled\n"), {}};
        }
        if (command == QLatin1String("show")) {
            // The service as written for the fixture's application.
            return {true,
                    0,
                    QStringLiteral("{ path=/usr/bin/corvalen-app ; argv[]=/usr/bin/corvalen-app ; }\n"),
                    {}};
        }
        if (command == QLatin1String("enable")) {
            if (failEnable_) return {true, 1, {}, QStringLiteral("Failed to enable unit: Access denied")};
            enabled_.insert(unit);
        } else if (command == QLatin1String("disable")) {
            enabled_.remove(unit);
        }
        return {true, 0, {}, {}};
    }
    void failEnabling() {
        std::lock_guard<std::mutex> lock(mutex_);
        failEnable_ = true;
    }
    bool isEnabled(const QString& unit) {
        std::lock_guard<std::mutex> lock(mutex_);
        return enabled_.contains(unit);
    }
    // Another program (the user's own systemctl) turns a timer on or off.
    void setEnabled(const QString& unit, bool enabled) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (enabled) {
            enabled_.insert(unit);
        } else {
            enabled_.remove(unit);
        }
    }
    // Reads of a timer's state wait at `gate` until it opens; nullptr for no wait.
    void holdReadsAt(Gate* gate) {
        std::lock_guard<std::mutex> lock(mutex_);
        gate_ = gate;
    }
    int reads() {
        std::lock_guard<std::mutex> lock(mutex_);
        return static_cast<int>(calls_.filter(QStringLiteral("is-enabled")).size());
    }

  private:
    std::mutex mutex_;
    Gate* gate_ = nullptr;
    QStringList calls_;
    QSet<QString> enabled_;
    bool failEnable_ = false;
};

// A gate a worker thread waits at until the test opens it.
// A home with two Safe suggestions and a document, a data folder and a Trash beside it, fakes for every
// outside service, and a clock that moves only when told.
struct Fixture {
    SettingsFolder settings;
    TempDir tmp;
    // The scan covers `root`, which holds the home folder.
    std::string root = tmp / "root";
    std::string home = tmp / "root/home/ann";
    FixtureTree tree{home};
    Store store{tmp / "data/Corvalen"};
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(1'800'000'000.0);
    std::shared_ptr<FakeSystemctl> systemctl = std::make_shared<FakeSystemctl>();
    std::shared_ptr<FakeNotificationBus> bus = std::make_shared<FakeNotificationBus>();
    std::shared_ptr<FakeDesktopOpener> desktop = std::make_shared<FakeDesktopOpener>();
    std::vector<Preferences::Appearance> applied;
    QString account = QStringLiteral("Ada Lovelace");

    Fixture() {
        makeDirs(home);
        makeDirs(store.directory(), 0700);
        tree.file(".npm/_cacache/index", 12 * 1024 * 1024)
            .file("code/site/package.json", 100)
            .file("code/site/node_modules/react/index.js", 3 * 1024 * 1024)
            .file("Documents/notes.txt", 5000);
    }

    Services services() const {
        Services services;
        services.home = [home = home] { return home; };
        services.store = [store = store] { return store; };
        services.clock = clock;
        services.scanConfiguration = [root = root](const std::string& home) {
            return configuration(root, home);
        };
        services.trasher = std::make_shared<SystemTrasher>(tmp / "Trash");
        services.notificationBus = bus;
        services.appPath = QStringLiteral("/usr/bin/corvalen-app");
        services.systemctl = systemctl;
        services.userUnitFolder = QString::fromStdString(tmp / "units");
        services.desktop = desktop;
        services.accountFullName = [account = account] { return account; };
        return services;
    }

    // The fixture home as the whole disk, every folder kept as its own node (the suggestions are small).
    static ScanConfiguration configuration(const std::string& root, const std::string& home) {
        ScanConfiguration configuration(root, std::nullopt, home);
        configuration.minNodeSize = 1;
        return configuration;
    }

    AppModel::Options options() {
        AppModel::Options options;
        options.scanSeams.run = runWithoutToolProbe;
        options.applyAppearance = [this](Preferences::Appearance appearance) {
            applied.push_back(appearance);
        };
        options.followActivation = false;
        return options;
    }

    std::unique_ptr<AppModel> model() { return std::make_unique<AppModel>(services(), options()); }

    // A scan by another process dated `now`.
    void scanElsewhere(double now) const { testing::scanElsewhere(store, home, now); }

    // Rewrites the saved report through `change`.
    template <class Change>
    void editReport(Change change) const {
        std::optional<ScanReport> report = store.load<ScanReport>(Store::File::report);
        QVERIFY(report);
        change(*report);
        store.save(*report, Store::File::report);
    }

    std::string path(const std::string& relative) const { return home + "/" + relative; }
};

// Counts the model's digests per event: the count is read right after the model handled the event.
struct DigestsPerEvent {
    explicit DigestsPerEvent(AppModel& model) : spy(&model, &AppModel::cleanupChanged) {
        QObject::connect(model.scanner(), &ScanController::scanEvent, &model, [this](const ScanEvent& event) {
            kinds.push_back(event.kind);
            counts.push_back(spy.count() - seen);
            seen = spy.count();
        });
    }
    QSignalSpy spy;
    int seen = 0;
    std::vector<Kind> kinds;
    std::vector<int> counts;
};

// Moves `path` alone to the Trash and waits for the move: its batch, or "" when it did not move. The move's
// own outcome tells, not the removed set, which a journal read can fill before the outcome is in.
std::string movedAlone(AppModel& model, const std::string& path) {
    model.trash()->trash({{path, 4096}}, TrashService::Origin::userChoice);
    const auto movedNow = [&] {
        const auto& outcome = model.trash()->lastOutcome();
        return outcome && std::ranges::any_of(outcome->moved,
                                              [&](const JournalEntry& entry) { return entry.path == path; });
    };
    if (!QTest::qWaitFor(movedNow, kTryTimeout)) return std::string();
    return model.trash()->lastOutcome()->batch;
}

// A scan of the app a minute later, until its report is in.
bool rescanned(Fixture& f, AppModel& model) {
    QSignalSpy scanned(model.scanner(), &ScanController::scanEvent);
    f.clock->set(f.clock->now() + 60);
    model.scanner()->scan();
    return QTest::qWaitFor(
        [&] {
            return !model.scanner()->isScanning() &&
                   std::ranges::any_of(scanned, [](const QList<QVariant>& args) {
                       return args.at(0).value<ScanEvent>().kind == Kind::scanned;
                   });
        },
        kTryTimeout);
}

// A stored setting, once the writes queued so far are in the file.
QString setting(const QString& key) {
    flushSettings();
    return Preferences().settings().value(key).toString();
}

void storeSetting(const QString& key, const QString& value) {
    Preferences().setValue(key, value);
}

class AppModelTest : public QObject {
    Q_OBJECT

  private slots:
    void initialisesFromTheSettingsAndLoadsOnce();
    void whatsNewUnreadFollowsTheSeenVersion();
    void eventsDeriveOneDigestEach();
    void aNewReportDropsToolsAndOutcomeAnUnchangedOneKeepsThem();
    void appearanceIsStoredAndAppliedOnEveryAssignment();
    void settingsMirrorsAreStored();
    void becomingActiveRefreshesAccessAndReloadsChangedReports();
    void keepingSavesOrShowsTheFailure();
    void movingTheSelectionSkipsItemsThatOnlyCarryACommand();
    void aNameThatIsNotUtf8MovesWithItsRealBytes();
    void aNameThatIsNotUtf8IsKeptAndAnAmbiguousOneNamesNothing();
    void uninstallMovesTheAppFirstWithItsMeasuredSize();
    void uninstallRecordsWhatTheAppTakesNotTheListedZero();
    void movesForTheViewsTakeKeysOfNamesNotUtf8();
    void findDuplicatesLeavesOutKeptAndRemovedFiles();
    void hiddenPathsFollowTheKeepListAndTheMoves();
    void anUndoThatPutsAllBackSaysSoAndEndsTheTrashsEarlierFailure();
    void aScanIsToldAsItStartsAndEnds();
    void whatAnUndoPutsBackAfterARescanIsSuggestedAgain();
    void whatAnUndoPutsBackAfterARescanIsListedAgainOnEveryPage();
    void twoUndosInARowAfterARescanBothListTheirFilesAgain();
    void aDuplicateSearchMadeWhileACopyWasAwaySearchesAgainAtItsUndo();
    void deletingScanDataWaitsForTheScan();
    void applyingASchedule();
    void theScheduleIsReadAgainWhenActiveAndForSettings();
    void performCarriesOutEachHelpLink();
    void navigationOperations();
    void freedSinceScanHealthAndBadges();
    void profileNameEmailAndInitials();
    void qmlSeesTheModelAsApp();
};

void AppModelTest::initialisesFromTheSettingsAndLoadsOnce() {
    Fixture f;
    f.scanElsewhere(1'799'999'000.0);
    KeepList(f.store).set(f.path("Documents/notes.txt"), true);
    storeSetting("menuBar.show", "false");
    storeSetting("menuBar.showFree", "false");
    storeSetting("menuBar.hideDock", "true");
    storeSetting("appearance", "dark");
    storeSetting("schedule", "daily");
    QCOMPARE(Scheduler(f.services()).apply(Preferences::Schedule::daily), Scheduler::State::active());

    auto model = f.model();
    // Before the first load: nothing derived, no health, and the schedule reads off whatever is registered.
    QVERIFY(!model->showMenuBar());
    QVERIFY(!model->menuBarShowsFree());
    QVERIFY(model->hideDockWhenClosed());
    QCOMPARE(model->appearanceText(), QStringLiteral("dark"));
    QVERIFY(f.applied.empty());
    QCOMPARE(model->cleanup(), CleanupDigest::empty());
    QCOMPARE(model->healthText(), QString());
    QCOMPARE(model->scheduleStateText(), QStringLiteral("off"));
    QVERIFY(model->badges().isEmpty());
    QCOMPARE(model->routeId(), QStringLiteral("overview"));
    QCOMPARE(model->helpTopic(), QStringLiteral("welcome"));

    QSignalSpy events(model->scanner(), &ScanController::scanEvent);
    QTRY_COMPARE(events.count(), 1);
    QCOMPARE(events.at(0).at(0).value<ScanEvent>().kind, Kind::loaded);
    QVERIFY(model->scanner()->hasReport());
    QCOMPARE(model->keepList(), QStringList{QString::fromStdString(f.path("Documents/notes.txt"))});
    QVERIFY(!model->cleanup().items.empty());
    QTRY_COMPARE(model->scheduleStateText(), QStringLiteral("active"));
    QTRY_VERIFY(model->fullDiskAccessNow());
    QVERIFY(!model->healthText().isEmpty());
    QVERIFY(model->badges().contains(QStringLiteral("cleanup")));
    // A second load would be one of the reads the scanner or the model still waits for.
    QVERIFY(waitForAnswers({model.get(), model->scanner()}));
    QCOMPARE(events.count(), 1);
}

void AppModelTest::whatsNewUnreadFollowsTheSeenVersion() {
    const QString running = QString::fromStdString(Product::version());
    struct Case {
        std::optional<QString> seen;
        bool unread;
    };
    for (const Case& c :
         {Case{std::nullopt, true}, Case{running, false}, Case{QStringLiteral("0.0.1"), true}}) {
        Fixture f;
        if (c.seen) storeSetting("whatsNew.seen", *c.seen);
        auto model = f.model();
        QCOMPARE(model->whatsNewUnread(), c.unread);
    }

    Fixture f;
    auto model = f.model();
    QSignalSpy changed(model.get(), &AppModel::whatsNewUnreadChanged);
    model->markWhatsNewSeen();
    QVERIFY(!model->whatsNewUnread());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(setting("whatsNew.seen"), running);
}

void AppModelTest::eventsDeriveOneDigestEach() {
    Fixture f;
    f.scanElsewhere(1'799'999'000.0);
    auto model = f.model();
    DigestsPerEvent digests(*model);
    QTRY_COMPARE(digests.kinds.size(), size_t(1));

    QCOMPARE(digests.counts.at(0), 1);

    // A scan of the app: the selection empties, and the event derives once.
    const QString npm = QString::fromStdString(f.path(".npm/_cacache"));
    QVERIFY(model->cleanupCount() > 0);
    model->toggle(QString::fromStdString(model->cleanup().items.front().path));
    QCOMPARE(model->selectedCount(), 1);
    model->scanner()->scan();
    QTRY_COMPARE(digests.kinds.size(), size_t(2));
    QCOMPARE(digests.kinds.at(1), Kind::scanned);
    QCOMPARE(digests.counts.at(1), 1);
    QVERIFY(model->selection().empty());
    QCOMPARE(model->selectedCount(), 0);

    // The Keep list set to an equal set still derives. First the scan's own aftermath (the journal read
    // after it) has answered, so that whatever it derives is not counted for what follows.
    QTRY_VERIFY(!model->trash()->isTrashing());
    QVERIFY(waitForAnswers({model.get(), model->scanner(), model->trash()}));
    const int before = digests.spy.count();
    model->setKeep(model->keep());
    QCOMPARE(digests.spy.count(), before + 1);
    digests.seen = digests.spy.count();

    // A wipe of the scan data: one digest, the empty one.
    model->deleteScanData();
    QTRY_COMPARE(digests.kinds.size(), size_t(3));
    QCOMPARE(digests.kinds.at(2), Kind::cleared);
    QCOMPARE(digests.counts.at(2), 1);
    QCOMPARE(model->cleanupCount(), 0);
    QCOMPARE(model->healthText(), QString());
}

void AppModelTest::aNewReportDropsToolsAndOutcomeAnUnchangedOneKeepsThem() {
    Fixture f;
    f.scanElsewhere(1'799'999'000.0);
    auto model = f.model();
    QTRY_VERIFY(model->scanner()->hasReport());

    // An outcome to keep or drop: a move of one suggestion.
    const std::string npm = f.path(".npm/_cacache");
    model->setSelectionList({QString::fromStdString(npm)});
    QCOMPARE(model->selectedCount(), 1);
    model->trashSelection();
    QTRY_VERIFY(model->trash()->lastOutcome().has_value());
    QVERIFY(model->selection().empty());
    QVERIFY(model->trash()->removed().count(npm));
    // A tool page's inventory to keep or drop.
    model->loadTool(Route::systemData, false);
    QTRY_VERIFY(model->tools()->systemParts().has_value());

    // The same report loaded again: the outcome and the inventory stay.
    QSignalSpy events(model->scanner(), &ScanController::scanEvent);
    model->scanner()->load();
    QTRY_COMPARE(events.count(), 1);
    QVERIFY(!events.at(0).at(0).value<ScanEvent>().newReport);
    QVERIFY(model->trash()->lastOutcome().has_value());
    QVERIFY(model->tools()->systemParts().has_value());

    // A newer report from another process: the outcome goes.
    f.scanElsewhere(1'800'000'500.0);
    model->scanner()->load();
    QTRY_COMPARE(events.count(), 2);
    QVERIFY(events.at(1).at(0).value<ScanEvent>().newReport);
    QVERIFY(!model->trash()->lastOutcome().has_value());
    QVERIFY(!model->tools()->systemParts().has_value());
}

void AppModelTest::appearanceIsStoredAndAppliedOnEveryAssignment() {
    Fixture f;
    storeSetting("appearance", "light");
    auto model = f.model();
    QSignalSpy changed(model.get(), &AppModel::appearanceChanged);

    model->setAppearanceText(QStringLiteral("light"));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(f.applied, std::vector<Preferences::Appearance>{Preferences::Appearance::light});
    storeSetting("appearance", "dark");
    model->setAppearance(Preferences::Appearance::light);
    QCOMPARE(setting("appearance"), QStringLiteral("light"));
    QCOMPARE(f.applied.size(), size_t(2));
    QCOMPARE(changed.count(), 0);

    model->setAppearanceText(QStringLiteral("dark"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(f.applied.back(), Preferences::Appearance::dark);
    QCOMPARE(setting("appearance"), QStringLiteral("dark"));
    // Any other text reads as Automatic.
    model->setAppearanceText(QStringLiteral("sepia"));
    QCOMPARE(model->appearanceText(), QStringLiteral("system"));
    QCOMPARE(setting("appearance"), QStringLiteral("system"));
}

void AppModelTest::settingsMirrorsAreStored() {
    Fixture f;
    auto model = f.model();
    QSignalSpy shown(model.get(), &AppModel::showMenuBarChanged);
    QVERIFY(model->showMenuBar());
    QVERIFY(model->menuBarShowsFree());
    QVERIFY(!model->hideDockWhenClosed());

    // An equal assignment still writes the key, without a notification.
    model->setShowMenuBar(true);
    QCOMPARE(setting("menuBar.show"), QStringLiteral("true"));
    QCOMPARE(shown.count(), 0);
    model->setShowMenuBar(false);
    model->setMenuBarShowsFree(false);
    model->setHideDockWhenClosed(true);
    QCOMPARE(shown.count(), 1);
    QCOMPARE(setting("menuBar.show"), QStringLiteral("false"));
    QCOMPARE(setting("menuBar.showFree"), QStringLiteral("false"));
    QCOMPARE(setting("menuBar.hideDock"), QStringLiteral("true"));
}

void AppModelTest::becomingActiveRefreshesAccessAndReloadsChangedReports() {
    Fixture f;
    auto model = f.model();
    QSignalSpy events(model->scanner(), &ScanController::scanEvent);
    QTRY_COMPARE(events.count(), 1);
    QVERIFY(!model->scanner()->hasReport());
    QTRY_VERIFY(model->fullDiskAccessNow());

    // The Settings window may set it; the next activation checks again.
    model->setFullDiskAccessNow(false);
    model->becameActive();
    QTRY_VERIFY(model->fullDiskAccessNow());
    // The report's date was checked and found unchanged: no load.
    QVERIFY(waitForAnswers({model.get(), model->scanner()}));
    QCOMPARE(events.count(), 1);

    // Another process wrote a report: the activation loads it, once.
    f.scanElsewhere(1'799'999'000.0);
    model->becameActive();
    QTRY_COMPARE(events.count(), 2);
    QVERIFY(events.at(1).at(0).value<ScanEvent>().newReport);
    QVERIFY(model->scanner()->hasReport());
    model->becameActive();
    QVERIFY(waitForAnswers({model.get(), model->scanner()}));
    QCOMPARE(events.count(), 2);
    model.reset();

    // The application's own activation leads there, and only its becoming active.
    AppModel::Options following = f.options();
    following.followActivation = true;
    AppModel followed(f.services(), following);
    QTRY_VERIFY(followed.fullDiskAccessNow());
    followed.setFullDiskAccessNow(false);
    emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    // An access check it had started would have answered by now.
    QVERIFY(waitForAnswers({&followed, followed.scanner()}));
    QVERIFY(!followed.fullDiskAccessNow());
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    QTRY_VERIFY(followed.fullDiskAccessNow());
}

void AppModelTest::keepingSavesOrShowsTheFailure() {
    Fixture f;
    f.scanElsewhere(1'799'999'000.0);
    auto model = f.model();
    QTRY_VERIFY(model->scanner()->hasReport());
    const std::string npm = f.path(".npm/_cacache");
    const QString npmText = QString::fromStdString(npm);
    const int visible = model->cleanupCount();

    model->toggle(npmText);
    QVERIFY(model->isSelected(npmText));
    model->setKept(npmText, true);
    QVERIFY(!model->isSelected(npmText));
    QTRY_VERIFY(model->isKept(npmText));
    QCOMPARE(model->cleanupCount(), visible - 1);
    QCOMPARE(model->keptCount(), 1);
    QCOMPARE(KeepList(f.store).paths(), std::set<std::string>{npm});

    model->setKept(npmText, false);
    QTRY_VERIFY(!model->isKept(npmText));
    QCOMPARE(model->cleanupCount(), visible);

    // Changes in quick succession: the last one asked for is the one that stays.
    const QString modules = QString::fromStdString(f.path("code/site/node_modules"));
    for (int round = 0; round < 5; ++round) {
        model->setKept(npmText, true);
        model->setKept(modules, true);
        model->setKept(npmText, false);
    }
    // Saves run one after another and report back in order: once a last, different change is in, every
    // earlier one is too (waiting for the wanted state alone could stop at a passing state on the way).
    const QString last = QString::fromStdString(f.path("Documents/notes.txt"));
    model->setKept(last, true);
    QTRY_VERIFY(model->isKept(last));
    QVERIFY(model->isKept(modules) && !model->isKept(npmText));
    QCOMPARE(KeepList(f.store).paths(), (std::set<std::string>{modules.toStdString(), last.toStdString()}));
    model->setKept(last, false);
    QTRY_VERIFY(!model->isKept(last));
    QCOMPARE(KeepList(f.store).paths(), std::set<std::string>{modules.toStdString()});
    model->setKept(modules, false);
    QTRY_VERIFY(!model->isKept(modules));

    // keep.json cannot be replaced (a folder with something in it stands there): the notice, and the Keep
    // list and digest stay as they were; the selection loses the path all the same.
    std::filesystem::remove(f.store.url(Store::File::keep));
    makeDirs(f.store.url(Store::File::keep) + "/inside");
    model->toggle(npmText);
    QSignalSpy notices(model.get(), &AppModel::noticeChanged);
    model->setKept(npmText, true);
    QVERIFY(!model->isSelected(npmText));
    QTRY_COMPARE(notices.count(), 1);
    QVERIFY(model->notice().has_value());
    QVERIFY2(model->notice()->startsWith(QStringLiteral("Couldn't save your Keep list: ")),
             qPrintable(*model->notice()));
    QVERIFY(model->notice()->size() > QStringLiteral("Couldn't save your Keep list: ").size());
    QVERIFY(!model->noticeIsSuccess());
    QVERIFY(!model->isKept(npmText));
    QCOMPARE(model->cleanupCount(), visible);
}

void AppModelTest::movingTheSelectionSkipsItemsThatOnlyCarryACommand() {
    Fixture f;
    f.scanElsewhere(1'799'999'000.0);
    const std::string npm = f.path(".npm/_cacache");
    const std::string modules = f.path("code/site/node_modules");
    f.editReport([&](ScanReport& report) {
        for (CleanupItem& item : report.items)
            if (item.path == modules) item.trashable = false;
    });
    auto model = f.model();
    QTRY_VERIFY(model->scanner()->hasReport());
    QVERIFY(model->isSelected(QString()) == false);

    // Only the command item selected: nothing is handed over, no outcome.
    model->toggle(QString::fromStdString(modules));
    QCOMPARE(model->selectedCount(), 1);
    // A move would have started within the call (the coordinator says so at once).
    QSignalSpy trashing(model->trash(), &TrashCoordinator::isTrashingChanged);
    model->trashSelection();
    QCOMPARE(trashing.count(), 0);
    QVERIFY(!model->trash()->lastOutcome().has_value());
    QVERIFY(exists(modules));

    // Both selected: only the movable one moves; the command item stays selected and on disk.
    model->toggle(QString::fromStdString(npm));
    QCOMPARE(model->selectedCount(), 2);
    model->trashSelection();
    QTRY_VERIFY(model->trash()->lastOutcome().has_value());
    const TrashOutcome outcome = *model->trash()->lastOutcome();
    QCOMPARE(outcome.moved.size(), size_t(1));
    QCOMPARE(outcome.moved.at(0).path, npm);
    QVERIFY(outcome.failed.empty());
    QVERIFY(!exists(npm));
    QVERIFY(exists(modules));
    QCOMPARE(model->selectionList(), QStringList{QString::fromStdString(modules)});
    // The moved item left the digest.
    for (const CleanupItem& item : model->cleanup().items) QVERIFY(item.path != npm);
}

// The view shows such a name with U+FFFD; the selection and the move keep the real bytes.
void AppModelTest::aNameThatIsNotUtf8MovesWithItsRealBytes() {
    Fixture f;
    f.tree.file(std::string("code/bad\xFFsite/package.json"), 100)
        .file(std::string("code/bad\xFFsite/node_modules/x/index.js"), 1024 * 1024);
    f.scanElsewhere(1'799'999'000.0);
    const std::string modules = f.path(std::string("code/bad\xFFsite/node_modules"));
    auto model = f.model();
    QTRY_VERIFY(model->scanner()->hasReport());
    bool listed = false;
    for (const CleanupItem& item : model->cleanup().items) listed |= item.path == modules;
    QVERIFY(listed);

    const QString shown = QString::fromStdString(modules);
    model->toggle(shown);
    QVERIFY(model->isSelected(shown));
    QCOMPARE(model->selectedCount(), 1);
    model->trashSelection();
    QTRY_VERIFY(model->trash()->lastOutcome().has_value());
    const TrashOutcome outcome = *model->trash()->lastOutcome();
    QCOMPARE(outcome.moved.size(), size_t(1));
    QCOMPARE(outcome.moved.at(0).path, modules);
    QVERIFY(!exists(modules));
}

// The view's text of such a name keeps and stops keeping the real bytes; a text that two names share
// selects and keeps neither.
void AppModelTest::aNameThatIsNotUtf8IsKeptAndAnAmbiguousOneNamesNothing() {
    Fixture f;
    for (const std::string project : {"code/one\xFF", "code/two\xFE", "code/two\xFD"})
        f.tree.file(project + "/package.json", 100).file(project + "/node_modules/x/index.js", 1024 * 1024);
    f.scanElsewhere(1'799'999'000.0);
    const std::string one = f.path("code/one\xFF/node_modules");
    auto model = f.model();
    QTRY_VERIFY(model->scanner()->hasReport());

    const QString shown = QString::fromStdString(one);
    model->setKept(shown, true);
    QTRY_VERIFY(model->isKeptPath(one));
    QVERIFY(model->isKept(shown));
    QCOMPARE(KeepList(f.store).paths(), std::set<std::string>{one});
    model->setKept(shown, false);
    QTRY_VERIFY(!model->isKeptPath(one));
    QVERIFY(KeepList(f.store).paths().empty());

    const QString shared = QString::fromStdString(f.path("code/two\xFE/node_modules"));
    model->toggle(shared);
    QVERIFY(model->selectedItems().empty());
    model->setKept(shared, true);
    // Keep saves run one after the other: once a later one is in, an earlier one would be too.
    model->setKept(shown, true);
    QTRY_VERIFY(model->isKeptPath(one));
    QCOMPARE(KeepList(f.store).paths(), std::set<std::string>{one});
}

void AppModelTest::uninstallMovesTheAppFirstWithItsMeasuredSize() {
    Fixture f;
    const std::string bundle = f.path("Applications/Foo.app");
    writeInfoPlist(bundle, {{"CFBundleIdentifier", plistString("com.example.foo")},
                            {"CFBundleName", plistString("Foo")}});
    f.tree.file("Applications/Foo.app/Contents/MacOS/Foo", 4096)
        .file("Library/Caches/com.example.foo/cache.db", 8192)
        .file("Library/Logs/com.example.foo/log.txt", 1024);
    auto model = f.model();
    QTRY_VERIFY(model->property("scheduleState").isValid());

    InstalledApp app;
    app.path = bundle;
    app.name = "Foo";
    app.bundleID = "com.example.foo";
    app.size = 777;
    const std::vector<AppLeftover> leftovers = {
        {f.path("Library/Logs/com.example.foo"), LeftoverKind::logs, 11, false, false},
        {f.path("Library/Caches/com.example.foo"), LeftoverKind::caches, 22, false, false},
    };
    model->uninstall(app, leftovers);
    QTRY_VERIFY(model->trash()->lastOutcome().has_value());
    TrashOutcome outcome = *model->trash()->lastOutcome();
    QVERIFY2(outcome.failed.empty(), outcome.failed.empty() ? "" : outcome.failed.front().reason.c_str());
    QCOMPARE(outcome.moved.size(), size_t(3));
    QCOMPARE(outcome.moved.at(0).path, bundle);
    QCOMPARE(outcome.moved.at(0).size, int64_t(777));
    QCOMPARE(outcome.moved.at(1).path, leftovers[0].path);
    QCOMPARE(outcome.moved.at(1).size, int64_t(11));
    QCOMPARE(outcome.moved.at(2).path, leftovers[1].path);
    QCOMPARE(outcome.moved.at(2).size, int64_t(22));

    // Without an app: only leftovers, each as a leftover (a bundle path would be refused as one).
    f.tree.file("Library/Caches/com.example.bar/cache.db", 100);
    model->uninstall(std::nullopt,
                     {{f.path("Library/Caches/com.example.bar"), LeftoverKind::caches, 5, false, false}});
    QTRY_COMPARE(model->trash()->lastOutcome()->moved.size(), size_t(1));
    QCOMPARE(model->trash()->lastOutcome()->moved.at(0).path, f.path("Library/Caches/com.example.bar"));
}

void AppModelTest::uninstallRecordsWhatTheAppTakesNotTheListedZero() {
    Fixture f;
    const std::string foo = f.path("Applications/Foo.app");
    writeInfoPlist(foo, {{"CFBundleIdentifier", plistString("com.example.foo")}});
    f.tree.file("Applications/Foo.app/Contents/MacOS/Foo", 40'000);
    const std::string bar = f.path("Applications/Bar.app");
    writeInfoPlist(bar, {{"CFBundleIdentifier", plistString("com.example.bar")}});
    f.tree.file("Applications/Bar.app/Contents/MacOS/Bar", 30'000);
    // An AppImage with the desktop entry and icon its integration installed.
    const std::string image = f.path("Applications/Tool-1.0.AppImage");
    const std::string icon = f.path(".local/share/icons/tool.png");
    const std::string entry = f.path(".local/share/applications/tool.desktop");
    f.tree.file("Applications/Tool-1.0.AppImage", 50'000).file(".local/share/icons/tool.png", 5'000);
    writeFile(entry, "[Desktop Entry]\nType=Application\nName=Tool\nExec=" + image + "\nIcon=tool\n");

    // The tools store lists every app without its size, and measures Foo as 123,456 bytes.
    AppModel::Options options = f.options();
    const AppUninstaller::Roots roots{f.path("none"), f.path("none")};
    options.toolsSeams.installedApps = [roots](const std::string& home) {
        return AppUninstaller::installedApps(home, false, roots);
    };
    options.toolsSeams.measure = [foo](const std::vector<InstalledApp>& apps) {
        std::vector<int64_t> sizes;
        for (const auto& app : apps)
            sizes.push_back(app.path == foo ? 123'456 : AppUninstaller::measure({app}).front());
        return sizes;
    };
    AppModel model(f.services(), options);
    using Moved = std::vector<std::pair<std::string, int64_t>>;
    auto lastMoved = [&model] {
        Moved moved;
        for (const JournalEntry& item : model.trash()->lastOutcome()->moved)
            moved.emplace_back(item.path, item.size);
        return moved;
    };

    // Listed as 0 and not measured yet: measured at the move, off the GUI thread, as the inventory does.
    InstalledApp listedBar = *AppUninstaller::app(bar, f.home, false, roots);
    QCOMPARE(listedBar.size, int64_t(0));
    const int64_t barSize = AppUninstaller::treeSize(bar);
    QVERIFY(barSize > 30'000);
    model.uninstall(listedBar, {});
    QTRY_VERIFY(model.trash()->lastOutcome().has_value());
    QCOMPARE(lastMoved(), (Moved{{bar, barSize}}));
    model.trash()->clearLastOutcome();

    // Measured by the store: that size, although the list says 0.
    model.tools()->loadApps(true);
    QTRY_VERIFY(model.tools()->appSizes().contains(foo));
    QVERIFY(model.tools()->apps().has_value());
    for (const InstalledApp& app : *model.tools()->apps()) QCOMPARE(app.size, int64_t(0));
    model.uninstall(QString::fromStdString(foo), {});
    QTRY_VERIFY(model.trash()->lastOutcome().has_value());
    QCOMPARE(lastMoved(), (Moved{{foo, 123'456}}));
    model.trash()->clearLastOutcome();

    // An AppImage goes with its icon and desktop entry, each recorded with its own size.
    InstalledApp tool = *AppUninstaller::app(image, f.home, false, roots);
    QCOMPARE(tool.companions, (std::vector<std::string>{icon, entry}));
    const int64_t imageSize = AppUninstaller::treeSize(image), iconSize = AppUninstaller::treeSize(icon),
                  entrySize = AppUninstaller::treeSize(entry);
    model.uninstall(tool, {});
    QTRY_VERIFY(model.trash()->lastOutcome().has_value());
    QCOMPARE(lastMoved(), (Moved{{image, imageSize}, {icon, iconSize}, {entry, entrySize}}));
    QVERIFY(!exists(image) && !exists(icon) && !exists(entry));
}

// Two names that are not UTF-8 show alike (U+FFFD), and a third name is that very text. The views hand
// each path over as its key: a leftover's and a duplicate's move takes that very item, never another
// shown alike nor the one named by the shown text.
void AppModelTest::movesForTheViewsTakeKeysOfNamesNotUtf8() {
    Fixture f;
    const std::string e9 = f.path(".cache/r\xe9sum\xe9"), e8 = f.path(".cache/r\xe8sum\xe8");
    const std::string shown = f.path(".cache/r\uFFFDsum\uFFFD");
    const std::string copy = f.path(".cache/copy");
    for (const std::string& path : {e9, e8, shown, copy}) writeFile(path, "same");
    auto model = f.model();
    const auto entry = [](const std::string& path) {
        return QVariantMap{{QStringLiteral("path"), viewKey(path)}, {QStringLiteral("size"), 4}};
    };

    model->uninstall(QString(), QVariantList{entry(e9)});
    QTRY_VERIFY(model->trash()->lastOutcome().has_value());
    QCOMPARE(model->trash()->lastOutcome()->moved.size(), size_t(1));
    QCOMPARE(model->trash()->lastOutcome()->moved.front().path, e9);
    QVERIFY(exists(e8) && exists(shown));
    model->trash()->clearLastOutcome();

    model->trashDuplicates(QVariantList{QVariantMap{{QStringLiteral("keeper"), viewKey(copy)},
                                                    {QStringLiteral("extras"), QVariantList{entry(e8)}}}});
    QTRY_VERIFY(model->trash()->lastOutcome().has_value());
    QCOMPARE(model->trash()->lastOutcome()->moved.size(), size_t(1));
    QCOMPARE(model->trash()->lastOutcome()->moved.front().path, e8);
    QVERIFY(exists(shown) && exists(copy));
}

void AppModelTest::findDuplicatesLeavesOutKeptAndRemovedFiles() {
    Fixture f;
    // What each search was handed, and the folder searches' roots.
    struct Searches {
        std::mutex mutex;
        std::vector<std::vector<std::string>> files;
        std::vector<std::string> roots;
    };
    auto searches = std::make_shared<Searches>();
    AppModel::Options options = f.options();
    options.toolsSeams.findDuplicates = [searches](const std::vector<DuplicateFinder::ListedFile>& files,
                                                   const std::optional<std::string>&, int64_t,
                                                   DuplicateCache*, const CancelToken&,
                                                   const std::function<void(const DuplicateProgress&)>&) {
        std::vector<std::string> paths;
        for (const auto& file : files) paths.push_back(file.path);
        std::lock_guard<std::mutex> lock(searches->mutex);
        searches->files.push_back(std::move(paths));
        return std::vector<DuplicateGroup>{};
    };
    options.toolsSeams.listFiles = [searches](const std::string& root, const std::string&, int64_t, int64_t,
                                              const CancelToken&, const std::function<void(int64_t)>&) {
        std::lock_guard<std::mutex> lock(searches->mutex);
        searches->roots.push_back(root);
        return DuplicateFinder::Listing{};
    };
    const auto searchCount = [searches] {
        std::lock_guard<std::mutex> lock(searches->mutex);
        return searches->files.size();
    };

    // Without a report nothing is searched.
    AppModel model(f.services(), options);
    QSignalSpy events(model.scanner(), &ScanController::scanEvent);
    QTRY_COMPARE(events.count(), 1);
    model.findDuplicates(QString(), 0);
    QVERIFY(!model.tools()->isSearchingDuplicates());
    QCOMPARE(searchCount(), size_t(0));

    const std::string kept = f.path("media/a.iso");
    const std::string underRemoved = f.path("media/old/b.iso");
    const std::string shown1 = f.path("media/c.iso");
    const std::string shown2 = f.path("media/old2/d.iso");
    for (const std::string& path : {kept, underRemoved, shown1, shown2})
        f.tree.file(path.substr(f.home.size() + 1), 4096);
    f.scanElsewhere(1'799'999'000.0);
    f.editReport([&](ScanReport& report) {
        report.largeFiles.clear();
        for (const std::string& path : {kept, underRemoved, shown1, shown2})
            report.largeFiles.push_back({path, 200'000'000, 1'700'000'000, 1'700'000'000});
    });
    KeepList(f.store).set(kept, true);
    model.scanner()->load();
    QTRY_COMPARE(events.count(), 2);
    QVERIFY(model.isKept(QString::fromStdString(kept)));
    // The folder of one of them goes to the Trash after the report.
    model.trash()->trash({{f.path("media/old"), 4096}}, TrashService::Origin::userChoice);
    QTRY_VERIFY(model.trash()->removed().count(f.path("media/old")));

    model.findDuplicates(QString(), 0);
    QTRY_COMPARE(searchCount(), size_t(1));
    QCOMPARE(searches->files.at(0), (std::vector<std::string>{shown1, shown2}));
    QVERIFY(model.tools()->duplicateScope() == ToolsStore::DuplicateScope::largeFiles());
    QTRY_VERIFY(!model.tools()->isSearchingDuplicates());

    // With a folder: that folder, whatever is kept.
    model.findDuplicates(QString::fromStdString(f.path("media")), 1024);
    QTRY_COMPARE(searchCount(), size_t(2));
    QCOMPARE(searches->roots, std::vector<std::string>{f.path("media")});
    QVERIFY(model.tools()->duplicateScope() == ToolsStore::DuplicateScope::inFolder(f.path("media"), 1024));
}

// One change signal for both halves; a page that hears it, or the digest after it, reads them current.
void AppModelTest::hiddenPathsFollowTheKeepListAndTheMoves() {
    Fixture f;
    f.scanElsewhere(1'799'999'000.0);
    auto model = f.model();
    QTRY_VERIFY(model->scanner()->hasReport());
    const std::string npm = f.path(".npm/_cacache");
    const std::string modules = f.path("code/site/node_modules");
    QSignalSpy hidden(model.get(), &AppModel::hiddenChanged);
    std::vector<HiddenPaths> heard;
    connect(model.get(), &AppModel::hiddenChanged, this, [&] { heard.push_back(model->hidden()); });

    model->setKept(QString::fromStdString(npm), true);
    QTRY_VERIFY(model->isKept(QString::fromStdString(npm)));
    QCOMPARE(hidden.count(), 1);
    QCOMPARE(heard.back().kept, std::set<std::string>{npm});
    // The same list again changes nothing.
    model->setKeep(model->keep());
    QCOMPARE(hidden.count(), 1);

    model->trash()->trash({{modules, 4096}}, TrashService::Origin::userChoice);
    QTRY_VERIFY(model->hidden().removed.count(modules));
    QCOMPARE(heard.back().removed, model->trash()->removed());
    QCOMPARE(heard.back().kept, std::set<std::string>{npm});
    QVERIFY(model->hidden().contains(modules + "/react"));
    QVERIFY(model->hidden().contains(npm));
}

// A screen reader hears a scan start and end (what shows of it says nothing to one): what it found, or that
// it failed.
void AppModelTest::aScanIsToldAsItStartsAndEnds() {
    Fixture f;
    f.scanElsewhere(1'799'999'000.0);
    auto model = f.model();
    QTRY_VERIFY(model->scanner()->hasReport());
    QSignalSpy announced(model.get(), &AppModel::announced);
    const auto told = [&] {
        QStringList texts;
        for (const QList<QVariant>& args : announced) texts << args.at(0).toString();
        return texts;
    };

    model->scanner()->scan();
    QTRY_COMPARE(announced.count(), 2);
    QCOMPARE(told().at(0), QStringLiteral("Scan started."));
    // What it found: how full the disk is, and what can go.
    QVERIFY2(told().at(1).startsWith(QLatin1String("Scan complete. Your ")) &&
                 told().at(1).contains(QLatin1String("% full. You can safely free ")),
             qPrintable(told().at(1)));

    // Nothing left to scan: the scan fails, and says so.
    std::filesystem::remove_all(f.root);
    announced.clear();
    model->scanner()->scan();
    QTRY_COMPARE(announced.count(), 2);
    QCOMPARE(told(), (QStringList{QStringLiteral("Scan started."), QStringLiteral("The scan failed.")}));
}

// A screen reader hears what an Undo put back (no toast shows it); the notice of an earlier failed restore,
// still up, would read as this Undo's and goes, while another part's problem stays.
void AppModelTest::anUndoThatPutsAllBackSaysSoAndEndsTheTrashsEarlierFailure() {
    Fixture f;
    f.scanElsewhere(1'799'999'000.0);
    auto model = f.model();
    QTRY_VERIFY(model->scanner()->hasReport());
    QSignalSpy announced(model.get(), &AppModel::announced);
    const auto moved = [&](const std::string& path) { return movedAlone(*model, path); };
    const auto undone = [&](const std::string& batch) {
        model->trash()->undo(batch);
        return QTest::qWaitFor([&] { return !model->trash()->isUndoing(batch); }, kTryTimeout);
    };
    const std::string npm = f.path(".npm/_cacache");
    const std::string modules = f.path("code/site/node_modules");
    const std::string blocked = moved(npm);
    const std::string fine = moved(modules);
    QVERIFY(!blocked.empty() && !fine.empty());

    // Something stands where the npm cache was: its Undo fails, on the notice line.
    writeFile(npm, "new");
    QVERIFY(undone(blocked));
    QVERIFY(model->notice().has_value() && !model->noticeIsSuccess());
    QCOMPARE(announced.count(), 0);

    QVERIFY(undone(fine));
    QCOMPARE(announced.count(), 1);
    QCOMPARE(announced.at(0).at(0).toString(), QStringLiteral("Put back node_modules from the Trash."));
    QVERIFY(!model->notice().has_value());

    // A problem of another part stays up through an Undo.
    const std::string again = moved(modules);
    QVERIFY(!again.empty());
    model->setNoticeIsSuccess(false);
    model->setNoticeValue(QStringLiteral("Couldn't save your Keep list: disk full"));
    QVERIFY(undone(again));
    QCOMPARE(announced.count(), 2);
    QCOMPARE(model->notice().value_or(QString()), QStringLiteral("Couldn't save your Keep list: disk full"));
}

// A suggestion moved before a rescan is not in the new report (its scan could not see it): an Undo lists it
// again and counts it in the totals, whether it moved itself or inside a folder; the next scan lists it as
// its own, once.
void AppModelTest::whatAnUndoPutsBackAfterARescanIsSuggestedAgain() {
    Fixture f;
    f.scanElsewhere(1'799'999'000.0);
    auto model = f.model();
    QTRY_VERIFY(model->scanner()->hasReport());
    const std::string npm = f.path(".npm/_cacache");
    const std::string site = f.path("code/site");
    const std::string modules = f.path("code/site/node_modules");
    const auto listed = [&](const std::string& path) {
        return std::ranges::count(model->cleanup().items, path, &CleanupItem::path);
    };
    QCOMPARE(listed(npm), 1);
    QCOMPARE(listed(modules), 1);
    const int64_t total = model->cleanup().safeTotal + model->cleanup().reviewTotal;
    const auto moved = [&](const std::string& path) { return movedAlone(*model, path); };
    const std::string npmBatch = moved(npm);
    const std::string siteBatch = moved(site);
    QVERIFY(!npmBatch.empty() && !siteBatch.empty());
    const auto rescan = [&] { return rescanned(f, *model); };
    QVERIFY(rescan());
    QCOMPARE(listed(npm), 0);
    QCOMPARE(listed(modules), 0);
    QVERIFY(waitForAnswers({model.get(), model->scanner(), model->trash()}));

    model->trash()->undo(npmBatch);
    QTRY_COMPARE(listed(npm), 1);
    model->trash()->undo(siteBatch);
    QTRY_COMPARE(listed(modules), 1);
    QCOMPARE(model->cleanup().safeTotal + model->cleanup().reviewTotal, total);

    // Moved again, it goes again; the next scan sees what is back, and lists it once.
    QVERIFY(!moved(npm).empty());
    QTRY_COMPARE(listed(npm), 0);
    QVERIFY(waitForAnswers({model.get(), model->scanner(), model->trash()}));
    QVERIFY(rescan());
    QCOMPARE(listed(npm), 0);
    QCOMPARE(listed(modules), 1);
}

// Large files, hotspots and projects moved before a rescan are not in the new report either: an Undo lists
// them again with the new report's own, where the pages read them (Large Files and its count, the Overview's
// hotspots, the Projects' inventory), largest first.
void AppModelTest::whatAnUndoPutsBackAfterARescanIsListedAgainOnEveryPage() {
    Fixture f;
    f.tree.file("Videos/big.mkv", 9000).file("Videos/small.mkv", 100);
    f.scanElsewhere(1'799'999'000.0);
    const std::string big = f.path("Videos/big.mkv");
    const std::string small = f.path("Videos/small.mkv");
    const std::string site = f.path("code/site");
    const std::string npm = f.path(".npm");
    f.editReport([&](ScanReport& report) {
        report.largeFiles = {LargeFile{big, 9'000'000'000, 0, 0}, LargeFile{small, 100'000'000, 0, 0}};
        report.hotspots = {Hotspot{npm, 12'000'000'000, false}, Hotspot{site, 3'000'000'000, false}};
    });
    auto model = f.model();
    QTRY_VERIFY(model->scanner()->hasReport());
    const auto largeFiles = [&] {
        QStringList paths;
        for (const LargeFile& file : model->largeFiles())
            if (!model->hidden().contains(file.path)) paths << QString::fromStdString(file.path);
        return paths;
    };
    const auto hotspots = [&] {
        QStringList paths;
        for (const Hotspot& hotspot : model->hotspots())
            if (!model->hidden().contains(hotspot.path)) paths << QString::fromStdString(hotspot.path);
        return paths;
    };
    const auto projects = [&] {
        QStringList paths;
        for (const DevProject& project : model->tools()->devProjects().value_or(std::vector<DevProject>{}))
            if (!model->hidden().contains(project.path)) paths << QString::fromStdString(project.path);
        return paths;
    };
    const QStringList allFiles{QString::fromStdString(big), QString::fromStdString(small)};
    const QStringList allHotspots{QString::fromStdString(npm), QString::fromStdString(site)};
    QCOMPARE(largeFiles(), allFiles);
    QCOMPARE(hotspots(), allHotspots);
    model->loadTool(Route::projects, false);
    QTRY_COMPARE(projects(), QStringList{QString::fromStdString(site)});
    QCOMPARE(model->visibleLargeFileCount(), 2);

    const auto moved = [&](const std::string& path) { return movedAlone(*model, path); };
    const std::string bigBatch = moved(big);
    const std::string siteBatch = moved(site);
    QVERIFY(!bigBatch.empty() && !siteBatch.empty());
    QCOMPARE(largeFiles(), QStringList{QString::fromStdString(small)});
    QCOMPARE(hotspots(), QStringList{QString::fromStdString(npm)});
    QVERIFY(projects().isEmpty());

    // The rescan cannot see them.
    QVERIFY(rescanned(f, *model));
    QVERIFY(!largeFiles().contains(QString::fromStdString(big)));
    QVERIFY(!hotspots().contains(QString::fromStdString(site)));
    model->loadTool(Route::projects, false);
    QTRY_VERIFY(model->tools()->devProjects().has_value());
    QVERIFY(waitForAnswers({model.get(), model->scanner(), model->trash(), model->tools()}));
    QVERIFY(projects().isEmpty());
    const int filesAfterRescan = model->visibleLargeFileCount();

    model->trash()->undo(bigBatch);
    QTRY_VERIFY(largeFiles().contains(QString::fromStdString(big)));
    QCOMPARE(largeFiles().front(), QString::fromStdString(big));
    QCOMPARE(model->visibleLargeFileCount(), filesAfterRescan + 1);
    QCOMPARE(model->badges().value(QStringLiteral("largeFiles")).toString(),
             QString::number(filesAfterRescan + 1));
    model->trash()->undo(siteBatch);
    QTRY_VERIFY(hotspots().contains(QString::fromStdString(site)));
    QTRY_COMPARE(projects(), QStringList{QString::fromStdString(site)});
}

// Two Undos started one right after the other, after a rescan that could not see their files: the journal
// read made once the first has ended already lacks the second's batch, whose end has not come back yet.
// That read lets go of no row the second's end still returns: both files are listed again.
void AppModelTest::twoUndosInARowAfterARescanBothListTheirFilesAgain() {
    Fixture f;
    f.tree.file("Videos/big.mkv", 9000).file("Videos/small.mkv", 100);
    f.scanElsewhere(1'799'999'000.0);
    const std::string big = f.path("Videos/big.mkv");
    const std::string small = f.path("Videos/small.mkv");
    f.editReport([&](ScanReport& report) {
        report.largeFiles = {LargeFile{big, 9'000'000'000, 0, 0}, LargeFile{small, 100'000'000, 0, 0}};
    });
    auto model = f.model();
    QTRY_VERIFY(model->scanner()->hasReport());
    const auto listed = [&](const std::string& path) {
        return std::ranges::any_of(model->largeFiles(), [&](const LargeFile& file) {
            return file.path == path && !model->hidden().contains(path);
        });
    };
    const std::string bigBatch = movedAlone(*model, big);
    const std::string smallBatch = movedAlone(*model, small);
    QVERIFY(!bigBatch.empty() && !smallBatch.empty());
    QVERIFY(rescanned(f, *model));
    QVERIFY(waitForAnswers({model.get(), model->scanner(), model->trash()}));
    QVERIFY(!listed(big) && !listed(small));

    // Each Undo's end is held back once the journal is without its batch.
    Gate firstEnds, secondEnds;
    setAfterUndo([&](const std::string& batch) { (batch == bigBatch ? firstEnds : secondEnds).wait(); });
    auto letGo = qScopeGuard([&] {
        firstEnds.open();
        secondEnds.open();
        (void)waitForAnswers({model->trash()});
        setAfterUndo({});
    });
    model->trash()->undo(bigBatch);
    model->trash()->undo(smallBatch);
    QTRY_VERIFY(firstEnds.waiting() == 1 && secondEnds.waiting() == 1);

    // The first ends, and the journal read after it is shown, while the second's end is still held.
    firstEnds.open();
    QTRY_VERIFY(!model->trash()->isUndoing(bigBatch) && !model->trash()->refreshing());
    QVERIFY(model->trash()->isUndoing(smallBatch));
    QVERIFY(listed(big));
    QVERIFY(std::ranges::none_of(model->trash()->allBatches(),
                                 [&](const TrashBatch& batch) { return batch.id == smallBatch; }));

    secondEnds.open();
    QTRY_VERIFY(!model->trash()->isUndoingAny());
    QVERIFY(exists(small));
    QVERIFY2(listed(small), "the second Undo's file is back on disk but not listed");
    QVERIFY(listed(big));
}

// A duplicate search cannot see a copy that is in the Trash as it starts: the copy's Undo searches the same
// scope again, before a rescan as after one; the Undo of a copy the search saw shows it again without one.
void AppModelTest::aDuplicateSearchMadeWhileACopyWasAwaySearchesAgainAtItsUndo() {
    Fixture f;
    const std::string original = f.path("Documents/report.pdf");
    const std::string copy = f.path("Downloads/report (1).pdf");
    const std::string other = f.path("Documents/draft.pdf");
    const std::string otherCopy = f.path("Downloads/draft (1).pdf");
    writeFile(original, std::string(6000, 'r'));
    writeFile(copy, std::string(6000, 'r'));
    writeFile(other, std::string(7000, 'd'));
    writeFile(otherCopy, std::string(7000, 'd'));
    f.scanElsewhere(1'799'999'000.0);
    // The search's listing, held at a gate while one is set.
    struct Hold {
        std::mutex mutex;
        std::shared_ptr<Gate> gate;
    };
    auto hold = std::make_shared<Hold>();
    AppModel::Options options = f.options();
    options.toolsSeams.listFiles = [hold](const std::string& root, const std::string& home, int64_t minimum,
                                          int64_t limit, const CancelToken& cancel,
                                          const std::function<void(int64_t)>& listed) {
        std::shared_ptr<Gate> gate;
        {
            std::lock_guard<std::mutex> lock(hold->mutex);
            gate = hold->gate;
        }
        if (gate) gate->wait();
        return DuplicateFinder::collect(root, home, minimum, limit, cancel, listed);
    };
    auto model = std::make_unique<AppModel>(f.services(), options);
    QTRY_VERIFY(model->scanner()->hasReport());
    // Searches started: a progress that comes while none ran.
    int searches = 0;
    bool searching = false;
    connect(model->tools(), &ToolsStore::duplicateProgressChanged, model.get(), [&] {
        if (model->tools()->isSearchingDuplicates() && !searching) ++searches;
        searching = model->tools()->isSearchingDuplicates();
    });
    const auto sets = [&] {
        QStringList found;
        for (const DuplicateKeepers::Card& card : model->duplicateCards())
            for (const DuplicateGroup::File& file : card.set.files)
                found << QString::fromStdString(file.path.substr(file.path.rfind('/') + 1));
        found.sort();
        return found.join(QLatin1Char(','));
    };
    const auto moved = [&](const std::string& path) { return movedAlone(*model, path); };
    const auto searched = [&] {
        return QTest::qWaitFor(
            [&] { return model->tools()->duplicateGroups() && !model->tools()->isSearchingDuplicates(); },
            kTryTimeout);
    };

    // The copy went before the search: its Undo searches the folder again, which finds the pair.
    const std::string copyBatch = moved(copy);
    QVERIFY(!copyBatch.empty());
    model->findDuplicates(std::optional<std::string>(f.home), 1);
    QVERIFY(searched());
    QCOMPARE(searches, 1);
    QCOMPARE(sets(), QStringLiteral("draft (1).pdf,draft.pdf"));
    model->trash()->undo(copyBatch);
    QTRY_COMPARE(searches, 2);
    QVERIFY(searched());
    QCOMPARE(sets(), QStringLiteral("draft (1).pdf,draft.pdf,report (1).pdf,report.pdf"));

    // A copy moved after the search: left out, and shown again by its Undo, without a search.
    const std::string otherBatch = moved(otherCopy);
    QVERIFY(!otherBatch.empty());
    QTRY_COMPARE(sets(), QStringLiteral("report (1).pdf,report.pdf"));
    model->trash()->undo(otherBatch);
    QTRY_COMPARE(sets(), QStringLiteral("draft (1).pdf,draft.pdf,report (1).pdf,report.pdf"));
    QVERIFY(waitForAnswers({model.get(), model->trash(), model->tools()}));
    QCOMPARE(searches, 2);

    // After a rescan the same: moved, rescanned, searched without it, and searched again at its Undo.
    const std::string again = moved(copy);
    QVERIFY(!again.empty());
    QVERIFY(rescanned(f, *model));
    model->findDuplicates(std::optional<std::string>(f.home), 1);
    QVERIFY(searched());
    QCOMPARE(sets(), QStringLiteral("draft (1).pdf,draft.pdf"));
    const int before = searches;
    model->trash()->undo(again);
    QTRY_COMPARE(searches, before + 1);
    QVERIFY(searched());
    QCOMPARE(sets(), QStringLiteral("draft (1).pdf,draft.pdf,report (1).pdf,report.pdf"));

    // An Undo while a search that started without the copy runs: once it ends, the scope is searched again;
    // not after a search that was stopped.
    for (const bool stopped : {false, true}) {
        const std::string during = moved(copy);
        QVERIFY(!during.empty());
        auto gate = std::make_shared<Gate>();
        {
            std::lock_guard<std::mutex> lock(hold->mutex);
            hold->gate = gate;
        }
        model->findDuplicates(std::optional<std::string>(f.home), 1);
        QTRY_COMPARE(gate->waiting(), 1);
        {
            std::lock_guard<std::mutex> lock(hold->mutex);
            hold->gate.reset();
        }
        model->trash()->undo(during);
        QTRY_VERIFY(exists(copy));
        QVERIFY(waitForAnswers({model.get(), model->trash()}));
        const int started = searches;
        if (stopped) model->tools()->stopDuplicates();
        gate->open();
        QVERIFY(searched());
        if (stopped) {
            QVERIFY(waitForAnswers({model.get(), model->trash(), model->tools()}));
            QCOMPARE(searches, started);
        } else {
            QTRY_COMPARE(searches, started + 1);
            QVERIFY(searched());
            QCOMPARE(sets(), QStringLiteral("draft (1).pdf,draft.pdf,report (1).pdf,report.pdf"));
        }
    }
}

void AppModelTest::deletingScanDataWaitsForTheScan() {
    Fixture f;
    f.scanElsewhere(1'799'999'000.0);
    auto gate = std::make_shared<Gate>();
    AppModel::Options options = f.options();
    options.scanSeams.run = [gate](ScanPipeline& pipeline, CancelToken& cancel, double now,
                                   const ScanPipeline::ProgressHandler& progress) {
        gate->wait();
        return runWithoutToolProbe(pipeline, cancel, now, progress);
    };
    AppModel model(f.services(), options);
    QTRY_VERIFY(model.scanner()->hasReport());
    model.setRoute(Route::history);

    model.perform(HelpAction::of(HelpAction::scan));
    QCOMPARE(model.routeId(), QStringLiteral("overview"));
    QVERIFY(model.scanner()->isScanning());
    QTRY_VERIFY(gate->waiting());
    model.setRoute(Route::history);
    model.deleteScanData();
    QCOMPARE(model.routeId(), QStringLiteral("history"));
    QVERIFY(exists(f.store.url(Store::File::report)));

    // A scan already running: the link still shows the Overview, and no second scan starts.
    model.perform(QStringLiteral("scan"));
    QCOMPARE(model.routeId(), QStringLiteral("overview"));

    QSignalSpy events(model.scanner(), &ScanController::scanEvent);
    gate->open();
    QTRY_COMPARE(events.count(), 1);
    QCOMPARE(events.at(0).at(0).value<ScanEvent>().kind, Kind::scanned);
    model.setRoute(Route::history);
    model.deleteScanData();
    QCOMPARE(model.routeId(), QStringLiteral("overview"));
    QTRY_COMPARE(events.count(), 2);
    QCOMPARE(events.at(1).at(0).value<ScanEvent>().kind, Kind::cleared);
    QVERIFY(!exists(f.store.url(Store::File::report)));
    QVERIFY(!model.scanner()->hasReport());
}

void AppModelTest::applyingASchedule() {
    Fixture f;
    auto model = f.model();
    QTRY_VERIFY(model->fullDiskAccessNow());
    QCOMPARE(model->scheduleStateText(), QStringLiteral("off"));

    model->applySchedule(QStringLiteral("daily"));
    QCOMPARE(model->scheduleText(), QStringLiteral("daily"));
    QCOMPARE(setting("schedule"), QStringLiteral("daily"));
    QTRY_COMPARE(model->scheduleStateText(), QStringLiteral("active"));
    QVERIFY(f.systemctl->isEnabled(QStringLiteral("com.morvex.Corvalen.daily.timer")));
    QTRY_COMPARE(f.bus->availabilityChecks(), 1);

    // Off: stored, the timer goes, no permission asked.
    model->applySchedule(Preferences::Schedule::off);
    QCOMPARE(setting("schedule"), QStringLiteral("off"));
    QTRY_COMPARE(model->scheduleStateText(), QStringLiteral("off"));
    QVERIFY(!f.systemctl->isEnabled(QStringLiteral("com.morvex.Corvalen.daily.timer")));
    // A check of the notification server would be work of the model's that has yet to answer.
    QVERIFY(waitForAnswers({model.get()}));
    QCOMPARE(f.bus->availabilityChecks(), 1);

    // Refused: the state says why; the stored choice stays.
    f.systemctl->failEnabling();
    model->applySchedule(Preferences::Schedule::weekly);
    QTRY_COMPARE(model->scheduleStateText(), QStringLiteral("failed"));
    QVERIFY(model->scheduleMessage().contains(QStringLiteral("Access denied")));
    QCOMPARE(setting("schedule"), QStringLiteral("weekly"));

    // Unknown texts change nothing.
    model->applySchedule(QStringLiteral("hourly"));
    QCOMPARE(model->scheduleText(), QStringLiteral("weekly"));
}

void AppModelTest::theScheduleIsReadAgainWhenActiveAndForSettings() {
    Fixture f;
    const QString daily = QStringLiteral("com.morvex.Corvalen.daily.timer");
    auto model = f.model();
    // The first load reads the schedule too; on a busy machine it can land after the change below and read
    // what the test sets by hand, so it goes first.
    QSignalSpy events(model->scanner(), &ScanController::scanEvent);
    QTRY_COMPARE(events.count(), 1);
    model->applySchedule(Preferences::Schedule::daily);
    QTRY_COMPARE(model->scheduleStateText(), QStringLiteral("active"));

    // Turned off by hand elsewhere: the next activation shows that the chosen schedule will not run.
    f.systemctl->setEnabled(daily, false);
    // Nothing reads it again by itself: once every read asked for so far has answered, the state is the old.
    QVERIFY(waitForAnswers({model.get()}));
    QCOMPARE(model->scheduleStateText(), QStringLiteral("active"));
    model->becameActive();
    QTRY_COMPARE(model->scheduleStateText(), QStringLiteral("failed"));
    QCOMPARE(model->scheduleMessage(),
             QStringLiteral("Scheduled scans won't run: systemd reports com.morvex.Corvalen.daily.timer as "
                            "disabled."));

    // On again: opening Settings reads it (QML asks as the main window does when it opens Settings).
    f.systemctl->setEnabled(daily, true);
    QQmlEngine engine;
    AppModel::setQmlInstance(model.get());
    QQmlComponent settings(&engine);
    settings.setData(R"(
        import QtQuick
        import Corvalen
        QtObject { Component.onCompleted: App.refreshScheduleState() }
    )",
                     QUrl());
    std::unique_ptr<QObject> opened(settings.create());
    QVERIFY2(opened, qPrintable(settings.errorString()));
    QTRY_COMPARE(model->scheduleStateText(), QStringLiteral("active"));

    // A burst of activations while a read is under way: the reads overtaken before they started ask
    // nothing, and the newest answer stands.
    Gate gate;
    f.systemctl->holdReadsAt(&gate);
    model->refreshScheduleState();
    QTRY_COMPARE(gate.waiting(), 1);
    f.systemctl->setEnabled(daily, false);
    const int before = f.systemctl->reads();
    for (int i = 0; i < 5; ++i) model->becameActive();
    gate.open();
    QTRY_COMPARE(model->scheduleStateText(), QStringLiteral("failed"));
    QVERIFY(waitForAnswers({model.get()}));
    QCOMPARE(model->scheduleStateText(), QStringLiteral("failed"));
    // The read that was held, and the last one (each reads the daily timer's state once).
    QCOMPARE(f.systemctl->reads() - before, 1);
    AppModel::setQmlInstance(nullptr);
}

void AppModelTest::performCarriesOutEachHelpLink() {
    Fixture f;
    auto model = f.model();
    int opened = 0;
    model->setSettingsOpener([&opened] { ++opened; });
    QSignalSpy settingsRequests(model.get(), &AppModel::settingsRequested);

    struct Case {
        QString kind;
        QString payload;
        QString route;  // after the link
        QString topic;
        int foldersOpened;
        int settingsOpened;
    };
    const QString data = QString::fromStdString(f.store.directory());
    const std::vector<Case> cases = {
        {"go", "largeFiles", "largeFiles", "welcome", 0, 0},
        {"topic", "privacy", "largeFiles", "privacy", 0, 0},
        {"go", "Overview", "largeFiles", "privacy", 0, 0},  // no such route
        {"settings", "", "largeFiles", "privacy", 0, 1},
        {"openDataFolder", "", "largeFiles", "privacy", 1, 1},
        {"fullDiskAccess", "", "largeFiles", "privacy", 1, 1},
        {"loginItems", "", "largeFiles", "privacy", 1, 1},
        {"notifications", "", "largeFiles", "privacy", 1, 1},
        {"reboot", "", "largeFiles", "privacy", 1, 1},
        {"topic", "shortcuts", "largeFiles", "shortcuts", 1, 1},
    };
    for (const Case& c : cases) {
        model->perform(c.kind, c.payload);
        QCOMPARE(model->routeId(), c.route);
        QCOMPARE(model->helpTopic(), c.topic);
        QCOMPARE(int(f.desktop->folders.size()), c.foldersOpened);
        QCOMPARE(opened, c.settingsOpened);
        QCOMPARE(int(settingsRequests.count()), c.settingsOpened);
    }
    QCOMPARE(f.desktop->folders.at(0), data);
    QVERIFY(f.desktop->opened.empty());

    // Nothing on the desktop opens folders: the notice says where the folder is, for the data folder and
    // for an item shown in its folder alike.
    f.desktop->foldersOpen = false;
    model->perform(QStringLiteral("openDataFolder"));
    const QString where = QString::fromStdString(Format::shortPath(f.store.directory(), model->home()));
    QTRY_COMPARE(model->notice().value_or(QString()),
                 QStringLiteral("Couldn't open the folder. Open %1 in your file manager.").arg(where));
    QVERIFY(!model->noticeIsSuccess());
    model->setNotice(std::nullopt);
    model->reveal(QString::fromStdString(model->home() + "/Documents/notes.txt"));
    QTRY_COMPARE(model->notice().value_or(QString()),
                 QStringLiteral("Couldn't open the folder. Open ~/Documents in your file manager."));

    for (const auto& [kind, available] : std::vector<std::pair<QString, bool>>{{"scan", true},
                                                                               {"settings", true},
                                                                               {"openDataFolder", true},
                                                                               {"go", true},
                                                                               {"topic", true},
                                                                               {"fullDiskAccess", false},
                                                                               {"loginItems", false},
                                                                               {"notifications", false},
                                                                               {"nothing", false}})
        QCOMPARE(model->canPerform(kind), available);
    QVERIFY(!model->systemSettingsLinks());

    model->perform(HelpAction::goTo(Route::history));
    QCOMPARE(model->route(), Route(Route::history));
    model->perform(HelpAction::fromRaw(QStringLiteral("scan")).value());
    QCOMPARE(model->route(), Route(Route::overview));
    QTRY_VERIFY(!model->scanner()->isScanning());
}

void AppModelTest::navigationOperations() {
    Fixture f;
    auto model = f.model();

    model->openHelp(QStringLiteral("privacy"));
    QCOMPARE(model->routeId(), QStringLiteral("help"));
    QCOMPARE(model->helpTopic(), QStringLiteral("privacy"));
    model->setRoute(Route::overview);
    model->openHelp();
    QCOMPARE(model->routeId(), QStringLiteral("help"));
    QCOMPARE(model->helpTopic(), QStringLiteral("privacy"));

    model->openCleanup(QStringLiteral("review"), QStringLiteral("javascript"));
    QCOMPARE(model->routeId(), QStringLiteral("cleanup"));
    QCOMPARE(model->cleanupSafetyText(), QStringLiteral("review"));
    QCOMPARE(model->cleanupCategoryText(), QStringLiteral("javascript"));
    model->openCleanup(std::nullopt, std::nullopt);
    QCOMPARE(model->cleanupSafetyText(), QString());
    QCOMPARE(model->cleanupCategoryText(), QString());

    model->showOnMap(QStringLiteral("/home/x/Movies"));
    QCOMPARE(model->routeId(), QStringLiteral("map"));
    QCOMPARE(model->mapFocusRequestValue().toString(), QStringLiteral("/home/x/Movies"));

    // Unknown route ids leave the route alone.
    model->setRouteId(QStringLiteral("Overview"));
    QCOMPARE(model->routeId(), QStringLiteral("map"));
}

void AppModelTest::freedSinceScanHealthAndBadges() {
    Fixture f;
    constexpr double reportDate = 1'799'990'000.0;
    f.tree.file("junk/early", 10).file("junk/late", 10).file("junk/later", 10);
    // One move before the report and two after it, so large that their sum would overflow.
    const TrashService service(f.home, f.store, f.services().trasher, {});
    constexpr int64_t huge = std::numeric_limits<int64_t>::max() - 1;
    service.trash({{f.path("junk/early"), 1000}}, TrashService::Origin::userChoice, std::nullopt,
                  reportDate - 60);
    auto model = f.model();
    QSignalSpy events(model->scanner(), &ScanController::scanEvent);
    QTRY_COMPARE(events.count(), 1);
    // No report: nothing freed, no health, no badges.
    QCOMPARE(model->freedSinceScan(), int64_t(0));
    QVERIFY(!model->health());
    QVERIFY(model->badges().isEmpty());

    f.scanElsewhere(reportDate);
    f.editReport([](ScanReport& report) {
        report.disk.total = 1000;
        report.disk.free = 150;
    });
    QSignalSpy freedChanged(model.get(), &AppModel::freedSinceScanChanged);
    model->scanner()->load();
    QTRY_COMPARE(events.count(), 2);
    QCOMPARE(model->freedSinceScan(), int64_t(0));
    QCOMPARE(model->healthText(), QStringLiteral("getting-full"));

    service.trash({{f.path("junk/late"), 500}}, TrashService::Origin::userChoice, std::nullopt, reportDate);
    model->trash()->refresh();
    QTRY_COMPARE(model->freedSinceScan(), int64_t(500));
    QVERIFY(freedChanged.count() >= 1);
    service.trash({{f.path("junk/later"), huge}}, TrashService::Origin::userChoice, std::nullopt,
                  reportDate + 60);
    model->trash()->refresh();
    QTRY_COMPARE(model->freedSinceScan(), std::numeric_limits<int64_t>::max());

    // Badges with a report: sizes and counts; pages whose inventory is not loaded show none.
    const QVariantMap badges = model->badges();
    QCOMPARE(badges.value("cleanup").toString(),
             bytes(addingSaturated(model->cleanup().safeTotal, model->cleanup().reviewTotal)));
    QCOMPARE(badges.value("map").toString(), bytes(model->scanner()->report()->scannedBytes));
    QCOMPARE(badges.value("largeFiles").toString(), QString::number(model->visibleLargeFileCount()));
    QCOMPARE(badges.value("history").toString(), QString::number(model->scanner()->history().size()));
    for (const char* none : {"overview", "aiModels", "projects", "duplicates", "apps", "docker", "systemData",
                             "agents", "help", "whatsNew", "profile"})
        QVERIFY2(!badges.contains(none), none);
}

void AppModelTest::profileNameEmailAndInitials() {
    Fixture f;
    auto model = f.model();
    QSignalSpy changed(model.get(), &AppModel::profileChanged);
    // No name of one's own: the account's.
    QCOMPARE(model->profileName(), QStringLiteral("Ada Lovelace"));
    QCOMPARE(model->profileInitials(), QStringLiteral("AL"));
    QCOMPARE(model->profileEmailText(), QString());

    model->profile()->setDetails({QStringLiteral("  grace "), QStringLiteral("Hopper"),
                                  QStringLiteral(" grace@example.org\t"), QString()});
    QVERIFY(changed.count() >= 1);
    QCOMPARE(model->profileName(), QStringLiteral("grace Hopper"));
    QCOMPARE(model->profileInitials(), QStringLiteral("GH"));
    QCOMPARE(model->profileEmailText(), QStringLiteral("grace@example.org"));

    Fixture g;
    g.account.clear();
    auto nameless = g.model();
    QCOMPARE(nameless->profileName(), QStringLiteral("You"));
    QCOMPARE(nameless->profileInitials(), QStringLiteral("Y"));
}

void AppModelTest::qmlSeesTheModelAsApp() {
    Fixture f;
    auto model = f.model();
    AppModel::setQmlInstance(model.get());
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import Corvalen
        QtObject {
            property string route: App.route
            property bool links: App.systemSettingsLinks
            property string topic: App.helpTopic
            function go() { App.perform("go", "history"); App.openHelp("privacy") }
        }
    )",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    QCOMPARE(object->property("route").toString(), QStringLiteral("overview"));
    QCOMPARE(object->property("links").toBool(), false);
    QMetaObject::invokeMethod(object.get(), "go");
    QCOMPARE(model->routeId(), QStringLiteral("help"));
    QCOMPARE(object->property("route").toString(), QStringLiteral("help"));
    QCOMPARE(object->property("topic").toString(), QStringLiteral("privacy"));
    AppModel::setQmlInstance(nullptr);
}

CORVALEN_APP_TEST(AppModelTest)
}  // namespace app_model_test

#include "app_model_test.moc"
