/*
 * Turns scan reports, cleanup items, Trash outcomes and history entries into the JSON records
 * handed to agents. Small builders make one object each, and the larger ones assemble them:
 * `summaryJSON` starts from `diskStatusJSON` and adds lists made by `itemJSON` and
 * `folderEntryJSON`. Timestamps go through `agentDate`, which writes UTC text by its own calendar
 * arithmetic, without the C library's time functions or the local time zone. No state is kept
 * between calls, and the inputs are only read.
 */
#include "agent/agent_records.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "analysis/cleanup_summary.h"
#include "analysis/disk_health.h"
#include "platform/linux_wording.h"
#include "support/clean_text.h"
#include "support/saturating.h"

namespace corvalen::AgentRecords {

namespace {

// Howard Hinnant's days-to-civil conversion, valid for the whole range of day numbers that int64 seconds
// can give.
struct Civil {
    int64_t year;
    unsigned month;
    unsigned day;
};

// Counts years from 1 March, so that a leap day falls at the end of its year. Day 0 becomes
// 719468: era 4, day 135080 of the era, year 369 of it, day 306 of that year, month index 10,
// which is 1 January 1970.
Civil civilFromDays(int64_t z) {
    z += 719468;
    // An era is 400 years, or 146097 days. Division truncates toward zero, so a negative day is
    // shifted first: -1 gives era -1 and day 146096, keeping `doe` from 0 to 146096.
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // The corrections take the leap days out before dividing by 365. The last term matters only on
    // day 146096: without it, 146000 / 365 would give year 400 instead of 399.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Month index 0 is March and 11 is February; 153 is the length of the five months from March
    // to July.
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    // January and February end a March-based year, so they belong to the next calendar year.
    return {y + (m <= 2 ? 1 : 0), m, d};
}

// The width counts digits only, and longer values are not cut: -5 at width 4 gives "-0005", 12345
// stays whole. The value is negated, so it must not be the smallest int64; the years and clock
// parts passed here are far from it.
void appendPadded(std::string& out, int64_t value, int width) {
    char buffer[24];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value < 0 ? -value : value);
    (void)error;
    std::string digits(buffer, end);
    if (value < 0) out += '-';
    for (int i = static_cast<int>(digits.size()); i < width; ++i) out += '0';
    out += digits;
}

Json optionalJSON(const std::optional<std::string>& value) {
    return value ? Json(*value) : Json(nullptr);
}

}  // namespace

std::string agentDate(int64_t seconds) {
    // Floor division, so times before 1970 fall on the right day.
    int64_t days = seconds / 86400;
    int64_t rest = seconds % 86400;
    // For -1 the division gives day 0 and rest -1; this makes it day -1 and 86399, or
    // 1969-12-31T23:59:59Z.
    if (rest < 0) {
        rest += 86400;
        days -= 1;
    }
    const Civil civil = civilFromDays(days);
    std::string text;
    text.reserve(24);
    appendPadded(text, civil.year, 4);
    text += '-';
    appendPadded(text, civil.month, 2);
    text += '-';
    appendPadded(text, civil.day, 2);
    text += 'T';
    appendPadded(text, rest / 3600, 2);
    text += ':';
    appendPadded(text, rest / 60 % 60, 2);
    text += ':';
    appendPadded(text, rest % 60, 2);
    text += 'Z';
    return text;
}

std::string agentDate(double seconds) {
    // Converting a double outside the range of int64 is undefined in C++, so the value is clamped
    // first.
    return agentDate(clampedInt64(seconds));
}

std::string clean(std::string_view text, size_t limit) {
    return cleanKeepingBytes(text, limit);
}

// Absent optional values are written as null, so their keys are present in each record; only
// `shared_with` is left out when empty.
Json itemJSON(const CleanupItem& item) {
    // An item never seen in use reports its modification time under `last_used`, and null when it
    // has neither.
    const auto& when = item.lastUsed ? item.lastUsed : item.modified;
    Json json = {
        {"path", item.path},
        {"title", item.title},
        {"category", std::string(label(item.category))},
        {"safety", std::string(rawValue(item.safety))},
        {"size", item.size},
        {"trashable", item.trashable},
        {"command", optionalJSON(item.command)},
        {"detail", item.detail},
        {"last_used", when ? Json(agentDate(*when)) : Json(nullptr)},
        {"project", optionalJSON(item.project)},
    };
    // Its size leaves out what other suggestions hold too (a blob another Ollama tag names): say whose.
    if (!item.sharedWith.empty()) json["shared_with"] = item.sharedWith;
    return json;
}

Json folderEntryJSON(std::string_view parent, const DiskNode& node) {
    // Indexed by the numeric value of `DiskNode::Kind`, so the names must follow the order of the
    // enum. A value past the end is reported as "folder".
    static constexpr std::array<std::string_view, 5> kinds = {"folder", "file", "bundle", "smaller",
                                                              "unreadable"};
    const auto kindIndex = static_cast<size_t>(node.kind);
    const std::string kind(kindIndex < kinds.size() ? kinds[kindIndex] : "folder");
    // This entry stands for several items together, so it has no path to give.
    if (node.kind == DiskNode::Kind::smaller)
        return {{"name", "(smaller items)"}, {"path", nullptr}, {"size", node.size}, {"kind", kind}};
    std::string path(parent);
    // One separator: a parent written with its slash ("~/", the root) has it already.
    if (!path.ends_with('/')) path += '/';
    path += node.name;
    // Only the displayed name is cleaned and limited; the path keeps the name as stored, so that
    // it still leads to the same entry.
    return {{"name", clean(node.name, kNameLimit)}, {"path", path}, {"size", node.size}, {"kind", kind}};
}

Json largeFileJSON(const LargeFile& file) {
    Json object = {{"path", file.path}, {"size", file.size}, {"modified", agentDate(file.modified)}};
    // With several hard links, removing one name frees no space while another remains, so the
    // count is shown.
    if (file.links > 1) object["hard_links"] = file.links;
    return object;
}

Json refusalJSON(std::string_view path, std::string_view reason) {
    return {{"path", std::string(path)}, {"reason", platform::wording(reason)}};
}

Json pathSizeJSON(std::string_view path, int64_t size) {
    return {{"path", std::string(path)}, {"size", size}};
}

// `refused` brings the refusals the caller already has; the failures of the move itself are
// appended after them.
Json trashResultJSON(const TrashOutcome& outcome, Json refused) {
    static constexpr std::string_view kMovedNote =
        "In the Trash \u2014 empty it to get the space back. Undo with undo_trash.";
    // Anything but an array, such as null, is replaced, so that the result holds a list even when
    // nothing was refused.
    if (!refused.is_array()) refused = Json::array();
    Json moved = Json::array();
    for (const auto& entry : outcome.moved) moved.push_back(pathSizeJSON(entry.path, entry.size));
    for (const auto& failure : outcome.failed) refused.push_back(refusalJSON(failure.path, failure.reason));
    Json result = {{"moved", std::move(moved)},
                   {"freed_bytes", outcome.freedBytes()},
                   {"batch", outcome.batch},
                   {"refused", std::move(refused)}};
    // Saying "In the Trash" about a call that moved nothing would tell the user something untrue.
    if (outcome.moved.empty()) return result;
    result["note"] = kMovedNote;
    return result;
}

Json growingFolderJSON(const FolderTrend& trend) {
    return {{"path", trend.path}, {"grew", trend.delta}, {"per_week", clampedInt64(trend.perWeek)}};
}

Json historyEntryJSON(const HistoryEntry& entry) {
    return {{"date", agentDate(entry.date)},
            {"used", entry.used},
            {"free", entry.free},
            {"safe_to_clean", entry.reclaimableSafe}};
}

Json diskJSON(const DiskInfo& disk) {
    // Health may have no value; it is then written as "unknown", not as null.
    const auto health = diskHealth(disk);
    return {
        {"total", disk.total},
        {"used", disk.used()},
        {"free", disk.free},
        {"purgeable", disk.purgeable()},
        {"percent_used", percentUsed(disk)},
        {"health", health ? std::string(rawValue(*health)) : std::string("unknown")},
    };
}

Json diskStatusJSON(const ScanReport& report, const std::set<std::string>& keep, double now,
                    const MovedInside::Moved& moved) {
    // The two totals leave out what `keep` and `moved` hide, while the disk figures and areas
    // below come from the report as it was saved.
    const CleanupSummary summary = MovedInside::visible(report.items, keep, moved);
    Json areas = Json::array();
    for (size_t i = 0; i < report.buckets.size() && i < 6; ++i)
        areas.push_back({{"area", report.buckets[i].label}, {"size", report.buckets[i].size}});
    return {
        {"scanned_at", agentDate(report.date)},
        {"scan_age_hours", clampedInt64((now - report.date) / 3600.0)},
        {"disk", diskJSON(report.disk)},
        {"safe_to_clean_bytes", summary.safe},
        {"worth_reviewing_bytes", summary.review},
        {"full_disk_access", report.disk.fullDiskAccess},
        {"biggest_areas", std::move(areas)},
    };
}

// The pointers lead into `node.children`, so they are valid only while the node lives and that
// list is unchanged. The stable sort keeps children of equal size in their stored order.
std::vector<const DiskNode*> childrenBySize(const DiskNode& node) {
    std::vector<const DiskNode*> children;
    children.reserve(node.children.size());
    for (const auto& child : node.children) children.push_back(&child);
    std::stable_sort(children.begin(), children.end(),
                     [](const DiskNode* a, const DiskNode* b) { return a->size > b->size; });
    return children;
}

// `top` limits each of the two lists separately; 0 leaves both as empty arrays.
Json summaryJSON(const ScanReport& report, const std::set<std::string>& keep, size_t top, double now,
                 const MovedInside::Moved& moved) {
    Json summary = diskStatusJSON(report, keep, now, moved);
    // Uses the same arguments as `diskStatusJSON`, so the listed suggestions match the totals
    // above them.
    const CleanupSummary visible = MovedInside::visible(report.items, keep, moved);
    Json suggestions = Json::array();
    for (size_t i = 0; i < visible.visible.size() && i < top; ++i)
        suggestions.push_back(itemJSON(visible.visible[i]));
    Json folders = Json::array();
    // Without a node for the home folder the list stays empty. Files directly in it are listed
    // too, told apart by `kind`.
    if (const DiskNode* home = report.tree.node(report.home)) {
        const auto children = childrenBySize(*home);
        for (size_t i = 0; i < children.size() && i < top; ++i)
            folders.push_back(folderEntryJSON(report.home, *children[i]));
    }
    summary["suggestions"] = std::move(suggestions);
    summary["biggest_folders"] = std::move(folders);
    return summary;
}

// Only a count of exactly 1 takes the singular; 0 would still give a sentence, so the caller
// decides whether to show one.
std::string unreadableRecordsNote(size_t count) {
    return std::to_string(count) +
           (count == 1 ? " stored record could not be read; it is kept aside"
                       : " stored records could not be read; they are kept aside") +
           " in the data folder.";
}

}  // namespace corvalen::AgentRecords
