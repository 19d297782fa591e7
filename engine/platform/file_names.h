// File names on Linux are bytes; Corvalen's rules read them as UTF-8 text. These helpers decide whether a
// name is text at all and fold letter case without looking at the process locale. Pure; any thread.
#pragma once

#include <string>
#include <string_view>

#include "platform/utf8.h"  // isValidUtf8

namespace corvalen::platform {

// A-Z mapped to a-z; every other byte unchanged.
std::string asciiLowercased(std::string_view text);

// Equal after asciiLowercased.
bool asciiEqualIgnoringCase(std::string_view a, std::string_view b);

}  // namespace corvalen::platform
