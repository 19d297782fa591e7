// What the pages ask of a listed path before they offer file actions on it. Pure; any thread.
#pragma once

#include <string_view>

namespace corvalen {

// A path not starting with "/" is no file on disk: no preview or file manager for it, and no map focus.
inline bool isOnDisk(std::string_view path) {
    return path.starts_with('/');
}

}  // namespace corvalen
