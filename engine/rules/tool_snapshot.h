// What the developer tools report at scan time: simulator devices and runtimes from the simulator tool,
// and the models pulled into the local Ollama store. Plain values; any thread. The three entry records
// code to JSON objects keyed by their field names; the snapshot itself is never stored.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rules/shared_file.h"
#include "support/json_coding.h"

namespace corvalen {

struct SimulatorDevice {
    std::string udid;
    std::string name;
    std::string runtime;  // readable runtime name, for example "iOS 17.5"
    bool isAvailable = true;
    std::optional<int64_t> lastBooted;  // whole seconds since 1970
    bool operator==(const SimulatorDevice&) const = default;
};

struct SimulatorRuntime {
    std::string identifier;
    std::string name;  // platform word and version, for example "iOS 17.5"
    std::string path;
    int64_t size = 0;
    std::optional<int64_t> lastUsed;  // whole seconds since 1970
    bool operator==(const SimulatorRuntime&) const = default;
};

struct OllamaModel {
    std::string name;      // "model:tag", or "namespace/model:tag" outside the default namespace
    int64_t size = 0;      // its blobs on disk, each once
    int64_t modified = 0;  // the manifest's modification time, whole seconds since 1970; 0 when unknown
    // What `ollama rm` of this tag alone frees: its blobs that no other tag names. The blobs other tags
    // name too, and their names.
    int64_t freeable = 0;
    std::vector<SharedFile> shared;
    std::vector<std::string> sharedWith;
    bool operator==(const OllamaModel&) const = default;
};

struct ToolSnapshot {
    std::vector<SimulatorDevice> devices;
    std::vector<SimulatorRuntime> runtimes;
    std::vector<OllamaModel> ollama;
    bool operator==(const ToolSnapshot&) const = default;
};

// Hashes consistent with equality, fed field by field.
size_t hashValue(const SimulatorDevice& device);
size_t hashValue(const SimulatorRuntime& runtime);
size_t hashValue(const OllamaModel& model);

// Optional members are written only when present; reading requires every other member.
void to_json(Json& j, const SimulatorDevice& v);
void from_json(const Json& j, SimulatorDevice& v);
void to_json(Json& j, const SimulatorRuntime& v);
void from_json(const Json& j, SimulatorRuntime& v);
void to_json(Json& j, const OllamaModel& v);
void from_json(const Json& j, OllamaModel& v);

}  // namespace corvalen
