// The result of one move to the Trash: the batch id, what moved, what did not and why, and whether the
// batch could be recorded for Undo. Plain value; any thread.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "actions/journal_entry.h"
#include "support/phrase.h"

namespace corvalen {

struct TrashFailure {
    std::string path;
    std::string reason;  // the text shown next to the path

    bool operator==(const TrashFailure&) const = default;
};

struct TrashOutcome {
    std::string batch;                        // the call's batch id, also when nothing moved
    std::vector<JournalEntry> moved;          // the items now in the Trash, in input order
    std::vector<TrashFailure> failed;         // the items not moved, in input order
    std::optional<std::string> journalError;  // set when the moves could not be recorded
    Phrase journalErrorPhrase;                // the same text as a pattern, for a translation

    // The saturating total of the moved entries' sizes.
    int64_t freedBytes() const;

    bool operator==(const TrashOutcome&) const = default;
};

}  // namespace corvalen
