// Texts from the disk or from other programs made fit to show: no control or format characters, a bounded
// length, valid UTF-8. Pure; any thread.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace corvalen {

// The text without control and format characters (Unicode Cc and Cf), cut to the first `limit` Unicode
// scalars. Bytes that are not valid UTF-8 become U+FFFD first.
std::string cleanText(std::string_view text, size_t limit);

// cleanText, except that bytes which are not valid UTF-8 stay as they are, each counting as one scalar: for
// texts that are escaped on their way out (AgentText) and must still tell "x\xff" from "x\xfe".
std::string cleanKeepingBytes(std::string_view text, size_t limit);

// Whether the text can be shown as it is: valid UTF-8 without control or format characters (cleanText of
// any length gives it back unchanged) and without the line and paragraph separators U+2028 and U+2029.
// Texts that must keep their bytes (paths, commands) are shown only when this holds.
bool isCleanText(std::string_view text);

// The text as a terminal may show it: every control or format character (Unicode Cc and Cf, the bidi
// controls among them) and the line and paragraph separators U+2028 and U+2029 become "?"; bytes that are
// not valid UTF-8 become U+FFFD.
std::string printableText(std::string_view text);

// A name from the disk as a terminal may show it, written so that two names never read alike, as the JSON
// output writes them: as it is when it is valid UTF-8 without control or format characters or the line
// and paragraph separators, and holds no backslash that begins an escape ("\\", "\x", "\n", "\t", "\r",
// "\b", "\f", "\u"); else escaped: each byte that is not UTF-8 as "\xhh", a backslash as "\\", the
// control characters as JSON writes them ("\n", "\u0007") and the other characters above as "\uhhhh"
// (two of them past U+FFFF).
std::string escapedName(std::string_view name);

// The Unicode scalar that starts at byte `i` of UTF-8 `text` (i below its size), moving `i` past it; nothing
// for an invalid, overlong or cut sequence, a surrogate or a value past U+10FFFF, with `i` moved one byte.
std::optional<char32_t> nextUtf8Scalar(std::string_view text, size_t& i);

}  // namespace corvalen
