// Bytes as lowercase hexadecimal digits, two a byte: how digests and names that are not UTF-8 are written.
#pragma once

#include <string>
#include <string_view>

namespace corvalen {

inline std::string lowerHex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (unsigned char byte : bytes) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0xF];
    }
    return text;
}

}  // namespace corvalen
