// The MCP tools' arguments: checked once against the tool table's declared schemas before a tool runs, then
// read by name. A wrong type, an unknown name, a value outside an "enum" or a number outside the declared
// range is an error that names the argument, and the tool does nothing: a value is never changed into
// another one silently. Pure functions; any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "agent/mcp_tool.h"
#include "support/error.h"
#include "support/json_coding.h"

namespace corvalen::ToolArguments {

// Arguments that do not fit the tool's schema; the message names the argument and says what it takes.
class Invalid : public Error {
  public:
    explicit Invalid(const std::string& message) : Error(message, 0) {}
};

// Checks a call's arguments against the tool's parameters: an object (null stands for none) whose every
// member is a declared parameter with a value of its type: "string" text; "integer" a whole number (1.0
// counts, 1.5 and true do not) from the schema's "minimum" to its "maximum" (the largest 64-bit integer
// without one); "boolean" true or false; "array" an array whose items are each of the items' type; one of
// the "enum" values where the schema lists them. A member that is null counts as absent. Arguments that
// name a place (biggest_folders' path, find_duplicates' folder) are an absolute path, "~" or begin with
// "~/": "~name" would name another user's home. Throws Invalid.
void check(const MCPTool& tool, const Json& arguments);

// The member as a whole number (any JSON number cut toward zero and saturated at the int64 bounds);
// nothing for an absent member or one of another type.
std::optional<int64_t> integer(const Json& arguments, std::string_view name);

// integer() or the default, held to 1 through `max` (check() refuses anything else).
int64_t limit(const Json& arguments, std::string_view name, int64_t defaultValue, int64_t max);

// The member when it is text, as the bytes it stands for (AgentText::unescaped: the server sends names
// that are not UTF-8 escaped).
std::optional<std::string> text(const Json& arguments, std::string_view name);

// The member when it is an array holding only texts (in order, duplicates kept), each as text() reads it.
std::optional<std::vector<std::string>> texts(const Json& arguments, std::string_view name);

// True when `confirm` is JSON true.
bool confirmed(const Json& arguments);

}  // namespace corvalen::ToolArguments
