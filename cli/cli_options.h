// What the command line asked for.
#pragma once

#include <string>

namespace corvalen::cli {

struct Options {
    std::string store;  // the data folder; empty for the standard one
};

}  // namespace corvalen::cli
