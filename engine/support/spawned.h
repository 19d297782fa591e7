// The one launcher of child processes: a tool started by its absolute path (no shell, no PATH search)
// with fixed arguments and an explicit environment, its standard output read through a pipe, and in a
// process group of its own so that it and everything it starts can be killed together.
//
// Protocol: start; readAll with a time and size limit; finish(kill: !ended); use the output only when it
// ended and the exit status is 0. One object belongs to one thread; several may run at once.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvalen {

class Spawned final {
  public:
    struct Output {
        std::string bytes;     // the whole standard output; empty unless `ended`
        bool ended = false;    // true only when end of file came within the limits, or `stopped`
        bool stopped = false;  // readUntil's `enough` said the output so far suffices
        bool operator==(const Output&) const = default;
    };

    // Starts `path` with `arguments` (the program name not included) and exactly `environment` (nothing
    // of ours is inherited). Standard input and error are /dev/null; no other descriptor reaches the
    // child. Returns nothing when the pipe cannot be made or the spawn fails (missing or not executable);
    // then no descriptor stays open. Any thread.
    static std::optional<Spawned> start(const std::string& path, const std::vector<std::string>& arguments,
                                        const std::map<std::string, std::string>& environment);

    Spawned(Spawned&& other) noexcept;
    Spawned& operator=(Spawned&& other) noexcept;
    Spawned(const Spawned&) = delete;
    Spawned& operator=(const Spawned&) = delete;
    // Closes the pipe when still open and, when `finish` was not called, kills the child's process group
    // and reaps the child. Never throws.
    ~Spawned();

    // The child's process identifier, also its process group's; -1 once it has been reaped.
    pid_t pid() const { return pid_; }
    // The reading end of the pipe on the child's standard output; -1 once closed.
    int readFD() const { return readFD_; }

    // Reads the standard output until end of file, for at most `timeout` seconds (polled in slices of at
    // most 1 s) and at most `maxOutput` bytes (exactly that many are allowed). Closes the pipe. Partial
    // output is never returned: a time-out, a read error or output beyond the limit give (empty, false).
    // Call once; a second call gives (empty, false).
    Output readAll(double timeout, int64_t maxOutput);
    // readAll, except that `enough` (when set) is asked after each piece with everything read so far: once
    // it says true, reading stops and that output comes back as ended and stopped. The child may still be
    // running then: finish(true).
    Output readUntil(double timeout, int64_t maxOutput, const std::function<bool(std::string_view)>& enough);

    // Reaps the child: with `kill`, its whole group is killed first and the wait blocks; without, the
    // child gets a grace period of 2 s to exit and is then killed with its group. Returns the exit status
    // (0-255), or nothing when it was ended by a signal or the wait failed. Call once, after reading.
    std::optional<int> finish(bool kill);

  private:
    Spawned(pid_t pid, int readFD) : pid_(pid), readFD_(readFD) {}
    void release() noexcept;

    pid_t pid_ = -1;
    int readFD_ = -1;
};

}  // namespace corvalen
