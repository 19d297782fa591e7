// The fixed table of the MCP server's tools: names, titles, descriptions, parameter schemas and hints, as
// `tools/list` announces them. Plain data built once; any thread.
#pragma once

#include <string>
#include <vector>

#include "support/json_coding.h"

namespace corvalen {

struct MCPTool {
    std::string name;
    std::string title;
    std::string description;
    Json properties = Json::object();  // parameter name -> JSON-schema object
    std::vector<std::string> required;
    bool readOnly = false;
    bool destructive = false;

    // The object `tools/list` sends for this row (name, title, description, inputSchema, annotations).
    Json json() const;

    bool operator==(const MCPTool&) const = default;
};

// All fifteen rows in the order `tools/list` and `tools/call` use, whether or not the server handles them.
const std::vector<MCPTool>& mcpToolTable();

}  // namespace corvalen
