// One node of the pruned folder tree that a scan leaves and the report stores. Plain value: copying a node
// copies its subtree. Any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/json_coding.h"

namespace corvalen {

struct DiskNode {
    enum class Kind : uint8_t { folder = 0, file = 1, bundle = 2, smaller = 3, unreadable = 4 };

    std::string name;      // one path component; empty for a `smaller` node
    int64_t size = 0;      // allocated bytes the node stands for
    int64_t files = 0;     // files the node stands for
    int64_t modified = 0;  // whole seconds since 1970, 0 when none
    Kind kind = Kind::folder;
    std::vector<DiskNode> children;

    DiskNode() = default;
    DiskNode(std::string name, int64_t size, int64_t files, int64_t modified, Kind kind,
             std::vector<DiskNode> children)
        : name(std::move(name)),
          size(size),
          files(files),
          modified(modified),
          kind(kind),
          children(std::move(children)) {}

    bool operator==(const DiskNode&) const = default;

    // The node at a path relative to this one ("" and "/" give this node; empty components are ignored;
    // `smaller` nodes are never entered), or nullptr.
    const DiskNode* node(std::string_view path) const;
    // The first direct child with that name that is not a `smaller` node, or nullptr.
    const DiskNode* child(std::string_view name) const;
};

std::optional<DiskNode::Kind> diskNodeKindFromRaw(int64_t raw);

// Hash consistent with equality (name, size, files, modified, kind, then the children recursively).
size_t hashValue(const DiskNode& node);

// The one-letter JSON form: "n" name, "s" size, "f" files, "m" modified, "k" kind, "c" children; the last
// four only when they differ from their defaults. Decoding throws on a missing "n"/"s", a wrong type or a
// kind outside 0-4, and on nesting deeper than kMaxDecodeDepth.
inline constexpr int kMaxDiskNodeDecodeDepth = 2048;
void to_json(Json& j, const DiskNode& node);
void from_json(const Json& j, DiskNode& node);

}  // namespace corvalen
