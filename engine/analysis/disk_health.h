// How full the data volume is: healthy above 20 % free, getting full above 10 %, critical at 10 % or less.
// Never stored; agents see its raw value. Pure; any thread.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "model/report_rows.h"
#include "support/raw_values.h"

namespace corvalen {

enum class DiskHealth { healthy, gettingFull, critical };

template <>
struct RawValues<DiskHealth> {
    static constexpr std::array<std::pair<DiskHealth, std::string_view>, 3> table = {{
        {DiskHealth::healthy, "healthy"},
        {DiskHealth::gettingFull, "getting-full"},
        {DiskHealth::critical, "critical"},
    }};
};

// The health by free / total, or nothing when the disk's total is below 1 byte.
std::optional<DiskHealth> diskHealth(const DiskInfo& disk);

// The used share of total as a whole percentage, truncated (66.7 % gives 66); a total below 1 counts
// as 1, and figures no volume reports are clamped instead of overflowing.
int64_t percentUsed(const DiskInfo& disk);

}  // namespace corvalen
