#include "map/sunburst_layout.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "support/paths.h"

namespace corvalen {

namespace {

// A child's weight in its parent's span. Sizes below 0 only come from a damaged or hand-edited report; they
// weigh nothing, so that no child reaches outside its parent or reverses its span.
double weight(const DiskNode& node) {
    return node.size > 0 ? static_cast<double>(node.size) : 0.0;
}

// The total the children's spans are shares of. Summed in doubles: an integer total would saturate on
// absurd sizes and let the shares add up to more than the parent; below 2^53 bytes both are exact.
double childTotal(const DiskNode& node) {
    double total = 0;
    for (const auto& child : node.children) total += weight(child);
    return total;
}

// Children are laid out only when some of them has bytes to share out.
bool laysOutChildren(const DiskNode& node) {
    for (const auto& child : node.children)
        if (child.size > 0) return true;
    return false;
}

}  // namespace

SunburstLayout::SunburstLayout() : SunburstLayout(DiskNode()) {}

SunburstLayout::SunburstLayout(const DiskNode& root) {
    add(root, 0.0, 1.0, 0, -1);
}

void SunburstLayout::add(const DiskNode& node, double x0, double x1, int32_t depth, int32_t parent) {
    // First pass: how many arcs and name bytes the subtree gives, so that the arcs and the names are
    // allocated once, at their final size (a 300,000-node tree would otherwise copy its arcs several times
    // and hold up to three times their size while growing).
    size_t arcCount = 0;
    size_t nameBytes = 0;
    {
        std::vector<std::pair<const DiskNode*, size_t>> walk;  // nodes with the next child to visit
        auto visit = [&](const DiskNode& n) {
            ++arcCount;
            nameBytes += n.name.size();
            if (laysOutChildren(n)) walk.emplace_back(&n, 0);
        };
        visit(node);
        while (!walk.empty()) {
            auto& [owner, next] = walk.back();
            if (next == owner->children.size())
                walk.pop_back();
            else
                visit(owner->children[next++]);
        }
    }
    arcs_.reserve(arcs_.size() + arcCount);
    std::shared_ptr<char[]> names(new char[nameBytes]);
    char* cursor = names.get();

    auto append = [&](const DiskNode& n, double a0, double a1, int32_t d, int32_t p) {
        auto index = static_cast<int32_t>(arcs_.size());
        std::memcpy(cursor, n.name.data(), n.name.size());
        arcs_.push_back(Arc{a0, a1, n.size, std::string_view(cursor, n.name.size()), d, p, 0, n.kind});
        cursor += n.name.size();
        return index;
    };

    // Second pass, preorder with an explicit stack: a frame is a node whose children are being laid out.
    struct Frame {
        const DiskNode* node;
        size_t next;   // the next child to add
        double pos;    // where that child's span starts
        double total;  // the children's total weight
        int32_t index;
    };
    std::vector<Frame> stack;
    auto open = [&](const DiskNode& n, int32_t index) {
        if (laysOutChildren(n))
            stack.push_back(Frame{&n, 0, arcs_[index].x0, childTotal(n), index});
        else
            arcs_[index].end = index + 1;
    };

    open(node, append(node, x0, x1, depth, parent));
    while (!stack.empty()) {
        Frame& frame = stack.back();
        if (frame.next == frame.node->children.size()) {
            arcs_[frame.index].end = static_cast<int32_t>(arcs_.size());
            stack.pop_back();
            continue;
        }
        const DiskNode& child = frame.node->children[frame.next++];
        const Arc& owner = arcs_[frame.index];
        double c0 = frame.pos;
        double c1 = c0 + (owner.x1 - owner.x0) * weight(child) / frame.total;
        frame.pos = c1;
        int32_t index = append(child, c0, c1, owner.depth + 1, frame.index);
        open(child, index);  // may grow the stack: `frame` is not used after this
    }
    names_ = std::move(names);
}

std::vector<int32_t> SunburstLayout::children(int32_t i) const {
    std::vector<int32_t> result;
    if (!valid(i)) return result;
    for (int32_t j = i + 1, end = arcs_[i].end; j < end; j = arcs_[j].end) result.push_back(j);
    return result;
}

std::string SunburstLayout::path(int32_t i) const {
    if (i < 1 || i >= count()) return "/";
    size_t length = 0;
    for (int32_t j = i; j > 0; j = arcs_[j].parent) length += arcs_[j].name.size() + 1;
    // Filled from the back, so the walk up from the arc gives the names in root-first order.
    std::string result(length, '/');
    size_t at = length;
    for (int32_t j = i; j > 0; j = arcs_[j].parent) {
        const auto& name = arcs_[j].name;
        at -= name.size();
        std::memcpy(result.data() + at, name.data(), name.size());
        --at;
    }
    return result;
}

std::vector<int32_t> SunburstLayout::ancestors(int32_t i) const {
    std::vector<int32_t> result;
    if (!valid(i)) return result;
    for (int32_t j = i; j != -1; j = arcs_[j].parent) result.push_back(j);
    std::reverse(result.begin(), result.end());
    return result;
}

int32_t SunburstLayout::indexOf(std::string_view path) const {
    int32_t current = 0;
    for (auto component : pathComponents(path)) {
        int32_t match = -1;
        for (int32_t j = current + 1, end = arcs_[current].end; j < end; j = arcs_[j].end) {
            if (arcs_[j].kind != DiskNode::Kind::smaller && arcs_[j].name == component) {
                match = j;
                break;
            }
        }
        if (match < 0) break;
        current = match;
    }
    return current;
}

std::vector<int32_t> SunburstLayout::inSizeOrder(std::vector<int32_t> indexes) const {
    std::stable_sort(indexes.begin(), indexes.end(),
                     [&](int32_t a, int32_t b) { return arcs_[a].size > arcs_[b].size; });
    return indexes;
}

std::vector<int32_t> SunburstLayout::sizedChildren(int32_t i, int32_t limit) const {
    std::vector<int32_t> result;
    if (!valid(i) || limit <= 0) return result;
    for (int32_t j = i + 1, end = arcs_[i].end; j < end; j = arcs_[j].end)
        if (arcs_[j].size > 0) result.push_back(j);
    // The children are in index order, so breaking size ties by index is the stable order; that lets a
    // partial sort pick the few largest of a folder with thousands of entries.
    auto count = std::min(result.size(), static_cast<size_t>(limit));
    std::partial_sort(result.begin(), result.begin() + static_cast<std::ptrdiff_t>(count), result.end(),
                      [&](int32_t a, int32_t b) {
                          if (arcs_[a].size != arcs_[b].size) return arcs_[a].size > arcs_[b].size;
                          return a < b;
                      });
    result.resize(count);
    return result;
}

}  // namespace corvalen
