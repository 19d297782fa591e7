// One cleanup suggestion, the groups suggestions are shown in, and the Safe/Review mark. Plain values;
// any thread.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rules/shared_file.h"
#include "support/json_coding.h"
#include "support/raw_values.h"

namespace corvalen {

enum class Safety { safe, review };

enum class CleanupCategory {
    xcode,
    simulators,
    javascript,
    python,
    aiModels,
    containers,
    agents,
    packageCaches,
    buildOutput,
    appCaches,
    logs,
    downloads,
    other,
};

template <>
struct RawValues<Safety> {
    static constexpr std::array<std::pair<Safety, std::string_view>, 2> table = {{
        {Safety::safe, "safe"},
        {Safety::review, "review"},
    }};
};

template <>
struct RawValues<CleanupCategory> {
    static constexpr std::array<std::pair<CleanupCategory, std::string_view>, 13> table = {{
        {CleanupCategory::xcode, "xcode"},
        {CleanupCategory::simulators, "simulators"},
        {CleanupCategory::javascript, "javascript"},
        {CleanupCategory::python, "python"},
        {CleanupCategory::aiModels, "aiModels"},
        {CleanupCategory::containers, "containers"},
        {CleanupCategory::agents, "agents"},
        {CleanupCategory::packageCaches, "packageCaches"},
        {CleanupCategory::buildOutput, "buildOutput"},
        {CleanupCategory::appCaches, "appCaches"},
        {CleanupCategory::logs, "logs"},
        {CleanupCategory::downloads, "downloads"},
        {CleanupCategory::other, "other"},
    }};
};

// The English label ("JavaScript & Node") and the symbol name pages show ("curlybraces").
std::string_view label(CleanupCategory category);
std::string_view symbol(CleanupCategory category);

struct CleanupItem {
    std::string path;  // identity; "ollama://NAME" for a local Ollama model
    std::string title;
    CleanupCategory category = CleanupCategory::other;
    Safety safety = Safety::review;
    int64_t size = 0;
    std::string detail;
    std::optional<int64_t> lastUsed;
    std::optional<int64_t> modified;
    std::optional<std::string> command;
    bool trashable = true;
    std::optional<std::string> project;
    // Files this item holds together with other items (a blob another Ollama tag names too): `size` leaves
    // them out, as removing this item alone frees none of them, and a total counts each of them once.
    std::vector<SharedFile> shared;
    std::vector<std::string> sharedWith;  // the titles' names of the other items that hold them, in order

    const std::string& id() const { return path; }
    bool operator==(const CleanupItem&) const = default;
};

size_t hashValue(const CleanupItem& item);

// Always writes path, title, category, safety, size, detail and trashable; the optional four only when
// present, and shared and sharedWith only when not empty. Reading requires the seven and reads missing or
// null optionals as absent, missing lists as empty.
void to_json(Json& j, const CleanupItem& item);
void from_json(const Json& j, CleanupItem& item);

}  // namespace corvalen
