// The user's Zadiridur choice, kept by the application as a JSON object whose keys are the field names:
// both keys are written; a missing or null key reads as its default, a key of the wrong type fails the
// decode. Plain value; any thread.
#pragma once

#include <cstdint>

#include "support/json_coding.h"

namespace corvalen {

struct AutopilotSettings {
    bool enabled = false;
    int64_t minAgeDays = 30;  // an item must be older than this many days

    bool operator==(const AutopilotSettings&) const = default;
};

void to_json(Json& j, const AutopilotSettings& settings);
void from_json(const Json& j, AutopilotSettings& settings);

}  // namespace corvalen
