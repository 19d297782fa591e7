#include "analysis/hidden_paths.h"

#include <utility>

namespace corvalen {

namespace {

// The entry of `removed` that is `s` or its nearest ancestor, walking up `s` in place.
const std::string* removedAtOrAbove(const std::set<std::string>& removed, std::string s) {
    while (!s.empty()) {
        if (auto found = removed.find(s); found != removed.end()) return &*found;
        size_t slash = s.rfind('/');
        if (slash == std::string::npos || slash == 0) return nullptr;
        // Cutting in place keeps the walk to one string and no list of components.
        s.resize(slash);
    }
    return nullptr;
}

}  // namespace

bool HiddenPaths::contains(std::string_view path) const {
    std::string s(path);
    if (kept.contains(s)) return true;
    if (removed.empty()) return false;
    return removedAtOrAbove(removed, std::move(s)) != nullptr;
}

const std::string* HiddenPaths::removedAt(std::string_view path) const {
    if (removed.empty()) return nullptr;
    return removedAtOrAbove(removed, std::string(path));
}

}  // namespace corvalen
