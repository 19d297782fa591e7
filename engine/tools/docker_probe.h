// How much disk space containers take: finds a container tool, asks it for its disk-usage summary (run as
// a child with a fixed environment and limits), reads the virtual-machine disk files of the common
// runtimes from their metadata, and lists the tools' own clean-up commands for the user to copy. Never
// changes anything, never throws; whatever cannot be had is left out.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/paths.h"
#include "tools/docker_report.h"

namespace corvalen::DockerProbe {

// Folders below the home folder.
inline constexpr std::string_view orbStackData = "Library/Group Containers/HUAQ24HBR6.dev.orbstack/data";
inline constexpr std::string_view podmanMachines = ".local/share/containers/podman/machine";
// Docker Desktop's disk file, where the Mac and where Linux keep it. Docker Desktop hands space freed
// inside its VM back by itself after a prune.
inline constexpr std::string_view dockerDesktopDisk =
    "Library/Containers/com.docker.docker/Data/vms/0/data/Docker.raw";
inline constexpr std::string_view dockerDesktopLinuxDisk = ".docker/desktop/vms/0/data/Docker.raw";
// Where Docker keeps its images, containers and volumes when it runs natively, without a VM: the system's
// engine, and a rootless engine's folder below the home folder.
inline constexpr std::string_view nativeDataFolder = "/var/lib/docker";
inline constexpr std::string_view rootlessDataFolder = ".local/share/docker";

struct CleanupCommand {
    std::string_view title;
    std::string_view command;
    std::string_view detail;
};

// Shown for the user to copy; never run.
inline constexpr std::array<CleanupCommand, 5> commands = {{
    {"Stopped containers", "docker container prune", "Removes containers that aren't running."},
    {"Build cache", "docker builder prune", "Cached build layers; rebuilt on the next build."},
    {"Unused images", "docker image prune -a", "Images no container uses. Pulled again when needed."},
    {"Unused volumes", "docker volume prune",
     "\u26A0\uFE0E Volumes can hold databases \u2014 only if you're sure."},
    {"Podman: unused images and containers", "podman system prune -a",
     "The same clean-up for Podman. Volumes are kept."},
}};

// Where the tool is looked for and how long it may take; tests point these at small scripts.
struct Options {
    std::optional<std::vector<std::string>> locations;  // cliPaths(home) when absent
    double timeout = 15;                                // seconds for the whole output
    int64_t maxOutput = 64 * MB;                        // bytes of output kept
};

// The VM disks, then the first executable tool's `system df` rows when it ran and exited with status 0, or
// once it printed kMaxUsageRows rows (it is ended then). Blocks while the tool runs (up to the time limit
// plus the reaping); any thread, off the GUI thread.
DockerReport collect(const std::string& home);
DockerReport collect(const std::string& home, const Options& options);

// The places the tool is looked for, in order: Homebrew, /usr/local, Docker Desktop, OrbStack in the home
// folder, OrbStack's app, then the system's own /usr/bin/docker.
std::vector<std::string> cliPaths(const std::string& home);

// The tool prints a handful of rows (images, containers, volumes, build cache); a tool that prints more is
// not answered with more than these, nor with longer type names.
inline constexpr size_t kMaxUsageRows = 1'000;
inline constexpr size_t kMaxTypeLength = 200;  // Unicode scalars

// The rows of the tool's JSON lines output, in order, at most kMaxUsageRows; lines that are not objects
// with a text "Type" are skipped. Type names are cleaned for display (cleanText) and cut to
// kMaxTypeLength scalars. Any thread.
std::vector<DockerReport::Usage> usage(std::string_view json);
// The row of one line (without its line feed), or nothing for a line `usage` skips. Any thread.
std::optional<DockerReport::Usage> row(std::string_view line);

// A size text of the tool ("1.2GB", "12.5kB", "0B") in bytes, decimal units, cut toward zero; 0 for a
// text that does not parse; a product beyond the Int64 range clamped to it. Any thread.
int64_t bytes(std::string_view text);

// The VM disk files of Colima (instances and data disks), Docker Desktop (the Mac's, then Linux's),
// OrbStack and Podman machines in the home folder, in that order: regular files only (links never followed),
// with their length and allocated size. Reads metadata and listings only; any thread.
std::vector<DockerReport::VMDisk> vmDisks(const std::string& home);

}  // namespace corvalen::DockerProbe
