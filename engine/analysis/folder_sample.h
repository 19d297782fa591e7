// The sizes of the tracked big folders at one scan: one element of "folder-history.json". Keys are the
// field names, both required on reading. Plain value; any thread.
#pragma once

#include <array>
#include <cstdint>

#include "analysis/analysis.h"
#include "support/json_coding.h"

namespace corvalen {

struct FolderSample {
    double date = 0;  // when the scan ran, seconds since 1970
    SizeMap sizes;    // folder path -> bytes

    // What a sample needs to decode at all.
    static constexpr std::array<json::Member, 2> kShape = {
        {{"date", json::Holds::number}, {"sizes", json::Holds::object}}};

    bool operator==(const FolderSample&) const = default;

    // The sample of a scan's snapshot: the entries of at least `minimum` bytes, the `limit` largest of them
    // (equal sizes in path order; none for a limit of 0 or below).
    static FolderSample fromSnapshot(double date, const SizeMap& snapshot, int64_t minimum, int64_t limit);
};

void to_json(Json& j, const FolderSample& sample);
void from_json(const Json& j, FolderSample& sample);

}  // namespace corvalen
