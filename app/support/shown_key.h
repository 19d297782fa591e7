// Paths and names reach the views as text, where each part of a name that is not UTF-8 shows as U+FFFD; a
// key the views hand back must still name the item they showed. Pure; any thread.
#pragma once

#include <QString>

#include <string>

#include "platform/utf8.h"

namespace corvalen {

// The key among `known` (each entry's through `keyOf`) that a view's text stands for: the text itself when
// it is one of them, else the one shown as that text. When none or several are shown so, the text itself,
// which names none of them: better nothing than the wrong item.
template <class Range, class KeyOf>
std::string keyShownAs(const QString& shown, const Range& known, KeyOf keyOf) {
    std::string text = shown.toStdString();
    if (text.find("\xEF\xBF\xBD") == std::string::npos) return text;
    const std::string* match = nullptr;
    for (const auto& entry : known) {
        const std::string& key = keyOf(entry);
        if (key == text) return text;
        // Compared as the views got it, by Qt's own decoding.
        if (platform::isValidUtf8(key) || QString::fromStdString(key) != shown) continue;
        if (match && *match != key) return text;
        match = &key;
    }
    return match ? *match : text;
}

}  // namespace corvalen
