// One file that several local models hold at once (a blob that two Ollama tags name, one file reached
// through hard links from two stores): removing one of them frees none of it, and a total counts it once.
// Plain value; any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "support/json_coding.h"

namespace corvalen {

struct SharedFile {
    std::string path;     // the first path met for the file; its identity within one scan
    int64_t size = 0;     // bytes on disk (allocated)
    int64_t holders = 0;  // how many holders name it, this one included

    bool operator==(const SharedFile&) const = default;
};

size_t hashValue(const SharedFile& file);

// The files' sizes, each path once, negative ones as 0, summed with saturation. With `whole`, a file counts
// only when all its holders are among `holders` (each of them listing it): what removing them frees.
int64_t sharedOnce(std::span<const std::vector<SharedFile>* const> holders, bool whole);

// Written as {"path", "size", "holders"}, the path's bytes kept as CleanupItem's are.
void to_json(Json& j, const SharedFile& file);
void from_json(const Json& j, SharedFile& file);

}  // namespace corvalen
