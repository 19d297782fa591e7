// The disk's headline ("Your Mac is 73% full"), said by the Overview and when a scan ends. Any thread.
#pragma once

#include <QString>

#include <cstdint>

namespace corvalen::overview {

// Whole percent of `part` in `total` (a total below 1 counts as 1), truncated toward zero.
int64_t truncatedPercent(int64_t part, int64_t total);

// The used and free shares of a disk as shown side by side, in whole percent: the used share truncated
// (as the headline and the health say it), clamped to 0–100, and the free share what is left of 100, so the
// two always add up (73.9 % used reads 73 % used and 27 % free, not 26 %).
struct DiskShares {
    int64_t used = 0;
    int64_t free = 0;
};
DiskShares diskShares(int64_t used, int64_t total);

// "Your Mac is 73% full".
QString headline(int64_t usedPercent);

}  // namespace corvalen::overview
