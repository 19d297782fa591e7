/*
 * Moves files to the Trash and back in a temporary home and checks what is left on disk: the item,
 * the entry in files/, its .trashinfo and the journal that Undo reads. Tests of the system trasher
 * call it directly; tests of the service go through the guard, the journal and a trasher, which is
 * the system one or a fake that fails in a chosen way. Failures of system calls come from a copy
 * of the real call table with some entries replaced, installed for one scope. The replacements
 * capture nothing and read static variables, so each test sets those again before it relies on
 * them. Checks that need another user or a second process run in children.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <regex>
#include <set>
#include <thread>
#include <utility>

#include "actions/system_trasher.h"
#include "actions/trash_service.h"
#include "fixtures/damaged_records.h"
#include "fixtures/fixture_tree.h"
#include "fixtures/run_command.h"
#include "fixtures/temp_dir.h"
#include "fixtures/trash_home.h"
#include "platform/long_paths.h"
#include "platform/syscalls.h"
#include "rules/cleanup_item.h"
#include "support/error.h"
#include "support/paths.h"
#include "support/salvaged_array.h"
#include "support/saturating.h"

using namespace corvalen;
using namespace corvalen::testing;
using Origin = TrashService::Origin;

namespace {

// A fixed clock makes dates and batch ids predictable. The id carries this time in whole
// milliseconds, so a batch made now starts with b1765612345678, and later batches in a test add
// whole seconds to it to stay in order.
constexpr double kMoveNow = 1'765'612'345.678;
// Compared letter by letter with the reason the service gives, both when another item reached the
// Trash and when the reported location cannot be examined.
const std::string kChangedWhileMoving = "Changed while moving — left in place. Rescan and try again.";

// Device and inode together name one file whatever its path. Both stay the same when a rename
// moves the file within its file system, which is what lets the tests follow an item into the
// Trash.
struct Identity {
    dev_t device = 0;
    ino_t inode = 0;
};

// Uses lstat, so a symbolic link is identified as itself and not as its target. A path that cannot
// be examined gives zeros for both numbers, so two missing paths would compare equal.
Identity identityOf(const std::string& path) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0) return {};
    return {st.st_dev, st.st_ino};
}

// Output of a command, run with the test's environment; nothing when it cannot be started.
std::optional<std::string> commandOutput(const std::string& command) {
    // popen hands the text to a shell and the child inherits this process's environment, including
    // whatever the test home has set there.
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return std::nullopt;
    std::string output;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    // pclose waits for the command and returns its wait status. Anything but zero, whether a
    // failing exit, a signal or an error of pclose itself, discards the output, so callers never
    // judge a partial listing.
    int status = pclose(pipe);
    if (status != 0) return std::nullopt;
    return output;
}

bool haveCommand(const std::string& name) {
    return findProgram(name).has_value();
}

// Leaves the item where it is and says it is in the Trash: the identity check passes, nothing moves.
class InPlaceTrasher : public Trasher {
  public:
    std::optional<std::string> trash(const std::string& path) override { return path; }
    void restore(const std::string&, const std::string&) override {}
};

// The system Trash, but the item named in `failing` is refused, or first replaced by another file (as if
// someone swapped it between the guard and the move), or moved without saying where.
class MisbehavingTrasher : public Trasher {
  public:
    // In unreadableLocation nothing moves at all: the path handed back names a file that does not
    // exist, so the caller's look at the moved item fails.
    enum class Mode { throwing, swapping, silent, unreadableLocation };
    MisbehavingTrasher(std::string trashFolder, std::string failing, Mode mode)
        : system_(std::move(trashFolder)), failing_(std::move(failing)), mode_(mode) {}

    std::optional<std::string> trash(const std::string& path) override {
        // The comparison is on the exact text of the path, so the test has to spell the failing
        // item just as the service passes it on. Other items take the ordinary route, which lets
        // one batch mix successes with a failure.
        if (path != failing_) return system_.trash(path);
        switch (mode_) {
            case Mode::throwing:
                throw PosixError(EPERM);
            case Mode::swapping:
                ::rename(path.c_str(), (path + ".original").c_str());
                // The first file still exists under its .original name, so its inode cannot be
                // reused and the replacement is certain to have a different identity.
                writeFile(path, "the replacement");
                return system_.trash(path);
            case Mode::silent:
                // The real move is made and its location dropped, so the caller learns that the
                // item is gone but not where to find it.
                system_.trash(path);
                return std::nullopt;
            case Mode::unreadableLocation:
                return path + ".nowhere";
        }
        // Each mode above returns or throws, so this is reached only by a value outside the
        // enumeration; it gives the function a return on every path.
        return std::nullopt;
    }
    void restore(const std::string& from, const std::string& to) override {
        // Noted before the real restore is tried, so an attempt that throws is counted too. The
        // case with the unreadable location depends on this: it expects one attempt although there
        // was nothing to put back.
        restores.emplace_back(from, to);
        system_.restore(from, to);
    }

    // Pairs of the place in the Trash and the place to return to, in the order the service asked
    // for them.
    std::vector<std::pair<std::string, std::string>> restores;

  private:
    SystemTrasher system_;
    std::string failing_;
    Mode mode_;
};

// The name goes into the batch id as well as the paths, so a test can tell from the batch alone
// which entries outlived the pruning: entry "3" has batch "b-3". The paths need not exist, because
// pruning looks at dates and counts.
JournalEntry entryDated(double date, const std::string& name) {
    return JournalEntry{"/h/" + name, "/t/" + name, 1, date, "b-" + name, 1, 2, std::nullopt};
}

}  // namespace

TEST(SystemTrasher, RealMovesAreListedByAnIndependentTrashReader) {
    TrashHome home;
    // The name mixes a space, a letter outside ASCII, a percent sign, a hash and a plus, all of
    // which must be escaped in the .trashinfo but kept as they are in the file name under files/.
    const std::string odd = home / "work/a b é%#+.txt";
    writeFile(odd, "first file");
    writeFile(home / "work/folder/inside.txt", "inside");
    auto service = home.service();
    // Taken before the move, because afterwards the path is empty. The journal entry must carry
    // these same two numbers, since Undo needs them to recognise the item.
    Identity before = identityOf(odd);

    auto outcome =
        service.trash({{odd, 10}, {home / "work/folder", 20}}, Origin::userChoice, std::nullopt, kMoveNow);
    // These two are assertions that stop the test, because the code below reads the first moved
    // entry and would run past the end of an empty list.
    ASSERT_EQ(outcome.failed, std::vector<TrashFailure>{});
    ASSERT_EQ(outcome.moved.size(), 2u);
    EXPECT_FALSE(exists(odd));
    EXPECT_FALSE(exists(home / "work/folder"));
    EXPECT_EQ(home.trashedNames(), (std::vector<std::string>{"a b é%#+.txt", "folder"}));
    EXPECT_EQ(home.infoNames(), (std::vector<std::string>{"a b é%#+.txt.trashinfo", "folder.trashinfo"}));
    EXPECT_EQ(readFile(home.trashFolder() + "/files/a b é%#+.txt"), "first file");
    EXPECT_EQ(readFile(home.trashFolder() + "/files/folder/inside.txt"), "inside");

    const JournalEntry& entry = outcome.moved[0];
    EXPECT_EQ(entry.path, odd);
    EXPECT_EQ(entry.trashedPath, home.trashFolder() + "/files/a b é%#+.txt");
    EXPECT_EQ(entry.device, static_cast<int64_t>(before.device));
    EXPECT_EQ(entry.inode, static_cast<uint64_t>(before.inode));
    EXPECT_EQ(home.journal(), outcome.moved);
    // Only the owner may enter the folder, since it holds private files taken from anywhere in the
    // home.
    EXPECT_EQ(modeOf(home.trashFolder() + "/files"), 0700u);

    std::string info = readFile(home.trashFolder() + "/info/a b é%#+.txt.trashinfo");
    EXPECT_TRUE(info.starts_with("[Trash Info]\nPath=")) << info;
    // The path is percent-encoded byte by byte: each space becomes %20, the two UTF-8 bytes of é
    // become %C3%A9, then % is %25, # is %23 and + is %2B. Letters and the dot stay, and a newline
    // ends the value.
    EXPECT_NE(info.find("a%20b%20%C3%A9%25%23%2B.txt\n"), std::string::npos) << info;
    EXPECT_TRUE(
        std::regex_search(info, std::regex("\nDeletionDate=\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\n$")));

    // The skip comes after the checks on our own files, so without the command only the second
    // opinion of another program is lost.
    if (!haveCommand("trash-list"))
        GTEST_SKIP() << "trash-cli is not installed (scripts/packages.txt lists it)";
    auto listed = commandOutput("trash-list");
    ASSERT_TRUE(listed.has_value());
    // A line of the listing is a date, a time and the path the item came from; the single group
    // captures that path, which may itself contain spaces.
    std::regex line("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d (.*)$");
    std::set<std::string> originals;
    size_t start = 0;
    // Cuts the listing at newlines. A last line without one ends at the end of the text, and start
    // then becomes one more than the size, which stops the loop. Lines that do not have the
    // expected form are passed over.
    while (start < listed->size()) {
        size_t end = listed->find('\n', start);
        if (end == std::string::npos) end = listed->size();
        std::smatch match;
        std::string text = listed->substr(start, end - start);
        if (std::regex_match(text, match, line)) originals.insert(match[1]);
        start = end + 1;
    }
    // Only membership is checked, so other entries in the listing do no harm. Finding the odd name
    // here shows that the escaped path decodes back to exactly the path we moved.
    EXPECT_TRUE(originals.contains(odd)) << *listed;
    EXPECT_TRUE(originals.contains(home / "work/folder")) << *listed;
}

TEST(SystemTrasher, NameCollisionsGetFreeNames) {
    TrashHome home;
    for (auto folder : {"a", "b", "c"}) writeFile(home / (std::string(folder) + "/report.pdf"), folder);
    writeFile(home / "d/.hidden", "h1");
    writeFile(home / "e/.hidden", "h2");
    // An item in files/ whose .trashinfo is missing still blocks its name.
    writeFile(home.trashFolder() + "/files/data", "orphan");
    writeFile(home / "f/data", "mine");
    // The name has 240 + 7 = 247 characters, which a file may have, but its .trashinfo would need
    // 257 and the limit for one name is 255. The trasher therefore has to shorten it, and then
    // find a second shortened name for the same item from another folder.
    std::string longName(240, 'x');
    longName += ".tar.gz";
    writeFile(home / ("g/" + longName), "long");
    writeFile(home / ("h/" + longName), "long again");

    auto service = home.service();
    auto outcome = service.trash({{home / "a/report.pdf", 1},
                                  {home / "b/report.pdf", 1},
                                  {home / "c/report.pdf", 1},
                                  {home / "d/.hidden", 1},
                                  {home / "e/.hidden", 1},
                                  {home / "f/data", 1},
                                  {home / ("g/" + longName), 1},
                                  {home / ("h/" + longName), 1}},
                                 Origin::userChoice, std::nullopt, kMoveNow);
    ASSERT_EQ(outcome.failed, std::vector<TrashFailure>{});
    std::vector<std::string> names;
    for (const auto& entry : outcome.moved) names.push_back(std::string(lastComponent(entry.trashedPath)));
    ASSERT_EQ(names.size(), 8u);
    EXPECT_EQ(names[0], "report.pdf");
    EXPECT_EQ(names[1], "report_2.pdf");
    EXPECT_EQ(names[2], "report_3.pdf");
    EXPECT_EQ(names[3], ".hidden");
    // The leading dot does not start an extension, so the number goes to the end and not in front
    // of the whole name. In report.pdf, by contrast, it goes before the extension.
    EXPECT_EQ(names[4], ".hidden_2");
    EXPECT_EQ(names[5], "data_2");
    // The 10 is the length of ".trashinfo". The name in files/ and the name in info/ must match,
    // so the longer of the two sets the limit for both.
    EXPECT_LE(names[6].size() + 10, 255u);
    // Only the last extension is kept behind the number, so a name ending in .tar.gz gets its _2
    // directly before .gz, and shortening must leave both the number and that extension in place.
    EXPECT_TRUE(names[7].ends_with("_2.gz")) << names[7];
    EXPECT_LE(names[7].size() + 10, 255u);
    EXPECT_EQ(readFile(home.trashFolder() + "/files/report_2.pdf"), "b");
    EXPECT_EQ(readFile(home.trashFolder() + "/files/data"), "orphan");
    EXPECT_EQ(readFile(home.trashFolder() + "/files/data_2"), "mine");
    // Every item has its own .trashinfo, and no claim of a taken name is left behind.
    EXPECT_EQ(home.infoNames().size(), 8u);
    // The name was free in info/ but taken in files/, so the trasher could claim it there and only
    // then learn that the move cannot use it. A claim left behind would describe the orphan as if
    // it had come from f/data.
    EXPECT_FALSE(exists(home.trashFolder() + "/info/data.trashinfo"));
    for (const auto& name : names)
        EXPECT_TRUE(exists(home.trashFolder() + "/info/" + name + ".trashinfo")) << name;
}

// The trasher takes the item only when it is the one given by its device and inode: another item in its
// place (or the right inode on another device) stays where it is, and no .trashinfo of it is left; the one
// given moves.
TEST(SystemTrasher, TrashIfStillTakesOnlyTheItemGiven) {
    TrashHome home;
    writeFile(home / "work/item", "the item");
    writeFile(home / "work/sibling", "beside it");
    const Identity item = identityOf(home / "work/item");
    const Identity sibling = identityOf(home / "work/sibling");
    const ItemIdentity given{static_cast<uint64_t>(item.device), static_cast<uint64_t>(item.inode)};
    struct Case {
        const char* name;
        ItemIdentity expected;
    };
    // Device and inode are varied apart from each other because inode numbers are unique only
    // within one file system: a check of the inode alone would accept the last case.
    const std::vector<Case> others = {
        {"the identity of another item", {static_cast<uint64_t>(sibling.device), sibling.inode}},
        {"another inode", {given.device, given.inode + 1}},
        {"another device", {given.device + 1, given.inode}},
    };
    SystemTrasher trasher(home.trashFolder());
    for (const Case& c : others) {
        SCOPED_TRACE(c.name);
        try {
            trasher.trashIfStill(home / "work/item", c.expected);
            // ADD_FAILURE records the failure and goes on, where FAIL would leave the test and
            // skip the remaining identities.
            ADD_FAILURE() << "moved";
        } catch (const ChangedWhileMoving& e) {
            // An empty path says that the item was recognised as another one before it reached the
            // Trash, so the caller has nothing to put back.
            EXPECT_EQ(e.trashedPath(), "");
        }
        EXPECT_EQ(readFile(home / "work/item"), "the item");
        EXPECT_EQ(home.trashedNames(), std::vector<std::string>{});
        EXPECT_EQ(home.infoNames(), std::vector<std::string>{});
    }
    const auto trashed = trasher.trashIfStill(home / "work/item", given);
    ASSERT_TRUE(trashed.has_value());
    EXPECT_EQ(readFile(*trashed), "the item");
    EXPECT_FALSE(exists(home / "work/item"));
    EXPECT_EQ(home.infoNames(), std::vector<std::string>{"item.trashinfo"});
}

TEST(SystemTrasher, ItemOnAnotherFileSystemIsRefusedAndStays) {
    TrashHome home;
    // mkdtemp replaces the six X characters in place, so after the check below this string is the
    // path of the new folder.
    std::string pattern = "/dev/shm/corvalen-test-XXXXXX";
    if (!exists("/dev/shm") || !mkdtemp(pattern.data()))
        GTEST_SKIP() << "no /dev/shm to put a second Trash on";
    // The destructor removes the folder however the test ends, since the skip and FAIL below leave
    // the function early. It holds its own copy of the path, made after mkdtemp has filled it in.
    struct Cleanup {
        std::string path;
        ~Cleanup() { std::system(("rm -rf '" + path + "'").c_str()); }
    } cleanup{pattern};
    // Without two different devices the rename would simply succeed, and the test would have
    // nothing to show.
    if (identityOf(pattern).device == identityOf(home.home()).device)
        GTEST_SKIP() << "/dev/shm and the temporary folder are one file system";

    writeFile(home / "big.iso", "data");
    const std::string otherTrash = pattern + "/Trash";
    auto trasher = std::make_shared<SystemTrasher>(otherTrash);
    try {
        trasher->trash(home / "big.iso");
        FAIL() << "moved across file systems";
    } catch (const PosixError& e) {
        // The kernel refuses to rename across file systems, and the trasher passes that error on
        // instead of copying and deleting. The empty info/ folder below shows that the claim made
        // before the rename was taken back.
        EXPECT_EQ(e.code(), EXDEV);
    }
    EXPECT_EQ(readFile(home / "big.iso"), "data");
    EXPECT_EQ(folderEntries(otherTrash + "/info"), std::vector<std::string>{});
    EXPECT_EQ(folderEntries(otherTrash + "/files"), std::vector<std::string>{});

    // The preview already says so, in the product's words, and so does the move.
    const std::string otherFileSystem =
        "On another file system than the Trash — it can't be moved there, only copied";
    // The service gets the same folder as its trasher, because its guard compares the item's file
    // system with that of the Trash before anything is tried.
    TrashService service(home.home(), home.store(), trasher, nullptr, otherTrash);
    EXPECT_EQ(service.refusal(home / "big.iso", Origin::userChoice), otherFileSystem);
    auto outcome = service.trash({{home / "big.iso", 4}}, Origin::userChoice, std::nullopt, kMoveNow);
    EXPECT_EQ(outcome.moved, std::vector<JournalEntry>{});
    EXPECT_EQ(outcome.failed, (std::vector<TrashFailure>{{home / "big.iso", otherFileSystem}}));
    EXPECT_EQ(readFile(home / "big.iso"), "data");
    // An item refused by the guard never reaches the journal, so not even an empty file is created
    // for it.
    EXPECT_FALSE(home.journalExists());
}

TEST(SystemTrasher, EachFailingStepOfAMoveLosesNothing) {
    TrashHome home;
    const std::string item = home / "work/item.txt";
    writeFile(item, "precious");
    SystemTrasher trasher(home.trashFolder());

    enum Step { createInfo, writeInfo, closeInfo, renameItem };
    for (Step step : {createInfo, writeInfo, closeInfo, renameItem}) {
        // Static so that the replaced calls can read it without a capture. There is one object for
        // all passes, so it is assigned anew each time and not initialised here.
        static Step failing;
        failing = step;
        platform::Syscalls calls = platform::realSyscalls();
        // Only opens that create a file fail, so the trasher can still open the folders it works
        // in and gets as far as the .trashinfo. The comma expression sets errno and yields -1,
        // just as the real call reports an error.
        calls.openat = [](int folder, const char* path, int flags, mode_t mode) {
            if (failing == createInfo && (flags & O_CREAT)) return errno = ENOSPC, -1;
            return ::openat(folder, path, flags, mode);
        };
        calls.write = [](int fd, const void* b, size_t n) -> ssize_t {
            if (failing == writeInfo) return errno = EIO, -1;
            return ::write(fd, b, n);
        };
        calls.close = [](int fd) {
            // The descriptor is really closed first and the error reported afterwards, as happens
            // when a file system finds out late that data could not be stored. Skipping the real
            // close would leak a descriptor on every pass.
            int result = ::close(fd);
            return failing == closeInfo ? (errno = EIO, -1) : result;
        };
        calls.renameNoReplaceAt = [](int, const char*, int, const char*) { return errno = EACCES, -1; };
        // The rename has no check of the step inside it, so the real one is put back here for the
        // other steps. Each pass thus has exactly one failing call, and the order of these two
        // assignments matters.
        if (step != renameItem) calls.renameNoReplaceAt = platform::realSyscalls().renameNoReplaceAt;
        platform::ScopedSyscalls scoped(calls);
        EXPECT_THROW(trasher.trash(item), PosixError) << step;
        // The three checks hold for each step: the item is still readable at its place, no
        // .trashinfo remains that points to nothing, and nothing has appeared in files/.
        EXPECT_EQ(readFile(item), "precious") << step;
        EXPECT_EQ(home.infoNames(), std::vector<std::string>{}) << step;
        EXPECT_EQ(home.trashedNames(), std::vector<std::string>{}) << step;
    }

    // A missing item leaves no claim on a name either.
    EXPECT_THROW(trasher.trash(home / "work/absent"), PosixError);
    EXPECT_EQ(home.infoNames(), std::vector<std::string>{});
    EXPECT_THROW(trasher.trash("relative"), PosixError);
    EXPECT_THROW(trasher.trash("/"), PosixError);

    // The name taken between the claim and the rename: the next name is used.
    {
        static int renames;
        renames = 0;
        platform::Syscalls calls = platform::realSyscalls();
        // The first rename claims that the name is taken although it is free. The trasher must
        // give up its claim on item.txt and go on to item_2.txt; the second call is real and
        // succeeds.
        calls.renameNoReplaceAt = [](int a, const char* b, int c, const char* d) {
            if (++renames == 1) return errno = EEXIST, -1;
            return platform::realSyscalls().renameNoReplaceAt(a, b, c, d);
        };
        platform::ScopedSyscalls scoped(calls);
        auto trashed = trasher.trash(item);
        EXPECT_EQ(trashed, home.trashFolder() + "/files/item_2.txt");
    }
    // A single .trashinfo shows that the claim on the first name was withdrawn when the trasher
    // went on to the next one.
    EXPECT_EQ(home.infoNames(), std::vector<std::string>{"item_2.txt.trashinfo"});
    EXPECT_FALSE(exists(item));
}

TEST(SystemTrasher, EachFailingStepOfARestoreLosesNothing) {
    TrashHome home;
    const std::string item = home / "work/item.txt";
    writeFile(item, "precious");
    SystemTrasher trasher(home.trashFolder());
    std::string trashed = *trasher.trash(item);
    const std::string info = home.trashFolder() + "/info/item.txt.trashinfo";

    enum Step { openFolder, renameBack };
    for (Step step : {openFolder, renameBack}) {
        static Step failing;
        failing = step;
        platform::Syscalls calls = platform::realSyscalls();
        // Makes opening the destination folder fail as if the process had run out of descriptors.
        // The other step lets this open succeed and fails in the rename after it, so both halves
        // of a restore are covered.
        calls.openNoLinks = [](int folder, const char* path, int flags) {
            if (failing == openFolder) return errno = EMFILE, -1;
            return platform::realSyscalls().openNoLinks(folder, path, flags);
        };
        calls.renameNoReplaceAt = [](int a, const char* b, int c, const char* d) {
            if (failing == renameBack) return errno = EIO, -1;
            return platform::realSyscalls().renameNoReplaceAt(a, b, c, d);
        };
        platform::ScopedSyscalls scoped(calls);
        EXPECT_THROW(trasher.restore(trashed, item), PosixError) << step;
        EXPECT_EQ(readFile(trashed), "precious") << step;
        // The .trashinfo has to outlive a failed restore. Without it the item would still lie in
        // the Trash, but other Trash programs could no longer tell where it came from.
        EXPECT_TRUE(exists(info)) << step;
        EXPECT_FALSE(exists(item)) << step;
    }

    // Something at the target: never replaced.
    writeFile(item, "newer");
    try {
        trasher.restore(trashed, item);
        FAIL();
    } catch (const PosixError& e) {
        // The rename that refuses to replace gives EEXIST, so the newer file wins and the trashed
        // one stays available. Looking for the target first and then renaming would leave a gap in
        // which a file could be lost.
        EXPECT_EQ(e.code(), EEXIST);
    }
    EXPECT_EQ(readFile(item), "newer");
    EXPECT_EQ(readFile(trashed), "precious");
    ::unlink(item.c_str());

    // The .trashinfo cannot be removed: the item is back all the same.
    {
        platform::Syscalls calls = platform::realSyscalls();
        // By the time the .trashinfo is removed the item is already back, so an exception here
        // would report a finished restore as failed. The leftover .trashinfo is the smaller harm.
        calls.unlink = [](const char*) { return errno = EIO, -1; };
        platform::ScopedSyscalls scoped(calls);
        EXPECT_NO_THROW(trasher.restore(trashed, item));
    }
    EXPECT_EQ(readFile(item), "precious");
    EXPECT_FALSE(exists(trashed));
}

TEST(SystemTrasher, RestoreRefusesAFolderThatChangedUnderIt) {
    TrashHome home;
    SystemTrasher trasher(home.trashFolder());
    writeFile(home / "a/b/item", "precious");
    makeDirs(home / "elsewhere/b");
    std::string trashed = *trasher.trash(home / "a/b/item");

    // The folder itself became a link: not followed.
    ASSERT_EQ(::rename((home / "a/b").c_str(), (home / "a/b.moved").c_str()), 0);
    // The link leads to a real folder of the same name, so following it would succeed and put the
    // file where nobody asked for it.
    ASSERT_EQ(symlink((home / "elsewhere/b").c_str(), (home / "a/b").c_str()), 0);
    EXPECT_THROW(trasher.restore(trashed, home / "a/b/item"), PosixError);
    ::unlink((home / "a/b").c_str());
    ASSERT_EQ(::rename((home / "a/b.moved").c_str(), (home / "a/b").c_str()), 0);

    // A folder above it became a link, swapped in just before the folder is opened (the link is not
    // followed) or just after (the opened folder is somewhere else now): nothing goes there.
    static std::string swapFrom, swapTo;
    static bool swapFirst;
    swapFrom = home / "a";
    swapTo = home / "elsewhere";
    for (bool first : {true, false}) {
        SCOPED_TRACE(first ? "before the open" : "after the open");
        swapFirst = first;
        platform::Syscalls calls = platform::realSyscalls();
        // Swaps the parent folder for a link around the real open, so the race always happens at
        // the same point. Swapped first, the open meets the link. Swapped afterwards, the
        // descriptor still refers to the real folder, which by then is reached as a.moved/b.
        calls.openNoLinks = [](int folder, const char* path, int flags) {
            auto swap = [] {
                ::rename(swapFrom.c_str(), (swapFrom + ".moved").c_str());
                ::symlink(swapTo.c_str(), swapFrom.c_str());
            };
            if (swapFirst) swap();
            int fd = platform::realSyscalls().openNoLinks(folder, path, flags);
            if (!swapFirst) swap();
            return fd;
        };
        {
            platform::ScopedSyscalls scoped(calls);
            try {
                trasher.restore(trashed, home / "a/b/item");
                FAIL();
            } catch (const PosixError& e) {
                // ELOOP comes from the open that follows no links. ENOTDIR comes when the open
                // succeeded but the folder is no longer at the path that was asked for, so the
                // restore has to look again between opening and renaming.
                EXPECT_EQ(e.code(), first ? ELOOP : ENOTDIR);
            }
        }
        // Both possible wrong places are checked: the folder the link points to, and the real
        // folder that was moved aside while its descriptor was open.
        EXPECT_EQ(folderEntries(home / "elsewhere/b"), std::vector<std::string>{});
        EXPECT_EQ(folderEntries(home / "a.moved/b"), std::vector<std::string>{});
        EXPECT_EQ(readFile(trashed), "precious");
        ::unlink(swapFrom.c_str());
        // Puts the real folder back, as the second pass needs the same starting point; the link
        // had to be removed first to free the name.
        ASSERT_EQ(::rename((swapFrom + ".moved").c_str(), swapFrom.c_str()), 0);
    }
}

TEST(TrashService, FakeTrashersThatFailLeaveNoEntryAndPutTheItemBack) {
    TrashHome home;
    for (auto name : {"a", "b", "c"}) writeFile(home / (std::string("work/") + name), name);
    auto items = std::vector<std::pair<std::string, int64_t>>{
        {home / "work/a", 1}, {home / "work/b", 2}, {home / "work/c", 3}};

    // A move that throws: the others still move and are recorded.
    {
        auto trasher = std::make_shared<MisbehavingTrasher>(home.trashFolder(), home / "work/b",
                                                            MisbehavingTrasher::Mode::throwing);
        auto outcome = home.service(trasher).trash(items, Origin::userChoice, std::nullopt, kMoveNow);
        // The product has no words of its own for EPERM, so the system's text is passed on.
        EXPECT_EQ(outcome.failed, (std::vector<TrashFailure>{{home / "work/b", systemErrorText(EPERM)}}));
        ASSERT_EQ(outcome.moved.size(), 2u);
        EXPECT_EQ(outcome.moved[0].path, home / "work/a");
        EXPECT_EQ(outcome.moved[1].path, home / "work/c");
        // Only moved items count: 1 + 3 = 4, without the 2 bytes of the item that failed.
        EXPECT_EQ(outcome.freedBytes(), 4);
        EXPECT_EQ(readFile(home / "work/b"), "b");
        EXPECT_EQ(home.journal(), outcome.moved);
    }

    // A different item reached the Trash: it is put back, and nothing is journaled.
    home.store().remove(Store::File::journal);
    {
        auto trasher = std::make_shared<MisbehavingTrasher>(home.trashFolder(), home / "work/b",
                                                            MisbehavingTrasher::Mode::swapping);
        auto outcome =
            home.service(trasher).trash({{home / "work/b", 2}}, Origin::userChoice, "AI agent", kMoveNow);
        EXPECT_EQ(outcome.moved, std::vector<JournalEntry>{});
        EXPECT_EQ(outcome.failed, (std::vector<TrashFailure>{{home / "work/b", kChangedWhileMoving}}));
        ASSERT_EQ(trasher->restores.size(), 1u);
        // The item goes back to the path it was asked for under, although it is not the item the
        // service had examined there.
        EXPECT_EQ(trasher->restores[0].second, home / "work/b");
        // The replacement is at the path again and the first file still has its other name, so
        // neither was lost, and the check after this one shows that the Trash no longer holds a
        // copy.
        EXPECT_EQ(readFile(home / "work/b"), "the replacement");
        EXPECT_EQ(readFile(home / "work/b.original"), "b");
        EXPECT_FALSE(exists(trasher->restores[0].first));
        EXPECT_EQ(home.journal(), std::vector<JournalEntry>{});
    }

    // A location that cannot be examined: the restore attempt fails quietly, the item was never moved.
    {
        auto trasher = std::make_shared<MisbehavingTrasher>(home.trashFolder(), home / "work/b",
                                                            MisbehavingTrasher::Mode::unreadableLocation);
        auto outcome =
            home.service(trasher).trash({{home / "work/b", 2}}, Origin::userChoice, std::nullopt, kMoveNow);
        EXPECT_EQ(outcome.failed, (std::vector<TrashFailure>{{home / "work/b", kChangedWhileMoving}}));
        // When the location cannot be examined the service cannot confirm what was moved, so it
        // tries to put it back all the same. That attempt throws inside the trasher, and the
        // outcome still gives the usual reason.
        EXPECT_EQ(trasher->restores.size(), 1u);
        // This is the content left by the block before, since these blocks share one home and
        // build on each other.
        EXPECT_EQ(readFile(home / "work/b"), "the replacement");
        EXPECT_EQ(home.journal(), std::vector<JournalEntry>{});
    }

    // Moved without a location: in the Trash, but not journaled.
    {
        auto trasher = std::make_shared<MisbehavingTrasher>(home.trashFolder(), home / "work/b",
                                                            MisbehavingTrasher::Mode::silent);
        auto outcome =
            home.service(trasher).trash({{home / "work/b", 2}}, Origin::userChoice, std::nullopt, kMoveNow);
        EXPECT_EQ(outcome.failed,
                  (std::vector<TrashFailure>{
                      {home / "work/b",
                       "Moved to the Trash, but macOS didn't say where — use Finder's Put Back"}}));
        EXPECT_FALSE(exists(home / "work/b"));
        EXPECT_EQ(home.journal(), std::vector<JournalEntry>{});
    }
}

// Failures of the move itself are told in the product's words where the product knows the cause.
TEST(TrashService, MoveFailuresInTheProductsWords) {
    // Throws a given error for whatever it is asked to move. The item itself passes the guard, so
    // the reason in the outcome can only come from translating the error of the move.
    class FailingTrasher : public Trasher {
      public:
        explicit FailingTrasher(int error) : error_(error) {}
        std::optional<std::string> trash(const std::string&) override { throw PosixError(error_); }
        void restore(const std::string&, const std::string&) override {}

      private:
        int error_;
    };
    const std::string readOnly = "Read-only folder — it can't be moved to the Trash";
    // Two different errors share the words for a read-only folder. The last two have no words of
    // their own and fall through to the system's text, which guards against a translation that
    // catches too much.
    const std::vector<std::pair<int, std::string>> cases = {
        {EROFS, readOnly},
        {EACCES, readOnly},
        {EXDEV, "On another file system than the Trash — it can't be moved there, only copied"},
        {EBUSY, "Another file system is mounted inside — Corvalen never moves it"},
        {EIO, systemErrorText(EIO)},
        {EPERM, systemErrorText(EPERM)},
    };
    TrashHome home;
    writeFile(home / "work/a", "a");
    for (const auto& [error, reason] : cases) {
        auto outcome = home.service(std::make_shared<FailingTrasher>(error))
                           .trash({{home / "work/a", 1}}, Origin::userChoice, std::nullopt, kMoveNow);
        EXPECT_EQ(outcome.failed, (std::vector<TrashFailure>{{home / "work/a", reason}})) << error;
        EXPECT_EQ(readFile(home / "work/a"), "a");
    }
}

// A copy deeper than PATH_MAX (which the duplicate search finds through its folders) cannot be moved,
// examined or put back by its path: it is refused before anything happens, for that reason and not as gone,
// whoever asks for the move; the file, the Trash and the journal stay as they were.
TEST(TrashService, AnItemDeeperThanPathMaxIsRefusedForItsLength) {
    const std::string tooLong = "Path too long to move to the Trash";
    TrashHome home;
    FixtureTree tree(home.home());
    const std::string deepest = tree.chain("deep", 20, 250, 0);
    tree.file(deepest + "/copy.bin", 1'000);
    const std::string copy = tree / (deepest + "/copy.bin");
    // The path must really be longer than PATH_MAX. If the fixture came out shorter, the refusals
    // below would not be about length, so the test stops here.
    ASSERT_GT(copy.size(), size_t{PATH_MAX});
    // Marked as recognised so that the suggestion is not turned away for being unknown; the length
    // has to be the reason for both origins.
    home.recognised->insert(copy);
    const TrashService service = home.service();
    for (Origin origin : {Origin::userChoice, Origin::suggestion}) {
        SCOPED_TRACE(static_cast<int>(origin));
        EXPECT_EQ(service.refusal(copy, origin), tooLong);
        const auto outcome =
            service.trash({{copy, 1'000, origin, TrashService::Kind::file}}, std::nullopt, kMoveNow);
        EXPECT_EQ(outcome.moved, std::vector<JournalEntry>{});
        EXPECT_EQ(outcome.failed, (std::vector<TrashFailure>{{copy, tooLong}}));
    }
    struct stat st {};
    // A plain lstat would fail on this path with ENAMETOOLONG, whether or not the file is there,
    // so a call that copes with any length is needed to show that it was left alone.
    EXPECT_EQ(platform::lstatAnyLength(copy.c_str(), &st), 0);
    EXPECT_EQ(st.st_size, 1'000);
    EXPECT_EQ(home.trashedNames(), std::vector<std::string>{});
    EXPECT_EQ(home.infoNames(), std::vector<std::string>{});
    EXPECT_FALSE(home.journalExists());
}

// A folder the user may not change is refused by the guard, so a preview already shows it; the same for a
// read-only folder being moved itself (its ".." would change).
TEST(TrashService, ReadOnlyFoldersAreRefusedBeforeTheMove) {
    TrashHome home;
    writeFile(home / "locked/inside.txt", "x");
    writeFile(home / "frozen/inside.txt", "y");
    makeDirs(home / "open");
    writeFile(home / "open/free.txt", "z");
    ::chmod((home / "locked").c_str(), 0555);
    ::chmod((home / "frozen").c_str(), 0555);
    ::chmod((home / "open").c_str(), 0777);
    // The test's folders are private to its user; the child that drops to nobody must reach them.
    ::chmod(std::string(parentPath(home.home())).c_str(), 0755);
    ::chmod(home.home().c_str(), 0755);
    const std::string readOnly = "Read-only folder — it can't be moved to the Trash";
    // Root may write to a folder whatever its mode says, so the checks run in a child without
    // those rights. A failed expectation in a child would not reach the parent's test, hence a
    // different return value for each check.
    int status = runInChildAsNobody([&] {
        auto service = home.service();
        if (service.refusal(home / "open/free.txt", Origin::userChoice) != std::nullopt) return 1;
        if (service.refusal(home / "locked/inside.txt", Origin::userChoice) != readOnly) return 2;
        if (service.refusal(home / "frozen", Origin::userChoice) != readOnly) return 3;
        // The same item given to the move has to fail with the same words as the preview, so the
        // user is not told one thing before and another after.
        auto outcome =
            service.trash({{home / "locked/inside.txt", 1}}, Origin::userChoice, std::nullopt, kMoveNow);
        if (outcome.failed != std::vector<TrashFailure>{{home / "locked/inside.txt", readOnly}}) return 4;
        return 0;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(readFile(home / "locked/inside.txt"), "x");
    EXPECT_EQ(readFile(home / "frozen/inside.txt"), "y");
}

namespace {

// The system Trash that notes when it moved something: a test's failing calls tell the journal's first
// write (before any move) from its last (after them).
class NotingTrasher : public Trasher {
  public:
    explicit NotingTrasher(std::string trashFolder) : system_(std::move(trashFolder)) {}
    std::optional<std::string> trash(const std::string& path) override {
        auto trashed = system_.trash(path);
        // Set only after the real move has returned. If the move throws, the flag stays as it was,
        // and the failing calls still take the batch to be in its first phase.
        moved = true;
        return trashed;
    }
    void restore(const std::string& from, const std::string& to) override {
        if (restoreFails) throw PosixError(EIO);
        system_.restore(from, to);
    }
    // Shared by all instances, because the replaced system calls have no object to ask. Nothing
    // resets it by itself, so a test has to clear it before the batch it wants to watch.
    static inline bool moved = false;
    bool restoreFails = false;

  private:
    SystemTrasher system_;
};

// Matches a part of the name because the temporary ends in a suffix that varies. It keeps the
// failures away from other files opened through the same call table, such as the .trashinfo.
bool isJournalTemporary(const char* path) {
    return std::string_view(path).find("trash-journal.json.tmp-") != std::string_view::npos;
}

}  // namespace

// On a full disk (ENOSPC) or a data folder that cannot be written to (EACCES), nothing moves whose record
// could not be kept: the room for the completed record is taken and the batch is written before the first
// move, so a failure there moves nothing: the items are where they were, the Trash holds nothing new, the
// journal is as it was, and no temporary is left. A failure of the record's completion, after the moves,
// leaves them moved and recorded as they were before: Undo puts them back.
TEST(TrashService, NothingMovesUnlessItsRecordCanBeKept) {
    // Inside this test these names hide the C functions write and rename, so the real ones have to
    // be called with a leading ::.
    enum Call { create, write, flush, rename };
    struct Step {
        const char* name;
        Call call;
        // Compared with NotingTrasher::moved, so that a step fails either before the first move or
        // after one, but not in both phases.
        bool afterMove;
    };
    const std::vector<Step> steps = {
        {"making the room", create, false},
        {"writing the room", write, false},
        {"flushing the room", flush, false},
        {"renaming the record", rename, false},
        {"completing the record", write, true},
        {"flushing the completed record", flush, true},
        {"renaming the completed record", rename, true},
    };
    static Step failing;
    static int error;
    // write and fsync are given no path, so the open remembers the descriptor of the journal's
    // temporary and the other calls recognise it by that number.
    static int journalFd;
    platform::Syscalls calls = platform::realSyscalls();
    calls.open = [](const char* path, int flags, mode_t mode) {
        // All three conditions must hold: the right file, the right call and the right phase.
        // Anything else goes to the real call, so one table serves all the steps.
        if (isJournalTemporary(path) && failing.call == create && NotingTrasher::moved == failing.afterMove)
            return errno = error, -1;
        const int fd = ::open(path, flags, mode);
        if (isJournalTemporary(path)) journalFd = fd;
        return fd;
    };
    calls.write = [](int fd, const void* bytes, size_t count) -> ssize_t {
        if (fd == journalFd && failing.call == write && NotingTrasher::moved == failing.afterMove)
            return errno = error, -1;
        return ::write(fd, bytes, count);
    };
    calls.fsync = [](int fd) {
        if (fd == journalFd && failing.call == flush && NotingTrasher::moved == failing.afterMove)
            return errno = error, -1;
        return ::fsync(fd);
    };
    calls.rename = [](const char* from, const char* to) {
        if (isJournalTemporary(from) && failing.call == rename && NotingTrasher::moved == failing.afterMove)
            return errno = error, -1;
        return ::rename(from, to);
    };

    for (int e : {ENOSPC, EACCES}) {
        for (const Step& step : steps) {
            SCOPED_TRACE(std::string(step.name) + " fails with " + systemErrorText(e));
            TrashHome home;
            writeFile(home / "earlier", "earlier");
            writeFile(home / "work/a", "a");
            writeFile(home / "work/b/inside", "b");
            auto trasher = std::make_shared<NotingTrasher>(home.trashFolder());
            const TrashService service = home.service(trasher);
            // Puts one entry in the journal first, so there is an earlier state that a failure
            // could damage. The copy of its bytes and of the folder's listing taken next is what
            // the failed batch is compared with.
            ASSERT_EQ(service.trash({{home / "earlier", 1}}, Origin::userChoice, std::nullopt, kMoveNow)
                          .moved.size(),
                      1u);
            const std::string journal = readFile(home.store().url(Store::File::journal));
            const auto dataFolder = folderEntries(home.store().directory());

            failing = step;
            error = e;
            journalFd = -1;
            // The earlier move has set the flag, so without this reset the failures meant for the
            // time before the moves would not happen.
            NotingTrasher::moved = false;
            TrashOutcome outcome;
            {
                // The failing calls last only for this one batch. The listing, the Undo and the
                // second try further down work with the real ones again.
                platform::ScopedSyscalls scoped(calls);
                outcome = service.trash({{home / "work/a", 1}, {home / "work/b", 1}}, Origin::userChoice,
                                        std::nullopt, kMoveNow + 1);
            }
            if (step.afterMove) {
                // Moved, and recorded before the moves: the listing and Undo find both.
                EXPECT_EQ(outcome.failed, std::vector<TrashFailure>{});
                ASSERT_EQ(outcome.moved.size(), 2u);
                EXPECT_EQ(home.trashedNames(), (std::vector<std::string>{"a", "b", "earlier"}));
                // The newest batch comes first: index 0 is the one just made, and index 1 holds
                // the earlier file. The entries match the outcome, including each place in the
                // Trash, although completing the record failed.
                const auto batches = service.batches(1, kMoveNow + 1);
                ASSERT_EQ(batches.size(), 2u);
                EXPECT_EQ(batches[0].entries, outcome.moved);
                EXPECT_EQ(service.undo(outcome.batch).restored,
                          (std::vector<std::string>{home / "work/a", home / "work/b"}));
                // Undo takes the two restored entries out and leaves the one of the earlier file.
                EXPECT_EQ(home.journal().size(), 1u);
                EXPECT_EQ(folderEntries(home.store().directory()), dataFolder);
            } else {
                // Every item of the batch gets the same reason, since the record is made for the
                // batch as a whole and its failure stops all of them.
                const std::string reason =
                    "Not moved \u2014 couldn't record it for Undo (" + systemErrorText(e) + ")";
                EXPECT_EQ(outcome.moved, std::vector<JournalEntry>{});
                EXPECT_EQ(outcome.failed,
                          (std::vector<TrashFailure>{{home / "work/a", reason}, {home / "work/b", reason}}));
                EXPECT_EQ(home.trashedNames(), std::vector<std::string>{"earlier"});
                EXPECT_EQ(home.infoNames(), std::vector<std::string>{"earlier.trashinfo"});
                EXPECT_EQ(readFile(home.store().url(Store::File::journal)), journal);
                EXPECT_EQ(folderEntries(home.store().directory()), dataFolder);
            }
            EXPECT_EQ(readFile(home / "work/a"), "a");
            EXPECT_EQ(readFile(home / "work/b/inside"), "b");

            // Once the journal can be written, the same move is made and recorded.
            const auto again = service.trash({{home / "work/a", 1}, {home / "work/b", 1}}, Origin::userChoice,
                                             std::nullopt, kMoveNow + 2);
            EXPECT_EQ(again.moved.size(), 2u);
            // Both branches arrive at the same count. After an Undo or after a refused batch the
            // journal holds one entry, and the repeated move adds two.
            EXPECT_EQ(home.journal().size(), 3u);
        }
    }
}

// The room taken before the moves holds the whole completed record, not only the journal as large as it
// was: when the disk fills up while the items move (nothing more can be allocated, only what is already
// there rewritten), the record is still completed, each entry with its place in the Trash.
TEST(TrashService, TheRoomTakenBeforeTheMovesHoldsTheWholeRecord) {
    // A set, because more than one temporary of the journal may be opened during the test, and a
    // write to any of them has to obey the full disk.
    static std::set<int> journalFds;
    journalFds.clear();
    platform::Syscalls calls = platform::realSyscalls();
    calls.open = [](const char* path, int flags, mode_t mode) {
        const int fd = ::open(path, flags, mode);
        if (isJournalTemporary(path)) journalFds.insert(fd);
        return fd;
    };
    calls.write = [](int fd, const void* bytes, size_t count) -> ssize_t {
        // Writes before the first move may make the file grow, since that is when the room is
        // taken. From the first move on only existing bytes can be rewritten: in a file of 1000
        // bytes at position 900, a write of 100 passes and one of 101 fails with ENOSPC.
        if (NotingTrasher::moved && journalFds.contains(fd)) {
            // A full disk: no write may reach past a file's end.
            struct stat st {};
            // Seeking by 0 from the current position reports it without moving it.
            const off_t at = ::lseek(fd, 0, SEEK_CUR);
            if (::fstat(fd, &st) == 0 && at >= 0 && at + static_cast<off_t>(count) > st.st_size)
                return errno = ENOSPC, -1;
        }
        return ::write(fd, bytes, count);
    };
    TrashHome home;
    writeFile(home / "earlier", "earlier");
    const TrashService service = home.service(std::make_shared<NotingTrasher>(home.trashFolder()));
    NotingTrasher::moved = false;
    ASSERT_EQ(service.trash({{home / "earlier", 1}}, Origin::userChoice, std::nullopt, kMoveNow).moved.size(),
              1u);
    std::vector<std::pair<std::string, int64_t>> items;
    // Twenty entries with long names make the completed record clearly larger than the journal of
    // one entry that was there before, so room measured by the old size would not be enough.
    for (int i = 0; i < 20; ++i) {
        writeFile(home / ("work/item with a longer name " + std::to_string(i)), "x");
        items.emplace_back(home / ("work/item with a longer name " + std::to_string(i)), 1);
    }
    // The move of the earlier file has set the flag; left set, it would keep the journal from
    // taking any room at all for this batch.
    NotingTrasher::moved = false;
    TrashOutcome outcome;
    {
        platform::ScopedSyscalls scoped(calls);
        outcome = service.trash(items, Origin::userChoice, "AI agent", kMoveNow + 1);
    }
    ASSERT_EQ(outcome.moved.size(), items.size());
    const auto journal = home.journal();
    ASSERT_EQ(journal.size(), items.size() + 1);
    // Shifted by one, because the entry of the earlier file stays in front. Comparing whole
    // entries also checks the place in the Trash, which is known only after each move.
    for (size_t i = 0; i < items.size(); ++i) EXPECT_EQ(journal[i + 1], outcome.moved[i]);
}

// A suggestion replaced by a symbolic link after the scan is refused, as one whose folder above was
// replaced is: moving the link would free nothing of what the scan measured. Where the caller knows what
// the scan saw (a folder, a regular file), anything else there now is refused the same way.
TEST(TrashService, AnItemReplacedSinceTheScanIsRefused) {
    const std::string changed = "Path changed since the scan — rescan first";
    TrashHome home;
    writeFile(home / "elsewhere/precious", "mine");
    const std::string cache = home / ".cache/tool0";
    makeDirs(home / ".cache");
    ASSERT_EQ(symlink((home / "elsewhere").c_str(), cache.c_str()), 0);
    const std::string system = home / ".cache/tool1";
    ASSERT_EQ(symlink("/etc", system.c_str()), 0);
    // Both links are recognised, so the refusal cannot come from the check for known cleanup
    // items; it has to come from what is at the path now.
    home.recognised->insert({cache, system});
    const TrashService service = home.service();
    for (const std::string& path : {cache, system}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(service.refusal(path, Origin::suggestion), changed);
        const auto outcome = service.trash({{path, 3'000'000}}, Origin::suggestion, std::nullopt, kMoveNow);
        EXPECT_EQ(outcome.moved, std::vector<JournalEntry>{});
        EXPECT_EQ(outcome.failed, (std::vector<TrashFailure>{{path, changed}}));
        struct stat st {};
        // lstat looks at the link itself, so this shows that the link is still there and that
        // neither it nor its target was moved.
        EXPECT_EQ(lstat(path.c_str(), &st), 0);
        EXPECT_TRUE(S_ISLNK(st.st_mode));
    }
    CleanupItem item;
    item.path = cache;
    item.size = 3'000'000;
    // The listing applies the same judgement as the move, so a replaced item is not offered and
    // its 3,000,000 bytes are not promised.
    EXPECT_EQ(service.withinReach({item}), std::vector<CleanupItem>{});
    EXPECT_EQ(readFile(home / "elsewhere/precious"), "mine");
    EXPECT_EQ(home.trashedNames(), std::vector<std::string>{});

    using Kind = TrashService::Kind;
    // One situation: make puts something at the path, kind is what the scan is said to have seen
    // there, and moves tells whether the two agree.
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
        Kind kind;
        bool moves;
    };
    const std::string target = home / "elsewhere";
    const std::vector<Case> cases = {
        {"a folder where a folder was", [](const std::string& p) { writeFile(p + "/x", "x"); }, Kind::folder,
         true},
        {"a file where a folder was", [](const std::string& p) { writeFile(p, "x"); }, Kind::folder, false},
        {"a link where a folder was", [&](const std::string& p) { ::symlink(target.c_str(), p.c_str()); },
         Kind::folder, false},
        {"a file where a file was", [](const std::string& p) { writeFile(p, "x"); }, Kind::file, true},
        {"a folder where a file was", [](const std::string& p) { writeFile(p + "/x", "x"); }, Kind::file,
         false},
        {"a link where a file was",
         [&](const std::string& p) { ::symlink((target + "/precious").c_str(), p.c_str()); }, Kind::file,
         false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own path, because an item that was refused stays where it is and would
        // be in the way of the next case.
        const std::string path = home / ("chosen/" + std::to_string(n++));
        makeDirs(home / "chosen");
        c.make(path);
        // The origin is the user's choice here, unlike above, so it is the kind handed over with
        // the item that makes the service refuse.
        const auto outcome = service.trash({{path, 1, Origin::userChoice, c.kind}}, std::nullopt, kMoveNow);
        EXPECT_EQ(outcome.moved.size(), c.moves ? 1u : 0u);
        if (!c.moves) {
            EXPECT_EQ(outcome.failed, (std::vector<TrashFailure>{{path, changed}}));
        }
    }
    EXPECT_EQ(readFile(home / "elsewhere/precious"), "mine");
}

TEST(TrashService, OutcomesAndBatchIds) {
    TrashHome home;
    auto service = home.service(std::make_shared<InPlaceTrasher>());

    auto empty = service.trash(std::vector<TrashService::Item>{}, std::nullopt, kMoveNow);
    // The id is the letter b, the time in milliseconds and up to seven characters from 0-9 and
    // a-z. Even an empty batch gets one, though nothing is written to the journal for it.
    EXPECT_TRUE(std::regex_match(empty.batch, std::regex("b1765612345678-[0-9a-z]{1,7}"))) << empty.batch;
    EXPECT_TRUE(empty.moved.empty() && empty.failed.empty());
    EXPECT_FALSE(home.journalExists());

    // A file outside the home (in the test's own folder: never a system file, which a move that slipped
    // through would take away).
    const std::string outside = std::string(parentPath(home.home())) + "/outside/passwd";
    writeFile(outside, "root:x:0:0");
    auto refused = service.trash({{outside, 1}, {home / "absent", 1}}, Origin::userChoice, "x", kMoveNow);
    EXPECT_EQ(refused.failed.size(), 2u);
    EXPECT_EQ(refused.failed[1].reason, "No longer exists");
    EXPECT_EQ(readFile(outside), "root:x:0:0");
    EXPECT_FALSE(home.journalExists());

    writeFile(home / "one", "1");
    writeFile(home / "two", "2");
    makeDirs(home / "three");
    // Sizes at the limits: -5 is recorded as 0, and the sum 0 + the largest value + 7 stays at the
    // largest value instead of overflowing into a negative number.
    auto outcome = service.trash({{home / "one", -5, Origin::userChoice},
                                  {home / "two", kInt64Max, Origin::userChoice},
                                  {home / "three/", 7, Origin::userChoice}},
                                 "Zadiridur", kMoveNow);
    ASSERT_EQ(outcome.moved.size(), 3u);
    EXPECT_EQ(outcome.moved[0].size, 0);
    EXPECT_EQ(outcome.freedBytes(), kInt64Max);
    // The guard judges a path without its trailing slash; that is the path moved and recorded.
    EXPECT_EQ(outcome.moved[2].path, home / "three");
    for (const auto& entry : outcome.moved) {
        EXPECT_EQ(entry.batch, outcome.batch);
        EXPECT_EQ(entry.date, kMoveNow);
        EXPECT_EQ(entry.label, "Zadiridur");
        EXPECT_TRUE(entry.device && entry.inode);
    }
    EXPECT_EQ(home.journal(), outcome.moved);

    std::set<std::string> ids;
    // All twenty ids share the same time, so only the random ending tells them apart. One
    // collision is tolerated, so that chance alone hardly ever fails the test.
    for (int i = 0; i < 20; ++i) ids.insert(TrashService::makeBatchID(kMoveNow));
    EXPECT_GE(ids.size(), 19u);
    // The milliseconds are cut off and not rounded: 0.0009 seconds is 0.9 and gives b0, 1.9999
    // seconds is 1999.9 and gives b1999, where rounding would give b2000.
    EXPECT_TRUE(TrashService::makeBatchID(0.0009).starts_with("b0-"));
    EXPECT_TRUE(TrashService::makeBatchID(1.9999).starts_with("b1999-"));
}

TEST(TrashJournal, EntriesRoundTripAndOldOnesLoad) {
    // A negative device and the largest unsigned inode show that each number keeps its sign and
    // full range in JSON; read as a signed or floating value, the inode would come back changed.
    JournalEntry full{"/h/a", "/t/a", 5, 1.5, "b1-x", -1, 18446744073709551615ull, "AI agent"};
    EXPECT_EQ(Json(full).get<JournalEntry>(), full);
    // The birth marks are members of their own beside the five every release reads.
    for (const auto& [born, generation] : {std::pair<std::optional<int64_t>, std::optional<uint64_t>>{
                                               std::numeric_limits<int64_t>::min(), std::nullopt},
                                           {std::nullopt, std::numeric_limits<uint64_t>::max()}}) {
        JournalEntry marked = full;
        marked.born = born;
        marked.generation = generation;
        EXPECT_EQ(Json(marked).get<JournalEntry>(), marked);
        // Without the two members the entry must equal the one that never had them, which is how a
        // journal written before they existed loads.
        Json earlier = Json(marked);
        earlier.erase("born");
        earlier.erase("generation");
        EXPECT_EQ(earlier.get<JournalEntry>(), full);
    }
    JournalEntry bare{"/h/a", "/t/a", 5, 1.5, "b1-x", std::nullopt, std::nullopt, std::nullopt};
    Json j = Json(bare);
    // Optional values that are not set are left out and not written as null. Reading accepts both
    // forms, as the null inode below shows.
    EXPECT_FALSE(j.contains("device") || j.contains("inode") || j.contains("label") || j.contains("born") ||
                 j.contains("generation"));
    EXPECT_EQ(json::parse(R"({"path":"/a","trashedPath":"/t","size":1,"date":2,"batch":"b","inode":null})")
                  .get<JournalEntry>()
                  .inode,
              std::nullopt);
    // A missing path, a size given as text and a negative inode are each refused. An optional
    // member may be absent or null, but a value of the wrong kind is not taken as absent.
    for (const char* bad : {R"({"trashedPath":"/t","size":1,"date":2,"batch":"b"})",
                            R"({"path":"/a","trashedPath":"/t","size":"1","date":2,"batch":"b"})",
                            R"({"path":"/a","trashedPath":"/t","size":1,"date":2,"batch":"b","inode":-1})"}) {
        EXPECT_THROW(json::parse(bad).get<JournalEntry>(), DecodeError) << bad;
    }
}

TEST(TrashJournal, AgeAndCountLimits) {
    const double year = 31'536'000;
    // The limit is 365 days, or 31,536,000 seconds, and includes its edge: an entry exactly that
    // old stays, and one a second older goes.
    auto kept = TrashService::pruned({entryDated(kMoveNow - year - 1, "old"),
                                      entryDated(kMoveNow - year, "edge"), entryDated(kMoveNow, "new")},
                                     kMoveNow);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].batch, "b-edge");

    // 4,998 recent entries and a batch of 5: the three oldest go.
    TrashHome home;
    std::vector<JournalEntry> recent;
    recent.push_back(entryDated(kMoveNow - year - 1, "expired"));
    // The entries lie 0.01 seconds apart, from 100 seconds before now up to about 50, so none of
    // them is near the age limit and their order in time is their order in the list.
    for (int i = 0; i < 4998; ++i) recent.push_back(entryDated(kMoveNow - 100 + i * 0.01, std::to_string(i)));
    home.store().save(recent, Store::File::journal);
    std::vector<std::pair<std::string, int64_t>> items;
    for (int i = 0; i < 5; ++i) {
        writeFile(home / ("f" + std::to_string(i)), "x");
        items.emplace_back(home / ("f" + std::to_string(i)), 1);
    }
    auto outcome = home.service(std::make_shared<InPlaceTrasher>())
                       .trash(items, Origin::userChoice, std::nullopt, kMoveNow);
    ASSERT_EQ(outcome.moved.size(), 5u);
    auto journal = home.journal();
    ASSERT_EQ(journal.size(), 5000u);
    // The expired entry goes by age. Then 4,998 + 5 = 5,003 entries are 3 over the limit of 5,000,
    // so b-0 to b-2 are dropped and b-3 is first. Position i holds b-(i + 3), which puts b-4997 at
    // 4994, followed by the five new ones.
    EXPECT_EQ(journal.front().batch, "b-3");
    EXPECT_EQ(journal[4994].batch, "b-4997");
    EXPECT_EQ(journal.back(), outcome.moved.back());
}

// A batch of more items than the journal's count limit keeps a record of each: the limit drops the entries
// of earlier batches, never one of the moves just made (which would stay in the Trash out of Undo's reach).
// The next append brings the journal back to the limit.
TEST(TrashJournal, ABatchOverTheCountLimitKeepsEveryRecord) {
    TrashHome home;
    home.store().save(std::vector<JournalEntry>{entryDated(kMoveNow - 100, "earlier")}, Store::File::journal);
    std::vector<std::pair<std::string, int64_t>> items;
    for (int i = 0; i < 5003; ++i) {
        // Dividing by 50 spreads the files over folders of at most 50 each, so no single folder
        // holds thousands.
        const std::string path = home / ("many/" + std::to_string(i / 50) + "/" + std::to_string(i));
        writeFile(path, "x");
        items.emplace_back(path, 1);
    }
    // With the trasher that leaves items in place the batch costs no real moves, while the journal
    // is written just as for real ones.
    const TrashService service = home.service(std::make_shared<InPlaceTrasher>());
    const auto outcome = service.trash(items, Origin::userChoice, std::nullopt, kMoveNow);
    ASSERT_EQ(outcome.moved.size(), 5003u);
    const auto recorded = home.journal();
    ASSERT_EQ(recorded.size(), 5003u);
    EXPECT_TRUE(recorded == outcome.moved);
    const auto batches = service.batches(1, kMoveNow);
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0].entries.size(), 5003u);

    writeFile(home / "one more", "x");
    const auto next = service.trash({{home / "one more", 1}}, Origin::userChoice, std::nullopt, kMoveNow + 1);
    ASSERT_EQ(next.moved.size(), 1u);
    const auto journal = home.journal();
    ASSERT_EQ(journal.size(), 5000u);
    // The journal has 5,003 + 1 = 5,004 entries before pruning, so the four oldest go and the
    // fifth item of the large batch is first. The new move is protected and the large batch, now
    // an earlier one, is not.
    EXPECT_EQ(journal.front(), outcome.moved[4]);
    EXPECT_EQ(journal.back(), next.moved.back());
}

TEST(TrashJournal, UntrustedFolderAndUndecodableJournal) {
    {
        TrashHome home;
        writeFile(home / "junk", "x");
        makeDirs(home / "elsewhere");
        std::string data = home.store().directory();
        std::system(("rm -rf '" + data + "'").c_str());
        // The data folder is now a link to a folder that could be written to. The store must
        // refuse it all the same, and the check at the end shows that nothing was written through
        // the link.
        ASSERT_EQ(symlink((home / "elsewhere").c_str(), data.c_str()), 0);
        // Nothing can be recorded there, so nothing moves.
        auto outcome = home.service().trash({{home / "junk", 1}}, Origin::userChoice, std::nullopt, kMoveNow);
        EXPECT_EQ(outcome.moved, std::vector<JournalEntry>{});
        EXPECT_EQ(outcome.failed,
                  (std::vector<TrashFailure>{{home / "junk",
                                              "Not moved \u2014 couldn't record it for Undo (You don't have "
                                              "permission to save the file.)"}}));
        EXPECT_TRUE(exists(home / "junk"));
        EXPECT_EQ(folderEntries(home / "elsewhere"), std::vector<std::string>{});
    }
    {
        // A journal that is no JSON at all: the new one holds the batch, and the old bytes are kept aside.
        TrashHome home;
        writeFile(home / "junk", "x");
        writeFile(home.store().url(Store::File::journal), "[{not json");
        auto outcome = home.service().trash({{home / "junk", 1}}, Origin::userChoice, std::nullopt, kMoveNow);
        EXPECT_EQ(home.journal(), outcome.moved);
        const Json kept = Json::parse(readFile(home.store().setAsideURL(Store::File::journal)));
        // The opening bracket belongs to the array and not to an entry, so what is kept aside is
        // the rest, as one unreadable piece.
        EXPECT_EQ(kept, Json::array({Json{{"unreadable", "{not json"}}}));
    }
    {
        // A journal that is there but cannot be read is left as it is: nothing moves (it could not be
        // recorded for Undo), and Undo changes nothing.
        TrashHome home;
        writeFile(home / "junk", "x");
        std::string journal = home.store().url(Store::File::journal);
        // One byte more than the store agrees to read. The file is sparse, so it has that size
        // without filling the disk.
        writeSparseFile(journal, Store::kMaxReadBytes + 1);
        auto outcome = home.service().trash({{home / "junk", 1}}, Origin::userChoice, std::nullopt, kMoveNow);
        EXPECT_TRUE(outcome.moved.empty());
        EXPECT_EQ(
            outcome.failed,
            (std::vector<TrashFailure>{{home / "junk", "Not moved \u2014 the Undo journal can't be read"}}));
        EXPECT_TRUE(exists(home / "junk"));
        // The batch has an id although nothing moved. Undo cannot read the journal to look it up,
        // so it must give back an empty result and leave the file alone; the size checked below
        // shows that it did.
        auto undone = home.service().undo(outcome.batch);
        EXPECT_TRUE(undone.restored.empty());
        struct stat st {};
        ASSERT_EQ(stat(journal.c_str(), &st), 0);
        EXPECT_EQ(st.st_size, Store::kMaxReadBytes + 1);
    }
}

TEST(TrashJournal, TwoProcessesAppendingAtOnceLoseNothing) {
    TrashHome home;
    constexpr int kPerProcess = 20;
    for (auto who : {"one", "two"})
        for (int i = 0; i < kPerProcess; ++i)
            writeFile(home / (std::string(who) + "/f" + std::to_string(i)), who);
    auto mover = [&](const std::string& who) {
        // The name is captured by value because the parameter is gone once mover returns. The home
        // is captured by reference, as it lives until both children have finished.
        return [&home, who] {
            auto service = home.service();
            for (int i = 0; i < kPerProcess; ++i) {
                auto outcome = service.trash({{home / (who + "/f" + std::to_string(i)), 1}},
                                             Origin::userChoice, std::nullopt, kMoveNow + i);
                if (outcome.moved.size() != 1) return 1;
            }
            return 0;
        };
    };
    EXPECT_EQ(runInChildrenAtOnce({mover("one"), mover("two")}), (std::vector<int>{0, 0}));

    auto journal = home.journal();
    EXPECT_EQ(journal.size(), 2u * kPerProcess);
    // Both processes move files named f0 to f19, so each name is wanted twice. Forty different
    // places in the set show that no two moves were given the same one, and the journal's size
    // shows that neither process overwrote the other's entries.
    std::set<std::string> trashed;
    for (const auto& entry : journal) {
        trashed.insert(entry.trashedPath);
        EXPECT_TRUE(exists(entry.trashedPath)) << entry.trashedPath;
    }
    EXPECT_EQ(trashed.size(), 2u * kPerProcess);
    EXPECT_EQ(home.trashedNames().size(), 2u * kPerProcess);
    EXPECT_EQ(home.infoNames().size(), 2u * kPerProcess);
}

TEST(TrashService, StandardServiceUsesTheCleanupRulesAsItsGate) {
    TrashHome home;
    writeFileOfSize(home / "Library/Caches/com.example.app/blob", 4096);
    writeFile(home / "projects/notes/todo.txt", "mine");
    // No list of recognised items is passed in, so what counts as a cleanup item is decided by the
    // rules themselves: the cache folder is accepted and the project folder is not.
    TrashService service = TrashService::standard(home.home(), home.store());
    EXPECT_EQ(service.refusal(home / "projects/notes", Origin::suggestion),
              "Not a recognised cleanup item — rescan first");
    auto outcome = service.trash({{home / "Library/Caches/com.example.app", 4096}}, Origin::suggestion,
                                 std::nullopt, kMoveNow);
    ASSERT_EQ(outcome.moved.size(), 1u) << (outcome.failed.empty() ? "" : outcome.failed[0].reason);
    EXPECT_FALSE(exists(home / "Library/Caches/com.example.app"));
    EXPECT_EQ(home.trashedNames(), std::vector<std::string>{"com.example.app"});
    EXPECT_EQ(home.journal(), outcome.moved);
}

// One entry that does not decode costs only itself: the other batches keep their Undo, and the entry is
// kept aside in the journal's side file, counted as unreadable.
TEST(TrashJournal, OneBadEntryCostsOnlyItself) {
    TrashHome home;
    writeFile(home / "a", "a");
    writeFile(home / "b", "b");
    auto first = home.service().trash({{home / "a", 1}}, Origin::userChoice, std::nullopt, kMoveNow);
    ASSERT_EQ(first.moved.size(), 1u);
    const std::string journal = home.store().url(Store::File::journal);
    Json entries = Json::parse(readFile(journal));
    // Three ways to fail to decode: a size with a fraction, a negative inode, and an element that
    // is a text and not an object at all. The first two look like entries, so they can only be
    // turned away by their values.
    const std::vector<Json> bad = {
        {{"path", "/h/x"}, {"trashedPath", "/t/x"}, {"size", 1.5}, {"date", kMoveNow}, {"batch", "b1-x"}},
        {{"path", "/h/y"},
         {"trashedPath", "/t/y"},
         {"size", 1},
         {"date", kMoveNow},
         {"batch", "b1-y"},
         {"inode", -4}},
        Json("a newer record"),
    };
    for (const Json& b : bad) entries.push_back(b);
    // Written past the store, as another program would, so the service meets the entries only when
    // it next reads the journal.
    writeFile(journal, entries.dump());

    const TrashService service = home.service();
    EXPECT_EQ(service.batches(3650, kMoveNow + 10).size(), 1u);
    // At this point the three are still in the journal. After the next move they are in the side
    // file, and the count must stay at 3: counted in both places they would make 6, and in neither
    // 0.
    EXPECT_EQ(service.unreadableRecords(), 3u);
    auto second = service.trash({{home / "b", 1}}, Origin::userChoice, std::nullopt, kMoveNow + 1);
    ASSERT_EQ(second.moved.size(), 1u);
    EXPECT_EQ(service.batches(3650, kMoveNow + 10).size(), 2u);
    // Each kept with the very bytes it had in the journal.
    Json kept = Json::array();
    // The journal was written without extra spaces, so the text of each element inside it is
    // exactly what dump gives for that element alone.
    for (const Json& b : bad) kept.push_back(SalvagedArray::keep(b.dump()));
    EXPECT_EQ(Json::parse(readFile(home.store().setAsideURL(Store::File::journal))), kept);
    EXPECT_EQ(service.unreadableRecords(), 3u);
    EXPECT_EQ(service.undo(first.batch).restored, std::vector<std::string>{home / "a"});
    EXPECT_TRUE(exists(home / "a"));
    EXPECT_EQ(service.unreadableRecords(), 3u);
}

// A journal damaged in any of the ways keeps every other batch's Undo. Reading it (the batches, the count)
// changes nothing on disk; the next change keeps the spoiled bytes aside, exactly.
TEST(TrashJournal, DamageCostsOnlyTheBatchItSpoils) {
    for (Damage damage : kDamages) {
        SCOPED_TRACE(damageName(damage));
        TrashHome home;
        const TrashService service = home.service();
        std::vector<std::string> batches;
        for (int i = 0; i < 4; ++i) {
            writeFile(home / ("f" + std::to_string(i)), "x");
            auto outcome = service.trash({{home / ("f" + std::to_string(i)), 1}}, Origin::userChoice,
                                         std::nullopt, kMoveNow + i);
            ASSERT_EQ(outcome.moved.size(), 1u);
            batches.push_back(outcome.batch);
        }
        const std::string journal = home.store().url(Store::File::journal);
        std::vector<std::string> texts;
        for (const Json& entry : Json::parse(readFile(journal))) texts.push_back(entry.dump());
        // Damages the entry at index 1, so there are intact entries on both sides of it and the
        // reader has to find its way back into the array after the damage.
        const DamagedFile file = damagedArray(texts, 1, damage);
        writeFile(journal, file.bytes);
        const auto before = folderEntries(home.store().directory());

        // Some kinds of damage spoil the entry itself, which leaves 3 batches of 4. Others only
        // add something unreadable, and all 4 remain. In both cases exactly one piece is counted
        // as unreadable.
        EXPECT_EQ(service.batches(3650, kMoveNow + 10).size(), file.lost ? 3u : 4u);
        EXPECT_EQ(service.unreadableRecords(), 1u);
        EXPECT_EQ(readFile(journal), file.bytes);
        EXPECT_EQ(folderEntries(home.store().directory()), before);

        for (size_t i = 0; i < batches.size(); ++i) {
            const auto undone = service.undo(batches[i]);
            // lost is empty when the damage cost no batch. An empty value equals no index, so
            // every batch then has to be undone.
            if (file.lost == i) {
                EXPECT_TRUE(undone.restored.empty()) << i;
                EXPECT_FALSE(exists(home / ("f" + std::to_string(i))));
            } else {
                EXPECT_EQ(undone.restored, std::vector<std::string>{home / ("f" + std::to_string(i))}) << i;
            }
        }
        const Json kept = Json::parse(readFile(home.store().setAsideURL(Store::File::journal)));
        ASSERT_EQ(kept.size(), 1u);
        // The bytes are compared with what the fixture spoiled, not with a decoded value, so
        // nothing may be trimmed or rewritten on the way to the side file.
        EXPECT_EQ(json::bytes(kept[0], "unreadable"), file.spoiled);
        EXPECT_EQ(service.unreadableRecords(), 1u);
    }
}

// An entry that does not decode and a side file that cannot take it: the entry stays in the journal with
// its bytes as they were, so the move is still recorded, every batch still undoes, and the entry is still
// counted.
TEST(TrashJournal, ASideFileThatCannotTakeAnEntryCostsNoRecord) {
    for (const auto& [name, make] : unusableSideFiles()) {
        SCOPED_TRACE(name);
        TrashHome home;
        const TrashService service = home.service();
        writeFile(home / "a", "a");
        writeFile(home / "b", "b");
        const auto first = service.trash({{home / "a", 1}}, Origin::userChoice, std::nullopt, kMoveNow);
        ASSERT_EQ(first.moved.size(), 1u);
        const std::string journal = home.store().url(Store::File::journal);
        Json entries = Json::parse(readFile(journal));
        const Json bad = {
            {"path", "/h/x"}, {"trashedPath", "/t/x"}, {"size", 1.5}, {"date", kMoveNow}, {"batch", "b1-x"}};
        entries.push_back(bad);
        writeFile(journal, entries.dump());
        // Makes the side file unusable only after the first move, so the first record is written
        // normally and the trouble starts with the change that would set the bad entry aside.
        make(home.store().setAsideURL(Store::File::journal));

        const auto second = service.trash({{home / "b", 1}}, Origin::userChoice, std::nullopt, kMoveNow + 1);
        ASSERT_EQ(second.moved.size(), 1u);
        EXPECT_EQ(service.unreadableRecords(), 2u);
        EXPECT_EQ(service.undo(first.batch).restored, std::vector<std::string>{home / "a"});
        EXPECT_EQ(service.undo(second.batch).restored, std::vector<std::string>{home / "b"});
        const Json after = Json::parse(readFile(journal));
        // Both good entries are gone after their Undo and the bad one is alone. It is now in the
        // wrapped form that keeps its bytes, so it was carried along through each rewriting of the
        // journal.
        EXPECT_EQ(after, Json::array({SalvagedArray::keep(bad.dump())}));
    }
}
