// Linux file names are bytes. Real paths keep the raw bytes; the texts shown to people (and every display
// path of a scan) are UTF-8 with each invalid sequence replaced by U+FFFD. Pure functions; any thread.
#pragma once

#include <string>
#include <string_view>

namespace corvalen::platform {

// True when the bytes are well-formed UTF-8 (no overlongs, surrogates or values above U+10FFFF).
bool isValidUtf8(std::string_view bytes) noexcept;

// The length (1 to 4) of the well-formed UTF-8 sequence that `bytes` starts with, or 0 when it starts with
// none (or is empty).
size_t utf8SequenceLength(std::string_view bytes) noexcept;

// The bytes with every maximal invalid subsequence replaced by one U+FFFD (the Unicode recommendation);
// valid input comes back unchanged.
std::string repairedUtf8(std::string_view bytes);

// Appends repairedUtf8(bytes) to `out` without a temporary.
void appendRepairedUtf8(std::string& out, std::string_view bytes);

// Appends the UTF-8 form of one Unicode scalar (at most U+10FFFF, no surrogate) to `out`.
void appendUtf8(std::string& out, char32_t scalar);

// The number of Unicode scalars of UTF-8 text, counting the bytes that do not continue a sequence.
size_t scalarCount(std::string_view bytes) noexcept;

}  // namespace corvalen::platform
