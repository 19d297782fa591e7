#include "platform/long_paths.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <string_view>

namespace corvalen::platform {

namespace {

// Calls use(folder, rest) with `rest` short enough for the kernel: for a short path, the path itself
// relative to the working folder; else the end of the path, relative to a folder opened a piece at a time
// (every piece but the last below PATH_MAX and cut at a "/", each opened from the one before). Links and
// ".." on the way resolve as they would in the whole path. -1 with errno when a piece cannot be opened or
// a single name is longer than PATH_MAX.
template <typename Use>
int inPieces(const char* path, const Use& use) noexcept {
    std::string_view rest(path);
    if (rest.size() < PATH_MAX) return use(AT_FDCWD, path);
    int folder = AT_FDCWD;
    char piece[PATH_MAX];
    while (rest.size() >= PATH_MAX) {
        size_t cut = rest.rfind('/', PATH_MAX - 1);
        if (cut == std::string_view::npos) {
            if (folder != AT_FDCWD) ::close(folder);
            errno = ENAMETOOLONG;
            return -1;
        }
        // The root itself ("/" at the start) is a piece of its own.
        const size_t length = cut == 0 ? 1 : cut;
        std::memcpy(piece, rest.data(), length);
        piece[length] = '\0';
        int next;
        do {
            next = ::openat(folder, piece, O_PATH | O_DIRECTORY | O_CLOEXEC);
        } while (next < 0 && errno == EINTR);
        const int saved = errno;
        if (folder != AT_FDCWD) ::close(folder);
        if (next < 0) {
            errno = saved;
            return -1;
        }
        folder = next;
        rest.remove_prefix(cut + 1);
        while (rest.starts_with('/')) rest.remove_prefix(1);
    }
    // The rest ends where the path ends: it is terminated.
    const int result = use(folder, rest.empty() ? "." : rest.data());
    const int saved = errno;
    if (folder != AT_FDCWD) ::close(folder);
    errno = saved;
    return result;
}

}  // namespace

int openAnyLength(const char* path, int flags) noexcept {
    return inPieces(path, [flags](int folder, const char* rest) {
        int fd;
        do {
            fd = ::openat(folder, rest, flags);
        } while (fd < 0 && errno == EINTR);
        return fd;
    });
}

int lstatAnyLength(const char* path, struct stat* status) noexcept {
    return inPieces(path, [status](int folder, const char* rest) {
        return ::fstatat(folder, rest, status, AT_SYMLINK_NOFOLLOW);
    });
}

}  // namespace corvalen::platform
