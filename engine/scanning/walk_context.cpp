#include "scanning/walk_context.h"

#include <dirent.h>
#include <sys/resource.h>

#include <algorithm>

namespace corvalen {

namespace {

// More than any walk keeps open (its depth limit for kept folders is far lower).
constexpr long long kMostKept = 1024;

// Descriptors open in this process now, or -1 when /proc cannot tell.
long long openDescriptors() {
    DIR* dir = ::opendir("/proc/self/fd");
    if (!dir) return -1;
    long long count = 0;
    while (dirent* entry = ::readdir(dir))
        if (entry->d_name[0] != '.') ++count;
    ::closedir(dir);
    return count - 1;  // the listing's own descriptor
}

}  // namespace

int WalkContext::descriptorBudget(int threads) {
    threads = std::max(threads, 1);
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return 0;
    if (limit.rlim_cur == RLIM_INFINITY) return static_cast<int>(kMostKept);
    const long long allowed = static_cast<long long>(std::min<rlim_t>(limit.rlim_cur, rlim_t{1} << 30));
    long long open = openDescriptors();
    if (open < 0) open = allowed / 2;
    // Other threads of the process (tool probes, the application) open files while a scan runs.
    const long long reserve = std::max<long long>(32, allowed / 4);
    const long long spare = allowed - open - reserve - 2LL * threads;
    if (spare <= 0) return 0;
    return static_cast<int>(std::min(spare / threads, kMostKept));
}

}  // namespace corvalen
