// The few groups of suggestions worth acting on now: all trashable Safe items of one category once they
// reach 300 MiB, and trashable Review items of one category unused for half a year once they reach 1 GiB.
// Pure; any thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/cleanup_item.h"

namespace corvalen {

struct Recommendation {
    enum class Kind { safe, stale };

    std::string id;  // "safe-" or "stale-" + the category's raw value
    Kind kind = Kind::safe;
    CleanupCategory category = CleanupCategory::other;
    std::string title;               // English: "Clear Xcode", "Xcode unused for 6+ months"
    std::string detail;              // English, with the number of items
    int64_t size = 0;                // de-nested total of the group's items
    std::vector<std::string> paths;  // every item's path, nested ones included, in input order

    bool operator==(const Recommendation&) const = default;

    static constexpr int64_t kSafeMinimum = 314'572'800;     // 300 MiB
    static constexpr int64_t kStaleMinimum = 1'073'741'824;  // 1 GiB
    static constexpr int64_t kStaleAge = 15'724'800;         // 182 days, in seconds

    // At most `limit` recommendations (none for a negative limit), largest first; Safe before stale on equal
    // sizes, and within one kind in category order. `now` is seconds since 1970.
    static std::vector<Recommendation> top(const std::vector<CleanupItem>& items, double now, int64_t limit);
};

}  // namespace corvalen
