// What the Trash says of one of its items: the NAME.trashinfo file beside files/NAME, which names the place
// the item was deleted from and when. Any program that uses the Trash writes one, so it tells an item
// Corvalen moved from one another program put there, even where the file system gave both the same inode
// number. Plain value; any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvalen {

struct TrashInfo {
    std::string path;  // the absolute place it was deleted from, as bytes
    // When it was deleted, as a span of seconds since 1970: a date written without a time zone (as the
    // Trash writes it, in the local time of whoever deleted it) may be that of any zone, from UTC−12 to
    // UTC+14; one with a zone is the second it names.
    double earliest = 0;
    double latest = 0;
    // The .trashinfo file's own modification time: when it was written, in seconds since 1970.
    double written = 0;

    // The largest .trashinfo read; a larger one is no trash information.
    static constexpr size_t kMaxBytes = 65'536;
    // What the name of an item's .trashinfo adds to the item's name in the Trash.
    static constexpr std::string_view kSuffix = ".trashinfo";

    // The text of a .trashinfo for an item deleted from `path` at `deletionDate`: the percent-encoded
    // absolute path and the local date and time, to the second. Pure but for the time zone.
    static std::string text(const std::string& path, double deletionDate);

    // The text read: its "[Trash Info]" group's first Path (absolute, percent-decoded) and DeletionDate
    // ("YYYY-MM-DDThh:mm:ss", with or without a fraction and a zone). Nothing when it has no such group,
    // either key or a readable value of one. `written` is 0. Pure.
    static std::optional<TrashInfo> parse(std::string_view text);

    // What reading the .trashinfo of the Trash item at `trashedPath` (".../files/NAME" gives
    // ".../info/NAME.trashinfo") came to: `absent` when there is none there, `damaged` when what is there
    // is no trash information (a link, not a regular file, larger than kMaxBytes, text that does not
    // parse), `unknown` when it could not be read at all (an I/O error, no access).
    enum class Reading { read, absent, damaged, unknown };
    struct Read;
    // Reads the .trashinfo of the Trash item at `trashedPath` without following a link at it. Never
    // throws but for memory.
    static Read of(const std::string& trashedPath);
    // The .trashinfo's path for the Trash item at `trashedPath`.
    static std::string fileOf(std::string_view trashedPath);

    // Whether this names `place` as deleted no earlier than `date` (seconds since 1970; the date's whole
    // second counts, as the Trash writes no fraction).
    bool names(std::string_view place, double date) const;

    bool operator==(const TrashInfo&) const = default;
};

struct TrashInfo::Read {
    Reading reading = Reading::unknown;
    std::optional<TrashInfo> info;  // when read
};

}  // namespace corvalen
