/*
 * Runs real shell scripts through Spawned and checks what comes back: output, exit status,
 * environment, descriptors and limits. A test starts a child, usually reads its output once, then
 * calls finish, whose argument says whether to kill at once; some let the destructor end the child
 * instead. Process ids and descriptor counts taken beforehand show whether anything was left
 * behind.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <thread>

#include "fixtures/processes.h"
#include "fixtures/temp_dir.h"
#include "support/spawned.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace {

const std::map<std::string, std::string> kEnv = {{"PATH", "/usr/bin:/bin"}};

std::optional<Spawned> sh(const std::string& script, const std::map<std::string, std::string>& env = kEnv) {
    return Spawned::start("/bin/sh", {"-c", script}, env);
}

// Waits (bounded) until a file holds a whole line, as a script writes it.
std::string awaitLine(const std::string& path) {
    // The closing newline shows that the script's line is complete, so a half-written process id
    // is never taken for a whole one. A timeout gives an empty string.
    std::string text;
    return eventually([&] {
        text = readFile(path);
        return !text.empty() && text.back() == '\n';
    })
               ? text
               : std::string();
}

// The count includes the descriptor that the directory iterator itself holds, so only the
// difference between two calls means anything.
size_t openDescriptorCount() {
    size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++count;
    return count;
}

}  // namespace

TEST(Spawned, OutputAndExitStatus) {
    auto ok = sh("printf ok");
    ASSERT_TRUE(ok);
    EXPECT_GT(ok->pid(), 0);
    EXPECT_NE(::fcntl(ok->readFD(), F_GETFD) & FD_CLOEXEC, 0);
    EXPECT_EQ(ok->readAll(60, 1024), (Spawned::Output{"ok", true}));
    // Reading to the end gives up the descriptor, while the process id stays until finish has
    // collected the child.
    EXPECT_EQ(ok->readFD(), -1);
    EXPECT_EQ(ok->finish(false), 0);
    EXPECT_EQ(ok->pid(), -1);

    auto three = sh("exit 3");
    ASSERT_TRUE(three);
    EXPECT_EQ(three->readAll(60, 1024), (Spawned::Output{"", true}));
    EXPECT_EQ(three->finish(false), 3);

    // The shell kills itself, so there is no exit code: finish gives nullopt, unlike the 3 above.
    auto signalled = sh("kill -9 $$");
    ASSERT_TRUE(signalled);
    EXPECT_TRUE(signalled->readAll(60, 1024).ended);
    EXPECT_EQ(signalled->finish(false), std::nullopt);
}

TEST(Spawned, ExactEnvironmentAndQuietStreams) {
    ScopedEnv parentOnly("CORVALEN_PARENT_ONLY", "1");
    // Standard input is /dev/null, so read meets end of file at once.
    auto child =
        sh("echo noise >&2; read line || line=eof; printf '%s|%s|%s|%s' \"$FOO\" "
           "\"${CORVALEN_PARENT_ONLY-unset}\" \"$line\" \"$0\"",
           {{"PATH", "/usr/bin:/bin"}, {"FOO", "a b=c"}});
    ASSERT_TRUE(child);
    EXPECT_EQ(child->readAll(60, 1024), (Spawned::Output{"a b=c|unset|eof|/bin/sh", true}));
    EXPECT_EQ(child->finish(false), 0);
}

TEST(Spawned, InheritsNoDescriptors) {
    TempDir dir;
    writeFile(dir / "open", "");
    int leaky = ::open((dir / "open").c_str(), O_RDONLY);  // deliberately without O_CLOEXEC
    ASSERT_GE(leaky, 3);
    // The script looks up its own descriptors under /proc. The parent closes its copy only after
    // the start, so the file is open while the child is made; "oooc" means 0, 1 and 2 are open and
    // the extra one is closed.
    auto child = sh("for fd in 0 1 2 " + std::to_string(leaky) +
                    "; do if [ -e /proc/$$/fd/$fd ]; then printf o; else printf c; fi; done");
    ::close(leaky);
    ASSERT_TRUE(child);
    EXPECT_EQ(child->readAll(60, 1024), (Spawned::Output{"oooc", true}));
    EXPECT_EQ(child->finish(false), 0);
}

TEST(Spawned, SilentSleeperEndsAtTheTimeLimit) {
    auto sleeper = sh("printf partial; exec sleep 60");
    ASSERT_TRUE(sleeper);
    // The text printed before the limit is dropped: a read that did not end returns no bytes.
    EXPECT_EQ(sleeper->readAll(0.3, 1024), (Spawned::Output{"", false}));
    EXPECT_EQ(sleeper->finish(true), std::nullopt);

    auto zero = sh("exec sleep 60");
    ASSERT_TRUE(zero);
    EXPECT_EQ(zero->readAll(0, 1024), (Spawned::Output{"", false}));
    EXPECT_EQ(zero->readAll(5, 1024), (Spawned::Output{"", false}));  // only one read
    EXPECT_EQ(zero->finish(true), std::nullopt);
}

TEST(Spawned, OutputLimit) {
    // The limit is inclusive: three bytes pass with a limit of 3, but with 2 the result is empty
    // and not ended. The 200,000-byte output is larger than a default Linux pipe holds, so the
    // child can finish writing only if the reader drains the pipe meanwhile.
    struct Case {
        std::string script;
        int64_t limit;
        bool ended;
        size_t size;
    } cases[] = {
        {"printf abc", 3, true, 3},
        {"printf abc", 2, false, 0},
        {"head -c 200000 /dev/zero", 200'000, true, 200'000},
        {"head -c 200000 /dev/zero", 199'999, false, 0},
        {"true", 0, true, 0},
        {"printf x", 0, false, 0},
    };
    for (const auto& c : cases) {
        auto child = sh(c.script);
        ASSERT_TRUE(child);
        auto out = child->readAll(60, c.limit);
        EXPECT_EQ(out.ended, c.ended) << c.script << " " << c.limit;
        EXPECT_EQ(out.bytes.size(), c.size) << c.script << " " << c.limit;
        // A child whose output was cut off is killed at once; one that ended is left to exit by
        // itself.
        child->finish(!out.ended);
    }
}

// A reader that has what it needs stops there and ends a child that would print without end.
TEST(Spawned, ReadUntilEnough) {
    auto child = sh("exec yes");
    ASSERT_TRUE(child);
    size_t asked = 0;
    auto out = child->readUntil(120, 1 << 20, [&](std::string_view bytes) {
        ++asked;
        return bytes.size() >= 1000;
    });
    // A satisfied reader counts as ended although the child was still printing; stopped tells this
    // from a real end of output.
    EXPECT_TRUE(out.ended && out.stopped);
    EXPECT_GE(out.bytes.size(), 1000u);
    EXPECT_LT(out.bytes.size(), size_t(1 << 20));
    EXPECT_EQ(out.bytes.substr(0, 4), "y\ny\n");
    EXPECT_GE(asked, 1u);
    EXPECT_EQ(child->finish(true), std::nullopt);  // killed

    // Never enough: the whole output, as readAll gives it.
    auto finite = sh("printf abc");
    ASSERT_TRUE(finite);
    EXPECT_EQ(finite->readUntil(120, 1024, [](std::string_view) { return false; }),
              (Spawned::Output{"abc", true, false}));
    EXPECT_EQ(finite->finish(false), 0);
}

TEST(Spawned, ClosedOutputButStillRunningIsKilledAfterGrace) {
    // The shell closes its output and then turns into sleep, so the read meets end of file while
    // the process lives on.
    auto child = sh("exec >&-; exec sleep 60");
    ASSERT_TRUE(child);
    // Taken now because finish resets the stored id to -1.
    pid_t pid = child->pid();
    EXPECT_EQ(child->readAll(60, 1024), (Spawned::Output{"", true}));
    EXPECT_EQ(child->finish(false), std::nullopt);
    EXPECT_TRUE(processGone(pid));
}

TEST(Spawned, GrandchildEndsWithItsGroup) {
    TempDir dir;
    // finish(kill) and the destructor each end the whole group. Orphans come to us as the subreaper of
    // a forked test process, so their end can be awaited exactly.
    for (bool viaFinish : {true, false}) {
        std::string pidFile = dir / (viaFinish ? "finish" : "destructor");
        // Each failing step returns its own code, so the exit code of the forked process names the
        // step that went wrong.
        int code = runInChild([&] {
            if (::prctl(PR_SET_CHILD_SUBREAPER, 1) != 0) return 10;
            pid_t childPid = -1;
            {
                auto child = sh("sleep 60 & echo $! > " + pidFile + "; wait");
                if (!child) return 11;
                childPid = child->pid();
                if (awaitLine(pidFile).empty()) return 12;
                // The shell is waiting and the background sleep holds the output open too, so this
                // read has to run into its time limit.
                if (child->readAll(0.2, 1024).ended) return 13;
                if (viaFinish && child->finish(true) != std::nullopt) return 14;
            }
            if (!processGone(childPid)) return 15;
            pid_t grandchild = std::stoi(readFile(pidFile));
            int status = 0;
            // This wait works only because the subreaper inherits the orphan once the shell is
            // gone; a process can't wait for another's child.
            if (::waitpid(grandchild, &status, 0) != grandchild) return 16;
            return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL ? 0 : 17;
        });
        EXPECT_EQ(code, 0) << (viaFinish ? "finish" : "destructor");
    }
}

TEST(Spawned, DestroyedBeforeReadingClosesAndReaps) {
    size_t before = openDescriptorCount();
    pid_t pid = -1;
    {
        auto child = sh("exec sleep 60");
        ASSERT_TRUE(child);
        pid = child->pid();
        // Only the new owner holds the process after the move. Both objects are destroyed at the
        // end of the block, and the child must then be gone and its descriptor closed.
        Spawned moved = std::move(*child);
        EXPECT_EQ(child->pid(), -1);
        EXPECT_EQ(moved.pid(), pid);
    }
    EXPECT_TRUE(processGone(pid));
    EXPECT_EQ(openDescriptorCount(), before);
}

TEST(Spawned, MissingOrNotExecutable) {
    TempDir dir;
    writeFile(dir / "plain", "#!/bin/sh\necho hi\n");
    // Compared again at the end: a failed start must not leave descriptors open, whether the path
    // is missing, lacks execute permission, is a folder or is a bare name.
    size_t before = openDescriptorCount();
    EXPECT_FALSE(Spawned::start(dir / "missing", {}, kEnv));
    EXPECT_FALSE(Spawned::start(dir / "plain", {}, kEnv));
    EXPECT_FALSE(Spawned::start(dir.path(), {}, kEnv));
    EXPECT_FALSE(Spawned::start("sh", {"-c", "true"}, kEnv));  // no PATH search
    EXPECT_EQ(openDescriptorCount(), before);
}
