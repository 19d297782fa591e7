// What one worker thread of a walk reuses from folder to folder: its directory reader, the real and
// display path of the folder being walked (grown and cut back as the walk descends), and one frame per
// folder level with the listing and the child nodes. Nothing here is shared between threads.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/disk_node.h"
#include "scanning/directory_reader.h"

namespace corvalen {

// A task or folder that takes at least this many seconds is named in the scan's timings.
inline constexpr double kTimingThreshold = 0.2;

inline double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct WalkContext {
    struct Frame {
        DirectoryReader::Listing listing;
        std::vector<DiskNode> nodes;  // child nodes of the folder, unnamed until pruning keeps them
        std::vector<uint32_t> items;  // the listing entry of each child node
        std::vector<uint32_t> kept;   // scratch for pruning
    };

    WalkContext(DirectoryReader& reader, int keepOpenBudget)
        : reader(reader), keepOpenBudget(keepOpenBudget) {}
    WalkContext(const WalkContext&) = delete;
    WalkContext& operator=(const WalkContext&) = delete;

    DirectoryReader& reader;
    std::string real;     // raw bytes
    std::string display;  // as reported: the names' own bytes (not always UTF-8) below the display root
    // Folder descriptors this thread may keep open for the folders on its path, and how many it keeps now.
    // Folders beyond the budget are opened by path.
    int keepOpenBudget;
    int keptOpen = 0;
    // Blocks this thread had read from the device when the pool last looked (-1: never), and when it looks
    // next.
    long deviceReads = -1;
    std::chrono::steady_clock::time_point nextLook;

    // The descriptors each of `threads` threads may keep open: what the process's descriptor limit still
    // allows after the descriptors open now, room for the rest of the process and for the folder each
    // thread is listing, shared out evenly. 0 when the limit leaves no room. Any thread.
    static int descriptorBudget(int threads);

    Frame& pushFrame() {
        if (depth_ == frames_.size()) frames_.push_back(std::make_unique<Frame>());
        Frame& frame = *frames_[depth_++];
        frame.nodes.clear();
        frame.items.clear();
        return frame;
    }
    void popFrame() { --depth_; }

  private:
    std::vector<std::unique_ptr<Frame>> frames_;
    size_t depth_ = 0;
};

}  // namespace corvalen
