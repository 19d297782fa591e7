#include "platform/system_places.h"

#include <initializer_list>
#include <span>

namespace corvalen::platform::SystemPlaces {

std::string resolved(std::string_view place, std::string_view home) {
    if (!place.starts_with('~')) return std::string(place);
    std::string path(home);
    path.append(place.substr(1));
    return path;
}

std::vector<std::string> all(std::string_view home) {
    std::vector<std::string> paths;
    const std::initializer_list<std::span<const std::string_view>> lists = {
        caches, logs, crashes, temporary, flatpak, snap, containers, kernels, appData};
    for (const auto& list : lists)
        for (std::string_view place : list) paths.push_back(resolved(place, home));
    paths.push_back(resolved(userState, home));
    paths.push_back(resolved(trash, home));
    return paths;
}

}  // namespace corvalen::platform::SystemPlaces
