// The views name their symbols as the system's symbol catalogue does ("chart.pie"); this is the one table
// that turns such a name into a glyph of the Material Design icon font, which the application draws them
// with. A symbol that gains a view gains a row here. Any thread.
#pragma once

#include <QString>

#include <span>
#include <string_view>

namespace corvalen {

// The font family of the glyphs.
inline constexpr const char* kSymbolFontFamily = "Material Icons";

struct SymbolGlyph {
    std::string_view name;  // the symbol's name as the views use it
    char16_t codepoint;     // its glyph in the icon font
};

// Every row, sorted by name.
std::span<const SymbolGlyph> symbolGlyphs();

// The glyph of a symbol as a one-character text; empty for a name without a row.
QString symbolGlyph(std::string_view name);

}  // namespace corvalen
