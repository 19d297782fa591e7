#include "scanning/walker.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>

#include "scanning/walk_context.h"
#include "scanning/work_pool.h"
#include "support/paths.h"
#include "support/saturating.h"

namespace corvalen {

namespace {

using Clock = std::chrono::steady_clock;
using Kind = DiskNode::Kind;
using Item = DirectoryReader::Item;
using Listing = DirectoryReader::Listing;

// Folders up to this many levels below a task keep their descriptor open while their subfolders are
// walked, which then open by name relative to it (no path lookup, no PATH_MAX), as far as the thread's
// descriptor budget allows. Deeper ones open by path, which bounds the descriptors a thread holds.
constexpr int kKeepOpenDepth = 24;

constexpr int64_t kKeepAllMinimum = MB;
constexpr size_t kKeepAllLimit = 4000;
bool isWalkBundle(std::string_view name) {
    return name.ends_with(".app") || name.ends_with(".framework");
}

// The names of a folder's entries for project detection, looked up in the listing itself.
class ListingNames final : public NameLookup {
  public:
    ListingNames(const Listing& listing, bool active) : listing_(listing), active_(active) {}
    bool contains(std::string_view name) const override {
        if (!active_) return false;
        for (const Item& item : listing_.items)
            if (listing_.name(item) == name) return true;
        return false;
    }

  private:
    const Listing& listing_;
    bool active_;
};

// Indices (into a list of `count` children) that pruning keeps, in the order they are kept. Returns
// whether any child reached the minimum (a folder where one did gets a `smaller` node for the rest, even
// when the limit keeps none of them).
template <class SizeOf>
bool keptIndices(size_t count, SizeOf sizeOf, int64_t minimum, size_t limit, std::vector<uint32_t>& out) {
    out.clear();
    for (size_t k = 0; k < count; ++k)
        if (sizeOf(k) >= minimum) out.push_back(static_cast<uint32_t>(k));
    if (out.empty()) return false;
    std::stable_sort(out.begin(), out.end(), [&](uint32_t a, uint32_t b) { return sizeOf(a) > sizeOf(b); });
    if (out.size() > limit) out.resize(limit);
    return true;
}

struct Limits {
    int64_t minimum;
    size_t limit;
};

Limits limitsFor(std::string_view display, const ScanConfiguration& configuration) {
    if (configuration.keepsAllChildren(display)) return {kKeepAllMinimum, kKeepAllLimit};
    int64_t limit = std::max<int64_t>(configuration.maxChildren, 0);
    return {configuration.minNodeSize, static_cast<size_t>(limit)};
}

void appendSmaller(std::vector<DiskNode>& kept, int64_t size, int64_t files) {
    int64_t restSize = size, restFiles = files;
    for (const DiskNode& node : kept) {
        restSize = subtractingSaturated(restSize, node.size);
        restFiles = subtractingSaturated(restFiles, node.files);
    }
    if (restSize >= 1)
        kept.emplace_back(std::string(), restSize, restFiles, 0, Kind::smaller, std::vector<DiskNode>{});
}

void appendComponent(std::string& path, size_t base, std::string_view name) {
    path.resize(base);
    if (path.empty() || path.back() != '/') path.push_back('/');
    path.append(name);
}

// Adds the children of the folder at `display` that are kept nodes of the configuration, whatever their
// size, to the indices pruning keeps (those the limits left out), largest first again. Whether it added any.
template <class NameOf, class SizeOf>
bool addKeptNodes(size_t count, NameOf nameOf, SizeOf sizeOf, std::string_view display,
                  const ScanConfiguration& configuration, std::vector<uint32_t>& out) {
    std::string path(display);
    const size_t base = path.size();
    bool added = false;
    for (size_t k = 0; k < count; ++k) {
        appendComponent(path, base, nameOf(k));
        if (!configuration.keptNodes.contains(path)) continue;
        if (std::find(out.begin(), out.end(), static_cast<uint32_t>(k)) != out.end()) continue;
        out.push_back(static_cast<uint32_t>(k));
        added = true;
    }
    if (added)
        std::stable_sort(out.begin(), out.end(),
                         [&](uint32_t a, uint32_t b) { return sizeOf(a) > sizeOf(b); });
    return added;
}

// The pruned, named children of the folder in `frame`.
std::vector<DiskNode> pruneFrame(WalkContext::Frame& frame, int64_t size, int64_t files,
                                 std::string_view display, const ScanConfiguration& configuration) {
    if (frame.nodes.empty()) return {};
    const bool holdsKeptNodes =
        !configuration.keptNodeParents.empty() && configuration.keptNodeParents.contains(display);
    if (!holdsKeptNodes) {
        int64_t largest = 0;
        for (const DiskNode& node : frame.nodes) largest = std::max(largest, node.size);
        // No child can be kept under either limit: skip the keep-all lookup.
        if (largest < std::min(configuration.minNodeSize, kKeepAllMinimum)) return {};
    }
    Limits limits = limitsFor(display, configuration);
    const auto sizeOf = [&](size_t k) { return frame.nodes[k].size; };
    bool any = keptIndices(frame.nodes.size(), sizeOf, limits.minimum, limits.limit, frame.kept);
    if (holdsKeptNodes) {
        const auto nameOf = [&](size_t k) { return frame.listing.name(frame.listing.items[frame.items[k]]); };
        any = addKeptNodes(frame.nodes.size(), nameOf, sizeOf, display, configuration, frame.kept) || any;
    }
    if (!any) return {};
    std::vector<DiskNode> kept;
    kept.reserve(frame.kept.size() + 1);
    for (uint32_t k : frame.kept) {
        DiskNode& node = frame.nodes[k];
        // The name's own bytes: one that is not UTF-8 must still name the item when it is moved (its
        // records keep the bytes; views show it with U+FFFD).
        node.name = frame.listing.rawName(frame.listing.items[frame.items[k]]);
        kept.push_back(std::move(node));
    }
    appendSmaller(kept, size, files);
    return kept;
}

bool conflicts(const Accumulator& part, const Accumulator& acc) {
    if (part.links.empty() || acc.links.empty()) return false;
    for (const LinkRecord& record : part.links.records)
        if (acc.links.contains(record.id())) return true;
    return false;
}

// Merges a handed-out part's tallies at its place in the walk (the part walked `folder`), as if it had been
// walked in line.
void mergePart(Accumulator& acc, Accumulator& part, std::string_view folder) {
    acc.largeFiles.insert(acc.largeFiles.end(), std::make_move_iterator(part.largeFiles.begin()),
                          std::make_move_iterator(part.largeFiles.end()));
    acc.projectJunk.insert(acc.projectJunk.end(), std::make_move_iterator(part.projectJunk.begin()),
                           std::make_move_iterator(part.projectJunk.end()));
    for (size_t k = 0; k < acc.typeBytes.size(); ++k) {
        acc.typeBytes[k] = addingSaturated(acc.typeBytes[k], part.typeBytes[k]);
        acc.typeFiles[k] = addingSaturated(acc.typeFiles[k], part.typeFiles[k]);
    }
    acc.denied = addingSaturated(acc.denied, part.denied);
    for (auto& path : part.deniedSample) {
        if (acc.deniedSample.size() >= Accumulator::kTaskSampleLimit) break;
        acc.deniedSample.push_back(std::move(path));
    }
    acc.links.append(std::move(part.links));
    // Links of files counted before the part began go to the record of the walk that counted them, as an
    // in-line walk would have met them.
    for (const auto& [id, met] : part.metBefore) {
        if (const uint32_t counted = acc.links.find(id); counted != LinkTable::kNoRecord)
            acc.links.meet(counted, met, folder);
        else
            acc.metBefore[id] += met;
    }
    for (auto& [path, seconds] : part.timings) acc.timings.insert_or_assign(path, seconds);
}

}  // namespace

Walker::Walker(ScanConfiguration configuration_, int64_t device_, CancelToken& cancel_, WorkPool* pool_)
    : configuration(std::move(configuration_)), device(device_), cancel(cancel_), pool(pool_) {}

bool Walker::covers(int64_t entryDevice) const {
    if (entryDevice == device) return true;
    for (int64_t allowed : configuration.allowedDevices)
        if (entryDevice == allowed) return true;
    return false;
}

Walker::Result Walker::walk(const std::string& real, const std::string& display, int64_t modified, int depth,
                            std::optional<FileKind> override, DirectoryReader& reader,
                            Accumulator& acc) const {
    WalkContext context(reader, WalkContext::descriptorBudget(1));
    context.real = real;
    context.display = display;
    return walk(context, modified, depth, override, acc);
}

Walker::Result Walker::walk(WalkContext& context, int64_t modified, int depth,
                            std::optional<FileKind> override, Accumulator& acc) const {
    Result result = walkFolder(context, acc, nullptr, -1, nullptr, depth, modified, override);
    result.node.name = lastComponent(context.display);
    return result;
}

std::vector<DiskNode> Walker::prune(std::vector<DiskNode> children, int64_t size, int64_t files,
                                    std::string_view display, const ScanConfiguration& configuration) {
    Limits limits = limitsFor(display, configuration);
    std::vector<uint32_t> order;
    const auto sizeOf = [&](size_t k) { return children[k].size; };
    bool any = keptIndices(children.size(), sizeOf, limits.minimum, limits.limit, order);
    if (configuration.keptNodeParents.contains(display)) {
        const auto nameOf = [&](size_t k) { return std::string_view(children[k].name); };
        any = addKeptNodes(children.size(), nameOf, sizeOf, display, configuration, order) || any;
    }
    if (!any) return {};
    std::vector<DiskNode> kept;
    kept.reserve(order.size() + 1);
    for (uint32_t k : order) kept.push_back(std::move(children[k]));
    appendSmaller(kept, size, files);
    return kept;
}

void Walker::handOut(ForkGroup& group, WalkContext& context, const Accumulator& acc, const SeenBefore* seen,
                     const Listing& listing, int fd, uint32_t from, int depth,
                     std::optional<FileKind> forced) const {
    group.walker = this;
    for (uint32_t i = 0; i < listing.items.size(); ++i) {
        const Item& entry = listing.items[i];
        if (!entry.isDirectory && entry.linkCount >= 2)
            group.folderLinks.emplace(FileId{entry.device, entry.inode}, i);
    }
    for (uint32_t i = from; i < listing.items.size(); ++i) {
        const Item& entry = listing.items[i];
        if (!entry.isDirectory || !mayCover(entry)) continue;
        ForkJob job;
        job.real = joinPath(context.real, listing.rawName(entry));
        job.display = joinPath(context.display, listing.rawName(entry));
        job.modified = entry.unexamined ? kUnexamined : entry.modified;
        job.forced = fileKindOverride(forced, listing.name(entry));
        job.depth = depth + 1;
        job.parentFd = fd;
        job.rawName = fd >= 0 ? listing.rawNameC(entry) : nullptr;
        job.seen = SeenBefore{&acc.links, &group.folderLinks, i, seen};
        group.jobs.push_back(std::move(job));
    }
    group.results.resize(group.jobs.size());
    pool->runGroup(group, context);
}

Walker::Result Walker::walkFolder(WalkContext& context, Accumulator& acc, const SeenBefore* seen,
                                  int parentFd, const char* rawName, int depth, int64_t modified,
                                  std::optional<FileKind> forced) const {
    const bool unexamined = modified == kUnexamined;
    // A subfolder whose listing failed or that is not listed is examined by name, so that it is still left
    // out when it lies on another device or is gone, and keeps its time.
    const auto examined = [&](Result& out) {
        bool isDirectory = false;
        DirectoryReader::Folder folder;
        if (!DirectoryReader::examine(parentFd, rawName, context.real, isDirectory, folder) || !isDirectory ||
            !covers(folder.device)) {
            out.absent = true;
            return false;
        }
        modified = folder.modified;
        return true;
    };
    Result early;
    if (cancel.isCancelled()) {
        early.node = DiskNode(std::string(), 0, 0, unexamined ? 0 : modified, Kind::folder, {});
        return early;
    }
    if (depth > kMaxDepth) {
        if (unexamined && !examined(early)) return early;
        acc.deny(context.display);
        early.node = DiskNode(std::string(), 0, 0, modified, Kind::unreadable, {});
        early.modified = modified;
        return early;
    }
    WalkContext::Frame& frame = context.pushFrame();
    const Listing& listing = frame.listing;
    int fd = -1;
    const bool keepOpen = depth < kKeepOpenDepth && context.keptOpen < context.keepOpenBudget;
    DirectoryReader::Folder self;
    const int code = context.reader.listInto(frame.listing, context.real, parentFd, rawName,
                                             keepOpen ? &fd : nullptr, &self);
    if (pool && pool->growing()) pool->noteListing(context);
    if (code != 0) {
        context.popFrame();
        if (unexamined && !examined(early)) return early;
        acc.deny(context.display);
        early.node = DiskNode(std::string(), 0, 0, modified, Kind::unreadable, {});
        early.modified = modified;
        return early;
    }
    if (unexamined && !covers(self.device)) {
        if (fd >= 0) ::close(fd);
        context.popFrame();
        early.absent = true;
        return early;
    }
    modified = self.modified;
    if (fd >= 0) ++context.keptOpen;

    bool isVenv = false, sensitive = false;
    size_t subfolders = 0;
    for (const Item& entry : listing.items) {
        if (entry.isDirectory) {
            if (mayCover(entry)) ++subfolders;
            if (!sensitive && ProjectRules::isSensitiveName(listing.name(entry))) sensitive = true;
        } else if (listing.name(entry) == "pyvenv.cfg") {
            isVenv = true;
        }
    }
    const bool bundle = isWalkBundle(lastComponent(context.display));
    const ListingNames siblings(listing, sensitive);
    const size_t realBase = context.real.size(), displayBase = context.display.size();

    int64_t size = 0, files = 0, newest = 0;
    // The project's own last change: git's bookkeeping is no activity (every `git status`, as shell prompts
    // run it, rewrites the index).
    int64_t activity = 0;
    std::vector<ProjectJunk> junk;
    ForkGroup group;
    bool handedOut = false;
    size_t nextResult = 0, subfoldersSeen = 0;
    // This folder in the task's link table, once a link here is counted.
    uint32_t linkFolder = LinkTable::kNoRecord;

    for (uint32_t i = 0; i < listing.items.size(); ++i) {
        const Item& entry = listing.items[i];
        std::string_view name = listing.name(entry);
        if (entry.isDirectory) {
            if (!mayCover(entry)) continue;
            if (!handedOut && pool && subfolders - subfoldersSeen >= 2 && pool->wantsHelp() &&
                !cancel.isCancelled()) {
                handOut(group, context, acc, seen, listing, fd, i, depth, forced);
                handedOut = true;
            }
            ++subfoldersSeen;
            appendComponent(context.real, realBase, listing.rawName(entry));
            appendComponent(context.display, displayBase, listing.rawName(entry));
            const bool timed = depth <= 2;
            double seconds = 0;
            Result child;
            bool walked = false;
            if (handedOut) {
                ForkResult& part = group.results[nextResult++];
                // A hard link this part counted was counted earlier in walk order: walk it again in line
                // so that the result is the one-thread result.
                if (!conflicts(part.acc, acc)) {
                    mergePart(acc, part.acc, context.display);
                    child = std::move(part.result);
                    seconds = part.seconds;
                    walked = true;
                }
            }
            if (!walked) {
                Clock::time_point start = timed ? Clock::now() : Clock::time_point();
                child = walkFolder(context, acc, seen, fd, fd >= 0 ? listing.rawNameC(entry) : nullptr,
                                   depth + 1, entry.unexamined ? kUnexamined : entry.modified,
                                   fileKindOverride(forced, name));
                if (timed) seconds = secondsSince(start);
            }
            if (child.absent) {
                context.real.resize(realBase);
                context.display.resize(displayBase);
                continue;
            }
            if (timed && seconds >= kTimingThreshold) acc.timings.insert_or_assign(context.display, seconds);
            size = addingSaturated(size, child.node.size);
            files = addingSaturated(files, child.node.files);
            std::optional<ProjectJunkKind> kind;
            // Build output is recognised only by one of the sensitive names or by a venv marker.
            if (child.isVenv || ProjectRules::isSensitiveName(name))
                kind = ProjectRules::kind(name, siblings, context.display, child.isVenv, configuration.home);
            if (!kind) {
                newest = std::max(newest, child.modified);
                if (name != ".git") activity = std::max(activity, child.modified);
            } else if (child.node.size >= MB)
                junk.push_back({context.display, child.node.size, 0, *kind});
            if (!bundle) {
                frame.nodes.push_back(std::move(child.node));
                frame.items.push_back(i);
            }
            context.real.resize(realBase);
            context.display.resize(displayBase);
        } else {
            const int64_t allocated = entry.allocatedSize;
            const FileKind kind = forced ? *forced : fileKindOf(name);
            if (entry.linkCount >= 2) {
                // A file is counted once per task, at the first link met; the others are only met.
                const FileId id{entry.device, entry.inode};
                if (const uint32_t counted = acc.links.find(id); counted != LinkTable::kNoRecord) {
                    acc.links.meet(counted, 1, context.display);
                    continue;
                }
                if (seen && seen->contains(id)) {
                    ++acc.metBefore[id];
                    continue;
                }
                if (linkFolder == LinkTable::kNoRecord) linkFolder = acc.links.addFolder(context.display);
                LinkRecord record;
                record.inode = entry.inode;
                record.device = entry.device;
                record.size = allocated;
                record.folder = linkFolder;
                record.linkCount = entry.linkCount;
                record.kind = kind;
                acc.links.add(record, listing.rawName(entry));
            }
            size = addingSaturated(size, allocated);
            files = addingSaturated(files, 1);
            newest = std::max(newest, entry.modified);
            if (name != ".git") activity = std::max(activity, entry.modified);
            acc.addToKind(kind, allocated);
            if (allocated >= configuration.largeFileThreshold)
                acc.largeFiles.push_back(
                    largeFileOf(joinPath(context.display, listing.rawName(entry)), allocated, entry));
            if (allocated >= MB && !bundle) {
                frame.nodes.emplace_back(std::string(), allocated, 1, entry.modified, Kind::file,
                                         std::vector<DiskNode>{});
                frame.items.push_back(i);
            }
        }
    }
    for (ProjectJunk& item : junk) {
        item.projectModified = activity;
        acc.projectJunk.push_back(std::move(item));
    }
    const int64_t nodeModified = std::max(newest, modified);
    Result result;
    result.isVenv = isVenv;
    result.modified = modified;
    if (bundle)
        result.node = DiskNode(std::string(), size, files, nodeModified, Kind::bundle, {});
    else
        result.node = DiskNode(std::string(), size, files, nodeModified, Kind::folder,
                               pruneFrame(frame, size, files, context.display, configuration));
    if (fd >= 0) {
        ::close(fd);
        --context.keptOpen;
    }
    context.popFrame();
    return result;
}

}  // namespace corvalen
