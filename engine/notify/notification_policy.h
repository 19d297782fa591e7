// Decides after a scheduled scan whether the user should hear about the disk: low free space, strong
// growth since the last scan, or a worthwhile amount of Safe cleanup. At most one notification per scan,
// a cooldown per kind, an early repeat of the low-space warning only while space keeps falling, and a
// cleanup reminder only after the amount grew by a further step. Posts and stores nothing. Any thread.
#pragma once

#include <optional>

#include "notify/notification.h"
#include "notify/notification_settings.h"
#include "notify/notification_state.h"
#include "notify/scan_facts.h"

namespace corvalen {

struct NotificationPolicy {
    struct Decision {
        std::optional<Notification> notification;
        NotificationState state;  // to be committed once the notification has been dealt with
        bool operator==(const Decision&) const = default;
    };

    NotificationSettings settings;

    // The notification to send for these facts, if any, and the state to keep; `now` is seconds since 1970.
    // With notifications off, no notification and the state unchanged. Never fails.
    Decision decide(const ScanFacts& facts, const NotificationState& state, double now) const;
};

}  // namespace corvalen
