#include "support/property_list_guard.h"

#include <cstdint>
#include <vector>

namespace corvalen::PropertyListGuard {

namespace {

constexpr size_t kNone = std::string_view::npos;

uint64_t bigEndian(const unsigned char* bytes, size_t width) {
    uint64_t value = 0;
    for (size_t i = 0; i < width; ++i) value = (value << 8) | bytes[i];
    return value;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool isNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.' || c == ':';
}

// The position of the ">" that ends the markup whose inside starts at `at`, or kNone when there is none or
// the inside is not plain: a "<" outside quotes, or a quoted value holding "<", ">" or the other quote. Then
// every parser, whichever quotes it honours, ends the markup at this same ">".
size_t markupEnd(std::string_view text, size_t at) {
    char quote = 0;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (quote) {
            if (c == quote)
                quote = 0;
            else if (c == '<' || c == '>' || c == '"' || c == '\'')
                return kNone;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return at;
        } else if (c == '<') {
            return kNone;
        }
    }
    return kNone;
}

}  // namespace

bool xmlIsTame(std::string_view text, const Limits& limits) {
    // Every value is an element, and so is every dictionary key.
    const uint64_t maxElements =
        limits.expandedNodes > UINT64_MAX / 2 ? UINT64_MAX : 2 * limits.expandedNodes;
    // Besides the arrays and dictionaries: the plist element and one value or key inside the innermost.
    const size_t maxOpen = limits.depth > SIZE_MAX - 2 ? SIZE_MAX : limits.depth + 2;
    std::vector<std::string_view> open;  // names of the elements open at this point
    size_t containers = 0;               // arrays and dictionaries among them
    uint64_t elements = 0;
    bool begun = false;  // the first element has started: the prolog is over
    for (size_t at = text.find('<'); at != kNone; at = text.find('<', at)) {
        const std::string_view rest = text.substr(at + 1);
        if (rest.starts_with('?')) {
            const size_t end = markupEnd(text, at + 2);
            if (begun || end == kNone || end < at + 3 || text[end - 1] != '?') return false;
            at = end + 1;
            continue;
        }
        if (rest.starts_with('!')) {
            // Only a DOCTYPE without an internal subset; comments and CDATA sections are refused.
            constexpr std::string_view kDoctype = "!DOCTYPE";
            if (begun || !rest.starts_with(kDoctype) || rest.size() == kDoctype.size() ||
                !isBlank(rest[kDoctype.size()]))
                return false;
            const size_t end = markupEnd(text, at + 1 + kDoctype.size());
            if (end == kNone || text.substr(at, end - at).find('[') != kNone) return false;
            at = end + 1;
            continue;
        }
        const bool closing = rest.starts_with('/');
        const size_t nameAt = at + 1 + (closing ? 1 : 0);
        const size_t end = markupEnd(text, nameAt);
        if (end == kNone) return false;
        const std::string_view inside = text.substr(nameAt, end - nameAt);
        size_t length = 0;
        while (length < inside.size() && isNameCharacter(inside[length])) ++length;
        if (length == 0) return false;
        const std::string_view name = inside.substr(0, length), after = inside.substr(length);
        const bool container = name == "array" || name == "dict";
        if (closing) {
            // A closing tag ends exactly the element open last.
            for (char c : after)
                if (!isBlank(c)) return false;
            if (open.empty() || open.back() != name) return false;
            open.pop_back();
            if (container) --containers;
        } else {
            if (!after.empty() && !isBlank(after.front()) && after != "/") return false;
            if (++elements > maxElements) return false;
            begun = true;
            if (after.empty() || after.back() != '/') {
                if (container && ++containers > limits.depth) return false;
                open.push_back(name);
                if (open.size() > maxOpen) return false;
            }
        }
        at = end + 1;
    }
    return true;
}

bool binaryIsTame(std::string_view text, const Limits& limits) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    constexpr size_t kTrailer = 32;
    if (n < 8 + kTrailer) return false;
    const unsigned char* trailer = p + n - kTrailer;
    const size_t offsetSize = trailer[6], refSize = trailer[7];
    const uint64_t count = bigEndian(trailer + 8, 8), top = bigEndian(trailer + 16, 8);
    const uint64_t table = bigEndian(trailer + 24, 8);
    if (offsetSize < 1 || offsetSize > 8 || refSize < 1 || refSize > 8) return false;
    if (count == 0 || count > limits.objects || top >= count) return false;
    if (table < 8 || table > n - kTrailer || count > (n - kTrailer - table) / offsetSize) return false;

    // libplist aborts on a dictionary key that holds a NUL character when the dictionary is walked, so a
    // key string with one is refused; keys of other kinds are left to libplist.
    auto keyFits = [&](uint64_t object) {
        uint64_t at = bigEndian(p + table + object * offsetSize, offsetSize);
        if (at < 8 || at >= table) return false;
        const unsigned type = p[at] >> 4;
        if (type != 0x5 && type != 0x6) return true;
        uint64_t length = p[at] & 0xF;
        ++at;
        if (length == 0xF) {
            if (at >= table || (p[at] >> 4) != 0x1) return false;
            size_t width = size_t{1} << (p[at] & 0xF);
            if (width > 8 || width > table - at - 1) return false;
            length = bigEndian(p + at + 1, width);
            at += 1 + width;
        }
        const uint64_t unit = type == 0x6 ? 2 : 1;
        if (length > (table - at) / unit) return false;
        for (uint64_t i = 0; i < length; ++i)
            if (bigEndian(p + at + i * unit, unit) == 0) return false;
        return true;
    };

    // The objects a container refers to; false when the container is malformed.
    auto references = [&](uint64_t object, std::vector<uint64_t>& out) {
        out.clear();
        uint64_t at = bigEndian(p + table + object * offsetSize, offsetSize);
        if (at < 8 || at >= table) return false;
        unsigned type = p[at] >> 4;
        if (type != 0xA && type != 0xC && type != 0xD) return true;
        uint64_t items = p[at] & 0xF;
        ++at;
        if (items == 0xF) {
            if (at >= table || (p[at] >> 4) != 0x1) return false;
            size_t width = size_t{1} << (p[at] & 0xF);
            if (width > 8 || width > table - at - 1) return false;
            items = bigEndian(p + at + 1, width);
            at += 1 + width;
        }
        uint64_t room = (table - at) / refSize;
        if (items > room || (type == 0xD && items > room / 2)) return false;
        uint64_t refs = type == 0xD ? items * 2 : items;
        for (uint64_t i = 0; i < refs; ++i) {
            uint64_t ref = bigEndian(p + at + i * refSize, refSize);
            if (ref >= count) return false;
            if (i < items && type == 0xD && !keyFits(ref)) return false;
            out.push_back(ref);
        }
        return true;
    };

    enum : uint8_t { unseen, open, done };
    std::vector<uint8_t> state(count, unseen);
    std::vector<uint64_t> expanded(count, 0);  // values the object becomes, itself included
    struct Frame {
        uint64_t object;
        std::vector<uint64_t> children;
        size_t next = 0;
        uint64_t total = 1;
    };
    std::vector<Frame> stack;
    auto enter = [&](uint64_t object) {
        Frame frame{object, {}};
        if (!references(object, frame.children)) return false;
        state[object] = open;
        stack.push_back(std::move(frame));
        return stack.size() <= limits.depth;
    };
    if (!enter(top)) return false;
    while (!stack.empty()) {
        Frame& frame = stack.back();
        if (frame.next == frame.children.size()) {
            state[frame.object] = done;
            expanded[frame.object] = frame.total;
            uint64_t total = frame.total;
            stack.pop_back();
            if (!stack.empty()) {
                stack.back().total += total;
                if (stack.back().total > limits.expandedNodes) return false;
            }
            continue;
        }
        uint64_t child = frame.children[frame.next++];
        if (state[child] == open) return false;
        if (state[child] == done) {
            frame.total += expanded[child];
            if (frame.total > limits.expandedNodes) return false;
            continue;
        }
        if (!enter(child)) return false;
    }
    return true;
}

bool isTame(std::string_view bytes, const Limits& limits) {
    return bytes.starts_with("bplist00") ? binaryIsTame(bytes, limits) : xmlIsTame(bytes, limits);
}

}  // namespace corvalen::PropertyListGuard
