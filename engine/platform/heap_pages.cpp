#include "platform/heap_pages.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>

namespace corvalen::platform {

bool useLargeHeapPages(size_t reserve) noexcept {
    constexpr uintptr_t kLargePage = uintptr_t{2} << 20;
    // The C library takes no larger threshold for a block of its own mapping.
    constexpr int kMostMappedThreshold = 32 << 20;
    if (reserve == 0 || reserve > (size_t{1} << 30)) return false;
    const int step = static_cast<int>(reserve);
    // Twice the largest step does not fit an int.
    const int trim = step > INT_MAX / 2 ? INT_MAX : 2 * step;
    if (mallopt(M_ARENA_MAX, 1) == 0 ||
        mallopt(M_MMAP_THRESHOLD, std::min(step, kMostMappedThreshold)) == 0 ||
        mallopt(M_TOP_PAD, step) == 0 || mallopt(M_TRIM_THRESHOLD, trim) == 0)
        return false;
    // A block larger than what is left at the heap's top makes it grow, by the block and the pad.
    void* block = std::malloc(kLargePage);
    if (!block) return false;
    const auto from = (reinterpret_cast<uintptr_t>(block) + kLargePage - 1) & ~(kLargePage - 1);
    const auto to = reinterpret_cast<uintptr_t>(::sbrk(0)) & ~(kLargePage - 1);
    const bool inHeap = reinterpret_cast<uintptr_t>(block) < to;
    std::free(block);
    if (!inHeap || to <= from) return false;
    return ::madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE) == 0;
}

}  // namespace corvalen::platform
