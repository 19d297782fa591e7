// The C library's heap for a short command that fills tens of megabytes at once (the duplicate search from
// the command line): fresh 4 KiB pages cost a fault each on their first touch, which on a virtual machine
// is most of what a repeated search spends. The heap is made to grow in one large step, which the kernel
// may back with 2 MiB pages. Not for the long-running application, whose memory would round up to them.
#pragma once

#include <cstddef>

namespace corvalen::platform {

// Call once, early, before the threads that allocate start: every thread then allocates from the one heap
// (a thread's own arena would start small again), large blocks come from it rather than from mappings of
// their own, freed memory is kept, and the heap grows by `reserve` bytes marked for large pages. False
// when the system refuses any part; the heap then works as before.
bool useLargeHeapPages(size_t reserve = size_t{64} << 20) noexcept;

}  // namespace corvalen::platform
