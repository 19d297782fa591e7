#include "rules/tool_snapshot.h"

#include <functional>

namespace corvalen {

namespace {

void combine(size_t& seed, size_t value) {
    seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

template <class T>
void combine(size_t& seed, const std::optional<T>& value) {
    combine(seed, value.has_value());
    if (value) combine(seed, std::hash<T>{}(*value));
}

}  // namespace

size_t hashValue(const SimulatorDevice& v) {
    size_t seed = std::hash<std::string>{}(v.udid);
    combine(seed, std::hash<std::string>{}(v.name));
    combine(seed, std::hash<std::string>{}(v.runtime));
    combine(seed, v.isAvailable);
    combine(seed, v.lastBooted);
    return seed;
}

size_t hashValue(const SimulatorRuntime& v) {
    size_t seed = std::hash<std::string>{}(v.identifier);
    combine(seed, std::hash<std::string>{}(v.name));
    combine(seed, std::hash<std::string>{}(v.path));
    combine(seed, std::hash<int64_t>{}(v.size));
    combine(seed, v.lastUsed);
    return seed;
}

size_t hashValue(const OllamaModel& v) {
    size_t seed = std::hash<std::string>{}(v.name);
    combine(seed, std::hash<int64_t>{}(v.size));
    combine(seed, std::hash<int64_t>{}(v.modified));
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
    j = Json{{"name", v.name}, {"size", v.size}, {"modified", v.modified}};
}

void from_json(const Json& j, OllamaModel& v) {
    v.name = json::string(j, "name");
    v.size = json::int64(j, "size");
    v.modified = json::int64(j, "modified");
}

}  // namespace corvalen
