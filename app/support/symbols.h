// The symbol names the views use, each mapped to a glyph of the embedded Material Design icon font
// (family "Material Icons"). Views ask by name, so a page reads like the design it follows. Pure; any
// thread.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace corvalen {

inline constexpr const char* kSymbolFontFamily = "Material Icons";
// Where the font lies among the application's resources.
inline constexpr const char* kSymbolFontResource = ":/corvalen/fonts/MaterialIcons-Regular.ttf";

// The glyph of `name` as a one-character text; the glyph of "questionmark.circle" for a name without one,
// so a missing row shows as a visible mark rather than as nothing.
QString symbolGlyph(QStringView name);
// Whether `name` has a row of its own.
bool hasSymbol(QStringView name);
// Every name of the table, in its order.
QStringList symbolNames();

}  // namespace corvalen
