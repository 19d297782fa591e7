// What one worker thread of a walk reuses from folder to folder: its directory reader, the real and
// display path of the folder being walked (grown and cut back as the walk descends), and one frame per
// folder level with the listing and the child nodes. Nothing here is shared between threads.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/disk_node.h"
#include "scanning/directory_reader.h"

namespace corvalen {

struct WalkContext {
    struct Frame {
        DirectoryReader::Listing listing;
        std::vector<DiskNode> nodes;   // child nodes of the folder, unnamed until pruning keeps them
        std::vector<uint32_t> items;   // the listing entry of each child node
        std::vector<uint32_t> kept;    // scratch for pruning
    };

    explicit WalkContext(DirectoryReader& reader) : reader(reader) {}
    WalkContext(const WalkContext&) = delete;
    WalkContext& operator=(const WalkContext&) = delete;

    DirectoryReader& reader;
    std::string real;     // raw bytes
    std::string display;  // UTF-8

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
