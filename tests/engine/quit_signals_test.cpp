// The requests to end a process with no move to the Trash or Undo under way: the process ends at once by
// that signal, as it would without the handlers; a hang-up the process was started to ignore (nohup) stays
// ignored. Each case runs in a forked child that takes the handlers as the programs do.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/quit_signals.h"

using namespace corvalen;

namespace {

// A child with the handlers in place and no change under way, waiting for a byte: it exits 0 when the byte
// comes, so a request that did not end it shows as a normal exit. `ignoringHangUp`: started as nohup
// starts a command.
struct IdleChild {
    pid_t pid = -1;
    int toChild = -1;

    explicit IdleChild(bool ignoringHangUp) {
        // A socket down, so that the byte to a child that has ended raises no SIGPIPE here.
        int down[2];
        int up[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, down) != 0 || ::pipe(up) != 0) return;
        pid = ::fork();
        if (pid == 0) {
            ::close(down[1]);
            ::close(up[0]);
            for (int signal : {SIGTERM, SIGINT, SIGHUP}) ::signal(signal, SIG_DFL);
            if (ignoringHangUp) ::signal(SIGHUP, SIG_IGN);
            platform::deferQuitDuringChanges();
            const char ready = 'r';
            (void)!::write(up[1], &ready, 1);
            char go = 0;
            while (::read(down[0], &go, 1) < 0 && errno == EINTR) {
            }
            ::_exit(0);
        }
        ::close(down[0]);
        ::close(up[1]);
        toChild = down[1];
        char ready = 0;
        while (::read(up[0], &ready, 1) < 0 && errno == EINTR) {
        }
        ::close(up[0]);
    }

    // Sends `signal`, then the byte, and waits for the end. The signal is pending before the byte is
    // written, so the child takes it before it can read the byte.
    int endAfter(int signal) {
        EXPECT_EQ(::kill(pid, signal), 0);
        const char go = 'g';
        (void)!::send(toChild, &go, 1, MSG_NOSIGNAL);
        ::close(toChild);
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        return status;
    }
};

}  // namespace

TEST(QuitSignals, ARequestWithNoChangeUnderWayEndsTheProcessAtOnce) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        IdleChild child(false);
        ASSERT_GT(child.pid, 0);
        const int status = child.endAfter(signal);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
    }
}

// Under nohup the hang-up at a logout is no request to end: the command goes on. The other requests still
// end it at once.
TEST(QuitSignals, AHangUpTheProcessIgnoresStaysIgnored) {
    IdleChild hungUp(true);
    ASSERT_GT(hungUp.pid, 0);
    const int status = hungUp.endAfter(SIGHUP);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

    IdleChild terminated(true);
    ASSERT_GT(terminated.pid, 0);
    const int ended = terminated.endAfter(SIGTERM);
    EXPECT_TRUE(WIFSIGNALED(ended) && WTERMSIG(ended) == SIGTERM) << ended;
}
