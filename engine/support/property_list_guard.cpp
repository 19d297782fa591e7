#include "support/property_list_guard.h"

#include <vector>

namespace corvalen::PropertyListGuard {

bool xmlIsTame(std::string_view text, const Limits& limits) {
    // Every value is an element, and so is every dictionary key.
    const uint64_t maxElements =
        limits.expandedNodes > UINT64_MAX / 2 ? UINT64_MAX : 2 * limits.expandedNodes;
    size_t depth = 0;
    uint64_t elements = 0;
    for (size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
        std::string_view tag = text.substr(at + 1);
        bool closing = tag.starts_with('/');
        if (closing) {
            tag.remove_prefix(1);
        } else if (!tag.starts_with('?') && !tag.starts_with('!') && ++elements > maxElements) {
            return false;
        }
        size_t length = tag.starts_with("array") ? 5 : tag.starts_with("dict") ? 4 : 0;
        if (length == 0) continue;
        if (tag.size() > length && std::string_view(" \t\r\n/>").find(tag[length]) == std::string_view::npos)
            continue;
        size_t end = tag.find('>');
        bool empty = end != std::string_view::npos && end > 0 && tag[end - 1] == '/';
        if (closing) {
            if (depth > 0) --depth;
        } else if (!empty && ++depth > limits.depth) {
            return false;
        }
    }
    return true;
}

namespace {

uint64_t bigEndian(const unsigned char* bytes, size_t width) {
    uint64_t value = 0;
    for (size_t i = 0; i < width; ++i) value = (value << 8) | bytes[i];
    return value;
}

}  // namespace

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
    return bytes.starts_with("bplist") ? binaryIsTame(bytes, limits) : xmlIsTame(bytes, limits);
}

}  // namespace corvalen::PropertyListGuard
