// The hard-linked files a scan met, for what moving a folder would free. A file with several links keeps
// its blocks while any link is left: moving a folder frees it only when every one of its links lies inside
// (the links met there, counted against the file's link count). Links the scan never met (outside it, on a
// device it does not cover, in a folder it could not read) therefore keep the file. The tree counts each
// file once, at its first counted link by path; the walk's own folder sizes count it once per task. Kept
// per file and per task that counted it, never per link. Plain value; any thread.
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
    // From the records of the whole run (Accumulator::links of every task, each file once per task).
    explicit LinkedFiles(std::vector<Link> links);

    bool empty() const { return kept_.empty(); }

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
    // A file where the tree counts it: the path of that link, and the leading part of it that holds every
    // link met (all of them, when `met` reaches `links`).
    struct Kept {
        std::string path;
        int64_t size = 0;
        uint32_t reach = 0;  // 0: the path itself
        bool whole = false;  // every link of the file was met
        bool operator==(const Kept&) const = default;
    };
    // A link another task counted as well.
    struct Again {
        std::string path;
        int64_t size = 0;
        bool operator==(const Again&) const = default;
    };

    std::vector<Kept> kept_;    // by path
    std::vector<Again> again_;  // by path
};

}  // namespace corvalen
