// The lowered priority of the headless scheduled scan: CPU nice 10 and the idle I/O class, so a scan in
// the background never slows what the user is doing.
#pragma once

namespace corvalen::platform {

// Lowers the calling thread's CPU and I/O priority (never raises it). Threads started afterwards inherit
// both, so call it first thing in main(). Failures are ignored.
void lowerProcessPriority();

}  // namespace corvalen::platform
