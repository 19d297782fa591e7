/*
 * Converts the policy's memory to and from JSON; kind names are not checked, so unknown ones
 * survive a load and save.
 */
#include "notify/notification_state.h"

namespace corvalen {

void to_json(Json& j, const NotificationState& state) {
    j = Json{{"lastSent", state.lastSent},
             {"lastReclaimable", state.lastReclaimable},
             {"lastFree", state.lastFree}};
}

void from_json(const Json& j, NotificationState& state) {
    NotificationState initial;
    state.lastSent.clear();
    if (const Json* lastSent = json::optionalMember(j, "lastSent")) {
        // Without this check an array would be walked too, its indexes taken for kinds.
        if (!lastSent->is_object()) throw DecodeError("lastSent: expected an object");
        for (const auto& [kind, date] : lastSent->items())
            state.lastSent[kind] = json::toDouble(date, "lastSent");
    }
    state.lastReclaimable = json::optionalInt64(j, "lastReclaimable").value_or(initial.lastReclaimable);
    state.lastFree = json::optionalInt64(j, "lastFree").value_or(initial.lastFree);
}

}  // namespace corvalen
