// One user notification with its exact title and body, and the kinds there are. Plain value; any thread.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "support/phrase.h"
#include "support/raw_values.h"

namespace corvalen {

struct Notification {
    // The policy produces the first three; `autopilot` is the message after a Zadiridur run.
    enum class Kind { lowSpace, growth, reclaimable, autopilot };

    Kind kind = Kind::lowSpace;
    std::string title;
    std::string body;
    // The same texts as patterns, for a translation; empty patterns where `title` and `body` are the
    // whole text (the policy's notifications have both, made with `fromPhrases`).
    Phrase titlePhrase;
    Phrase bodyPhrase;

    Notification() = default;
    Notification(Kind kind, std::string title, std::string body)
        : kind(kind), title(std::move(title)), body(std::move(body)) {}
    static Notification fromPhrases(Kind kind, Phrase title, Phrase body);
    bool operator==(const Notification&) const = default;
};

template <>
struct RawValues<Notification::Kind> {
    static constexpr std::array<std::pair<Notification::Kind, std::string_view>, 4> table = {{
        {Notification::Kind::lowSpace, "lowSpace"},
        {Notification::Kind::growth, "growth"},
        {Notification::Kind::reclaimable, "reclaimable"},
        {Notification::Kind::autopilot, "autopilot"},
    }};
};

}  // namespace corvalen
