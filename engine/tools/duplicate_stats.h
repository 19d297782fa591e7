// What one duplicate search did, counted while it runs. Only the search writes; any thread may read at any
// time (every counter is read and written under the object's lock).
#pragma once

#include <cstdint>
#include <mutex>

#include "support/saturating.h"

namespace corvalen {

class DuplicateStats final {
  public:
    DuplicateStats() = default;
    DuplicateStats(const DuplicateStats&) = delete;
    DuplicateStats& operator=(const DuplicateStats&) = delete;

    int64_t candidates() const { return read(candidates_); }  // files that passed the listing filters
    int64_t sameSize() const { return read(sameSize_); }      // files in same-size groups of two or more
    int64_t fingerprinted() const { return read(fingerprinted_); }  // fingerprints obtained (read or cached)
    int64_t fullyRead() const { return read(fullyRead_); }          // content-stage hashes obtained
    int64_t bytesRead() const { return read(bytes_); }              // estimate of the bytes read from disk

    // The search's updates: the listing's counts replace earlier ones, the others add up.
    void setListing(int64_t candidates, int64_t sameSize) {
        std::lock_guard<std::mutex> guard(lock_);
        candidates_ = candidates;
        sameSize_ = sameSize;
    }
    void addFingerprinted(int64_t bytesRead) {
        std::lock_guard<std::mutex> guard(lock_);
        ++fingerprinted_;
        bytes_ = addingSaturated(bytes_, bytesRead);
    }
    void addFullyRead(int64_t bytesRead) {
        std::lock_guard<std::mutex> guard(lock_);
        ++fullyRead_;
        bytes_ = addingSaturated(bytes_, bytesRead);
    }

  private:
    int64_t read(const int64_t& field) const {
        std::lock_guard<std::mutex> guard(lock_);
        return field;
    }

    mutable std::mutex lock_;
    int64_t candidates_ = 0;
    int64_t sameSize_ = 0;
    int64_t fingerprinted_ = 0;
    int64_t fullyRead_ = 0;
    int64_t bytes_ = 0;
};

}  // namespace corvalen
