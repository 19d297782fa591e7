// Which suggestions and files the user no longer wants to see: kept paths (each hides exactly itself) and
// paths already moved to the Trash (each hides itself and everything below it). Plain value; any thread.
#pragma once

#include <set>
#include <string>
#include <string_view>

namespace corvalen {

struct HiddenPaths {
    std::set<std::string> kept;
    std::set<std::string> removed;

    bool operator==(const HiddenPaths&) const = default;

    // True when `path` is kept, or it or one of its ancestors (whole components, the root "/" excluded)
    // was removed. One set lookup per component.
    bool contains(std::string_view path) const;
    // The entry of `removed` that hides `path`: the path itself or its nearest ancestor there (as above), or
    // nullptr when none does.
    const std::string* removedAt(std::string_view path) const;
};

}  // namespace corvalen
