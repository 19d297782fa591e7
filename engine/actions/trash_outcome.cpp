/*
 * Totals the sizes of the moved entries; failed items add nothing.
 */
#include "actions/trash_outcome.h"

#include "support/saturating.h"

namespace corvalen {

int64_t TrashOutcome::freedBytes() const {
    return saturatedSum(moved, [](const JournalEntry& entry) { return entry.size; });
}

}  // namespace corvalen
