/*
 * Reads git index bytes into entries, writes entries back as such bytes, and tells the object id
 * length by hashing what precedes the trailing checksum. Reading moves one offset forward through
 * the header and each entry's fixed part, flags and path. Both directions carry the previous path
 * along, because version 4 stores a path only as its difference from the one before.
 */
#include "tools/git_index.h"

#include <algorithm>
#include <cstring>

#include "support/sha1.h"
#include "support/sha256.h"

namespace corvalen::GitIndex {

namespace {

constexpr size_t kHeaderSize = 12;
constexpr size_t kStatSize =
    40;  // ctime, mtime (seconds and nanoseconds each), dev, ino, mode, uid, gid, size
constexpr uint16_t kAssumeValid = 0x8000;
constexpr uint16_t kExtended = 0x4000;
constexpr uint16_t kSkipWorktree = 0x4000;  // in the second flags word
constexpr uint16_t kIntentToAdd = 0x2000;

// Most significant byte first; the cast through unsigned char keeps bytes from 0x80 up from being
// sign-extended. The caller must have checked that four bytes are there.
uint32_t be32(std::string_view bytes, size_t at) {
    const auto b = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])); };
    return b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3);
}

uint16_t be16(std::string_view bytes, size_t at) {
    return static_cast<uint16_t>(static_cast<unsigned char>(bytes[at]) << 8 |
                                 static_cast<unsigned char>(bytes[at + 1]));
}

void put32(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

void put16(std::string& out, uint16_t value) {
    out += static_cast<char>(value >> 8);
    out += static_cast<char>(value & 0xFF);
}

// Git's offset varint of version 4: seven bits a byte, each continuation adding one before the shift.
std::optional<uint64_t> varint(std::string_view bytes, size_t& at) {
    if (at >= bytes.size()) return std::nullopt;
    auto c = static_cast<unsigned char>(bytes[at++]);
    uint64_t value = c & 0x7F;
    while (c & 0x80) {
        // Past this bound the increment and the shift could lose high bits.
        if (at >= bytes.size() || value > (UINT64_MAX >> 8)) return std::nullopt;
        c = static_cast<unsigned char>(bytes[at++]);
        // The added one gives each encoded length its own range: 0x80 0x00 is 128 rather than
        // another 0, and 0x81 0x2C is ((1 + 1) << 7) | 44 = 300.
        value = ((value + 1) << 7) | (c & 0x7F);
    }
    return value;
}

// Fills the buffer from its end, lowest seven bits first; the decrement undoes the one the reader
// adds. For 300 the last byte is 44, then 300 >> 7 = 2 drops to 1 and is stored as 0x81.
void putVarint(std::string& out, uint64_t value) {
    unsigned char buffer[16];
    size_t at = sizeof buffer - 1;
    buffer[at] = value & 0x7F;
    while (value >>= 7) buffer[--at] = static_cast<unsigned char>(0x80 | (--value & 0x7F));
    out.append(reinterpret_cast<const char*>(buffer + at), sizeof buffer - at);
}

}  // namespace

std::optional<std::vector<Entry>> entries(std::string_view bytes, size_t hashSize) {
    if (bytes.size() < kHeaderSize || bytes.substr(0, 4) != "DIRC") return std::nullopt;
    const uint32_t version = be32(bytes, 4);
    if (version < 2 || version > 4) return std::nullopt;
    const uint32_t count = be32(bytes, 8);
    // Each entry takes at least its fixed part: a count beyond what the bytes can hold is a lie.
    const size_t fixed = kStatSize + hashSize + 2;
    // With 20-byte ids the fixed part is 62 bytes, so 6200 bytes allow at most 100 entries and the
    // reserve below stays in proportion to the input.
    if (count > bytes.size() / fixed) return std::nullopt;
    std::vector<Entry> result;
    result.reserve(count);
    size_t at = kHeaderSize;
    std::string previous;
    for (uint32_t n = 0; n < count; ++n) {
        const size_t start = at;
        // The offset never passes the end of the bytes, so this subtraction cannot wrap.
        if (bytes.size() - at < fixed) return std::nullopt;
        Entry entry;
        entry.seconds = be32(bytes, at + 8);
        entry.nanoseconds = be32(bytes, at + 12);
        entry.mode = be32(bytes, at + 24);
        entry.size = be32(bytes, at + 36);
        entry.id.assign(bytes.substr(at + kStatSize, hashSize));
        at += kStatSize + hashSize;
        const uint16_t flags = be16(bytes, at);
        at += 2;
        entry.assumeUnchanged = flags & kAssumeValid;
        // Bits 12 and 13. The twelve bits below them, the path's length capped at 0xFFF, go
        // unread: the path's end is found by its NUL.
        entry.stage = (flags >> 12) & 0x3;
        if (flags & kExtended) {
            if (version < 3 || bytes.size() - at < 2) return std::nullopt;
            const uint16_t more = be16(bytes, at);
            at += 2;
            entry.skipWorktree = more & kSkipWorktree;
            entry.intentToAdd = more & kIntentToAdd;
        }
        if (version == 4) {
            auto strip = varint(bytes, at);
            // The first entry has no predecessor and must strip 0; a larger count than the
            // previous path holds would wrap the subtraction below. After "src/a.c", stripping 3
            // and adding "b.c" gives "src/b.c".
            if (!strip || *strip > previous.size()) return std::nullopt;
            const size_t end = bytes.find('\0', at);
            if (end == std::string_view::npos) return std::nullopt;
            entry.path = previous.substr(0, previous.size() - *strip);
            entry.path.append(bytes.substr(at, end - at));
            at = end + 1;
        } else {
            const size_t end = bytes.find('\0', at);
            if (end == std::string_view::npos) return std::nullopt;
            entry.path.assign(bytes.substr(at, end - at));
            // Padded with one to eight NULs to a multiple of eight bytes from the entry's start.
            const size_t length = ((end - start) + 8) & ~size_t{7};
            // With 20-byte ids a 10-byte path ends 72 bytes after the start and the entry takes
            // 80; a 9-byte path ends at 71 and the entry takes 72.
            if (length > bytes.size() - start) return std::nullopt;
            at = start + length;
        }
        if (entry.path.empty() || entry.path.size() > 4096) return std::nullopt;
        previous = entry.path;
        result.push_back(std::move(entry));
    }
    return result;
}

std::optional<size_t> hashSize(std::string_view bytes) {
    if (bytes.size() > 20) {
        Sha1 sha1;
        sha1.update(bytes.data(), bytes.size() - 20);
        const Sha1::Digest digest = sha1.finish();
        if (std::memcmp(digest.data(), bytes.data() + bytes.size() - 20, 20) == 0) return 20;
    }
    if (bytes.size() > 32) {
        Sha256 sha256;
        sha256.update(bytes.data(), bytes.size() - 32);
        const std::optional<Sha256::Digest> digest = sha256.finish();
        if (digest && std::memcmp(digest->data(), bytes.data() + bytes.size() - 32, 32) == 0) return 32;
    }
    return std::nullopt;
}

std::string encoded(const std::vector<Entry>& entries, uint32_t version, size_t hashSize) {
    std::string out = "DIRC";
    put32(out, version);
    put32(out, static_cast<uint32_t>(entries.size()));
    std::string previous;
    for (const Entry& entry : entries) {
        const size_t start = out.size();
        // The zeros stand for ctime, dev, ino, uid and gid, which entries() skips.
        for (uint32_t value :
             {0u, 0u, entry.seconds, entry.nanoseconds, 0u, 0u, entry.mode, 0u, 0u, entry.size})
            put32(out, value);
        out += entry.id.substr(0, hashSize);
        out.append(hashSize - std::min(entry.id.size(), hashSize), '\0');
        // Version 2 has no second flags word, so there these two marks are dropped.
        const bool extended = version >= 3 && (entry.skipWorktree || entry.intentToAdd);
        uint16_t flags = static_cast<uint16_t>(std::min<size_t>(entry.path.size(), 0xFFF));
        flags |= static_cast<uint16_t>((entry.stage & 0x3) << 12);
        if (entry.assumeUnchanged) flags |= kAssumeValid;
        if (extended) flags |= kExtended;
        put16(out, flags);
        if (extended)
            put16(out, static_cast<uint16_t>((entry.skipWorktree ? kSkipWorktree : 0) |
                                             (entry.intentToAdd ? kIntentToAdd : 0)));
        if (version == 4) {
            size_t common = 0;
            while (common < previous.size() && common < entry.path.size() &&
                   previous[common] == entry.path[common])
                ++common;
            putVarint(out, previous.size() - common);
            out += entry.path.substr(common);
            out += '\0';
        } else {
            out += entry.path;
            const size_t length = ((out.size() - start) + 8) & ~size_t{7};
            out.append(start + length - out.size(), '\0');
        }
        previous = entry.path;
    }
    out.append(hashSize, '\0');
    return out;
}

}  // namespace corvalen::GitIndex
