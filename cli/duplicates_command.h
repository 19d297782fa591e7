// `corvalen --duplicates`: the duplicate search of the assistants' find_duplicates tool from the command
// line, over a folder inside the home folder or over the large files of the last scan, printed as sets or as
// the tool's JSON object.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "agent/duplicate_search.h"
#include "cli_options.h"

namespace corvalen::cli {

struct DuplicateOptions {
    bool requested = false;  // --duplicates
    bool full = false;       // --full: whole-file SHA-256 instead of samples of large files
    std::optional<std::string> folder;
    std::optional<int64_t> minSizeMB;  // --min-size, only with --folder
};

// Declares --duplicates, --full, --folder and --min-size on `app`.
void addDuplicateOptions(CLI::App& app, DuplicateOptions& duplicates);

// The sets as text: the total that could be freed, then each set with its size and paths (home shown as ~).
std::string duplicatesText(const DuplicateSearch::Result& result, const std::string& home);

// Runs the search over the options' data folder and prints it (JSON with `options.json`); a progress line
// goes to stderr while it is a terminal; Ctrl-C cancels. Exit 0; 64 for a folder that cannot be searched;
// 3 without a folder and without a saved report; 1 when cancelled or failed.
int runDuplicates(const Options& options, const DuplicateOptions& duplicates);

}  // namespace corvalen::cli
