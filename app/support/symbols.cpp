#include "support/symbols.h"

#include <algorithm>
#include <array>

namespace corvalen {

namespace {

// Sorted by name, so that lookups can bisect.
constexpr std::array<SymbolGlyph, 15> kGlyphs = {{
    {"brain", 0xea4a},                             // psychology
    {"chart.pie", 0xe6c4},                         // pie_chart
    {"clock.arrow.circlepath", 0xe889},            // history
    {"doc.on.doc", 0xe14d},                        // content_copy
    {"doc.text.magnifyingglass", 0xe880},          // find_in_page
    {"folder.badge.gearshape", 0xf1c4},            // source
    {"gauge.with.dots.needle.67percent", 0xe9e4},  // speed
    {"gearshape.2", 0xf10c},                       // miscellaneous_services
    {"megaphone", 0xef49},                         // campaign
    {"person.crop.circle", 0xe853},                // account_circle
    {"questionmark.circle", 0xe8fd},               // help_outline
    {"shippingbox", 0xe1a1},                       // inventory_2
    {"sparkles", 0xe65f},                          // auto_awesome
    {"terminal", 0xeb8e},                          // terminal
    {"xmark.app", 0xf230},                         // disabled_by_default
}};

constexpr bool sortedByName() {
    for (size_t i = 1; i < kGlyphs.size(); ++i)
        if (!(kGlyphs[i - 1].name < kGlyphs[i].name)) return false;
    return true;
}
static_assert(sortedByName(), "symbol rows must stay sorted by name");

}  // namespace

std::span<const SymbolGlyph> symbolGlyphs() {
    return kGlyphs;
}

QString symbolGlyph(std::string_view name) {
    const auto found =
        std::lower_bound(kGlyphs.begin(), kGlyphs.end(), name,
                         [](const SymbolGlyph& row, std::string_view key) { return row.name < key; });
    if (found == kGlyphs.end() || found->name != name) return {};
    return QString(QChar(found->codepoint));
}

}  // namespace corvalen
