/*
 * Keeps the hard-linked files and the byte tallies of a walk, and merges those of several walks.
 * While walking, a link table takes records through add, finds them by file through a hash index
 * and widens them through meet. Sealing sorts the table by folder and drops that index, after
 * which find reports no record for any file. An accumulator absorbs another by adding its counts
 * with saturation and moving its link tables over whole, so records of one file from different
 * tasks stay separate.
 */
#include "scanning/accumulator.h"

#include <algorithm>
#include <numeric>

#include "support/paths.h"
#include "support/saturating.h"

namespace corvalen {

namespace {

// Where a record's links are held once it also holds those in `folder`: as Link::reach.
uint32_t reachWith(std::string_view shared, uint32_t reach, std::string_view folder) {
    // A folder already inside the shared part changes nothing. Otherwise the part shrinks to what
    // both have in common: with /a/b shared, a link met in /a/c leaves the part that stands for
    // /a.
    if (isSameOrInside(folder, shared)) return reach;
    return static_cast<uint32_t>(sharedFolderLength(shared, folder));
}

}  // namespace

uint32_t LinkTable::addFolder(std::string_view path) {
    folders.emplace_back(path);
    return static_cast<uint32_t>(folders.size() - 1);
}

uint32_t LinkTable::add(const LinkRecord& record, std::string_view name, bool indexed) {
    const auto at = static_cast<uint32_t>(records.size());
    LinkRecord& added = records.emplace_back(record);
    // The offset is taken before the name is appended. The NUL after the name is what ends it for
    // nameOf, which reads from this offset as a C string.
    added.name = static_cast<uint32_t>(names.size());
    names.append(name);
    names.push_back('\0');
    if (indexed) insert(at);
    return at;
}

uint32_t LinkTable::find(const FileId& id) const {
    if (slots_.empty()) return kNoRecord;
    const size_t mask = slots_.size() - 1;
    // Linear probing from the hashed slot. The loop needs no bound because insert keeps at least
    // half the slots empty, so a missing file runs into a 0.
    for (size_t slot = FileIdHash{}(id)&mask;; slot = (slot + 1) & mask) {
        const uint32_t held = slots_[slot];
        if (held == 0) return kNoRecord;
        const LinkRecord& record = records[held - 1];
        if (record.inode == id.inode && record.device == id.device) return held - 1;
    }
}

// The record must already be in `records`, since its file id is read from there. Nothing checks
// for an earlier record of the same file; callers keep to one per file.
void LinkTable::insert(uint32_t record) {
    // At most half full: a miss, the common case while walking, ends after a slot or two.
    if ((indexed_ + 1) * 2 > slots_.size()) grow();
    const size_t mask = slots_.size() - 1;
    size_t slot = FileIdHash{}(records[record].id()) & mask;
    while (slots_[slot] != 0) slot = (slot + 1) & mask;
    slots_[slot] = record + 1;
    ++indexed_;
}

void LinkTable::grow() {
    std::vector<uint32_t> old = std::move(slots_);
    // The size starts at 64 and doubles, so it stays a power of two and size - 1 works as a mask.
    // With 64 slots, the 33rd record causes the growth to 128.
    slots_.assign(std::max<size_t>(64, old.size() * 2), 0);
    const size_t mask = slots_.size() - 1;
    for (uint32_t held : old) {
        if (held == 0) continue;
        size_t slot = FileIdHash{}(records[held - 1].id()) & mask;
        while (slots_[slot] != 0) slot = (slot + 1) & mask;
        slots_[slot] = held;
    }
}

void LinkTable::pathOf(const LinkRecord& record, std::string& out) const {
    const std::string_view folder = folderOf(record);
    out.assign(folder);
    if (!folder.ends_with('/')) out.push_back('/');
    out.append(nameOf(record));
}

// The result points into `folders` or into `scratch`, so it holds only while neither is changed.
std::string_view LinkTable::shared(const LinkRecord& record, std::string& scratch) const {
    const std::string_view folder = folderOf(record);
    // The leading part of the path up to its folder is the folder's own.
    if (record.reach != 0 && record.reach <= folder.size()) return folder.substr(0, record.reach);
    pathOf(record, scratch);
    return record.reach == 0 ? std::string_view(scratch) : std::string_view(scratch).substr(0, record.reach);
}

void LinkTable::meet(uint32_t at, uint32_t links, std::string_view folder) {
    LinkRecord& record = records[at];
    // Added in 64 bits and capped, so a huge count stays at the maximum instead of wrapping to a
    // small one.
    record.met = static_cast<uint32_t>(std::min<uint64_t>(uint64_t{record.met} + links, UINT32_MAX));
    std::string scratch;
    record.reach = reachWith(shared(record, scratch), record.reach, folder);
}

void LinkTable::append(LinkTable&& other) {
    if (other.records.empty()) return;
    // The sizes before the merge become the offsets of the moved entries: with 3 folders here, the
    // other table's folder 0 becomes folder 3.
    const auto folderBase = static_cast<uint32_t>(folders.size());
    const auto nameBase = static_cast<uint32_t>(names.size());
    const auto recordBase = static_cast<uint32_t>(records.size());
    folders.insert(folders.end(), std::make_move_iterator(other.folders.begin()),
                   std::make_move_iterator(other.folders.end()));
    names.append(other.names);
    records.reserve(records.size() + other.records.size());
    for (LinkRecord record : other.records) {
        record.folder += folderBase;
        record.name += nameBase;
        records.push_back(record);
    }
    // Only records the other table had indexed are indexed here. A slot holds index + 1, hence the
    // - 1.
    for (uint32_t held : other.slots_)
        if (held != 0) insert(recordBase + held - 1);
    other = LinkTable();
}

void LinkTable::seal() {
    if (sealed()) return;
    slots_ = {};
    indexed_ = 0;
    // Folders by path, each record after it in the same order as before.
    std::vector<uint32_t> order(folders.size());
    std::iota(order.begin(), order.end(), 0U);
    std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return folders[a] < folders[b]; });
    std::vector<uint32_t> rank(folders.size());
    // `order` maps new position to old, `rank` old position to new; the records need the latter.
    for (uint32_t k = 0; k < order.size(); ++k) rank[order[k]] = k;
    std::vector<std::string> sorted;
    sorted.reserve(folders.size());
    for (uint32_t k : order) sorted.push_back(std::move(folders[k]));
    folders = std::move(sorted);
    // One element more than there are folders, so even a table without folders counts as sealed
    // afterwards.
    starts.assign(folders.size() + 1, 0);
    for (LinkRecord& record : records) {
        record.folder = rank[record.folder];
        // Counted one place further on, so the running sum below yields start positions: folders
        // with 2, 0 and 3 records give 0, 2, 2, 5.
        ++starts[record.folder + 1];
    }
    for (size_t k = 1; k < starts.size(); ++k) starts[k] += starts[k - 1];
    std::vector<LinkRecord> grouped(records.size());
    std::vector<uint32_t> next(starts.begin(), starts.end() - 1);
    // Each folder's cursor moves forward as it is filled, which keeps its records in their earlier
    // order. Name offsets stay valid because `names` is not rearranged.
    for (const LinkRecord& record : records) grouped[next[record.folder]++] = record;
    records = std::move(grouped);
    folders.shrink_to_fit();
    names.shrink_to_fit();
}

void Accumulator::deny(std::string_view displayPath) {
    ++denied;
    if (deniedSample.size() < kTaskSampleLimit) deniedSample.emplace_back(displayPath);
}

void Accumulator::absorb(Accumulator& other) {
    largeFiles.insert(largeFiles.end(), other.largeFiles.begin(), other.largeFiles.end());
    projectJunk.insert(projectJunk.end(), other.projectJunk.begin(), other.projectJunk.end());
    for (size_t k = 0; k < typeBytes.size(); ++k) {
        typeBytes[k] = addingSaturated(typeBytes[k], other.typeBytes[k]);
        typeFiles[k] = addingSaturated(typeFiles[k], other.typeFiles[k]);
    }
    denied = addingSaturated(denied, other.denied);
    // Samples stop at the limit while `denied` counts on: with 380 held and 50 coming, 20 are
    // taken.
    for (const auto& path : other.deniedSample) {
        if (deniedSample.size() >= kRunSampleLimit) break;
        deniedSample.push_back(path);
    }
    if (!other.links.empty()) linkRuns.push_back(std::move(other.links));
    other.links = LinkTable();
    for (LinkTable& run : other.linkRuns)
        if (!run.empty()) linkRuns.push_back(std::move(run));
    other.linkRuns.clear();
    // Dropped without being read, so its counts have to be applied before this call.
    other.metBefore.clear();
}

void Accumulator::addToKind(FileKind kind, int64_t bytes) {
    auto k = static_cast<size_t>(kind);
    typeBytes[k] = addingSaturated(typeBytes[k], bytes);
    typeFiles[k] = addingSaturated(typeFiles[k], 1);
}

std::vector<TypeTotal> Accumulator::typeTotals() const {
    std::vector<TypeTotal> totals;
    for (FileKind kind : kAllFileKinds) {
        auto k = static_cast<size_t>(kind);
        // A class whose files take up no allocated bytes gets no row, whatever its file count.
        if (typeBytes[k] >= 1) totals.push_back({kind, typeBytes[k], typeFiles[k]});
    }
    std::stable_sort(totals.begin(), totals.end(),
                     [](const TypeTotal& a, const TypeTotal& b) { return a.size > b.size; });
    return totals;
}

}  // namespace corvalen
