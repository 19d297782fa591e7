/*
 * Converts the report's rows and volume figures to and from JSON, and works out how much space
 * moving a set of large files would free. Hard links make the second part more than a sum: files
 * are grouped by device and inode, the distinct paths of each group are counted, and the count is
 * compared with the file's number of links. The shares, their total and the count of files held by
 * outside links all rest on that comparison.
 */
#include "model/report_rows.h"

#include <algorithm>
#include <map>
#include <set>
#include <string_view>
#include <utility>

#include "support/saturating.h"

namespace corvalen {

int64_t DiskInfo::used() const {
    return subtractingSaturated(total, free);
}

int64_t DiskInfo::purgeable() const {
    // The difference is negative when less is available than free; that reads as nothing
    // purgeable.
    int64_t difference = subtractingSaturated(availableForImportant, free);
    return difference < 0 ? 0 : difference;
}

void to_json(Json& j, const TypeTotal& v) {
    j = Json{{"kind", static_cast<int>(v.kind)}, {"size", v.size}, {"files", v.files}};
}

void from_json(const Json& j, TypeTotal& v) {
    auto kind = fileKindFromRaw(json::int64(j, "kind"));
    if (!kind) throw DecodeError("kind: unknown file kind");
    v.kind = *kind;
    v.size = json::int64(j, "size");
    v.files = json::int64(j, "files");
}

void to_json(Json& j, const LargeFile& v) {
    j = Json{{"size", v.size}, {"modified", v.modified}, {"accessed", v.accessed}};
    json::putBytes(j, "path", v.path);
    // Device and inode matter only for telling links of one file apart, so a file with a single
    // link is written without them.
    if (v.links > 1) {
        j["links"] = v.links;
        j["device"] = v.device;
        j["inode"] = v.inode;
    }
}

void from_json(const Json& j, LargeFile& v) {
    v.path = json::bytes(j, "path");
    v.size = json::int64(j, "size");
    v.modified = json::int64(j, "modified");
    v.accessed = json::int64(j, "accessed");
    const int64_t links = json::optionalInt64(j, "links").value_or(1);
    // Clamped before narrowing: a 0 or negative count becomes 1, and one above 32 bits becomes the
    // largest value instead of wrapping to a small one.
    v.links = static_cast<uint32_t>(std::clamp<int64_t>(links, 1, UINT32_MAX));
    // Identity is dropped for a single link even when the JSON holds one, matching what the writer
    // stores.
    v.device = v.links > 1 ? json::optionalInt64(j, "device").value_or(0) : 0;
    v.inode = v.links > 1 ? json::optionalUInt64(j, "inode").value_or(0) : 0;
}

namespace {

using FileIdentity = std::pair<int64_t, uint64_t>;

// The files of several links among `files`, by identity, with how many of their links (distinct paths) are
// there.
std::map<FileIdentity, size_t> linksAmong(std::span<const LargeFile> files) {
    // A set of paths, so that one link listed twice is not taken for two. The views point into
    // `files`, and only the counts leave this function.
    std::map<FileIdentity, std::set<std::string_view>> paths;
    for (const LargeFile& file : files)
        if (file.links > 1) paths[{file.device, file.inode}].insert(file.path);
    std::map<FileIdentity, size_t> counts;
    for (const auto& [identity, names] : paths) counts.emplace(identity, names.size());
    return counts;
}

}  // namespace

std::vector<int64_t> largeFileShares(std::span<const LargeFile> files) {
    const std::map<FileIdentity, size_t> among = linksAmong(files);
    std::set<FileIdentity> counted;
    std::vector<int64_t> shares(files.size(), 0);
    for (size_t i = 0; i < files.size(); ++i) {
        const LargeFile& file = files[i];
        const FileIdentity identity{file.device, file.inode};
        // With 3 links of a 100-byte file, listing all three gives 100, 0, 0, and listing two
        // gives 0, 0. The insert succeeds only for the first entry of an identity, and runs only
        // when no link is left outside. at() finds its key because linksAmong saw the same files.
        const bool freed =
            file.links <= 1 || (among.at(identity) >= file.links && counted.insert(identity).second);
        // A negative size counts as 0, so it cannot lower the total.
        if (freed) shares[i] = std::max<int64_t>(0, file.size);
    }
    return shares;
}

int64_t largeFilesFreed(std::span<const LargeFile> files) {
    return saturatedSum(largeFileShares(files), [](int64_t share) { return share; });
}

// Counts entries, not distinct files: two listed links of a file with three add 2.
size_t largeFilesKeptByLinks(std::span<const LargeFile> files) {
    const std::map<FileIdentity, size_t> among = linksAmong(files);
    return static_cast<size_t>(std::count_if(files.begin(), files.end(), [&](const LargeFile& file) {
        return file.links > 1 && among.at({file.device, file.inode}) < file.links;
    }));
}

void to_json(Json& j, const Bucket& v) {
    j = Json{{"key", v.key}, {"label", v.label}, {"size", v.size}};
}

void from_json(const Json& j, Bucket& v) {
    v.key = json::string(j, "key");
    v.label = json::string(j, "label");
    v.size = json::int64(j, "size");
}

void to_json(Json& j, const Hotspot& v) {
    j = Json{{"size", v.size}, {"isFile", v.isFile}};
    json::putBytes(j, "path", v.path);
}

void from_json(const Json& j, Hotspot& v) {
    v.path = json::bytes(j, "path");
    v.size = json::int64(j, "size");
    v.isFile = json::boolean(j, "isFile");
}

void to_json(Json& j, const DiskInfo& v) {
    j = Json{{"volumeName", v.volumeName},
             {"total", v.total},
             {"free", v.free},
             {"availableForImportant", v.availableForImportant},
             {"dataVolumeUsed", v.dataVolumeUsed},
             {"fullDiskAccess", v.fullDiskAccess},
             {"reservedForRoot", v.reservedForRoot}};
}

void from_json(const Json& j, DiskInfo& v) {
    v.volumeName = json::string(j, "volumeName");
    v.total = json::int64(j, "total");
    v.free = json::int64(j, "free");
    v.availableForImportant = json::int64(j, "availableForImportant");
    v.dataVolumeUsed = json::int64(j, "dataVolumeUsed");
    v.fullDiskAccess = json::boolean(j, "fullDiskAccess");
    // Unlike the other fields this one may be absent, and then overwrites any earlier value with
    // 0.
    v.reservedForRoot = json::optionalInt64(j, "reservedForRoot").value_or(0);
}

}  // namespace corvalen
