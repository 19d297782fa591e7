// The front end's main work: one whole-disk scan saved to the data folder, then a short summary.
#pragma once

#include <set>
#include <string>

#include "actions/moved_inside.h"
#include "cli_options.h"
#include "pipeline/scan_report.h"
#include "storage/store.h"

namespace corvalen::cli {

// The data folder the options name (the standard one when none is given). Throws DataFolderError for a
// given folder that cannot be made or is not the user's own.
Store storeFor(const Options& options);

// Scans, saves and prints the summary (as JSON with `options.json`) to stdout; progress goes to stderr while
// it is a terminal.
// Returns the exit status.
int runScan(const Options& options);

// The wall clock, in seconds since 1970.
double nowSeconds();

// The summary text of a report; `keep` are the kept paths (left out of totals and lists); `top` is how
// many suggestions it lists; `withDate` says when the scan was made (for a saved report), in local time;
// `moved` is what went to the Trash since the scan (left out as the window leaves it out).
std::string summaryText(const ScanReport& report, const std::set<std::string>& keep, size_t top = 10,
                        bool withDate = false, const MovedInside::Moved& moved = {});

}  // namespace corvalen::cli
