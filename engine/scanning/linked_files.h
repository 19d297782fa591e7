// The hard-linked files a scan met, for what moving a folder would free. A file with several links keeps
// its blocks while any link is left: moving a folder frees it only when every one of its links lies inside
// (the links met there, counted against the file's link count). Links the scan never met (outside it, on a
// device it does not cover, in a folder it could not read) therefore keep the file. The tree counts each
// file once, at its first counted link by path; the walk's own folder sizes count it once per task. Plain
// value; any thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "scanning/accumulator.h"

namespace corvalen {

class LinkedFiles {
  public:
    LinkedFiles() = default;
    // From every link the scan met (Accumulator::links of the whole run).
    explicit LinkedFiles(std::vector<Link> links);

    bool empty() const { return entries_.empty(); }

    // Bytes that the walk's sizes of the folder at `path` count beyond the tree's: counted links of files
    // whose bytes the tree keeps at another link. A size taken during the walk, less these, is the tree's.
    int64_t countedAgain(std::string_view path) const;

    // Bytes the tree counts at `path` (the item and everything below it) that moving it would not free:
    // files the tree counts there with a link outside.
    int64_t keptElsewhere(std::string_view path) const;

    // What moving the item at `path`, of `size` in the tree, frees. Never more than `size`, never below 0.
    int64_t freeable(std::string_view path, int64_t size) const;

    bool operator==(const LinkedFiles&) const = default;

  private:
    enum class Role : uint8_t { kept, counted, seen };
    struct Entry {
        std::string path;
        uint32_t file = 0;  // index into files_
        Role role = Role::seen;
        bool operator==(const Entry&) const = default;
    };
    struct File {
        int64_t size = 0;
        uint32_t links = 0;  // the most links the file was listed with
        bool operator==(const File&) const = default;
    };

    // Calls visit(entry) for the entries of the item at `path` and of everything below it.
    template <class Visit>
    void forEachInside(std::string_view path, const Visit& visit) const;

    std::vector<Entry> entries_;  // by path
    std::vector<File> files_;
};

}  // namespace corvalen
