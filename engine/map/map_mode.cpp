/*
 * Gives each map mode its title and symbol, and turns a stored setting back into a mode.
 */
#include "map/map_mode.h"

namespace corvalen {

std::string_view title(MapMode mode) {
    switch (mode) {
        case MapMode::rings:
            return "Rings";
        case MapMode::blocks:
            return "Blocks";
        case MapMode::city:
            return "3D City";
    }
    // Reached only by a value that is no enumerator. The switch has no default, so compilers can
    // warn about an unhandled new mode.
    return {};
}

std::string_view symbol(MapMode mode) {
    switch (mode) {
        case MapMode::rings:
            return "chart.pie";
        case MapMode::blocks:
            return "square.grid.3x3.square";
        case MapMode::city:
            return "building.2";
    }
    return {};
}

MapMode mapModeFromSetting(std::optional<std::string_view> stored) {
    if (!stored) return MapMode::rings;
    return fromRaw<MapMode>(*stored).value_or(MapMode::rings);
}

}  // namespace corvalen
