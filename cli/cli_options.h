// What the command line asked for.
#pragma once

#include <string>

namespace corvalen::cli {

struct Options {
    std::string store;    // the data folder; empty for the standard one
    bool json = false;    // print the summary as JSON
    bool noScan = false;  // use the saved report instead of scanning
    int top = 10;         // how many suggestions (and, in JSON, biggest folders) the summary lists
};

}  // namespace corvalen::cli
