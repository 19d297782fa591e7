// Rows of a scan report (totals per file kind, large files, storage buckets, hotspots) and the volume
// figures. Plain values; JSON keys are the field names, every field required on reading but the volume's
// reservedForRoot, which reports written before it existed lack (read as 0).
#pragma once

#include <cstdint>
#include <string>

#include "model/file_kind.h"
#include "support/json_coding.h"

namespace corvalen {

struct TypeTotal {
    FileKind kind = FileKind::other;
    int64_t size = 0;
    int64_t files = 0;
    bool operator==(const TypeTotal&) const = default;
};

struct LargeFile {
    std::string path;
    int64_t size = 0;
    int64_t modified = 0;
    int64_t accessed = 0;
    const std::string& id() const { return path; }
    bool operator==(const LargeFile&) const = default;
};

struct Bucket {
    std::string key;
    std::string label;
    int64_t size = 0;
    const std::string& id() const { return key; }
    bool operator==(const Bucket&) const = default;
};

struct Hotspot {
    std::string path;
    int64_t size = 0;
    bool isFile = false;
    const std::string& id() const { return path; }
    bool operator==(const Hotspot&) const = default;
};

struct DiskInfo {
    std::string volumeName;
    int64_t total = 0;
    int64_t free = 0;
    int64_t availableForImportant = 0;
    int64_t dataVolumeUsed = 0;
    bool fullDiskAccess = false;
    // The free space only root may write (the file system's reserve), which neither `total` nor `free`
    // counts.
    int64_t reservedForRoot = 0;

    // total - free.
    int64_t used() const;
    // availableForImportant - free, or 0 when negative.
    int64_t purgeable() const;
    bool operator==(const DiskInfo&) const = default;
};

void to_json(Json& j, const TypeTotal& v);
void from_json(const Json& j, TypeTotal& v);
void to_json(Json& j, const LargeFile& v);
void from_json(const Json& j, LargeFile& v);
void to_json(Json& j, const Bucket& v);
void from_json(const Json& j, Bucket& v);
void to_json(Json& j, const Hotspot& v);
void from_json(const Json& j, Hotspot& v);
void to_json(Json& j, const DiskInfo& v);
void from_json(const Json& j, DiskInfo& v);

}  // namespace corvalen
