#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include "actions/trash_service.h"
#include "analysis/cleanup_summary.h"
#include "analysis/folder_sample.h"
#include "analysis/history_entry.h"
#include "analysis/snapshot.h"
#include "fixtures/damaged_records.h"
#include "fixtures/fixture_tree.h"
#include "fixtures/found.h"
#include "fixtures/processes.h"
#include "fixtures/temp_dir.h"
#include "pipeline/scan_pipeline.h"
#include "platform/syscalls.h"
#include "scanning/scan_cancelled.h"
#include "storage/keep_list.h"
#include "storage/scan_lock.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace {

constexpr double kPipelineNow = 1'800'000'000.5;

// A small disk: a home with an npm cache and a project, and a folder beside the home.
struct PipelineFixture {
    TempDir tmp;
    FixtureTree tree{tmp / "root"};
    std::string home = tmp / "root/home/ann";
    Store store{tmp / "data"};

    PipelineFixture() {
        makeDirs(tmp / "root");
        tree.file("home/ann/.npm/_cacache/index", 12 * MB)
            .file("home/ann/code/site/package.json", 100)
            .file("home/ann/code/site/node_modules/react/index.js", 3 * MB)
            .file("home/ann/Documents/notes.txt", 5000)
            .file("opt/tool/bin/tool", 4 * MB);
    }

    ScanPipeline pipeline(ScanTrigger trigger = ScanTrigger::manual) const {
        ScanPipeline p(store, ScanConfiguration(tree.root(), std::nullopt, home), NotificationSettings{},
                       true, trigger);
        p.probe = [](const std::string&) { return ToolSnapshot{}; };
        return p;
    }

    std::string file(Store::File f) const { return store.url(f); }
};

PipelineResult runOnce(const ScanPipeline& pipeline, double now = kPipelineNow) {
    CancelToken cancel;
    return pipeline.run(cancel, now);
}

bool hasItem(const ScanReport& report, const std::string& path) {
    return std::any_of(report.items.begin(), report.items.end(),
                       [&](const CleanupItem& item) { return item.path == path; });
}

// Whether the thread `tid` of this process is asleep, waiting for something (its state in /proc).
bool asleep(pid_t tid) {
    std::ifstream file("/proc/self/task/" + std::to_string(tid) + "/stat");
    std::string stat;
    std::getline(file, stat);
    // "tid (name) state ...": the name may hold anything, the state follows its last parenthesis.
    const size_t name = stat.rfind(')');
    return name != std::string::npos && name + 2 < stat.size() && stat[name + 2] == 'S';
}

}  // namespace

TEST(ScanPipeline, FirstRunWritesEveryFilePrivatelyAndTheyDecode) {
    PipelineFixture f;
    PipelineResult result = runOnce(f.pipeline());

    for (auto file : {Store::File::report, Store::File::snapshot, Store::File::history,
                      Store::File::folderHistory, Store::File::timings})
        EXPECT_EQ(modeOf(f.file(file)), 0600u) << rawValue(file);
    EXPECT_FALSE(exists(f.file(Store::File::notifications)));

    auto report = f.store.load<ScanReport>(Store::File::report);
    ASSERT_TRUE(report);
    EXPECT_EQ(*report, result.report);
    EXPECT_EQ(report->version, 1);
    EXPECT_EQ(report->date, kPipelineNow);
    EXPECT_EQ(report->home, f.home);
    EXPECT_FALSE(report->changes);
    auto expected = f.tree.expected();
    EXPECT_EQ(report->scannedBytes, expected.bytes);
    EXPECT_EQ(report->fileCount, expected.files);
    EXPECT_EQ(report->scannedBytes, report->tree.size);
    EXPECT_TRUE(hasItem(*report, f.home + "/.npm/_cacache"));
    EXPECT_TRUE(hasItem(*report, f.home + "/code/site/node_modules"));

    auto snapshot = f.store.load<Snapshot>(Store::File::snapshot);
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(snapshot->date, kPipelineNow);
    EXPECT_EQ(snapshot->used, report->disk.used());

    auto history = f.store.load<std::vector<HistoryEntry>>(Store::File::history);
    ASSERT_TRUE(history);
    ASSERT_EQ(history->size(), 1u);
    EXPECT_EQ(history->front().date, kPipelineNow);
    EXPECT_EQ(history->front().trigger, ScanTrigger::manual);
    EXPECT_FALSE(history->front().topChangePath);
    EXPECT_FALSE(history->front().topChangeDelta);
    EXPECT_EQ(*history, result.history);

    auto samples = f.store.load<std::vector<FolderSample>>(Store::File::folderHistory);
    ASSERT_TRUE(samples);
    EXPECT_EQ(*samples, result.folderSamples);
    EXPECT_EQ(samples->back().date, kPipelineNow);
    EXPECT_TRUE((f.store.load<std::map<std::string, double>>(Store::File::timings)));
    EXPECT_FALSE(result.notification);
    EXPECT_FALSE(result.notificationState);

    // The next run compares with this one.
    PipelineResult second = runOnce(f.pipeline(), kPipelineNow + 60);
    ASSERT_TRUE(second.report.changes);
    EXPECT_EQ(second.report.changes->since, kPipelineNow);
    EXPECT_EQ(second.history.size(), 2u);
}

TEST(ScanPipeline, ASecondRunWhileTheLockIsHeldFailsAtOnce) {
    PipelineFixture f;
    ScanLock held(f.store);
    try {
        runOnce(f.pipeline());
        FAIL() << "the run must not start";
    } catch (const PipelineError& error) {
        EXPECT_EQ(error, PipelineError::alreadyScanning());
        EXPECT_STREQ(error.what(),
                     "A scan is already running (the app or a scheduled scan). Try again in a minute.");
    }
    EXPECT_FALSE(exists(f.file(Store::File::report)));
    EXPECT_FALSE(exists(f.file(Store::File::history)));
}

TEST(ScanPipeline, AnUntrustedDataFolderFailsWithTheStoresMessage) {
    PipelineFixture f;
    ASSERT_EQ(symlink(f.store.directory().c_str(), (f.tmp / "linked").c_str()), 0);
    ScanPipeline pipeline = f.pipeline();
    pipeline.store = Store(f.tmp / "linked");
    try {
        runOnce(pipeline);
        FAIL();
    } catch (const PipelineError& error) {
        EXPECT_EQ(error.which(), PipelineError::Case::dataFolder);
        EXPECT_EQ(std::string(error.what()),
                  "The Corvalen data folder is a symbolic link: " + f.tmp / "linked");
    }
}

TEST(ScanPipeline, HistoryKeepsTheLast200) {
    PipelineFixture f;
    std::vector<HistoryEntry> old(250);
    for (size_t i = 0; i < old.size(); ++i) old[i].date = static_cast<double>(i);
    f.store.save(old, Store::File::history);
    PipelineResult result = runOnce(f.pipeline());
    auto history = f.store.load<std::vector<HistoryEntry>>(Store::File::history);
    ASSERT_TRUE(history);
    ASSERT_EQ(history->size(), 200u);
    EXPECT_EQ(history->front().date, 51.0);
    EXPECT_EQ(history->back().date, kPipelineNow);
    EXPECT_EQ(result.history, *history);
}

TEST(ScanPipeline, OptionalFilesThatCannotBeWrittenDoNotFailTheRun) {
    PipelineFixture f;
    makeDirs(f.file(Store::File::timings) + "/in-the-way");
    makeDirs(f.file(Store::File::folderHistory) + "/in-the-way");
    PipelineResult result = runOnce(f.pipeline());
    EXPECT_EQ(result.folderSamples.size(), 1u);
    EXPECT_TRUE(f.store.load<ScanReport>(Store::File::report));

    // The history is required: a history that cannot be replaced fails the run after report and snapshot.
    PipelineFixture g;
    g.store.save(std::vector<HistoryEntry>(3), Store::File::history);
    {
        static std::string history;
        history = g.file(Store::File::history);
        platform::Syscalls calls = platform::realSyscalls();
        calls.rename = [](const char* from, const char* to) {
            return to == history ? (errno = ENOSPC, -1) : ::rename(from, to);
        };
        platform::ScopedSyscalls scoped(calls);
        EXPECT_THROW(runOnce(g.pipeline()), PosixError);
    }
    EXPECT_TRUE(exists(g.file(Store::File::report)));
    EXPECT_TRUE(exists(g.file(Store::File::snapshot)));
    EXPECT_EQ(g.store.load<std::vector<HistoryEntry>>(Store::File::history)->size(), 3u);
}

// A record of the scan that cannot be written (a full disk) fails the run with the data folder named, not
// with the system's words alone.
TEST(ScanPipeline, ARecordThatCannotBeWrittenNamesTheDataFolder) {
    for (const Store::File file : {Store::File::report, Store::File::snapshot, Store::File::history}) {
        PipelineFixture f;
        SCOPED_TRACE(f.file(file));
        static std::string failing;
        failing = f.file(file);
        platform::Syscalls calls = platform::realSyscalls();
        calls.rename = [](const char* from, const char* to) {
            return to == failing ? (errno = ENOSPC, -1) : ::rename(from, to);
        };
        platform::ScopedSyscalls scoped(calls);
        try {
            runOnce(f.pipeline());
            ADD_FAILURE() << "the run did not fail";
        } catch (const PosixError& error) {
            EXPECT_EQ(error.code(), ENOSPC);
            EXPECT_EQ(std::string(error.what()), "Can't write to the Corvalen data folder " +
                                                     f.store.directory() + ": " + systemErrorText(ENOSPC));
        }
    }
}

// A history that is there but cannot be read now is left as it is, never replaced by this scan alone; the
// scan is saved all the same, and the result names the file and what to do.
TEST(ScanPipeline, AHistoryThatCannotBeReadIsKeptAndTheScanGoesOn) {
    const std::vector<std::pair<const char*, std::function<void(const std::string&)>>> histories = {
        {"over the read limit",
         [](const std::string& path) { writeSparseFile(path, Store::kMaxReadBytes + 1); }},
        {"a folder", [](const std::string& path) { makeDirs(path + "/in-the-way"); }},
    };
    for (const auto& [name, make] : histories) {
        SCOPED_TRACE(name);
        PipelineFixture f;
        const std::string history = f.file(Store::File::history);
        make(history);
        struct stat before {};
        ASSERT_EQ(lstat(history.c_str(), &before), 0);

        const PipelineResult result = runOnce(f.pipeline());
        struct stat after {};
        ASSERT_EQ(lstat(history.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_size, before.st_size);
        EXPECT_TRUE(f.store.load<ScanReport>(Store::File::report));
        EXPECT_TRUE(result.history.empty());
        ASSERT_TRUE(result.historyProblem);
        EXPECT_EQ(
            result.historyProblem->filled(),
            "The scan history " + history +
                " can't be read, so scans aren't added to it. Move the file out of the data folder to start "
                "a new history.");
        EXPECT_EQ(ScanPipeline::historyProblem(f.store), result.historyProblem);
    }
}

// A history damaged in any of the ways keeps every other scan: the next scan adds its own entry to them.
TEST(ScanPipeline, DamageInTheHistoryCostsOnlyTheScanItSpoils) {
    for (Damage damage : kDamages) {
        SCOPED_TRACE(damageName(damage));
        PipelineFixture f;
        std::vector<std::string> texts;
        for (int i = 1; i <= 4; ++i) {
            HistoryEntry entry;
            entry.date = i;
            entry.trigger = ScanTrigger::scheduled;
            texts.push_back(Json(entry).dump());
        }
        const DamagedFile file = damagedArray(texts, 2, damage);
        writeFile(f.file(Store::File::history), file.bytes);

        const PipelineResult result = runOnce(f.pipeline());
        std::vector<double> expected;
        for (size_t i = 0; i < texts.size(); ++i)
            if (i != file.lost) expected.push_back(static_cast<double>(i + 1));
        expected.push_back(kPipelineNow);
        std::vector<double> dates;
        for (const auto& entry : result.history) dates.push_back(entry.date);
        EXPECT_EQ(dates, expected);
        EXPECT_FALSE(result.historyProblem);
        const auto saved = f.store.loadEntries<HistoryEntry>(Store::File::history);
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->decoded, result.history);
        EXPECT_EQ(f.store.unreadableCount(saved, Store::File::history), 1u);
    }
}

// Junk that opens an array before the first, a middle or the last scan of the history costs no scan: the
// next scan adds its own entry to every one of them, and the junk counts as what it costs.
TEST(ScanPipeline, JunkThatOpensAnArrayInTheHistoryCostsNoScan) {
    std::vector<std::string> texts;
    std::vector<double> expected;
    for (int i = 1; i <= 30; ++i) {
        HistoryEntry entry;
        entry.date = i;
        entry.trigger = ScanTrigger::scheduled;
        texts.push_back(Json(entry).dump());
        expected.push_back(i);
    }
    expected.push_back(kPipelineNow);
    for (const OpeningJunk& junk : openingJunk()) {
        for (size_t before : {size_t{0}, size_t{15}, size_t{29}, size_t{30}}) {
            SCOPED_TRACE(std::string(junk.name) + " before entry " + std::to_string(before));
            PipelineFixture f;
            writeFile(f.file(Store::File::history), arrayWithJunk(texts, before, junk.bytes));
            const PipelineResult result = runOnce(f.pipeline());
            std::vector<double> dates;
            for (const auto& entry : result.history) dates.push_back(entry.date);
            EXPECT_EQ(dates, expected);
            const auto saved = f.store.loadEntries<HistoryEntry>(Store::File::history);
            ASSERT_TRUE(saved);
            EXPECT_EQ(saved->decoded, result.history);
            EXPECT_EQ(f.store.unreadableCount(saved, Store::File::history), junk.cost);
        }
    }
}

TEST(ScanPipeline, AHangingProbeDelaysTheEndByTheWaitAndSaysSoOnce) {
    PipelineFixture f;
    EXPECT_EQ(ScanPipeline::kProbeWaitSeconds, 5.0);
    EXPECT_EQ(f.pipeline().probeWait, 5.0);

    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    ScanPipeline pipeline = f.pipeline();
    pipeline.probeWait = 1.0;
    pipeline.probe = [released](const std::string&) {
        released.wait();
        ToolSnapshot late;
        late.ollama.push_back({"late", 1 << 30, 0, 1 << 30, {}, {}});
        return late;
    };
    ::testing::internal::CaptureStderr();
    auto start = std::chrono::steady_clock::now();
    PipelineResult result = runOnce(pipeline);
    double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::string err = ::testing::internal::GetCapturedStderr();
    release.set_value();
    EXPECT_GE(waited, 1.0);
    EXPECT_EQ(err, "corvalen: developer tools didn't answer in time\n");
    EXPECT_FALSE(hasItem(result.report, "ollama://late"));
}

TEST(ScanPipeline, ProbeResultsBecomeSuggestionsAndCanBeTurnedOff) {
    PipelineFixture f;
    ScanPipeline pipeline = f.pipeline();
    pipeline.probe = [](const std::string&) {
        ToolSnapshot tools;
        tools.ollama.push_back({"llama3:8b", 4'000'000'000, 1'700'000'000, 4'000'000'000, {}, {}});
        return tools;
    };
    EXPECT_TRUE(hasItem(runOnce(pipeline).report, "ollama://llama3:8b"));
    pipeline.probeTools = false;
    EXPECT_FALSE(hasItem(runOnce(pipeline, kPipelineNow + 1).report, "ollama://llama3:8b"));
}

TEST(ScanPipeline, ACancelDuringTheProbeWaitWritesNothing) {
    PipelineFixture f;
    // Shared with the probe's thread, which the run does not wait for.
    auto cancel = std::make_shared<CancelToken>();
    std::promise<void> walked;
    const pid_t runner = ::gettid();
    ScanPipeline pipeline = f.pipeline();
    pipeline.probe = [cancel, runner, walkOver = walked.get_future().share()](const std::string&) {
        // The walk is over; the user cancels once the run has gone to sleep in its wait for the tools.
        walkOver.wait();
        EXPECT_TRUE(eventually([runner] { return asleep(runner); }));
        cancel->cancel();
        return ToolSnapshot{};
    };
    std::atomic<bool> analyzing{false};
    const auto progress = [&](const ScanProgress& p) {
        if (p.phase == ScanProgress::Phase::analyzing && !analyzing.exchange(true)) walked.set_value();
    };
    EXPECT_THROW(pipeline.run(*cancel, kPipelineNow, progress), ScanCancelled);
    for (auto file : {Store::File::report, Store::File::snapshot, Store::File::history,
                      Store::File::folderHistory, Store::File::timings})
        EXPECT_FALSE(exists(f.file(file))) << rawValue(file);
}

TEST(ScanPipeline, ScheduledRunsDecideButLeaveTheStateToTheCaller) {
    PipelineFixture f;
    ScanPipeline pipeline = f.pipeline(ScanTrigger::scheduled);
    pipeline.notificationSettings.lowSpaceFraction = 1.0;  // every disk counts as low on space
    PipelineResult result = runOnce(pipeline);
    ASSERT_TRUE(result.notification);
    EXPECT_EQ(result.notification->kind, Notification::Kind::lowSpace);
    ASSERT_TRUE(result.notificationState);
    EXPECT_EQ(result.notificationState->lastSent.count("lowSpace"), 1u);
    EXPECT_EQ(result.history.back().trigger, ScanTrigger::scheduled);
    EXPECT_FALSE(exists(f.file(Store::File::notifications)));

    pipeline.commitNotificationState(*result.notificationState);
    EXPECT_EQ(modeOf(f.file(Store::File::notifications)), 0600u);
    EXPECT_EQ(f.store.load<NotificationState>(Store::File::notifications), result.notificationState);

    // A manual run never reads the state: a damaged state file is not even moved aside.
    writeFile(f.file(Store::File::notifications), "damaged");
    PipelineResult manual = runOnce(f.pipeline(), kPipelineNow + 10);
    EXPECT_FALSE(manual.notification);
    EXPECT_FALSE(manual.notificationState);
    EXPECT_EQ(readFile(f.file(Store::File::notifications)), "damaged");
}

TEST(ScanPipeline, KeptItemsStayInTheReportButNotInTheTotals) {
    PipelineFixture f;
    f.tree.file("home/ann/.cache/torch/hub/model.pt", 12 * MB);
    PipelineResult before = runOnce(f.pipeline());
    // The history carries the summary's own totals, Review as well as Safe.
    const CleanupSummary summary(before.report.items, std::set<std::string>{});
    ASSERT_GT(summary.review, 0);
    EXPECT_EQ(before.history.back().reclaimableSafe, summary.safe);
    EXPECT_EQ(before.history.back().reclaimableReview, summary.review);

    KeepList(f.store).set(f.home + "/.npm/_cacache", true);
    PipelineResult after = runOnce(f.pipeline(), kPipelineNow + 1);
    const auto kept =
        std::find_if(after.report.items.begin(), after.report.items.end(),
                     [&](const CleanupItem& item) { return item.path == f.home + "/.npm/_cacache"; });
    ASSERT_NE(kept, after.report.items.end());
    EXPECT_EQ(kept->safety, Safety::safe);
    EXPECT_EQ(after.history.back().reclaimableSafe, before.history.back().reclaimableSafe - kept->size);
    EXPECT_EQ(after.history.back().reclaimableReview, before.history.back().reclaimableReview);
}

TEST(ScanPipeline, FolderHistoryKeepsTheLast52) {
    PipelineFixture f;
    std::vector<FolderSample> old(60);
    for (size_t i = 0; i < old.size(); ++i) old[i].date = static_cast<double>(i);
    f.store.save(old, Store::File::folderHistory);
    PipelineResult result = runOnce(f.pipeline());
    auto samples = f.store.load<std::vector<FolderSample>>(Store::File::folderHistory);
    ASSERT_TRUE(samples);
    ASSERT_EQ(samples->size(), 52u);
    EXPECT_EQ(samples->front().date, 9.0);
    EXPECT_EQ(samples->back().date, kPipelineNow);
    EXPECT_EQ(result.folderSamples, *samples);
}

// The used-space change between two scans is the newer figure minus the older one, whichever way it went.
TEST(ScanPipeline, TheUsedSpaceChangeHasTheSignOfTheChange) {
    PipelineFixture f;
    constexpr int64_t GiB = 1'073'741'824;
    int64_t free = 400 * GiB;
    ScanPipeline pipeline = f.pipeline();
    pipeline.volume = [&free](const std::string&, const std::string&) {
        DiskInfo disk;
        disk.volumeName = "/";
        disk.total = 500 * GiB;
        disk.free = free;
        disk.availableForImportant = free;
        return disk;
    };
    PipelineResult first = runOnce(pipeline);
    EXPECT_EQ(first.history.back().used, 100 * GiB);
    EXPECT_EQ(first.history.back().free, 400 * GiB);
    free -= 30 * GiB;
    PipelineResult grown = runOnce(pipeline, kPipelineNow + 60);
    ASSERT_TRUE(grown.report.changes);
    EXPECT_EQ(grown.report.changes->usedDelta, 30 * GiB);
    EXPECT_EQ(grown.history.back().used, 130 * GiB);
    EXPECT_EQ(found(f.store.load<Snapshot>(Store::File::snapshot), "the snapshot").used, 130 * GiB);
    free += 50 * GiB;
    PipelineResult shrunk = runOnce(pipeline, kPipelineNow + 120);
    ASSERT_TRUE(shrunk.report.changes);
    EXPECT_EQ(shrunk.report.changes->usedDelta, -50 * GiB);
}

// Ctrl-C while the run waits for the developer tools ends the wait at once, and says nothing about them.
TEST(ScanPipeline, ACancelEndsTheProbeWaitAtOnce) {
    PipelineFixture f;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    ScanPipeline pipeline = f.pipeline();
    pipeline.probeWait = 120;
    pipeline.probe = [released](const std::string&) {
        released.wait();
        return ToolSnapshot{};
    };
    CancelToken cancel;
    std::thread canceller;
    const pid_t runner = ::gettid();
    const auto progress = [&](const ScanProgress& p) {
        // The scan has finished its walk: the interrupt arrives once the run has gone to sleep in its wait
        // for the tools (nothing else puts it to sleep after the walk).
        if (p.phase == ScanProgress::Phase::analyzing && !canceller.joinable())
            canceller = std::thread([&cancel, runner] {
                EXPECT_TRUE(eventually([runner] { return asleep(runner); }));
                cancel.cancel();
            });
    };
    ::testing::internal::CaptureStderr();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THROW(pipeline.run(cancel, kPipelineNow, progress), ScanCancelled);
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const std::string err = ::testing::internal::GetCapturedStderr();
    release.set_value();
    if (canceller.joinable()) canceller.join();
    // Far below the two minutes the run would otherwise wait.
    EXPECT_LT(waited, 60.0);
    EXPECT_EQ(err, "");
    EXPECT_FALSE(exists(f.file(Store::File::report)));
}

// A whole-disk scan meets build output that the trash guard would refuse to move: other users' and the
// user's own outside the home (as in /tmp or a /srv checkout), and a project inside the home that this user
// cannot change. None of it is suggested or counted. The scan runs as uid 65534 when the tests run as root,
// where every folder could be changed.
TEST(ScanPipeline, BuildOutputTheGuardWouldRefuseIsNotSuggested) {
    PipelineFixture f;
    ScopedEnv data("XDG_DATA_HOME", (f.tmp / "xdg").c_str());
    const std::string root = f.tree.root();
    f.tree.file("tmp/bob/app/Cargo.toml", 100)
        .file("tmp/bob/app/target/debug/app", 2 * MB)
        .file("tmp/ann/app/Cargo.toml", 100)
        .file("tmp/ann/app/target/debug/app", 2 * MB)
        .file("home/ann/code/locked/Cargo.toml", 100)
        .file("home/ann/code/locked/target/debug/app", 2 * MB);
    ::chmod((root + "/tmp/bob/app").c_str(), 0555);
    ::chmod((root + "/tmp/bob").c_str(), 0555);
    ::chmod(f.tmp.path().c_str(), 0755);
    makeDirs(f.store.directory(), 0700);
    if (::getuid() == 0) {
        for (const char* path : {"tmp/ann", "tmp/ann/app", "tmp/ann/app/target", "tmp/ann/app/target/debug"})
            ASSERT_EQ(::chown((root + "/" + path).c_str(), 65534, 65534), 0) << path;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(f.home)) {
            if (entry.path().string().starts_with(f.home + "/code/locked")) continue;
            ASSERT_EQ(::lchown(entry.path().c_str(), 65534, 65534), 0) << entry.path();
        }
        ASSERT_EQ(::chown(f.home.c_str(), 65534, 65534), 0);
        ASSERT_EQ(::chown(f.store.directory().c_str(), 65534, 65534), 0);
    }
    ::chmod((f.home + "/code/locked").c_str(), 0555);
    ScanPipeline pipeline = f.pipeline();
    pipeline.withinReach = TrashService::standard(f.home, f.store).reach();
    ASSERT_EQ(runInChildAsNobody([&] {
                  try {
                      runOnce(pipeline);
                  } catch (...) {
                      return 1;
                  }
                  return 0;
              }),
              0);
    // The store reads only a data folder of the user's own.
    if (::getuid() == 0) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(f.store.directory()))
            ASSERT_EQ(::lchown(entry.path().c_str(), 0, 0), 0);
        ASSERT_EQ(::chown(f.store.directory().c_str(), 0, 0), 0);
    }
    ::chmod((f.home + "/code/locked").c_str(), 0755);

    auto report = f.store.load<ScanReport>(Store::File::report);
    ASSERT_TRUE(report);
    EXPECT_FALSE(hasItem(*report, root + "/tmp/bob/app/target"));
    EXPECT_FALSE(hasItem(*report, root + "/tmp/ann/app/target"));
    EXPECT_FALSE(hasItem(*report, f.home + "/code/locked/target"));
    EXPECT_TRUE(hasItem(*report, f.home + "/code/site/node_modules"));
    EXPECT_TRUE(hasItem(*report, f.home + "/.npm/_cacache"));
    // The history's reclaimable figures are those of the items offered.
    auto history = f.store.load<std::vector<HistoryEntry>>(Store::File::history);
    ASSERT_TRUE(history && history->size() == 1);
    const CleanupSummary summary(report->items, std::set<std::string>{});
    EXPECT_EQ(history->front().reclaimableSafe, summary.safe);
    EXPECT_EQ(history->front().reclaimableReview, summary.review);
}

// A home whose own name is not UTF-8, planned down to its folders as a whole-disk scan plans it: its
// suggestions carry the name's bytes, so each one names an item that is there.
TEST(ScanPipeline, AHomeNamedInAnotherEncodingGetsItsSuggestions) {
    TempDir tmp;
    makeDirs(tmp / "root");
    FixtureTree tree(tmp / "root");
    const std::string home = tmp / "root/home/j\xE9r";
    tree.file("home/j\xE9r/.npm/_cacache/index", 12 * MB)
        .file("home/j\xE9r/code/site/package.json", 100)
        .file("home/j\xE9r/code/site/node_modules/react/index.js", 3 * MB);
    ScanConfiguration config(tree.root(), std::nullopt, home);
    config.splitPoints = {tmp / "root/home", home};
    ScanPipeline pipeline(Store(tmp / "data"), config, NotificationSettings{}, true, ScanTrigger::manual);
    pipeline.probe = [](const std::string&) { return ToolSnapshot{}; };
    const ScanReport report = runOnce(pipeline).report;
    EXPECT_TRUE(hasItem(report, home + "/.npm/_cacache"));
    EXPECT_TRUE(hasItem(report, home + "/code/site/node_modules"));
    for (const CleanupItem& item : report.items) EXPECT_TRUE(exists(item.path)) << item.path;
    // The saved report names the same home, so what is read from it finds the home's folders.
    const ScanReport saved = found(Store(tmp / "data").load<ScanReport>(Store::File::report), "the report");
    EXPECT_EQ(saved.home, home);
    EXPECT_NE(saved.tree.node(saved.home), nullptr);
}

// A folder that was slow is split by the next scan whatever its name: its time is read back under its bytes.
TEST(ScanPipeline, ASlowFolderNamedInAnotherEncodingIsSplit) {
    const auto tasks = [](bool wasSlow) {
        PipelineFixture f;
        f.tree.file("home/ann/slow\xFF/p/a", 5000).file("home/ann/slow\xFF/q/a", 5000);
        // The way down is split either way.
        Timings timings{{f.tmp / "root/home", 5.0}, {f.home, 5.0}};
        if (wasSlow) timings.emplace(f.home + "/slow\xFF", 5.0);
        f.store.save(json::pathKeyed(timings), Store::File::timings);
        return runOnce(f.pipeline()).report.taskCount;
    };
    // Split, its two folders are walked apart.
    EXPECT_EQ(tasks(true), tasks(false) + 1);
}

// A data folder that cannot be written fails before the scan, naming the folder.
TEST(ScanPipeline, AnUnwritableDataFolderFailsBeforeTheScan) {
    PipelineFixture f;
    const std::string data = f.tmp / "read-only";
    makeDirs(data, 0700);
    writeFile(data + "/scan.lock", "");
    if (getuid() == 0) {
        ASSERT_EQ(::chown(data.c_str(), 65534, 65534), 0);
        ASSERT_EQ(::chown((data + "/scan.lock").c_str(), 65534, 65534), 0);
    }
    ::chmod(data.c_str(), 0500);
    ::chmod(f.tmp.path().c_str(), 0755);
    ScanPipeline pipeline = f.pipeline();
    pipeline.store = Store(data);
    int status = runInChildAsNobody([&] {
        try {
            runOnce(pipeline);
        } catch (const PipelineError& error) {
            if (error.which() != PipelineError::Case::dataFolder) return 2;
            return std::string(error.what()) ==
                           "Can't write to the Corvalen data folder " + data + ": " + systemErrorText(EACCES)
                       ? 0
                       : 3;
        } catch (...) {
            return 4;
        }
        return 1;
    });
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(exists(data + "/report.json"));
}

// Files that writers killed mid-write left behind are removed by the next scan: the store's own, their
// side files', the hash cache's and the photo's. A living writer's, one changed within the hour (its writer
// may run in another PID namespace) and anything not ours stay.
TEST(ScanPipeline, TemporaryFilesOfDeadWritersAreRemoved) {
    PipelineFixture f;
    const std::string dead = std::to_string(endedProcess());
    const std::string own = std::to_string(getpid());
    const std::vector<std::string> stale = {
        "report.json.tmp-" + dead + "-123", "trash-journal.json.tmp-" + dead + "-4294967295",
        "history.json.unreadable.tmp-" + dead + "-9", "duplicate-hashes.plist.tmp-" + dead + "-1",
        "profile-photo.png.tmp-" + dead + "-2"};
    const std::vector<std::string> kept = {
        "history.json.tmp-" + own + "-77", "notes.txt.tmp-" + dead + "-1",
        "report.json.tmp-" + dead + "-x",  "report.json.tmp-" + dead,
        "report.json.corrupt-12",          "keep.json.unreadable.tmp-" + dead};
    const std::string recent = "snapshot.json.tmp-" + dead + "-3";
    const timespec hoursAgo[2] = {{::time(nullptr) - 7200, 0}, {::time(nullptr) - 7200, 0}};
    for (const auto& name : stale) writeFile(f.store.directory() + "/" + name, "half");
    for (const auto& name : kept) writeFile(f.store.directory() + "/" + name, "other");
    for (const auto& name : stale)
        ::utimensat(AT_FDCWD, (f.store.directory() + "/" + name).c_str(), hoursAgo, 0);
    for (const auto& name : kept)
        ::utimensat(AT_FDCWD, (f.store.directory() + "/" + name).c_str(), hoursAgo, 0);
    writeFile(f.store.directory() + "/" + recent, "being written");
    runOnce(f.pipeline());
    for (const auto& name : stale) EXPECT_FALSE(exists(f.store.directory() + "/" + name)) << name;
    for (const auto& name : kept) EXPECT_TRUE(exists(f.store.directory() + "/" + name)) << name;
    EXPECT_TRUE(exists(f.store.directory() + "/" + recent));
}
