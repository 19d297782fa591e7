/*
 * Turns arc names, size ratios and palette colours into what the views show; both percentages come
 * from one clamped ratio and differ only in how they drop the fraction.
 */
#include "pages/map_values.h"

#include <algorithm>
#include <cmath>

#include "support/spoken_name.h"
#include "support/texts.h"

namespace corvalen {

namespace {

double share(int64_t part, int64_t whole) {
    // For example, 2 of 3 gives 66.67, which truncates to 66 and rounds to 67. INT64_MAX of 0
    // would give about 9.2e20, beyond int64_t, and is cut to 1e15.
    const double value = static_cast<double>(part) / static_cast<double>(std::max<int64_t>(whole, 1)) * 100;
    // A converted double beyond the integer's range is undefined; no real share comes near the bound.
    return std::clamp(value, -1e15, 1e15);
}

}  // namespace

QString plainName(const SunburstLayout::Arc& arc) {
    return utf8Text(arc.name);
}

QString arcName(const SunburstLayout::Arc& arc) {
    return arc.kind == DiskNode::Kind::smaller ? Corvalen::tr("Smaller items") : plainName(arc);
}

QString spokenArcName(const SunburstLayout::Arc& arc) {
    // The stored name is passed, not plainName()'s text, so that spokenName() still sees the
    // original bytes.
    return arc.kind == DiskNode::Kind::smaller ? Corvalen::tr("Smaller items") : spokenName(arc.name);
}

int64_t truncatedPercent(int64_t part, int64_t whole) {
    return static_cast<int64_t>(share(part, whole));
}

int64_t roundedPercent(int64_t part, int64_t whole) {
    return static_cast<int64_t>(std::round(share(part, whole)));
}

QColor qColor(const RgbColor& color, double opacity) {
    return QColor::fromRgbF(static_cast<float>(color.red), static_cast<float>(color.green),
                            static_cast<float>(color.blue), static_cast<float>(opacity));
}

}  // namespace corvalen
