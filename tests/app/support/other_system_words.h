// The names of another system and of its tools that the English (Linux) table words away, shared by the
// check of the table and the check of what the window shows.
#pragma once

#include <QRegularExpression>
#include <QStringList>

#include "fixtures/other_system_words.h"

namespace corvalen::testing {

// The list the command line's and the MCP server's checks use too.
inline const QRegularExpression& otherSystemNames() {
    static const QRegularExpression names(QString::fromUtf8(kOtherSystemWords));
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
