/*
 * Converts the settings to and from JSON; decoding takes its fallbacks from a default-constructed
 * value, so the default figures stand only in the struct.
 */
#include "actions/autopilot_settings.h"

namespace corvalen {

void to_json(Json& j, const AutopilotSettings& settings) {
    j = Json{{"enabled", settings.enabled}, {"minAgeDays", settings.minAgeDays}};
}

void from_json(const Json& j, AutopilotSettings& settings) {
    AutopilotSettings defaults;
    settings.enabled = json::optionalBoolean(j, "enabled").value_or(defaults.enabled);
    settings.minAgeDays = json::optionalInt64(j, "minAgeDays").value_or(defaults.minAgeDays);
}

}  // namespace corvalen
