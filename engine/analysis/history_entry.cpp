/*
 * Converts one scan's history record to and from a JSON object, with helpers for the fields that
 * may be absent.
 */
#include "analysis/history_entry.h"

namespace corvalen {

void to_json(Json& j, const HistoryEntry& entry) {
    j = Json{{"date", entry.date},
             {"used", entry.used},
             {"free", entry.free},
             {"reclaimableSafe", entry.reclaimableSafe},
             {"reclaimableReview", entry.reclaimableReview}};
    json::putOptional(j, "trigger", entry.trigger);
    // With its bytes where the path is not UTF-8 (topChangePathBytes), as paths are kept elsewhere.
    if (entry.topChangePath) json::putBytes(j, "topChangePath", *entry.topChangePath);
    json::putOptional(j, "topChangeDelta", entry.topChangeDelta);
}

void from_json(const Json& j, HistoryEntry& entry) {
    // Fields are assigned one by one, so if a read throws, `entry` keeps the values already read
    // before it.
    entry.date = json::number(j, "date");
    entry.used = json::int64(j, "used");
    entry.free = json::int64(j, "free");
    entry.reclaimableSafe = json::int64(j, "reclaimableSafe");
    entry.reclaimableReview = json::int64(j, "reclaimableReview");
    entry.trigger = json::getOptional<ScanTrigger>(j, "trigger");
    // Pairs with putBytes in to_json: both have to use the same key, or a path that is not UTF-8
    // is lost on the way back.
    entry.topChangePath = json::optionalBytes(j, "topChangePath");
    entry.topChangeDelta = json::optionalInt64(j, "topChangeDelta");
}

}  // namespace corvalen
