// Codex's config.toml, handled as lines of text and never re-serialised: the server's table lives in a
// marked block at the end of the file, and every line that is not ours goes back unchanged. Tables of the
// server written by hand and the earlier name's block and table are recognised and removed too. Pure
// functions on UTF-8 text; any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvalen::AgentClients {

inline constexpr std::string_view codexBeginMarker = "# >>> corvalen (added by Corvalen)";
inline constexpr std::string_view codexEndMarker = "# <<< corvalen";

// The five lines of the marked block (begin marker, table header, command, args, end marker), joined by
// line feeds without one after the last.
std::string codexBlock(std::string_view executable);

// The text as a TOML basic string in double quotes (control characters escaped, non-ASCII kept).
std::string tomlString(std::string_view text);

// The dotted name of a table header ("[ mcp_servers . \"corvalen\" ]" gives "mcp_servers.corvalen"); nothing
// for a line that is not one, an array-of-tables header ("[[") included. Takes a trimmed line.
std::optional<std::string> tableName(std::string_view trimmedLine);

// True when a line is the begin marker or the header of the server's table. Multi-line strings are not
// tracked.
bool tomlHasServer(std::string_view text);

// The text without the server's marked blocks and tables (and the earlier name's), tracking multi-line
// strings so that nothing inside one is taken for a marker or a header.
std::string removingTOMLSection(std::string_view text);

// The whole new file of a connect: the rest of the old text, one blank line, the block and a line feed.
std::string codexConnected(std::string_view oldText, std::string_view executable);

}  // namespace corvalen::AgentClients
