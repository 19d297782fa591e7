// How much disk space containers take: what the container tool says of its images, containers, volumes
// and build cache, and the virtual-machine disk files of the common runtimes. Plain values, built by
// DockerProbe and never stored. Any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace corvalen {

struct DockerReport {
    // One line of the tool's disk-usage summary.
    struct Usage {
        std::string type;  // "Images", "Containers", "Local Volumes", "Build Cache", ...
        int64_t count = 0;
        int64_t active = 0;
        int64_t size = 0;         // bytes
        int64_t reclaimable = 0;  // bytes

        const std::string& id() const { return type; }
        bool operator==(const Usage&) const = default;
    };

    // One virtual-machine disk file.
    struct VMDisk {
        std::string name;       // label shown to people ("Colima VM (default)")
        std::string path;       // the file
        int64_t logical = 0;    // its length
        int64_t allocated = 0;  // the blocks it really takes (below `logical` for a sparse file)
        std::optional<std::string> shrinkCommand;  // hands blocks freed inside the VM back; none for most

        const std::string& id() const { return path; }
        bool operator==(const VMDisk&) const = default;
    };

    std::optional<std::string> cli;  // the tool that was found
    bool running = false;            // its disk-usage command succeeded: the engine answered
    std::vector<Usage> usage;        // in the tool's order
    std::vector<VMDisk> disks;

    // The rows' reclaimable bytes, added with saturation.
    int64_t reclaimable() const;

    bool operator==(const DockerReport&) const = default;
};

size_t hashValue(const DockerReport::Usage& usage);
size_t hashValue(const DockerReport::VMDisk& disk);

}  // namespace corvalen
