// The leftover vocabulary of the app uninstaller: the kinds of Library folder an app keeps its items in,
// and one such item. Plain values; any thread.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "support/raw_values.h"

namespace corvalen {

enum class LeftoverKind {
    support,
    caches,
    preferences,
    containers,
    groupContainers,
    savedState,
    logs,
    webData,
    launchAgents,
};

template <>
struct RawValues<LeftoverKind> {
    static constexpr std::array<std::pair<LeftoverKind, std::string_view>, 9> table = {{
        {LeftoverKind::support, "support"},
        {LeftoverKind::caches, "caches"},
        {LeftoverKind::preferences, "preferences"},
        {LeftoverKind::containers, "containers"},
        {LeftoverKind::groupContainers, "groupContainers"},
        {LeftoverKind::savedState, "savedState"},
        {LeftoverKind::logs, "logs"},
        {LeftoverKind::webData, "webData"},
        {LeftoverKind::launchAgents, "launchAgents"},
    }};
};

// The English label of the kind ("Container (app data)").
std::string_view title(LeftoverKind kind);

// One item directly inside a leftover location that belongs to an app.
struct AppLeftover {
    std::string path;  // absolute; also the record's identity
    LeftoverKind kind = LeftoverKind::support;
    int64_t size = 0;  // allocated bytes of the item and everything below it
    bool matchedByName = false;
    bool mayHoldDocuments = false;

    const std::string& id() const { return path; }
    // Neither matched only by name nor possibly holding the user's own files.
    bool selectedByDefault() const { return !matchedByName && !mayHoldDocuments; }
    bool operator==(const AppLeftover&) const = default;
};

size_t hashValue(const AppLeftover& leftover);

}  // namespace corvalen
