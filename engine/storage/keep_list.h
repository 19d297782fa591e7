// The user's list of paths never to suggest for cleanup, kept in "keep.json" (a sorted JSON array of
// paths, each as json::pathText writes it, so a name that is not UTF-8 stays kept). Never held in memory
// between calls; changes are read-modify-write under the file's lock.
#pragma once

#include <set>
#include <string>

#include "storage/store.h"

namespace corvalen {

class KeepList {
  public:
    explicit KeepList(Store store) : store_(std::move(store)) {}

    // The kept paths; empty when the file is absent or undecodable. Any thread.
    std::set<std::string> paths() const;

    // Adds or removes a path under the lock and returns the new set. Throws the store's errors.
    std::set<std::string> set(const std::string& path, bool kept) const;

  private:
    Store store_;
};

}  // namespace corvalen
