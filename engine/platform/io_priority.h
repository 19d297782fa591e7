// The disk I/O priority of the calling thread (ioprio_get/ioprio_set on the thread itself): long reads
// such as the duplicate search run at the lowest best-effort level so they never slow the user's
// foreground work, and put the thread's priority back when they end.
#pragma once

namespace corvalen::platform {

// The calling thread's I/O priority value as ioprio_get gives it, or -1 when it cannot be read.
int threadIoPriority() noexcept;

// Sets the calling thread's I/O priority value; false when the system refuses.
bool setThreadIoPriority(int value) noexcept;

// The value of the best-effort class at its lowest level.
int lowestBestEffortIoPriority() noexcept;

// Lowers the calling thread's I/O priority for its lifetime and restores the saved value afterwards (when
// it could be read). Create and destroy it on the same thread.
class LowIoPriority {
  public:
    LowIoPriority() noexcept : saved_(threadIoPriority()) {
        setThreadIoPriority(lowestBestEffortIoPriority());
    }
    ~LowIoPriority() {
        if (saved_ >= 0) setThreadIoPriority(saved_);
    }
    LowIoPriority(const LowIoPriority&) = delete;
    LowIoPriority& operator=(const LowIoPriority&) = delete;

  private:
    int saved_;
};

}  // namespace corvalen::platform
