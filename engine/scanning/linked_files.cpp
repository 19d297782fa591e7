/*
 * Decides where each hard-linked file is counted and what moving a folder would free. The main
 * constructor chains a file's records across the tables with Groups, keeps the link with the
 * smallest path, notes the leading folder shared by the links met, then turns the tables into runs
 * and merges their folders into order_. The queries go through forEachInside, which finds folders
 * in order_ by binary search and hands entries to a summing visitor. order_ refers to runs_ by
 * index, so the two must change together.
 */
#include "scanning/linked_files.h"

#include <algorithm>
#include <queue>

#include "support/paths.h"
#include "support/saturating.h"

namespace corvalen {

namespace {

// Marks both the end of a chain and a free hash slot, so no record or group number may reach it.
constexpr uint32_t kNone = UINT32_MAX;

// The records of every table, numbered across the tables, grouped by file: each file's records in a chain
// in number order. Linear in the records.
class Groups {
  public:
    struct Group {
        uint32_t head = kNone;
        uint32_t tail = kNone;
    };

    // Takes two passes, because record() needs the complete offsets_ to compare a new record with
    // a group's head. Only a reference to the tables is kept, so they must outlive this object.
    explicit Groups(const std::vector<LinkTable>& tables) : tables_(tables) {
        offsets_.reserve(tables.size() + 1);
        size_t total = 0;
        for (const LinkTable& table : tables) {
            offsets_.push_back(static_cast<uint32_t>(total));
            total += table.size();
        }
        offsets_.push_back(static_cast<uint32_t>(total));
        next_.assign(total, kNone);
        // For 100 records the capacity goes 64, 128, 256 and stops, as 512 is not below 300. Being
        // a power of two, it lets a mask replace the modulo; the free slots make the probing end.
        size_t capacity = 64;
        while (capacity * 2 < total * 3) capacity *= 2;  // at most two thirds full
        std::vector<uint32_t> slots(capacity, kNone);    // group numbers
        const size_t mask = capacity - 1;
        uint32_t number = 0;
        for (const LinkTable& table : tables) {
            for (const LinkRecord& current : table.records) {
                const FileId id = current.id();
                for (size_t slot = FileIdHash{}(id)&mask;; slot = (slot + 1) & mask) {
                    if (slots[slot] == kNone) {
                        slots[slot] = static_cast<uint32_t>(groups_.size());
                        groups_.push_back({number, number});
                        break;
                    }
                    // The slot may belong to another file whose probing led here, so identities
                    // are compared and a mismatch moves on. Appending at the tail keeps the chain
                    // in number order.
                    Group& group = groups_[slots[slot]];
                    if (record(group.head).id() == id) {
                        next_[group.tail] = number;
                        group.tail = number;
                        break;
                    }
                }
                ++number;
            }
        }
    }

    const std::vector<Group>& groups() const { return groups_; }
    uint32_t next(uint32_t number) const { return next_[number]; }
    // With tables of 3 and 2 records offsets_ is 0, 3, 5; number 3 finds the 5 at index 2, less
    // one gives table 1, where local() makes it record 0.
    size_t table(uint32_t number) const {
        return static_cast<size_t>(std::upper_bound(offsets_.begin(), offsets_.end(), number) -
                                   offsets_.begin() - 1);
    }
    uint32_t local(uint32_t number, size_t table) const { return number - offsets_[table]; }
    const LinkRecord& record(uint32_t number) const {
        const size_t at = table(number);
        return tables_[at].records[local(number, at)];
    }

  private:
    const std::vector<LinkTable>& tables_;
    std::vector<uint32_t> offsets_;
    std::vector<uint32_t> next_;
    std::vector<Group> groups_;
};

}  // namespace

// Splits at the last slash: "/a/b" gives folder "/a" and name "b", "/a" gives "/" and "a", and a
// path without a slash gets an empty folder. Known folders are searched linearly.
LinkTable LinkedFiles::tableOf(const std::vector<Link>& links) {
    LinkTable table;
    std::vector<std::pair<std::string_view, uint32_t>> known;  // folders added so far
    for (const Link& link : links) {
        const size_t slash = link.path.rfind('/');
        const std::string_view path(link.path);
        const std::string_view folder =
            slash == std::string_view::npos ? std::string_view() : path.substr(0, slash == 0 ? 1 : slash);
        const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
        auto at = std::find_if(known.begin(), known.end(), [&](const auto& k) { return k.first == folder; });
        uint32_t index = 0;
        if (at == known.end()) {
            index = table.addFolder(folder);
            known.emplace_back(folder, index);
        } else {
            index = at->second;
        }
        LinkRecord record;
        record.inode = link.inode;
        record.device = link.device;
        record.size = link.size;
        record.folder = index;
        record.linkCount = link.linkCount;
        record.met = link.met;
        record.reach = link.reach;
        record.kind = link.kind;
        table.add(record, name, false);
    }
    return table;
}

LinkedFiles::LinkedFiles(std::vector<Link> links) {
    std::vector<LinkTable> tables;
    tables.push_back(tableOf(links));
    *this = LinkedFiles(std::move(tables), {});
}

LinkedFiles::LinkedFiles(std::vector<LinkTable> tables, const Again& again) {
    std::erase_if(tables, [](const LinkTable& table) { return table.empty(); });
    if (tables.empty()) return;
    for (LinkTable& table : tables) table.seal();

    // Each file where the tree counts it: at its first link by path, with the folder that holds every link
    // met in all tasks.
    std::vector<std::vector<Entry>> entries(tables.size());
    // Entries stay parallel to the records, because the table's starts, moved into the run later,
    // index them by position.
    for (size_t t = 0; t < tables.size(); ++t) {
        entries[t].resize(tables[t].size());
        for (size_t k = 0; k < tables[t].size(); ++k) {
            const LinkRecord& record = tables[t].records[k];
            entries[t][k] = {record.size, record.name, record.reach, 0};
        }
    }
    {
        // Refers to `tables`, so this block must end before they are moved from below.
        const Groups groups(tables);
        std::string firstPath, path, shared, scratch;
        for (const Groups::Group& group : groups.groups()) {
            const auto entryOf = [&](uint32_t number) -> Entry& {
                const size_t t = groups.table(number);
                return entries[t][groups.local(number, t)];
            };
            const auto tableOfNumber = [&](uint32_t number) -> const LinkTable& {
                return tables[groups.table(number)];
            };
            const LinkRecord& head = groups.record(group.head);
            if (group.head == group.tail) {
                // A link count of 0 never makes a file whole; 2 links met of 3 leave it kept but
                // not whole.
                const bool whole = head.linkCount != 0 && head.met >= head.linkCount;
                entryOf(group.head).state = kKept | (whole ? kWhole : 0);
                continue;
            }
            uint32_t first = group.head;
            tableOfNumber(first).pathOf(head, firstPath);
            // Finds the smallest path by bytes; the swap leaves it in firstPath, whose length is
            // needed below. On equal paths the earlier record stays.
            for (uint32_t number = groups.next(group.head); number != kNone; number = groups.next(number)) {
                tableOfNumber(number).pathOf(groups.record(number), path);
                if (path < firstPath) {
                    first = number;
                    std::swap(firstPath, path);
                }
            }
            const LinkRecord& kept = groups.record(first);
            // Copied, because the calls below reuse scratch, which the returned text may lie in.
            shared.assign(tableOfNumber(first).shared(kept, scratch));
            uint64_t met = 0;
            uint32_t count = 0;
            // Adds up the links met by all tasks: 2 in one and 1 in another make a file with link
            // count 3 whole. The shared folder is cut back when a link's own lies outside it.
            for (uint32_t number = group.head; number != kNone; number = groups.next(number)) {
                const LinkRecord& record = groups.record(number);
                met += record.met;
                count = std::max(count, record.linkCount);
                const std::string_view theirs = tableOfNumber(number).shared(record, scratch);
                if (!isSameOrInside(theirs, shared)) shared.resize(sharedFolderLength(shared, theirs));
                if (number != first && again) {
                    tableOfNumber(number).pathOf(record, path);
                    again(path, record);
                }
            }
            Entry& entry = entryOf(first);
            // 0 stands for the full path, and keptElsewhere() then needs no comparison. The
            // group's other links keep state 0, which countedAgain() sums.
            entry.reach = static_cast<uint32_t>(shared.size() == firstPath.size() ? 0 : shared.size());
            entry.state = kKept | (count != 0 && met >= count ? kWhole : 0);
        }
    }

    runs_.reserve(tables.size());
    for (size_t t = 0; t < tables.size(); ++t) {
        LinkTable& table = tables[t];
        runs_.push_back({std::move(table.folders), std::move(table.names), std::move(table.starts),
                         std::move(entries[t])});
        table = LinkTable();
    }

    // Every run's folders by path: a merge of the runs, each sorted when its task ended.
    size_t folders = 0;
    for (const Run& run : runs_) folders += run.folders.size();
    order_.reserve(folders);
    // The queue puts its largest element on top, so the reversed comparison yields the smallest
    // path. It reads runs_, which must be complete by now.
    const auto later = [&](const FolderRef& a, const FolderRef& b) { return folder(b) < folder(a); };
    std::priority_queue<FolderRef, std::vector<FolderRef>, decltype(later)> heads(later);
    for (uint32_t r = 0; r < runs_.size(); ++r)
        if (!runs_[r].folders.empty()) heads.push({r, 0});
    // The queue holds at most one folder per run, the next one to take. A folder present in
    // several runs ends up side by side in order_, which the lookups rely on.
    while (!heads.empty()) {
        FolderRef ref = heads.top();
        heads.pop();
        order_.push_back(ref);
        if (++ref.folder < runs_[ref.run].folders.size()) heads.push(ref);
    }
}

// Visits three separate ranges of order_: the folder above `path` (only entries with its last
// name), the folder itself, and the folders below. For "/" the first is skipped, and links
// directly in it come from the last.
template <class Visit>
void LinkedFiles::forEachInside(std::string_view path, const Visit& visit) const {
    const auto visitFolder = [&](const FolderRef& ref, auto&& accept) {
        const Run& run = runs_[ref.run];
        for (uint32_t k = run.starts[ref.folder]; k < run.starts[ref.folder + 1]; ++k)
            if (accept(run.entries[k])) visit(run, run.entries[k], std::string_view(run.folders[ref.folder]));
    };
    const auto all = [](const Entry&) { return true; };
    const auto before = [&](const FolderRef& ref, std::string_view text) { return folder(ref) < text; };
    // The link at `path` itself: a name in the folder above it.
    if (const size_t slash = path.rfind('/'); slash != std::string_view::npos && slash + 1 < path.size()) {
        const std::string_view above = path.substr(0, slash == 0 ? 1 : slash), name = path.substr(slash + 1);
        for (auto at = std::lower_bound(order_.begin(), order_.end(), above, before);
             at != order_.end() && folder(*at) == above; ++at)
            visitFolder(
                *at, [&](const Entry& entry) { return runs_[at->run].names.c_str() + entry.name == name; });
    }
    // Links in the folder at `path` and below it. Names that continue the folder's with a byte below "/"
    // ("a-b", "a.b") sort between it and its contents.
    std::string below(path);
    if (!below.ends_with('/')) below.push_back('/');
    const std::string_view self = std::string_view(below).substr(0, below.size() - 1);
    auto at = std::lower_bound(order_.begin(), order_.end(), self, before);
    for (; at != order_.end() && folder(*at) == self; ++at) visitFolder(*at, all);
    for (at = std::lower_bound(at, order_.end(), std::string_view(below), before);
         at != order_.end() && folder(*at).starts_with(below); ++at)
        visitFolder(*at, all);
}

// A 10-byte file counted by two tasks at "/x/a/f" and "/x/b/f" is kept at the first, so "/x/b"
// gives 10 and "/x/a" gives 0.
int64_t LinkedFiles::countedAgain(std::string_view path) const {
    int64_t bytes = 0;
    forEachInside(path, [&](const Run&, const Entry& entry, std::string_view) {
        if (!(entry.state & kKept)) bytes = addingSaturated(bytes, entry.size);
    });
    return bytes;
}

// A kept file that is not whole counts in full. One kept at "/x/a/f" with its other link at
// "/x/b/f" has reach 2 ("/x"): asked for "/x/a" its size is added, asked for "/x" it is freed.
int64_t LinkedFiles::keptElsewhere(std::string_view path) const {
    int64_t bytes = 0;
    std::string scratch;
    forEachInside(path, [&](const Run& run, const Entry& entry, std::string_view folder) {
        if (!(entry.state & kKept)) return;
        bool freed = false;
        if (entry.state & kWhole) {
            // The link's own path lies inside `path`; so does a leading part of it that reaches past it.
            if (entry.reach == 0) {
                freed = true;
            } else if (entry.reach <= folder.size()) {
                freed = isSameOrInside(folder.substr(0, entry.reach), path);
            } else {
                // The leading part runs past the folder into the link's name, so the full path is
                // rebuilt; the slash check keeps "/" and "f" from becoming "//f".
                scratch.assign(folder);
                if (!folder.ends_with('/')) scratch.push_back('/');
                scratch.append(run.names.c_str() + entry.name);
                freed = isSameOrInside(std::string_view(scratch).substr(0, entry.reach), path);
            }
        }
        if (!freed) bytes = addingSaturated(bytes, entry.size);
    });
    return bytes;
}

int64_t LinkedFiles::freeable(std::string_view path, int64_t size) const {
    if (empty()) return std::max<int64_t>(0, size);
    // Size 100 with 30 kept elsewhere frees 70, with 150 it frees 0. A negative size gets upper
    // bound 0, as clamp needs its bounds in order.
    return std::clamp<int64_t>(subtractingSaturated(size, keptElsewhere(path)), 0,
                               std::max<int64_t>(0, size));
}

}  // namespace corvalen
