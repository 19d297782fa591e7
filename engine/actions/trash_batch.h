// The entries of one move to the Trash, as the journal lists them for display and Undo. Plain value; any
// thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "actions/journal_entry.h"

namespace corvalen {

struct TrashBatch {
    std::string id;                     // the batch id its entries share
    double date = 0;                    // the latest entry date
    std::vector<JournalEntry> entries;  // in journal order
    int64_t size = 0;                   // saturating sum of the entries' sizes

    // The label of the first entry; nothing for an empty batch or one moved by the app itself.
    std::optional<std::string> label() const;

    bool operator==(const TrashBatch&) const = default;
};

size_t hashValue(const TrashBatch& batch);

}  // namespace corvalen
