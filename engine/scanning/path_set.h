// Sets and maps keyed by path texts that can be looked up with a string_view, without building a string.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_set>

namespace corvalen {

struct PathHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
};

using PathSet = std::unordered_set<std::string, PathHash, std::equal_to<>>;

// Walk seconds by display path (the content of "timings.json").
using Timings = std::map<std::string, double, std::less<>>;

}  // namespace corvalen
