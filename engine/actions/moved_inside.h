// What was moved to the Trash from inside things that stayed: a folder a suggestion names loses the bytes
// of a file moved out of it (from Large Files, Duplicates or any page), and an Undo gives them back. The
// Cleanup page, the Overview and the tray panel count suggestions through this, so a move from any page
// changes their figures at once. Pure; any thread.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "actions/trash_batch.h"
#include "analysis/cleanup_summary.h"
#include "rules/cleanup_item.h"
#include "tools/model_inventory.h"

namespace corvalen {
class TrashService;
}

namespace corvalen::MovedInside {

// Path -> the bytes its move took along (TrashCoordinator::removedSizes).
using Moved = std::map<std::string, int64_t>;

// What the journal's `batches` (newest first) moved at or after `date` (a report's), each path with the
// bytes its move took along; a path moved more than once counts with its latest move.
Moved since(const std::vector<TrashBatch>& batches, double date);
// The same read from the journal of `service` at `now`. Reads the disk; never throws.
Moved since(const TrashService& service, double date, double now);

// The bytes moved from below `folder` (not `folder` itself), each move counted once: one inside another
// moved path is part of that one's bytes. Saturating.
int64_t below(const Moved& moved, std::string_view folder);

// A model's path ("ollama://NAME") -> its weight files and their sizes.
using ModelFiles = std::map<std::string, std::map<std::string, int64_t>>;
// The weight files of every model the inventory lists, added to `files`: a file that went to the Trash
// leaves the next inventory, yet still counts against its model's suggestion until it comes back. True when
// `files` changed.
bool remember(ModelFiles& files, const ModelInventory& inventory);

// The suggestions less what was moved from inside them: a folder's own bytes, and an Ollama model's
// ("ollama://NAME", no folder of its own) the weight files in `models` that went. One left with nothing
// goes; the others keep their order.
std::vector<CleanupItem> shrunk(std::vector<CleanupItem> items, const Moved& moved,
                                const ModelFiles& models = {});

// The suggestions as they stand after the moves in `moved`: shrunk as above, then without the kept ones and
// those moved themselves or along with a folder above them, and totalled.
CleanupSummary visible(const std::vector<CleanupItem>& items, const std::set<std::string>& keep,
                       const Moved& moved);

}  // namespace corvalen::MovedInside
