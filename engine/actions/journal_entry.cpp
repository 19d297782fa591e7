/*
 * Hashes journal entries and converts them to and from JSON. Both directions use matching helpers
 * for each key, so a change to one needs the same change in the other.
 */
#include "actions/journal_entry.h"

#include "support/hashing.h"

#include <functional>

namespace corvalen {

// Covers the same ten fields the defaulted equality compares, so equal entries hash alike.
size_t hashValue(const JournalEntry& entry) {
    return hashFields(entry.path, entry.trashedPath, entry.size, entry.date, entry.batch, entry.device,
                      entry.inode, entry.label, entry.born, entry.generation);
}

void to_json(Json& j, const JournalEntry& entry) {
    // This assignment replaces the whole of `j`, so it has to come before the calls that add keys.
    j = Json{{"size", entry.size}, {"date", entry.date}, {"batch", entry.batch}};
    json::putBytes(j, "path", entry.path);
    json::putBytes(j, "trashedPath", entry.trashedPath);
    json::putOptional(j, "device", entry.device);
    json::putOptional(j, "inode", entry.inode);
    json::putOptional(j, "label", entry.label);
    json::putOptional(j, "born", entry.born);
    json::putOptional(j, "generation", entry.generation);
}

void from_json(const Json& j, JournalEntry& entry) {
    entry.path = json::bytes(j, "path");
    entry.trashedPath = json::bytes(j, "trashedPath");
    entry.size = json::int64(j, "size");
    entry.date = json::number(j, "date");
    entry.batch = json::string(j, "batch");
    // An absent optional overwrites whatever `entry` held before.
    entry.device = json::optionalInt64(j, "device");
    entry.inode = json::optionalUInt64(j, "inode");
    entry.label = json::optionalString(j, "label");
    entry.born = json::optionalInt64(j, "born");
    entry.generation = json::optionalUInt64(j, "generation");
}

}  // namespace corvalen
