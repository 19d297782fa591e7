// What assistive technology hears of the map's drawing: one element that names the focused folder and its
// size, says how many items it holds, and offers a button for each of its largest children. Pure; any
// thread (the localised texts use the installed translator).
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

#include "map/sunburst_layout.h"

namespace corvalen {

struct MapAccessibleChild {
    int32_t index = 0;
    QString label;
    QString hint;
    bool enabled = false;  // only a child with children of its own opens
};

struct MapAccessibility {
    static constexpr size_t kMaxChildren = 25;

    QString label;
    QString hint;                              // empty for a folder without children
    std::vector<MapAccessibleChild> children;  // the largest first, at most kMaxChildren
};

// The element for `focus` (an arc of the layout; anything else counts as the root).
MapAccessibility mapAccessibility(const SunburstLayout& layout, int32_t focus);

}  // namespace corvalen
