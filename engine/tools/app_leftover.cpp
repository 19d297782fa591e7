/*
 * Labels a leftover's kind in English and hashes a leftover over the same five fields its
 * defaulted equality compares, so equal records hash alike.
 */
#include "tools/app_leftover.h"

#include <functional>

namespace corvalen {

std::string_view title(LeftoverKind kind) {
    switch (kind) {
        case LeftoverKind::support:
            return "Application Support";
        case LeftoverKind::caches:
            return "Caches";
        case LeftoverKind::preferences:
            return "Preferences";
        case LeftoverKind::containers:
            return "Container (app data)";
        case LeftoverKind::groupContainers:
            return "Shared container";
        case LeftoverKind::savedState:
            return "Saved window state";
        case LeftoverKind::logs:
            return "Logs";
        case LeftoverKind::webData:
            return "Web data";
        case LeftoverKind::launchAgents:
            return "Login item (launch agent)";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "";
}

size_t hashValue(const AppLeftover& leftover) {
    size_t seed = std::hash<std::string>{}(leftover.path);
    // Mixes in the shifted old seed, so call order counts: flags true, false and false, true feed
    // in differently.
    auto combine = [&seed](size_t value) {
        seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
    };
    // Hashes the kind's raw string, not its enumerator's number.
    combine(std::hash<std::string_view>{}(rawValue(leftover.kind)));
    combine(std::hash<int64_t>{}(leftover.size));
    combine(leftover.matchedByName);
    combine(leftover.mayHoldDocuments);
    return seed;
}

}  // namespace corvalen
