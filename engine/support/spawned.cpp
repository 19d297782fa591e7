/*
 * Runs a program in its own process group and collects its standard output through a pipe, within
 * a time and a size limit. start hands the process id and the reading end to a Spawned, which owns
 * both; readAll or readUntil uses up the descriptor, and finish reaps the child and gives its exit
 * code. pid_ is positive only while the child is unreaped, so whatever was not finished is killed
 * and reaped by the destructor or by a move assignment.
 */
#include "support/spawned.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace corvalen {

namespace {

using Clock = std::chrono::steady_clock;

constexpr size_t kChunk = 65'536;
constexpr auto kGrace = std::chrono::milliseconds(2000);
constexpr auto kReapPoll = std::chrono::milliseconds(10);
// Keeps the deadline arithmetic finite for absurd or infinite limits.
constexpr double kLongestWait = 1e7;

void closeQuietly(int fd) noexcept {
    if (fd >= 0) ::close(fd);
}

// Blocking wait that survives interruptions; the status when the child was collected.
std::optional<int> waitBlocking(pid_t pid) noexcept {
    int status = 0;
    for (;;) {
        pid_t r = ::waitpid(pid, &status, 0);
        if (r == pid) return status;
        if (r < 0 && errno == EINTR) continue;
        return std::nullopt;
    }
}

// A child ended by a signal has no exit code and gives nothing.
std::optional<int> exitStatus(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    return std::nullopt;
}

// The C vectors posix_spawn wants, kept alive by the strings they point into.
std::vector<char*> cVector(std::vector<std::string>& strings) {
    std::vector<char*> vector;
    vector.reserve(strings.size() + 1);
    for (auto& s : strings) vector.push_back(s.data());
    vector.push_back(nullptr);
    return vector;
}

}  // namespace

std::optional<Spawned> Spawned::start(const std::string& path, const std::vector<std::string>& arguments,
                                      const std::map<std::string, std::string>& environment) {
    std::vector<std::string> argStrings;
    argStrings.reserve(arguments.size() + 1);
    argStrings.push_back(path);
    argStrings.insert(argStrings.end(), arguments.begin(), arguments.end());
    std::vector<std::string> envStrings;
    envStrings.reserve(environment.size());
    for (const auto& [name, value] : environment) envStrings.push_back(name + "=" + value);
    // Built only now that both string lists are complete: growing them later could move the
    // strings and leave these pointers dangling.
    std::vector<char*> argv = cVector(argStrings);
    std::vector<char*> envp = cVector(envStrings);

    // Close-on-exec from birth, so a child another thread spawns meanwhile cannot inherit our ends.
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return std::nullopt;

    posix_spawnattr_t attr;
    posix_spawn_file_actions_t actions;
    // Tracked one by one, because only what was initialised may be destroyed below.
    bool attrReady = posix_spawnattr_init(&attr) == 0;
    bool actionsReady = posix_spawn_file_actions_init(&actions) == 0;
    bool ready = attrReady && actionsReady;

    if (ready) {
        sigset_t none, all;
        sigemptyset(&none);
        sigfillset(&all);
        // A signal mask or ignored signals of the calling thread would otherwise reach the tool.
        short flags = POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
        // Group 0 makes the child the leader of a new group whose id is its own pid. The killpg
        // calls depend on that to reach the processes it starts as well.
        ready = posix_spawnattr_setflags(&attr, flags) == 0 && posix_spawnattr_setpgroup(&attr, 0) == 0 &&
                posix_spawnattr_setsigmask(&attr, &none) == 0 &&
                posix_spawnattr_setsigdefault(&attr, &all) == 0;
    }
    // The pipe goes onto 1 first: were it 0 or 2, opening /dev/null there would close it.
    if (ready)
        ready = posix_spawn_file_actions_adddup2(&actions, fds[1], 1) == 0 &&
                posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0) == 0 &&
                posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0) == 0 &&
                posix_spawn_file_actions_addclosefrom_np(&actions, 3) == 0;

    pid_t pid = -1;
    // The path is taken as given, without a search through PATH, and is also the program's
    // argument 0.
    bool spawned = ready && posix_spawn(&pid, path.c_str(), &actions, &attr, argv.data(), envp.data()) == 0;

    if (actionsReady) posix_spawn_file_actions_destroy(&actions);
    if (attrReady) posix_spawnattr_destroy(&attr);
    // Our copy of the writing end has to go, or the pipe would stay open after the child exits and
    // reading would never meet its end.
    closeQuietly(fds[1]);
    if (!spawned) {
        closeQuietly(fds[0]);
        return std::nullopt;
    }
    return Spawned(pid, fds[0]);
}

Spawned::Spawned(Spawned&& other) noexcept : pid_(other.pid_), readFD_(other.readFD_) {
    other.pid_ = -1;
    other.readFD_ = -1;
}

Spawned& Spawned::operator=(Spawned&& other) noexcept {
    if (this != &other) {
        // The child held so far is killed and reaped first; overwriting its id would leave it
        // running with no owner.
        release();
        pid_ = other.pid_;
        readFD_ = other.readFD_;
        other.pid_ = -1;
        other.readFD_ = -1;
    }
    return *this;
}

Spawned::~Spawned() {
    release();
}

void Spawned::release() noexcept {
    closeQuietly(readFD_);
    readFD_ = -1;
    if (pid_ > 0) {
        // Not yet reaped, so the group id cannot have been reused.
        ::killpg(pid_, SIGKILL);
        waitBlocking(pid_);
        pid_ = -1;
    }
}

Spawned::Output Spawned::readAll(double timeout, int64_t maxOutput) {
    return readUntil(timeout, maxOutput, nullptr);
}

Spawned::Output Spawned::readUntil(double timeout, int64_t maxOutput,
                                   const std::function<bool(std::string_view)>& enough) {
    int fd = readFD_;
    // The descriptor is taken out of the object and closed on every way out, so output can be read
    // once; a second call returns an empty result.
    readFD_ = -1;
    if (fd < 0) return {};
    struct Closer {
        int fd;
        ~Closer() { closeQuietly(fd); }
    } closer{fd};

    // Written as a negation so that NaN is turned away along with zero and negative limits.
    if (!(timeout > 0)) return {};
    auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                       std::chrono::duration<double>(std::min(timeout, kLongestWait)));
    std::string output;
    std::vector<char> buffer(kChunk);
    for (;;) {
        auto left = deadline - Clock::now();
        // Running out of time drops what was read so far instead of returning part of it.
        if (left <= Clock::duration::zero()) return {};
        // Waiting at most a second at a time keeps the milliseconds well within an int; the
        // deadline is checked again on each turn.
        auto slice = std::min<Clock::duration>(left, std::chrono::seconds(1));
        int sliceMs = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(slice).count());
        pollfd p{fd, POLLIN, 0};
        int ready = ::poll(&p, 1, sliceMs);
        if (ready < 0) {
            if (errno == EINTR) continue;
            return {};
        }
        if (ready == 0) continue;
        // poll also reports a closed pipe as ready, and read then returns 0, which is the normal
        // end.
        ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN) continue;
            return {};
        }
        if (n == 0) return {std::move(output), true};
        output.append(buffer.data(), static_cast<size_t>(n));
        // Checked after appending, so exactly maxOutput bytes pass and one more discards
        // everything.
        if (static_cast<int64_t>(output.size()) > maxOutput) return {};
        // The callback sees all output so far, not just the latest piece, so a match may span two
        // reads.
        if (enough && enough(output)) return {std::move(output), true, true};
    }
}

std::optional<int> Spawned::finish(bool kill) {
    pid_t pid = pid_;
    if (pid <= 0) return std::nullopt;
    // Whatever happens below, the child is ours no longer: the destructor must not signal its id.
    pid_ = -1;
    if (kill) {
        ::killpg(pid, SIGKILL);
        auto status = waitBlocking(pid);
        // A child that had already exited before the signal still gives its own exit code; one
        // that the signal ended gives nothing.
        return status ? exitStatus(*status) : std::nullopt;
    }
    auto grace = Clock::now() + kGrace;
    for (;;) {
        int status = 0;
        // Returns 0 at once while the child is still running, so the loop can watch the grace
        // period: a look every 10 ms for about 2 seconds.
        pid_t r = ::waitpid(pid, &status, WNOHANG);
        if (r == pid) return exitStatus(status);
        if (r < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        if (Clock::now() > grace) {
            ::killpg(pid, SIGKILL);
            // Reaped so that no zombie stays behind; the status is dropped, as the child did not
            // end by itself in time.
            waitBlocking(pid);
            return std::nullopt;
        }
        std::this_thread::sleep_for(kReapPoll);
    }
}

}  // namespace corvalen
