/*
 * Loads and saves the keep list as a whole on each call, turning JSON texts into raw paths on the
 * way in and back on the way out.
 */
#include "storage/keep_list.h"

#include <algorithm>
#include <vector>

#include "support/json_coding.h"

namespace corvalen {

std::set<std::string> KeepList::paths() const {
    auto list = store_.load<std::vector<std::string>>(Store::File::keep);
    if (!list) return {};
    std::set<std::string> paths;
    for (const std::string& text : *list) paths.insert(json::pathOfText(text));
    return paths;
}

std::set<std::string> KeepList::set(const std::string& path, bool kept) const {
    return store_.withLock(Store::File::keep, [&] {
        // Read inside the lock, so a change another process saved just before is built on, not
        // overwritten.
        auto current = paths();
        if (kept)
            current.insert(path);
        else
            current.erase(path);
        std::vector<std::string> texts;
        texts.reserve(current.size());
        for (const std::string& entry : current) texts.push_back(json::pathText(entry));
        // The set is ordered by raw path, which need not be the order of the texts.
        std::sort(texts.begin(), texts.end());
        store_.save(texts, Store::File::keep);
        return current;
    });
}

}  // namespace corvalen
