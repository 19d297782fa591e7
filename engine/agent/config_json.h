// The JSON of assistants' configuration files: read leniently (many are written by hand, with comments and
// trailing commas), written strictly in one fixed layout. Pure functions; any thread.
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

// What rewriting a document parsed from `text` (strict JSON) would not give back exactly.
enum class JsonLoss {
    none,
    number,        // a number whose value the writer would change (beyond 64-bit integers, 1e-400)
    duplicateKey,  // an object holding a key twice: the document keeps one of them
    afterNul,      // a NUL byte after the value: the parser takes it for the end, the rest would be dropped
};
JsonLoss rewritingLoses(std::string_view text);

// The value pretty printed: each member and element on its own line, two spaces per level, " : " between
// key and value, keys sorted, "/" not escaped, no final line break; "{}" and "[]" when empty. Throws Error
// for a string that is not valid UTF-8 or nesting too deep to write.
std::string jsonText(const Json& value);

}  // namespace corvalen::AgentClients
