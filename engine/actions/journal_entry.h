// One item moved to the Trash, as the trash journal ("trash-journal.json") records it for Undo. Plain
// value; any thread.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "support/json_coding.h"

namespace corvalen {

struct JournalEntry {
    std::string path;  // where the item was moved from
    // Where it lies inside the Trash; empty in an entry written before its move (isPending).
    std::string trashedPath;
    int64_t size = 0;                  // the caller's size, never negative
    double date = 0;                   // seconds since 1970 of the move
    std::string batch;                 // the id shared by every item of one call
    std::optional<int64_t> device;     // the item's device number before the move
    std::optional<uint64_t> inode;     // the item's inode number before the move
    std::optional<std::string> label;  // "Zadiridur", "AI agent"; absent for the app's own moves
    // What tells the item from a later one given its inode number, taken before the move: its birth time
    // (nanoseconds since 1970) where the file system keeps one, else its inode's generation. Entries of
    // earlier releases have neither.
    std::optional<int64_t> born = std::nullopt;
    std::optional<uint64_t> generation = std::nullopt;

    // What an entry needs to decode at all.
    static constexpr std::array<json::Member, 5> kShape = {{{"path", json::Holds::text},
                                                            {"trashedPath", json::Holds::text},
                                                            {"size", json::Holds::number},
                                                            {"date", json::Holds::number},
                                                            {"batch", json::Holds::text}}};

    bool operator==(const JournalEntry&) const = default;
};

size_t hashValue(const JournalEntry& entry);

// A batch is recorded before its items move, each entry without its place in the Trash, and completed
// after: an entry still pending belongs to a batch that was cut short (the process was killed), whose item
// may or may not have reached the Trash.
inline bool isPending(const JournalEntry& entry) {
    return entry.trashedPath.empty();
}

// Writes path, trashedPath, size, date and batch always, the optional ones only when present. Reading
// requires the five and reads missing or null optionals as absent (older journals have no device/inode, nor
// born/generation); a reader that knows none of the optional members reads the five.
void to_json(Json& j, const JournalEntry& entry);
void from_json(const Json& j, JournalEntry& entry);

}  // namespace corvalen
