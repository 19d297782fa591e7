// The result of one move to the Trash: the batch id, what moved, and what did not and why. Every item that
// moved is recorded for Undo (the batch is recorded before its moves). Plain value; any thread.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "actions/journal_entry.h"

namespace corvalen {

struct TrashFailure {
    std::string path;
    std::string reason;  // the text shown next to the path

    bool operator==(const TrashFailure&) const = default;
};

struct TrashOutcome {
    std::string batch;                 // the call's batch id, also when nothing moved
    std::vector<JournalEntry> moved;   // the items now in the Trash, in input order
    std::vector<TrashFailure> failed;  // the items not moved, in input order

    // The saturating total of the moved entries' sizes.
    int64_t freedBytes() const;

    bool operator==(const TrashOutcome&) const = default;
};

}  // namespace corvalen
