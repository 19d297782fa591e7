// What the AI model inventory found: every local model, largest first, and the weights stored twice.
// Plain values built by AIModelScanner::scan and never stored. Any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tools/ai_model.h"
#include "tools/model_duplicate.h"

namespace corvalen {

struct ModelInventory {
    std::vector<AIModel> models;             // largest first
    std::vector<ModelDuplicate> duplicates;  // largest `wasted` first

    // The models' sizes summed with saturation, a file that several of them hold (a blob that two Ollama
    // tags name) once.
    int64_t total() const;
    // The same over the models of one source, or all of them.
    static int64_t heldOnce(const std::vector<AIModel>& models, std::optional<AIModel::Source> source);
    // The duplicates' `wasted` summed with saturation.
    int64_t wasted() const;
    // The inventory less the models that `gone` names by their path (moved to the Trash), in the same
    // orders: a gone model's copies leave their duplicates, which stay while two models or more still hold
    // them, with `wasted` counted for the copies left.
    ModelInventory without(const std::function<bool(const std::string& path)>& gone) const;

    bool operator==(const ModelInventory&) const = default;
};

size_t hashValue(const ModelInventory& inventory);

}  // namespace corvalen
