// The leftovers of one app that is no longer installed, grouped by the bundle identifier their names
// carry. Plain value; any thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/app_leftover.h"

namespace corvalen {

struct OrphanGroup {
    std::string bundleID;                // lower case; also the record's identity
    std::vector<AppLeftover> leftovers;  // largest first; none matched by name
    double lastModified = 0;             // latest change among the items, whole seconds since 1970

    const std::string& id() const { return bundleID; }
    // The items' sizes summed with saturation.
    int64_t size() const;
    // A readable app name guessed from the identifier: "com.vendor.writer-mac" gives "Writer",
    // "com.vendor.client" gives "Vendor".
    std::string displayName() const;
    bool operator==(const OrphanGroup&) const = default;
};

size_t hashValue(const OrphanGroup& group);

}  // namespace corvalen
