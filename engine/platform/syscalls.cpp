/*
 * Fills a table of function pointers with the system calls, so a caller reaches the kernel through
 * an entry that a test can swap. The small wrappers adapt calls whose signature doesn't fit an
 * entry or that go through syscall() by number. realSyscalls() hands out the constant table and
 * syscalls() a changeable copy of it. Each wrapper reports failure as the plain calls do: -1, with
 * the reason in errno.
 */
#include "platform/syscalls.h"

#include <errno.h>
#include <linux/fs.h>
#include <linux/openat2.h>
#include <stdio.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace corvalen::platform {

namespace {

// open is variadic, so its address doesn't fit the three-argument entry; openat below is wrapped
// for the same reason.
int realOpen(const char* path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
}

int realRenameNoReplace(const char* from, const char* to) {
    return static_cast<int>(::syscall(SYS_renameat2, AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE));
}

int realOpenAt(int folder, const char* path, int flags, mode_t mode) {
    return ::openat(folder, path, flags, mode);
}

int realRenameNoReplaceAt(int fromFolder, const char* from, int toFolder, const char* to) {
    return static_cast<int>(::syscall(SYS_renameat2, fromFolder, from, toFolder, to, RENAME_NOREPLACE));
}

int realExchange(const char* one, const char* other) {
    return static_cast<int>(::syscall(SYS_renameat2, AT_FDCWD, one, AT_FDCWD, other, RENAME_EXCHANGE));
}

int realOpenNoLinks(int folder, const char* path, int flags) {
#ifdef SYS_openat2
    // Zeroed first because openat2 answers EINVAL when mode is set on an open that creates
    // nothing.
    struct open_how how {};
    how.flags = static_cast<uint64_t>(flags);
    how.resolve = RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
    return static_cast<int>(::syscall(SYS_openat2, folder, path, &how, sizeof how));
#else
    (void)folder, (void)path, (void)flags;
    errno = ENOSYS;
    return -1;
#endif
}

int realStatx(int folder, const char* path, int flags, unsigned mask, struct statx* status) {
    return ::statx(folder, path, flags, mask, status);
}

int realGeneration(int fd, unsigned* generation) {
    // Read into a local, so `*generation` stays untouched when the ioctl fails.
    int value = 0;
    if (::ioctl(fd, FS_IOC_GETVERSION, &value) != 0) return -1;
    *generation = static_cast<unsigned>(value);
    return 0;
}

// Filled by position, so the order must follow the struct. Swapping two entries of the same type,
// such as rename and renameNoReplace, would still compile.
const Syscalls kReal = {realOpen,
                        ::write,
                        ::fchmod,
                        ::fsync,
                        ::close,
                        ::rename,
                        realRenameNoReplace,
                        ::unlink,
                        realOpenAt,
                        realRenameNoReplaceAt,
                        ::unlinkat,
                        realOpenNoLinks,
                        realExchange,
                        realStatx,
                        realGeneration};

}  // namespace

const Syscalls& realSyscalls() {
    return kReal;
}

Syscalls& syscalls() {
    // A copy made on the first call: replacing it leaves kReal as it was.
    static Syscalls current = kReal;
    return current;
}

}  // namespace corvalen::platform
