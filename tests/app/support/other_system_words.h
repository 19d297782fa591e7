// The names of another system and of its tools that the English (Linux) table words away, shared by the
// check of the table and the check of what the window shows.
#pragma once

#include <QRegularExpression>
#include <QStringList>

namespace corvalen::testing {

// One pattern for all of them; it also finds their plurals and compounds ("Simulators", "menu-bar").
inline const QRegularExpression& otherSystemNames() {
    static const QRegularExpression names(
        QStringLiteral("\\bMac\\b|Macintosh|macOS|Finder|Library|Application Support|APFS|Time Machine|Xcode|"
                       "\\biOS\\b|Raycast|(?i:simulator|purgeable|menu bar|menu-bar)|⌘"));
    return names;
}

// The texts among `texts` that name one.
inline QStringList namingOtherSystem(const QStringList& texts) {
    QStringList found;
    for (const QString& text : texts)
        if (otherSystemNames().match(text).hasMatch()) found << text;
    return found;
}

}  // namespace corvalen::testing
