/*
 * Decides whether a path is hidden by an exact lookup among the kept paths and an upward search
 * through the removed ones.
 */
#include "analysis/hidden_paths.h"

#include <utility>

#include "support/paths.h"

namespace corvalen {

bool HiddenPaths::contains(std::string_view path) const {
    std::string s(path);
    if (kept.contains(s)) return true;
    if (removed.empty()) return false;
    return listedAtOrAbove(removed, std::move(s)) != removed.end();
}

const std::string* HiddenPaths::removedAt(std::string_view path) const {
    if (removed.empty()) return nullptr;
    const auto found = listedAtOrAbove(removed, std::string(path));
    // Points into `removed`, so it dangles once that entry is erased.
    return found == removed.end() ? nullptr : &*found;
}

}  // namespace corvalen
