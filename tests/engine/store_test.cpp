#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <limits>
#include <span>
#include <thread>

#include "analysis/history_entry.h"
#include "fixtures/damaged_records.h"
#include "fixtures/temp_dir.h"
#include "platform/syscalls.h"
#include "storage/keep_list.h"
#include "storage/scan_lock.h"
#include "storage/store.h"
#include "support/atomic_file.h"
#include "support/salvaged_array.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace {

std::vector<std::string> entries(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* dir = opendir(folder.c_str())) {
        while (dirent* e = readdir(dir))
            if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") names.push_back(e->d_name);
        closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool anyStartsWith(const std::vector<std::string>& names, const std::string& prefix) {
    return std::any_of(names.begin(), names.end(),
                       [&](const std::string& n) { return n.starts_with(prefix); });
}

class UmaskZero {
  public:
    UmaskZero() : old_(umask(0)) {}
    ~UmaskZero() { umask(old_); }

  private:
    mode_t old_;
};

}  // namespace

TEST(Store, ModesUnderUmaskZero) {
    UmaskZero mask;
    TempDir tmp;
    Store store(tmp / "a/b/Corvalen");
    EXPECT_EQ(modeOf(store.directory()), 0700u);
    store.save(std::vector<std::string>{"x"}, Store::File::history);
    EXPECT_EQ(modeOf(store.url(Store::File::history)), 0600u);
    store.withLock(Store::File::journal, [] {});
    EXPECT_EQ(modeOf(store.url(Store::File::journal) + ".lock"), 0600u);
    { ScanLock lock(store); }
    EXPECT_EQ(modeOf(store.url(Store::File::lock)), 0600u);
}

TEST(Store, TightensOwnFolderButNotForeignOnes) {
    TempDir tmp;
    makeDirs(tmp / "open", 0755);
    Store store(tmp / "open");
    EXPECT_EQ(modeOf(store.directory()), 0700u);
    EXPECT_TRUE(store.isTrusted());

    if (getuid() != 0) GTEST_SKIP() << "needs root to make a folder owned by someone else";
    makeDirs(tmp / "foreign", 0755);
    ASSERT_EQ(chown((tmp / "foreign").c_str(), 65534, 65534), 0);
    Store foreign(tmp / "foreign");
    EXPECT_EQ(modeOf(foreign.directory()), 0755u);
    EXPECT_FALSE(foreign.isTrusted());
    EXPECT_THROW(foreign.save(1, Store::File::report), WritePermissionError);
    EXPECT_THROW(foreign.withLock(Store::File::keep, [] {}), WritePermissionError);
    EXPECT_FALSE(foreign.remove(Store::File::report));
    try {
        ScanLock lock(foreign);
        FAIL();
    } catch (const ScanLock::Failure& f) {
        EXPECT_EQ(f.which(), ScanLock::Failure::Case::unavailable);
        EXPECT_EQ(std::string(f.what()), "The Corvalen data folder isn't owned by you: " + tmp / "foreign");
    }
}

// A folder the user names is used as it is: a shared folder stays readable to others (and as root, no
// folder of the system is ever made private). Only a folder made here is private.
TEST(Store, AGivenFolderIsNeverChanged) {
    TempDir tmp;
    makeDirs(tmp / "shared", 0755);
    Store shared = Store::given(tmp / "shared/");
    EXPECT_EQ(shared.directory(), tmp / "shared");
    EXPECT_EQ(modeOf(tmp / "shared"), 0755u);
    EXPECT_TRUE(shared.isTrusted());
    EXPECT_EQ(shared.trustProblem(), std::nullopt);
    shared.save(std::vector<int>{1}, Store::File::history);
    EXPECT_EQ(modeOf(tmp / "shared"), 0755u);

    Store made = Store::given(tmp / "new/deeper");
    EXPECT_EQ(modeOf(tmp / "new"), 0700u);
    EXPECT_EQ(modeOf(tmp / "new/deeper"), 0700u);
    EXPECT_TRUE(made.isTrusted());
}

// Each way a data folder can be unusable is named, with the folder.
TEST(Store, DataFolderProblemsSayWhatIsWrong) {
    TempDir tmp;
    writeFile(tmp / "a-file", "x");
    makeDirs(tmp / "real");
    ASSERT_EQ(symlink((tmp / "real").c_str(), (tmp / "link").c_str()), 0);
    const std::vector<std::pair<std::string, std::string>> cases = {
        {tmp / "a-file", "The Corvalen data folder isn't a folder: " + tmp / "a-file"},
        {tmp / "link", "The Corvalen data folder is a symbolic link: " + tmp / "link"},
        {tmp / "a-file/below",
         "Can't create the Corvalen data folder " + tmp / "a-file/below" + ": " + systemErrorText(ENOTDIR)},
    };
    for (const auto& [folder, message] : cases) {
        try {
            Store::given(folder);
            ADD_FAILURE() << folder;
        } catch (const DataFolderError& error) {
            EXPECT_EQ(std::string(error.what()), message);
        }
        EXPECT_EQ(Store(folder).trustProblem(), message);
        try {
            ScanLock lock{Store(folder)};
            ADD_FAILURE() << folder;
        } catch (const ScanLock::Failure& failure) {
            EXPECT_EQ(std::string(failure.what()), message);
        }
    }
    EXPECT_EQ(readFile(tmp / "a-file"), "x");

    if (getuid() != 0) GTEST_SKIP() << "needs root to make a folder owned by someone else";
    makeDirs(tmp / "foreign", 0755);
    ASSERT_EQ(chown((tmp / "foreign").c_str(), 65534, 65534), 0);
    try {
        Store::given(tmp / "foreign");
        ADD_FAILURE();
    } catch (const DataFolderError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "The Corvalen data folder isn't owned by you: " + tmp / "foreign");
    }
    EXPECT_EQ(modeOf(tmp / "foreign"), 0755u);

    // A folder that cannot be made, with the system's reason: as nobody, below a folder of root's.
    ::chmod(tmp.path().c_str(), 0755);
    const std::string denied = tmp / "real/Corvalen";
    int status = runInChildAsNobody([&] {
        try {
            Store::given(denied);
        } catch (const DataFolderError& error) {
            return std::string(error.what()) ==
                           "Can't create the Corvalen data folder " + denied + ": " + systemErrorText(EACCES)
                       ? 0
                       : 2;
        }
        return 1;
    });
    EXPECT_EQ(status, 0);
}

// A folder the user can no longer write to is named before anything is attempted.
TEST(Store, WriteProblemNamesTheFolder) {
    TempDir tmp;
    Store store(tmp / "data");
    EXPECT_EQ(store.writeProblem(), std::nullopt);
    ::chmod(tmp.path().c_str(), 0755);
    ::chmod(store.directory().c_str(), 0755);
    // As root, nobody may not write to root's folder; otherwise the folder is made read-only for its owner.
    const bool root = getuid() == 0;
    int status = runInChildAsNobody([&] {
        if (!root && ::chmod(store.directory().c_str(), 0500) != 0) return 3;
        return store.writeProblem() == "Can't write to the Corvalen data folder " + store.directory() + ": " +
                                           systemErrorText(EACCES)
                   ? 0
                   : 1;
    });
    EXPECT_EQ(status, 0);
}

TEST(Store, SymlinkedFolderIsUntrusted) {
    TempDir tmp;
    Store real(tmp / "real");
    real.save(std::vector<int>{1}, Store::File::history);
    ASSERT_EQ(symlink((tmp / "real").c_str(), (tmp / "link").c_str()), 0);
    Store linked(tmp / "link");
    EXPECT_FALSE(linked.isTrusted());
    EXPECT_FALSE(linked.load<std::vector<int>>(Store::File::history));
    EXPECT_THROW(linked.save(std::vector<int>{2}, Store::File::history), WritePermissionError);
    EXPECT_THROW(ScanLock{linked}, ScanLock::Failure);
    EXPECT_EQ(real.load<std::vector<int>>(Store::File::history), std::vector<int>{1});
}

TEST(Store, UndecodableFileIsMovedAsideOnce) {
    TempDir tmp;
    Store store(tmp / "s");
    writeFile(store.url(Store::File::report), "abc");
    time_t before = time(nullptr);
    EXPECT_FALSE(store.load<std::vector<int>>(Store::File::report));
    auto names = entries(store.directory());
    ASSERT_EQ(names.size(), 1u);
    ASSERT_TRUE(names[0].starts_with("report.json.corrupt-"));
    long seconds = std::stol(names[0].substr(std::string("report.json.corrupt-").size()));
    EXPECT_GE(seconds, before);
    EXPECT_LE(seconds, time(nullptr));
    EXPECT_EQ(readFile(store.directory() + "/" + names[0]), "abc");
    EXPECT_FALSE(store.load<std::vector<int>>(Store::File::report));
    EXPECT_EQ(entries(store.directory()).size(), 1u);

    // Another bad file in the same second keeps the first copy.
    writeFile(store.url(Store::File::report), "def");
    writeFile(store.directory() + "/report.json.corrupt-" + std::to_string(time(nullptr) + 1), "later");
    writeFile(store.directory() + "/report.json.corrupt-" + std::to_string(time(nullptr)), "first");
    EXPECT_FALSE(store.load<std::vector<int>>(Store::File::report));
    EXPECT_FALSE(exists(store.url(Store::File::report)));
    auto all = entries(store.directory());
    EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](const std::string& n) {
        return n.starts_with("report.json.corrupt-") && readFile(store.directory() + "/" + n) == "def";
    }));
    EXPECT_EQ(
        std::count_if(all.begin(), all.end(),
                      [&](const std::string& n) { return readFile(store.directory() + "/" + n) == "first"; }),
        1);

    // Valid JSON of the wrong shape is undecodable too.
    writeFile(store.url(Store::File::history), R"({"a":1})");
    EXPECT_FALSE(store.load<std::vector<int>>(Store::File::history));
    EXPECT_FALSE(exists(store.url(Store::File::history)));
}

TEST(Store, LinksAndFoldersAreNotReadOrMoved) {
    TempDir tmp;
    Store store(tmp / "s");
    writeFile(tmp / "valid.json", "[1,2]");
    ASSERT_EQ(symlink((tmp / "valid.json").c_str(), store.url(Store::File::report).c_str()), 0);
    EXPECT_FALSE(store.load<std::vector<int>>(Store::File::report));
    EXPECT_TRUE(exists(store.url(Store::File::report)));
    makeDirs(store.url(Store::File::timings));
    EXPECT_FALSE(store.load<std::vector<int>>(Store::File::timings));
    EXPECT_EQ(entries(store.directory()).size(), 2u);
}

TEST(Store, ReadLimitAtItsExactBoundary) {
    TempDir tmp;
    Store store(tmp / "s");
    // A file over the limit is refused before it is read.
    writeSparseFile(store.url(Store::File::history), Store::kMaxReadBytes + 1);
    EXPECT_FALSE(store.load<std::vector<int>>(Store::File::history));
    EXPECT_TRUE(exists(store.url(Store::File::history)));

    // The boundary itself with a narrower limit, which reads the same way as the standard one: a file of
    // exactly the limit is read whole, one byte more is refused. Sparse files: NUL bytes do not decode, so
    // the file that was read is moved aside, the one that was refused stays.
    const int64_t limit = 3 * 65536 + 7;
    store.setReadLimit(limit);
    writeSparseFile(store.url(Store::File::report), limit);
    writeSparseFile(store.url(Store::File::history), limit + 1);
    EXPECT_FALSE(store.load<std::vector<int>>(Store::File::report));
    EXPECT_FALSE(store.load<std::vector<int>>(Store::File::history));
    EXPECT_FALSE(exists(store.url(Store::File::report)));
    EXPECT_TRUE(exists(store.url(Store::File::history)));

    Store::FileIdentity identity;
    writeSparseFile(store.url(Store::File::snapshot), limit);
    auto bytes = store.readBytes(Store::File::snapshot, identity);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(static_cast<int64_t>(bytes->size()), limit);
}

TEST(Store, CorruptFileReplacedMeanwhileIsLeftAlone) {
    TempDir tmp;
    Store store(tmp / "s");
    std::string path = store.url(Store::File::history);
    writeFile(path, R"({"not":"a list"})");
    // Another process writes a good file between our read and our decision to move the bad one aside.
    auto result = store.loadWith<std::vector<int>>(Store::File::history, [&](const Json& j) {
        AtomicFile::write("[7]", path, 0600);
        return j.get<std::vector<int>>();
    });
    EXPECT_FALSE(result);
    EXPECT_EQ(readFile(path), "[7]");
    EXPECT_FALSE(anyStartsWith(entries(store.directory()), "history.json.corrupt-"));
    EXPECT_EQ(store.load<std::vector<int>>(Store::File::history), std::vector<int>{7});
}

TEST(Store, RemoveReportsTheOutcome) {
    TempDir tmp;
    Store store(tmp / "s");
    EXPECT_TRUE(store.remove(Store::File::report));  // nothing there counts as removed
    store.save(1, Store::File::report);
    EXPECT_TRUE(store.remove(Store::File::report));
    EXPECT_FALSE(exists(store.url(Store::File::report)));
    makeDirs(store.url(Store::File::report) + "/inside");
    EXPECT_FALSE(store.remove(Store::File::report));
    EXPECT_FALSE(store.modificationDate(Store::File::history));
    store.save(1, Store::File::history);
    auto date = store.modificationDate(Store::File::history);
    ASSERT_TRUE(date);
    EXPECT_NEAR(*date, static_cast<double>(time(nullptr)), 5);
}

TEST(Store, LegacyFolderMigration) {
    TempDir tmp;
    makeDirs(tmp / "base1/Velomire");
    writeFile(tmp / "base1/Velomire/keep.json", "[]");
    Store::migrateLegacyFolder(tmp / "base1", tmp / "base1/Corvalen");
    EXPECT_TRUE(exists(tmp / "base1/Corvalen/keep.json"));
    EXPECT_FALSE(exists(tmp / "base1/Velomire"));

    makeDirs(tmp / "base2/Velomire");
    makeDirs(tmp / "base2/Corvalen");
    Store::migrateLegacyFolder(tmp / "base2", tmp / "base2/Corvalen");
    EXPECT_TRUE(exists(tmp / "base2/Velomire"));

    if (getuid() == 0) {
        makeDirs(tmp / "base3/Velomire");
        ASSERT_EQ(chown((tmp / "base3/Velomire").c_str(), 65534, 65534), 0);
        Store::migrateLegacyFolder(tmp / "base3", tmp / "base3/Corvalen");
        EXPECT_TRUE(exists(tmp / "base3/Velomire"));
        EXPECT_FALSE(exists(tmp / "base3/Corvalen"));
    }
}

TEST(Store, StandardFolderFollowsXdgDataHome) {
    TempDir tmp;
    makeDirs(tmp / "data/Velomire");
    ScopedEnv data("XDG_DATA_HOME", (tmp / "data").c_str());
    Store store = Store::standard();
    EXPECT_EQ(store.directory(), tmp / "data/Corvalen");
    EXPECT_FALSE(exists(tmp / "data/Velomire"));

    ScopedEnv noData("XDG_DATA_HOME", "relative/path");
    ScopedEnv home("HOME", tmp.path().c_str());
    EXPECT_EQ(Store::standard().directory(), tmp / ".local/share/Corvalen");
}

TEST(AtomicFile, ModeIsExactAndFailuresLeaveNothing) {
    UmaskZero mask;
    TempDir tmp;
    std::string path = tmp / "file";
    AtomicFile::write("old", path, 0640);
    EXPECT_EQ(modeOf(path), 0640u);
    AtomicFile::write("", tmp / "empty", 0600);
    EXPECT_EQ(readFile(tmp / "empty"), "");

    // Make each step fail in turn: the old content stays and no temporary file is left.
    enum Step { writeStep, chmodStep, syncStep, closeStep, renameStep };
    for (Step step : {writeStep, chmodStep, syncStep, closeStep, renameStep}) {
        static Step failing;
        failing = step;
        platform::Syscalls calls = platform::realSyscalls();
        calls.write = [](int fd, const void* b, size_t n) -> ssize_t {
            if (failing == writeStep) return errno = ENOSPC, -1;
            return ::write(fd, b, n);
        };
        calls.fchmod = [](int fd, mode_t m) {
            return failing == chmodStep ? (errno = EPERM, -1) : ::fchmod(fd, m);
        };
        calls.fsync = [](int fd) { return failing == syncStep ? (errno = EIO, -1) : ::fsync(fd); };
        calls.close = [](int fd) {
            ::close(fd);
            return failing == closeStep ? (errno = EIO, -1) : 0;
        };
        calls.rename = [](const char* a, const char* b) {
            return failing == renameStep ? (errno = EXDEV, -1) : ::rename(a, b);
        };
        platform::ScopedSyscalls scoped(calls);
        EXPECT_THROW(AtomicFile::write("new content", path, 0600), PosixError) << step;
        EXPECT_EQ(readFile(path), "old") << step;
        EXPECT_FALSE(anyStartsWith(entries(tmp.path()), "file.tmp-")) << step;
    }

    // A file that can be made again is not flushed to the device; every other file is.
    {
        platform::Syscalls calls = platform::realSyscalls();
        calls.fsync = [](int) { return errno = EIO, -1; };
        platform::ScopedSyscalls scoped(calls);
        AtomicFile::write("remade", path, 0600, AtomicFile::Durability::none);
        EXPECT_EQ(readFile(path), "remade");
        EXPECT_THROW(AtomicFile::write("flushed", path, 0600), PosixError);
        EXPECT_EQ(readFile(path), "remade");
    }

    // A zero-byte write counts as an I/O error instead of looping.
    platform::Syscalls calls = platform::realSyscalls();
    calls.write = [](int, const void*, size_t) -> ssize_t { return 0; };
    platform::ScopedSyscalls scoped(calls);
    try {
        AtomicFile::write("x", path, 0600);
        FAIL();
    } catch (const PosixError& e) {
        EXPECT_EQ(e.code(), EIO);
    }
}

// A file another program may replace at any moment is changed by exchanging it with the new one: one that
// another program put in its place between the last look and the exchange is exchanged back into place and
// the change dropped, even when it holds the very bytes that were read; one saved while the file is
// compared is never exchanged out at all, as the last look sees it; where the file system cannot exchange
// (EINVAL, ENOSYS), the last look is the one before a plain rename; one gone meanwhile is left gone.
TEST(AtomicFile, AnotherProgramsFileIsNeverReplacedByTheExchange) {
    struct Case {
        const char* name;
        enum {
            theirsMeanwhile,
            sameBytesMeanwhile,
            theirsWhileComparing,
            noExchange,
            noExchangeCall,
            goneMeanwhile
        } happens;
        bool written;
        const char* after;  // the file's content afterwards; nullptr for no file
        int exchanges;      // calls of the exchange, the one that trades back included
    };
    const std::vector<Case> cases = {
        {"another program's file put in place meanwhile", Case::theirsMeanwhile, false, "theirs", 2},
        {"another program's save of the bytes read, put in place meanwhile", Case::sameBytesMeanwhile, false,
         "as read", 2},
        {"another program's save landing while the file is compared", Case::theirsWhileComparing, false,
         "theirs", 0},
        {"a file system without the exchange", Case::noExchange, true, "ours", 1},
        {"a kernel without the exchange", Case::noExchangeCall, true, "ours", 1},
        {"the file removed meanwhile", Case::goneMeanwhile, false, nullptr, 1},
    };
    static const Case* current;
    static std::string target;
    static int exchanges;
    static ino_t theirs;  // the other program's file, once it saved
    // Another program's save: a new file renamed over the target, as editors save.
    static const auto save = [](const char* bytes) {
        writeFile(target + ".saving", bytes);
        struct stat st {};
        ASSERT_EQ(::stat((target + ".saving").c_str(), &st), 0);
        theirs = st.st_ino;
        ASSERT_EQ(::rename((target + ".saving").c_str(), target.c_str()), 0);
    };
    platform::Syscalls calls = platform::realSyscalls();
    calls.exchange = [](const char* one, const char* other) {
        ++exchanges;
        // Only before the first exchange: the one that trades back must find the file it took out.
        if (exchanges == 1) {
            switch (current->happens) {
                case Case::theirsMeanwhile:
                    save("theirs");
                    break;
                case Case::sameBytesMeanwhile:
                    save("as read");
                    break;
                case Case::theirsWhileComparing:
                    break;
                case Case::noExchange:
                    return errno = EINVAL, -1;
                case Case::noExchangeCall:
                    return errno = ENOSYS, -1;
                case Case::goneMeanwhile:
                    std::filesystem::remove(target);
                    break;
            }
        }
        return platform::realSyscalls().exchange(one, other);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir tmp;
        target = tmp / "settings.json";
        writeFile(target, "as read");
        current = &c;
        exchanges = 0;
        theirs = 0;
        int compared = 0;
        bool written = false;
        {
            platform::ScopedSyscalls scoped(calls);
            // Judged by its bytes alone, as a caller may: only the writer knows which file it took out.
            written = AtomicFile::writeUnlessChanged(
                "ours", target, 0600, AtomicFile::Durability::none, {}, [&](int fd) {
                    char bytes[16] = {};
                    const bool same =
                        ::read(fd, bytes, sizeof bytes) == 7 && std::string_view(bytes, 7) == "as read";
                    if (c.happens == Case::theirsWhileComparing && ++compared == 1) save("theirs");
                    return same;
                });
        }
        EXPECT_EQ(written, c.written);
        EXPECT_EQ(exchanges, c.exchanges);
        if (c.after)
            EXPECT_EQ(readFile(target), c.after);
        else
            EXPECT_FALSE(std::filesystem::exists(target));
        // The other program's file is the one in place, not a copy of its bytes.
        struct stat st {};
        if (theirs != 0) {
            EXPECT_TRUE(::stat(target.c_str(), &st) == 0 && st.st_ino == theirs);
        }
        EXPECT_EQ(entries(tmp.path()),
                  c.after ? std::vector<std::string>{"settings.json"} : std::vector<std::string>{});
    }
}

TEST(KeepList, AddRemoveAndFileForm) {
    TempDir tmp;
    Store store(tmp / "s");
    KeepList keep(store);
    EXPECT_TRUE(keep.paths().empty());
    store.save(std::vector<std::string>{}, Store::File::keep);
    EXPECT_EQ(readFile(store.url(Store::File::keep)), "[]");
    keep.set("/b", true);
    keep.set("/a", true);
    auto after = keep.set("/a", true);
    EXPECT_EQ(after, (std::set<std::string>{"/a", "/b"}));
    EXPECT_EQ(readFile(store.url(Store::File::keep)), R"(["/a","/b"])");
    EXPECT_EQ(keep.set("/zzz", false), after);
    EXPECT_EQ(keep.set("/a", false), std::set<std::string>{"/b"});
}

// A kept name that is not UTF-8 stays kept by its bytes, apart from a neighbour that shows the same; the file
// stays one list of texts with the valid paths as before, so an older reader still reads all of it.
TEST(KeepList, NamesThatAreNotUtf8StayKept) {
    TempDir tmp;
    Store store(tmp / "s");
    KeepList keep(store);
    const std::vector<std::string> kept = {"/h/caf\xE9", "/h/caf\xE8", "/h/\xFF\xFE", "/h/ok",
                                           "/h/\xEF\xBF\xBD"};
    for (const std::string& path : kept) keep.set(path, true);
    const std::set<std::string> all(kept.begin(), kept.end());
    EXPECT_EQ(keep.paths(), all);
    EXPECT_FALSE(keep.paths().contains("/h/caf\xEF\xBF\xBD"));

    const auto texts = store.load<std::vector<std::string>>(Store::File::keep);
    ASSERT_TRUE(texts);
    EXPECT_EQ(texts->size(), kept.size());
    EXPECT_TRUE(std::is_sorted(texts->begin(), texts->end()));
    EXPECT_NE(std::find(texts->begin(), texts->end(), "/h/ok"), texts->end());
    EXPECT_NE(std::find(texts->begin(), texts->end(), "/h/\xEF\xBF\xBD"), texts->end());

    EXPECT_EQ(keep.set("/h/caf\xE9", false),
              (std::set<std::string>{"/h/caf\xE8", "/h/\xFF\xFE", "/h/ok", "/h/\xEF\xBF\xBD"}));

    // A file written before reads as it did, whatever its texts look like.
    store.save(std::vector<std::string>{"/a", "bytes:zz", "/h/caf\xEF\xBF\xBD"}, Store::File::keep);
    EXPECT_EQ(keep.paths(), (std::set<std::string>{"/a", "bytes:zz", "/h/caf\xEF\xBF\xBD"}));
}

TEST(KeepList, TwoProcessesAddingAtOnceLoseNothing) {
    TempDir tmp;
    Store store(tmp / "s");
    auto adder = [&](const std::string& prefix) {
        return [&store, prefix] {
            KeepList keep(store);
            for (int i = 0; i < 50; ++i) keep.set(prefix + std::to_string(i), true);
            return 0;
        };
    };
    EXPECT_EQ(runInChildrenAtOnce({adder("/one/"), adder("/two/")}), (std::vector<int>{0, 0}));
    EXPECT_EQ(KeepList(store).paths().size(), 100u);
}

TEST(ScanLock, BusyWhileHeldFreeAfterRelease) {
    TempDir tmp;
    Store store(tmp / "s");
    auto tryInChild = [&] {
        return runInChild([&] {
            try {
                ScanLock lock(store);
                return 0;
            } catch (const ScanLock::Failure& f) {
                return f.which() == ScanLock::Failure::Case::busy ? 2 : 1;
            }
        });
    };
    {
        ScanLock held(store);
        EXPECT_EQ(tryInChild(), 2);
        try {
            ScanLock again(store);
            FAIL() << "a second lock in the same process must be busy too";
        } catch (const ScanLock::Failure& f) {
            EXPECT_EQ(f.which(), ScanLock::Failure::Case::busy);
        }
    }
    EXPECT_EQ(tryInChild(), 0);
}

TEST(ScanLock, UnopenableLockFileIsUnavailable) {
    TempDir tmp;
    Store store(tmp / "s");
    makeDirs(store.url(Store::File::lock));  // a folder where the lock file should be
    try {
        ScanLock lock(store);
        FAIL();
    } catch (const ScanLock::Failure& f) {
        EXPECT_EQ(f.which(), ScanLock::Failure::Case::unavailable);
        EXPECT_EQ(std::string(f.what()),
                  "Can't open " + store.url(Store::File::lock) + ": " + systemErrorText(EISDIR));
    }
}

// A record file decoded entry by entry: the bad entries are set aside before a rewrite, counted, and
// removed with the file.
TEST(Store, EntriesThatDoNotDecodeAreSetAside) {
    TempDir tmp;
    Store store(tmp / "data");
    store.saveBytes(R"([{"date": 1, "used": 1, "free": 1, "reclaimableSafe": 0, "reclaimableReview": 0},
                       {"date": 2, "used": 1.5}, 7])",
                    Store::File::history);
    const auto loaded = store.loadEntries<HistoryEntry>(Store::File::history);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->decoded.size(), 1u);
    EXPECT_EQ(loaded->unreadable.size(), 2u);
    EXPECT_EQ(store.setAsideCount(Store::File::history), 0u);
    const auto rewrite = store.entriesForRewrite<HistoryEntry>(Store::File::history);
    EXPECT_EQ(rewrite.decoded.size(), 1u);
    EXPECT_TRUE(rewrite.unreadable.empty());
    EXPECT_EQ(store.setAsideCount(Store::File::history), 2u);
    // A second rewrite adds to what was kept, never replaces it; what is kept already is not kept twice.
    store.saveBytes(R"([true, 7])", Store::File::history);
    EXPECT_TRUE(store.entriesForRewrite<HistoryEntry>(Store::File::history).decoded.empty());
    EXPECT_EQ(store.setAsideCount(Store::File::history), 3u);
    EXPECT_EQ(modeOf(store.setAsideURL(Store::File::history)) & 0777, 0600u);
    EXPECT_TRUE(store.remove(Store::File::history));
    EXPECT_FALSE(exists(store.setAsideURL(Store::File::history)));
}

namespace {

// History entries as the pipeline writes them, dated 1, 2, 3 ...
std::vector<std::string> historyTexts(size_t count) {
    std::vector<std::string> texts;
    for (size_t i = 0; i < count; ++i) {
        HistoryEntry entry;
        entry.date = static_cast<double>(i + 1);
        entry.used = 100;
        entry.trigger = ScanTrigger::manual;
        texts.push_back(json::dump(Json(entry)));
    }
    return texts;
}

std::vector<double> datesOf(const std::vector<HistoryEntry>& entries) {
    std::vector<double> dates;
    for (const auto& entry : entries) dates.push_back(entry.date);
    return dates;
}

const std::string kByteOrderMark = "\xEF\xBB\xBF";

// A record that needs a number under "a".
constexpr std::array<json::Member, 1> kShapeOfA = {{{"a", json::Holds::number}}};

// The reading that parses only what may have `shape` finds what the plain reading finds: the elements with
// the shape parsed, in their places, the others only placed, the same damage; and count counts it all.
void expectTheSameReading(std::string_view bytes, std::span<const json::Member> shape) {
    const SalvagedArray plain = SalvagedArray::read(bytes);
    std::vector<Json> shaped;
    std::vector<SalvagedArray::Span> shapedSpans, others;
    for (size_t k = 0; k < plain.elements.size(); ++k) {
        if (json::hasMembers(plain.elements[k], shape)) {
            shaped.push_back(plain.elements[k]);
            shapedSpans.push_back(plain.spans[k]);
        } else {
            others.push_back(plain.spans[k]);
        }
    }
    const SalvagedArray read = SalvagedArray::readShaped(bytes, shape);
    EXPECT_EQ(read.elements, shaped);
    EXPECT_EQ(read.spans, shapedSpans);
    EXPECT_EQ(read.others, others);
    EXPECT_EQ(read.damagedSpans, plain.damagedSpans);
    ASSERT_EQ(plain.damagedSpans.size(), plain.damaged.size());
    for (size_t k = 0; k < plain.damaged.size(); ++k) {
        const auto [begin, end] = plain.damagedSpans[k];
        EXPECT_EQ(bytes.substr(begin, end - begin), plain.damaged[k]);
    }
    EXPECT_EQ(SalvagedArray::count(bytes), plain.elements.size() + plain.damaged.size());
}

}  // namespace

// Damage inside a record file costs only the entries it spoils. Reading changes nothing on disk; a rewrite
// keeps the spoiled bytes, exactly, in the side file.
TEST(Store, DamageInARecordFileCostsOnlyTheEntriesItSpoils) {
    for (Damage damage : kDamages) {
        SCOPED_TRACE(damageName(damage));
        TempDir tmp;
        Store store(tmp / "data");
        const DamagedFile file = damagedArray(historyTexts(4), 1, damage);
        writeFile(store.url(Store::File::history), file.bytes);
        std::vector<double> expected;
        for (size_t i = 0; i < 4; ++i)
            if (i != file.lost) expected.push_back(static_cast<double>(i + 1));

        const auto loaded = store.loadEntries<HistoryEntry>(Store::File::history);
        ASSERT_TRUE(loaded);
        EXPECT_EQ(datesOf(loaded->decoded), expected);
        EXPECT_EQ(loaded->unreadable.size(), 1u);
        EXPECT_EQ(store.unreadableCount(loaded, Store::File::history), 1u);
        EXPECT_EQ(readFile(store.url(Store::File::history)), file.bytes);
        EXPECT_EQ(entries(store.directory()), std::vector<std::string>{"history.json"});

        auto rewrite = store.entriesForRewrite<HistoryEntry>(Store::File::history);
        EXPECT_TRUE(rewrite.unreadable.empty());
        store.saveEntries(rewrite.decoded, rewrite.unreadable, Store::File::history);
        const Json kept = json::parse(readFile(store.setAsideURL(Store::File::history)));
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(json::bytes(kept[0], "unreadable"), file.spoiled);
        const auto after = store.loadEntries<HistoryEntry>(Store::File::history);
        ASSERT_TRUE(after);
        EXPECT_EQ(datesOf(after->decoded), expected);
        EXPECT_EQ(store.unreadableCount(after, Store::File::history), 1u);
    }
}

// The reader of damaged arrays on the edges: what it keeps, and what it sets aside as damaged.
TEST(SalvagedArray, KeepsWhatParsesAndTheDamageExactly) {
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<Json> elements;
        std::vector<std::string> damaged;
    };
    const Json a = {{"a", 1}}, b = {{"b", "x}"}};
    // Deeply opened objects that never close: every place a record could start has to be tried.
    std::string nested;
    for (int i = 0; i < 200'000; ++i) nested += R"({"k":[)";
    const std::vector<Case> cases = {
        {"empty file", "", {}, {}},
        {"empty array", " [ ] \n", {}, {}},
        {"no separators", R"([{"a":1}{"b":"x}"}])", {a, b}, {}},
        {"stray commas", R"([,{"a":1},,{"b":"x}"},])", {a, b}, {}},
        {"a byte-order mark", "\xEF\xBB\xBF[{\"a\":1}]", {a}, {}},
        // Only before the whole file: inside the array it is junk, whatever stands behind it.
        {"a byte-order mark inside the array",
         "[" + kByteOrderMark + "5,{\"a\":1}," + kByteOrderMark + "true]",
         {a},
         {kByteOrderMark + "5", kByteOrderMark + "true"}},
        {"junk before the array", R"(xx[{"a":1}])", {a}, {"xx["}},
        {"junk after the array", R"([{"a":1}] tail)", {a}, {"] tail"}},
        {"no array at all", "not json", {}, {"not json"}},
        {"a lone object", R"({"a":1})", {a}, {}},
        {"other values are elements", R"([7,"s",{"a":1}])", {Json(7), Json("s"), a}, {}},
        {"a control byte in a text", "[{\"a\":\"x\x01\"},{\"a\":1}]", {a}, {"{\"a\":\"x\x01\"}"}},
        {"an unclosed nest", "[" + nested, {}, {nested}},
        // What a name may hold, escaped as the writer escapes it: no quote in it ends its text.
        {"an escaped quote",
         R"([{"a":"say \"}\", {\"b\":1"},{"a":1}])",
         {{{"a", "say \"}\", {\"b\":1"}}, a},
         {}},
        {"a backslash before the closing quote", R"([{"a":"C:\\"},{"b":"x}"}])", {{{"a", "C:\\"}}, b}, {}},
        {"a backslash and a quote", R"([{"a":"\\\"{\"a\":1}"},{"a":1}])", {{{"a", "\\\"{\"a\":1}"}}, a}, {}},
        {"an escaped line break", R"([{"a":"one\ntwo\r\n"},{"a":1}])", {{{"a", "one\ntwo\r\n"}}, a}, {}},
        {"a line break as it is", "[{\"a\":\"one\ntwo\"},{\"a\":1}]", {a}, {"{\"a\":\"one\ntwo\"}"}},
        // Brackets that open and are closed by the file's own: what stands in them is read.
        {"an array opened before an entry", R"([{"a":1},[{"b":"x}"},{"a":1}])", {a, b, a}, {}},
        {"two opened at the start", R"([[{"a":1},{"b":"x}"}])", {a, b}, {}},
        {"an array in an object that never closes", R"([{"k":[{"a":1},{"b":"x}"}]])", {a, b}, {R"({"k":[)"}},
        {"arrays give their values", R"([[7,[{"a":1}]],{"b":"x}"}])", {Json(7), a, b}, {}},
        {"an object that does not parse",
         "[{\"k\":{\"a\":1},\"t\":\"\xff\"},{\"a\":1}]",
         {a, a},
         {"{\"k\":", "\"t\":\"\xff\"}"}},
        // A text cut short swallows the start of the next entry: it is read all the same.
        {"a text cut short", R"([{"a":"cut{"b":"x}"},{"a":1}])", {b, a}, {R"({"a":"cut)"}},
        // A text left open between entries closes on the next one's first quote and may parse: the entry
        // is read from inside it all the same.
        {"a text left open", R"([{"a":1},"abc{"b":"x}"}])", {a, b}, {R"("abc)"}},
        {"a lone quote", R"(["{"b":"x}"},{"a":1}])", {b, a}, {R"(")"}},
        {"a text left open on a backslash", R"([{"a":1},"abc\{"b":"x}"}])", {a, b}, {R"("abc\)"}},
        {"an escaped quote left open", R"([{"a":1},"\"{ "b":"x}"}])", {a, b}, {R"("\")"}},
        // Texts of the array itself that end in a brace are values like any other.
        {"texts that end in a brace",
         R"(["{",":1}",{"a":1},"{ "])",
         {Json("{"), Json(":1}"), a, Json("{ ")},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SalvagedArray salvaged = SalvagedArray::read(c.bytes);
        EXPECT_EQ(salvaged.elements, c.elements);
        EXPECT_EQ(salvaged.damaged, c.damaged);
        // Each element is kept with the very bytes it stands as.
        ASSERT_EQ(salvaged.spans.size(), salvaged.elements.size());
        for (size_t k = 0; k < salvaged.spans.size(); ++k) {
            const auto [begin, end] = salvaged.spans[k];
            EXPECT_EQ(json::parse(std::string_view(c.bytes).substr(begin, end - begin)),
                      salvaged.elements[k]);
        }
        expectTheSameReading(c.bytes, kShapeOfA);
    }
}

// What the reader judges without parsing (elements that cannot be records) it judges as the parser does:
// each value stands in an object that is no record, before a record, and alone in the array.
TEST(SalvagedArray, JunkJudgedWithoutParsingIsJudgedAsTheParserDoes) {
    const std::string digits309 = "1" + std::string(308, '0');
    const std::vector<std::string> values = {
        // Texts: escapes, surrogates, and UTF-8 on the edges of what is taken.
        R"("plain")",
        R"("\"\\\/\b\f\n\r\t")",
        R"("\u00e9\u00E9")",
        R"("\ud83d\ude00")",
        R"("\ud83d")",
        R"("\ude00")",
        R"("\ud83dx")",
        R"("\ud83d\u0041")",
        R"("\ud83d\udbff")",
        R"("\x")",
        R"("\u00G0")",
        R"("\u00e")",
        R"("\'")",
        "\"caf\xC3\xA9\"",
        "\"\xF0\x9F\x98\x80\"",
        "\"\xEF\xBF\xBF\"",
        "\"\xF4\x8F\xBF\xBF\"",
        "\"\x7F\"",
        "\"\xC0\x80\"",
        "\"\xC1\xBF\"",
        "\"\xE0\x9F\xBF\"",
        "\"\xED\xA0\x80\"",
        "\"\xF0\x8F\xBF\xBF\"",
        "\"\xF4\x90\x80\x80\"",
        "\"\xF5\x80\x80\x80\"",
        "\"\xE2\x82\"",
        "\"\x80\"",
        "\"\xFF\"",
        // Numbers and words.
        "0",
        "-0",
        "01",
        "-",
        "1.",
        ".5",
        "1.5",
        "1e5",
        "1E+5",
        "1e-5",
        "1e",
        "+1",
        "--1",
        "1.5e308",
        "2e308",
        "-1e400",
        "1e-400",
        digits309 + "0",
        digits309,
        "-" + digits309 + "0",
        "18446744073709551616",
        "true",
        "false",
        "null",
        "nul",
        "True",
        "truee",
        "NaN",
        "Infinity",
        "1x",
        std::string("1\0", 2),
        kByteOrderMark + "5",
        kByteOrderMark + "null",
        // Containers, and keys that are or may be a record's.
        "[]",
        "[1,[2,{}]]",
        R"({"a":"x"})",
        R"({"a":1})",
        R"({"\u0061":1})",
        R"({"a":"x","a":1})",
        R"({"a":1,"a":"x"})",
        R"({"b":{"a":1}})",
        R"({"a":{"a":1}})",
        R"({"a" : -2 , "b":[{"a":1}]})",
        R"({"a":1e400})",
        R"({"a":1,"t":"\xff"})",
    };
    for (const std::string& value : values) {
        SCOPED_TRACE(::testing::PrintToString(value));
        expectTheSameReading("[{\"k\":" + value + ",\"s\":[" + value + "]},{\"a\":1}]", kShapeOfA);
        expectTheSameReading("[" + value + ",{\"a\":2}]", kShapeOfA);
        expectTheSameReading("[{\"a\":1}," + value + "]", kShapeOfA);
    }
}

// Junk that opens an array (or objects) before the first, a middle or the last entry: every entry is read,
// and the junk costs only what it holds.
TEST(SalvagedArray, JunkThatOpensAnArrayCostsOnlyItself) {
    const std::vector<std::string> texts = historyTexts(12);
    std::vector<double> all;
    for (size_t i = 1; i <= texts.size(); ++i) all.push_back(static_cast<double>(i));
    for (const OpeningJunk& junk : openingJunk()) {
        for (size_t before : {size_t{0}, size_t{5}, size_t{11}, texts.size()}) {
            SCOPED_TRACE(std::string(junk.name) + " before entry " + std::to_string(before));
            const std::string bytes = arrayWithJunk(texts, before, junk.bytes);
            const auto read = Store::decodeEntries<HistoryEntry>(bytes);
            EXPECT_EQ(datesOf(read.decoded), all);
            EXPECT_EQ(read.unreadable.size(), junk.cost);
        }
    }
}

// However much junk a long record file holds, and however deep it nests, every entry is read: nothing
// is given up for the time it would take.
TEST(SalvagedArray, ALongFileFullOfJunkIsReadWhole) {
    const std::vector<std::string> texts = historyTexts(3000);
    const std::string nested = openingJunk().back().bytes;
    std::vector<double> all;
    for (size_t i = 1; i <= texts.size(); ++i) all.push_back(static_cast<double>(i));

    const auto once = Store::decodeEntries<HistoryEntry>(arrayWithJunk(texts, 5, nested));
    EXPECT_EQ(datesOf(once.decoded), all);
    EXPECT_EQ(once.unreadable.size(), 1u);

    for (const std::string& junk : {nested, std::string("\"abc")}) {
        std::string everywhere = "[";
        for (const std::string& text : texts) everywhere += junk + text + ",";
        everywhere += "]";
        const auto everyEntry = Store::decodeEntries<HistoryEntry>(everywhere);
        EXPECT_EQ(datesOf(everyEntry.decoded), all);
        EXPECT_EQ(everyEntry.unreadable.size(), texts.size());
    }
}

// Entries that parse but do not decode are kept exactly as they were (keys in their order, a number past
// every integer as written, a key given twice, the spacing): in the side file, and in the file itself while
// the side file cannot take them.
TEST(Store, EntriesThatDoNotDecodeAreKeptByteForByte) {
    const std::vector<std::string> odd = {
        R"({"used": 1,  "date":"x"})",
        R"({"date":1,"used":18446744073709551616,"free":1,"reclaimableSafe":0,"reclaimableReview":0})",
        R"({"date":1,"date":"twice"})",
        "7",
    };
    const std::vector<std::string> texts = historyTexts(2);
    std::string bytes = "[" + texts[0];
    for (const std::string& text : odd) bytes += "," + text;
    bytes += "," + texts[1] + "]";
    auto keptBytes = [](const std::vector<Json>& kept) {
        std::vector<std::string> result;
        for (const Json& element : kept) result.push_back(json::bytes(element, "unreadable"));
        return result;
    };

    TempDir tmp;
    {
        Store store(tmp / "aside");
        writeFile(store.url(Store::File::history), bytes);
        const auto rewrite = store.entriesForRewrite<HistoryEntry>(Store::File::history);
        EXPECT_EQ(datesOf(rewrite.decoded), (std::vector<double>{1, 2}));
        EXPECT_TRUE(rewrite.unreadable.empty());
        const Json kept = json::parse(readFile(store.setAsideURL(Store::File::history)));
        EXPECT_EQ(keptBytes(kept.get<std::vector<Json>>()), odd);
    }
    for (const auto& [name, make] : unusableSideFiles()) {
        SCOPED_TRACE(name);
        Store store(tmp / name);
        writeFile(store.url(Store::File::history), bytes);
        make(store.setAsideURL(Store::File::history));
        const auto rewrite = store.entriesForRewrite<HistoryEntry>(Store::File::history);
        store.saveEntries(rewrite.decoded, rewrite.unreadable, Store::File::history);
        const auto loaded = store.loadEntries<HistoryEntry>(Store::File::history);
        ASSERT_TRUE(loaded);
        EXPECT_EQ(datesOf(loaded->decoded), (std::vector<double>{1, 2}));
        EXPECT_EQ(keptBytes(loaded->unreadable), odd);

        // Once the side file can take them, it takes the same bytes.
        std::filesystem::remove_all(store.setAsideURL(Store::File::history));
        EXPECT_TRUE(store.entriesForRewrite<HistoryEntry>(Store::File::history).unreadable.empty());
        const Json kept = json::parse(readFile(store.setAsideURL(Store::File::history)));
        EXPECT_EQ(keptBytes(kept.get<std::vector<Json>>()), odd);
    }
}

// A NUL byte ends no record file: the JSON reader refuses it, and the reader of damaged files keeps what
// follows it as damage, so nothing after it is passed over in silence.
TEST(Store, ANulByteIsNoEndOfARecordFile) {
    for (const std::string& bytes : {std::string("[]\0{", 4), std::string("[{\"a\":1}]\0tail", 14),
                                     std::string("[{\"a\":\"x\0\"}]", 12)}) {
        SCOPED_TRACE(::testing::PrintToString(bytes));
        EXPECT_THROW(json::parse(bytes), DecodeError);
        const SalvagedArray salvaged = SalvagedArray::read(bytes);
        EXPECT_FALSE(salvaged.damaged.empty());
    }
}

// A side file that cannot take what a rewrite would set aside leaves it in the file itself: nothing lost,
// still counted, and set aside once the side file can take it.
TEST(Store, UnreadableEntriesStayInTheFileWhenTheSideFileCannotTakeThem) {
    for (const auto& [name, make] : unusableSideFiles()) {
        SCOPED_TRACE(name);
        TempDir tmp;
        Store store(tmp / "data");
        const std::vector<std::string> texts = historyTexts(3);
        writeFile(store.url(Store::File::history), "[" + texts[0] + ",{\"date\":\"bad\"}," + texts[1] + "]");
        make(store.setAsideURL(Store::File::history));
        const size_t keptBefore = store.setAsideCount(Store::File::history);

        auto rewrite = store.entriesForRewrite<HistoryEntry>(Store::File::history);
        ASSERT_EQ(rewrite.unreadable.size(), 1u);
        rewrite.decoded.push_back(json::parse(texts[2]).get<HistoryEntry>());
        store.saveEntries(rewrite.decoded, rewrite.unreadable, Store::File::history);
        const auto loaded = store.loadEntries<HistoryEntry>(Store::File::history);
        ASSERT_TRUE(loaded);
        EXPECT_EQ(datesOf(loaded->decoded), (std::vector<double>{1, 2, 3}));
        EXPECT_EQ(loaded->unreadable, std::vector<Json>{SalvagedArray::keep(R"({"date":"bad"})")});
        EXPECT_EQ(store.setAsideCount(Store::File::history), keptBefore);

        // Once the side file can take it, the next rewrite sets it aside.
        std::filesystem::remove_all(store.setAsideURL(Store::File::history));
        EXPECT_TRUE(store.entriesForRewrite<HistoryEntry>(Store::File::history).unreadable.empty());
        EXPECT_EQ(store.setAsideCount(Store::File::history), 1u);
    }
}

// The room a record file's rewrite takes is as large as the file with what the rewrite adds, not only as
// large as the file already is; and a rewrite that would make the file too large to read again is refused
// up front, before any room is taken. A temporary from a killed writer is removed under the lock.
TEST(Store, TheRoomForARewriteHoldsWhatItAdds) {
    TempDir tmp;
    Store store(tmp / "data");
    store.save(std::vector<std::string>{"one", "two"}, Store::File::history);
    const auto size = static_cast<size_t>(std::filesystem::file_size(store.url(Store::File::history)));
    const auto temporaries = [&] {
        std::vector<std::string> found;
        for (const auto& name : entries(store.directory()))
            if (name.find(".tmp-") != std::string::npos) found.push_back(name);
        return found;
    };
    for (size_t adding : {size_t{0}, size_t{1}, size_t{100'000}}) {
        SCOPED_TRACE(adding);
        auto room = store.reserveRewrite<std::string>(Store::File::history, adding);
        const auto made = temporaries();
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(std::filesystem::file_size(store.directory() + "/" + made[0]), size + adding);
    }
    EXPECT_EQ(temporaries(), std::vector<std::string>{});

    for (size_t adding :
         {static_cast<size_t>(Store::kMaxReadBytes) - size + 1, std::numeric_limits<size_t>::max()}) {
        SCOPED_TRACE(adding);
        try {
            auto room = store.reserveRewrite<std::string>(Store::File::history, adding);
            ADD_FAILURE() << "a room past the read limit was taken";
        } catch (const PosixError& e) {
            EXPECT_EQ(e.code(), EFBIG);
        }
        EXPECT_EQ(temporaries(), std::vector<std::string>{});
    }
    // Writers of the file and of its side file hold its lock while their temporary exists: under the lock,
    // any there is a killed one's, however new; other files' temporaries stay.
    writeFile(store.url(Store::File::history) + ".tmp-1-2", "killed");
    writeFile(store.setAsideURL(Store::File::history) + ".tmp-3-4", "killed");
    writeFile(store.url(Store::File::report) + ".tmp-5-6", "another file's");
    store.removeTemporariesUnderLock(Store::File::history);
    EXPECT_EQ(temporaries(), std::vector<std::string>{"report.json.tmp-5-6"});
}
