// The disk map's layout: every node of a report's folder tree once, in preorder, with its share of the full
// circle, its depth, parent and the end of its subtree, in one flat array addressed by 32-bit indexes. Every
// map view (rings, blocks, city, header, child list) works on it. Built once per report off the GUI thread
// and immutable afterwards: a built layout may be read from any thread, and copies share its name storage.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/disk_node.h"

namespace corvalen {

class SunburstLayout {
  public:
    struct Arc {
        double x0 = 0;     // start of the span, as a fraction of the full circle
        double x1 = 0;     // end of the span; x1 - x0 is the node's share of the root
        int64_t size = 0;  // the tree node's bytes
        // The tree node's name (empty for a `smaller` node). It views the layout's own name storage, so it
        // stays valid as long as the layout or any copy of it does; copy it out to keep it longer.
        std::string_view name;
        int32_t depth = 0;    // 0 for the root
        int32_t parent = -1;  // -1 for the root
        int32_t end = 0;      // one past the last arc of the subtree
        DiskNode::Kind kind = DiskNode::Kind::folder;

        bool operator==(const Arc&) const = default;
    };

    // The layout of an empty folder: the root arc alone.
    SunburstLayout();

    // Builds the layout of the whole tree below `root`. Children share their parent's span in proportion to
    // their sizes, in tree order; a node none of whose children has a positive size is a leaf of the layout
    // (its children are left out), while a child of size 0 or less next to larger siblings stays, with an
    // empty span. Walks with its own stack, so any depth is safe on a small thread stack. Never fails (apart
    // from running out of memory); any thread.
    explicit SunburstLayout(const DiskNode& root);

    // The arcs in preorder; never empty, arc 0 is the root.
    const std::vector<Arc>& arcs() const { return arcs_; }
    int32_t count() const { return static_cast<int32_t>(arcs_.size()); }

    // The direct children of arc i, in array order; empty for a leaf or an index that is no arc.
    std::vector<int32_t> children(int32_t i) const;

    // "/" followed by the names from the root's child down to arc i, joined with "/"; "/" for the root or an
    // index that is no arc. Names are used as they are, so a `smaller` arc gives a path ending in "/".
    std::string path(int32_t i) const;

    // The indexes from the root down to arc i, both included; empty for an index that is no arc.
    std::vector<int32_t> ancestors(int32_t i) const;

    // The deepest arc that matches a leading part of `path` (empty components are ignored, a `smaller` arc
    // never matches): the root when nothing matches. Never fails.
    int32_t indexOf(std::string_view path) const;

    // The given arcs sorted larger size first, equal sizes keeping their order (stable). Every index must
    // be an arc of this layout.
    std::vector<int32_t> inSizeOrder(std::vector<int32_t> indexes) const;

    // The children of arc i with a size above 0, in size order (equal sizes in tree order), at most `limit`
    // of them; empty for a limit of 0 or less or an index that is no arc.
    std::vector<int32_t> sizedChildren(int32_t i, int32_t limit) const;

    // Cheap identity for caches of the views: the number of arcs XOR the root's size.
    int64_t stamp() const { return static_cast<int64_t>(arcs_.size()) ^ arcs_.front().size; }

    // Equal arcs (names compared by content).
    bool operator==(const SunburstLayout& other) const { return arcs_ == other.arcs_; }

  private:
    // Appends `node` and its laid-out subtree with the given span, depth and parent.
    void add(const DiskNode& node, double x0, double x1, int32_t depth, int32_t parent);

    bool valid(int32_t i) const { return i >= 0 && i < count(); }

    std::vector<Arc> arcs_;
    std::shared_ptr<const char[]> names_;  // every name back to back; arcs view into it
};

}  // namespace corvalen
