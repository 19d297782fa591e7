// The hard-linked files a scan met, for what moving a folder would free. A file with several links keeps
// its blocks while any link is left: moving a folder frees it only when every one of its links lies inside
// (the links met there, counted against the file's link count). Links the scan never met (outside it, on a
// device it does not cover, in a folder it could not read) therefore keep the file. The tree counts each
// file once, at its first counted link by path; the walk's own folder sizes count it once per task.
//
// Kept per file and per task that counted it, in a few words each: the folder of the link (stored once per
// folder and task) and its name. Folders are found by path in the tasks' sorted folder lists, merged once.
// Plain value; any thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "scanning/accumulator.h"

namespace corvalen {

class LinkedFiles {
  public:
    // Hears of each further link of a file, which the tree does not count: its path and its record.
    using Again = std::function<void(std::string_view path, const LinkRecord& record)>;

    LinkedFiles() = default;
    // From records with whole paths (each file once per task).
    explicit LinkedFiles(std::vector<Link> links);
    // From the link tables of the whole run; `again` (may be empty) is called for every link of a file
    // other than the one the tree keeps. Linear in the records, apart from merging the tables' folders.
    LinkedFiles(std::vector<LinkTable> tables, const Again& again);

    // Records with whole paths as one table.
    static LinkTable tableOf(const std::vector<Link>& links);

    bool empty() const { return runs_.empty(); }

    // Bytes that the walk's sizes of the folder at `path` count beyond the tree's: files counted there by
    // a task whose bytes the tree keeps at another link. A size taken during the walk, less these, is the
    // tree's.
    int64_t countedAgain(std::string_view path) const;

    // Bytes the tree counts at `path` (the item and everything below it) that moving it would not free:
    // files the tree counts there with a link outside, or with links the scan never met.
    int64_t keptElsewhere(std::string_view path) const;

    // What moving the item at `path`, of `size` in the tree, frees. Never more than `size`, never below 0.
    int64_t freeable(std::string_view path, int64_t size) const;

    bool operator==(const LinkedFiles&) const = default;

  private:
    enum State : uint8_t { kKept = 1, kWhole = 2 };  // neither: counted again
    // A counted link: where the tree counts the file (kKept), with the leading part of its path that holds
    // every link met (`reach` as in LinkRecord), or a link another task counted as well.
    struct Entry {
        int64_t size = 0;
        uint32_t name = 0;
        uint32_t reach = 0;
        uint8_t state = 0;
        bool operator==(const Entry&) const = default;
    };
    struct Run {
        std::vector<std::string> folders;  // by path
        std::string names;
        std::vector<uint32_t>
            starts;  // the entries of folders[k]: entries[starts[k]] to entries[starts[k + 1]]
        std::vector<Entry> entries;
        bool operator==(const Run&) const = default;
    };
    struct FolderRef {
        uint32_t run = 0;
        uint32_t folder = 0;
        bool operator==(const FolderRef&) const = default;
    };

    std::string_view folder(const FolderRef& ref) const { return runs_[ref.run].folders[ref.folder]; }
    // Calls visit(run, entry, folder path) for the entries at `path` and below it.
    template <class Visit>
    void forEachInside(std::string_view path, const Visit& visit) const;

    std::vector<Run> runs_;
    std::vector<FolderRef> order_;  // every run's folders, by path
};

}  // namespace corvalen
