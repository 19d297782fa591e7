/*
 * Opens folders by absolute path without passing through a symbolic link, and confirms the result
 * by asking the kernel for the opened folder's name. openFolderWithoutLinks tries one system call
 * first and falls back to a walk from the root; either way the descriptor goes through the same
 * name check before the caller gets it, and the caller then closes it. lstatWithoutLinks builds on
 * this: it opens the parent folder that way and examines the last name relative to it.
 */
#include "platform/open_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <vector>

#include "platform/syscalls.h"

namespace corvalen::platform {

namespace {

constexpr int kFolderFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;

bool isPlainAbsolute(std::string_view path) {
    if (path.empty() || path[0] != '/') return false;
    size_t start = 1;
    // The bound includes the size itself, so the empty piece after a trailing "/" is looked at
    // too, and passes.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view component = path.substr(start, end - start);
        if (component == "." || component == "..") return false;
        start = end + 1;
    }
    return true;
}

// The walk where openat2 is missing: every component opened from the one before, none followed.
int walkWithoutLinks(const std::string& path) {
    const auto& sys = syscalls();
    int folder;
    do {
        folder = sys.openat(AT_FDCWD, "/", kFolderFlags, 0);
    } while (folder < 0 && errno == EINTR);
    if (folder < 0) return -1;
    size_t start = 1;
    while (start < path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (end > start) {
            const std::string component = path.substr(start, end - start);
            int next;
            do {
                // With O_PATH, O_NOFOLLOW alone would open the link itself; O_DIRECTORY in
                // kFolderFlags makes a link fail with ENOTDIR instead.
                next = sys.openat(folder, component.c_str(), kFolderFlags | O_NOFOLLOW, 0);
            } while (next < 0 && errno == EINTR);
            // Saved first, because the close may overwrite the errno the caller is to see.
            const int error = errno;
            sys.close(folder);
            if (next < 0) {
                errno = error;
                return -1;
            }
            folder = next;
        }
        start = end + 1;
    }
    return folder;
}

}  // namespace

std::optional<std::string> pathOfOpenFolder(int fd) {
    if (fd < 0) return std::nullopt;
    std::string link = "/proc/self/fd/" + std::to_string(fd);
    std::vector<char> buffer(4096);
    while (true) {
        ssize_t n = ::readlink(link.c_str(), buffer.data(), buffer.size());
        if (n < 0) return std::nullopt;
        // A result that fills the buffer may have been cut off: try again with more room.
        if (static_cast<size_t>(n) < buffer.size()) return std::string(buffer.data(), static_cast<size_t>(n));
        // The buffer doubles from 4096 bytes up to 1 MiB; a name that fills even that counts as
        // unreadable.
        if (buffer.size() >= 1 << 20) return std::nullopt;
        buffer.resize(buffer.size() * 2);
    }
}

int openFolderWithoutLinks(const std::string& path) {
    if (!isPlainAbsolute(path)) return errno = EINVAL, -1;
    const auto& sys = syscalls();
    int fd;
    do {
        // ELOOP is not among the errors that start the walk below, so a link reported here is
        // final.
        fd = sys.openNoLinks(AT_FDCWD, path.c_str(), kFolderFlags);
    } while (fd < 0 && errno == EINTR);
    // A kernel or sandbox without openat2, or a path too long for one call: the walk does the same.
    if (fd < 0 && (errno == ENOSYS || errno == EPERM || errno == EINVAL || errno == E2BIG ||
                   errno == EAGAIN || errno == ENAMETOOLONG))
        fd = walkWithoutLinks(path);
    if (fd < 0) return -1;
    // Each step saw a real folder, but one above may have been renamed since it was passed.
    std::string_view expected(path);
    while (expected.size() > 1 && expected.back() == '/') expected.remove_suffix(1);
    // An empty result differs from any path, so a folder whose name cannot be read from /proc is
    // refused as well.
    if (pathOfOpenFolder(fd) != expected) {
        sys.close(fd);
        return errno = ENOTDIR, -1;
    }
    return fd;
}

int lstatWithoutLinks(const std::string& path, struct stat* status) {
    std::string_view whole(path);
    while (whole.size() > 1 && whole.back() == '/') whole.remove_suffix(1);
    const size_t slash = whole.rfind('/');
    // Neither a bare name nor "/" can be split into a folder and an entry in it.
    if (slash == std::string_view::npos || whole.size() == 1) return errno = EINVAL, -1;
    // "/etc" has its only slash at 0, so the folder is "/" and the name "etc"; "/a/b" splits into
    // "/a" and "b".
    const std::string folder(slash == 0 ? std::string_view("/") : whole.substr(0, slash));
    const std::string name(whole.substr(slash + 1));
    if (name == "." || name == "..") return errno = EINVAL, -1;
    const int fd = openFolderWithoutLinks(folder);
    if (fd < 0) return -1;
    // Relative to the descriptor, so renaming a folder above cannot lead this call elsewhere. The
    // last name may be a link, and its own status is then reported.
    const int result = ::fstatat(fd, name.c_str(), status, AT_SYMLINK_NOFOLLOW);
    const int error = errno;
    syscalls().close(fd);
    errno = error;
    return result;
}

}  // namespace corvalen::platform
