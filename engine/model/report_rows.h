// Rows of a scan report (totals per file kind, large files, storage buckets, hotspots) and the volume
// figures. Plain values; JSON keys are the field names, every field required on reading but the volume's
// reservedForRoot, which reports written before it existed lack (read as 0), and a large file's links,
// device and inode (written for a file of several links only; read as one link).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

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
    // The file's hard links, and which file it is where it has several: its blocks stay while any link
    // does, so moving this name alone frees nothing (largeFilesFreed).
    uint32_t links = 1;
    int64_t device = 0;
    uint64_t inode = 0;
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

// What moving each of `files` together frees, in order: a file of one link its size; a file of several
// links only when every one of them is among `files` (its size, at the first of them; 0 at the others), and
// 0 when any link stays behind. A file given twice under one path counts once.
std::vector<int64_t> largeFileShares(std::span<const LargeFile> files);
// Their saturating sum: what moving `files` frees.
int64_t largeFilesFreed(std::span<const LargeFile> files);
// How many of `files` have hard links outside them: moving those frees nothing.
size_t largeFilesKeptByLinks(std::span<const LargeFile> files);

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
