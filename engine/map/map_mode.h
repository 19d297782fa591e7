// Which picture of the folder tree the disk map shows, and how the stored choice reads back. Plain values;
// any thread (the page itself uses it on the GUI thread).
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "support/raw_values.h"

namespace corvalen {

// In picker order; the raw value is also the mode's identity in lists.
enum class MapMode { rings, blocks, city };

template <>
struct RawValues<MapMode> {
    static constexpr std::array<std::pair<MapMode, std::string_view>, 3> table = {{
        {MapMode::rings, "rings"},
        {MapMode::blocks, "blocks"},
        {MapMode::city, "city"},
    }};
};

// The settings key the page keeps its mode under, as the raw value.
inline constexpr std::string_view kMapModeSettingKey = "map.mode";

// The English title, also the translation key ("3D City"), and the symbol name of the picker.
std::string_view title(MapMode mode);
std::string_view symbol(MapMode mode);

// The mode a stored "map.mode" value stands for: a known raw value gives its mode; no value, or any other
// text, gives `rings`. Never fails.
MapMode mapModeFromSetting(std::optional<std::string_view> stored);

}  // namespace corvalen
