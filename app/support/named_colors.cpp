/*
 * Turns a cleanup category, a file kind or a storage bucket's key into a NamedColor, and a
 * NamedColor into its text name or its concrete shade. The choice takes two steps: the switches
 * and the bucket rows settle only on an enumerator, and one table indexed by that enumerator holds
 * the name and both RGB values. A shade changed in the table therefore reaches every user of that
 * name without touching the mappings. The data is constant, so the functions share no mutable
 * state and can be called in any order.
 */
#include "support/named_colors.h"

#include <array>
#include <utility>

namespace corvalen {

namespace {

// One table row. Both shades are built with qRgb, which takes no alpha and sets it to 255.
struct Shades {
    const char* name;
    QRgb light;
    QRgb dark;
};

// Indexed by NamedColor. Dark shades are lighter and a little more saturated so that they hold the same
// weight on a dark window.
constexpr std::array<Shades, 14> kShades = {{
    {"red", qRgb(0xFF, 0x3B, 0x30), qRgb(0xFF, 0x45, 0x3A)},
    {"orange", qRgb(0xFF, 0x95, 0x00), qRgb(0xFF, 0x9F, 0x0A)},
    {"yellow", qRgb(0xF2, 0xC0, 0x00), qRgb(0xFF, 0xD6, 0x0A)},
    {"green", qRgb(0x34, 0xC7, 0x59), qRgb(0x30, 0xD1, 0x58)},
    {"mint", qRgb(0x00, 0xC7, 0xBE), qRgb(0x63, 0xE6, 0xE2)},
    {"teal", qRgb(0x30, 0xB0, 0xC7), qRgb(0x40, 0xC8, 0xE0)},
    {"cyan", qRgb(0x32, 0xAD, 0xE6), qRgb(0x64, 0xD2, 0xFF)},
    {"blue", qRgb(0x00, 0x7A, 0xFF), qRgb(0x0A, 0x84, 0xFF)},
    {"indigo", qRgb(0x58, 0x56, 0xD6), qRgb(0x5E, 0x5C, 0xE6)},
    {"purple", qRgb(0xAF, 0x52, 0xDE), qRgb(0xBF, 0x5A, 0xF2)},
    {"pink", qRgb(0xFF, 0x2D, 0x55), qRgb(0xFF, 0x37, 0x5F)},
    {"brown", qRgb(0xA2, 0x84, 0x5E), qRgb(0xAC, 0x8E, 0x68)},
    {"gray", qRgb(0x8E, 0x8E, 0x93), qRgb(0x8E, 0x8E, 0x93)},
    // 0.45 of 255, rounded.
    {"bucketGray", qRgb(0x73, 0x73, 0x73), qRgb(0x73, 0x73, 0x73)},
}};

}  // namespace

// The enumerator's number is the row's index (red is 0, bucketGray 13), so rows and enumerators
// must keep the same order. The index is not checked: pass declared enumerators only.
QString name(NamedColor color) {
    return QLatin1String(kShades[static_cast<size_t>(color)].name);
}

QColor shade(NamedColor color, bool dark) {
    const Shades& s = kShades[static_cast<size_t>(color)];
    return QColor::fromRgb(dark ? s.dark : s.light);
}

NamedColor color(CleanupCategory category) {
    switch (category) {
        case CleanupCategory::xcode:
            return NamedColor::blue;
        case CleanupCategory::simulators:
            return NamedColor::indigo;
        case CleanupCategory::javascript:
            return NamedColor::yellow;
        case CleanupCategory::python:
            return NamedColor::teal;
        case CleanupCategory::aiModels:
            return NamedColor::pink;
        case CleanupCategory::containers:
            return NamedColor::cyan;
        case CleanupCategory::agents:
            return NamedColor::purple;
        case CleanupCategory::packageCaches:
            return NamedColor::orange;
        case CleanupCategory::buildOutput:
            return NamedColor::brown;
        case CleanupCategory::appCaches:
            return NamedColor::mint;
        case CleanupCategory::logs:
            return NamedColor::gray;
        case CleanupCategory::downloads:
            return NamedColor::green;
        case CleanupCategory::other:
            return NamedColor::gray;
    }
    // Reached only by a value outside the enumerators. With no default label above, a compiler
    // that warns about unhandled cases can point at a category added without a colour.
    return NamedColor::gray;
}

// Kinds have a mapping of their own, so similar words need not share a colour: caches are orange
// here, while the category appCaches is mint.
NamedColor color(FileKind kind) {
    switch (kind) {
        case FileKind::other:
            return NamedColor::gray;
        case FileKind::video:
            return NamedColor::red;
        case FileKind::images:
            return NamedColor::green;
        case FileKind::audio:
            return NamedColor::mint;
        case FileKind::archives:
            return NamedColor::cyan;
        case FileKind::diskImages:
            return NamedColor::teal;
        case FileKind::models:
            return NamedColor::pink;
        case FileKind::documents:
            return NamedColor::brown;
        case FileKind::databases:
            return NamedColor::yellow;
        case FileKind::dev:
            return NamedColor::purple;
        case FileKind::apps:
            return NamedColor::blue;
        case FileKind::caches:
            return NamedColor::orange;
        case FileKind::simulators:
            return NamedColor::indigo;
    }
    return NamedColor::gray;
}

// Searches the rows in order and returns the first equal key. Case counts, so "xcode" gives indigo
// but "Xcode" finds no row, like an empty key.
NamedColor bucketColor(QStringView key) {
    static constexpr std::pair<const char16_t*, NamedColor> rows[] = {
        {u"projects", NamedColor::orange},  {u"ai", NamedColor::pink},      {u"xcode", NamedColor::indigo},
        {u"apps", NamedColor::blue},        {u"appdata", NamedColor::teal}, {u"pkg", NamedColor::yellow},
        {u"vms", NamedColor::cyan},         {u"caches", NamedColor::mint},  {u"docs", NamedColor::green},
        {u"downloads", NamedColor::purple}, {u"media", NamedColor::red},    {u"trash", NamedColor::gray},
        {u"home", NamedColor::brown},
    };
    for (const auto& [text, color] : rows) {
        if (key == QStringView(text)) return color;
    }
    return NamedColor::bucketGray;
}

}  // namespace corvalen
