/*
 * Cuts, joins and compares path text by looking for slashes alone, so "." and ".." are ordinary
 * names here. The functions returning string_view mostly hand back pieces of the caller's text,
 * which must outlive them; joinPath and homeExpanded build new strings.
 */
#include "support/paths.h"

#include <algorithm>

namespace corvalen {

std::string_view withoutTrailingSlashes(std::string_view path) {
    while (path.size() > 1 && path.ends_with('/')) path.remove_suffix(1);
    return path;
}

std::string_view lastComponent(std::string_view path) {
    size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return path;
    std::string_view rest = path.substr(slash + 1);
    return rest.empty() ? std::string_view("/") : rest;
}

std::string joinPath(std::string_view path, std::string_view name) {
    std::string joined;
    joined.reserve(path.size() + name.size() + 1);
    joined.append(path);
    if (!path.ends_with('/')) joined.push_back('/');
    joined.append(name);
    return joined;
}

std::string_view parentPath(std::string_view path) {
    size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return {};
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::vector<std::string_view> pathComponents(std::string_view path) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    // The bound includes path.size() so that the last component is taken too; the step past the
    // end then stops the loop.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        if (slash > start) parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}

std::string homeExpanded(std::string_view path, std::string_view home) {
    std::string expanded;
    if (path == "~" || path.starts_with("~/")) {
        expanded = home;
        path.remove_prefix(1);
    }
    expanded.reserve(expanded.size() + path.size());
    // A slash is dropped when the text so far already ends with one, so home "/u/" and "~/x" give
    // "/u/x".
    for (char c : path)
        if (c != '/' || expanded.empty() || expanded.back() != '/') expanded += c;
    expanded.resize(withoutTrailingSlashes(expanded).size());
    return expanded;
}

bool isSameOrInside(std::string_view path, std::string_view folder) {
    if (!path.starts_with(folder)) return false;
    if (path.size() == folder.size()) return true;
    // The character after the prefix must be a slash, or "/ab" would count as inside "/a".
    return folder.ends_with('/') || path[folder.size()] == '/';
}

size_t sharedFolderLength(std::string_view a, std::string_view b) {
    const size_t same =
        static_cast<size_t>(std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin());
    if (same == a.size() && (same == b.size() || b[same] == '/')) return same;
    if (same == b.size() && a[same] == '/') return same;
    // The texts part inside a name, so the length goes back to the last shared slash: "/a/bc" and
    // "/a/bd" agree for 4 characters and give 2, "/a".
    const size_t slash = same == 0 ? std::string_view::npos : a.rfind('/', same - 1);
    return slash == std::string_view::npos || slash == 0 ? std::min<size_t>(1, a.size()) : slash;
}

}  // namespace corvalen
