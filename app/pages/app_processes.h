// The running instances of an installed app, and asking them to quit. Only the user's own processes that are
// positively that app count: an AppImage's runtime puts the image's path in APPIMAGE, a Flatpak's sandbox
// names its app id in /.flatpak-info, and an app bundle's program lies inside the bundle. Nothing is ever
// matched by a process name, and a quit is only SIGTERM, the normal request; the app may refuse or delay.
// Reads /proc; any thread (the pages call it off the GUI thread).
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/installed_app.h"

namespace corvalen::AppProcesses {

// What identifies one process.
struct Process {
    pid_t pid = 0;
    uid_t uid = 0;
    std::string exe;                       // the program's path (/proc/PID/exe), empty when unreadable
    std::optional<std::string> appImage;   // APPIMAGE of its environment
    std::optional<std::string> flatpakId;  // [Application] name= of its sandbox's /.flatpak-info
    bool operator==(const Process&) const = default;
};

// Whether `process` is an instance of `app` run by the user `uid`.
bool isInstance(const Process& process, const InstalledApp& app, uid_t uid);

// The value of `name` in a NUL-separated environment block; nothing when it is not set.
std::optional<std::string> environmentValue(std::string_view environ, std::string_view name);
// The app id of a /.flatpak-info text: the name= of its [Application] group.
std::optional<std::string> flatpakAppId(std::string_view info);

// The facts of process `pid` below `proc` ("/proc"); nothing when it is gone or cannot be examined.
std::optional<Process> examine(const std::string& proc, pid_t pid);
// The processes of the user `uid` below `proc` that are instances of `app`, by pid.
std::vector<pid_t> instances(const InstalledApp& app, uid_t uid, const std::string& proc = "/proc");
// Sends SIGTERM to `pid` once it is checked again to be an instance of `app` run by this user (a pid freed
// and taken by another program in between is left alone). Whether the request was sent.
bool terminate(pid_t pid, const InstalledApp& app, const std::string& proc = "/proc");

}  // namespace corvalen::AppProcesses
