// Lenient reading of MCP tool arguments: a member of an unexpected JSON type counts as absent, integers
// accept any JSON number cut toward zero (saturating at the int64 bounds before any clamp), and schemas
// are announced but not enforced. Pure functions; any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/json_coding.h"

namespace corvalen::ToolArguments {

// The member as a whole number: any JSON number cut toward zero and saturated at the int64 bounds, a
// JSON boolean as 1 or 0; nothing for an absent member or one of another type.
std::optional<int64_t> integer(const Json& arguments, std::string_view name);

// integer() or the default, clamped to 1 through `max`.
int64_t limit(const Json& arguments, std::string_view name, int64_t defaultValue, int64_t max);

// The member when it is text, as the bytes it stands for (AgentText::unescaped: the server sends names
// that are not UTF-8 escaped).
std::optional<std::string> text(const Json& arguments, std::string_view name);

// The member when it is an array holding only texts (in order, duplicates kept), each as text() reads it.
std::optional<std::vector<std::string>> texts(const Json& arguments, std::string_view name);

// True when `confirm` is JSON true or a number equal to 1.
bool confirmed(const Json& arguments);

}  // namespace corvalen::ToolArguments
