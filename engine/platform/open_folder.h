// The path of a folder that is open: what the kernel names the opened folder now, so a caller can check
// that the folder it opened is the one it meant (a folder swapped for a link or moved away shows up as a
// different path). Any thread.
#pragma once

#include <optional>
#include <string>

namespace corvalen::platform {

// readlink of /proc/self/fd/N; nothing when that fails. A folder that was deleted reads with the kernel's
// " (deleted)" suffix, so it never equals the path it had. Compare the result exactly: Linux file systems
// are case-sensitive.
std::optional<std::string> pathOfOpenFolder(int fd);

}  // namespace corvalen::platform
