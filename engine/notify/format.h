// The engine's size and path texts, shown verbatim in notifications and messages. Pure; any thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "support/phrase.h"

namespace corvalen::Format {

// A decimal size text ("0 B", "512 B", "1.23 KB" ... "9223372 TB"); "." whatever the process locale.
std::string bytes(int64_t count);
// A phrase's argument showing that size: the text above, and the count for the application's own.
Phrase::Arg sizeArg(int64_t count);

// The path with "~" for the home folder ("~", "~/x"), any other path unchanged.
std::string shortPath(std::string_view path, std::string_view home);

}  // namespace corvalen::Format
