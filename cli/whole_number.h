// The check of an option that takes a whole number from a range, with the words it refuses others in.
#pragma once

#include <charconv>
#include <cstdint>
#include <functional>
#include <string>

namespace corvalen::cli {

// For CLI11's check(): empty for a whole number from `least` to `most` written in digits; otherwise why
// not ("must be a number from 1 to 100000" for text or a fraction, "must be from 1 to 100000" for a number
// outside the range).
inline std::function<std::string(const std::string&)> wholeNumberFrom(int64_t least, int64_t most) {
    return [least, most](const std::string& text) {
        const std::string range = "from " + std::to_string(least) + " to " + std::to_string(most);
        int64_t value = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || error == std::errc::invalid_argument || end != text.data() + text.size())
            return "must be a number " + range;
        if (error != std::errc() || value < least || value > most) return "must be " + range;
        return std::string();
    };
}

}  // namespace corvalen::cli
