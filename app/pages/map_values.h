// Small values every view of the disk map shares: an arc's name as the views show it, the share of one size
// in another as a whole percentage, and the palette's colours as Qt colours. Pure; any thread (the localised
// texts use the installed translator).
#pragma once

#include <QColor>
#include <QString>

#include <cstdint>

#include "map/sun_color.h"
#include "map/sunburst_layout.h"

namespace corvalen {

// Whether i is an arc of the layout.
inline bool isArc(const SunburstLayout& layout, int32_t i) {
    return i >= 0 && i < layout.count();
}

// The arc's own name, as stored.
QString plainName(const SunburstLayout::Arc& arc);
// The name a view shows: "Smaller items" (localised) for the node of folded-away small items, else the
// arc's own name.
QString arcName(const SunburstLayout::Arc& arc);
// The same as a screen reader reads it: each byte of a name that is not text told apart (spokenName).
QString spokenArcName(const SunburstLayout::Arc& arc);

// part / max(whole, 1) x 100, cut towards zero; a whole of 0 or less counts as 1, and absurd quotients stay
// in range.
int64_t truncatedPercent(int64_t part, int64_t whole);
// The same taken to the nearest whole number, halves away from zero.
int64_t roundedPercent(int64_t part, int64_t whole);

// The palette colour with the given opacity.
QColor qColor(const RgbColor& color, double opacity = 1);

}  // namespace corvalen
