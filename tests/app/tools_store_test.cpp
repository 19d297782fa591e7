// The tools store with its inventories put in by the test: one load per report, forced reloads, reset and
// loads that a newer one overtakes, the duplicate search (one at a time, Stop, a search after a reset, the
// listing limit, the finder's home and minimum), the sets without some copies, the staged apps load, and
// forgetting trashed apps and leftovers.
#include <QSignalSpy>
#include <QtTest/QtTest>

#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "fixtures/temp_dir.h"
#include "services/tools_store.h"
#include "support/answers.h"
#include "support/app_test.h"
#include "support/fakes.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace tools_store_test {

// The FixedClock and the scan reports share this time, so expected values can be worked out
// exactly: the orphan search must receive this very number, and other reports are dated 1 or 60
// seconds after it.
constexpr double kNow = 1'800'000'000.0;

// A gate a worker thread waits at until the test opens it.
struct Fixture {
    // Declared first because the members after it are initialised in order and `home` is built
    // from it; it is also destroyed last.
    TempDir tmp;
    std::string home = tmp / "home";
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(kNow);

    // Makes the home and the parent folder of the store's "data/Corvalen"; the last folder of that
    // path is not made here.
    Fixture() {
        makeDirs(home);
        makeDirs(tmp / "data");
    }

    // The closures hold their own copies of the home path and the Store, not references into the
    // fixture. The clock is shared: whatever is built from one fixture reads the same FixedClock.
    Services services() const {
        Services services;
        services.home = [home = home] { return home; };
        services.store = [store = Store(tmp / "data/Corvalen")] { return store; };
        services.clock = clock;
        return services;
    }
};

// Sets nothing but the date; the tests stand for "another report" by giving a different one.
std::shared_ptr<const ScanReport> reportAt(double date) {
    auto report = std::make_shared<ScanReport>();
    report->date = date;
    return report;
}

// One model whose name tells the test which load, or which argument, the inventory came from.
ModelInventory inventoryNamed(const std::string& name) {
    ModelInventory inventory;
    AIModel model;
    model.name = name;
    inventory.models.push_back(model);
    return inventory;
}

// Keeps the files in the order of `paths`, which the tests compare later. `verified` is set so
// that a test can see whether the mark survives when copies are left out.
DuplicateGroup groupOf(const std::string& hash, const std::vector<std::string>& paths) {
    DuplicateGroup group;
    group.hash = hash;
    group.size = 10;
    group.verified = true;
    for (const std::string& path : paths) group.files.push_back({path, 0, 10});
    return group;
}

// The bundle ID comes from the last path component: "/x/Applications/A3" gives "com.example.A3".
// Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path is used.
InstalledApp appAt(const std::string& path) {
    InstalledApp app;
    app.path = path;
    app.name = path;
    app.bundleID = "com.example." + path.substr(path.rfind('/') + 1);
    return app;
}

std::vector<std::string> pathsOf(const DuplicateGroup& group) {
    std::vector<std::string> paths;
    for (const auto& file : group.files) paths.push_back(file.path);
    return paths;
}

// Qt Test runs each private slot as a test function, and each one builds its own Fixture and
// store, so no state passes between them. The seams replace the real scans and may run on worker
// threads. Their answers reach the store through the event loop, which is why results are awaited
// with QTRY macros, while a plain QCOMPARE or QVERIFY right after a call checks what the call did
// before returning.
class ToolsStoreTest : public QObject {
    Q_OBJECT

  private slots:
    void oneLoadPerReport() {
        Fixture f;
        // Atomic because the seam counts on a worker thread. Declared before the store, so it is
        // destroyed after it: the seam holds a reference to it.
        std::atomic<int> scans = 0;
        ToolsStore::Seams seams;
        seams.aiModels = [&scans](const std::string& home) {
            ++scans;
            return inventoryNamed(home);
        };
        ToolsStore store(f.services(), seams);
        const auto report = reportAt(kNow);
        int done = 0;

        // A second call for the same report while the first loads returns at once.
        store.load(Route::aiModels, report, {}, false, [&done] { ++done; });
        store.load(Route::aiModels, report, {}, false, [&done] { ++done; });
        // No event loop has run since the two calls, so this 1 is the second call's callback, made
        // before load() returned. The first call's callback comes with its answer and makes it 2.
        QCOMPARE(done, 1);
        QTRY_COMPARE(done, 2);
        QVERIFY(store.modelInventory());
        // The seam names the model after the folder it was given, so this shows that the store
        // passes on the home from its Services.
        QCOMPARE(store.modelInventory()->models.front().name, f.home);
        QCOMPARE(scans.load(), 1);

        // The fourth argument forces the load: the same report is scanned again, although its
        // inventory is already there.
        store.load(Route::aiModels, report, {}, true, [&done] { ++done; });
        QTRY_COMPARE(done, 3);
        QCOMPARE(scans.load(), 2);

        // After a reset the page loads again; so it does for another report.
        store.reset();
        QVERIFY(!store.modelInventory());
        store.load(Route::aiModels, report, {}, false, [&done] { ++done; });
        QTRY_COMPARE(done, 4);
        QCOMPARE(scans.load(), 3);
        store.load(Route::aiModels, reportAt(kNow + 1), {}, false, [&done] { ++done; });
        QTRY_COMPARE(done, 5);
        QCOMPARE(scans.load(), 4);
        // Pages without an inventory finish at once.
        store.load(Route::largeFiles, report, {}, false, [&done] { ++done; });
        QCOMPARE(done, 6);
    }

    // Each seam stamps what it was given into its answer, so the checks on the store's results
    // also show which arguments travelled from one stage to the next.
    void projectsSystemDataAndDocker() {
        Fixture f;
        std::atomic<int> systemReads = 0;
        ToolsStore::Seams seams;
        seams.projects = [](const std::vector<CleanupItem>& items) {
            std::vector<DevProject> projects;
            for (const CleanupItem& item : items) {
                DevProject project;
                project.path = item.path;
                projects.push_back(project);
            }
            return projects;
        };
        // Writes the limit into the name, so that the number the store passes can be read from the
        // published projects.
        seams.withGit = [](std::vector<DevProject> projects, int limit) {
            for (DevProject& project : projects) project.name = "git " + std::to_string(limit);
            return projects;
        };
        seams.systemFigures = [] {
            LinuxSystemData::Figures figures;
            figures.packageTool = LinuxSystemData::PackageTool::dnf;
            return figures;
        };
        // Joins the report's date and the package tool's number into the id, which proves that
        // both the report and the answer of systemFigures arrive here.
        seams.systemParts = [&systemReads](const ScanReport& report,
                                           const LinuxSystemData::Figures& figures) {
            ++systemReads;
            SystemDataPart part;
            part.id =
                std::to_string(report.date) + "/" + std::to_string(static_cast<int>(figures.packageTool));
            return std::vector<SystemDataPart>{part};
        };
        seams.docker = [](const std::string&) {
            DockerReport report;
            report.running = true;
            return report;
        };
        ToolsStore store(f.services(), seams);
        QSignalSpy projectChanges(&store, &ToolsStore::devProjectsChanged);

        CleanupItem item;
        item.path = "/p/node_modules";
        bool done = false;
        store.load(Route::projects, reportAt(kNow), {item}, false, [&done] { done = true; });
        // The projects show at once, without git state; then with it, for the first 40.
        QCOMPARE(store.devProjects()->front().path, "/p/node_modules");
        // The empty name shows that withGit has not been applied yet: load() publishes the bare
        // projects before it returns, and the event loop has not run since.
        QCOMPARE(store.devProjects()->front().name, "");
        QTRY_VERIFY(done);
        QCOMPARE(store.devProjects()->front().name, "git 40");
        // One signal for the bare list and one for the list with git state.
        QCOMPARE(projectChanges.count(), 2);

        // Without a report System Data loads nothing.
        done = false;
        // The callback still runs, and before load() returns, so a caller waiting for it does not
        // hang when there is no report. The count of 0 shows that systemParts was not called.
        store.load(Route::systemData, nullptr, {}, false, [&done] { done = true; });
        QVERIFY(done);
        QVERIFY(!store.systemParts());
        QCOMPARE(systemReads.load(), 0);
        done = false;
        store.load(Route::systemData, reportAt(kNow), {}, false, [&done] { done = true; });
        QTRY_VERIFY(done);
        // Both sides format the date with std::to_string(double), so the id is
        // "1800000000.000000/2". The 2 is the numeric value of PackageTool::dnf, so reordering
        // that enum changes this check.
        QCOMPARE(store.systemParts()->front().id, std::to_string(kNow) + "/2");

        done = false;
        store.load(Route::docker, reportAt(kNow), {}, false, [&done] { done = true; });
        QTRY_VERIFY(done);
        QVERIFY(store.docker()->running);
    }

    void aNewerLoadWins() {
        Fixture f;
        Gate slow;
        std::atomic<int> calls = 0;
        ToolsStore::Seams seams;
        seams.aiModels = [&](const std::string&) {
            // The atomic increment gives each call its own number: the first waits at the gate and
            // answers "old" late, the others answer "new" at once.
            if (++calls == 1) {
                slow.wait();
                return inventoryNamed("old");
            }
            return inventoryNamed("new");
        };
        ToolsStore store(f.services(), seams);
        bool oldDone = false;
        bool newDone = false;

        // The old report's load is still running when a forced reload for a newer one finishes first.
        store.load(Route::aiModels, reportAt(kNow), {}, false, [&] { oldDone = true; });
        // The first load must have reached the gate before the second starts. Otherwise the second
        // could take call number 1 and be the one that is held.
        QTRY_COMPARE(slow.waiting(), 1);
        store.load(Route::aiModels, reportAt(kNow + 60), {}, true, [&] { newDone = true; });
        QTRY_VERIFY(newDone);
        QCOMPARE(store.modelInventory()->models.front().name, "new");
        slow.open();
        // The overtaken load has to get its chance to answer first; without this wait the checks
        // below would pass merely because "old" had not arrived yet.
        QVERIFY(waitForAnswers({&store}));
        QCOMPARE(store.modelInventory()->models.front().name, "new");
        // The callback of an overtaken load is not called, so a caller must not rely on it for
        // cleaning up.
        QVERIFY(!oldDone);

        // A load still running when the report is replaced publishes nothing.
        Gate again;
        seams.aiModels = [&](const std::string&) {
            again.wait();
            return inventoryNamed("stale");
        };
        ToolsStore second(f.services(), seams);
        second.load(Route::aiModels, reportAt(kNow), {}, false);
        QTRY_COMPARE(again.waiting(), 1);
        // Here no newer load takes over: the reset alone has to make the running load's answer
        // void.
        second.reset();
        again.open();
        QVERIFY(waitForAnswers({&second}));
        QVERIFY(!second.modelInventory());
    }

    void oneDuplicateSearchAtATime() {
        Fixture f;
        Gate listing;
        std::atomic<int> finds = 0;
        ToolsStore::Seams seams;
        // Reports 2000 files and then stays at the gate, so the test can look at a search that is
        // in the middle of its listing.
        seams.listFiles = [&listing](const std::string&, const std::string&, int64_t, int64_t,
                                     const CancelToken&, const std::function<void(int64_t)>& listed) {
            listed(2000);
            listing.wait();
            return DuplicateFinder::Listing{};
        };
        // Takes any arguments, since only the number of calls matters here.
        seams.findDuplicates = [&finds](auto&&...) {
            ++finds;
            return std::vector<DuplicateGroup>{};
        };
        ToolsStore store(f.services(), seams);
        store.findDuplicates(f.home + "/Downloads", 5'000'000);
        const auto token = store.duplicateCancel();
        QVERIFY(token);
        // The count is there, at 0, as soon as the call returns; a search over a folder differs in
        // this from one over the large files, which has no listed count.
        QCOMPARE(store.duplicateProgress()->listedFiles, std::optional<int64_t>(0));
        QTRY_COMPARE(store.duplicateProgress()->listedFiles, std::optional<int64_t>(2000));

        // A second request changes nothing: scope, progress and token stay the running search's.
        store.findDuplicates(std::vector<LargeFile>{{"/x", 200'000'000, 0, 0}});
        // The request is of the other kind on purpose: had it been accepted, the scope would have
        // turned into largeFiles() and the listed count would have gone.
        QCOMPARE(store.duplicateCancel(), token);
        QCOMPARE(store.duplicateScope(),
                 ToolsStore::DuplicateScope::inFolder(f.home + "/Downloads", 5'000'000));
        QCOMPARE(store.duplicateProgress()->listedFiles, std::optional<int64_t>(2000));

        listing.open();
        QTRY_VERIFY(!store.isSearchingDuplicates());
        QVERIFY(!store.duplicateCancel());
        // Still one call after the search has ended: the second request was dropped, not kept for
        // later.
        QCOMPARE(finds.load(), 1);
        // A search that finds nothing leaves an empty vector, not an empty optional; the empty
        // optional is what remains after a reset.
        QCOMPARE(store.duplicateGroups(),
                 std::optional<std::vector<DuplicateGroup>>(std::vector<DuplicateGroup>{}));
    }

    void stopDuringListingKeepsTheOldSets() {
        Fixture f;
        auto listing = std::make_shared<Gate>();
        std::atomic<int> finds = 0;
        // Chooses the phase as well as the answer: while true, the listing returns at once and
        // says it was cut short; when false, it waits at the gate and says it was complete. It is
        // a plain bool read by the worker, so it is changed only while no search runs.
        bool truncate = true;
        ToolsStore::Seams seams;
        seams.listFiles = [&](const std::string&, const std::string&, int64_t, int64_t, const CancelToken&,
                              const std::function<void(int64_t)>&) {
            if (!truncate) listing->wait();
            return DuplicateFinder::Listing{{}, truncate};
        };
        seams.findDuplicates = [&finds](auto&&...) {
            ++finds;
            return std::vector<DuplicateGroup>{groupOf("h", {"/a", "/b"})};
        };
        ToolsStore store(f.services(), seams);
        store.findDuplicates(f.home, 1);
        QTRY_VERIFY(!store.isSearchingDuplicates());
        QCOMPARE(store.duplicateGroups()->size(), size_t(1));
        QVERIFY(store.duplicateListTruncated());

        truncate = false;
        store.findDuplicates(f.home, 1);
        QTRY_COMPARE(listing->waiting(), 1);
        // The stop comes while the listing is held, so the token is cancelled before the listing
        // returns. The finder must then not start, which is why `finds` stays at 1.
        store.stopDuplicates();
        listing->open();
        QTRY_VERIFY(!store.isSearchingDuplicates());
        QVERIFY(!store.duplicateCancel());
        QCOMPARE(finds.load(), 1);
        QCOMPARE(store.duplicateGroups()->size(), size_t(1));
        // The stopped listing came back with false, so a true here shows that its flag was
        // discarded together with the rest of its answer.
        QVERIFY(store.duplicateListTruncated());
    }

    void aSearchAfterResetKeepsItsOwnToken() {
        Fixture f;
        Gate first;
        Gate second;
        std::atomic<int> lists = 0;
        ToolsStore::Seams seams;
        // The first listing waits at one gate and later ones at the other, so the test decides
        // which search ends first.
        seams.listFiles = [&](const std::string&, const std::string&, int64_t, int64_t, const CancelToken&,
                              const std::function<void(int64_t)>&) {
            (++lists == 1 ? first : second).wait();
            return DuplicateFinder::Listing{};
        };
        seams.findDuplicates = [](auto&&...) {
            return std::vector<DuplicateGroup>{groupOf("n", {"/c", "/d"})};
        };
        ToolsStore store(f.services(), seams);
        store.findDuplicates(f.home, 1);
        // The test keeps its own pointer to the token, so that it can still ask it after the
        // reset.
        const auto cancelled = store.duplicateCancel();
        // Makes sure the first search has taken listing number 1; if the reset came earlier, the
        // second search could end up at the first gate.
        QTRY_COMPARE(first.waiting(), 1);
        store.reset();
        QVERIFY(cancelled->isCancelled());
        QVERIFY(!store.isSearchingDuplicates());

        store.findDuplicates(f.home, 1);
        const auto running = store.duplicateCancel();
        QTRY_COMPARE(second.waiting(), 1);
        // Opened only once the new search is waiting at its own gate, so the old one is certain to
        // end while the new one runs.
        first.open();
        // The cancelled search has answered; the new one still runs.
        QTRY_COMPARE(pendingAnswers(store), 1);
        // The cancelled search's end leaves the new one's token and progress alone: its Stop still works.
        QCOMPARE(store.duplicateCancel(), running);
        QVERIFY(store.isSearchingDuplicates());
        second.open();
        QTRY_VERIFY(!store.isSearchingDuplicates());
        QCOMPARE(store.duplicateGroups()->front().hash, "n");
        // The new search finished under a token of its own, which the earlier cancellation did not
        // touch.
        QVERIFY(!running->isCancelled());
    }

    void theFinderGetsItsHomeMinimumAndLimit() {
        Fixture f;
        // Five files in a folder of the home; a limit of three cuts the listing short.
        for (int i = 0; i < 5; ++i) writeFileOfSize(f.home + "/Downloads/f" + std::to_string(i), 2000);
        struct Call {
            size_t files = 0;
            std::optional<std::string> home;
            int64_t minimum = 0;
            std::vector<int64_t> sizes;
        };
        // The list and its mutex are shared with the finder's closure, so they live as long as
        // either side needs them.
        auto calls = std::make_shared<std::vector<Call>>();
        auto mutex = std::make_shared<std::mutex>();
        ToolsStore::Seams seams;
        seams.listingLimit = 3;
        seams.findDuplicates = [calls, mutex](const std::vector<DuplicateFinder::ListedFile>& files,
                                              const std::optional<std::string>& home, int64_t minimum,
                                              DuplicateCache*, const CancelToken&,
                                              const std::function<void(const DuplicateProgress&)>&) {
            std::vector<int64_t> sizes;
            for (const auto& file : files) sizes.push_back(file.size);
            std::lock_guard<std::mutex> lock(*mutex);
            calls->push_back({files.size(), home, minimum, std::move(sizes)});
            return std::vector<DuplicateGroup>{};
        };
        ToolsStore store(f.services(), seams);

        store.findDuplicates(f.home + "/Downloads", 1000);
        QTRY_VERIFY(!store.isSearchingDuplicates());
        QVERIFY(store.duplicateListTruncated());
        // Read without the mutex: the search is over by now, so no finder call is writing to the
        // list.
        QCOMPARE(calls->back().files, size_t(3));
        QCOMPARE(calls->back().home, std::optional<std::string>(f.home));
        QCOMPARE(calls->back().minimum, int64_t(1000));

        // The home folder itself gets the home; a folder beside it (even one whose name starts alike) none.
        store.findDuplicates(f.home, 1000);
        QTRY_VERIFY(!store.isSearchingDuplicates());
        QCOMPARE(calls->back().home, std::optional<std::string>(f.home));
        makeDirs(f.home + "-other");
        // As text, "…/home-other" begins with "…/home", so a plain prefix comparison would take it
        // for a folder inside the home. The missing home shows that whole path components count.
        store.findDuplicates(f.home + "-other", 1000);
        QTRY_VERIFY(!store.isSearchingDuplicates());
        QCOMPARE(calls->back().home, std::nullopt);
        // The folder is empty, so nothing was cut short; the true left by the search before it has
        // been replaced.
        QVERIFY(!store.duplicateListTruncated());

        // The large files: no listed count, 100 MiB, the store's home; each listed by the length of its
        // contents, not the room the report says it takes, and one gone since the scan left out.
        writeFileOfSize(f.home + "/big/a", 3000);
        writeFileOfSize(f.home + "/big/b", 4000);
        QSignalSpy progress(&store, &ToolsStore::duplicateProgressChanged);
        // Three files go in and two reach the finder: 200,000,000 becomes 3000 and 200,004,096
        // becomes 4000, the lengths on disk. Both are far below the minimum, yet they are passed
        // on, so the store itself does not filter by it.
        store.findDuplicates(std::vector<LargeFile>{{f.home + "/big/a", 200'000'000, 5, 0},
                                                    {f.home + "/big/gone", 200'000'000, 6, 0},
                                                    {f.home + "/big/b", 200'004'096, 7, 0}});
        QCOMPARE(store.duplicateScope(), ToolsStore::DuplicateScope::largeFiles());
        QVERIFY(!store.duplicateProgress()->listedFiles);
        QTRY_VERIFY(!store.isSearchingDuplicates());
        QCOMPARE(calls->back().files, size_t(2));
        QCOMPARE(calls->back().sizes, (std::vector<int64_t>{3000, 4000}));
        QCOMPARE(calls->back().minimum, ToolsStore::kLargeFilesMinimum);
        QCOMPARE(calls->back().home, std::optional<std::string>(f.home));
    }

    // A folder that is a symbolic link (a suggested ~/Downloads kept on another disk) is searched where it
    // leads, resolved as the command line and the agent tool resolve it; the home rule is decided there.
    void aLinkedFolderIsSearchedWhereItLeads() {
        Fixture f;
        makeDirs(f.home + "/Real/Downloads");
        makeDirs(f.tmp / "disk/Downloads");
        // symlink() returns 0 on success. This link stays inside the home, while the next one
        // leaves it, though both links lie in the home themselves.
        QCOMPARE(::symlink((f.home + "/Real/Downloads").c_str(), (f.home + "/Downloads").c_str()), 0);
        QCOMPARE(::symlink((f.tmp / "disk/Downloads").c_str(), (f.home + "/Away").c_str()), 0);
        struct Call {
            std::string root;
            std::optional<std::string> home;
        };
        auto calls = std::make_shared<std::vector<Call>>();
        auto mutex = std::make_shared<std::mutex>();
        ToolsStore::Seams seams;
        seams.listFiles = [calls, mutex](const std::string& root, const std::string&, int64_t, int64_t,
                                         const CancelToken&, const std::function<void(int64_t)>&) {
            std::lock_guard<std::mutex> lock(*mutex);
            // The listing adds the entry and the finder then completes it through back(). This
            // relies on each search listing before it compares, and on one search running at a
            // time.
            calls->push_back({root, std::nullopt});
            return DuplicateFinder::Listing{};
        };
        seams.findDuplicates = [calls, mutex](const std::vector<DuplicateFinder::ListedFile>&,
                                              const std::optional<std::string>& home, int64_t,
                                              DuplicateCache*, const CancelToken&,
                                              const std::function<void(const DuplicateProgress&)>&) {
            std::lock_guard<std::mutex> lock(*mutex);
            calls->back().home = home;
            return std::vector<DuplicateGroup>{};
        };
        ToolsStore store(f.services(), seams);

        store.findDuplicates(f.home + "/Downloads", 1000);
        QTRY_VERIFY(!store.isSearchingDuplicates());
        // The scope keeps the path as it was asked for; only the listing works on the resolved
        // one.
        QCOMPARE(store.duplicateScope(), ToolsStore::DuplicateScope::inFolder(f.home + "/Downloads", 1000));
        QCOMPARE(calls->back().root, f.home + "/Real/Downloads");
        QCOMPARE(calls->back().home, std::optional<std::string>(f.home));

        store.findDuplicates(f.home + "/Away", 1000);
        QTRY_VERIFY(!store.isSearchingDuplicates());
        // By its own path this folder is in the home, but it leads to "disk/Downloads" outside it,
        // so the finder gets no home.
        QCOMPARE(calls->back().root, f.tmp / "disk/Downloads");
        QCOMPARE(calls->back().home, std::nullopt);
    }

    void hashingProgressIsThrottled() {
        Fixture f;
        auto now = std::make_shared<std::atomic<double>>(0.0);
        Gate end;
        ToolsStore::Seams seams;
        // The throttle reads this hand-set clock, so the result does not depend on how fast the
        // machine is.
        seams.monotonic = [now] { return now->load(); };
        seams.findDuplicates = [now, &end](const std::vector<DuplicateFinder::ListedFile>&,
                                           const std::optional<std::string>&, int64_t, DuplicateCache*,
                                           const CancelToken&,
                                           const std::function<void(const DuplicateProgress&)>& progress) {
            // Passes (the first), dropped twice (within 0.1 s of it), passes (0.125 s after it).
            int64_t step = 0;
            // The times are sums of powers of two and so exact as doubles. The gaps to the first
            // are 0.0625, 0.09375 and 0.125: two below the 0.1 s limit, one above, with no
            // rounding near it.
            for (double at : {1.0, 1.0625, 1.09375, 1.125}) {
                now->store(at);
                progress(DuplicateProgress{++step, 1000, std::nullopt});
            }
            // Holds the search open, so that its end cannot clear the progress before the test has
            // seen the reports.
            end.wait();
            return std::vector<DuplicateGroup>{};
        };
        ToolsStore store(f.services(), seams);
        std::vector<int64_t> seen;
        connect(&store, &ToolsStore::duplicateProgressChanged, &store, [&] {
            // The signal can also mean that there is no progress any more, so the value is checked
            // before it is read.
            if (store.duplicateProgress()) seen.push_back(store.duplicateProgress()->hashedBytes);
        });
        store.findDuplicates(std::vector<LargeFile>{});
        QTRY_COMPARE(end.waiting(), 1);
        QTRY_COMPARE(seen.size(), size_t(3));
        // The 0 is the starting progress set by the search itself; 1 and 4 are the steps reported
        // at 1.0 and 1.125.
        QCOMPARE(seen, (std::vector<int64_t>{0, 1, 4}));
        end.open();
        QTRY_VERIFY(!store.isSearchingDuplicates());
    }

    void appsLoadInStages() {
        Fixture f;
        Gate ninth;
        std::atomic<int> listings = 0;
        struct OrphanCall {
            size_t apps = 0;
            int quietDays = 0;
            double now = 0;
        };
        // Written by the worker without a lock, so the test reads it only after loading has ended.
        auto orphanCalls = std::make_shared<std::vector<OrphanCall>>();
        ToolsStore::Seams seams;
        seams.installedApps = [&listings](const std::string& home) {
            ++listings;
            std::vector<InstalledApp> apps;
            // Ten apps are two more than one batch of eight, so a second batch is needed.
            for (int i = 0; i < 10; ++i) apps.push_back(appAt(home + "/Applications/A" + std::to_string(i)));
            return apps;
        };
        seams.measure = [&ninth](const std::vector<InstalledApp>& apps) {
            std::vector<int64_t> sizes;
            for (const auto& app : apps) {
                // A8 is the ninth app, counting from A0. Holding it here freezes the load between
                // its first and second batch.
                if (app.path.ends_with("A8")) ninth.wait();
                sizes.push_back(static_cast<int64_t>(app.path.size()));
            }
            return sizes;
        };
        // Answers with a group of two leftovers and a group of one, so that forgetting one item
        // from each shows both outcomes: a group that shrinks and a group that disappears.
        seams.orphans = [orphanCalls](const std::string&, const std::vector<InstalledApp>& installed,
                                      int quietDays, double now) {
            orphanCalls->push_back({installed.size(), quietDays, now});
            OrphanGroup group;
            group.bundleID = "com.gone.app";
            for (const char* path : {"/l/1", "/l/2"}) {
                AppLeftover item;
                item.path = path;
                group.leftovers.push_back(item);
            }
            OrphanGroup single;
            single.bundleID = "com.gone.other";
            single.leftovers.emplace_back();
            single.leftovers.back().path = "/l/3";
            return std::vector<OrphanGroup>{group, single};
        };
        ToolsStore store(f.services(), seams);
        store.setAppsHome(f.home + "/other");
        // Starts at a number no check expects, so the comparison with 0 also fails if appsChanged
        // is never emitted.
        size_t sizesWhenListed = 99;
        connect(&store, &ToolsStore::appsChanged, &store, [&] { sizesWhenListed = store.appSizes().size(); });
        QSignalSpy sizeChanges(&store, &ToolsStore::appSizesChanged);

        store.loadApps(false);
        QVERIFY(store.appsLoading());
        // Even a forced load does not start a second listing while one is running, as the listing
        // count of 1 shows further down.
        store.loadApps(true);
        QTRY_VERIFY(store.apps());
        QCOMPARE(sizesWhenListed, size_t(0));
        // The listing used the home given to setAppsHome, not the one from the Services.
        QCOMPARE(store.apps()->front().path, f.home + "/other/Applications/A0");
        // The first batch of eight is stored before the ninth app is measured.
        QTRY_COMPARE(ninth.waiting(), 1);
        QTRY_COMPARE(store.appSizes().size(), size_t(8));
        QVERIFY(store.appsLoading());
        ninth.open();
        QTRY_VERIFY(!store.appsLoading());
        QCOMPARE(store.appSizes().size(), size_t(10));
        // The signal comes once for each app, not once for each batch.
        QCOMPARE(sizeChanges.count(), 10);
        QCOMPARE(listings.load(), 1);
        QCOMPARE(orphanCalls->size(), size_t(1));
        QCOMPARE(orphanCalls->front().apps, size_t(10));
        QCOMPARE(orphanCalls->front().quietDays, 14);
        QCOMPARE(orphanCalls->front().now, kNow);

        // Listed already: only a forced load lists again.
        store.loadApps(false);
        QVERIFY(!store.appsLoading());

        // Forgetting: an app goes but keeps its size; the last leftover of a group takes the group along.
        const std::string gone = f.home + "/other/Applications/A3";
        // "/l/3" is the only leftover of com.gone.other, so that group goes. "/l/1" leaves
        // com.gone.app with "/l/2", so that group stays with one item.
        store.forgetAppItems({gone, "/l/3", "/l/1"});
        QCOMPARE(store.apps()->size(), size_t(9));
        QVERIFY(store.appSizes().contains(gone));
        QCOMPARE(store.orphans()->size(), size_t(1));
        QCOMPARE(store.orphans()->front().bundleID, "com.gone.app");
        QCOMPARE(store.orphans()->front().leftovers.size(), size_t(1));

        // A reset leaves the apps alone.
        store.reset();
        QVERIFY(store.apps() && store.orphans());
    }

    // A listing cannot see what is in the Trash as it runs: an app moved before the apps were listed is
    // listed again at its Undo, and so is one moved while a listing was under way, which lists again once
    // it ends, without the app.
    void appsMovedWhileNoListingHeldThemComeBackAtTheirUndo() {
        Fixture f;
        // Stands for the apps folder: the test changes it as a move to the Trash or an Undo would,
        // and the listing seam reads it on a worker, hence the mutex.
        struct Disk {
            std::mutex mutex;
            std::set<std::string> apps;
            int listings = 0;
        };
        auto disk = std::make_shared<Disk>();
        const std::string a = f.home + "/Applications/A";
        const std::string b = f.home + "/Applications/B";
        disk->apps = {a, b};
        Gate listing;
        std::atomic<bool> hold = false;
        ToolsStore::Seams seams;
        seams.installedApps = [disk, &listing, &hold](const std::string&) {
            std::vector<InstalledApp> apps;
            {
                // The lock ends with this block, before the wait at the gate. If it were held
                // while waiting, setOnDisk would block the test thread and the gate would never be
                // opened. Reading before the wait also makes a held listing answer with the state
                // from before the move.
                std::lock_guard<std::mutex> lock(disk->mutex);
                ++disk->listings;
                for (const std::string& path : disk->apps) apps.push_back(appAt(path));
            }
            if (hold) listing.wait();
            return apps;
        };
        seams.measure = [](const std::vector<InstalledApp>& apps) {
            return std::vector<int64_t>(apps.size(), 1);
        };
        seams.orphans = [](auto&&...) { return std::vector<OrphanGroup>{}; };
        ToolsStore store(f.services(), seams);
        const auto setOnDisk = [&](const std::string& path, bool there) {
            std::lock_guard<std::mutex> lock(disk->mutex);
            if (there) {
                disk->apps.insert(path);
            } else {
                disk->apps.erase(path);
            }
        };
        // Gives an empty list when the apps were never listed. The order is that of the std::set,
        // sorted by path, so A comes before B.
        const auto listed = [&] {
            std::vector<std::string> paths;
            for (const InstalledApp& app : store.apps().value_or(std::vector<InstalledApp>{}))
                paths.push_back(app.path);
            return paths;
        };

        // Moved before the first listing.
        setOnDisk(a, false);
        // The store has no app list yet, so there is no entry to remove; the path still has to be
        // remembered for the Undo below.
        store.forgetAppItems({a});
        store.loadApps(false);
        QTRY_VERIFY(!store.appsLoading());
        QCOMPARE(listed(), std::vector<std::string>{b});
        setOnDisk(a, true);
        store.appItemsRestored({a});
        // No loadApps call comes before this: appItemsRestored itself starts the new listing.
        QTRY_COMPARE(listed(), (std::vector<std::string>{a, b}));
        QTRY_VERIFY(!store.appsLoading());

        // Moved while a listing that read the disk before runs: listed again once it ends.
        hold = true;
        store.loadApps(true);
        QTRY_COMPARE(listing.waiting(), 1);
        setOnDisk(b, false);
        store.forgetAppItems({b});
        // Cleared before the gate opens, so that the listing that follows the held one does not
        // wait.
        hold = false;
        listing.open();
        // Both conditions are awaited together because the held listing had read A and B; only the
        // state after the second listing counts.
        QTRY_VERIFY(!store.appsLoading() && listed() == std::vector<std::string>{a});
        setOnDisk(b, true);
        store.appItemsRestored({b});
        QTRY_COMPARE(listed(), (std::vector<std::string>{a, b}));
        QTRY_VERIFY(!store.appsLoading());
        // Paths that held no app list nothing again.
        const int listings = disk->listings;
        store.appItemsRestored({f.home + "/Documents"});
        // Checked without running the event loop: for such a path no load is even begun.
        QVERIFY(!store.appsLoading());
        QCOMPARE(disk->listings, listings);
    }

    void noAppsStillLooksForLeftovers() {
        Fixture f;
        std::atomic<int> orphanSearches = 0;
        ToolsStore::Seams seams;
        seams.installedApps = [](const std::string&) { return std::vector<InstalledApp>{}; };
        seams.orphans = [&orphanSearches](auto&&...) {
            ++orphanSearches;
            return std::vector<OrphanGroup>{};
        };
        ToolsStore store(f.services(), seams);
        store.loadApps(true);
        // Loading has to end although there is no app to measure, and the search for leftovers
        // still runs once with an empty list.
        QTRY_VERIFY(!store.appsLoading());
        QCOMPARE(orphanSearches.load(), 1);
        QVERIFY(store.apps() && store.apps()->empty());
        QVERIFY(store.orphans() && store.orphans()->empty());
    }

    // The sets stay as found (what moved is left out where they are shown, so that an Undo brings it back):
    // without some copies, a set of one goes and the others keep their order and mark.
    void duplicatesWithoutCopies() {
        Fixture f;
        ToolsStore::Seams seams;
        seams.findDuplicates = [](auto&&...) {
            return std::vector<DuplicateGroup>{groupOf("two", {"/a", "/b"}),
                                               groupOf("three", {"/c", "/d", "/e"}),
                                               groupOf("kept", {"/f", "/g"})};
        };
        ToolsStore store(f.services(), seams);
        store.findDuplicates(std::vector<LargeFile>{});
        QTRY_VERIFY(store.duplicateGroups());

        // Taking "/a" leaves "two" with one file, so that set goes. "three" keeps "/c" and "/e",
        // "kept" loses nothing, and "/nowhere" is in no set and has no effect.
        const std::set<std::string> gone{"/a", "/d", "/nowhere"};
        const std::vector<DuplicateGroup> groups = DuplicateGroup::without(
            *store.duplicateGroups(), [&](const std::string& path) { return gone.contains(path); });
        // without() returns new groups and leaves the store's own three as they were, which is
        // what lets an Undo show them again.
        QCOMPARE(store.duplicateGroups()->size(), size_t(3));
        QCOMPARE(groups.size(), size_t(2));
        QCOMPARE(groups[0].hash, "three");
        QCOMPARE(pathsOf(groups[0]), (std::vector<std::string>{"/c", "/e"}));
        QVERIFY(groups[0].verified);
        QCOMPARE(groups[1].hash, "kept");

        // reset() forgets the groups and the page inventories, not the scope or the truncation flag.
        store.reset();
        QVERIFY(!store.duplicateGroups());
        QCOMPARE(store.duplicateScope(), ToolsStore::DuplicateScope::largeFiles());
    }
};

CORVALEN_APP_TEST(ToolsStoreTest)
}  // namespace tools_store_test

#include "tools_store_test.moc"
