/*
 * Converts a Change to and from JSON, with the path written and read through the byte helpers and
 * not as a plain member.
 */
#include "analysis/change.h"

namespace corvalen {

void to_json(Json& j, const Change& change) {
    j = Json{{"delta", change.delta},
             {"before", change.before},
             {"after", change.after},
             {"status", change.status}};
    // Must follow the assignment, which replaces all of `j`.
    json::putBytes(j, "path", change.path);
}

void from_json(const Json& j, Change& change) {
    change.path = json::bytes(j, "path");
    change.delta = json::int64(j, "delta");
    change.before = json::int64(j, "before");
    change.after = json::int64(j, "after");
    change.status = json::get<Change::Status>(j, "status");
}

}  // namespace corvalen
