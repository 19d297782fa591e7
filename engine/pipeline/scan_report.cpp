/*
 * Turns a ScanReport into a JSON object and back. The two functions mirror each other key by key,
 * so a key renamed, added or retyped in one needs the same change in the other, or saved reports
 * stop loading. Nested values such as the tree and the rows go through the conversions of their
 * own types.
 */
#include "pipeline/scan_report.h"

namespace corvalen {

void to_json(Json& j, const ScanReport& r) {
    // Starts from a fresh object, so keys that j held before are gone; an old "changes" could
    // otherwise outlive a report that has none.
    j = Json::object();
    j["version"] = r.version;
    j["date"] = r.date;
    j["duration"] = r.duration;
    // A Linux path is bytes and need not be UTF-8, so the home folder goes through putBytes and
    // must be read with json::bytes.
    json::putBytes(j, "home", r.home);
    j["disk"] = r.disk;
    j["scannedBytes"] = r.scannedBytes;
    j["fileCount"] = r.fileCount;
    j["tree"] = r.tree;
    j["buckets"] = r.buckets;
    j["hotspots"] = r.hotspots;
    j["items"] = r.items;
    j["largeFiles"] = r.largeFiles;
    j["types"] = r.types;
    json::putOptional(j, "changes", r.changes);
    j["deniedCount"] = r.deniedCount;
    j["taskCount"] = r.taskCount;
}

namespace {
template <class T>
std::vector<T> list(const Json& j, std::string_view key) {
    const Json& value = json::member(j, key);
    // Checked before the conversion so that the error names the key: an object under "buckets"
    // throws "buckets: expected a list".
    if (!value.is_array()) throw DecodeError(std::string(key) + ": expected a list");
    return value.get<std::vector<T>>();
}
}  // namespace

// Fields are assigned straight into r as they are decoded. A throw at "items" leaves the new tree
// beside the old items, so after an exception r must not be used.
void from_json(const Json& j, ScanReport& r) {
    r.version = json::int64(j, "version");
    r.date = json::number(j, "date");
    r.duration = json::number(j, "duration");
    r.home = json::bytes(j, "home");
    r.disk = json::get<DiskInfo>(j, "disk");
    r.scannedBytes = json::int64(j, "scannedBytes");
    r.fileCount = json::int64(j, "fileCount");
    r.tree = json::get<DiskNode>(j, "tree");
    r.buckets = list<Bucket>(j, "buckets");
    r.hotspots = list<Hotspot>(j, "hotspots");
    r.items = list<CleanupItem>(j, "items");
    r.largeFiles = list<LargeFile>(j, "largeFiles");
    r.types = list<TypeTotal>(j, "types");
    r.changes = json::getOptional<ChangeSummary>(j, "changes");
    r.deniedCount = json::int64(j, "deniedCount");
    r.taskCount = json::int64(j, "taskCount");
}

}  // namespace corvalen
