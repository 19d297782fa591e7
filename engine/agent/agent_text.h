// Names on the disk are bytes and not always UTF-8; the MCP server speaks JSON, whose texts are UTF-8. What
// the server sends goes out through `escaped` and the texts it reads come in through `unescaped`, so that a
// name that is not UTF-8 reaches the assistant in a form that comes back as the very same bytes: each byte
// that does not decode as "\xhh" (two lowercase hexadecimal digits, 80 to ff) and each backslash as "\\".
// A text that is valid UTF-8 goes out unchanged, unless it would read back as such a form (it holds "\x"
// and two hexadecimal digits of 80 to ff); its backslashes are then doubled too. Pure; any thread.
#pragma once

#include <string>
#include <string_view>

#include "support/json_coding.h"

namespace corvalen::AgentText {

// The text an assistant is shown for these bytes. unescaped(escaped(b)) == b for all bytes b.
std::string escaped(std::string_view bytes);

// The bytes a text from an assistant stands for: the text itself, or what its escaped form stands for.
std::string unescaped(std::string_view text);

// Every string of the value (not the members' names) through `escaped`.
void escapeStrings(Json& value);

// A caller's text to repeat in a message: itself when it has at most `limit` bytes, else its beginning and
// its end (about half the limit each, cut between UTF-8 sequences) joined by "\u2026".
std::string shortened(std::string_view text, size_t limit);

}  // namespace corvalen::AgentText
