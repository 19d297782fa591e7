// The disk's headline ("Your Mac is 73% full"), said by the Overview and when a scan ends. Any thread.
#pragma once

#include <QString>

#include <cstdint>

namespace corvalen::overview {

// Whole percent of `part` in `total` (a total below 1 counts as 1), truncated toward zero.
int64_t truncatedPercent(int64_t part, int64_t total);

// "Your Mac is 73% full".
QString headline(int64_t usedPercent);

}  // namespace corvalen::overview
