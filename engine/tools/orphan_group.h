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
    // The identifier as the first item's name spells it ("org.gnome.TextEditor"), for showing; empty
    // means `bundleID`.
    std::string spelledID;

    // The identifier to show: as spelled on disk, else the lower-case one.
    const std::string& shownID() const { return spelledID.empty() ? bundleID : spelledID; }

    const std::string& id() const { return bundleID; }
    // The items' sizes summed with saturation.
    int64_t size() const;
    // A readable app name guessed from the shown identifier: "com.vendor.writer-mac" gives "Writer",
    // "com.vendor.client" gives "Vendor", "org.gnome.TextEditor" gives "TextEditor".
    std::string displayName() const;
    bool operator==(const OrphanGroup&) const = default;
};

size_t hashValue(const OrphanGroup& group);

}  // namespace corvalen
