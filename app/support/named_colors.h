// The named colours of the interface and which one each cleanup category, file kind and storage bucket
// wears. A name stands for one fixed shade per colour scheme (see Theme), so a category looks the same on
// every page. Pure; any thread.
#pragma once

#include <QColor>
#include <QString>
#include <QStringView>

#include "model/file_kind.h"
#include "rules/cleanup_item.h"

namespace corvalen {

enum class NamedColor {
    red,
    orange,
    yellow,
    green,
    mint,
    teal,
    cyan,
    blue,
    indigo,
    purple,
    pink,
    brown,
    gray,
    // The grey of storage buckets without a colour of their own: one sRGB shade (white level 0.45) in
    // both schemes.
    bucketGray,
};

// The colour's name as QML and the tests know it ("red", ..., "bucketGray").
QString name(NamedColor color);

// The shade of `color` in the light or dark scheme, fully opaque.
QColor shade(NamedColor color, bool dark);

NamedColor color(CleanupCategory category);
NamedColor color(FileKind kind);
// Compared as exact, case-sensitive text; any key without a row of its own gets `bucketGray`.
NamedColor bucketColor(QStringView key);

}  // namespace corvalen
