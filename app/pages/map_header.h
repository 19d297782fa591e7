// The disk map's header: the path chips from the volume down to the focused folder, the focused folder's
// title and size, its share of everything scanned, and when the header folds into its compact form. Pure;
// any thread (the localised texts use the installed translator).
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

#include "map/sunburst_layout.h"

namespace corvalen {

// One chip of the path: the root stands for the volume.
struct MapChip {
    int32_t index = 0;
    QString title;
    QString symbol;
    bool current = false;
    QString tooltip;
    QString spokenTitle;  // the title as a screen reader reads it (spokenArcName)
};

struct MapHeader {
    // Below this width the header shows symbols instead of labels and leaves the share out.
    static constexpr double kCompactBelow = 900;

    std::vector<MapChip> chips;  // the root first, the focused folder last
    QString title;
    QString spokenTitle;
    QString size;
    QString share;               // empty at the root
    bool folderActions = false;  // Reveal and Copy Path: not for the volume

    static bool compact(double width) { return width < kCompactBelow; }
};

// The header for `focus` (an arc of the layout; anything else counts as the root).
MapHeader mapHeader(const SunburstLayout& layout, int32_t focus, const QString& volume);

// What the header and the rings call the root when no report names its volume.
QString defaultVolumeName();

}  // namespace corvalen
