#include "platform/process_priority.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>

namespace corvalen::platform {

namespace {

// From linux/ioprio.h, which is not installed everywhere.
constexpr int kIoprioWhoProcess = 1;
constexpr int kIoprioClassIdle = 3;
constexpr int kIoprioClassShift = 13;
constexpr int kNice = 10;

}  // namespace

void lowerThreadPriority(int nice) {
    // On Linux the "process" of these calls is the calling thread.
    errno = 0;
    const int current = getpriority(PRIO_PROCESS, 0);
    if (errno == 0 && current < nice) setpriority(PRIO_PROCESS, 0, nice);
}

void lowerProcessPriority() {
    lowerThreadPriority(kNice);
    syscall(SYS_ioprio_set, kIoprioWhoProcess, 0, kIoprioClassIdle << kIoprioClassShift);
}

}  // namespace corvalen::platform
