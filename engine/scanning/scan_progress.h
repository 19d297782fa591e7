// A scan's progress report: the phase, walk tasks finished and planned, and the path just handled. The
// scanner hands each report to its callback as a fresh value, from any thread. Plain value.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "support/raw_values.h"

namespace corvalen {

struct ScanProgress {
    enum class Phase { planning, scanning, analyzing, done };

    Phase phase = Phase::planning;
    int64_t done = 0;
    int64_t total = 0;
    std::string current;

    // Share of the whole run for progress bars: planning 0.02; scanning 0.03 + done x 0.9 / total (0.03
    // while total is below 1); analyzing 0.95; done 1.0. Not clamped.
    double fraction() const;

    bool operator==(const ScanProgress&) const = default;
};

template <>
struct RawValues<ScanProgress::Phase> {
    static constexpr std::array<std::pair<ScanProgress::Phase, std::string_view>, 4> table = {{
        {ScanProgress::Phase::planning, "planning"},
        {ScanProgress::Phase::scanning, "scanning"},
        {ScanProgress::Phase::analyzing, "analyzing"},
        {ScanProgress::Phase::done, "done"},
    }};
};

}  // namespace corvalen
