// The shared cancel flag of long operations (scans, duplicate searches). Shared by reference between
// whoever may cancel and the work that polls it; cancelling is for good. Any thread, no lock.
#pragma once

#include <atomic>

namespace corvalen {

class CancelToken final {
  public:
    CancelToken() = default;
    CancelToken(const CancelToken&) = delete;
    CancelToken& operator=(const CancelToken&) = delete;

    // Sets the flag (a relaxed store: it publishes nothing else). Any thread, any number of times.
    void cancel() noexcept { flag_.store(true, std::memory_order_relaxed); }
    // Reads the flag; work polls it between units.
    bool isCancelled() const noexcept { return flag_.load(std::memory_order_relaxed); }

  private:
    std::atomic<bool> flag_{false};
};

}  // namespace corvalen
