// What the notification policy sent before: the content of "notification-state.json". Keys are the field
// names; every key is written, a missing or null key reads as its initial value, a key of the wrong type
// fails the decode. Plain value; any thread.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "support/json_coding.h"
#include "support/saturating.h"

namespace corvalen {

struct NotificationState {
    std::map<std::string, double>
        lastSent;                  // Notification::Kind raw value -> when last sent (seconds since 1970)
    int64_t lastReclaimable = 0;   // baseline of Safe cleanup bytes for the reminder
    int64_t lastFree = kInt64Max;  // free bytes at the previous scan

    bool operator==(const NotificationState&) const = default;
};

void to_json(Json& j, const NotificationState& state);
void from_json(const Json& j, NotificationState& state);

}  // namespace corvalen
