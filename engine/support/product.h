// The product's fixed name, bundle identifier and version text.
#pragma once

#include <string>
#include <string_view>

namespace corvalen::Product {

inline constexpr std::string_view name = "Corvalen";
inline constexpr std::string_view bundleID = "com.morvex.Corvalen";

// The version the build compiled in, "dev" when the build set none. Any thread.
std::string version();

}  // namespace corvalen::Product
