/*
 * Flattens the header's lists of places into one vector of owned strings, list by list and in the
 * order they are named here.
 */
#include "platform/system_places.h"

#include <initializer_list>
#include <span>

namespace corvalen::platform::SystemPlaces {

std::vector<std::string> all() {
    std::vector<std::string> paths;
    const std::initializer_list<std::span<const std::string_view>> lists = {
        caches, logs, crashes, temporary, flatpak, snap, containers, kernels};
    for (const auto& list : lists)
        for (std::string_view place : list) paths.emplace_back(place);
    return paths;
}

}  // namespace corvalen::platform::SystemPlaces
