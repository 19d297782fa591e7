// The front end's commands for AI agents: the MCP server on standard input and output, the agent guide, and
// the JSON form of the summary that scripts and agents read.
#pragma once

#include <set>
#include <string>

#include "actions/moved_inside.h"
#include "cli_options.h"
#include "pipeline/scan_report.h"

namespace corvalen::cli {

// Serves MCP on stdin/stdout over the options' data folder until stdin ends. Returns the exit status.
int runMcp(const Options& options);

// The running executable's absolute path, as the kernel knows it; "corvalen" on a system without /proc.
std::string ownPath();

// Prints the agent guide with this executable's absolute path. Returns the exit status.
int printAgentGuide();

// A value as the front end prints JSON: pretty-printed with sorted keys and a final line feed, its texts
// in the MCP server's escaped form (a name that is not UTF-8 shows "\xhh" for each byte that does not
// decode).
std::string printedJSON(Json value);

// The JSON summary of a report at `now`, as printedJSON prints it, less what `moved` took since the scan.
std::string summaryJSONText(const ScanReport& report, const std::set<std::string>& keep, int top, double now,
                            const MovedInside::Moved& moved = {});

// The summary of the saved report without scanning: text, or JSON with `options.json`. Exit 3 and a line on
// stderr when there is no readable report.
int printSavedSummary(const Options& options);

}  // namespace corvalen::cli
