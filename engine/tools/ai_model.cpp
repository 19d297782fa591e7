/*
 * Derives a model's identifier, its removal command and its hash from its plain fields, keeping no
 * state.
 */
#include "tools/ai_model.h"

#include "rules/shell_quote.h"
#include "support/hashing.h"

namespace corvalen {

std::string AIModel::id() const {
    std::string text(rawValue(source));
    text += ':';
    text += name;
    return text;
}

std::optional<std::string> AIModel::command() const {
    if (source != Source::ollama) return std::nullopt;
    return "ollama rm " + shellQuote(name);
}

size_t hashValue(const AIModel::File& file) {
    return hashFields(file.path, file.size, file.digest);
}

// Takes in every field that the defaulted == compares, so equal models hash equally. A new field
// left out here would keep that true and only cost more collisions.
size_t hashValue(const AIModel& model) {
    size_t seed = hashFields(model.name, model.source, model.path);
    for (const auto& file : model.files) hashCombine(seed, hashValue(file));
    hashCombine(seed, hashFields(model.size, model.format, model.quantization, model.parameters,
                                 model.lastUsed, model.freeable, model.sharedWith));
    for (const auto& file : model.shared) hashCombine(seed, hashValue(file));
    return seed;
}

}  // namespace corvalen
