// The sizes of the big folders at one scan: the content of "snapshot.json", replaced after every scan and
// compared with the next. Plain value; JSON keys are the field names, all four required; the paths (the keys
// of sizes, the unreadable ones) go through json::pathText. Any thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/analysis.h"
#include "support/json_coding.h"

namespace corvalen {

struct Snapshot {
    double date = 0;                      // when the scan ran, seconds since 1970
    int64_t used = 0;                     // used bytes of the volume: total minus free
    SizeMap sizes;                        // Analysis::snapshot of the scan's tree
    std::vector<std::string> unreadable;  // the scan's sample of denied paths

    bool operator==(const Snapshot&) const = default;
};

void to_json(Json& j, const Snapshot& snapshot);
void from_json(const Json& j, Snapshot& snapshot);

namespace json {
// A JSON object of path -> integer bytes, the keys read through pathOfText; DecodeError when it is no
// object or a value is no integer.
SizeMap sizeMap(const Json& j, std::string_view key);
}  // namespace json

}  // namespace corvalen
