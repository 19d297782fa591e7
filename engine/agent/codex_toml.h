// Codex's config.toml, handled as lines of text and never re-serialised: the server's table lives in a
// marked block at the end of the file, and every line that is not ours goes back unchanged. Tables of the
// server written by hand and the earlier name's block and table are recognised and removed too.
//
// The lines are classified by a lexical scan of the whole text (comments, basic and literal strings on one
// line or several, arrays and inline tables over several lines), so that nothing inside a string or a
// comment is taken for a marker, a header or the start of a multi-line string. A file the line edit cannot
// change safely (a marker without its pair, the server set by dotted keys or an inline table, a result that
// would define the server's table twice) is refused, never guessed at. Pure functions on UTF-8 text; any
// thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvalen::AgentClients {

inline constexpr std::string_view codexBeginMarker = "# >>> corvalen (added by Corvalen)";
inline constexpr std::string_view codexEndMarker = "# <<< corvalen";

// The five lines of the marked block (begin marker, table header, command, args, end marker), joined by
// `lineEnd` without one after the last.
std::string codexBlock(std::string_view executable, std::string_view lineEnd = "\n");

// The text as a TOML basic string in double quotes (control characters escaped, non-ASCII kept).
std::string tomlString(std::string_view text);

// The dotted name of a table header ("[ mcp_servers . \"corvalen\" ]" gives "mcp_servers.corvalen"); nothing
// for a line that is not one, an array-of-tables header ("[[") included. Takes a trimmed line.
std::optional<std::string> tableName(std::string_view trimmedLine);

// False for a text that cannot be TOML as far as its lines show: a line that is no header, key/value pair,
// comment or blank (JSON, prose), a header with more after it, a key without a value or with one no TOML
// value begins so, a string left open on its line, or the end inside a multi-line string or brackets. Values
// are not checked further. A byte-order mark at the start is allowed.
bool looksLikeTOML(std::string_view text);

// True when the text holds the begin marker, the header of the server's table, or keys of that table set
// with dotted keys; inside strings and comments nothing counts.
bool tomlHasServer(std::string_view text);

// Why an edit of the file is refused.
enum class CodexProblem {
    none,
    unpairedMarker,        // a begin marker without its end marker, or an end marker without a begin
    serverOutsideHeaders,  // the server (or mcp_servers itself) set by dotted keys or an inline table
    tableTwice,            // the result would define the server's table more than once
};

struct CodexEdit {
    CodexProblem problem = CodexProblem::none;
    std::string text;    // the new text; empty when refused
    bool found = false;  // the old text held the server's or the earlier name's block or tables
};

// The text without the server's marked blocks and tables (and the earlier name's); every other line stays
// byte for byte. Where a marked block goes, the blank line before it goes too when the block ended the file
// or a blank line follows it: the gap a connect made closes. Refused for the problems above.
CodexEdit removingTOMLSection(std::string_view text);

// The whole new file of a connect: the rest of the old text unchanged, a blank line and the block, which
// ends in a line break when the rest did (or was empty); lines end in CR LF when the rest's first line does
// (the old text's, when nothing else is left). Removing the block again gives back the rest byte for byte.
CodexEdit codexConnected(std::string_view oldText, std::string_view executable);

}  // namespace corvalen::AgentClients
