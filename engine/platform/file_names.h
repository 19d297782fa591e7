// File names on Linux are bytes; Corvalen's rules read them as UTF-8 text. These helpers decide whether a
// name is text at all and fold letter case without looking at the process locale. Pure; any thread.
#pragma once

#include <string>
#include <string_view>

namespace corvalen::platform {

// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF).
bool isValidUtf8(std::string_view text);

// A-Z mapped to a-z; every other byte unchanged.
std::string asciiLowercased(std::string_view text);

// Equal after asciiLowercased.
bool asciiEqualIgnoringCase(std::string_view a, std::string_view b);

}  // namespace corvalen::platform
