// Bytes as lowercase hexadecimal digits, two a byte: how digests and names that are not UTF-8 are written;
// and one digit's value back.
#pragma once

#include <string>
#include <string_view>

namespace corvalen {

// Writes the digits of `bytes` at `out` (twice as many chars, no terminator), where a save writes many
// without a string each; returns the end.
inline char* writeLowerHex(std::string_view bytes, char* out) {
    static constexpr char kDigits[] = "0123456789abcdef";
    for (unsigned char byte : bytes) {
        *out++ = kDigits[byte >> 4];
        *out++ = kDigits[byte & 0xF];
    }
    return out;
}

inline std::string lowerHex(std::string_view bytes) {
    std::string text(bytes.size() * 2, '\0');
    writeLowerHex(bytes, text.data());
    return text;
}

// A hexadecimal digit's value, of either case, or -1.
inline int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The same for the lowercase digits alone, as written: another spelling is no stored form.
inline int lowerHexValue(char c) {
    return c >= 'A' && c <= 'F' ? -1 : hexValue(c);
}

}  // namespace corvalen
