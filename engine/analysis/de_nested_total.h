// The total size of a set of cleanup suggestions in which a suggestion lying inside another one's path
// counts once (inside the outer one). Pure; any thread.
#pragma once

#include <cstdint>
#include <span>

#include "rules/cleanup_item.h"

namespace corvalen {

// Sizes of the items that lie inside no other item's path (a path below P + "/"), negative sizes as 0,
// added with saturation. Items with the same path all count; a nested item of any size is skipped, and an
// item of negative size still hides the items inside it. The files that the counted items hold together
// (CleanupItem::shared) are added once each, when every item that holds one is counted.
int64_t deNestedTotal(std::span<const CleanupItem> items);
int64_t deNestedTotal(std::span<const CleanupItem* const> items);

}  // namespace corvalen
