#include "model/report_rows.h"

#include "support/saturating.h"

namespace corvalen {

int64_t DiskInfo::used() const {
    return subtractingSaturated(total, free);
}

int64_t DiskInfo::purgeable() const {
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
}

void from_json(const Json& j, LargeFile& v) {
    v.path = json::bytes(j, "path");
    v.size = json::int64(j, "size");
    v.modified = json::int64(j, "modified");
    v.accessed = json::int64(j, "accessed");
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
    v.reservedForRoot = json::optionalInt64(j, "reservedForRoot").value_or(0);
}

}  // namespace corvalen
