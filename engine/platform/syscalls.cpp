#include "platform/syscalls.h"

#include <linux/fs.h>
#include <stdio.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace corvalen::platform {

namespace {

int realOpen(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }

int realRenameNoReplace(const char* from, const char* to) {
    return static_cast<int>(::syscall(SYS_renameat2, AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE));
}

const Syscalls kReal = {realOpen, ::write, ::fchmod, ::fsync, ::close, ::rename, realRenameNoReplace, ::unlink};

}  // namespace

const Syscalls& realSyscalls() { return kReal; }

Syscalls& syscalls() {
    static Syscalls current = kReal;
    return current;
}

}  // namespace corvalen::platform
