/*
 * Walks UTF-8 one scalar at a time and drops, replaces or escapes what should not reach a screen.
 * The public functions loop over nextUtf8Scalar, which moves at least one byte on each call, so
 * the loops end on any input. They share one test for control and format characters; U+2028 and
 * U+2029 are not part of it, so cleaned() lets them through while the other walks check for them
 * as well. No state is kept between calls.
 */
#include "support/clean_text.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/utf8.h"
#include "support/hex_digits.h"

namespace corvalen {

std::optional<char32_t> nextUtf8Scalar(std::string_view text, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    size_t length = 0;
    char32_t scalar = 0;
    char32_t minimum = 0;
    // Leads 0x80 to 0xC1 and 0xF5 to 0xFF match no branch and leave length at 0, which marks them
    // invalid below.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, scalar = lead & 0x1F, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, scalar = lead & 0x0F, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, scalar = lead & 0x07, minimum = 0x10000;
    }
    // Checked before any continuation byte is read, so a sequence cut by the end of the text is
    // never read past it.
    bool valid = length > 0 && length <= text.size() - i;
    for (size_t k = 1; valid && k < length; ++k) {
        const unsigned char next = byte(i + k);
        valid = (next & 0xC0) == 0x80;
        scalar = (scalar << 6) | (next & 0x3F);
    }
    // The minimum catches overlong forms: E0 80 80 decodes to 0, below 0x800. Only the lead is
    // skipped, so in E2 41 the "A" is still read as itself.
    if (!valid || scalar < minimum || scalar > 0x10FFFF || (scalar >= 0xD800 && scalar <= 0xDFFF)) {
        ++i;
        return std::nullopt;
    }
    i += length;
    return scalar;
}

namespace {

// Inclusive ranges, searched from first to last, so their order does not matter to the result. The
// array's size must grow with each added range.
constexpr std::array<std::pair<char32_t, char32_t>, 21> kFormatCharacters = {{
    {0xAD, 0xAD},       {0x600, 0x605},     {0x61C, 0x61C},     {0x6DD, 0x6DD},     {0x70F, 0x70F},
    {0x890, 0x891},     {0x8E2, 0x8E2},     {0x180E, 0x180E},   {0x200B, 0x200F},   {0x202A, 0x202E},
    {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD},
    {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
    {0xE0020, 0xE007F},
}};

bool isControlOrFormat(char32_t c) {
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return true;
    for (auto [low, high] : kFormatCharacters)
        if (c >= low && c <= high) return true;
    return false;
}

// The next scalar of `text` from `i`, advancing `i`; an invalid or cut sequence gives U+FFFD and skips one
// byte, as the usual replacement decoders do.
char32_t nextScalar(std::string_view text, size_t& i) {
    return nextUtf8Scalar(text, i).value_or(U'\uFFFD');
}

// The walk of cleanText and cleanKeepingBytes: a byte that starts no valid sequence becomes U+FFFD, or stays.
std::string cleaned(std::string_view text, size_t limit, bool keepingBytes) {
    std::string out;
    // A scalar takes at most four bytes. The smaller bound keeps a huge limit from reserving more
    // than the text's size.
    out.reserve(std::min(text.size(), limit * 4));
    size_t kept = 0;
    size_t i = 0;
    while (i < text.size() && kept < limit) {
        const size_t start = i;
        const auto c = nextUtf8Scalar(text, i);
        // Dropped characters do not count towards the limit: with a limit of 2, a control byte
        // followed by "abc" gives "ab".
        if (c && isControlOrFormat(*c)) continue;
        if (c || keepingBytes) {
            out.append(text.substr(start, i - start));
        } else {
            platform::appendUtf8(out, U'\uFFFD');
        }
        ++kept;
    }
    return out;
}

}  // namespace

std::string cleanText(std::string_view text, size_t limit) {
    return cleaned(text, limit, false);
}

std::string cleanKeepingBytes(std::string_view text, size_t limit) {
    return cleaned(text, limit, true);
}

bool isCleanText(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const auto c = nextUtf8Scalar(text, i);
        if (!c || isControlOrFormat(*c) || *c == 0x2028 || *c == 0x2029) return false;
    }
    return true;
}

namespace {

bool needsEscape(char32_t c) {
    return isControlOrFormat(c) || c == 0x2028 || c == 0x2029;
}

// Whether the name is shown escaped: see escapedName.
bool shownEscaped(std::string_view name) {
    for (size_t i = 0; i < name.size();) {
        const size_t at = i;
        const auto c = nextUtf8Scalar(name, i);
        if (!c || needsEscape(*c)) return true;
        // A backslash forces escaping only where it could be read as an escape: a name holding a
        // backslash and "n" must differ from one holding a newline, while a backslash before "q"
        // or at the end stays.
        if (*c == '\\' && at + 1 < name.size() &&
            std::string_view("\\xntrbfu").find(name[at + 1]) != std::string_view::npos)
            return true;
    }
    return false;
}

// The unit must fit 16 bits. High byte first gives the digits in reading order: 0x2028 becomes 20
// 28.
void appendUnit(std::string& out, char32_t unit) {
    const char bytes[2] = {static_cast<char>(unit >> 8), static_cast<char>(unit & 0xFF)};
    out += "\\u";
    out += lowerHex(std::string_view(bytes, 2));
}

}  // namespace

std::string escapedName(std::string_view name) {
    if (!shownEscaped(name)) return std::string(name);
    std::string out;
    out.reserve(name.size() + 8);
    for (size_t i = 0; i < name.size();) {
        const size_t start = i;
        const auto c = nextUtf8Scalar(name, i);
        if (!c) {
            out += "\\x";
            out += lowerHex(name.substr(start, 1));
        } else if (*c == '\\') {
            // Once a name is escaped at all, each backslash is doubled, even one that begins no
            // escape.
            out += "\\\\";
        } else if (!needsEscape(*c)) {
            out.append(name.substr(start, i - start));
        } else if (*c == '\n') {
            out += "\\n";
        } else if (*c == '\t') {
            out += "\\t";
        } else if (*c == '\r') {
            out += "\\r";
        } else if (*c == '\b') {
            out += "\\b";
        } else if (*c == '\f') {
            out += "\\f";
        } else if (*c > 0xFFFF) {
            // A UTF-16 surrogate pair, as JSON requires: U+E0001 less 0x10000 is 0xD0001, whose
            // upper bits 0x340 give DB40 and lower bits 1 give DC01.
            appendUnit(out, 0xD800 + ((*c - 0x10000) >> 10));
            appendUnit(out, 0xDC00 + ((*c - 0x10000) & 0x3FF));
        } else {
            appendUnit(out, *c);
        }
    }
    return out;
}

std::string printableText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const char32_t c = nextScalar(text, i);
        // One "?" stands for a whole scalar, however many bytes it had, and newlines and tabs are
        // replaced too.
        if (isControlOrFormat(c) || c == 0x2028 || c == 0x2029)
            out += '?';
        else
            platform::appendUtf8(out, c);
    }
    return out;
}

}  // namespace corvalen
