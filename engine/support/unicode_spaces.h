// White space and line breaks by Unicode scalar, for the line and bracket scans of assistants' configuration
// texts and the release notes. The texts are UTF-8; a malformed byte reads as U+FFFD, which is neither.
// Pure; any thread.
#pragma once

#include <cstddef>
#include <string_view>

namespace corvalen::Unicode {

// Space separators (general category Zs) and tab: what trimming a TOML line removes.
constexpr bool isSpaceOrTab(char32_t c) {
    return c == 0x09 || c == 0x20 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) ||
           c == 0x202F || c == 0x205F || c == 0x3000;
}

// Line feed, vertical tab, form feed, carriage return, next line, line and paragraph separators.
constexpr bool isLineBreak(char32_t c) {
    return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

// The Unicode White_Space property.
constexpr bool isWhiteSpace(char32_t c) {
    return isSpaceOrTab(c) || isLineBreak(c);
}

// The scalar starting at `at` and its length in bytes (at least 1).
inline char32_t scalarAt(std::string_view text, size_t at, size_t& length) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    size_t need = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 4;
    length = 1;
    if (need == 0) return lead;
    if (need == 4 || at + need >= text.size()) return 0xFFFD;
    char32_t value = lead & (0x3F >> need);
    for (size_t i = 1; i <= need; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0xFFFD;
        value = (value << 6) | (byte(at + i) & 0x3F);
    }
    length = need + 1;
    return value;
}

// The scalar ending just before `end` and its length in bytes (at least 1).
inline char32_t scalarBefore(std::string_view text, size_t end, size_t& length) {
    size_t start = end - 1;
    while (start > 0 && end - start < 4 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    size_t decoded = 0;
    char32_t c = scalarAt(text, start, decoded);
    if (start + decoded != end) {
        length = 1;
        return 0xFFFD;
    }
    length = decoded;
    return c;
}

// The text without the scalars that `drop` accepts at both ends.
template <class Predicate>
std::string_view trimmed(std::string_view text, Predicate drop) {
    size_t begin = 0, end = text.size(), length = 0;
    while (begin < end && drop(scalarAt(text, begin, length))) begin += length;
    while (end > begin && drop(scalarBefore(text, end, length))) end -= length;
    return text.substr(begin, end - begin);
}

}  // namespace corvalen::Unicode
