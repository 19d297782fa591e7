/*
 * Folds ASCII letter case, lists folders and finds the name under which the disk holds a path.
 * canonicalPath adds a text check to canonicalBytesPath, which resolves the folder with realPath
 * and then looks up the last component in that folder's listing with storedName. Failures come
 * back as an empty optional or an empty list, without the reason.
 */
#include "platform/file_names.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvalen::platform {

namespace {
// Written out because tolower depends on the locale. The bytes of a multi-byte UTF-8 character lie
// outside A-Z and pass unchanged, so folding cannot break a character.
char lowered(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The entry of `folder` that `name` reaches, as the folder stores it: `name` itself when it is listed, else
// (on a case-insensitive file system) the listed name of the same item.
std::optional<std::string> storedName(const std::string& folder, const std::string& name) {
    // The item check and the listing both work from this one descriptor, so they see the same
    // folder even if its path is renamed in between.
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    // The link itself is examined, not its target, so a dangling link still counts as existing and
    // its inode can match the listing.
    if (::fstatat(fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        ::close(fd);
        return std::nullopt;
    }
    // On success the stream owns fd and closedir closes it; only when this fails must fd be closed
    // directly.
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return std::nullopt;
    }
    std::optional<std::string> sameItem;
    while (dirent* entry = ::readdir(dir)) {
        std::string_view listed(entry->d_name);
        // An exact name wins without an inode comparison, which matters for a mount point, where
        // d_ino can differ from st_ino.
        if (listed == name) {
            ::closedir(dir);
            return name;
        }
        // The inode alone is not enough, since hard links in one folder share it. With "readme"
        // asked for and "README" listed for the same inode, "README" is remembered, but the walk
        // goes on because an exact match may still follow.
        if (!sameItem && entry->d_ino == st.st_ino && asciiEqualIgnoringCase(listed, name))
            sameItem = std::string(listed);
    }
    ::closedir(dir);
    return sameItem;
}
}  // namespace

std::string asciiLowercased(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = lowered(c);
    return result;
}

bool asciiEqualIgnoringCase(std::string_view a, std::string_view b) {
    // Equal sizes also keep b[i] in range in the loop below.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (lowered(a[i]) != lowered(b[i])) return false;
    return true;
}

std::vector<std::string> entryNames(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return names;
    while (dirent* entry = ::readdir(dir)) {
        // This view points into the directory stream's entry, which the next readdir may
        // overwrite; emplace_back makes the copy that lasts.
        std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    ::closedir(dir);
    return names;
}

std::optional<std::string> realPath(const std::string& path) {
    // realpath requires room for PATH_MAX bytes when the caller supplies the buffer.
    char buffer[PATH_MAX];
    if (!::realpath(path.c_str(), buffer)) return std::nullopt;
    return std::string(buffer);
}

std::optional<std::string> realTextPath(const std::string& path) {
    auto resolved = realPath(path);
    if (resolved && !isValidUtf8(*resolved)) return std::nullopt;
    return resolved;
}

std::optional<std::string> canonicalBytesPath(std::string_view path) {
    // A NUL inside the path would cut it short at the c_str() calls, and a different item would be
    // looked up.
    if (path.empty() || path[0] != '/' || path.find('\0') != std::string_view::npos) return std::nullopt;
    size_t slash = path.rfind('/');
    std::string name(path.substr(slash + 1));
    // "/home/user/" leaves an empty name, and "." or ".." is not the stored name of an item, so
    // such paths are refused rather than normalised.
    if (name.empty() || name == "." || name == "..") return std::nullopt;
    // For "/etc" the slash is at 0 and the part before it is empty, so the folder has to be given
    // as "/".
    std::string folder = slash == 0 ? std::string("/") : std::string(path.substr(0, slash));
    auto real = realPath(folder);
    if (!real) return std::nullopt;
    auto stored = storedName(*real, name);
    if (!stored) return std::nullopt;
    // The root already ends in a slash; joining it like other folders would give "//etc".
    return *real == "/" ? "/" + *stored : *real + "/" + *stored;
}

std::optional<std::string> canonicalPath(std::string_view path) {
    auto canonical = canonicalBytesPath(path);
    // Testing the joined path covers the folder and the item's name at once.
    if (canonical && !isValidUtf8(*canonical)) return std::nullopt;
    return canonical;
}

}  // namespace corvalen::platform
