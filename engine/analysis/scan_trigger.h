// What started a scan; stored in the history as "manual" or "scheduled". Any thread.
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "support/raw_values.h"

namespace corvalen {

enum class ScanTrigger { manual, scheduled };

template <>
struct RawValues<ScanTrigger> {
    static constexpr std::array<std::pair<ScanTrigger, std::string_view>, 2> table = {{
        {ScanTrigger::manual, "manual"},
        {ScanTrigger::scheduled, "scheduled"},
    }};
};

}  // namespace corvalen
