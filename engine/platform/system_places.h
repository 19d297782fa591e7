// Where Linux keeps what the system's share of the disk is made of: the folders the System Data parts are
// measured from, all outside the home folder (what lies in the home folder is the user's share). The
// whole-disk scan keeps each of them as a node of its tree whatever its size (and when it cannot be read),
// so the parts can be sized, or said to be unmeasurable, from the saved report. Text only; any thread.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvalen::platform::SystemPlaces {

// The package manager's downloads and other system caches.
inline constexpr std::string_view caches[] = {"/var/cache"};
// System logs and the journal; the journal and the audit log are often readable by root alone.
inline constexpr std::string_view logs[] = {"/var/log", "/var/log/journal", "/var/log/audit"};
inline constexpr std::string_view crashes[] = {"/var/lib/systemd/coredump", "/var/crash"};
inline constexpr std::string_view temporary[] = {"/tmp", "/var/tmp"};
inline constexpr std::string_view flatpak[] = {"/var/lib/flatpak"};
inline constexpr std::string_view snap[] = {"/var/lib/snapd", "/snap"};
inline constexpr std::string_view containers[] = {"/var/lib/docker", "/var/lib/containers",
                                                  "/var/lib/libvirt/images"};
// Kernels and their modules (/lib/modules where /lib is not a link to /usr/lib).
inline constexpr std::string_view kernels[] = {"/boot", "/usr/lib/modules", "/lib/modules"};

// Every place above, in the order above.
std::vector<std::string> all();

}  // namespace corvalen::platform::SystemPlaces
