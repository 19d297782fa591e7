// Names and paths as a screen reader reads them. Any thread.
#pragma once

#include <QString>

#include <string>
#include <string_view>

#include "agent/agent_text.h"
#include "support/paths.h"

namespace corvalen {

// A name or path (bytes) as a screen reader reads it: as the window shows it, except that each byte that is
// not text, which the window shows as U+FFFD, reads as "\xhh" (as the command and the MCP server write it),
// so that two names shown alike never read alike.
inline QString spokenName(std::string_view bytes) {
    return QString::fromStdString(AgentText::escaped(bytes));
}

// The last component of `path` (its own name, trailing slashes aside) as a screen reader reads it.
inline QString spokenLastComponent(std::string_view path) {
    return spokenName(lastComponent(withoutTrailingSlashes(path)));
}

// What a view hands back to name a file: its path in that same form, which, unlike the shown text, comes
// back as the very bytes (keyedPath).
inline QString viewKey(std::string_view path) {
    return spokenName(path);
}
inline std::string keyedPath(const QString& key) {
    return AgentText::unescaped(key.toStdString());
}

}  // namespace corvalen
