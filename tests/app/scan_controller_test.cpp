// The scan controller over a temporary data folder and a fixture home that it scans as the whole disk:
// loads and their events, scans with progress, Stop and errors, outside changes seen through the folder
// watcher, the deletion of data, the map layout, and loads that overlap.
#include <QFileInfo>
#include <QFutureWatcher>
#include <QSignalSpy>
#include <QtTest/QtTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "actions/journal_entry.h"
#include "actions/system_trasher.h"
#include "analysis/history_entry.h"
#include "fixtures/fixture_tree.h"
#include "fixtures/temp_dir.h"
#include "pipeline/scan_pipeline.h"
#include "platform/folder_watcher.h"
#include "scanning/scan_cancelled.h"
#include "services/scan_controller.h"
#include "storage/keep_list.h"
#include "storage/scan_lock.h"
#include "support/answers.h"
#include "support/app_fixture.h"
#include "support/app_test.h"
#include "support/settings_folder.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace scan_controller_test {

using Kind = ScanEvent::Kind;

// Long enough for the watcher's quiet period and the reload after it on a busy machine.
constexpr int kWatchTimeoutMs = 8000;

// A home with a few folders and a Safe suggestion, a data folder next to it, and a clock that moves only
// when told (it dates the reports).
struct Fixture {
    SettingsFolder settings;
    TempDir tmp;
    std::string home = tmp / "home";
    FixtureTree tree{home};
    Store store{tmp / "data/Corvalen"};
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(1'800'000'000.0);

    Fixture() {
        makeDirs(home);
        tree.file(".npm/_cacache/index", 2 * 1024 * 1024)
            .file("code/site/package.json", 100)
            .file("code/site/node_modules/react/index.js", 300 * 1024)
            .file("Documents/notes.txt", 5000);
    }

    Services services() const { return fixtureServices(home, store, clock, tmp.path()); }

    ScanController::Seams seams() const {
        ScanController::Seams seams;
        seams.run = runWithoutToolProbe;
        return seams;
    }

    void scanElsewhere(double now) const { testing::scanElsewhere(store, home, now); }

    std::optional<double> reportFileDate() const { return store.modificationDate(Store::File::report); }
    bool has(Store::File file) const { return exists(store.url(file)); }
};

// Every event the controller sends, in order.
struct Events {
    explicit Events(ScanController& controller) {
        QObject::connect(&controller, &ScanController::scanEvent, &controller,
                         [this](const ScanEvent& event) { list.push_back(event); });
    }
    size_t count(Kind kind) const {
        return static_cast<size_t>(
            std::count_if(list.begin(), list.end(), [kind](const ScanEvent& e) { return e.kind == kind; }));
    }
    const ScanEvent& last() const { return list.back(); }
    std::vector<ScanEvent> list;
};

double reportDate(const ScanController& controller) {
    return controller.report() ? controller.report()->date : -1;
}

// Waits until every piece of work the controller handed to a pool has come back to it: "nothing more
// happened" without a fixed wait.
void settle(ScanController& controller) {
    QVERIFY(waitForAnswers({&controller}));
}

// Returns once the calls posted to `receiver` so far have run: a call posted after them runs after them.
bool postedCallsRan(QObject& receiver) {
    bool ran = false;
    QMetaObject::invokeMethod(
        &receiver, [&ran] { ran = true; }, Qt::QueuedConnection);
    return QTest::qWaitFor([&ran] { return ran; }, kTryTimeout);
}

class ScanControllerTest : public QObject {
    Q_OBJECT

  private slots:
    void loadPublishesTheSavedState() {
        Fixture f;
        ScanController controller(f.services(), f.seams());
        QVERIFY(controller.isWatching());
        Events events(controller);

        // An empty data folder: no report, and nothing new about it.
        controller.load();
        QTRY_COMPARE(events.list.size(), size_t(1));
        QCOMPARE(events.last().kind, Kind::loaded);
        QVERIFY(!events.last().newReport);
        QVERIFY(!controller.hasReport());
        QVERIFY(events.last().keep.empty());
        QVERIFY(events.last().batches.empty());

        const double now = f.clock->now();
        f.scanElsewhere(now);
        KeepList(f.store).set(f.home + "/Documents", true);
        f.store.save(std::vector<JournalEntry>{journalEntry(f.home + "/old", now - 86'400, "b1"),
                                               journalEntry(f.home + "/older", now - 2 * 86'400, "b0")},
                     Store::File::journal);
        // Three samples of a folder that grew by 600 MB.
        std::vector<FolderSample> samples;
        for (int i = 0; i < 3; ++i)
            samples.push_back({now - (3 - i) * 7 * 86'400.0,
                               {{f.home + "/big/models", 1'000'000'000 + i * 300'000'000LL}}});
        f.store.save(samples, Store::File::folderHistory);

        controller.load();
        QTRY_VERIFY(events.count(Kind::loaded) == 2);
        const ScanEvent loaded = events.list[1];
        QVERIFY(loaded.newReport);
        QCOMPARE(loaded.keep, std::set<std::string>{f.home + "/Documents"});
        QCOMPARE(loaded.batches.size(), size_t(2));
        QCOMPARE(loaded.batches[0].id, std::string("b1"));
        QVERIFY(controller.hasReport());
        QCOMPARE(controller.report()->date, now);
        QCOMPARE(controller.history().size(), size_t(1));
        QCOMPARE(controller.folderSamples().size(), size_t(3));
        QCOMPARE(controller.growingFolders().size(), size_t(1));
        QCOMPARE(controller.growingFolders()[0].path, f.home + "/big/models");

        // The same report again is not new.
        controller.load();
        QTRY_VERIFY(events.count(Kind::loaded) == 3);
        QVERIFY(!events.last().newReport);
    }

    void aScanPublishesInOrder() {
        Fixture f;
        std::atomic<int> runs = 0;
        ScanController::Seams seams = f.seams();
        seams.run = [&runs](ScanPipeline& pipeline, CancelToken& cancel, double now,
                            const ScanPipeline::ProgressHandler& progress) {
            ++runs;
            return runWithoutToolProbe(pipeline, cancel, now, progress);
        };
        ScanController controller(f.services(), seams);
        Events events(controller);
        QStringList order;
        auto note = [&order](const char* what) { return [&order, what] { order << what; }; };
        connect(&controller, &ScanController::reportChanged, this, note("report"));
        connect(&controller, &ScanController::historyChanged, this, note("history"));
        connect(&controller, &ScanController::folderSamplesChanged, this, note("samples"));
        connect(&controller, &ScanController::growingFoldersChanged, this, note("trends"));
        connect(&controller, &ScanController::scanEvent, this, [&](const ScanEvent& event) {
            // Sent with the new state in place, before the scan is marked as ended.
            QCOMPARE(event.kind, Kind::scanned);
            QVERIFY(controller.hasReport());
            QVERIFY(controller.isScanning());
            order << "scanned";
        });
        connect(&controller, &ScanController::progressChanged, this, [&] {
            if (!controller.progress()) order << "progress cleared";
        });
        connect(&controller, &ScanController::isScanningChanged, this,
                [&] { order << (controller.isScanning() ? "scanning" : "idle"); });

        controller.scan();
        QVERIFY(controller.isScanning());
        QVERIFY(controller.cancelToken());
        QVERIFY(controller.progress());
        QCOMPARE(controller.progress()->phase, ScanProgress::Phase::planning);
        QCOMPARE(controller.progressValue().phase(), QStringLiteral("planning"));
        // A second press while it runs changes nothing.
        controller.scan();
        QTRY_VERIFY_WITH_TIMEOUT(!controller.isScanning(), 20000);

        QCOMPARE(runs.load(), 1);
        QCOMPARE(order, (QStringList{"scanning", "report", "history", "samples", "trends", "scanned",
                                     "progress cleared", "idle"}));
        QCOMPARE(events.count(Kind::scanned), size_t(1));
        QCOMPARE(controller.report()->date, f.clock->now());
        QCOMPARE(controller.history().size(), size_t(1));
        QVERIFY(!controller.cancelToken());
        QVERIFY(!controller.progress());
        QVERIFY(!controller.progressValue().active());
        QVERIFY(!controller.hasScanError());
        QVERIFY(f.has(Store::File::report));
    }

    // A scan whose reach passes the home (as the whole disk's does) offers only what the Trash would take:
    // a project's build output outside the home is measured with its folder, never suggested, neither in
    // the window nor in the saved report.
    void aScanOffersOnlyWhatTheTrashTakes() {
        Fixture f;
        makeDirs(f.tmp / "srv");
        FixtureTree elsewhere(f.tmp / "srv");
        elsewhere.file("tool/Cargo.toml", 100).file("tool/target/debug/tool", 12 * 1024 * 1024);
        // Large enough to stand as its own folder in a scan from above the home.
        f.tree.file(".npm/_cacache/content-v2/blob", 12 * 1024 * 1024);
        Services services = f.services();
        services.scanConfiguration = [root = f.tmp.path()](const std::string& home) {
            return ScanConfiguration(root, std::nullopt, home);
        };
        ScanController controller(services, f.seams());
        controller.scan();
        QTRY_VERIFY_WITH_TIMEOUT(!controller.isScanning(), 20000);
        QVERIFY(!controller.hasScanError());
        QVERIFY(controller.hasReport());
        const auto suggested = [](const ScanReport& report, const std::string& path) {
            return std::any_of(report.items.begin(), report.items.end(),
                               [&](const CleanupItem& item) { return item.path == path; });
        };
        const std::string outside = f.tmp / "srv/tool/target";
        const std::optional<ScanReport> saved = f.store.load<ScanReport>(Store::File::report);
        QVERIFY(saved);
        for (const ScanReport* report : {controller.report().get(), &*saved}) {
            QVERIFY(suggested(*report, f.home + "/.npm/_cacache"));
            QVERIFY(!suggested(*report, outside));
        }
    }

    void stopKeepsTheOldReport() {
        Fixture f;
        f.scanElsewhere(f.clock->now() - 86'400);
        const std::optional<double> fileDate = f.reportFileDate();
        ScanController::Seams seams = f.seams();
        seams.run = [](ScanPipeline& pipeline, CancelToken& cancel, double now,
                       const ScanPipeline::ProgressHandler& progress) {
            for (int i = 0; i < 1000 && !cancel.isCancelled(); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return runWithoutToolProbe(pipeline, cancel, now, progress);
        };
        ScanController controller(f.services(), seams);
        Events events(controller);
        controller.load();
        QTRY_VERIFY(controller.hasReport());
        const auto before = controller.report();

        controller.scan();
        controller.stop();
        QTRY_VERIFY_WITH_TIMEOUT(!controller.isScanning(), 20000);
        QVERIFY(!controller.hasScanError());
        QCOMPARE(controller.report(), before);
        QCOMPARE(events.count(Kind::scanned), size_t(0));
        QVERIFY(!controller.progress());
        QVERIFY(!controller.cancelToken());
        QCOMPARE(f.reportFileDate(), fileDate);
    }

    void aFailedScanKeepsTheStateAndSaysWhy() {
        Fixture f;
        f.scanElsewhere(f.clock->now() - 86'400);
        bool fail = true;
        ScanController::Seams seams = f.seams();
        seams.run = [&fail](ScanPipeline& pipeline, CancelToken& cancel, double now,
                            const ScanPipeline::ProgressHandler& progress) -> PipelineResult {
            if (fail) throw Error("No space left on device", ENOSPC);
            return runWithoutToolProbe(pipeline, cancel, now, progress);
        };
        ScanController controller(f.services(), seams);
        Events events(controller);
        controller.load();
        QTRY_VERIFY(controller.hasReport());
        const auto before = controller.report();

        {
            // Another process is scanning: the pipeline's own refusal, in this build's words.
            ScanLock held(f.store);
            fail = false;
            controller.scan();
            QTRY_VERIFY_WITH_TIMEOUT(!controller.isScanning(), 20000);
            QCOMPARE(
                controller.scanErrorText(),
                QStringLiteral("A scan is already running (in Corvalen, a scheduled scan or the corvalen "
                               "command). Try again in a minute."));
            QCOMPARE(controller.report(), before);
        }
        // Any other failure shows its own description.
        fail = true;
        controller.scan();
        QVERIFY(!controller.hasScanError());
        QTRY_VERIFY_WITH_TIMEOUT(!controller.isScanning(), 20000);
        QCOMPARE(controller.scanErrorText(), QStringLiteral("No space left on device"));
        QCOMPARE(controller.report(), before);
        QCOMPARE(events.count(Kind::scanned), size_t(0));
        controller.clearScanError();
        QVERIFY(!controller.hasScanError());
    }

    void progressIsThrottled() {
        Fixture f;
        auto now = std::make_shared<std::atomic<double>>(100.0);
        using Phase = ScanProgress::Phase;
        struct Step {
            double at;
            Phase phase;
            const char* name;
        };
        // What passes: the first update; scanning updates more than 0.1 s after the last one that passed;
        // every other phase at once.
        const std::vector<Step> steps = {
            {100.00, Phase::planning, "plan"}, {100.05, Phase::scanning, "s1"},
            {100.20, Phase::scanning, "s2"},   {100.25, Phase::scanning, "s3"},
            {100.26, Phase::analyzing, "a1"},  {100.27, Phase::scanning, "s4"},
            {100.50, Phase::scanning, "s5"},   {100.60, Phase::scanning, "s6"},
            {100.61, Phase::scanning, "s7"},   {100.62, Phase::done, "d1"},
        };
        Gate finish;
        ScanController::Seams seams = f.seams();
        seams.monotonic = [now] { return now->load(); };
        seams.run = [&](ScanPipeline& pipeline, CancelToken& cancel, double at,
                        const ScanPipeline::ProgressHandler& progress) {
            for (const Step& step : steps) {
                now->store(step.at);
                progress(ScanProgress{step.phase, 1, 2, step.name});
            }
            finish.wait();
            return runWithoutToolProbe(pipeline, cancel, at);
        };
        ScanController controller(f.services(), seams);
        QStringList passed;
        connect(&controller, &ScanController::progressChanged, this, [&] {
            if (controller.progress() && !controller.progress()->current.empty())
                passed << QString::fromStdString(controller.progress()->current);
        });
        controller.scan();
        QTRY_COMPARE(passed.size(), 6);
        QCOMPARE(passed, (QStringList{"plan", "s2", "a1", "s5", "s7", "d1"}));
        QCOMPARE(controller.progressValue().phase(), QStringLiteral("done"));
        QCOMPARE(controller.progressValue().fraction(), 1.0);
        finish.open();
        QTRY_VERIFY_WITH_TIMEOUT(!controller.isScanning(), 20000);
    }

    void staleProgressIsDropped() {
        Fixture f;
        ScanPipeline::ProgressHandler firstScans;
        Gate secondRuns;
        int runs = 0;
        ScanController::Seams seams = f.seams();
        seams.run = [&](ScanPipeline& pipeline, CancelToken& cancel, double now,
                        const ScanPipeline::ProgressHandler& progress) {
            if (++runs == 1) {
                firstScans = progress;
            } else {
                secondRuns.wait();
            }
            return runWithoutToolProbe(pipeline, cancel, now, {});
        };
        ScanController controller(f.services(), seams);
        controller.scan();
        QTRY_VERIFY_WITH_TIMEOUT(!controller.isScanning(), 20000);

        // The first scan's callback goes on after its scan ended: nothing reaches the state.
        firstScans(ScanProgress{ScanProgress::Phase::analyzing, 3, 3, "late"});
        QVERIFY(postedCallsRan(controller));
        QVERIFY(!controller.progress());

        // Nor while another scan runs.
        controller.scan();
        QTRY_VERIFY(secondRuns.waiting());
        firstScans(ScanProgress{ScanProgress::Phase::done, 3, 3, "late"});
        QVERIFY(postedCallsRan(controller));
        QVERIFY(controller.progress());
        QCOMPARE(controller.progress()->phase, ScanProgress::Phase::planning);
        secondRuns.open();
        QTRY_VERIFY_WITH_TIMEOUT(!controller.isScanning(), 20000);
    }

    void outsideChangesReachTheWindow() {
        Fixture f;
        f.scanElsewhere(f.clock->now() - 86'400);
        ScanController controller(f.services(), f.seams());
        Events events(controller);
        controller.load();
        QTRY_COMPARE(events.count(Kind::loaded), size_t(1));

        // An assistant moved something: the journal changed, the report did not.
        f.store.save(std::vector<JournalEntry>{journalEntry(f.home + "/x", f.clock->now(), "b1")},
                     Store::File::journal);
        QTRY_COMPARE_WITH_TIMEOUT(events.count(Kind::folderChanged), size_t(1), kWatchTimeoutMs);
        QCOMPARE(events.count(Kind::loaded), size_t(1));

        // A scheduled scan wrote a new report.
        f.scanElsewhere(f.clock->now());
        QTRY_COMPARE_WITH_TIMEOUT(events.count(Kind::loaded), size_t(2), kWatchTimeoutMs);
        QVERIFY(events.last().newReport);
        QCOMPARE(reportDate(controller), f.clock->now());
        QCOMPARE(events.last().batches.size(), size_t(1));

        // Activation with nothing changed does nothing; with a new report it loads.
        const size_t before = events.list.size();
        controller.reloadIfChanged();
        settle(controller);
        QCOMPARE(events.list.size(), before);
    }

    void ownWritesAreNotOutsideChanges() {
        Fixture f;
        ScanController::Seams seams = f.seams();
        Gate noticed;
        seams.run = [&f, &noticed](ScanPipeline& pipeline, CancelToken& cancel, double now,
                                   const ScanPipeline::ProgressHandler& progress) {
            // A change during the scan, noticed by the watcher while the scan still runs.
            f.store.save(std::vector<JournalEntry>{}, Store::File::journal);
            noticed.wait();
            return runWithoutToolProbe(pipeline, cancel, now, progress);
        };
        ScanController controller(f.services(), seams);
        auto* watcher = controller.findChild<FolderWatcher*>();
        QVERIFY(watcher);
        QObject::connect(watcher, &FolderWatcher::changed, [&noticed] { noticed.open(); });
        Events events(controller);
        controller.scan();
        QTRY_VERIFY_WITH_TIMEOUT(!controller.isScanning(), 20000);
        const auto published = controller.report();
        QVERIFY(published);
        // The scan's own writes fire the watcher after it published: report.json is as it was written.
        QTRY_VERIFY_WITH_TIMEOUT(events.count(Kind::folderChanged) >= 1, kWatchTimeoutMs);
        QCOMPARE(events.count(Kind::loaded), size_t(0));
        QCOMPARE(controller.report(), published);
        controller.reloadIfChanged();
        settle(controller);
        QCOMPARE(events.count(Kind::loaded), size_t(0));
    }

    void deleteDataKeepsTheKeepListAndTheJournal() {
        Fixture f;
        ScanController::Seams seams = f.seams();
        Gate scanEnds;
        bool holdScan = false;
        seams.run = [&](ScanPipeline& pipeline, CancelToken& cancel, double now,
                        const ScanPipeline::ProgressHandler& progress) {
            if (holdScan) scanEnds.wait();
            return runWithoutToolProbe(pipeline, cancel, now, progress);
        };
        ScanController controller(f.services(), seams);
        Events events(controller);
        controller.scan();
        QTRY_VERIFY_WITH_TIMEOUT(!controller.isScanning(), 20000);
        controller.buildMapLayout();
        QTRY_VERIFY(controller.hasMapLayout());
        KeepList(f.store).set(f.home + "/Documents", true);
        f.store.save(std::vector<JournalEntry>{journalEntry(f.home + "/x", f.clock->now(), "b1")},
                     Store::File::journal);
        f.store.saveBytes("{}", Store::File::notifications);
        for (Store::File file : {Store::File::report, Store::File::history, Store::File::snapshot,
                                 Store::File::timings, Store::File::folderHistory})
            QVERIFY(f.has(file));

        // Not while scanning.
        holdScan = true;
        f.clock->set(f.clock->now() + 60);
        controller.scan();
        controller.deleteData();
        scanEnds.open();
        QTRY_VERIFY_WITH_TIMEOUT(!controller.isScanning(), 20000);
        settle(controller);
        QCOMPARE(events.count(Kind::cleared), size_t(0));
        QVERIFY(f.has(Store::File::report));

        controller.deleteData();
        QTRY_COMPARE(events.count(Kind::cleared), size_t(1));
        for (Store::File file :
             {Store::File::report, Store::File::history, Store::File::snapshot, Store::File::timings,
              Store::File::notifications, Store::File::folderHistory})
            QVERIFY2(!f.has(file), std::string(rawValue(file)).c_str());
        QVERIFY(f.has(Store::File::keep));
        QVERIFY(f.has(Store::File::journal));
        QVERIFY(!controller.hasReport());
        QVERIFY(controller.history().empty());
        QVERIFY(controller.folderSamples().empty());
        QVERIFY(!controller.hasMapLayout());
        QVERIFY(!controller.mapLayoutDate());

        // The removals fire the watcher; with no report before or after, nothing is reloaded.
        const size_t folderChanges = events.count(Kind::folderChanged);
        QTRY_VERIFY_WITH_TIMEOUT(events.count(Kind::folderChanged) > folderChanges, kWatchTimeoutMs);
        settle(controller);
        QCOMPARE(events.count(Kind::loaded), size_t(0));
        QVERIFY(!controller.hasReport());
    }

    // Records that could not be read are counted wherever they are: in the history and the journal, in
    // the history's side file once a scan has set them aside, and after the data is deleted the journal's
    // alone. Files that cannot be read at all are named with what to do.
    void recordsThatCannotBeReadAreCounted() {
        Fixture f;
        const double now = f.clock->now();
        HistoryEntry earlier;
        earlier.date = now - 2 * 86'400;
        Json history = Json::array({Json(earlier)});
        history.push_back({{"date", "not a date"}});
        f.store.saveBytes(history.dump(), Store::File::history);
        Json journal = Json(std::vector<JournalEntry>{journalEntry(f.home + "/old", now - 86'400, "b1")});
        journal.push_back({{"batch", "b2"}});
        f.store.saveBytes(journal.dump(), Store::File::journal);

        ScanController controller(f.services(), f.seams());
        Events events(controller);
        controller.load();
        QTRY_COMPARE(events.count(Kind::loaded), size_t(1));
        QCOMPARE(controller.history().size(), size_t(1));
        QCOMPARE(controller.unreadableRecords(), size_t(2));
        QVERIFY(controller.recordsProblems().isEmpty());

        controller.scan();
        QTRY_COMPARE_WITH_TIMEOUT(events.count(Kind::scanned), size_t(1), 20000);
        QVERIFY(exists(f.store.setAsideURL(Store::File::history)));
        QCOMPARE(controller.history().size(), size_t(2));
        QCOMPARE(controller.unreadableRecords(), size_t(2));
        QVERIFY(events.last().historyProblem.isEmpty());
        controller.load();
        QTRY_COMPARE(events.count(Kind::loaded), size_t(2));
        QCOMPARE(controller.unreadableRecords(), size_t(2));

        controller.deleteData();
        QTRY_COMPARE(events.count(Kind::cleared), size_t(1));
        QCOMPARE(controller.unreadableRecords(), size_t(1));

        // Files that are there but cannot be read: left as they are, named, and the scan goes on.
        writeSparseFile(f.store.url(Store::File::history), Store::kMaxReadBytes + 1);
        writeSparseFile(f.store.url(Store::File::journal), Store::kMaxReadBytes + 1);
        controller.load();
        QTRY_COMPARE(events.count(Kind::loaded), size_t(3));
        const QString historyProblem =
            QString::fromStdString("The scan history " + f.store.url(Store::File::history) +
                                   " can't be read, so scans aren't added to it. Move the file out of the "
                                   "data folder to start a new "
                                   "history.");
        const QString journalProblem = QString::fromStdString(
            "The Undo journal " + f.store.url(Store::File::journal) +
            " can't be read, so nothing can be moved to the Trash or put back. Move the file out of the data "
            "folder to start a new journal; the items it lists stay in the Trash.");
        QCOMPARE(controller.recordsProblems(), (QStringList{historyProblem, journalProblem}));
        f.clock->set(now + 60);
        controller.scan();
        QTRY_COMPARE_WITH_TIMEOUT(events.count(Kind::scanned), size_t(2), 20000);
        QVERIFY(!controller.hasScanError());
        QCOMPARE(events.last().historyProblem, historyProblem);
        QCOMPARE(controller.report()->date, now + 60);
        QVERIFY(controller.history().empty());
        QCOMPARE(controller.recordsProblems(), (QStringList{historyProblem, journalProblem}));
        QCOMPARE(QFileInfo(QString::fromStdString(f.store.url(Store::File::history))).size(),
                 Store::kMaxReadBytes + 1);
    }

    void theMapLayoutIsBuiltOncePerReport() {
        Fixture f;
        ScanController controller(f.services(), f.seams());
        Events events(controller);
        QSignalSpy layouts(&controller, &ScanController::mapLayoutChanged);
        controller.buildMapLayout();
        settle(controller);
        QCOMPARE(layouts.count(), 0);

        const double first = f.clock->now() - 86'400;
        f.scanElsewhere(first);
        controller.load();
        QTRY_VERIFY(controller.hasReport());
        controller.buildMapLayout();
        controller.buildMapLayout();
        QTRY_VERIFY(controller.hasMapLayout());
        QCOMPARE(controller.mapLayoutDate(), std::optional<double>(first));
        QCOMPARE(controller.mapLayout()->arcs().front().size, controller.report()->tree.size);
        QVERIFY(controller.mapLayout()->count() > 1);
        controller.buildMapLayout();
        settle(controller);
        QCOMPARE(layouts.count(), 1);

        // A newer report arrives while the map shows the old layout: the next call builds for it.
        f.scanElsewhere(f.clock->now());
        QTRY_COMPARE_WITH_TIMEOUT(reportDate(controller), f.clock->now(), kWatchTimeoutMs);
        QCOMPARE(controller.mapLayoutDate(), std::optional<double>(first));
        controller.buildMapLayout();
        QTRY_COMPARE(controller.mapLayoutDate(), std::optional<double>(f.clock->now()));
    }

    void theNewestLoadStartedWins() {
        Fixture f;
        const double older = f.clock->now() - 86'400;
        const double newer = f.clock->now();
        f.scanElsewhere(older);
        Gate firstLoad;
        std::atomic<int> loads = 0;
        ScanController::Seams seams = f.seams();
        seams.afterLoadRead = [&] {
            if (++loads == 1) firstLoad.wait();
        };
        ScanController controller(f.services(), seams);
        Events events(controller);

        controller.load();
        QTRY_VERIFY(firstLoad.waiting());
        f.scanElsewhere(newer);
        controller.load();
        QTRY_COMPARE(events.count(Kind::loaded), size_t(1));
        QCOMPARE(reportDate(controller), newer);

        // The first load read the older report and ends last: it publishes nothing.
        firstLoad.open();
        settle(controller);
        QCOMPARE(events.count(Kind::loaded), size_t(1));
        QCOMPARE(reportDate(controller), newer);
    }

    void aReportRewrittenDuringALoadIsLoadedAgain() {
        Fixture f;
        const double older = f.clock->now() - 86'400;
        const double newer = f.clock->now();
        f.scanElsewhere(older);
        std::atomic<int> loads = 0;
        ScanController::Seams seams = f.seams();
        // Another process replaces the report after the load read it, before the load is published.
        seams.afterLoadRead = [&] {
            if (++loads == 1) f.scanElsewhere(newer);
        };
        ScanController controller(f.services(), seams);
        Events events(controller);
        controller.load();
        QTRY_VERIFY(events.count(Kind::loaded) >= 1);
        QCOMPARE(events.list.front().kind, Kind::loaded);
        // It publishes the report it read; the watcher then finds a file newer than that one and loads again.
        QTRY_COMPARE_WITH_TIMEOUT(reportDate(controller), newer, kWatchTimeoutMs);
    }
};

CORVALEN_APP_TEST(ScanControllerTest)
}  // namespace scan_controller_test

#include "scan_controller_test.moc"
