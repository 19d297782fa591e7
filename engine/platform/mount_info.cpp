/*
 * Turns the kernel's mount table into entries of mount point and device number, and searches them
 * by path. readMountInfo gathers the whole text before parseMountInfo cuts it up, because one read
 * can end in the middle of a line. Escapes are decoded only after a line is split into fields, so
 * a mount point with a space in its name stays one field. hasMountAtOrBelow then compares the
 * decoded bytes.
 */
#include "platform/mount_info.h"

#include <fcntl.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>

namespace corvalen::platform {

namespace {

bool isOctal(char c) {
    return c >= '0' && c <= '7';
}

// Splits one line on spaces and tabs (the kernel never writes empty fields).
std::vector<std::string_view> fields(std::string_view line) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

bool parseNumber(std::string_view text, uint64_t& value) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number has to fill the whole field: "8x" stops at the "x" and is refused.
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::string decodeMountEscapes(std::string_view field) {
    std::string out;
    out.reserve(field.size());
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size() && isOctal(field[i + 1]) && isOctal(field[i + 2]) &&
            isOctal(field[i + 3])) {
            // "\040" gives 0*64 + 4*8 + 0 = 32, a space. "\777" would give 511, more than a byte
            // holds, so its characters stay as they are.
            int value = (field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0');
            if (value <= 0xFF) {
                out.push_back(static_cast<char>(value));
                i += 3;
                continue;
            }
        }
        out.push_back(field[i]);
    }
    return out;
}

std::vector<MountInfoEntry> parseMountInfo(std::string_view text) {
    std::vector<MountInfoEntry> entries;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        auto parts = fields(text.substr(start, end - start));
        // For a last line without a newline this lands past the end of the text, which ends the
        // loop.
        start = end + 1;
        // "25 1 8:2 / /home rw" gives the device from parts[2], "8:2", and the mount point from
        // parts[4], "/home".
        if (parts.size() < 5) continue;
        std::string_view dev = parts[2];
        size_t colon = dev.find(':');
        uint64_t major = 0, minor = 0;
        // The numbers are parsed as 64 bits and checked against 32, so one that is too large drops
        // the line instead of being cut short by the casts below.
        if (colon == std::string_view::npos || !parseNumber(dev.substr(0, colon), major) ||
            !parseNumber(dev.substr(colon + 1), minor) || major > 0xFFFFFFFFu || minor > 0xFFFFFFFFu)
            continue;
        entries.push_back(
            {decodeMountEscapes(parts[4]),
             static_cast<uint64_t>(makedev(static_cast<unsigned>(major), static_cast<unsigned>(minor)))});
    }
    return entries;
}

std::optional<std::vector<MountInfoEntry>> readMountInfo() {
    int fd = ::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string text;
    char chunk[16384];
    for (;;) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        text.append(chunk, static_cast<size_t>(n));
        // A mount table of more than 64 MiB is not one we can trust.
        if (text.size() > (64u << 20)) break;
    }
    ::close(fd);
    return parseMountInfo(text);
}

bool hasMountAtOrBelow(const std::vector<MountInfoEntry>& entries, std::string_view path) {
    for (const auto& entry : entries) {
        std::string_view point = entry.mountPoint;
        if (point == path) return true;
        // Every absolute path lies below "/". The test below would miss "/home", since it looks
        // for a "/" right after the prefix and finds "h".
        if (path == "/") return true;
        // The "/" after the prefix keeps siblings apart: for "/mnt/a", "/mnt/a/b" counts and
        // "/mnt/ab" does not.
        if (point.size() > path.size() && point.starts_with(path) && point[path.size()] == '/') return true;
    }
    return false;
}

}  // namespace corvalen::platform
