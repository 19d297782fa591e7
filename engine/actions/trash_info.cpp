/*
 * Turns a deletion into .trashinfo text, and such text back into a path and a span of seconds.
 * Reading runs from lstat through a size-limited read to parse, which collects the raw values line
 * by line and only then decodes the path and the date. The date scanners share a cursor that moves
 * only on success, so optional parts can be tried in turn. The modification time comes from the
 * file's status, not its text, so only of() fills it in.
 */
#include "actions/trash_info.h"

#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>

#include "platform/small_files.h"
#include "support/paths.h"

namespace corvalen {

namespace {

// The zones furthest from UTC: a local time read without its zone lies within these of the same time in UTC.
constexpr double kWestmostZone = 12 * 3600.0;
constexpr double kEastmostZone = 14 * 3600.0;

// The slash stays plain so that the path keeps its separators. A percent sign, a newline and bytes
// above 0x7F are all escaped, so no name can end the Path line early.
bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == '~' || c == '/';
}

std::string percentEncoded(std::string_view path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    // The bytes must be unsigned: a negative char shifted right would index before kHex. Byte 0xC3
    // becomes %C3.
    for (unsigned char c : path) {
        if (isUnreserved(c)) {
            encoded.push_back(static_cast<char>(c));
        } else {
            encoded.push_back('%');
            encoded.push_back(kHex[c >> 4]);
            encoded.push_back(kHex[c & 0xF]);
        }
    }
    return encoded;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::string> percentDecoded(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded.push_back(text[i]);
            continue;
        }
        // Both hex digits must be there: "%41" gives 4 * 16 + 1 = 65, "A", while a text ending in
        // "%4" is refused.
        if (i + 2 >= text.size()) return std::nullopt;
        const int high = hexDigit(text[i + 1]);
        const int low = hexDigit(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        decoded.push_back(static_cast<char>(high * 16 + low));
        i += 2;
    }
    return decoded;
}

// Reads `count` decimal digits at `at`, moving past them; -1 when they are not all digits.
int digits(std::string_view text, size_t& at, size_t count) {
    if (at + count > text.size()) return -1;
    int value = 0;
    for (size_t k = 0; k < count; ++k) {
        const char c = text[at + k];
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    // Moves only once all the digits are accepted, so a failed read leaves the cursor where it
    // was.
    at += count;
    return value;
}

bool skip(std::string_view text, size_t& at, char c) {
    if (at >= text.size() || text[at] != c) return false;
    ++at;
    return true;
}

// Days from 1970-01-01 to the given day of the proleptic Gregorian calendar.
int64_t daysFromCivil(int64_t year, unsigned month, unsigned day) {
    // The year is counted from March, which puts a leap day last: January and February belong to
    // the year before.
    year -= month <= 2;
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const auto yearOfEra = static_cast<unsigned>(year - era * 400);
    const unsigned dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era is 400 years, or 146097 days. For 1970-01-01 the year is 1969, the era 4 and the day
    // of the era 135080: 584388 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<int64_t>(dayOfEra) - 719468;
}

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// `month` must be 1 to 12, as it indexes the table; deletionSpan checks it first.
int daysIn(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

// A DeletionDate value as [earliest, latest] seconds since 1970, or nothing.
std::optional<std::pair<double, double>> deletionSpan(std::string_view text) {
    size_t at = 0;
    const int year = digits(text, at, 4);
    if (year < 0 || !skip(text, at, '-')) return std::nullopt;
    const int month = digits(text, at, 2);
    // The lower bound also catches the -1 of a failed read, as the lower bounds of the other
    // fields do.
    if (month < 1 || month > 12 || !skip(text, at, '-')) return std::nullopt;
    const int day = digits(text, at, 2);
    if (day < 1 || day > daysIn(year, month) || !skip(text, at, 'T')) return std::nullopt;
    const int hour = digits(text, at, 2);
    if (hour < 0 || hour > 23 || !skip(text, at, ':')) return std::nullopt;
    const int minute = digits(text, at, 2);
    if (minute < 0 || minute > 59 || !skip(text, at, ':')) return std::nullopt;
    const int second = digits(text, at, 2);
    // Second 60 is let through for a leap second; it counts as the first second of the next
    // minute.
    if (second < 0 || second > 60) return std::nullopt;
    // A fraction must have at least one digit, but its value is dropped: the span is in whole
    // seconds.
    if (skip(text, at, '.') || skip(text, at, ',')) {
        const size_t first = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
        if (at == first) return std::nullopt;
    }
    const double wall =
        static_cast<double>(daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day))) *
            86'400.0 +
        hour * 3600.0 + minute * 60.0 + second;
    // A zone ahead of UTC reaches a given wall time sooner, so the eastmost zone gives the
    // earliest instant. A bare 12:00 spans from 22:00 UTC the day before to 24:00 UTC that day.
    if (at == text.size()) return std::pair{wall - kEastmostZone, wall + kWestmostZone};
    if (skip(text, at, 'Z')) {
        if (at != text.size()) return std::nullopt;
        return std::pair{wall, wall};
    }
    if (text[at] != '+' && text[at] != '-') return std::nullopt;
    const double sign = text[at++] == '+' ? 1.0 : -1.0;
    const int zoneHours = digits(text, at, 2);
    if (zoneHours < 0 || zoneHours > 14) return std::nullopt;
    int zoneMinutes = 0;
    // The minutes and their colon are optional: "+02", "+0200" and "+02:00" mean the same, but
    // "+02:" is refused.
    if (at < text.size()) {
        skip(text, at, ':');
        zoneMinutes = digits(text, at, 2);
        if (zoneMinutes < 0 || zoneMinutes > 59 || at != text.size()) return std::nullopt;
    }
    // An offset ahead of UTC is taken off: 12:00+02:00 is 10:00 UTC.
    const double instant = wall - sign * (zoneHours * 3600.0 + zoneMinutes * 60.0);
    return std::pair{instant, instant};
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    // The carriage return goes too, so lines ending in CRLF parse like those ending in LF.
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

}  // namespace

std::string TrashInfo::text(const std::string& path, double deletionDate) {
    time_t seconds = static_cast<time_t>(deletionDate);
    struct tm local {};
    if (!::localtime_r(&seconds, &local)) local = tm{};
    char date[64];
    std::snprintf(date, sizeof date, "%04d-%02d-%02dT%02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    // No zone is written, so parse reads this date back as a span of 26 hours, not as one instant.
    return "[Trash Info]\nPath=" + percentEncoded(path) + "\nDeletionDate=" + date + "\n";
}

std::optional<TrashInfo> TrashInfo::parse(std::string_view text) {
    std::optional<std::string_view> path;
    std::optional<std::string_view> date;
    bool inGroup = false;
    bool seenGroup = false;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        // The last line may lack its newline; the rest of the text is then consumed, which ends
        // the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty() || line.front() == '#') continue;
        if (line.front() == '[') {
            // Only the first group counts, and it must be this one.
            if (seenGroup) break;
            seenGroup = inGroup = line == "[Trash Info]";
            if (!inGroup) return std::nullopt;
            continue;
        }
        // A key before the group header makes the whole text unreadable.
        if (!inGroup) return std::nullopt;
        const size_t equals = line.find('=');
        // Inside the group, a line without an equals sign is ignored.
        if (equals == std::string_view::npos) continue;
        const std::string_view key = trimmed(line.substr(0, equals));
        const std::string_view value = trimmed(line.substr(equals + 1));
        // Of a key given twice the first counts.
        if (key == "Path" && !path) path = value;
        if (key == "DeletionDate" && !date) date = value;
    }
    if (!path || !date) return std::nullopt;
    auto decoded = percentDecoded(*path);
    // Checked after decoding, since "%2F" may supply the leading slash and "%00" a NUL, which
    // would cut the path short in system calls.
    if (!decoded || decoded->empty() || decoded->front() != '/' || decoded->find('\0') != std::string::npos)
        return std::nullopt;
    const auto span = deletionSpan(*date);
    if (!span) return std::nullopt;
    return TrashInfo{std::move(*decoded), span->first, span->second, 0};
}

std::string TrashInfo::fileOf(std::string_view trashedPath) {
    std::string file(parentPath(parentPath(trashedPath)));
    file += "/info/";
    file += lastComponent(trashedPath);
    file += kSuffix;
    return file;
}

TrashInfo::Read TrashInfo::of(const std::string& trashedPath) {
    const std::string file = fileOf(trashedPath);
    struct stat st {};
    if (::lstat(file.c_str(), &st) != 0) {
        // A name too long for the file system cannot exist there, so that counts as absent. Other
        // errors, such as denied access, prove nothing either way.
        const bool absent = errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG;
        return {absent ? Reading::absent : Reading::unknown, std::nullopt};
    }
    // lstat reports a link as itself, so a link fails the regular file test and is never read.
    if (!S_ISREG(st.st_mode) || st.st_size > static_cast<off_t>(kMaxBytes)) return {Reading::damaged, {}};
    auto bytes = platform::readSmallFile(file, kMaxBytes, platform::Links::refuse, &st);
    // The file was there a moment ago, so a failed read is reported as unknown, not as absent or
    // damaged.
    if (!bytes) return {Reading::unknown, std::nullopt};
    auto info = parse(*bytes);
    if (!info) return {Reading::damaged, std::nullopt};
    info->written = static_cast<double>(st.st_mtim.tv_sec) + static_cast<double>(st.st_mtim.tv_nsec) / 1e9;
    return {Reading::read, std::move(info)};
}

bool TrashInfo::names(std::string_view place, double date) const {
    // The latest end of the span is compared, so a date without a zone passes if any zone could
    // make it late enough. An item deleted at 1000.7 is written as second 1000; without rounding
    // `date` down, 1000 >= 1000.7 would reject it.
    return path == place && latest >= std::floor(date);
}

}  // namespace corvalen
