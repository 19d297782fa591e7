/*
 * Works out a disk's whole-percent figures and words the headline, which takes its percent from
 * the caller as it is.
 */
#include "views/disk_headline.h"

#include <algorithm>

#include "support/saturating.h"
#include "support/texts.h"

namespace corvalen::overview {

int64_t truncatedPercent(int64_t part, int64_t total) {
    return clampedInt64(static_cast<double>(part) / static_cast<double>(std::max<int64_t>(total, 1)) * 100);
}

DiskShares diskShares(int64_t used, int64_t total) {
    // Clamped before the subtraction: 120 used of 100 becomes 100, which leaves 0 free and not
    // -20.
    const int64_t usedShare = std::clamp<int64_t>(truncatedPercent(used, total), 0, 100);
    // A disk without a size has no free share to show.
    return {usedShare, total < 1 ? 0 : 100 - usedShare};
}

QString headline(int64_t usedPercent) {
    return countText(QT_TRANSLATE_N_NOOP("Corvalen", "Your Mac is %lld% full"), usedPercent);
}

}  // namespace corvalen::overview
