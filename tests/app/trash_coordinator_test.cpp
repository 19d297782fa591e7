// The trash coordinator over a temporary home, with the real trash service moving into a temporary Trash:
// the order of a move's effects, refused moves and journal failures, moves asked for while one runs, the
// batch lists and what counts as removed, Undo with its notices and its guard against running twice, and
// the byte check before duplicate copies move.
#include <QSignalSpy>
#include <QtTest/QtTest>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "actions/system_trasher.h"
#include "analysis/hidden_paths.h"
#include "fixtures/temp_dir.h"
#include "fixtures/trash_home.h"
#include "platform/syscalls.h"
#include "services/tools_store.h"
#include "services/trash_coordinator.h"
#include "support/answers.h"
#include "support/app_fixture.h"
#include "support/app_test.h"
#include "support/error.h"
#include "support/fakes.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace trash_coordinator_test {

constexpr double kNow = 1'800'000'000.0;
constexpr double kDay = 86'400.0;

using Origin = TrashService::Origin;

struct Fixture {
    TrashHome home;
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(kNow);

    Services services() const {
        Services services;
        services.home = [home = home.home()] { return home; };
        services.store = [store = home.store()] { return store; };
        services.clock = clock;
        services.trasher = std::make_shared<SystemTrasher>(home.trashFolder());
        return services;
    }

    // A file of the user's own below the home folder.
    std::string file(const std::string& relative, const std::string& content = "data") const {
        writeFile(home / relative, content);
        return home / relative;
    }
};

// What a coordinator did, in order.
struct Effects {
    std::vector<std::string> list;
    std::vector<QString> notices;
    std::vector<QString> restored;
    std::vector<std::vector<std::string>> moved;

    explicit Effects(TrashCoordinator& coordinator) {
        QObject::connect(&coordinator, &TrashCoordinator::removedChanged, &coordinator,
                         [this] { list.push_back("removed"); });
        QObject::connect(&coordinator, &TrashCoordinator::moved, &coordinator,
                         [this](const std::vector<std::string>& paths) {
                             list.push_back("moved");
                             moved.push_back(paths);
                         });
        QObject::connect(&coordinator, &TrashCoordinator::lastOutcomeChanged, &coordinator,
                         [this] { list.push_back("outcome"); });
        QObject::connect(&coordinator, &TrashCoordinator::notice, &coordinator, [this](const QString& text) {
            list.push_back("notice");
            notices.push_back(text);
        });
        QObject::connect(&coordinator, &TrashCoordinator::putBack, &coordinator,
                         [this](const QString& text) { restored.push_back(text); });
        QObject::connect(
            &coordinator, &TrashCoordinator::isTrashingChanged, &coordinator,
            [this, &coordinator] { list.push_back(coordinator.isTrashing() ? "busy" : "idle"); });
    }

    TrashCoordinator::Completion done(std::vector<TrashOutcome>& outcomes) {
        return [this, &outcomes](const TrashOutcome& outcome) {
            list.push_back("done");
            outcomes.push_back(outcome);
        };
    }
};

std::vector<std::string> pathsOf(const TrashOutcome& outcome) {
    std::vector<std::string> paths;
    for (const JournalEntry& entry : outcome.moved) paths.push_back(entry.path);
    return paths;
}

TrashBatch batchAt(const std::string& id, double date, const std::string& path) {
    const JournalEntry entry = journalEntry(path, date, id);
    return TrashBatch{id, date, {entry}, entry.size};
}

class TrashCoordinatorTest : public QObject {
    Q_OBJECT

  private slots:
    void moveOrderOfEffects() {
        Fixture f;
        TrashCoordinator coordinator(f.services());
        std::optional<double> report = kNow - 100;
        coordinator.setReportDate([&report] { return report; });
        const std::string a = f.file("Documents/a.txt");
        const std::string b = f.file("Documents/b.txt");
        Effects effects(coordinator);
        std::vector<TrashOutcome> outcomes;

        coordinator.trash({{a, 4, Origin::userChoice}, {b, 4, Origin::userChoice}}, effects.done(outcomes));
        QVERIFY(coordinator.isTrashing());
        QTRY_VERIFY(!coordinator.isTrashing());
        QCOMPARE(effects.list,
                 (std::vector<std::string>{"busy", "removed", "moved", "outcome", "done", "idle"}));
        QCOMPARE(effects.moved.front(), (std::vector<std::string>{a, b}));
        QCOMPARE(pathsOf(outcomes.front()), (std::vector<std::string>{a, b}));
        QCOMPARE(coordinator.removed(), (std::set<std::string>{a, b}));
        QVERIFY(coordinator.lastOutcome() && coordinator.lastOutcome()->moved.size() == 2);
        QVERIFY(!exists(a) && !exists(b));
        QCOMPARE(f.home.trashedNames().size(), size_t(2));

        // The refresh after the move lists the new batch; it is dated after the report, so it stays removed.
        QTRY_COMPARE(coordinator.batches().size(), size_t(1));
        QCOMPARE(coordinator.allBatches().size(), size_t(1));
        QCOMPARE(coordinator.batches().front().id, outcomes.front().batch);
        QCOMPARE(coordinator.removed(), (std::set<std::string>{a, b}));
        QVERIFY(coordinator.canUndoLast());
        QVERIFY(!coordinator.batches().front().label());
    }

    // A read that started before a newer one and ends after it: its older list is never published.
    void anOlderReadEndingLastPublishesNothing() {
        Fixture f;
        TrashCoordinator coordinator(f.services());
        const std::string a = f.file("Documents/a.txt");
        const std::string b = f.file("Documents/b.txt");
        coordinator.trash({{a, 4, Origin::userChoice}});
        QTRY_COMPARE(coordinator.allBatches().size(), size_t(1));

        Gate firstRead;
        std::atomic<int> reads = 0;
        coordinator.setAfterRead([&] {
            if (++reads == 1) firstRead.wait();
        });
        coordinator.refresh();
        QTRY_COMPARE(firstRead.waiting(), 1);
        // The move's own read starts later and holds both batches.
        coordinator.trash({{b, 4, Origin::userChoice}});
        QTRY_COMPARE(coordinator.allBatches().size(), size_t(2));

        QSignalSpy changed(&coordinator, &TrashCoordinator::allBatchesChanged);
        firstRead.open();
        // Every read handed back: no delivery of the coordinator's is left.
        QVERIFY(waitForAnswers({&coordinator}));
        QVERIFY(reads.load() >= 2);
        QCOMPARE(changed.size(), 0);
        QCOMPARE(coordinator.allBatches().size(), size_t(2));
    }

    void journalThatCannotBeWritten() {
        Fixture f;
        const std::string a = f.file("Documents/a.txt");
        {
            // A data folder that is a link to elsewhere is not trusted: nothing could be recorded there,
            // so nothing moves.
            const std::string data = f.home.store().directory();
            makeDirs(f.home / "elsewhere");
            makeDirs(data);
            QCOMPARE(std::system(("rm -rf '" + data + "'").c_str()), 0);
            QCOMPARE(symlink((f.home / "elsewhere").c_str(), data.c_str()), 0);
            TrashCoordinator coordinator(f.services());
            coordinator.setReportDate([] { return std::optional<double>(kNow - 100); });
            Effects effects(coordinator);
            std::vector<TrashOutcome> outcomes;
            coordinator.trash({{a, 4, Origin::userChoice}}, effects.done(outcomes));
            QTRY_VERIFY(!coordinator.isTrashing());
            QVERIFY(exists(a));
            QVERIFY(coordinator.removed().empty());
            QVERIFY(effects.notices.empty());
            QCOMPARE(outcomes.size(), size_t(1));
            QCOMPARE(outcomes.front().failed.size(), size_t(1));
            QVERIFY(outcomes.front().failed.front().reason.starts_with(
                "Not moved \u2014 couldn't record it for Undo ("));
            QCOMPARE(::unlink(data.c_str()), 0);
            makeDirs(data);
        }

        // The journal's last write fails after the move: the record written before it keeps it, so the
        // move is told as any other, and Undo puts it back.
        TrashCoordinator coordinator(f.services());
        coordinator.setReportDate([] { return std::optional<double>(kNow - 100); });
        Effects effects(coordinator);
        std::vector<TrashOutcome> outcomes;
        const platform::Syscalls calls = journalCompletionFails(ENOSPC);
        {
            platform::ScopedSyscalls scoped(calls);
            coordinator.trash({{a, 4, Origin::userChoice}}, effects.done(outcomes));
            QTRY_VERIFY(!coordinator.isTrashing());
        }
        QVERIFY(!exists(a));
        QCOMPARE(outcomes.size(), size_t(1));
        QCOMPARE(outcomes.front().moved.size(), size_t(1));
        QVERIFY(effects.notices.empty());
        coordinator.undo(QString::fromStdString(outcomes.front().batch));
        QTRY_VERIFY(exists(a));
    }

    void allRefusedAndEmptyMoves() {
        Fixture f;
        TrashCoordinator coordinator(f.services());
        coordinator.setReportDate([] { return std::optional<double>(kNow - 100); });
        Effects effects(coordinator);
        std::vector<TrashOutcome> outcomes;

        coordinator.trash(std::vector<TrashCoordinator::Item>{}, effects.done(outcomes));
        QVERIFY(!coordinator.isTrashing());
        QVERIFY(effects.list.empty());

        const std::string key = f.file("Documents/.env", "SECRET=1");
        coordinator.trash(
            {{f.home / "Documents/missing.txt", 1, Origin::userChoice}, {key, 8, Origin::userChoice}},
            effects.done(outcomes));
        QTRY_VERIFY(!coordinator.isTrashing());
        // `removed` is assigned (unchanged) and the callbacks get empty lists.
        QCOMPARE(effects.list,
                 (std::vector<std::string>{"busy", "removed", "moved", "outcome", "done", "idle"}));
        QVERIFY(coordinator.removed().empty());
        QVERIFY(effects.moved.front().empty());
        QVERIFY(outcomes.front().moved.empty());
        QCOMPARE(coordinator.lastOutcome()->failed.size(), size_t(2));
        QVERIFY(exists(key));
        QVERIFY(effects.notices.empty());
    }

    void movesAskedForWhileOneRunsWaitTheirTurn() {
        Fixture f;
        TrashCoordinator coordinator(f.services());
        const std::string a = f.file("Documents/a.txt");
        const std::string b = f.file("Documents/b.txt");
        const std::string c = f.file("Documents/c.txt");
        Effects effects(coordinator);
        std::vector<TrashOutcome> outcomes;

        coordinator.trash({{a, 4, Origin::userChoice}}, effects.done(outcomes));
        coordinator.trash({{b, 4, Origin::userChoice}}, effects.done(outcomes));
        coordinator.trashFiles({LargeFile{c, 4, 0, 0}}, effects.done(outcomes));
        QTRY_COMPARE(outcomes.size(), size_t(3));
        QTRY_VERIFY(!coordinator.isTrashing());
        QCOMPARE(pathsOf(outcomes[0]), std::vector<std::string>{a});
        QCOMPARE(pathsOf(outcomes[1]), std::vector<std::string>{b});
        QCOMPARE(pathsOf(outcomes[2]), std::vector<std::string>{c});
        // Busy from the first move to the end of the last, without a gap in between.
        QCOMPARE(std::count(effects.list.begin(), effects.list.end(), "busy"), 1);
        QCOMPARE(std::count(effects.list.begin(), effects.list.end(), "idle"), 1);
        QCOMPARE(coordinator.lastOutcome()->batch, outcomes[2].batch);
        QTRY_COMPARE(coordinator.allBatches().size(), size_t(3));
    }

    void batchListsAndRemovedFollowTheReport() {
        Fixture f;
        TrashCoordinator coordinator(f.services());
        std::optional<double> report;
        coordinator.setReportDate([&report] { return report; });
        const double cutoff = kNow - TrashCoordinator::kRecentSeconds;
        const std::vector<TrashBatch> batches = {
            batchAt("new", kNow - 10, "/h/new"),
            batchAt("at-report", kNow - 500, "/h/at-report"),
            batchAt("before-report", kNow - 501, "/h/before-report"),
            batchAt("edge", cutoff, "/h/edge"),
            batchAt("old", cutoff - 1, "/h/old"),
        };
        QSignalSpy removedChanges(&coordinator, &TrashCoordinator::removedChanged);

        // No report: nothing counts as removed.
        coordinator.apply(batches);
        QCOMPARE(coordinator.allBatches(), batches);
        QCOMPARE(coordinator.batches(), std::vector<TrashBatch>(batches.begin(), batches.begin() + 4));
        QVERIFY(coordinator.removed().empty());
        QCOMPARE(removedChanges.count(), 0);

        // A batch made at the report's very date counts; one a second older does not.
        report = kNow - 500;
        coordinator.apply(batches);
        QCOMPARE(coordinator.removed(), (std::set<std::string>{"/h/new", "/h/at-report"}));
        QCOMPARE(removedChanges.count(), 1);
        coordinator.apply(batches);
        QCOMPARE(removedChanges.count(), 1);

        // An unreadable journal reads as no batches.
        coordinator.apply({});
        QVERIFY(coordinator.allBatches().empty() && coordinator.batches().empty() &&
                coordinator.removed().empty());
        QVERIFY(!coordinator.canUndoLast());
    }

    // A failed restore comes as a notice; an Undo that put everything back says what came back.
    void undoNotices() {
        struct Case {
            const char* what;
            int moved;
            int blocked;
            QString notice;
            QString restored;
            // The moved items' names: this and their number.
            std::string stem = "f";
        };
        const std::vector<Case> cases = {
            {"two restored, one failed", 3, 1,
             "Restored 2, but 1 couldn't be put back. Use Finder's Put Back for those.", QString()},
            {"one failed", 1, 1,
             "Couldn't restore it — the Trash was emptied, or something is in the original place now.",
             QString()},
            {"several failed", 2, 2,
             "Couldn't restore them — the Trash was emptied, or something is in the original place now.",
             QString()},
            {"all restored", 2, 0, QString(), "Put back 2 items from the Trash."},
            {"the one restored", 1, 0, QString(), "Put back f0 from the Trash."},
            // A name that is not UTF-8 reads as everywhere else, each such byte as "\xhh", not as U+FFFD.
            {"the one restored, not UTF-8", 1, 0, QString(), "Put back caf\\xe9-0 from the Trash.",
             "caf\xe9-"},
        };
        for (const Case& c : cases) {
            Fixture f;
            TrashCoordinator coordinator(f.services());
            coordinator.setReportDate([] { return std::optional<double>(kNow - 100); });
            std::vector<TrashService::Item> items;
            for (int i = 0; i < c.moved; ++i)
                items.push_back({f.file("work/" + c.stem + std::to_string(i)), 4, Origin::userChoice});
            coordinator.trash(items);
            QTRY_VERIFY(!coordinator.isTrashing());
            const std::string batch = coordinator.lastOutcome()->batch;
            // Something now stands where the first items were.
            for (int i = 0; i < c.blocked; ++i) writeFile(items[static_cast<size_t>(i)].path, "new");
            Effects effects(coordinator);

            coordinator.undo(QString::fromStdString(batch));
            QVERIFY2(coordinator.isUndoing(batch), c.what);
            QTRY_VERIFY2(!coordinator.isUndoing(batch), c.what);
            if (c.notice.isEmpty()) {
                QVERIFY2(effects.notices.empty(), c.what);
            } else {
                QCOMPARE(effects.notices, std::vector<QString>{c.notice});
            }
            QCOMPARE(effects.restored,
                     c.restored.isEmpty() ? std::vector<QString>{} : std::vector<QString>{c.restored});
            // The restored items are no longer removed; the toast's outcome of this batch is gone.
            std::set<std::string> stillRemoved;
            for (int i = 0; i < c.blocked; ++i) stillRemoved.insert(items[static_cast<size_t>(i)].path);
            QCOMPARE(coordinator.removed(), stillRemoved);
            QVERIFY2(!coordinator.lastOutcome(), c.what);
            for (int i = c.blocked; i < c.moved; ++i)
                QCOMPARE(readFile(items[static_cast<size_t>(i)].path), "data");
        }
    }

    void undoThatCannotChangeTheJournalPutsNothingBack() {
        // A full data folder: the journal's room for the rewrite cannot be taken, so nothing goes back, the
        // notice says why and names the data folder (the outcome gives way to it), and the batch can be
        // undone again.
        Fixture f;
        TrashCoordinator coordinator(f.services());
        const std::string a = f.file("work/a");
        coordinator.trash({{a, 4, Origin::userChoice}});
        QTRY_VERIFY(!coordinator.isTrashing());
        const std::string batch = coordinator.lastOutcome()->batch;
        Effects effects(coordinator);
        static std::atomic<int> journalFd = -1;
        platform::Syscalls calls = platform::realSyscalls();
        calls.open = [](const char* path, int flags, mode_t mode) {
            const int fd = ::open(path, flags, mode);
            if (std::string_view(path).find("trash-journal.json.tmp-") != std::string_view::npos)
                journalFd = fd;
            return fd;
        };
        calls.write = [](int fd, const void* bytes, size_t count) -> ssize_t {
            if (fd == journalFd) return errno = ENOSPC, -1;
            return ::write(fd, bytes, count);
        };
        {
            platform::ScopedSyscalls scoped(calls);
            coordinator.undo(QString::fromStdString(batch));
            QTRY_VERIFY(!coordinator.isUndoing(batch));
        }
        QVERIFY(!exists(a));
        QVERIFY(effects.restored.empty());
        QCOMPARE(effects.notices,
                 std::vector<QString>{QString::fromStdString(
                     "Nothing was put back \u2014 the Undo journal in " + f.home.store().directory() +
                     " can't be changed (" + systemErrorText(ENOSPC) + ")")});
        // The journal still holds the batch, for another Undo; the outcome made way for the notice.
        QTRY_COMPARE(coordinator.batches().size(), size_t(1));
        QCOMPARE(coordinator.batches().front().id, batch);
        QVERIFY(!coordinator.lastOutcome());
        QTRY_VERIFY(coordinator.canUndoLast());

        coordinator.undo(QString::fromStdString(batch));
        QTRY_VERIFY(!coordinator.isUndoing(batch));
        QVERIFY(exists(a));
    }

    void undoOfAnOlderBatchKeepsTheOutcome() {
        Fixture f;
        TrashCoordinator coordinator(f.services());
        const std::string a = f.file("work/a");
        const std::string b = f.file("work/b");
        coordinator.trash({{a, 4, Origin::userChoice}});
        QTRY_VERIFY(!coordinator.isTrashing());
        const std::string older = coordinator.lastOutcome()->batch;
        coordinator.trash({{b, 4, Origin::userChoice}});
        QTRY_VERIFY(!coordinator.isTrashing());
        const std::string newer = coordinator.lastOutcome()->batch;
        coordinator.undo(older);
        QTRY_VERIFY(!coordinator.isUndoing(older));
        QVERIFY(exists(a));
        QCOMPARE(coordinator.lastOutcome()->batch, newer);
    }

    void undoRunsOncePerBatch() {
        Fixture f;
        TrashCoordinator coordinator(f.services());
        const std::string a = f.file("work/a");
        const std::string b = f.file("work/b");
        coordinator.trash({{a, 4, Origin::userChoice}});
        coordinator.trash({{b, 4, Origin::userChoice}});
        QTRY_VERIFY(!coordinator.isTrashing());
        QTRY_COMPARE(coordinator.batches().size(), size_t(2));
        Effects effects(coordinator);

        // Undo pressed twice at once: the newest batch, then the one before it; never the same one twice.
        coordinator.undoLast();
        coordinator.undoLast();
        QTRY_VERIFY(exists(a) && exists(b));
        QTRY_VERIFY(coordinator.batches().empty());
        QVERIFY(effects.notices.empty());

        // The same batch twice by its id: the second press is ignored, and no failure is reported.
        const std::string c = f.file("work/c");
        coordinator.trash({{c, 4, Origin::userChoice}});
        QTRY_VERIFY(!coordinator.isTrashing());
        const std::string batch = coordinator.lastOutcome()->batch;
        QTRY_COMPARE(coordinator.batches().size(), size_t(1));
        coordinator.undo(batch);
        coordinator.undo(batch);
        coordinator.undoLast();
        QTRY_VERIFY(!coordinator.isUndoing(batch));
        QVERIFY(exists(c));
        QVERIFY(effects.notices.empty());
    }

    void undoLastWithOnlyOldBatches() {
        Fixture f;
        TrashCoordinator coordinator(f.services());
        const std::string a = f.file("work/a");
        f.clock->set(kNow - 40 * kDay);
        coordinator.trash({{a, 4, Origin::userChoice}});
        QTRY_COMPARE(coordinator.batches().size(), size_t(1));
        f.clock->set(kNow);
        coordinator.refresh();
        QTRY_VERIFY(coordinator.batches().empty());
        QCOMPARE(coordinator.allBatches().size(), size_t(1));
        QVERIFY(!coordinator.canUndoLast());
        // An Undo would start within the call, and restore before its answer comes.
        QSignalSpy undoing(&coordinator, &TrashCoordinator::undoingChanged);
        coordinator.undoLast();
        QCOMPARE(undoing.count(), 0);
        QVERIFY(!coordinator.isUndoing(coordinator.allBatches().front().id));
        QVERIFY(waitForAnswers({&coordinator}));
        QVERIFY(!exists(a));
    }

    void duplicatesAreCheckedByteForByte() {
        Fixture f;
        TrashCoordinator coordinator(f.services());
        Effects effects(coordinator);
        const std::string keeperA = f.file("Pictures/a.jpg", "AAAA");
        const std::string keeperB = f.file("Pictures/b.jpg", "BBBB");
        // Five extras in two groups: three still identical, two changed since the search (same size).
        const std::vector<TrashCoordinator::DuplicateMove> groups = {
            {keeperA,
             {{f.file("copies/a1.jpg", "AAAA"), 4},
              {f.file("copies/a2.jpg", "AAAX"), 4},
              {f.file("copies/a3.jpg", "AAAA"), 4}}},
            {keeperB, {{f.file("copies/b1.jpg", "BBBX"), 4}, {f.file("copies/b2.jpg", "BBBB"), 4}}},
        };
        std::vector<TrashOutcome> outcomes;
        coordinator.trashDuplicates(groups, effects.done(outcomes));
        QTRY_COMPARE(outcomes.size(), size_t(1));
        QCOMPARE(pathsOf(outcomes.front()),
                 (std::vector<std::string>{f.home / "copies/a1.jpg", f.home / "copies/a3.jpg",
                                           f.home / "copies/b2.jpg"}));
        QCOMPARE(effects.notices,
                 std::vector<QString>{
                     "2 copies weren't moved: on a full byte check they differed from the kept file."});
        QVERIFY(exists(f.home / "copies/a2.jpg") && exists(f.home / "copies/b1.jpg"));
        QVERIFY(exists(keeperA) && exists(keeperB));

        // None identical: nothing moves, the notice counts all five, and the completion hears of no move.
        effects.notices.clear();
        outcomes.clear();
        const std::vector<TrashCoordinator::DuplicateMove> changed = {
            {keeperA, {{f.file("more/a1.jpg", "XAAA"), 4}, {f.file("more/a2.jpg", "XAAA"), 4}}},
            {keeperB, {{f.file("more/b1.jpg", "XBBB"), 4}, {f.file("more/b2.jpg", "XBBB"), 4}, {keeperB, 4}}},
        };
        const std::string before = coordinator.lastOutcome()->batch;
        coordinator.trashDuplicates(changed, effects.done(outcomes));
        QTRY_COMPARE(outcomes.size(), size_t(1));
        QVERIFY(outcomes.front().moved.empty());
        QCOMPARE(effects.notices,
                 std::vector<QString>{
                     "5 copies weren't moved: on a full byte check they differed from the kept file."});
        QCOMPARE(coordinator.lastOutcome()->batch, before);
        QVERIFY(exists(keeperB));

        // All identical: all move and no notice.
        effects.notices.clear();
        outcomes.clear();
        coordinator.trashDuplicates({{keeperA, {{f.file("last/a.jpg", "AAAA"), 4}}}}, effects.done(outcomes));
        QTRY_COMPARE(outcomes.size(), size_t(1));
        QCOMPARE(outcomes.front().moved.size(), size_t(1));
        QVERIFY(effects.notices.empty());
    }

    void duplicatesLeaveTheListOnlyWhenMoved() {
        // A copy that passes the byte check but that the guard refuses stays listed, as does one that
        // differs; only the copy that really moved leaves.
        Fixture f;
        TrashCoordinator coordinator(f.services());
        // With a report, so that the journal's re-read after the move keeps the moved copy removed.
        coordinator.setReportDate([] { return std::optional<double>(kNow - 100); });
        const std::string keeper = f.file("Documents/config", "KEY=1");
        const std::string moved = f.file("Documents/config-copy", "KEY=1");
        const std::string refused = f.file("Documents/project/.env", "KEY=1");
        const std::string changed = f.file("Documents/config-old", "KEY=2");

        DuplicateGroup group;
        group.hash = "h";
        group.size = 5;
        for (const std::string& path : {keeper, moved, refused, changed}) group.files.push_back({path, 0, 5});
        ToolsStore::Seams seams;
        seams.findDuplicates = [group](auto&&...) { return std::vector<DuplicateGroup>{group}; };
        ToolsStore store(f.services(), seams);
        store.findDuplicates(std::vector<LargeFile>{});
        QTRY_VERIFY(store.duplicateGroups().has_value());

        std::vector<TrashOutcome> outcomes;
        coordinator.trashDuplicates({{keeper, {{moved, 5}, {refused, 5}, {changed, 5}}}},
                                    [&](const TrashOutcome& outcome) { outcomes.push_back(outcome); });
        QTRY_COMPARE(outcomes.size(), size_t(1));
        QCOMPARE(pathsOf(outcomes.front()), std::vector<std::string>{moved});
        QCOMPARE(outcomes.front().failed.size(), size_t(1));
        QCOMPARE(outcomes.front().failed.front().path, refused);
        QTRY_VERIFY(!coordinator.isTrashing() && coordinator.batchCount() == 1);
        // The sets as the pages show them: without what the coordinator counts as removed.
        const HiddenPaths removed{{}, coordinator.removed()};
        const std::vector<DuplicateGroup> shown = DuplicateGroup::without(
            *store.duplicateGroups(), [&](const std::string& path) { return removed.contains(path); });
        QCOMPARE(shown.size(), size_t(1));
        std::vector<std::string> listed;
        for (const auto& file : shown.front().files) listed.push_back(file.path);
        QCOMPARE(listed, (std::vector<std::string>{keeper, refused, changed}));
    }
};

CORVALEN_APP_TEST(TrashCoordinatorTest)
}  // namespace trash_coordinator_test

#include "trash_coordinator_test.moc"
