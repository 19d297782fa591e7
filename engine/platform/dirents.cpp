#include "platform/dirents.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <string_view>

namespace corvalen::platform {

long getdents64(int fd, void* buffer, size_t size) noexcept {
    return ::syscall(SYS_getdents64, fd, buffer, size);
}

namespace {

constexpr int kListFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// Follows a long path through O_PATH descriptors, one component at a time. Only the last component is
// checked for being a symbolic link by O_NOFOLLOW; the ones before it cannot be links either here.
int openLongPath(const char* path) noexcept {
    std::string_view rest(path);
    int current = ::open(rest.starts_with('/') ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    char component[NAME_MAX + 1];
    while (current >= 0 && !rest.empty()) {
        size_t slash = rest.find('/');
        std::string_view part = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        if (part.empty()) continue;
        if (part.size() > NAME_MAX) {
            ::close(current);
            errno = ENAMETOOLONG;
            return -1;
        }
        std::memcpy(component, part.data(), part.size());
        component[part.size()] = '\0';
        int next = ::openat(current, component, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        int saved = errno;
        ::close(current);
        errno = saved;
        current = next;
    }
    if (current < 0) return -1;
    int fd = ::openat(current, ".", kListFlags);
    int saved = errno;
    ::close(current);
    errno = saved;
    return fd;
}

}  // namespace

int openDirectory(int parentFd, const char* name, const char* path) noexcept {
    int fd;
    do {
        fd = parentFd >= 0 ? ::openat(parentFd, name, kListFlags) : ::open(path, kListFlags);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0 && errno == ENAMETOOLONG && parentFd < 0) return openLongPath(path);
    return fd;
}

}  // namespace corvalen::platform
