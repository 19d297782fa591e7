// Models for the AI Models page's tests and pictures, as the model inventory reports them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tools/model_inventory.h"

namespace corvalen::testing {

// A model; without a format, Ollama's are "GGUF" and the others "Safetensors".
inline AIModel aiModel(const std::string& name, AIModel::Source source, const std::string& path, int64_t size,
                       std::optional<int64_t> lastUsed = std::nullopt, std::string format = {},
                       std::optional<std::string> quantization = std::nullopt,
                       std::optional<std::string> parameters = std::nullopt) {
    AIModel model;
    model.name = name;
    model.source = source;
    model.path = path;
    model.size = size;
    model.format = !format.empty()                     ? std::move(format)
                   : source == AIModel::Source::ollama ? "GGUF"
                                                       : "Safetensors";
    model.quantization = std::move(quantization);
    model.parameters = std::move(parameters);
    model.lastUsed = lastUsed;
    return model;
}

}  // namespace corvalen::testing
