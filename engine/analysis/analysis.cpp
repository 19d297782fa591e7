/*
 * Sorts the space of a scanned tree by rules tied to folder paths and compares the sizes of two
 * scans. Two static tables drive it: one gives path prefixes a bucket key, the other lists folders
 * too general to be named on their own. buckets() and share() run the same recursive walk, so a
 * part is split just as the whole is. hotspots() opens the largest folder again and again, while
 * snapshot() flattens the tree into the path-to-size map that changes() later takes twice, as
 * previous and current.
 */
#include "analysis/analysis.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "support/paths.h"
#include "support/saturating.h"

namespace corvalen {

namespace {

// One rule before the home folder is known. With inHome the suffix is appended to the home path;
// without it the suffix is already the absolute path.
struct RuleRow {
    bool inHome;
    std::string_view suffix;
    std::string_view key;
    std::string_view label;
};

constexpr std::string_view kApps = "Applications", kXcode = "Xcode & simulators", kProjects = "Code projects",
                           kAI = "AI models", kPkg = "Package caches", kVMs = "Docker & VMs",
                           kCaches = "App caches", kDocs = "Desktop & Documents",
                           kMedia = "Photos, music & video";

constexpr RuleRow kRuleRows[] = {
    {false, "/Applications", "apps", kApps},
    {true, "/Applications", "apps", kApps},
    {true, "/Library/Developer", "xcode", kXcode},
    {false, "/Library/Developer", "xcode", kXcode},
    {false, "/System/Library/AssetsV2", "xcode", kXcode},
    {true, "/Desktop/Projects", "projects", kProjects},
    {true, "/Projects", "projects", kProjects},
    {true, "/Developer", "projects", kProjects},
    {true, "/code", "projects", kProjects},
    {true, "/src", "projects", kProjects},
    {true, "/GitHub", "projects", kProjects},
    {true, "/repos", "projects", kProjects},
    {true, "/.ollama", "ai", kAI},
    {true, "/.lmstudio", "ai", kAI},
    {true, "/.cache/huggingface", "ai", kAI},
    {true, "/.npm", "pkg", kPkg},
    {true, "/.gradle", "pkg", kPkg},
    {true, "/.m2", "pkg", kPkg},
    {true, "/.cargo", "pkg", kPkg},
    {true, "/go", "pkg", kPkg},
    {true, "/.bun", "pkg", kPkg},
    {true, "/Library/pnpm", "pkg", kPkg},
    {true, "/.cache", "pkg", kPkg},
    {true, "/.colima", "vms", kVMs},
    {true, "/Library/Containers/com.docker.docker", "vms", kVMs},
    {true, "/Library/Group Containers/HUAQ24HBR6.dev.orbstack/data", "vms", kVMs},
    {true, "/.orbstack", "vms", kVMs},
    {true, "/.local/share/containers/podman/machine", "vms", kVMs},
    {true, "/.android", "vms", kVMs},
    {true, "/.docker", "vms", kVMs},
    {true, "/Library/Caches", "caches", kCaches},
    {false, "/Library/Caches", "caches", kCaches},
    {true, "/Library", "appdata", "App data"},
    {true, "/Desktop", "docs", kDocs},
    {true, "/Documents", "docs", kDocs},
    {true, "/Downloads", "downloads", "Downloads"},
    {true, "/Pictures", "media", kMedia},
    {true, "/Movies", "media", kMedia},
    {true, "/Music", "media", kMedia},
    {true, "/.Trash", "trash", "Trash"},
    {true, "", "home", "Other in home folder"},
    {false, "/", "system", "System & shared"},
};

// Folders that hotspots() looks through instead of reporting, and that changes() never lists.
constexpr std::string_view kGenericAbsolute[] = {
    "/",        "/Users",   "/System",      "/System/Library", "/System/Library/AssetsV2",
    "/Library", "/private", "/private/var", "/Applications"};

constexpr std::string_view kGenericInHome[] = {"",
                                               "/Library",
                                               "/Desktop",
                                               "/Documents",
                                               "/Downloads",
                                               "/Library/Application Support",
                                               "/Library/Containers",
                                               "/Library/Group Containers",
                                               "/Library/Developer",
                                               "/Library/Developer/Xcode",
                                               "/Library/Caches",
                                               "/Desktop/Projects",
                                               "/Projects",
                                               "/.cache"};

// The tables are built for the bucket walk once per call.
struct BucketWalk {
    // The transparent comparison lets share() look up a string_view without building a string.
    std::map<std::string, std::string_view, std::less<>> keyOfPrefix;
    std::vector<std::string_view> keys;  // in order of first appearance, for a fixed order of equal sizes
    std::map<std::string_view, std::string_view> labelOfKey;
    std::map<std::string_view, int64_t> totals;

    // Tells whether the walk has a reason to go below `path`. The map is sorted by text, so the
    // prefixes that begin with `below` stand together from lower_bound on, and the first one that
    // does not ends the search.
    bool prefixLiesBelow(const std::string& path) const {
        // For the root "/" every other absolute prefix lies below it; the prefix "/" itself does not.
        std::string below = path.ends_with('/') ? path : path + "/";
        for (auto it = keyOfPrefix.lower_bound(below); it != keyOfPrefix.end(); ++it) {
            if (!it->first.starts_with(below)) break;
            if (it->first != path) return true;
        }
        return false;
    }

    // The first use of a key creates its total at 0.
    void add(std::string_view key, int64_t bytes) { totals[key] = addingSaturated(totals[key], bytes); }

    // Gives each byte of the subtree to the nearest rule at or above it. If /.cache holds 10 GB, 6
    // of them in huggingface, the child adds 6 to "ai" and the remaining 4 go to "pkg". The
    // descent goes on only while a prefix lies further down, so the recursion depth is bounded by
    // the rules and not by the tree.
    void visit(const DiskNode& node, const std::string& path, std::string_view inherited) {
        auto rule = keyOfPrefix.find(path);
        std::string_view key = rule != keyOfPrefix.end() ? rule->second : inherited;
        // Nothing further down can change the key, so the recorded size is taken whole.
        if (node.children.empty() || !prefixLiesBelow(path)) {
            add(key, node.size);
            return;
        }
        int64_t visited = 0;
        for (const DiskNode& child : node.children) {
            // These are not visited, so their bytes stay in the remainder that goes to this
            // folder's own key.
            if (child.kind == DiskNode::Kind::file || child.kind == DiskNode::Kind::smaller) continue;
            // The root needs its own case: "//Users" would match no prefix.
            std::string childPath = path == "/" ? "/" + child.name : path + "/" + child.name;
            visit(child, childPath, key);
            visited = addingSaturated(visited, child.size);
        }
        // The remainder is negative when the children are recorded larger than their folder. It is
        // added all the same, which keeps the sum of the totals at the size of the node where the
        // walk began, short of saturation.
        add(key, subtractingSaturated(node.size, visited));
    }
};

// The walk's tables, made from the rules of `analysis`.
BucketWalk bucketWalk(const Analysis& analysis) {
    BucketWalk walk;
    for (Analysis::BucketRule& rule : analysis.bucketRules()) {
        // The prefix is moved out of the temporary rule list. Key and label are views of the
        // static table's literals, so they outlive that list.
        walk.keyOfPrefix[std::move(rule.prefix)] = rule.key;
        walk.labelOfKey[rule.key] = rule.label;
        if (std::find(walk.keys.begin(), walk.keys.end(), rule.key) == walk.keys.end())
            walk.keys.push_back(rule.key);
    }
    return walk;
}

}  // namespace

// Prefixes are compared as plain text with the paths of the walk, so a `home` ending in "/" would
// give a double slash that matches nothing.
std::vector<Analysis::BucketRule> Analysis::bucketRules() const {
    std::vector<BucketRule> rules;
    rules.reserve(std::size(kRuleRows));
    for (const RuleRow& row : kRuleRows)
        rules.push_back(
            {row.inHome ? home + std::string(row.suffix) : std::string(row.suffix), row.key, row.label});
    return rules;
}

std::set<std::string> Analysis::genericFolders() const {
    std::set<std::string> folders;
    for (std::string_view path : kGenericAbsolute) folders.emplace(path);
    for (std::string_view suffix : kGenericInHome) folders.insert(home + std::string(suffix));
    return folders;
}

std::vector<Bucket> Analysis::buckets(const DiskNode& root) const {
    BucketWalk walk = bucketWalk(*this);
    // The table has a rule for "/" itself, with the same key as the one passed here.
    walk.visit(root, "/", "system");

    std::vector<Bucket> result;
    for (std::string_view key : walk.keys) {
        auto total = walk.totals.find(key);
        // A key may have no total because the walk never met its folders, or one below 1 because
        // of a negative remainder.
        if (total == walk.totals.end() || total->second < 1) continue;
        auto label = walk.labelOfKey.find(key);
        result.push_back({std::string(key), std::string(label != walk.labelOfKey.end() ? label->second : key),
                          total->second});
    }
    // The sort must be stable to keep the key order for equal sizes.
    std::stable_sort(result.begin(), result.end(),
                     [](const Bucket& a, const Bucket& b) { return a.size > b.size; });
    return result;
}

// Runs the bucket walk on one subtree only. The walk has to start with the key it would have had
// on arriving there from the root, so that key is worked out first from the folders above.
int64_t Analysis::share(const DiskNode& root, std::string_view path, std::string_view key) const {
    const DiskNode* node = root.node(path);
    if (!node || !path.starts_with('/')) return 0;
    BucketWalk walk = bucketWalk(*this);
    // The key the walk would bring down to the node: that of the nearest folder above it with a rule.
    std::string_view inherited = "system";
    // The search starts at the parent because visit() looks up the node's own rule itself. For "/"
    // the loop does not run and "system" stands.
    for (std::string_view up = path; up.size() > 1;) {
        up = parentPath(up);
        if (auto rule = walk.keyOfPrefix.find(up); rule != walk.keyOfPrefix.end()) {
            inherited = rule->second;
            break;
        }
    }
    walk.visit(*node, std::string(path), inherited);
    auto total = walk.totals.find(key);
    return total == walk.totals.end() ? 0 : total->second;
}

// Keeps a frontier of candidate places and takes the largest each round. A place is either
// reported or opened, in which case its children join the frontier in its stead and it is not
// reported itself.
std::vector<Hotspot> Analysis::hotspots(const DiskNode& root, int64_t limit, int64_t minimum) const {
    std::vector<Hotspot> result;
    if (limit <= 0) return result;
    const std::set<std::string> generic = genericFolders();
    std::vector<std::pair<std::string, const DiskNode*>> frontier{{"/", &root}};

    while (!frontier.empty()) {
        if (static_cast<int64_t>(result.size()) >= limit) break;
        auto largest = frontier.begin();
        for (auto it = frontier.begin(); it != frontier.end(); ++it)
            if (it->second->size > largest->second->size) largest = it;
        // Moved out before the erase, which invalidates `largest`.
        auto [path, node] = std::move(*largest);
        frontier.erase(largest);
        // Only the root can fall short here, since children enter the frontier only at `minimum`
        // or more.
        if (node->size < minimum) break;

        const DiskNode* biggest = nullptr;
        for (const DiskNode& child : node->children)
            if (child.kind != DiskNode::Kind::smaller && (!biggest || child.size > biggest->size))
                biggest = &child;

        bool open = false;
        // A place with no child but `smaller` nodes is reported even if it is generic, since there
        // is nothing to open.
        if (biggest) {
            // 3 * size / 4 in 128 bits: exact for every size a damaged file can hold.
            auto threeQuarters = static_cast<int64_t>(static_cast<__int128>(node->size) * 3 / 4);
            // One child with three quarters of the size is the better name for the place: in a
            // folder of 100, a child of 75 or more opens it. A bundle is not opened for this
            // reason.
            bool dominant = node->kind != DiskNode::Kind::bundle && biggest->size >= threeQuarters;
            open = dominant || generic.contains(path);
        }
        if (!open) {
            result.push_back({path, node->size, node->kind == DiskNode::Kind::file});
            continue;
        }
        // Children below `minimum` are dropped here, so their bytes show up in no hotspot once the
        // folder is opened.
        for (const DiskNode& child : node->children)
            if (child.kind != DiskNode::Kind::smaller && child.size >= minimum)
                frontier.emplace_back(joinPath(path, child.name), &child);
    }
    return result;
}

SizeMap Analysis::snapshot(const DiskNode& root, int64_t minimum, int64_t maxDepth) {
    SizeMap sizes;
    struct Visit {
        const DiskNode* node;
        std::string path;
        int64_t level;
    };
    // An explicit stack in visiting order: trees from a scan can be deeper than the call stack allows.
    std::vector<Visit> stack{{&root, "/", 0}};
    while (!stack.empty()) {
        Visit visit = std::move(stack.back());
        stack.pop_back();
        // Dropping a node drops its whole subtree, even a descendant recorded with a larger size.
        if (visit.node->size < minimum) continue;
        sizes[visit.path] = visit.node->size;
        // The node itself is already recorded; only its children are left out. With maxDepth 0 the
        // map holds at most the root.
        if (visit.level >= maxDepth || visit.node->kind == DiskNode::Kind::bundle) continue;
        const auto& children = visit.node->children;
        // Pushed in reverse so that the first child is popped first.
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if (it->kind != DiskNode::Kind::smaller)
                stack.push_back({&*it, joinPath(visit.path, it->name), visit.level + 1});
    }
    return sizes;
}

// stat follows links, so a link whose target is gone counts as absent. ENOTDIR means that
// something above on the path is no longer a folder, so nothing can be at the path.
bool Analysis::existsOnDisk(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) return true;
    // A folder we may not look into right now has not gone; only "no such file" says it has.
    return errno != ENOENT && errno != ENOTDIR;
}

// Works in three steps: collect every path that moved enough, drop the parents that a nested
// change explains, then give the rest a status, sort them and cut the list. All paths must be
// collected before the second step, which searches below each path for its explanation.
std::vector<Change> Analysis::changes(const SizeMap& previous, const SizeMap& current,
                                      const std::set<std::string>& unreadable,
                                      const std::function<bool(const std::string&)>& exists, int64_t minimum,
                                      int64_t limit) const {
    if (limit <= 0) return {};
    const std::set<std::string> generic = genericFolders();
    // The closing "/" keeps neighbours apart: an unreadable /a covers /a/x but not /ab.
    std::vector<std::string> unreadablePrefixes;
    for (const std::string& path : unreadable)
        unreadablePrefixes.push_back(path.ends_with('/') ? path : path + "/");

    auto sizeIn = [](const SizeMap& map, const std::string& path) -> int64_t {
        auto it = map.find(path);
        return it == map.end() || it->second < 0 ? 0 : it->second;
    };
    auto isUnreadable = [&](const std::string& path) {
        if (unreadable.contains(path)) return true;
        std::string inside = path + "/";
        return std::any_of(unreadablePrefixes.begin(), unreadablePrefixes.end(),
                           [&](const std::string& prefix) { return inside.starts_with(prefix); });
    };

    // Kept paths in text order, so the paths below P + "/" form one run after it.
    std::map<std::string, int64_t> kept;
    auto consider = [&](const std::string& path) {
        if (kept.contains(path) || generic.contains(path) || isUnreadable(path)) return;
        // Both sizes are at least 0, so the difference cannot overflow.
        int64_t delta = sizeIn(current, path) - sizeIn(previous, path);
        if (magnitudeSaturated(delta) >= minimum) kept.emplace(path, delta);
    };
    for (const auto& entry : current) consider(entry.first);
    // The second pass adds the paths that only the previous snapshot has.
    for (const auto& entry : previous) consider(entry.first);

    std::vector<Change> result;
    for (const auto& [path, delta] : kept) {
        std::string below = path.ends_with('/') ? path : path + "/";
        bool explained = false;
        // Starting at `below` skips siblings such as "/a-b", which sort between "/a" and "/a/".
        for (auto it = kept.lower_bound(below); it != kept.end() && it->first.starts_with(below); ++it) {
            // A path that itself ends in "/" is found in its own run and must not explain itself.
            if (it->first == path) continue;
            bool sameDirection = (delta > 0) == (it->second > 0);
            // Tests for 70 % without dividing: for a delta of 100, a nested 70 gives 700 <= 700
            // and explains it, 69 does not. Doubles keep the products from overflowing. Explained
            // paths still explain others: of nested deltas 100, 75 and 60, only the 60 is
            // reported.
            if (sameDirection && static_cast<double>(magnitudeSaturated(delta)) * 7.0 <=
                                     static_cast<double>(magnitudeSaturated(it->second)) * 10.0) {
                explained = true;
                break;
            }
        }
        if (explained) continue;

        auto before = previous.find(path);
        auto after = current.find(path);
        Change::Status status;
        // The order matters: `exists` is asked only about a path that the current snapshot lacks.
        // If it is still there, it counts as shrunk, with `after` 0.
        if (before == previous.end())
            status = Change::Status::new_;
        else if (after == current.end() && !exists(path))
            status = Change::Status::gone;
        else
            status = delta > 0 ? Change::Status::grew : Change::Status::shrank;
        result.push_back({path, delta, before == previous.end() ? 0 : before->second,
                          after == current.end() ? 0 : after->second, status});
    }

    std::stable_sort(result.begin(), result.end(), [](const Change& a, const Change& b) {
        return magnitudeSaturated(a.delta) > magnitudeSaturated(b.delta);
    });
    // Cut only after sorting, so the largest changes are the ones that stay.
    if (static_cast<int64_t>(result.size()) > limit) result.resize(static_cast<size_t>(limit));
    return result;
}

}  // namespace corvalen
