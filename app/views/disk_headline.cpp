#include "views/disk_headline.h"

#include <algorithm>

#include "support/saturating.h"
#include "support/texts.h"

namespace corvalen::overview {

int64_t truncatedPercent(int64_t part, int64_t total) {
    return clampedInt64(static_cast<double>(part) / static_cast<double>(std::max<int64_t>(total, 1)) * 100);
}

QString headline(int64_t usedPercent) {
    return countText(QT_TRANSLATE_N_NOOP("Corvalen", "Your Mac is %lld% full"), usedPercent);
}

}  // namespace corvalen::overview
