#include "storage/keep_list.h"

#include <vector>

namespace corvalen {

std::set<std::string> KeepList::paths() const {
    auto list = store_.load<std::vector<std::string>>(Store::File::keep);
    if (!list) return {};
    return std::set<std::string>(list->begin(), list->end());
}

std::set<std::string> KeepList::set(const std::string& path, bool kept) const {
    return store_.withLock(Store::File::keep, [&] {
        auto current = paths();
        if (kept)
            current.insert(path);
        else
            current.erase(path);
        store_.save(std::vector<std::string>(current.begin(), current.end()), Store::File::keep);
        return current;
    });
}

}  // namespace corvalen
