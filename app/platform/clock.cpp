/*
 * Reads CLOCK_REALTIME and joins its seconds and nanoseconds into one fractional number.
 */
#include "platform/clock.h"

#include <ctime>

namespace corvalen {

double SystemClock::now() const {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

}  // namespace corvalen
