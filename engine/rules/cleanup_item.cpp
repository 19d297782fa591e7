#include "rules/cleanup_item.h"

#include <functional>

namespace corvalen {

std::string_view label(CleanupCategory category) {
    switch (category) {
        case CleanupCategory::xcode: return "Xcode";
        case CleanupCategory::simulators: return "Simulators";
        case CleanupCategory::javascript: return "JavaScript & Node";
        case CleanupCategory::python: return "Python";
        case CleanupCategory::aiModels: return "AI models";
        case CleanupCategory::containers: return "Docker, VMs & emulators";
        case CleanupCategory::agents: return "AI agent leftovers";
        case CleanupCategory::packageCaches: return "Package manager caches";
        case CleanupCategory::buildOutput: return "Build output";
        case CleanupCategory::appCaches: return "App caches";
        case CleanupCategory::logs: return "Logs";
        case CleanupCategory::downloads: return "Downloads";
        case CleanupCategory::other: return "Other";
    }
    return "Other";
}

std::string_view symbol(CleanupCategory category) {
    switch (category) {
        case CleanupCategory::xcode: return "hammer";
        case CleanupCategory::simulators: return "iphone.gen3";
        case CleanupCategory::javascript: return "curlybraces";
        case CleanupCategory::python: return "chevron.left.forwardslash.chevron.right";
        case CleanupCategory::aiModels: return "brain";
        case CleanupCategory::containers: return "shippingbox";
        case CleanupCategory::agents: return "point.3.connected.trianglepath.dotted";
        case CleanupCategory::packageCaches: return "archivebox";
        case CleanupCategory::buildOutput: return "gearshape.2";
        case CleanupCategory::appCaches: return "bolt";
        case CleanupCategory::logs: return "doc.plaintext";
        case CleanupCategory::downloads: return "arrow.down.circle";
        case CleanupCategory::other: return "ellipsis.circle";
    }
    return "ellipsis.circle";
}

namespace {
void combine(size_t& seed, size_t value) { seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2); }

template <class T>
void combineOptional(size_t& seed, const std::optional<T>& value) {
    combine(seed, value.has_value());
    if (value) combine(seed, std::hash<T>{}(*value));
}
}  // namespace

size_t hashValue(const CleanupItem& item) {
    size_t seed = std::hash<std::string>{}(item.path);
    combine(seed, std::hash<std::string>{}(item.title));
    combine(seed, std::hash<std::string_view>{}(rawValue(item.category)));
    combine(seed, std::hash<std::string_view>{}(rawValue(item.safety)));
    combine(seed, std::hash<int64_t>{}(item.size));
    combine(seed, std::hash<std::string>{}(item.detail));
    combineOptional(seed, item.lastUsed);
    combineOptional(seed, item.modified);
    combineOptional(seed, item.command);
    combine(seed, item.trashable);
    combineOptional(seed, item.project);
    return seed;
}

void to_json(Json& j, const CleanupItem& item) {
    j = Json{{"path", item.path},         {"title", item.title}, {"category", item.category},
             {"safety", item.safety},     {"size", item.size},   {"detail", item.detail},
             {"trashable", item.trashable}};
    json::putOptional(j, "lastUsed", item.lastUsed);
    json::putOptional(j, "modified", item.modified);
    json::putOptional(j, "command", item.command);
    json::putOptional(j, "project", item.project);
}

void from_json(const Json& j, CleanupItem& item) {
    item.path = json::string(j, "path");
    item.title = json::string(j, "title");
    item.category = json::get<CleanupCategory>(j, "category");
    item.safety = json::get<Safety>(j, "safety");
    item.size = json::int64(j, "size");
    item.detail = json::string(j, "detail");
    item.trashable = json::boolean(j, "trashable");
    item.lastUsed = json::optionalInt64(j, "lastUsed");
    item.modified = json::optionalInt64(j, "modified");
    item.command = json::optionalString(j, "command");
    item.project = json::optionalString(j, "project");
}

}  // namespace corvalen
