/*
 * Writes a scan's snapshot as JSON and reads it back, passing paths through a text form in both
 * directions.
 */
#include "analysis/snapshot.h"

namespace corvalen {

namespace json {
SizeMap sizeMap(const Json& j, std::string_view key) {
    const Json& object = member(j, key);
    if (!object.is_object()) throw DecodeError(std::string(key) + ": expected an object");
    SizeMap sizes;
    // Keys that decode to the same path collapse into one entry, the later one winning.
    for (const auto& [path, size] : object.items()) sizes[pathOfText(path)] = toInt64(size, key);
    return sizes;
}
}  // namespace json

void to_json(Json& j, const Snapshot& snapshot) {
    // The next scan compares its own paths, bytes and all, with these.
    Json unreadable = Json::array();
    for (const std::string& path : snapshot.unreadable) unreadable.push_back(json::pathText(path));
    j = Json{{"date", snapshot.date},
             {"used", snapshot.used},
             {"sizes", json::pathKeyed(snapshot.sizes)},
             {"unreadable", std::move(unreadable)}};
}

void from_json(const Json& j, Snapshot& snapshot) {
    snapshot.date = json::number(j, "date");
    snapshot.used = json::int64(j, "used");
    snapshot.sizes = json::sizeMap(j, "sizes");
    const Json& unreadable = json::member(j, "unreadable");
    // Iterating a JSON scalar yields the value itself, so without this check a lone string would
    // pass as a list of one path.
    if (!unreadable.is_array()) throw DecodeError("unreadable: expected a list");
    // The caller may pass a snapshot that already holds paths; the loop only appends.
    snapshot.unreadable.clear();
    for (const Json& path : unreadable)
        snapshot.unreadable.push_back(json::pathOfText(json::toString(path, "unreadable")));
}

}  // namespace corvalen
