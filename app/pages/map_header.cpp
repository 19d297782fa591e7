/*
 * Turns the layout's chain of ancestors into the path chips and describes the last one, the
 * focused folder, as the title. The volume's name stands in for the arc's own name wherever the
 * index is 0.
 */
#include "pages/map_header.h"

#include "pages/map_values.h"
#include "support/size_text.h"
#include "support/texts.h"

namespace corvalen {

MapHeader mapHeader(const SunburstLayout& layout, int32_t focus, const QString& volume) {
    // The fallback needs a layout with at least one arc, because the arc at the focus is read
    // below without another check.
    if (focus < 0 || focus >= layout.count()) focus = 0;
    MapHeader header;
    for (int32_t index : layout.ancestors(focus)) {
        MapChip chip;
        chip.index = index;
        chip.title = index == 0 ? volume : plainName(layout.arcs()[static_cast<size_t>(index)]);
        chip.spokenTitle = index == 0 ? volume : spokenArcName(layout.arcs()[static_cast<size_t>(index)]);
        // The root is tested first, so a focused root keeps the drive symbol.
        chip.symbol = index == 0       ? QStringLiteral("internaldrive.fill")
                      : index == focus ? QStringLiteral("folder.fill")
                                       : QStringLiteral("folder");
        chip.current = index == focus;
        chip.tooltip = chip.current ? chip.title : Corvalen::tr("Go to %1").arg(chip.title);
        header.chips.push_back(std::move(chip));
    }
    const auto& focused = layout.arcs()[static_cast<size_t>(focus)];
    header.title = focus == 0 ? volume : plainName(focused);
    header.spokenTitle = focus == 0 ? volume : spokenArcName(focused);
    header.size = bytes(focused.size);
    if (focus != 0) {
        // The first arc is the root: 50 GB of 200 GB gives 25.
        const int64_t share = roundedPercent(focused.size, layout.arcs().front().size);
        header.share = countText(QT_TRANSLATE_N_NOOP("Corvalen", "%lld% of everything scanned"), share);
        header.folderActions = true;
    }
    return header;
}

QString defaultVolumeName() {
    return Corvalen::tr("Macintosh HD");
}

}  // namespace corvalen
