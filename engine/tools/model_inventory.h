// What the AI model inventory found: every local model, largest first, and the weights stored twice.
// Plain values built by AIModelScanner::scan and never stored. Any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tools/ai_model.h"
#include "tools/model_duplicate.h"

namespace corvalen {

struct ModelInventory {
    std::vector<AIModel> models;             // largest first
    std::vector<ModelDuplicate> duplicates;  // largest `wasted` first

    // The models' sizes summed with saturation. Layers that several Ollama tags share count once per model.
    int64_t total() const;
    // The duplicates' `wasted` summed with saturation.
    int64_t wasted() const;

    bool operator==(const ModelInventory&) const = default;
};

size_t hashValue(const ModelInventory& inventory);

}  // namespace corvalen
