#include "analysis/hidden_paths.h"

namespace corvalen {

bool HiddenPaths::contains(std::string_view path) const {
    std::string s(path);
    if (kept.contains(s)) return true;
    if (removed.empty()) return false;
    while (!s.empty()) {
        if (removed.contains(s)) return true;
        size_t slash = s.rfind('/');
        if (slash == std::string::npos || slash == 0) return false;
        // Cutting in place keeps the walk to one string and no list of components.
        s.resize(slash);
    }
    return false;
}

}  // namespace corvalen
