/*
 * Lets a progress report through or drops it, by the time since the last one passed.
 */
#include "services/progress_throttle.h"

#include <chrono>

namespace corvalen {

double ProgressThrottle::steadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

bool ProgressThrottle::pass(bool frequent) {
    std::lock_guard<std::mutex> lock(mutex_);
    const double now = clock_();
    // A dropped report leaves last_ alone: after a pass at 0 s, 0.06 is dropped but 0.12 passes,
    // so a steady flood still gets through.
    if (frequent && last_ && now - *last_ <= kInterval) return false;
    last_ = now;
    return true;
}

}  // namespace corvalen
