#include "platform/io_priority.h"

#include <sys/syscall.h>
#include <unistd.h>

namespace corvalen::platform {

namespace {

// From the kernel's ioprio interface (linux/ioprio.h is not shipped everywhere).
constexpr int kWhoProcess = 1;  // with who = 0: the calling thread
constexpr int kClassShift = 13;
constexpr int kClassBestEffort = 2;
constexpr int kLowestLevel = 7;

}  // namespace

int threadIoPriority() noexcept {
    long value = ::syscall(SYS_ioprio_get, kWhoProcess, 0);
    return value < 0 ? -1 : static_cast<int>(value);
}

bool setThreadIoPriority(int value) noexcept {
    return ::syscall(SYS_ioprio_set, kWhoProcess, 0, value) == 0;
}

int lowestBestEffortIoPriority() noexcept {
    return (kClassBestEffort << kClassShift) | kLowestLevel;
}

}  // namespace corvalen::platform
