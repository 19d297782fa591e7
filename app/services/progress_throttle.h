// Thins out progress reports that workers send faster than a view can use them: a frequent report (the
// scan's walk) passes only when more than `kInterval` seconds have gone by since the last report that
// passed; any other report (a phase change) always passes and starts the interval again. The first report
// always passes. Called from any number of worker threads at once; the lock is held only to compare and
// store one time.
#pragma once

#include <functional>
#include <mutex>
#include <optional>

namespace corvalen {

class ProgressThrottle final {
  public:
    static constexpr double kInterval = 0.1;

    // Seconds on a clock that never goes back.
    using Clock = std::function<double()>;
    static double steadySeconds();

    explicit ProgressThrottle(Clock clock = steadySeconds) : clock_(std::move(clock)) {}
    ProgressThrottle(const ProgressThrottle&) = delete;
    ProgressThrottle& operator=(const ProgressThrottle&) = delete;

    // Whether this report goes on to the view. `frequent`: a report of the kind that comes in floods.
    bool pass(bool frequent);

  private:
    Clock clock_;
    std::mutex mutex_;
    std::optional<double> last_;
};

}  // namespace corvalen
