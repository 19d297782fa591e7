/*
 * Gives the three entry records their hashes and their JSON form. Each hash is fed the same fields
 * that equality compares, so equal records hash alike; a field added to a record belongs in the
 * hash and in both JSON functions. Writing leaves out absent and empty optional parts, and reading
 * puts a default in their place, so a written record reads back equal.
 */
#include "rules/tool_snapshot.h"

#include "support/hashing.h"

#include <functional>

namespace corvalen {

size_t hashValue(const SimulatorDevice& v) {
    return hashFields(v.udid, v.name, v.runtime, v.isAvailable, v.lastBooted);
}

size_t hashValue(const SimulatorRuntime& v) {
    return hashFields(v.identifier, v.name, v.path, v.size, v.lastUsed);
}

size_t hashValue(const OllamaModel& v) {
    size_t seed = hashFields(v.name, v.size, v.modified, v.freeable, v.sharedWith);
    // Mixed in one by one in list order. Vector equality depends on order too, so equal lists
    // still give equal hashes.
    for (const SharedFile& file : v.shared) hashCombine(seed, hashValue(file));
    return seed;
}

void to_json(Json& j, const SimulatorDevice& v) {
    j = Json{{"udid", v.udid}, {"name", v.name}, {"runtime", v.runtime}, {"isAvailable", v.isAvailable}};
    json::putOptional(j, "lastBooted", v.lastBooted);
}

void from_json(const Json& j, SimulatorDevice& v) {
    v.udid = json::string(j, "udid");
    v.name = json::string(j, "name");
    v.runtime = json::string(j, "runtime");
    v.isAvailable = json::boolean(j, "isAvailable");
    v.lastBooted = json::optionalInt64(j, "lastBooted");
}

void to_json(Json& j, const SimulatorRuntime& v) {
    j = Json{{"identifier", v.identifier}, {"name", v.name}, {"path", v.path}, {"size", v.size}};
    json::putOptional(j, "lastUsed", v.lastUsed);
}

void from_json(const Json& j, SimulatorRuntime& v) {
    v.identifier = json::string(j, "identifier");
    v.name = json::string(j, "name");
    v.path = json::string(j, "path");
    v.size = json::int64(j, "size");
    v.lastUsed = json::optionalInt64(j, "lastUsed");
}

void to_json(Json& j, const OllamaModel& v) {
    j = Json{{"name", v.name}, {"size", v.size}, {"modified", v.modified}, {"freeable", v.freeable}};
    if (!v.shared.empty()) j["shared"] = v.shared;
    if (!v.sharedWith.empty()) j["sharedWith"] = v.sharedWith;
}

void from_json(const Json& j, OllamaModel& v) {
    v.name = json::string(j, "name");
    v.size = json::int64(j, "size");
    v.modified = json::int64(j, "modified");
    // Without the member the whole size counts as freeable: size 700 alone reads as freeable 700.
    // This is why size is read first.
    v.freeable = json::optionalInt64(j, "freeable").value_or(v.size);
    // Emptied first, since an absent member stands for an empty list and a reused target would
    // otherwise keep its old entries.
    v.shared.clear();
    if (const Json* shared = json::optionalMember(j, "shared"))
        v.shared = shared->get<std::vector<SharedFile>>();
    v.sharedWith.clear();
    if (const Json* with = json::optionalMember(j, "sharedWith"))
        v.sharedWith = with->get<std::vector<std::string>>();
}

}  // namespace corvalen
