// Zadiridur's decision half: which cleanup suggestions of a finished scan may be moved to the Trash
// without asking. Only Safe, trashable, dated, old items; never a kept path, never the downloads group,
// never an item inside another chosen one. Moves nothing. Any thread.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "actions/autopilot_settings.h"
#include "rules/cleanup_item.h"

namespace corvalen::Zadiridur {

// The journal label of Zadiridur's moves.
inline constexpr std::string_view label = "Zadiridur";

// The chosen items, whole and unchanged, in path order (a folder directly before what lies inside it);
// empty when Zadiridur is off. An item's age is its last use, else its modification time; it must be above
// 0 and older than `minAgeDays` days before `now` (seconds since 1970).
std::vector<CleanupItem> select(const std::vector<CleanupItem>& items, const std::set<std::string>& keep,
                                const AutopilotSettings& settings, double now);

}  // namespace corvalen::Zadiridur
