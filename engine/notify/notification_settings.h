// The user's limits for notifications after scheduled scans. Stored by the application as a JSON object
// whose keys are the field names: every key is written; a missing or null key reads as its default, a key
// of the wrong type fails the decode. Plain value; any thread.
#pragma once

#include <cstdint>

#include "support/json_coding.h"

namespace corvalen {

struct NotificationSettings {
    bool enabled = true;
    double lowSpaceFraction = 0.12;             // low when free is below this share of the total...
    int64_t lowSpaceBytes = 25'000'000'000;     // ...or below this (25 GB), whichever is larger
    int64_t growthBytes = 10'000'000'000;       // growth since the last scan worth telling (10 GB)
    int64_t reclaimableBytes = 15'000'000'000;  // Safe cleanup worth telling (15 GB)
    int64_t reclaimableStep = 5'000'000'000;    // growth of Safe cleanup before the reminder comes again
    double cooldownDays = 6.0;                  // days before the same kind may be sent again

    bool operator==(const NotificationSettings&) const = default;
};

void to_json(Json& j, const NotificationSettings& settings);
void from_json(const Json& j, NotificationSettings& settings);

}  // namespace corvalen
