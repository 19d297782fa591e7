// Hashes of value records, consistent with their field-by-field equality.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

namespace corvalen {

inline void hashCombine(size_t& seed, size_t value) {
    seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

// One field: an optional feeds a presence flag and then its value, a vector its length and then its
// elements, an enumeration its underlying value.
template <class T>
size_t hashField(const T& value) {
    if constexpr (IsOptional<T>::value) {
        size_t seed = value.has_value();
        if (value) hashCombine(seed, hashField(*value));
        return seed;
    } else if constexpr (IsVector<T>::value) {
        size_t seed = value.size();
        for (const auto& element : value) hashCombine(seed, hashField(element));
        return seed;
    } else if constexpr (std::is_enum_v<T>) {
        return std::hash<std::underlying_type_t<T>>{}(static_cast<std::underlying_type_t<T>>(value));
    } else {
        return std::hash<T>{}(value);
    }
}

// The fields in order, combined.
template <class... Fields>
size_t hashFields(const Fields&... fields) {
    size_t seed = 0;
    (hashCombine(seed, hashField(fields)), ...);
    return seed;
}

}  // namespace corvalen
