// Claude Code registers MCP servers through its own command, `claude mcp add|remove --scope user`, which is
// run here as an outside program: looked for in four fixed places (never through PATH), given separate
// arguments (never a shell) and exactly PATH, HOME and LANG, and held to 20 s and 64 MiB of output.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "agent/agent_client.h"

namespace corvalen::AgentClients {

// The first executable file of home/.local/bin/claude, home/.claude/local/claude and the system places of
// `options`; nothing when there is none. Any thread.
std::optional<std::string> claudeCLI(const std::string& home, const Options& options = {});

// The argument lists of a connect, a disconnect and the removal of the earlier name's registration.
std::vector<std::string> claudeAddArguments(const std::string& executable);
std::vector<std::string> claudeRemoveArguments(std::string_view name);

// Runs the command with `arguments`; succeeds when its output ended in time and it exited with status 0.
// Throws SetupError::needsCLI when it is not found, SetupError::commandFailed otherwise. Blocks up to the
// time limit and 2 s more; any thread.
void runClaude(const std::vector<std::string>& arguments, const std::string& home, const Options& options);

}  // namespace corvalen::AgentClients
