// A move to the Trash cut short by the end of its process: killed (SIGKILL) at any point of a batch, every
// item the Trash holds comes back with Undo; asked to end (SIGTERM, SIGINT, SIGHUP), the process finishes
// the batch and its record first. The batch runs in a forked child of the test, in a temporary home.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "actions/system_trasher.h"
#include "actions/trash_service.h"
#include "fixtures/temp_dir.h"
#include "fixtures/trash_home.h"
#include "platform/quit_signals.h"
#include "platform/syscalls.h"
#include "support/json_coding.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace {

constexpr double kNow = 1'765'612'345.5;
constexpr int kItems = 200;

std::string itemPath(const TrashHome& home, int i) {
    return home / ("work/item" + std::to_string(i));
}

// Where the child stops and tells the parent, waiting for a byte before it goes on.
struct StopAt {
    enum class Where { journalRename, move };
    Where where;
    int number;  // the Nth rename of a journal temporary, or the move of the Nth item (from 1)
};

// The pipes between the test and its child; the child's side lives in these statics (one child at a time).
int gToParent = -1;
int gFromParent = -1;
StopAt gStop{};
int gRenames = 0;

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

// Forks a child that moves the home's items in one batch, stopping at `stop`; with `deferring`, it handles
// the requests to end as the programs do. Returns once the child has stopped there.
Child startBatch(const TrashHome& home, StopAt stop, bool deferring) {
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
            if (std::string_view(from).find("trash-journal.json.tmp-") != std::string_view::npos &&
                gStop.where == StopAt::Where::journalRename && ++gRenames == gStop.number)
                stopHere();
            return ::rename(from, to);
        };
        platform::ScopedSyscalls scoped(calls);
        std::vector<TrashService::Item> items;
        for (int i = 0; i < kItems; ++i)
            items.push_back({itemPath(home, i), 1, TrashService::Origin::userChoice});
        const auto outcome = home.service(std::make_shared<StoppingTrasher>(home.trashFolder()))
                                 .trash(items, std::nullopt, kNow);
        ::_exit(outcome.moved.size() == kItems ? 0 : 1);
    }
    ::close(up[1]);
    ::close(down[0]);
    Child child{pid, up[0], down[1]};
    char told = 0;
    while (::read(child.fromChild, &told, 1) < 0 && errno == EINTR) {
    }
    return child;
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

int waitFor(Child& child) {
    int status = 0;
    while (::waitpid(child.pid, &status, 0) < 0 && errno == EINTR) {
    }
    ::close(child.fromChild);
    ::close(child.toChild);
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
    writeFile(home.trashFolder() + "/info/item7.trashinfo", SystemTrasher::trashInfo(home / "elsewhere", 0));
}

}  // namespace

// Killed before the record is written, before the first move, after one, half or all but one of them,
// and before the completed record is put in place: whatever reached the Trash comes back with Undo, and the
// temporaries the killed batch left are gone at the next change of the journal.
TEST(TrashInterrupted, EveryItemAKilledBatchMovedComesBack) {
    using Where = StopAt::Where;
    const std::vector<std::pair<const char*, StopAt>> points = {
        {"before the record", {Where::journalRename, 1}},
        {"before the first move", {Where::move, 1}},
        {"after one move", {Where::move, 2}},
        {"after half", {Where::move, 101}},
        {"after all but one", {Where::move, kItems}},
        {"before the completed record", {Where::journalRename, 2}},
    };
    for (const auto& [name, stop] : points) {
        SCOPED_TRACE(name);
        TrashHome home;
        makeItems(home);
        Child child = startBatch(home, stop, false);
        ASSERT_GT(child.pid, 0);
        ASSERT_EQ(::kill(child.pid, SIGKILL), 0);
        const int status = waitFor(child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;

        // What the Trash holds is what the listing offers to put back.
        size_t listed = 0;
        for (const TrashBatch& batch : home.service().batches(3650, kNow + 10))
            listed += batch.entries.size();
        EXPECT_EQ(listed, home.trashedNames().size() - 1);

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
        TrashHome home;
        makeItems(home);
        Child child = startBatch(home, {StopAt::Where::move, 101}, true);
        ASSERT_GT(child.pid, 0);
        for (int n = 0; n < c.requests; ++n) {
            ASSERT_EQ(::kill(child.pid, c.signal), 0);
            // The child has taken the request (its handler runs on the one thread that then reads the pipe).
            while (signalPending(child.pid, c.signal)) std::this_thread::yield();
        }
        // A child that ended at the second request reads nothing more.
        if (c.finishes) letGo(child);
        const int status = waitFor(child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << status;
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
