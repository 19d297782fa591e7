/*
 * Turns a scan's phase and task counts into one number for progress bars.
 */
#include "scanning/scan_progress.h"

namespace corvalen {

double ScanProgress::fraction() const {
    switch (phase) {
        case Phase::planning:
            return 0.02;
        case Phase::scanning:
            if (total < 1) return 0.03;
            // 50 of 200 gives 0.255; a growing total can lower it.
            return 0.03 + (static_cast<double>(done) * 0.9) / static_cast<double>(total);
        case Phase::analyzing:
            return 0.95;
        case Phase::done:
            return 1.0;
    }
    return 0.0;
}

}  // namespace corvalen
