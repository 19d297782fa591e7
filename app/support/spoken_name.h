// Names and paths as a screen reader reads them. Any thread.
#pragma once

#include <QString>

#include <string_view>

#include "agent/agent_text.h"

namespace corvalen {

// A name or path (bytes) as a screen reader reads it: as the window shows it, except that each byte that is
// not text, which the window shows as U+FFFD, reads as "\xhh" (as the command and the MCP server write it),
// so that two names shown alike never read alike.
inline QString spokenName(std::string_view bytes) {
    return QString::fromStdString(AgentText::escaped(bytes));
}

}  // namespace corvalen
