// The short Markdown guide for AI agents: how to reach Corvalen through its MCP server or its command line,
// the exit codes, and the rules for cleaning up. Pure text; any thread.
#pragma once

#include <string>
#include <string_view>

namespace corvalen::AgentGuide {

// The guide, 30 lines joined by line feeds without a final one, with the command-line front end's absolute
// path spliced in unchanged (neither quoted nor escaped) wherever a command is shown; lines that name
// another system's tools in this build's words (platform/linux_wording.h).
std::string markdown(std::string_view executable);

}  // namespace corvalen::AgentGuide
