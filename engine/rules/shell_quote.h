// Quoting for POSIX shell command lines that suggestions carry for the user to copy. Pure; any thread.
#pragma once

#include <string>
#include <string_view>

namespace corvalen {

// Returns a non-empty text of ASCII letters, digits and . _ : / @ % + = , - unchanged; anything else
// (the empty text too) in single quotes, each ' written as '\''.
std::string shellQuote(std::string_view text);

}  // namespace corvalen
