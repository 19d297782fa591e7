// A move to the Trash cut short by the end of its process: killed (SIGKILL) at any point of a batch, every
// item the Trash holds comes back with Undo; asked to end (SIGTERM, SIGINT, SIGHUP), the process finishes
// the batch and its record first. The batch runs in a forked child of the test, in a temporary home.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "actions/system_trasher.h"
#include "actions/trash_info.h"
#include "actions/trash_service.h"
#include "fixtures/temp_dir.h"
#include "fixtures/trash_home.h"
#include "platform/quit_signals.h"
#include "platform/syscalls.h"
#include "support/json_coding.h"

#if defined(__SANITIZE_THREAD__)
#define CORVALEN_UNDER_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define CORVALEN_UNDER_TSAN 1
#endif
#endif
#ifndef CORVALEN_UNDER_TSAN
#define CORVALEN_UNDER_TSAN 0
#endif
#ifndef SYS_pidfd_open
#define SYS_pidfd_open 434
#endif

using namespace corvalen;
using namespace corvalen::testing;

namespace {

constexpr double kNow = 1'765'612'345.5;
constexpr bool kUnderThreadSanitizer = CORVALEN_UNDER_TSAN;
constexpr int kItems = 200;

std::string itemPath(const TrashHome& home, int i) {
    return home / ("work/item" + std::to_string(i));
}

// Where the child stops and tells the parent, waiting for a byte before it goes on.
struct StopAt {
    enum class Where {
        journalRename,       // before the Nth rename of a journal temporary into place
        afterJournalRename,  // right after it
        move,                // before the trasher is asked to move the Nth item
        moveRename,          // before the Nth rename into the Trash (its .trashinfo written)
        infoCreated,         // right after the Nth .trashinfo was made, before its text is written
        infoRemoval,         // before the Nth removal of a .trashinfo (an item put back)
    };
    Where where;
    int number;  // from 1
};

// The pipes between the test and its child; the child's side lives in these statics (one child at a time).
int gToParent = -1;
int gFromParent = -1;
StopAt gStop{};
int gCount = 0;

void stopHere() {
    const char told = 's';
    (void)!::write(gToParent, &told, 1);
    char go = 0;
    while (::read(gFromParent, &go, 1) < 0 && errno == EINTR) {
    }
}

// The system Trash of the home, stopping before the chosen move.
class StoppingTrasher final : public Trasher {
  public:
    explicit StoppingTrasher(std::string folder) : inner_(std::move(folder)) {}
    std::optional<std::string> trash(const std::string& path) override {
        ++moves_;
        if (gStop.where == StopAt::Where::move && moves_ == gStop.number) stopHere();
        return inner_.trash(path);
    }
    void restore(const std::string& from, const std::string& to) override { inner_.restore(from, to); }

  private:
    SystemTrasher inner_;
    int moves_ = 0;
};

struct Child {
    pid_t pid = -1;
    int fromChild = -1;
    int toChild = -1;
};

bool stopsAt(StopAt::Where where) {
    return gStop.where == where && ++gCount == gStop.number;
}

// Forks a child that runs `work` (its result the exit status) with the system calls that stop at `stop`;
// with `deferring`, it handles the requests to end as the programs do. Returns once the child has stopped
// there.
Child startChild(StopAt stop, bool deferring, const std::function<int()>& work) {
    int up[2];
    int down[2];
    if (::pipe(up) != 0 || ::pipe(down) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(up[0]);
        ::close(down[1]);
        gToParent = up[1];
        gFromParent = down[0];
        gStop = stop;
        // As a program started normally, whatever the test runner ignores.
        for (int signal : {SIGTERM, SIGINT, SIGHUP}) ::signal(signal, SIG_DFL);
        if (deferring) platform::deferQuitDuringChanges();
        platform::Syscalls calls = platform::realSyscalls();
        calls.rename = [](const char* from, const char* to) {
            const bool journal =
                std::string_view(from).find("trash-journal.json.tmp-") != std::string_view::npos;
            if (journal && stopsAt(StopAt::Where::journalRename)) stopHere();
            const int renamed = ::rename(from, to);
            if (journal && stopsAt(StopAt::Where::afterJournalRename)) stopHere();
            return renamed;
        };
        // A move renames the item out of its opened folder; a put-back from the Trash's path.
        calls.renameNoReplaceAt = [](int fromFolder, const char* from, int toFolder, const char* to) {
            if (fromFolder != AT_FDCWD && stopsAt(StopAt::Where::moveRename)) stopHere();
            return platform::realSyscalls().renameNoReplaceAt(fromFolder, from, toFolder, to);
        };
        calls.openat = [](int folder, const char* path, int flags, mode_t mode) {
            const int fd = platform::realSyscalls().openat(folder, path, flags, mode);
            if (fd >= 0 && (flags & O_CREAT) && std::string_view(path).ends_with(".trashinfo") &&
                stopsAt(StopAt::Where::infoCreated))
                stopHere();
            return fd;
        };
        calls.unlink = [](const char* path) {
            if (std::string_view(path).ends_with(".trashinfo") && stopsAt(StopAt::Where::infoRemoval))
                stopHere();
            return ::unlink(path);
        };
        platform::ScopedSyscalls scoped(calls);
        ::_exit(work());
    }
    ::close(up[1]);
    ::close(down[0]);
    Child child{pid, up[0], down[1]};
    char told = 0;
    while (::read(child.fromChild, &told, 1) < 0 && errno == EINTR) {
    }
    return child;
}

// A child that moves the home's items in one batch, stopping at `stop`.
Child startBatch(const TrashHome& home, StopAt stop, bool deferring) {
    return startChild(stop, deferring, [&] {
        std::vector<TrashService::Item> items;
        for (int i = 0; i < kItems; ++i)
            items.push_back({itemPath(home, i), 1, TrashService::Origin::userChoice});
        const auto outcome = home.service(std::make_shared<StoppingTrasher>(home.trashFolder()))
                                 .trash(items, std::nullopt, kNow);
        return outcome.moved.size() == kItems ? 0 : 1;
    });
}

// Kills the child with SIGKILL where it stopped.
void killWhereStopped(Child& child) {
    ASSERT_GT(child.pid, 0);
    ASSERT_EQ(::kill(child.pid, SIGKILL), 0);
    int status = 0;
    while (::waitpid(child.pid, &status, 0) < 0 && errno == EINTR) {
    }
    ::close(child.fromChild);
    ::close(child.toChild);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
}

// Whether the child has ended (not reaped yet).
bool ended(pid_t pid) {
    siginfo_t info{};
    return ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           info.si_pid == pid;
}

// Whether `signal` is still waiting to be taken by the child (its pending sets in /proc). A child that
// ended of it may still show it there.

bool signalPending(pid_t pid, int signal) {
    if (ended(pid)) return false;
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    const unsigned long long bit = 1ull << (signal - 1);
    while (std::getline(status, line)) {
        if (!line.starts_with("SigPnd:") && !line.starts_with("ShdPnd:")) continue;
        if (std::stoull(line.substr(line.find(':') + 1), nullptr, 16) & bit) return true;
    }
    return false;
}

// How long the test waits for its child to take a request or to end before it fails: a child that hangs
// fails the test with a message rather than hanging it.
constexpr std::chrono::seconds kChildDeadline{60};

// Waits for the child to end, until the deadline: its status; nothing when it was still running then, and
// it is killed.
std::optional<int> waitFor(Child& child) {
    const auto deadline = std::chrono::steady_clock::now() + kChildDeadline;
    const int handle = static_cast<int>(::syscall(SYS_pidfd_open, child.pid, 0));
    while (!ended(child.pid) && std::chrono::steady_clock::now() < deadline) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (handle >= 0) {
            // Readable once the child has ended.
            pollfd ending{handle, POLLIN, 0};
            (void)::poll(&ending, 1, static_cast<int>(std::max<int64_t>(left.count(), 1)));
        } else {
            std::this_thread::sleep_for(std::min(left, std::chrono::milliseconds(10)));
        }
    }
    if (handle >= 0) ::close(handle);
    const bool hung = !ended(child.pid);
    if (hung) ::kill(child.pid, SIGKILL);
    int status = 0;
    while (::waitpid(child.pid, &status, 0) < 0 && errno == EINTR) {
    }
    ::close(child.fromChild);
    ::close(child.toChild);
    if (hung) return std::nullopt;
    return status;
}

void letGo(const Child& child) {
    const char go = 'g';
    (void)!::write(child.toChild, &go, 1);
}

std::vector<std::string> journalTemporaries(const TrashHome& home) {
    std::vector<std::string> found;
    for (const auto& name : folderEntries(home.store().directory()))
        if (name.find(".tmp-") != std::string::npos) found.push_back(name);
    return found;
}

// Every batch the journal lists undone: each item of the home is where it was, and the Trash is empty.
void expectEverythingComesBack(const TrashHome& home) {
    const TrashService service = home.service();
    for (const TrashBatch& batch : service.batches(3650, kNow + 10)) {
        const auto result = service.undo(batch.id);
        EXPECT_EQ(result.error, std::nullopt);
        EXPECT_EQ(result.failed, std::vector<std::string>{}) << batch.id;
    }
    for (int i = 0; i < kItems; ++i)
        EXPECT_EQ(readFile(itemPath(home, i) + "/inside"), std::to_string(i)) << i;
    EXPECT_EQ(home.trashedNames(), std::vector<std::string>{});
    EXPECT_EQ(service.batches(3650, kNow + 10), std::vector<TrashBatch>{});
}

void makeItems(const TrashHome& home) {
    for (int i = 0; i < kItems; ++i) writeFile(itemPath(home, i) + "/inside", std::to_string(i));
    // One name the Trash already holds, so that an item gets a numbered name there.
    writeFile(home.trashFolder() + "/files/item7", "earlier");
    writeFile(home.trashFolder() + "/info/item7.trashinfo", TrashInfo::text(home / "elsewhere", 0));
}

// A killed batch's journal: one pending entry for the folder work/node_modules, dated `now`, and the
// journal's lock file. Returns the entry.
JournalEntry journalWithAPendingEntry(const TrashHome& home, double now) {
    const std::string place = home / "work/node_modules";
    writeFile(place + "/a.js", "ours");
    struct stat st {};
    EXPECT_EQ(::lstat(place.c_str(), &st), 0);
    const JournalEntry pending{place,
                               "",
                               4,
                               now,
                               "b-killed",
                               static_cast<int64_t>(st.st_dev),
                               static_cast<uint64_t>(st.st_ino),
                               std::nullopt};
    home.store().save(std::vector<JournalEntry>{pending}, Store::File::journal);
    home.store().withLock(Store::File::journal, [] {});
    return pending;
}

}  // namespace

// The names of the Trash's .trashinfo files without their suffix: those of the items it lists.
std::vector<std::string> listedInTrash(const TrashHome& home) {
    std::vector<std::string> names;
    for (const std::string& name : home.infoNames()) names.push_back(name.substr(0, name.size() - 10));
    return names;
}

// Killed before the record is written, right after it, before the first move, after one, half or all but
// one of them, between a .trashinfo and its move or before its text, and before the completed record is
// put in place: whatever reached the Trash comes back with Undo, the Trash lists nothing that is not in it
// (no empty .trashinfo either), and the temporaries the killed batch left are gone once the journal is
// read again.
TEST(TrashInterrupted, EveryItemAKilledBatchMovedComesBack) {
    using Where = StopAt::Where;
    const std::vector<std::pair<const char*, StopAt>> points = {
        {"before the record", {Where::journalRename, 1}},
        {"right after the record", {Where::afterJournalRename, 1}},
        {"before the first move", {Where::move, 1}},
        {"after one move", {Where::move, 2}},
        {"after half", {Where::move, 101}},
        {"between a .trashinfo and its move", {Where::moveRename, 101}},
        {"between a .trashinfo's making and its text", {Where::infoCreated, 101}},
        {"after all but one", {Where::move, kItems}},
        {"before the completed record", {Where::journalRename, 2}},
    };
    for (const auto& [name, stop] : points) {
        SCOPED_TRACE(name);
        TrashHome home;
        makeItems(home);
        Child child = startBatch(home, stop, false);
        killWhereStopped(child);
        if (HasFatalFailure()) return;

        // What the Trash holds is what the listing offers to put back, and it lists only what it holds.
        size_t listed = 0;
        for (const TrashBatch& batch : home.service().batches(3650, kNow + 10))
            listed += batch.entries.size();
        EXPECT_EQ(listed, home.trashedNames().size() - 1);
        EXPECT_EQ(listedInTrash(home), home.trashedNames());
        EXPECT_EQ(journalTemporaries(home), std::vector<std::string>{});

        ::unlink((home.trashFolder() + "/files/item7").c_str());
        ::unlink((home.trashFolder() + "/info/item7.trashinfo").c_str());
        expectEverythingComesBack(home);

        // The journal takes the next batch, and no temporary of the killed one is left.
        writeFile(home / "later/one", "one");
        const TrashService service = home.service();
        const auto next = service.trash({{home / "later/one", 1}}, TrashService::Origin::userChoice,
                                        std::nullopt, kNow + 20);
        ASSERT_EQ(next.moved.size(), 1u);
        EXPECT_EQ(journalTemporaries(home), std::vector<std::string>{});
        EXPECT_EQ(service.undo(next.batch).restored, std::vector<std::string>{home / "later/one"});
        // The killed batch's entries of items that never reached the Trash are gone with that change.
        EXPECT_EQ(home.journal(), std::vector<JournalEntry>{});
    }
}

// Asked to end in the middle of a batch, the process finishes it and writes its record, then ends by that
// request; a second request ends it at once. Either way Undo brings back whatever moved. (A request with no
// batch under way: quit_signals_test.cpp.)
TEST(TrashInterrupted, ARequestToEndWaitsForTheBatchRecord) {
    struct Case {
        const char* name;
        int signal;
        int requests;
        bool finishes;
    };
    for (const Case& c : {Case{"SIGTERM", SIGTERM, 1, true}, Case{"SIGINT", SIGINT, 1, true},
                          Case{"SIGHUP", SIGHUP, 1, true}, Case{"SIGTERM twice", SIGTERM, 2, false}}) {
        SCOPED_TRACE(c.name);
        if (kUnderThreadSanitizer && !c.finishes) {
            // ThreadSanitizer runs a program's signal handler only once the thread leaves an intercepted
            // call, and the child waits in read() of the pipe until the test lets it go: the second request
            // would end it only then, which is not what is checked here.
            std::printf("%s: skipped under ThreadSanitizer, whose handler waits for the child's read()\n",
                        c.name);
            continue;
        }
        TrashHome home;
        makeItems(home);
        Child child = startBatch(home, {StopAt::Where::move, 101}, true);
        ASSERT_GT(child.pid, 0);
        for (int n = 0; n < c.requests; ++n) {
            ASSERT_EQ(::kill(child.pid, c.signal), 0);
            // The child has taken the request (its handler runs on the one thread that then reads the pipe).
            const auto deadline = std::chrono::steady_clock::now() + kChildDeadline;
            // Judged by the last look only: a child ending of the request may show it pending again
            // for a moment after a look that found it taken.
            bool pending = true;
            while ((pending = signalPending(child.pid, c.signal)) &&
                   std::chrono::steady_clock::now() < deadline)
                std::this_thread::yield();
            if (pending) {
                (void)waitFor(child);
                FAIL() << "the child did not take request " << n + 1 << " in " << kChildDeadline.count()
                       << " s";
            }
        }
        // A child that ended at the second request reads nothing more.
        if (c.finishes) letGo(child);
        const std::optional<int> status = waitFor(child);
        ASSERT_TRUE(status) << "the child had not ended " << kChildDeadline.count() << " s after "
                            << (c.finishes ? "it was let go on" : "the second request");
        ASSERT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == c.signal) << *status;
        const auto journal = home.journal();
        if (c.finishes) {
            // All of them moved and recorded, each with its place in the Trash.
            ASSERT_EQ(journal.size(), size_t{kItems});
            for (const JournalEntry& entry : journal) EXPECT_FALSE(isPending(entry)) << entry.path;
        }
        ::unlink((home.trashFolder() + "/files/item7").c_str());
        ::unlink((home.trashFolder() + "/info/item7.trashinfo").c_str());
        expectEverythingComesBack(home);
    }
}

// Killed right after its record and before its first move, a batch took nothing into the Trash. What the
// user then puts in the Trash with another program (two of its items) is the user's: neither the listing
// nor an Undo takes it into the killed batch, and the first of them to hold the journal's lock settles the
// batch for good, leaving no pending entry and no temporary behind.
TEST(TrashInterrupted, AKilledBatchTakesInNothingTheUserDeletesLater) {
    for (const bool listingFirst : {true, false}) {
        SCOPED_TRACE(listingFirst ? "the listing first" : "an Undo first");
        TrashHome home;
        makeItems(home);
        Child child = startBatch(home, {StopAt::Where::afterJournalRename, 1}, false);
        killWhereStopped(child);
        if (HasFatalFailure()) return;
        const auto killed = home.journal();
        ASSERT_EQ(killed.size(), size_t{kItems});
        ASSERT_TRUE(isPending(killed[0]));
        ASSERT_NE(journalTemporaries(home), std::vector<std::string>{});

        SystemTrasher otherProgram(home.trashFolder());
        for (int i : {3, 150}) ASSERT_TRUE(otherProgram.trash(itemPath(home, i)).has_value());
        const TrashService service = home.service();
        if (listingFirst) {
            EXPECT_EQ(service.batches(30, kNow + 10), std::vector<TrashBatch>{});
            EXPECT_EQ(home.journal(), std::vector<JournalEntry>{});
            EXPECT_EQ(journalTemporaries(home), std::vector<std::string>{});
        }
        EXPECT_EQ(service.undo(killed[0].batch), TrashService::UndoResult{});
        EXPECT_EQ(home.journal(), std::vector<JournalEntry>{});
        EXPECT_EQ(journalTemporaries(home), std::vector<std::string>{});
        EXPECT_EQ(home.trashedNames(), (std::vector<std::string>{"item150", "item3", "item7"}));
        EXPECT_FALSE(exists(itemPath(home, 3)));
    }
}

// Killed while it put a batch back (after an item went home and before its .trashinfo went, or with every
// item home and before the journal was rewritten), the Undo leaves items in their places that the journal
// still lists. The next step under the journal's lock, whichever it is, takes away the .trashinfo each left,
// so that no Trash viewer lists an item that is back in its place; the next Undo of the batch answers the
// items standing in their places as put back, and puts back the rest.
TEST(TrashInterrupted, AKilledUndoLeavesNothingListedInTheTrash) {
    enum class Next { theSameUndo, aListing, anotherMove, anotherUndo };
    struct Case {
        const char* name;
        StopAt stop;
        Next next;
    };
    const std::vector<Case> cases = {
        {"the same Undo after a put-back", {StopAt::Where::infoRemoval, 2}, Next::theSameUndo},
        {"the same Undo before the record", {StopAt::Where::journalRename, 1}, Next::theSameUndo},
        {"a listing", {StopAt::Where::infoRemoval, 2}, Next::aListing},
        {"another batch's move", {StopAt::Where::infoRemoval, 2}, Next::anotherMove},
        {"another batch's Undo", {StopAt::Where::infoRemoval, 2}, Next::anotherUndo},
        {"another batch's Undo after every put-back", {StopAt::Where::journalRename, 1}, Next::anotherUndo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TrashHome home;
        for (const char* name : {"a", "b", "c", "d", "e"})
            writeFile(home / ("work/" + std::string(name)), name);
        const TrashService service = home.service();
        const std::vector<std::string> abc = {home / "work/a", home / "work/b", home / "work/c"};
        const auto moved = service.trash({{abc[0], 1}, {abc[1], 1}, {abc[2], 1}},
                                         TrashService::Origin::userChoice, std::nullopt, kNow);
        ASSERT_EQ(moved.moved.size(), 3u);
        const auto other =
            service.trash({{home / "work/d", 1}}, TrashService::Origin::userChoice, std::nullopt, kNow + 1);
        ASSERT_EQ(other.moved.size(), 1u);

        Child child =
            startChild(c.stop, false, [&] { return service.undo(moved.batch).restored.size() == 3 ? 0 : 1; });
        killWhereStopped(child);
        if (HasFatalFailure()) return;
        const bool allHome = c.stop.where == StopAt::Where::journalRename;
        EXPECT_EQ(readFile(home / "work/b"), "b");
        ASSERT_EQ(home.journal().size(), 4u);
        const std::vector<std::string> listed =
            allHome ? std::vector<std::string>{"d"} : std::vector<std::string>{"b", "c", "d"};
        ASSERT_EQ(listedInTrash(home), listed);

        switch (c.next) {
            case Next::theSameUndo: {
                const auto result = service.undo(moved.batch);
                EXPECT_EQ(result, (TrashService::UndoResult{abc, {}, {}, std::nullopt}));
                break;
            }
            case Next::aListing:
                EXPECT_EQ(service.batches(3650, kNow + 10).size(), 2u);
                break;
            case Next::anotherMove:
                ASSERT_EQ(service
                              .trash({{home / "work/e", 1}}, TrashService::Origin::userChoice, std::nullopt,
                                     kNow + 2)
                              .moved.size(),
                          1u);
                break;
            case Next::anotherUndo:
                EXPECT_EQ(service.undo(other.batch).restored, std::vector<std::string>{home / "work/d"});
                break;
        }
        EXPECT_EQ(listedInTrash(home), home.trashedNames());
        for (const JournalEntry& entry : home.journal())
            EXPECT_TRUE(entry.batch != moved.batch || entry.path == abc[2]) << entry.path;
        if (c.next != Next::theSameUndo) {
            const auto rest = service.undo(moved.batch);
            EXPECT_EQ(rest.restored, allHome ? std::vector<std::string>{} : std::vector<std::string>{abc[2]});
            EXPECT_EQ(rest.failed, std::vector<std::string>{});
        }
        for (const char* name : {"a", "b", "c"})
            EXPECT_EQ(readFile(home / ("work/" + std::string(name))), name);
        EXPECT_EQ(listedInTrash(home), home.trashedNames());
        for (const JournalEntry& entry : home.journal()) EXPECT_NE(entry.batch, moved.batch) << entry.path;
    }
}

// A move killed right after it made its item's .trashinfo and before it wrote its text leaves an empty one,
// which no Trash viewer can read and which keeps the name taken. The step that settles the killed batch
// takes away such a file only when the batch left it: no item in files/ under its name, a name a move of a
// pending entry's item gives, made at the batch's last move (its mark on the journal's lock). Any other
// stays.
TEST(TrashInterrupted, AnEmptyTrashInfoGoesOnlyWhereItsBatchLeftIt) {
    struct Case {
        const char* name;
        const char* infoName;  // without its suffix
        std::string text;
        double madeAfterMark;  // seconds
        bool itemInTrash;
        bool removed;
    };
    const std::vector<Case> cases = {
        {"the item's own name, empty", "node_modules", "", 0.5, false, true},
        {"a numbered name, half written", "node_modules_3", "[Trash Info]\nPath=/ho", 0.5, false, true},
        {"another item's name", "vendor", "", 0.5, false, false},
        {"made a minute before the mark", "node_modules", "", -60, false, false},
        {"made a minute after the mark", "node_modules", "", 60, false, false},
        {"with an item of its name in the Trash", "node_modules", "", 0.5, true, false},
        {"another name's number", "node_modules_3x", "", 0.5, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TrashHome home;
        const double now = static_cast<double>(::time(nullptr));
        const JournalEntry pending = journalWithAPendingEntry(home, now);
        const std::string& place = pending.path;
        const std::string lock = home.store().url(Store::File::journal) + ".lock";
        const struct timespec mark[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(now) - 1000, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, lock.c_str(), mark, 0), 0);

        const std::string info = home.trashFolder() + "/info/" + c.infoName + ".trashinfo";
        writeFile(info, c.text);
        const double made = now - 1000 + c.madeAfterMark;
        const struct timespec times[2] = {
            {0, UTIME_OMIT},
            {static_cast<time_t>(made),
             static_cast<long>((made - static_cast<double>(static_cast<time_t>(made))) * 1e9)}};
        ASSERT_EQ(::utimensat(AT_FDCWD, info.c_str(), times, 0), 0);
        if (c.itemInTrash) writeFile(home.trashFolder() + "/files/" + c.infoName, "another program's");

        EXPECT_EQ(home.service().batches(30, now + 10), std::vector<TrashBatch>{});
        EXPECT_EQ(home.journal(), std::vector<JournalEntry>{});
        EXPECT_EQ(exists(info), !c.removed);
        EXPECT_EQ(readFile(place + "/a.js"), "ours");
    }
}

// A killed batch's pending entry takes in the item the Trash holds with its device and inode only when the
// item's .trashinfo says the batch moved it: it names the entry's place, it is dated no earlier than the
// entry, and it was written no later than a few seconds after the batch's last move began (the mark each
// move leaves on the journal's lock). Otherwise the item is another program's (the user's delete a minute
// later from the same place), and the entry is settled without it.
TEST(TrashInterrupted, APendingEntryTakesInOnlyWhatItsBatchMoved) {
    // The mark is set where a case puts it, by the .trashinfo's own time: the window after the batch's last
    // move is told to the second, whatever the machine's speed.
    enum class Mark { afterTheMove, twoSecondsBefore, aMinuteBefore, longBeforeTheMove, none };
    struct Case {
        const char* name;
        bool fromItsPlace;  // the .trashinfo names the entry's place
        bool datedBefore;   // the .trashinfo is dated days before the entry
        Mark mark;
        bool takenIn;
    };
    const std::vector<Case> cases = {
        {"moved by the batch", true, false, Mark::afterTheMove, true},
        {"moved from another place", false, false, Mark::afterTheMove, false},
        {"deleted before the batch", true, true, Mark::afterTheMove, false},
        {"moved two seconds after the batch's last mark", true, false, Mark::twoSecondsBefore, true},
        {"deleted a minute after the batch's last move", true, false, Mark::aMinuteBefore, false},
        {"deleted after the batch's last move", true, false, Mark::longBeforeTheMove, false},
        {"a batch that moved nothing", true, false, Mark::none, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TrashHome home;
        const double now = static_cast<double>(::time(nullptr));
        const JournalEntry pending = journalWithAPendingEntry(home, now);
        const std::string& place = pending.path;

        std::string from = place;
        if (!c.fromItsPlace) {
            from = home / "other/node_modules";
            makeDirs(home / "other");
            ASSERT_EQ(::rename(place.c_str(), from.c_str()), 0);
        }
        const auto trashed = SystemTrasher(home.trashFolder()).trash(from);
        ASSERT_TRUE(trashed.has_value());
        if (c.datedBefore)
            writeFile(home.trashFolder() + "/info/node_modules.trashinfo",
                      TrashInfo::text(from, now - 3 * 86'400.0));
        const std::string lock = home.store().url(Store::File::journal) + ".lock";
        if (c.mark == Mark::afterTheMove) home.store().stampLock(Store::File::journal);
        if (c.mark == Mark::none) home.store().clearLockStamp(Store::File::journal);
        if (c.mark == Mark::longBeforeTheMove) {
            const struct timespec times[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(now) - 600, 0}};
            ASSERT_EQ(::utimensat(AT_FDCWD, lock.c_str(), times, 0), 0);
        }
        if (c.mark == Mark::twoSecondsBefore || c.mark == Mark::aMinuteBefore) {
            struct stat info {};
            ASSERT_EQ(::lstat((home.trashFolder() + "/info/node_modules.trashinfo").c_str(), &info), 0);
            struct timespec times[2] = {{0, UTIME_OMIT}, info.st_mtim};
            times[1].tv_sec -= c.mark == Mark::twoSecondsBefore ? 2 : 60;
            ASSERT_EQ(::utimensat(AT_FDCWD, lock.c_str(), times, 0), 0);
        }

        const TrashService service = home.service();
        const auto batches = service.batches(30, now + 10);
        if (c.takenIn) {
            JournalEntry settled = pending;
            settled.trashedPath = *trashed;
            ASSERT_EQ(batches.size(), 1u);
            EXPECT_EQ(batches[0].entries, std::vector<JournalEntry>{settled});
            EXPECT_EQ(home.journal(), std::vector<JournalEntry>{settled});
            EXPECT_EQ(service.undo("b-killed").restored, std::vector<std::string>{place});
            EXPECT_EQ(readFile(place + "/a.js"), "ours");
        } else {
            EXPECT_EQ(batches, std::vector<TrashBatch>{});
            EXPECT_EQ(home.journal(), std::vector<JournalEntry>{});
            EXPECT_EQ(service.undo("b-killed"), TrashService::UndoResult{});
            EXPECT_EQ(readFile(*trashed + "/a.js"), "ours");
        }
    }
}
