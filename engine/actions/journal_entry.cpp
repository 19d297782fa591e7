#include "actions/journal_entry.h"

#include "support/hashing.h"

#include <functional>

namespace corvalen {

namespace {

std::optional<uint64_t> optionalUInt64(const Json& j, std::string_view key) {
    const Json* member = json::optionalMember(j, key);
    if (!member) return std::nullopt;
    if (member->is_number_unsigned()) return member->get<uint64_t>();
    if (member->is_number_integer() && member->get<int64_t>() >= 0)
        return static_cast<uint64_t>(member->get<int64_t>());
    throw DecodeError(std::string(key) + ": expected an unsigned integer");
}

}  // namespace

size_t hashValue(const JournalEntry& entry) {
    return hashFields(entry.path, entry.trashedPath, entry.size, entry.date, entry.batch, entry.device,
                      entry.inode, entry.label);
}

void to_json(Json& j, const JournalEntry& entry) {
    j = Json{{"size", entry.size}, {"date", entry.date}, {"batch", entry.batch}};
    json::putBytes(j, "path", entry.path);
    json::putBytes(j, "trashedPath", entry.trashedPath);
    json::putOptional(j, "device", entry.device);
    json::putOptional(j, "inode", entry.inode);
    json::putOptional(j, "label", entry.label);
}

void from_json(const Json& j, JournalEntry& entry) {
    entry.path = json::bytes(j, "path");
    entry.trashedPath = json::bytes(j, "trashedPath");
    entry.size = json::int64(j, "size");
    entry.date = json::number(j, "date");
    entry.batch = json::string(j, "batch");
    entry.device = json::optionalInt64(j, "device");
    entry.inode = optionalUInt64(j, "inode");
    entry.label = json::optionalString(j, "label");
}

}  // namespace corvalen
