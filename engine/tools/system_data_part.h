// One part of what the system's storage settings show as "System Data", with its size and what the user
// can do about it. Plain values, built by SystemDataScanner and never stored. Any thread.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "rules/cleanup_item.h"
#include "support/phrase.h"
#include "support/raw_values.h"

namespace corvalen {

struct SystemDataPart {
    // What an `automatic` action says: the system needs no help with this part.
    static constexpr std::string_view kFreesItself = "macOS frees this by itself";

    // What can be done: nothing needed (`automatic`), a command to copy (`command`, in `text`), the
    // suggestions of a category (`cleanup`, in `category`), an instruction (`manual`, in `text`), or
    // nothing at all (`none`). Fields a kind does not use keep their defaults.
    struct Action {
        enum class Kind { automatic, command, cleanup, manual, none };
        Kind kind = Kind::none;
        std::string text;
        CleanupCategory category = CleanupCategory::other;

        static Action automatic() { return {Kind::automatic, {}, CleanupCategory::other}; }
        static Action command(std::string line) {
            return {Kind::command, std::move(line), CleanupCategory::other};
        }
        static Action cleanup(CleanupCategory c) { return {Kind::cleanup, {}, c}; }
        static Action manual(std::string instruction) {
            return {Kind::manual, std::move(instruction), CleanupCategory::other};
        }
        static Action none() { return {Kind::none, {}, CleanupCategory::other}; }

        bool operator==(const Action&) const = default;
    };

    std::string id;  // stable key callers recognise the part by ("system", "swap", ...)
    std::string title;
    std::string detail;
    std::string symbol;               // icon name
    std::optional<int64_t> size;      // bytes; absent when the figure is missing
    std::optional<std::string> note;  // a status line (the snapshots part's, and those of the Linux parts)
    Action action;
    // The note as a pattern for a translation (the Linux parts' notes); an empty pattern where the note
    // is shown as it stands.
    Phrase notePhrase = {};
    // Not part of the used space the list explains (the blocks the file system holds back): shown apart,
    // never in the list's total or bar.
    bool apart = false;

    bool operator==(const SystemDataPart&) const = default;
};

template <>
struct RawValues<SystemDataPart::Action::Kind> {
    using Kind = SystemDataPart::Action::Kind;
    static constexpr std::array<std::pair<Kind, std::string_view>, 5> table = {{
        {Kind::automatic, "automatic"},
        {Kind::command, "command"},
        {Kind::cleanup, "cleanup"},
        {Kind::manual, "manual"},
        {Kind::none, "none"},
    }};
};

size_t hashValue(const SystemDataPart& part);

}  // namespace corvalen
