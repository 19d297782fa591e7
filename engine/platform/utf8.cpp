/*
 * Checks, repairs, writes and counts UTF-8 text. One decoder, sequenceLength(), judges the bytes
 * at a position; validation, the length query and repair rely on it, so they agree on what is well
 * formed. Callers step forward by the length it returns, or by the invalid part it reports.
 * Counting looks at byte patterns alone.
 */
#include "platform/utf8.h"

#include <cstdint>
#include <cstring>

namespace corvalen::platform {

namespace {

// Length of the well-formed sequence starting at p (1..4), or 0 when the bytes there are not one; `max`
// reports how many bytes belong to the maximal invalid subpart when 0 is returned.
size_t sequenceLength(const unsigned char* p, size_t left, size_t& invalidPart) noexcept {
    unsigned char c = p[0];
    // At least one byte is reported, so a repair loop always moves on.
    invalidPart = 1;
    if (c < 0x80) return 1;
    size_t need = 0;
    unsigned char lo = 0x80, hi = 0xBF;
    // C0 and C1 could only spell values below 0x80 in two bytes, so they start nothing.
    if (c >= 0xC2 && c <= 0xDF) {
        need = 1;
    } else if (c >= 0xE0 && c <= 0xEF) {
        need = 2;
        // Below A0 the value would fit in two bytes (overlong); above 9F after ED it would be a
        // surrogate.
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        need = 3;
        // Below 90 the value would fit in three bytes; above 8F after F4 it would pass U+10FFFF.
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    for (size_t i = 1; i <= need; ++i) {
        // Cut off at the end: for E2 82 alone, i reaches 2 and both bytes form one invalid part.
        if (i >= left) {
            invalidPart = i;
            return 0;
        }
        unsigned char b = p[i];
        unsigned char low = i == 1 ? lo : 0x80, high = i == 1 ? hi : 0xBF;
        if (b < low || b > high) {
            // The offending byte isn't included: E2 41 reports 1, so the "A" survives a repair.
            invalidPart = i;
            return 0;
        }
    }
    return need + 1;
}

}  // namespace

size_t utf8SequenceLength(std::string_view bytes) noexcept {
    // sequenceLength() reads its first byte unchecked.
    if (bytes.empty()) return 0;
    size_t invalid = 0;
    return sequenceLength(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), invalid);
}

bool isValidUtf8(std::string_view bytes) noexcept {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    size_t n = bytes.size(), i = 0;
    while (i < n) {
        // Names are nearly always ASCII: skip eight of those at a time.
        while (i + 8 <= n) {
            uint64_t word;
            std::memcpy(&word, p + i, 8);
            if (word & 0x8080808080808080ULL) break;
            i += 8;
        }
        // The fast loop may have used up the text, and p[i] would then lie past the end.
        if (i >= n) break;
        if (p[i] < 0x80) {
            ++i;
            continue;
        }
        size_t invalid = 0;
        size_t len = sequenceLength(p + i, n - i, invalid);
        if (len == 0) return false;
        i += len;
    }
    return true;
}

// U+20AC takes the three-byte branch: E0|2, 80|02 and 80|2C give E2 82 AC.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

void appendRepairedUtf8(std::string& out, std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    size_t n = bytes.size(), i = 0;
    while (i < n) {
        size_t invalid = 0;
        size_t len = sequenceLength(p + i, n - i, invalid);
        if (len == 0) {
            out.append("\xEF\xBF\xBD");
            i += invalid;
        } else {
            out.append(bytes.data() + i, len);
            i += len;
        }
    }
}

std::string repairedUtf8(std::string_view bytes) {
    std::string out;
    // One bad byte grows to three, so the two spare bytes cover a single replacement.
    out.reserve(bytes.size() + 2);
    appendRepairedUtf8(out, bytes);
    return out;
}

size_t scalarCount(std::string_view bytes) noexcept {
    size_t count = 0;
    for (unsigned char byte : bytes)
        if ((byte & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace corvalen::platform
