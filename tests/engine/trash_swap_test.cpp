// A folder above a chosen item swapped for a link to a folder outside the home while the item moves: only
// the item in the home may ever reach the Trash, the outside folder stays as it was, and what the journal
// and the .trashinfo say is where the item really came from.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <thread>

#include "actions/system_trasher.h"
#include "actions/trash_service.h"
#include "fixtures/fixture_tree.h"
#include "fixtures/temp_dir.h"
#include "fixtures/trash_home.h"
#include "platform/syscalls.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace swap_test {

constexpr double kNow = 1'765'612'345.678;
const std::string kLeftInPlace = "Changed while moving — left in place. Rescan and try again.";
const std::string kStrandedInTrash =
    "Changed while moving and couldn't be put back — it's in the Trash. Use Finder's Put Back if needed.";
const std::string kPathChanged = "Path changed since the scan — rescan first";

struct Identity {
    uint64_t device = 0;
    uint64_t inode = 0;
    bool operator==(const Identity&) const = default;
};

Identity identityAt(int folder, const char* name) {
    struct stat st {};
    if (::fstatat(folder, name, &st, AT_SYMLINK_NOFOLLOW) != 0) return {};
    return {static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)};
}

Identity identityOf(const std::string& path) {
    return identityAt(AT_FDCWD, path.c_str());
}

// The Path= line of a .trashinfo, as written (the test's paths need no percent escapes).
std::string infoPath(const std::string& infoFile) {
    const std::string text = readFile(infoFile);
    const size_t start = text.find("\nPath=");
    if (start == std::string::npos) return {};
    const size_t end = text.find('\n', start + 1);
    return text.substr(start + 6, end - start - 6);
}

// ~/code/web holds the suggested node_modules; a folder outside the home holds one too, and a link to it
// waits beside web for the swap. exchange() swaps web and the link in one step (two renames where the
// file system cannot exchange), so the path ~/code/web/node_modules leads outside.
class SwapScene {
  public:
    SwapScene() {
        writeFile(home / "code/web/package.json", "{}");
        writeFile(item + "/a.js", "ours");
        writeFile(outsideItem + "/a.js", "theirs");
        EXPECT_EQ(::symlink((outside / "project").c_str(), link.c_str()), 0);
        home.recognised->insert(item);
        ours = identityOf(item);
        theirs = identityOf(outsideItem);
        realFolder = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    }
    ~SwapScene() {
        if (swapped) exchange();
        ::close(realFolder);
    }

    void exchange() {
        if (::syscall(SYS_renameat2, AT_FDCWD, folder.c_str(), AT_FDCWD, link.c_str(), RENAME_EXCHANGE) !=
            0) {
            const std::string aside = folder + ".aside";
            ::rename(folder.c_str(), aside.c_str());
            ::rename(link.c_str(), folder.c_str());
            ::rename(aside.c_str(), link.c_str());
        }
        swapped = !swapped;
    }

    // Nothing outside the home changed, and nothing of it is in the Trash.
    void expectOutsideUntouched() const {
        EXPECT_EQ(identityOf(outsideItem), theirs);
        EXPECT_EQ(readFile(outsideItem + "/a.js"), "theirs");
        EXPECT_EQ(folderEntries(outside / "project"), std::vector<std::string>{"node_modules"});
        for (const auto& name : home.trashedNames())
            EXPECT_NE(identityOf(home.trashFolder() + "/files/" + name), theirs) << name;
    }

    // Every journal entry names the path its item came from, and that item is in the Trash under the
    // .trashinfo that names the same path.
    void expectRecordsTrue(const std::set<uint64_t>& ourInodes) const {
        for (const JournalEntry& entry : home.journal()) {
            SCOPED_TRACE(entry.trashedPath);
            EXPECT_EQ(entry.path, item);
            const Identity inTrash = identityOf(entry.trashedPath);
            EXPECT_EQ(inTrash.inode, entry.inode.value_or(0));
            EXPECT_EQ(static_cast<int64_t>(inTrash.device), entry.device.value_or(0));
            EXPECT_TRUE(ourInodes.contains(inTrash.inode));
            const std::string name = entry.trashedPath.substr(entry.trashedPath.rfind('/') + 1);
            EXPECT_EQ(infoPath(home.trashFolder() + "/info/" + name + ".trashinfo"), entry.path);
        }
    }

    TrashHome home;
    TempDir outside;
    const std::string folder = home / "code/web";
    const std::string item = home / "code/web/node_modules";
    const std::string link = home / "code/.web-elsewhere";
    const std::string outsideItem = outside / "project/node_modules";
    Identity ours;
    Identity theirs;
    int realFolder = -1;
    bool swapped = false;
};

// The seam: what the test does at a given system call of the move. Function pointers carry no state.
struct Moment {
    std::function<void()> atTrashOpen;           // when the Trash folder is opened
    std::function<void(int call)> beforeRename;  // before the n-th rename (1: the move)
    std::function<void(int call)> afterRename;   // after it
    std::function<bool(int call)> renameFails;   // the n-th rename fails with EIO
    int renames = 0;
};
Moment* moment = nullptr;

platform::Syscalls seam() {
    platform::Syscalls calls = platform::realSyscalls();
    calls.open = [](const char* path, int flags, mode_t mode) {
        if (moment->atTrashOpen && std::string_view(path).ends_with("/Trash")) moment->atTrashOpen();
        return platform::realSyscalls().open(path, flags, mode);
    };
    calls.renameNoReplaceAt = [](int a, const char* b, int c, const char* d) {
        const int call = ++moment->renames;
        if (moment->beforeRename) moment->beforeRename(call);
        if (moment->renameFails && moment->renameFails(call)) return errno = EIO, -1;
        const int result = platform::realSyscalls().renameNoReplaceAt(a, b, c, d);
        const int error = errno;
        if (moment->afterRename) moment->afterRename(call);
        errno = error;
        return result;
    };
    return calls;
}

// Each moment at which the folder can be swapped, made to happen exactly then.
TEST(TrashSwap, AFolderSwappedForALinkAtEachStepOfAMoveSendsNothingFromOutside) {
    enum class Expect { moved, leftInPlace, strandedInTrash };
    struct Case {
        const char* name;
        std::function<void(SwapScene&, Moment&)> arrange;
        Expect expect;
    };
    const std::vector<Case> cases = {
        {"swapped after the checks, before the Trash is opened",
         [](SwapScene& s, Moment& m) {
             m.atTrashOpen = [&s] {
                 if (!s.swapped) s.exchange();
             };
         },
         Expect::leftInPlace},
        {"swapped just before the rename, back just after it",
         [](SwapScene& s, Moment& m) {
             m.beforeRename = [&s](int call) {
                 if (call == 1) s.exchange();
             };
             m.afterRename = [&s](int call) {
                 if (call == 1) s.exchange();
             };
         },
         Expect::moved},
        {"swapped just before the rename, and staying so",
         [](SwapScene& s, Moment& m) {
             m.beforeRename = [&s](int call) {
                 if (call == 1) s.exchange();
             };
         },
         Expect::leftInPlace},
        {"swapped just before the rename, and the way back fails",
         [](SwapScene& s, Moment& m) {
             m.beforeRename = [&s](int call) {
                 if (call == 1) s.exchange();
             };
             m.renameFails = [](int call) { return call == 2; };
         },
         Expect::strandedInTrash},
        {"another folder in its place just before the rename",
         [](SwapScene& s, Moment& m) {
             m.beforeRename = [&s](int call) {
                 if (call != 1) return;
                 ::renameat(s.realFolder, "node_modules", s.realFolder, "node_modules.mine");
                 ::mkdirat(s.realFolder, "node_modules", 0755);
             };
         },
         Expect::leftInPlace},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SwapScene scene;
        Moment seen;
        c.arrange(scene, seen);
        moment = &seen;
        TrashOutcome outcome;
        {
            platform::ScopedSyscalls scoped(seam());
            outcome = scene.home.service().trash({{scene.item, 1000, TrashService::Origin::suggestion}},
                                                 std::nullopt, kNow);
        }
        moment = nullptr;
        const bool wasSwapped = scene.swapped;
        if (scene.swapped) scene.exchange();
        // Where the item in the home is now, if it is in its folder.
        const bool replaced = exists(scene.folder + "/node_modules.mine");
        const char* ownName = replaced ? "node_modules.mine" : "node_modules";

        scene.expectOutsideUntouched();
        scene.expectRecordsTrue({scene.ours.inode});
        switch (c.expect) {
            case Expect::moved:
                EXPECT_EQ(outcome.moved.size(), 1u);
                if (outcome.moved.size() != 1) break;
                EXPECT_EQ(outcome.failed, std::vector<TrashFailure>{});
                EXPECT_EQ(outcome.moved[0].path, scene.item);
                EXPECT_EQ(identityOf(outcome.moved[0].trashedPath), scene.ours);
                EXPECT_EQ(scene.home.journal(), outcome.moved);
                EXPECT_FALSE(exists(scene.item));
                break;
            case Expect::leftInPlace:
                EXPECT_EQ(outcome.moved, std::vector<JournalEntry>{});
                EXPECT_EQ(outcome.failed, (std::vector<TrashFailure>{{scene.item, kLeftInPlace}}));
                EXPECT_EQ(identityAt(scene.realFolder, ownName), scene.ours);
                EXPECT_EQ(scene.home.trashedNames(), std::vector<std::string>{});
                EXPECT_EQ(scene.home.infoNames(), std::vector<std::string>{});
                EXPECT_FALSE(scene.home.journalExists() && !scene.home.journal().empty());
                break;
            case Expect::strandedInTrash: {
                // It stays in the Trash, and says so; its .trashinfo names where its folder is now.
                EXPECT_TRUE(wasSwapped);
                EXPECT_EQ(outcome.moved, std::vector<JournalEntry>{});
                EXPECT_EQ(outcome.failed, (std::vector<TrashFailure>{{scene.item, kStrandedInTrash}}));
                EXPECT_EQ(scene.home.trashedNames(), std::vector<std::string>{"node_modules"});
                EXPECT_EQ(identityOf(scene.home.trashFolder() + "/files/node_modules"), scene.ours);
                EXPECT_EQ(infoPath(scene.home.trashFolder() + "/info/node_modules.trashinfo"),
                          scene.link + "/node_modules");
                break;
            }
        }
    }
}

// A trasher that moves whatever is at the path and cannot put anything back: what stays in the Trash is told.
class NoWayBack final : public Trasher {
  public:
    explicit NoWayBack(std::string trashFolder) : system_(std::move(trashFolder)) {}
    std::optional<std::string> trash(const std::string& path) override {
        // Another item takes the place of the one examined just before the move.
        ::rename(path.c_str(), (path + ".mine").c_str());
        writeFile(path, "another");
        return system_.trash(path);
    }
    void restore(const std::string&, const std::string&) override { throw PosixError(EIO); }

  private:
    SystemTrasher system_;
};

TEST(TrashSwap, AnotherItemThatCannotBePutBackIsToldToBeInTheTrash) {
    TrashHome home;
    const std::string item = home / "work/item";
    writeFile(item, "mine");
    const auto outcome = home.service(std::make_shared<NoWayBack>(home.trashFolder()))
                             .trash({{item, 4}}, TrashService::Origin::userChoice, std::nullopt, kNow);
    EXPECT_EQ(outcome.moved, std::vector<JournalEntry>{});
    EXPECT_EQ(outcome.failed, (std::vector<TrashFailure>{{item, kStrandedInTrash}}));
    EXPECT_EQ(readFile(home.trashFolder() + "/files/item"), "another");
    EXPECT_EQ(readFile(item + ".mine"), "mine");
}

// The real thing: another thread keeps exchanging the folder with the link while moves run.
TEST(TrashSwap, MovesWhileTheFolderIsExchangedWithALinkOnlyEverTakeTheItemInTheHome) {
    SwapScene scene;
    const TrashService service = scene.home.service();
    std::set<uint64_t> ourInodes{scene.ours.inode};
    const std::set<std::string> allowed = {kLeftInPlace, kPathChanged, kStrandedInTrash, "No longer exists"};

    // Exchanges the folder and the link until it is stopped, then leaves the folder in its place.
    struct Swapper {
        explicit Swapper(SwapScene& scene)
            : thread([this, &scene] {
                  std::minstd_rand random(12345);
                  while (!stop.load(std::memory_order_relaxed)) {
                      scene.exchange();
                      // Mostly at once, now and then after a longer while, so that moves both meet
                      // the swap at every step and get through between two swaps.
                      const unsigned pause = random() % 4 == 0 ? random() % 4096 : random() % 64;
                      for (unsigned n = pause; n > 0; --n) std::this_thread::yield();
                  }
                  if (scene.swapped) scene.exchange();
              }) {}
        ~Swapper() { join(); }
        void join() {
            stop = true;
            if (thread.joinable()) thread.join();
        }
        std::atomic<bool> stop{false};
        std::thread thread;
    };
    auto swapper = std::make_unique<Swapper>(scene);

    size_t moved = 0, refused = 0;
    for (int round = 0; round < 4000 && (moved < 25 || refused < 25); ++round) {
        // A fresh node_modules in the real folder, wherever the swap has put it.
        if (identityAt(scene.realFolder, "node_modules").inode == 0) {
            const int real = ::openat(scene.realFolder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            ASSERT_GE(real, 0);
            ASSERT_EQ(::mkdirat(real, "node_modules", 0755), 0);
            ::close(real);
            ourInodes.insert(identityAt(scene.realFolder, "node_modules").inode);
        }
        const Identity current = identityAt(scene.realFolder, "node_modules");
        const auto outcome =
            service.trash({{scene.item, 1000, TrashService::Origin::suggestion}}, std::nullopt, kNow + round);
        ASSERT_EQ(outcome.moved.size() + outcome.failed.size(), 1u);
        ASSERT_EQ(identityOf(scene.outsideItem), scene.theirs) << "round " << round;
        if (!outcome.moved.empty()) {
            ++moved;
            ASSERT_EQ(identityOf(outcome.moved[0].trashedPath), current) << "round " << round;
            ASSERT_EQ(outcome.moved[0].path, scene.item);
            continue;
        }
        ASSERT_TRUE(allowed.contains(outcome.failed[0].reason)) << outcome.failed[0].reason;
        if (outcome.failed[0].reason != kStrandedInTrash) {
            ++refused;
            ASSERT_EQ(identityAt(scene.realFolder, "node_modules"), current) << "round " << round;
        }
    }
    swapper.reset();

    scene.expectOutsideUntouched();
    scene.expectRecordsTrue(ourInodes);
    // Whatever is in the Trash is one of ours.
    for (const auto& name : scene.home.trashedNames())
        EXPECT_TRUE(ourInodes.contains(identityOf(scene.home.trashFolder() + "/files/" + name).inode))
            << name;
    EXPECT_EQ(scene.home.journal().size(), moved);
}

}  // namespace swap_test
