/*
 * Reads whole files into memory under a byte limit, and resolves a folder entry that may be a link
 * to a path below the same folder. readSmallFile opens by path and readFileBeneath descends from a
 * root one folder at a time; both hand their descriptor to readOpened, which checks the file type
 * and size, reads and closes it. linkInside reads no file: its result is meant as the start of a
 * relative path for readFileBeneath.
 */
#include "platform/small_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "support/paths.h"

namespace corvalen::platform {

namespace {

// Reads the open regular file whole, up to `limit` bytes; closes it. `status`, when given, receives its
// status.
std::optional<std::string> readOpened(int fd, size_t limit, struct stat* status = nullptr) {
    struct stat st {};
    if (!status) status = &st;
    // Asked of the descriptor rather than the path, so the file that is checked is the file that
    // is read. The status is taken before the reading, so its size can differ from the bytes
    // returned if the file changes meanwhile.
    if (::fstat(fd, status) != 0 || !S_ISREG(status->st_mode) || status->st_size < 0 ||
        static_cast<unsigned long long>(status->st_size) > limit) {
        ::close(fd);
        return std::nullopt;
    }
    // One byte more than the status says, so the end shows in one read; a file that grew is read on to
    // the limit and refused there.
    std::string bytes(static_cast<size_t>(status->st_size) + 1, '\0');
    size_t filled = 0;
    bool failed = false;
    for (;;) {
        if (filled == bytes.size()) {
            if (bytes.size() > limit) break;
            // The buffer may grow to one byte past the limit, and filling that byte proves the
            // file too large. With a limit of 100 and a status size of 40 it goes 41, 82, 101.
            bytes.resize(std::min(bytes.size() * 2, limit + 1));
        }
        const ssize_t n = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) failed = true;
        if (n <= 0) break;
        filled += static_cast<size_t>(n);
    }
    ::close(fd);
    if (failed || filled > limit) return std::nullopt;
    bytes.resize(filled);
    return bytes;
}

// O_NONBLOCK lets the open of a FIFO return without a writer, so that readOpened can refuse it by
// type. O_NOCTTY keeps a terminal at this path from becoming the process's controlling one.
constexpr int kReadFlags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;

}  // namespace

std::optional<std::string> readSmallFile(const std::string& path, size_t limit, Links links,
                                         struct stat* status) {
    // c_str() would end at an embedded NUL, and a different, shorter path would be opened.
    if (path.empty() || path.find('\0') != std::string::npos) return std::nullopt;
    const int fd = ::open(path.c_str(), kReadFlags | (links == Links::refuse ? O_NOFOLLOW : 0));
    if (fd < 0) return std::nullopt;
    return readOpened(fd, limit, status);
}

std::optional<std::string> readFileBeneath(const std::string& root, std::string_view relative, size_t limit) {
    if (root.empty() || root.find('\0') != std::string::npos || relative.find('\0') != std::string_view::npos)
        return std::nullopt;
    const auto components = pathComponents(relative);
    if (components.empty()) return std::nullopt;
    for (auto component : components)
        if (component == "." || component == "..") return std::nullopt;

    // The root itself may be a link; O_NOFOLLOW starts with the components below it.
    int folder = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return std::nullopt;
    // Stops before the last component: for "a/b/file" it opens "a", then "b" from "a". Only one
    // folder is held open between steps.
    for (size_t i = 0; i + 1 < components.size(); ++i) {
        const std::string name(components[i]);
        const int next = ::openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        ::close(folder);
        if (next < 0) return std::nullopt;
        folder = next;
    }
    const std::string last(components.back());
    const int fd = ::openat(folder, last.c_str(), kReadFlags | O_NOFOLLOW);
    ::close(folder);
    if (fd < 0) return std::nullopt;
    return readOpened(fd, limit);
}

std::optional<std::string> linkInside(const std::string& folder, std::string_view name) {
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos)
        return std::nullopt;
    const std::string path = joinPath(folder, name);
    struct stat st {};
    // lstat, not stat, so a link to a folder is seen as a link and its target gets checked.
    if (::lstat(path.c_str(), &st) != 0) return std::nullopt;
    if (S_ISDIR(st.st_mode)) return std::string(name);
    if (!S_ISLNK(st.st_mode)) return std::nullopt;
    char target[4096];
    const ssize_t length = ::readlink(path.c_str(), target, sizeof target);
    // readlink cuts a long target without an error, so a completely filled buffer is refused as
    // possibly incomplete.
    if (length <= 0 || static_cast<size_t>(length) >= sizeof target) return std::nullopt;
    const std::string_view text(target, static_cast<size_t>(length));
    if (text.starts_with('/') || text.find('\0') != std::string_view::npos) return std::nullopt;
    const auto parts = pathComponents(text);
    if (parts.empty()) return std::nullopt;
    for (auto part : parts)
        if (part == "." || part == "..") return std::nullopt;
    std::string relative;
    for (auto part : parts) relative = relative.empty() ? std::string(part) : joinPath(relative, part);
    // Nothing here checks that the target exists or is free of further links; readFileBeneath
    // refuses those when it opens the path.
    return relative;
}

}  // namespace corvalen::platform
