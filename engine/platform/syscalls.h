// The system calls of actions that must not lose data (atomic writes, Trash moves, Undo) go through this
// table, so tests can make any single step fail and check that nothing is lost.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>

namespace corvalen::platform {

struct Syscalls {
    int (*open)(const char* path, int flags, mode_t mode);
    ssize_t (*write)(int fd, const void* buffer, size_t count);
    int (*fchmod)(int fd, mode_t mode);
    int (*fsync)(int fd);
    int (*close)(int fd);
    int (*rename)(const char* from, const char* to);
    // renameat2 with RENAME_NOREPLACE on absolute paths: never replaces an existing entry.
    int (*renameNoReplace)(const char* from, const char* to);
    int (*unlink)(const char* path);
    int (*openat)(int folder, const char* path, int flags, mode_t mode);
    // renameat2 with RENAME_NOREPLACE relative to open folders (AT_FDCWD for the current directory).
    int (*renameNoReplaceAt)(int fromFolder, const char* from, int toFolder, const char* to);
    int (*unlinkat)(int folder, const char* path, int flags);
    // openat2 with RESOLVE_NO_SYMLINKS: -1 with ELOOP when a link is on the way; ENOSYS (or whatever a
    // sandbox answers) where the kernel lacks it.
    int (*openNoLinks)(int folder, const char* path, int flags);
    // renameat2 with RENAME_EXCHANGE on absolute paths: the two entries trade places at once. EINVAL (or
    // ENOSYS) where the file system or the kernel cannot.
    int (*exchange)(const char* one, const char* other);
    // statx(2): an item's status with what lstat lacks, such as its birth time.
    int (*statx)(int folder, const char* path, int flags, unsigned mask, struct statx* status);
    // ioctl FS_IOC_GETVERSION on an open item: its inode's generation, where the file system keeps one.
    int (*generation)(int fd, unsigned* generation);
};

// The table in use (the real calls unless a test installed another). Set only from tests, before threads.
Syscalls& syscalls();
const Syscalls& realSyscalls();

// Installs a table for the lifetime of the object, then puts the previous one back.
class ScopedSyscalls {
  public:
    explicit ScopedSyscalls(const Syscalls& replacement) : saved_(syscalls()) { syscalls() = replacement; }
    ~ScopedSyscalls() { syscalls() = saved_; }
    ScopedSyscalls(const ScopedSyscalls&) = delete;
    ScopedSyscalls& operator=(const ScopedSyscalls&) = delete;

  private:
    Syscalls saved_;
};

}  // namespace corvalen::platform
