// An English text with "%1", "%2" ... where figures and names go, so that the application can translate
// the text as a whole and a translation can move them. Plain value; any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace corvalen {

struct Phrase {
    // An argument marked as a label is itself an English text to translate (a category's name). One that
    // shows a byte count carries it, so that the application writes it in the interface language.
    struct Arg {
        Arg(std::string text = {}, bool isLabel = false) : text(std::move(text)), isLabel(isLabel) {}
        std::string text;
        bool isLabel = false;
        std::optional<int64_t> bytes;
        bool operator==(const Arg&) const = default;
    };
    std::string pattern;
    std::vector<Arg> args;

    // The pattern with its arguments put in, in one pass (an argument holding "%2" stays as it is).
    std::string filled() const;
    bool operator==(const Phrase&) const = default;
};

}  // namespace corvalen
