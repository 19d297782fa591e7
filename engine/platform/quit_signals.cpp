#include "platform/quit_signals.h"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>

namespace corvalen::platform {

namespace {

// Lock-free atomics only: both are touched from the signal handler.
std::atomic<int> gChanges{0};
std::atomic<int> gWaiting{0};
static_assert(std::atomic<int>::is_always_lock_free);

[[noreturn]] void endBy(int signal) {
    ::signal(signal, SIG_DFL);
    // Inside its own handler the signal is blocked for this thread until the handler returns.
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    ::pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    // To the process, not to this thread: another thread may be the one that does not block it.
    ::kill(::getpid(), signal);
    // Blocked everywhere: end as the signal would have.
    ::_exit(128 + signal);
}

void onQuit(int signal) {
    // A second request does not wait; the journal keeps its record of a change cut short regardless.
    if (gWaiting.exchange(signal) != 0) endBy(signal);
    if (gChanges.load() == 0) endBy(signal);
}

}  // namespace

void deferQuitDuringChanges() {
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction current {};
        if (::sigaction(signal, nullptr, &current) != 0 || current.sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = onQuit;
        action.sa_flags = SA_RESTART;
        sigemptyset(&action.sa_mask);
        ::sigaction(signal, &action, nullptr);
    }
}

QuitDeferral::QuitDeferral() {
    gChanges.fetch_add(1);
}

QuitDeferral::~QuitDeferral() {
    // Sequentially consistent, against the handler's store then load: either the handler sees this change
    // still running (and the request is seen here), or it sees none and ends the process itself.
    if (gChanges.fetch_sub(1) == 1) {
        if (const int signal = gWaiting.load()) endBy(signal);
    }
}

}  // namespace corvalen::platform
