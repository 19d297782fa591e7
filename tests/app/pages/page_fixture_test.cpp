// The page fixture holds what the pages are built and drawn over: suggestions of every kind a page lists,
// large files of many kinds, hotspots, changes, three months of history with growing folders, trash
// batches whose items really lie in its Trash, the same figures in every fixture, and the hooks pages add
// their own files and figures through.
#include <QtTest/QtTest>

#include <algorithm>
#include <set>

#include "actions/trash_service.h"
#include "analysis/folder_sample.h"
#include "analysis/history_entry.h"
#include "analysis/snapshot.h"
#include "fixtures/temp_dir.h"
#include "model/file_kind.h"
#include "storage/keep_list.h"
#include "support/app_test.h"
#include "support/page_fixture.h"
#include "support/paths.h"
#include "tools/docker_report.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace page_fixture_test {

// Gives a pointer into `report.items`, so the report must outlive it: callers keep the report in a
// local rather than passing a temporary. Null means no item has exactly that path.
const CleanupItem* itemAt(const ScanReport& report, const std::string& path) {
    auto it = std::find_if(report.items.begin(), report.items.end(),
                           [&](const CleanupItem& item) { return item.path == path; });
    return it == report.items.end() ? nullptr : &*it;
}

// An override for the folder holding the file wins; only without one does the file's own name
// decide the kind.
FileKind kindOf(const std::string& path) {
    return fileKindOverride(parentPath(path)).value_or(fileKindOf(lastComponent(path)));
}

// The report with the fixture's own folder taken out of every path, to compare two fixtures.
std::vector<std::string> itemRows(const PageFixture& f) {
    std::vector<std::string> rows;
    // Rows keep the report's order, so two fixtures that list the same items in a different order
    // compare as unequal. Each path is cut by the length of the home alone, which relies on every
    // listed path lying below it.
    const ScanReport report = f.savedReport();
    for (const CleanupItem& item : report.items)
        rows.push_back(item.path.substr(f.home.size()) + "|" + item.title + "|" + std::to_string(item.size) +
                       "|" + std::to_string(item.modified.value_or(0)));
    for (const LargeFile& file : report.largeFiles)
        rows.push_back(file.path.substr(f.home.size()) + "|" + std::to_string(file.size) + "|" +
                       std::to_string(file.modified));
    for (const Hotspot& hotspot : report.hotspots)
        rows.push_back(hotspot.path.substr(f.home.size()) + "|" + std::to_string(hotspot.size));
    return rows;
}

// The folder pictures and changes of the saved data below the fixture's home, its own folder taken out of
// every path: the snapshot, each folder sample and the report's changes.
std::vector<std::string> pictureRows(const PageFixture& f) {
    std::vector<std::string> rows;
    // The slash after the home keeps out the home itself and any neighbour that merely begins
    // alike: with a home of /t/x, /t/x/a is kept and /t/xy/a is not. The folders above the home
    // are dropped too, as they differ between fixtures.
    const auto add = [&](const std::string& what, const std::string& path, int64_t size) {
        if (path.starts_with(f.home + "/"))
            rows.push_back(what + path.substr(f.home.size()) + "|" + std::to_string(size));
    };
    // `value_or` returns a Snapshot by value, and the loop's reference to its `sizes` member keeps
    // that temporary alive until the loop ends. Without a stored snapshot there are simply no
    // rows.
    for (const auto& [path, size] : f.store.load<Snapshot>(Store::File::snapshot).value_or(Snapshot{}).sizes)
        add("snapshot|", path, size);
    const auto samples = f.store.load<std::vector<FolderSample>>(Store::File::folderHistory);
    for (const FolderSample& sample : samples.value_or(std::vector<FolderSample>{}))
        for (const auto& [path, size] : sample.sizes) add("sample|", path, size);
    const ScanReport report = f.savedReport();
    if (report.changes)
        for (const Change& change : report.changes->items)
            add("change|" + std::string(rawValue(change.status)) + "|", change.path, change.delta);
    return rows;
}

// Each test builds its own PageFixture, so trashing, undoing or added files in one test cannot
// change what another sees. Tests that only read the saved report use the fixture as constructed;
// those that need the scanner or the trash call `openModel()` first.
class PageFixtureTest : public QObject {
    Q_OBJECT

  private slots:
    void theReportHoldsWhatThePagesList() {
        PageFixture f;
        const ScanReport report = f.savedReport();
        QCOMPARE(report.date, PageFixture::kScanned);
        // Compares the used space, the difference of the two figures, not total and free one by
        // one.
        QCOMPARE(report.disk.total - report.disk.free, PageFixture::kDiskTotal - PageFixture::kDiskFree);

        std::set<CleanupCategory> categories;
        std::set<Safety> safeties;
        for (const CleanupItem& item : report.items) {
            categories.insert(item.category);
            safeties.insert(item.safety);
        }
        // Each of these nine must occur at least once; the label in the message tells which is
        // absent. Further categories would not fail the test.
        for (CleanupCategory category :
             {CleanupCategory::javascript, CleanupCategory::python, CleanupCategory::aiModels,
              CleanupCategory::containers, CleanupCategory::agents, CleanupCategory::packageCaches,
              CleanupCategory::buildOutput, CleanupCategory::appCaches, CleanupCategory::downloads})
            QVERIFY2(categories.count(category), label(category).data());
        // Exactly two levels may occur. The npm cache below is safe and the colima item is review,
        // so those are the two.
        QCOMPARE(safeties.size(), size_t(2));

        // The named items, with the sizes of a real disk (each byte on disk counts kScale times).
        const CleanupItem* npm = itemAt(report, f.path(PageFixture::kNpmCache));
        QVERIFY(npm && npm->command && npm->trashable && npm->safety == Safety::safe);
        // The cast comes first so that the whole product is computed in 64 bits. With the scale
        // that makes a file of 400 * 1024 bytes count as 400 MB, this is 1700 MB.
        QCOMPARE(npm->size, int64_t(1700) * 1024 * PageFixture::kScale);
        const CleanupItem* colima = itemAt(report, f.path(PageFixture::kColima));
        QVERIFY(colima && colima->command && !colima->trashable && colima->safety == Safety::review);
        const CleanupItem* worktree = itemAt(report, f.path(PageFixture::kWorktree));
        const CleanupItem* nested = itemAt(report, f.path(PageFixture::kNestedItem));
        QVERIFY(worktree && nested);
        QCOMPARE(worktree->project, std::optional(f.path(PageFixture::kProject)));
        QCOMPARE(nested->category, CleanupCategory::javascript);
        QVERIFY(itemAt(report, f.path(PageFixture::kLongNameItem)));
        QVERIFY(itemAt(report, f.path(PageFixture::kKeptItem)));
        // The kept item stays in the report, as the line above checks; being kept is recorded in
        // the store's keep list, which holds this one path and nothing else.
        QCOMPARE(KeepList(f.store).paths(), std::set<std::string>{f.path(PageFixture::kKeptItem)});

        std::set<FileKind> kinds;
        // Kinds go into a set, so many files of one kind count once: ten or more different kinds
        // are needed, not ten files.
        for (const LargeFile& file : report.largeFiles) {
            QVERIFY2(file.size >= 100 * MB, file.path.c_str());
            kinds.insert(kindOf(file.path));
        }
        QVERIFY2(kinds.size() >= 10, std::to_string(kinds.size()).c_str());
        QVERIFY2(report.hotspots.size() >= 12 && report.hotspots.size() <= 15,
                 std::to_string(report.hotspots.size()).c_str());
        QVERIFY(report.types.size() >= 10);

        QVERIFY(report.changes);
        std::set<Change::Status> statuses;
        for (const Change& change : report.changes->items) statuses.insert(change.status);
        // Comparing sets asks for each of the four statuses at least once, however many changes
        // there are.
        QCOMPARE(statuses, (std::set<Change::Status>{Change::Status::new_, Change::Status::gone,
                                                     Change::Status::grew, Change::Status::shrank}));
    }

    void theDataFolderHoldsThreeMonthsOfScansAndTheTrashBatches() {
        PageFixture f;
        QVERIFY(f.openModel());
        const ScanController& scanner = *f.model->scanner();
        QCOMPARE(scanner.history().size(), size_t(30));
        QCOMPARE(scanner.history().back().date, PageFixture::kScanned);
        // Taken from the first and last entries, so it relies on the order checked below. Thirty
        // scans leave 29 gaps, and 80 to 92 days over 29 is about three days between scans.
        const double span =
            (scanner.history().back().date - scanner.history().front().date) / PageFixture::kDay;
        QVERIFY2(span > 80 && span < 92, std::to_string(span).c_str());
        QVERIFY(std::is_sorted(scanner.history().begin(), scanner.history().end(),
                               [](const HistoryEntry& a, const HistoryEntry& b) { return a.date < b.date; }));
        QCOMPARE(scanner.folderSamples().size(), size_t(30));
        QVERIFY(!scanner.growingFolders().empty());

        // Four batches in the last 30 days, the autopilot's among them, and one older.
        QTRY_COMPARE(f.model->trash()->batches().size(), size_t(4));
        QCOMPARE(f.model->trash()->allBatches().size(), size_t(5));
        const auto& batches = f.model->trash()->batches();
        QVERIFY(std::any_of(batches.begin(), batches.end(), [](const TrashBatch& b) {
            return b.label() == std::optional<std::string>("Zadiridur");
        }));
        for (const TrashBatch& batch : f.model->trash()->allBatches())
            for (const JournalEntry& entry : batch.entries) {
                // Both halves matter: the item is in the Trash and its old place is empty, the
                // state in which a batch can be undone, as the next test does with the
                // autopilot's.
                QVERIFY2(exists(entry.trashedPath), entry.trashedPath.c_str());
                QVERIFY2(!exists(entry.path), entry.path.c_str());
            }

        // The inventories that would ask this machine answer the fixture's way.
        f.model->loadTool(QStringLiteral("docker"));
        QTRY_VERIFY(f.model->tools()->docker());
        QCOMPARE(*f.model->tools()->docker(), DockerReport{});
    }

    void suggestionsMoveToTheTrashAndComeBack() {
        PageFixture f;
        QVERIFY(f.openModel());
        f.model->setSelectionList({f.qpath(PageFixture::kNpmCache), f.qpath(PageFixture::kLongNameItem)});
        f.model->trashSelection();
        QTRY_VERIFY(f.model->trash()->hasLastOutcome());
        // Copied, not referenced, because `moved.batch` is still needed for the undo after the
        // checks.
        const TrashOutcome moved = *f.model->trash()->lastOutcome();
        QCOMPARE(moved.moved.size(), size_t(2));
        QVERIFY(!exists(f.path(PageFixture::kNpmCache)));
        QVERIFY(exists(f.trashFolder() + "/files/_cacache"));

        f.model->trash()->undo(moved.batch);
        QTRY_VERIFY(exists(f.path(PageFixture::kNpmCache)) && exists(f.path(PageFixture::kLongNameItem)));
        // An earlier batch comes back as well: the autopilot's.
        const auto& batches = f.model->trash()->allBatches();
        auto autopilot = std::find_if(batches.begin(), batches.end(), [](const TrashBatch& b) {
            return b.label() == std::optional<std::string>("Zadiridur");
        });
        // Checked before use, since `autopilot->id` on the end iterator would be undefined
        // behaviour.
        QVERIFY(autopilot != batches.end());
        f.model->trash()->undo(autopilot->id);
        QTRY_VERIFY(exists(f.path(".cache/go-build")));
    }

    void pagesAddTheirOwnFilesAndFigures() {
        PageFixture::Options options;
        // The home hook's files are found by the scan: the video turns up among the large files
        // with the scaled size and the age set here. The report hook instead changes figures in
        // the report that is saved.
        options.home = [](PageFixture& f) {
            f.tree.file("Videos/Rocket Launch.webm", 400 * 1024);
            f.setAge("Videos", 300);
        };
        options.report = [](ScanReport& report) { report.disk.free = 31'000'000'000; };
        PageFixture f(options);
        const ScanReport report = f.savedReport();
        QCOMPARE(report.disk.free, int64_t(31'000'000'000));
        auto video = std::find_if(
            report.largeFiles.begin(), report.largeFiles.end(),
            [&](const LargeFile& file) { return file.path == f.path("Videos/Rocket Launch.webm"); });
        QVERIFY(video != report.largeFiles.end());
        QCOMPARE(video->size, int64_t(400) * MB);
        QCOMPARE(double(video->modified), PageFixture::kNow - 300 * PageFixture::kDay);

        PageFixture::Options empty;
        // Without data the home is still filled, but neither a report nor a history file is
        // stored.
        empty.data = false;
        PageFixture first(empty);
        QVERIFY(exists(first.path(PageFixture::kNpmCache)));
        QVERIFY(!first.store.load<ScanReport>(Store::File::report));
        QVERIFY(!exists(first.store.url(Store::File::history)));
    }

    void everyFixtureHasTheSameFigures() {
        PageFixture a;
        PageFixture b;
        QCOMPARE(itemRows(a), itemRows(b));
    }

    // Wherever TMPDIR puts the fixture, its folder pictures and changes below the home are the same: the
    // scan keeps folder sizes down to a depth below "/", which a deep TMPDIR would otherwise use up.
    void theFiguresDoNotDependOnHowDeepTheFixtureLies() {
        PageFixture here;
        const std::vector<std::string> rows = pictureRows(here);
        // Two empty lists would also be equal, so a row three folders below the home must be there
        // before the comparison means anything.
        QVERIFY(std::any_of(rows.begin(), rows.end(), [](const std::string& row) {
            return row.starts_with("change|grew|/.cache/huggingface/hub");
        }));
        TempDir outer;
        const std::string deep = outer / "a/b/c/d/e/f/g";
        makeDirs(deep);
        // Set only after `here` is built and the folder exists. Locals are destroyed in reverse,
        // so `there` goes first, then the variable is restored, then `outer` is removed.
        const ScopedEnv tmpdir("TMPDIR", deep.c_str());
        PageFixture there;
        // Shows that the fixture really took the new TMPDIR; otherwise both would lie equally deep
        // and the comparison would prove nothing.
        QVERIFY(there.home.starts_with(deep + "/"));
        QCOMPARE(pictureRows(there), rows);
    }
};

CORVALEN_APP_TEST(PageFixtureTest)
}  // namespace page_fixture_test

#include "page_fixture_test.moc"
