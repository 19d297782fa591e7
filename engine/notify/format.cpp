/*
 * Formats byte counts and paths as short display text, using decimal units (1 KB is 1000 bytes).
 */
#include "notify/format.h"

#include <charconv>

namespace corvalen::Format {

Phrase::Arg sizeArg(int64_t count) {
    Phrase::Arg arg(bytes(count));
    // Keeps the exact count beside its rounded text.
    arg.bytes = count;
    return arg;
}

std::string bytes(int64_t count) {
    if (count < 1) return "0 B";
    if (count < 1000) return std::to_string(count) + " B";
    static constexpr const char* units[] = {"KB", "MB", "GB", "TB"};
    double value = static_cast<double>(count) / 1000.0;
    int unit = 0;
    // From 999.5 up, rounding without decimals would print "1000", so 999500 bytes moves on to
    // "1.00 MB". TB is the last unit and simply grows.
    while (value >= 999.5 && unit < 3) {
        value /= 1000.0;
        ++unit;
    }
    int decimals = value >= 100 ? 0 : (value >= 10 ? 1 : 2);
    char buffer[64];
    // to_chars rounds the exact binary value like printf in the C locale, independent of the process locale.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string text(buffer, result.ptr);
    text += ' ';
    text += units[unit];
    return text;
}

std::string shortPath(std::string_view path, std::string_view home) {
    if (path == home) return "~";
    // The slash test keeps "/home/ab" from being shortened when home is "/home/a".
    if (path.size() > home.size() && path.starts_with(home) && path[home.size()] == '/')
        return std::string("~").append(path.substr(home.size()));
    return std::string(path);
}

}  // namespace corvalen::Format
