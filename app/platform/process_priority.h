// The lowered priority of the headless scheduled scan: CPU nice 10 and the idle I/O class, so a scan in
// the background never slows what the user is doing.
#pragma once

namespace corvalen::platform {

// Lowers the calling thread's CPU and I/O priority (never raises it). Threads started afterwards inherit
// both, so call it first thing in main(). Failures are ignored.
void lowerProcessPriority();

// Lowers the calling thread's CPU priority to nice `nice` when it is higher (never raises it); threads it
// starts afterwards inherit it. For work the window waits for but must not starve the GUI thread of a CPU.
// Failures are ignored.
void lowerThreadPriority(int nice);

}  // namespace corvalen::platform
