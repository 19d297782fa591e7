/*
 * Gives cleanup categories their labels and symbols, and hashes, writes and reads a cleanup item.
 * The two JSON functions mirror each other key by key, so a key changed in one must change in the
 * other or saved items no longer read back. Names and paths take a separate route from ordinary
 * text, because they are raw bytes that need not be UTF-8.
 */
#include "rules/cleanup_item.h"

#include "support/hashing.h"

#include <functional>

namespace corvalen {

// The switch has no default, so a compiler that warns about unhandled enumerators points here, and
// at symbol(), when a category is added.
std::string_view label(CleanupCategory category) {
    switch (category) {
        case CleanupCategory::xcode:
            return "Xcode";
        case CleanupCategory::simulators:
            return "Simulators";
        case CleanupCategory::javascript:
            return "JavaScript & Node";
        case CleanupCategory::python:
            return "Python";
        case CleanupCategory::aiModels:
            return "AI models";
        case CleanupCategory::containers:
            return "Docker, VMs & emulators";
        case CleanupCategory::agents:
            return "AI agent leftovers";
        case CleanupCategory::packageCaches:
            return "Package manager caches";
        case CleanupCategory::buildOutput:
            return "Build output";
        case CleanupCategory::appCaches:
            return "App caches";
        case CleanupCategory::logs:
            return "Logs";
        case CleanupCategory::downloads:
            return "Downloads";
        case CleanupCategory::other:
            return "Other";
    }
    // Reached only by a value outside the enumerators, such as one made by a cast; it reads as
    // `other`.
    return "Other";
}

std::string_view symbol(CleanupCategory category) {
    switch (category) {
        case CleanupCategory::xcode:
            return "hammer";
        case CleanupCategory::simulators:
            return "iphone.gen3";
        case CleanupCategory::javascript:
            return "curlybraces";
        case CleanupCategory::python:
            return "chevron.left.forwardslash.chevron.right";
        case CleanupCategory::aiModels:
            return "brain";
        case CleanupCategory::containers:
            return "shippingbox";
        case CleanupCategory::agents:
            return "point.3.connected.trianglepath.dotted";
        case CleanupCategory::packageCaches:
            return "archivebox";
        case CleanupCategory::buildOutput:
            return "gearshape.2";
        case CleanupCategory::appCaches:
            return "bolt";
        case CleanupCategory::logs:
            return "doc.plaintext";
        case CleanupCategory::downloads:
            return "arrow.down.circle";
        case CleanupCategory::other:
            return "ellipsis.circle";
    }
    return "ellipsis.circle";
}

// Takes in the same fields that the defaulted operator== compares. A field that is hashed must
// also be compared, or two equal items could hash differently; one that is compared but not hashed
// only costs collisions.
size_t hashValue(const CleanupItem& item) {
    size_t seed = hashFields(item.path, item.title, item.category, item.safety, item.size, item.detail,
                             item.lastUsed, item.modified, item.command, item.trashable, item.project);
    for (const SharedFile& file : item.shared) hashCombine(seed, hashValue(file));
    hashCombine(seed, hashField(item.sharedWith));
    return seed;
}

void to_json(Json& j, const CleanupItem& item) {
    // This assignment replaces whatever `j` held, so it has to come before the calls that add
    // single keys.
    j = Json{{"category", item.category},
             {"safety", item.safety},
             {"size", item.size},
             {"detail", item.detail},
             {"trashable", item.trashable}};
    // A title made of a name keeps that name's bytes, as the path does.
    json::putBytes(j, "title", item.title);
    json::putBytes(j, "path", item.path);
    json::putOptional(j, "lastUsed", item.lastUsed);
    json::putOptional(j, "modified", item.modified);
    json::putOptional(j, "command", item.command);
    // Written as bytes because the project is a folder path, whereas `command` goes through the
    // text helper.
    if (item.project) json::putBytes(j, "project", *item.project);
    if (!item.shared.empty()) j["shared"] = item.shared;
    if (!item.sharedWith.empty()) {
        // Names are bytes: one that is not UTF-8 is kept as pathText writes a path.
        Json names = Json::array();
        for (const std::string& name : item.sharedWith) names.push_back(json::pathText(name));
        j["sharedWith"] = std::move(names);
    }
}

// Sets every field, so an item that is reused keeps nothing of its earlier contents. The fields
// are filled one after another: if a read throws partway, the item is a mixture and should be
// dropped.
void from_json(const Json& j, CleanupItem& item) {
    item.path = json::bytes(j, "path");
    item.title = json::bytes(j, "title");
    item.category = json::get<CleanupCategory>(j, "category");
    item.safety = json::get<Safety>(j, "safety");
    item.size = json::int64(j, "size");
    item.detail = json::string(j, "detail");
    item.trashable = json::boolean(j, "trashable");
    item.lastUsed = json::optionalInt64(j, "lastUsed");
    item.modified = json::optionalInt64(j, "modified");
    item.command = json::optionalString(j, "command");
    item.project = json::optionalBytes(j, "project");
    // Cleared first because the key is absent when the list was empty; without this a reused item
    // would keep its old files.
    item.shared.clear();
    if (const Json* shared = json::optionalMember(j, "shared"); shared && !shared->is_null())
        item.shared = shared->get<std::vector<SharedFile>>();
    item.sharedWith.clear();
    if (const Json* with = json::optionalMember(j, "sharedWith"); with && !with->is_null())
        for (const std::string& name : with->get<std::vector<std::string>>())
            item.sharedWith.push_back(json::pathOfText(name));
}

}  // namespace corvalen
