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

// A file with two or more hard links as a record with its whole path: the form tests and small callers
// give. On Linux a file is (device, inode).
struct Link {
    uint64_t inode = 0;
    int64_t size = 0;  // allocated bytes
    std::string path;  // display path of the link the task counted
    int64_t device = 0;
    FileKind kind = FileKind::other;  // the class this copy was counted in
    uint32_t linkCount = 0;           // the file's hard links as listed (0: not known)
    // The links of the file the task met (the counted one too), and the length of the leading part of
    // `path` that holds them all (0: `path` itself, while it is the one).
    uint32_t met = 1;
    uint32_t reach = 0;

    // The path, or the folder, that holds every link met.
    std::string_view shared() const {
        return reach == 0 ? std::string_view(path) : std::string_view(path).substr(0, reach);
    }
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

// A hard-linked file as one walk task counted it, in a few words: its counted link is a folder of the
// task's table and a name there. One record per file and task, however many of its links the task meets.
struct LinkRecord {
    uint64_t inode = 0;
    int64_t device = 0;
    int64_t size = 0;        // allocated bytes
    uint32_t folder = 0;     // index into LinkTable::folders
    uint32_t name = 0;       // offset of the link's name (ended by a NUL) in LinkTable::names
    uint32_t linkCount = 0;  // the file's hard links as listed (0: not known)
    uint32_t met = 1;        // links of the file the task met, the counted one too
    // The length of the leading part of the link's path that holds every link met (0: the path itself).
    uint32_t reach = 0;
    FileKind kind = FileKind::other;  // the class this copy was counted in

    FileId id() const { return {device, inode}; }
    bool operator==(const LinkRecord&) const = default;
};

// The hard-linked files one task (or a whole run's part of planning) counted: records, the folders that
// hold their counted links, and the names of those links. Folders are stored once, however many links
// they hold. While the walk goes on, records are found by file through an open-addressing index; sealing
// (at the end of a task, on its own thread) sorts the folders by path, groups the records by folder and
// drops the index.
class LinkTable {
  public:
    static constexpr uint32_t kNoRecord = UINT32_MAX;

    std::vector<std::string> folders;
    std::string names;
    std::vector<LinkRecord> records;
    // Once sealed: the records of folders[k] are records[starts[k]] up to records[starts[k + 1]].
    std::vector<uint32_t> starts;

    size_t size() const { return records.size(); }
    bool empty() const { return records.empty(); }
    bool sealed() const { return !starts.empty(); }

    // Adds a folder; its index.
    uint32_t addFolder(std::string_view path);
    // Adds a record (its folder set) for the link `name`; with `indexed`, find() finds it by its file (one
    // record per file then). Its index.
    uint32_t add(const LinkRecord& record, std::string_view name, bool indexed = true);
    // The indexed record of a file, or kNoRecord.
    uint32_t find(const FileId& id) const;
    bool contains(const FileId& id) const { return find(id) != kNoRecord; }
    // Counts `links` more links of the record's file, in `folder` or below it.
    void meet(uint32_t record, uint32_t links, std::string_view folder);
    // Moves another table's records, folders and names in after these, indexed as they were there.
    void append(LinkTable&& other);
    void seal();

    std::string_view folderOf(const LinkRecord& record) const { return folders[record.folder]; }
    std::string_view nameOf(const LinkRecord& record) const { return names.c_str() + record.name; }
    // The record's link path, into `out`.
    void pathOf(const LinkRecord& record, std::string& out) const;
    std::string pathOf(const LinkRecord& record) const {
        std::string out;
        pathOf(record, out);
        return out;
    }
    // The path, or the folder, that holds every link met (`scratch` may hold it).
    std::string_view shared(const LinkRecord& record, std::string& scratch) const;

    // The same records, folders and names (the index is left out).
    bool operator==(const LinkTable& other) const {
        return folders == other.folders && names == other.names && records == other.records &&
               starts == other.starts;
    }

  private:
    void insert(uint32_t record);
    void grow();

    std::vector<uint32_t> slots_;  // record index + 1; 0 empty
    size_t indexed_ = 0;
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
    LinkTable links;  // hard-linked files this task counted, each once, with the links of it met
    std::vector<LinkTable> linkRuns;  // the tables of the tasks absorbed, as they were
    // A part of a walk handed to another thread meets files the walk counted before the part began: how
    // many of their links it met, for their records once the part is merged. Those records lie outside the
    // part's folder, so the folder that holds every link met is the same wherever inside it they were.
    std::unordered_map<FileId, uint32_t, FileIdHash> metBefore;
    Timings timings;  // walk seconds of folders one to three levels below the task

    // Counts a denied folder; samples its display path while fewer than 50 are held.
    void deny(std::string_view displayPath);

    // Merges another task's tallies into this one: large files and project junk appended in order,
    // classes added, denied added with samples appended up to 400, the other's link tables moved over
    // whole into `linkRuns` (its own are emptied). Timings are not merged (the run does that itself).
    void absorb(Accumulator& other);

    // Counts `bytes` and one file in a class (saturating).
    void addToKind(FileKind kind, int64_t bytes);

    // Totals per class with at least one byte, largest first (equal sizes in raw-value order).
    std::vector<TypeTotal> typeTotals() const;
};

}  // namespace corvalen
