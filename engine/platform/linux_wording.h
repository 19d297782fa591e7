// The words this build speaks for the engine's English texts that name another system's places and tools
// ("Finder", "your Mac", "~/Library"): the texts stay as they are in the code, and everything that shows
// them (the command line, the MCP server, the agent guide, the application's English) puts them through
// here, so that all of them say the same. Pure; any thread.
#pragma once

#include <string>
#include <string_view>

#include "support/phrase.h"

namespace corvalen::platform {

// The Linux words for `text` (a whole engine text, or a pattern with "%1"...), or `text` itself when it
// names nothing of another system.
std::string_view wording(std::string_view text);

// The phrase's pattern in the Linux words, its arguments put in.
std::string worded(const Phrase& phrase);

}  // namespace corvalen::platform
