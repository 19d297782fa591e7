/*
 * Converts the limits to and from JSON, with the same key spelled in both directions; a key
 * changed in one function only would make saved values read as defaults.
 */
#include "notify/notification_settings.h"

namespace corvalen {

void to_json(Json& j, const NotificationSettings& settings) {
    j = Json{{"enabled", settings.enabled},
             {"lowSpaceFraction", settings.lowSpaceFraction},
             {"lowSpaceBytes", settings.lowSpaceBytes},
             {"growthBytes", settings.growthBytes},
             {"reclaimableBytes", settings.reclaimableBytes},
             {"reclaimableStep", settings.reclaimableStep},
             {"cooldownDays", settings.cooldownDays}};
}

void from_json(const Json& j, NotificationSettings& settings) {
    // A fresh object supplies the fallbacks, so what `settings` held before never shows through.
    // Only an absent value is replaced: a stored 0 or false stays. Fields are assigned one by one,
    // so a failed decode can leave the earlier ones changed.
    NotificationSettings defaults;
    settings.enabled = json::optionalBoolean(j, "enabled").value_or(defaults.enabled);
    settings.lowSpaceFraction =
        json::optionalNumber(j, "lowSpaceFraction").value_or(defaults.lowSpaceFraction);
    settings.lowSpaceBytes = json::optionalInt64(j, "lowSpaceBytes").value_or(defaults.lowSpaceBytes);
    settings.growthBytes = json::optionalInt64(j, "growthBytes").value_or(defaults.growthBytes);
    settings.reclaimableBytes =
        json::optionalInt64(j, "reclaimableBytes").value_or(defaults.reclaimableBytes);
    settings.reclaimableStep = json::optionalInt64(j, "reclaimableStep").value_or(defaults.reclaimableStep);
    settings.cooldownDays = json::optionalNumber(j, "cooldownDays").value_or(defaults.cooldownDays);
}

}  // namespace corvalen
