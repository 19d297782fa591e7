// How far the duplicate search's content stage has come. Plain value; any thread.
#pragma once

#include <cstdint>
#include <optional>

namespace corvalen {

struct DuplicateProgress {
    int64_t hashedBytes = 0;             // bytes accounted as hashed so far
    int64_t totalBytes = 0;              // bytes the content stage accounts in all
    std::optional<int64_t> listedFiles;  // files listed so far, while a caller lists candidates

    // hashedBytes / totalBytes, capped at 1; 0 when there is nothing to hash.
    double fraction() const {
        if (totalBytes < 1) return 0;
        const double value = static_cast<double>(hashedBytes) / static_cast<double>(totalBytes);
        return value > 1.0 ? 1.0 : value;
    }

    bool operator==(const DuplicateProgress&) const = default;
};

}  // namespace corvalen
