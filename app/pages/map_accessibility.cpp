/*
 * Builds the spoken description of the map for one focused arc: a label with its name and size, a
 * hint with its item count, and entries for its largest children, taken from the layout's own size
 * order.
 */
#include "pages/map_accessibility.h"

#include "pages/map_values.h"
#include "support/size_text.h"
#include "support/texts.h"

namespace corvalen {

MapAccessibility mapAccessibility(const SunburstLayout& layout, int32_t focus) {
    if (focus < 0 || focus >= layout.count()) focus = 0;
    const auto& arcs = layout.arcs();
    const auto& focused = arcs[static_cast<size_t>(focus)];
    MapAccessibility result;
    result.label = focus == 0
                       ? Corvalen::tr("Disk map of your disk, %1").arg(bytes(focused.size))
                       : Corvalen::tr("Disk map of %1, %2").arg(spokenArcName(focused), bytes(focused.size));
    const std::vector<int32_t> kids = layout.inSizeOrder(layout.children(focus));
    // Counts every child, while the loop below stops at kMaxChildren: with 40 children the hint
    // says 40 and 25 are listed.
    if (!kids.empty())
        result.hint = countText(QT_TRANSLATE_N_NOOP("Corvalen", "Contains %lld items, biggest first."),
                                static_cast<qint64>(kids.size()));
    for (size_t k = 0; k < kids.size() && k < MapAccessibility::kMaxChildren; ++k) {
        const int32_t index = kids[k];
        const auto& arc = arcs[static_cast<size_t>(index)];
        MapAccessibleChild child;
        child.index = index;
        child.label = Corvalen::tr("%1, %2").arg(spokenArcName(arc), bytes(arc.size));
        // An arc's descendants sit right after it, up to `end`: at index 7, an end of 8 means
        // nothing inside, an end of 10 means arcs 8 and 9.
        child.enabled = arc.end > index + 1;
        if (child.enabled) child.hint = Corvalen::tr("Opens this folder on the map");
        result.children.push_back(std::move(child));
    }
    return result;
}

}  // namespace corvalen
