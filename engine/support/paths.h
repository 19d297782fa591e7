// Small path-text helpers shared by the scanner, the rules and the actions. Paths are byte strings
// ("/"-separated); nothing here touches the disk. Any thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corvalen {

inline constexpr int64_t MB = 1'048'576;
inline constexpr int64_t GB = 1'073'741'824;

// `path` without the slashes it ends with; "/" stays "/" (and "//" becomes it).
std::string_view withoutTrailingSlashes(std::string_view path);

// The text after the last "/"; the whole text without "/"; "/" when nothing follows the last "/" (so a
// file's path with a slash after it names no file). lastComponent(withoutTrailingSlashes(path)) is the
// last name of a folder written with its slash.
std::string_view lastComponent(std::string_view path);

// path + "/" + name, or path + name when path already ends with "/".
std::string joinPath(std::string_view path, std::string_view name);

// The text before the last "/"; "/" when that is the first character; "" when there is no "/".
std::string_view parentPath(std::string_view path);

// The non-empty components between slashes ("/a//b/" gives a, b).
std::vector<std::string_view> pathComponents(std::string_view path);

// A path as the user or an assistant writes one, in the form the scan names it: a leading "~" alone or
// before "/" stands for `home`, a run of slashes is one and a trailing slash goes ("/" stays). "~name" and
// other text keep their characters.
std::string homeExpanded(std::string_view path, std::string_view home);

// True when `path` is `folder` or lies below it (folder + "/" ...).
bool isSameOrInside(std::string_view path, std::string_view folder);

// The length of the longest path that absolute paths `a` and `b` both are or lie in: `a`'s leading part
// that is a folder of both ("/" at least), or all of `a` when the two are one.
size_t sharedFolderLength(std::string_view a, std::string_view b);

// The entry of `listed` (a set or map keyed by path) that is `path` or its nearest folder above it, or
// listed.end(): walks up `path` in place, one string and no list of components ("/" itself is not looked up).
template <class Listed>
typename Listed::const_iterator listedAtOrAbove(const Listed& listed, std::string path) {
    while (!path.empty()) {
        if (auto found = listed.find(path); found != listed.end()) return found;
        const size_t slash = path.rfind('/');
        if (slash == std::string::npos || slash == 0) break;
        path.resize(slash);
    }
    return listed.end();
}

}  // namespace corvalen
