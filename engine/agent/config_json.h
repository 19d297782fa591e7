// The JSON of assistants' configuration files: read leniently (many are written by hand, with comments and
// trailing commas), and values written in a file's own layout (json_text_edit.h puts them in). Pure
// functions; any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "support/json_coding.h"

namespace corvalen::AgentClients {

// The text without // and /* */ comments outside strings; a line comment keeps its line break, an unclosed
// block comment takes the rest of the text.
std::string withoutComments(std::string_view text);

// The text without each comma (outside strings) that is followed only by white space and then "}" or "]".
std::string withoutTrailingCommas(std::string_view text);

// The top-level object of the bytes: parsed strictly, else (decoded as UTF-8 with replacement) without
// comments and trailing commas. Nothing when neither gives an object.
std::optional<Json> parseJSONC(std::string_view bytes);

// What keeps an edit of `text` (strict JSON) from being told apart from the document the parser reads.
enum class JsonLoss {
    none,
    duplicateKey,  // an object holding a key twice: which of them a program reads is its own choice
    afterNul,      // a NUL byte after the value: the parser takes it for the end, the rest is unread
};
JsonLoss rewritingLoses(std::string_view text);

// How a file writes its JSON; the default is the layout of a file Corvalen writes whole.
struct JsonLayout {
    std::string lineBreak = "\n";
    std::string unit = "  ";    // one level of indentation
    std::string colon = " : ";  // between a key and its value
    std::string comma = ", ";   // between members and elements on one line
    bool multiLine = true;      // each member and element on a line of its own
};

// The value written in `layout`, keys sorted, "/" not escaped, no final line break; "{}" and "[]" when
// empty. On several lines, each line after the first begins with `indent`, then `unit` once per level.
// Throws Error for a string that is not valid UTF-8 or nesting too deep to write.
std::string jsonText(const Json& value, const JsonLayout& layout = {}, std::string_view indent = "");

}  // namespace corvalen::AgentClients
