// The tallies of one walk task, or of a whole run (whose main accumulator also receives what planning
// finds). One accumulator is used by one thread at a time; the run merges the tasks' ones at the end.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/file_kind.h"
#include "model/report_rows.h"
#include "scanning/path_set.h"
#include "scanning/project_rules.h"

namespace corvalen {

// A file with two or more hard links, as one walk task counted it, with the links of it the task met. On
// Linux a file is (device, inode).
struct Link {
    uint64_t inode = 0;
    int64_t size = 0;  // allocated bytes
    std::string path;  // display path of the link the task counted
    int64_t device = 0;
    FileKind kind = FileKind::other;  // the class this copy was counted in
    uint32_t linkCount = 0;           // the file's hard links as listed (0: not known)
    // The links of the file the task met (the counted one too), and the length of the leading part of
    // `path` that holds them all (0: `path` itself, while it is the one). What moving a folder frees
    // depends on every link inside it; the task keeps one record per file however many it meets.
    uint32_t met = 1;
    uint32_t reach = 0;

    // The path, or the folder, that holds every link met.
    std::string_view shared() const {
        return reach == 0 ? std::string_view(path) : std::string_view(path).substr(0, reach);
    }
    // Counts `links` more links of the file, in `folder` or below it.
    void meet(uint32_t links, std::string_view folder);
    bool operator==(const Link&) const = default;
};

// (device, inode) of a hard-linked file.
struct FileId {
    int64_t device = 0;
    uint64_t inode = 0;
    bool operator==(const FileId&) const = default;
};

struct FileIdHash {
    size_t operator()(const FileId& id) const noexcept {
        uint64_t h =
            id.inode * 0x9E3779B97F4A7C15ULL ^ (static_cast<uint64_t>(id.device) + 0x632BE59BD9B4E019ULL);
        h ^= h >> 31;
        return static_cast<size_t>(h * 0xBF58476D1CE4E5B9ULL);
    }
};

// The large-file row of a listed entry (DirEntry, DirectoryReader::Item) at `path`, of `allocated` bytes:
// with its links, and which file it is, where it has several.
template <class Entry>
LargeFile largeFileOf(std::string path, int64_t allocated, const Entry& entry) {
    LargeFile file{std::move(path), allocated, entry.modified, entry.accessed};
    if (entry.linkCount >= 2) {
        file.links = entry.linkCount;
        file.device = entry.device;
        file.inode = entry.inode;
    }
    return file;
}

class Accumulator final {
  public:
    static constexpr size_t kTaskSampleLimit = 50;  // denied samples one accumulator keeps itself
    static constexpr size_t kRunSampleLimit = 400;  // after merging

    std::vector<LargeFile> largeFiles;      // files of at least the large-file threshold, in the order seen
    std::vector<ProjectJunk> projectJunk;   // project build output found
    std::array<int64_t, 13> typeBytes{};    // allocated bytes per FileKind (raw value as index)
    std::array<int64_t, 13> typeFiles{};    // files per FileKind
    int64_t denied = 0;                     // folders not listed (failure or the depth limit)
    std::vector<std::string> deniedSample;  // their display paths: this accumulator's first 50
    std::vector<Link> links;  // hard-linked files, each file once per task, with the links of it met
    // Hard-linked files this task has counted: their record in `links`.
    std::unordered_map<FileId, uint32_t, FileIdHash> seenInodes;
    // A part of a walk handed to another thread meets files the walk counted before the part began: how
    // many of their links it met, for their records once the part is merged. Those records lie outside the
    // part's folder, so the folder that holds every link met is the same wherever inside it they were.
    std::unordered_map<FileId, uint32_t, FileIdHash> metBefore;
    Timings timings;  // walk seconds of folders one to three levels below the task

    // Counts a denied folder; samples its display path while fewer than 50 are held.
    void deny(std::string_view displayPath);

    // Merges another task's tallies into this one: large files and project junk appended in order,
    // classes added, denied added with samples appended up to 400, links moved over (the other's links
    // and seen files are emptied). Timings are not merged (the run does that itself).
    void absorb(Accumulator& other);

    // Counts `bytes` and one file in a class (saturating).
    void addToKind(FileKind kind, int64_t bytes);

    // Totals per class with at least one byte, largest first (equal sizes in raw-value order).
    std::vector<TypeTotal> typeTotals() const;
};

}  // namespace corvalen
