// Where Linux keeps what the system's share of the disk is made of: the folders the System Data parts are
// measured from. The whole-disk scan keeps each of them as a node of its tree whatever its size (and when
// it cannot be read), so the parts can be sized, or said to be unmeasurable, from the saved report. A place
// that begins with "~" lies in the home folder. Text only; any thread.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvalen::platform::SystemPlaces {

// The package manager's downloads and other system caches.
inline constexpr std::string_view caches[] = {"/var/cache"};
// System logs and the journal; the journal and the audit log are often readable by root alone.
inline constexpr std::string_view logs[] = {"/var/log", "/var/log/journal", "/var/log/audit"};
// Programs keep their own logs in a "log" inside their folder here.
inline constexpr std::string_view userState = "~/.local/state";
inline constexpr std::string_view crashes[] = {"/var/lib/systemd/coredump", "/var/crash"};
inline constexpr std::string_view temporary[] = {"/tmp", "/var/tmp"};
inline constexpr std::string_view flatpak[] = {"/var/lib/flatpak", "~/.local/share/flatpak"};
inline constexpr std::string_view snap[] = {"/var/lib/snapd", "/snap"};
inline constexpr std::string_view containers[] = {
    "/var/lib/docker",         "/var/lib/containers",        "~/.local/share/containers",
    "/var/lib/libvirt/images", "~/.local/share/gnome-boxes", "~/.colima",
    "~/.android/avd",
};
// Kernels and their modules (/lib/modules where /lib is not a link to /usr/lib).
inline constexpr std::string_view kernels[] = {"/boot", "/usr/lib/modules", "/lib/modules"};
inline constexpr std::string_view appData[] = {"~/.local/share", "~/.config", "~/.var/app"};
// The Trash lies among the app data but is none of it.
inline constexpr std::string_view trash = "~/.local/share/Trash";

// The place with a leading "~" replaced by the home folder.
std::string resolved(std::string_view place, std::string_view home);

// Every place above, resolved, in the order above.
std::vector<std::string> all(std::string_view home);

}  // namespace corvalen::platform::SystemPlaces
