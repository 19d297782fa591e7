// Enumerations whose cases have text raw values: specialise RawValues<E> with a table of (case, text)
// pairs and get rawValue(), fromRaw<E>() and JSON coding (the raw text) for free.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

namespace corvalen {

template <class E>
struct RawValues;  // static constexpr std::array<std::pair<E, std::string_view>, N> table;

template <class E>
concept HasRawValues = requires {
    RawValues<E>::table;
};

template <HasRawValues E>
constexpr std::string_view rawValue(E value) {
    for (const auto& [c, text] : RawValues<E>::table)
        if (c == value) return text;
    return {};
}

template <HasRawValues E>
constexpr std::optional<E> fromRaw(std::string_view text) {
    for (const auto& [c, raw] : RawValues<E>::table)
        if (raw == text) return c;
    return std::nullopt;
}

// Every case in table order.
template <HasRawValues E>
constexpr auto allCases() {
    std::array<E, RawValues<E>::table.size()> cases{};
    for (size_t i = 0; i < cases.size(); ++i) cases[i] = RawValues<E>::table[i].first;
    return cases;
}

template <HasRawValues E>
void to_json(nlohmann::json& j, E value) {
    j = std::string(rawValue(value));
}

template <HasRawValues E>
void from_json(const nlohmann::json& j, E& value) {
    if (!j.is_string()) throw nlohmann::json::type_error::create(302, "expected a text raw value", &j);
    auto parsed = fromRaw<E>(j.get_ref<const std::string&>());
    if (!parsed) throw nlohmann::json::other_error::create(501, "unknown raw value", &j);
    value = *parsed;
}

}  // namespace corvalen
