/*
 * Makes a text one word for a POSIX shell, leaving it bare when every character is plain.
 */
#include "rules/shell_quote.h"

#include <algorithm>

namespace corvalen {

namespace {

bool isPlain(char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    return std::string_view("._:/@%+=,-").find(c) != std::string_view::npos;
}

}  // namespace

std::string shellQuote(std::string_view text) {
    if (!text.empty() && std::all_of(text.begin(), text.end(), isPlain)) return std::string(text);
    std::string quoted = "'";
    for (char c : text) {
        // A single quote cannot stand inside single quotes, so it's becomes 'it'\''s'.
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    quoted += '\'';
    return quoted;
}

}  // namespace corvalen
