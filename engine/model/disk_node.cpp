/*
 * Reads and writes a folder tree as JSON, finds nodes in it by name or path, and hashes it.
 * Reading and writing both recurse node by node and must agree on keys and defaults: the writer
 * leaves out a field that holds its default and the reader puts that default back. A path lookup
 * is a chain of single-level name lookups that stops at the first component without a match.
 */
#include "model/disk_node.h"

#include <functional>

#include "support/hashing.h"
#include "support/paths.h"

namespace corvalen {

namespace {

// Fills the node in place. The root has depth 0, so a node at depth 2048 is still read and one at
// 2049 throws before its fields are touched, which bounds the recursion on nested input.
void decode(const Json& j, DiskNode& node, int depth) {
    if (depth > kMaxDiskNodeDecodeDepth) throw DecodeError("folder tree nested too deeply");
    node.name = json::bytes(j, "n");
    node.size = json::int64(j, "s");
    node.files = json::optionalInt64(j, "f").value_or(0);
    node.modified = json::optionalInt64(j, "m").value_or(0);
    node.kind = DiskNode::Kind::folder;
    if (auto raw = json::optionalInt64(j, "k")) {
        auto kind = diskNodeKindFromRaw(*raw);
        if (!kind) throw DecodeError("k: unknown node kind");
        node.kind = *kind;
    }
    node.children.clear();
    if (const Json* c = json::optionalMember(j, "c")) {
        if (!c->is_array()) throw DecodeError("c: expected an array");
        // All slots exist before the first is filled, so the references handed down stay valid
        // throughout the recursion.
        node.children.resize(c->size());
        for (size_t i = 0; i < c->size(); ++i) decode((*c)[i], node.children[i], depth + 1);
    }
}

}  // namespace

const DiskNode* DiskNode::child(std::string_view childName) const {
    for (const auto& c : children)
        if (c.kind != Kind::smaller && c.name == childName) return &c;
    return nullptr;
}

const DiskNode* DiskNode::node(std::string_view path) const {
    const DiskNode* current = this;
    for (auto part : pathComponents(path)) {
        current = current->child(part);
        if (!current) return nullptr;
    }
    return current;
}

std::optional<DiskNode::Kind> diskNodeKindFromRaw(int64_t raw) {
    // The bounds are the first and last values of Kind; a new kind must raise the upper one or
    // decoding rejects it.
    if (raw < 0 || raw > 4) return std::nullopt;
    return static_cast<DiskNode::Kind>(raw);
}

size_t hashValue(const DiskNode& node) {
    size_t seed =
        hashFields(node.name, node.size, node.files, node.modified, node.kind, node.children.size());
    for (const auto& c : node.children) hashCombine(seed, hashValue(c));
    return seed;
}

void to_json(Json& j, const DiskNode& node) {
    j = Json::object();
    json::putBytes(j, "n", node.name);
    j["s"] = node.size;
    if (node.files != 0) j["f"] = node.files;
    if (node.modified != 0) j["m"] = node.modified;
    if (node.kind != DiskNode::Kind::folder) j["k"] = static_cast<int>(node.kind);
    if (!node.children.empty()) {
        Json& c = j["c"] = Json::array();
        c.get_ref<Json::array_t&>().reserve(node.children.size());
        for (const auto& child : node.children) {
            Json cj;
            to_json(cj, child);
            c.push_back(std::move(cj));
        }
    }
}

void from_json(const Json& j, DiskNode& node) {
    decode(j, node, 0);
}

}  // namespace corvalen
