/*
 * Keeps three kinds of report rows through the same templates, each row passing from `away`
 * (moved, remembered) to `back` (restored) and from there into `listed`. carry() closes the old
 * report and fills `away`, putBack() moves rows on to `back`, and list() merges them with the
 * report's own. The getters hand out references into the report or into `listed`, so these last
 * only until the next change. After a putBack() that returned true, list() must run before the
 * getters are read again.
 */
#include "views/returned_rows.h"

#include <algorithm>
#include <set>
#include <utility>

namespace corvalen {

namespace {

template <class Row>
const std::vector<Row>& none() {
    // Static, so the reference outlives the call and the getters can return it when there is no
    // report.
    static const std::vector<Row> empty;
    return empty;
}

template <class Row>
const std::vector<Row>& shown(const ReturnedRows::Kind<Row>& kind, const std::vector<Row>& reported) {
    // The usual case, nothing put back, reads the report directly and copies no rows.
    return kind.back.empty() ? reported : kind.listed;
}

template <class Row>
void listRows(ReturnedRows::Kind<Row>& kind, const std::vector<Row>& reported) {
    kind.listed.clear();
    if (kind.back.empty()) return;
    kind.listed = reported;
    for (const Row& row : kind.back) {
        // A row the report has itself wins over the one put back, so no path is listed twice.
        if (std::ranges::any_of(reported, [&](const Row& own) { return own.path == row.path; })) continue;
        const auto at =
            std::ranges::find_if(kind.listed, [&](const Row& own) { return own.size < row.size; });
        // With rows of 90, 50 and 10, one of 50 goes in before the 10, after its equal. When no
        // row is smaller it goes last.
        kind.listed.insert(at, row);
    }
}

template <class Row>
void carryRows(ReturnedRows::Kind<Row>& kind, const std::vector<Row>& before, const HiddenPaths& moved,
               const std::vector<Row>& next, bool wiped) {
    // What was listed: the report before's rows with those put back.
    listRows(kind, before);
    const std::vector<Row> listed = std::exchange(kind.listed, {});
    // This choice must come before `back` is cleared: with nothing put back `listed` is empty and
    // the old report's rows are the ones shown.
    const std::vector<Row>& from = kind.back.empty() ? before : listed;
    kind.back.clear();
    if (wiped) {
        kind.away.clear();
        return;
    }
    for (const Row& row : from)
        if (moved.contains(row.path)) kind.away.insert_or_assign(row.path, row);
    // Comes after the remembering, so a path found again by the new scan is not kept, even if it
    // was moved just now.
    for (const Row& row : next) kind.away.erase(row.path);
}

template <class Row>
bool putRowsBack(ReturnedRows::Kind<Row>& kind, const HiddenPaths& back) {
    bool changed = false;
    for (auto it = kind.away.begin(); it != kind.away.end();) {
        if (!back.contains(it->first)) {
            ++it;
            continue;
        }
        // The row is moved out before its entry is erased; erase() then gives the next iterator.
        kind.back.push_back(std::move(it->second));
        it = kind.away.erase(it);
        changed = true;
    }
    return changed;
}

template <class Row>
void forgetRows(ReturnedRows::Kind<Row>& kind, const HiddenPaths& journaled) {
    std::erase_if(kind.away, [&](const auto& entry) { return !journaled.contains(entry.first); });
}

}  // namespace

void ReturnedRows::list(std::shared_ptr<const ScanReport> report) {
    report_ = std::move(report);
    listRows(suggestions_, report_ ? report_->items : none<CleanupItem>());
    listRows(largeFiles_, report_ ? report_->largeFiles : none<LargeFile>());
    listRows(hotspots_, report_ ? report_->hotspots : none<Hotspot>());
}

const std::vector<CleanupItem>& ReturnedRows::suggestions() const {
    return shown(suggestions_, report_ ? report_->items : none<CleanupItem>());
}

const std::vector<LargeFile>& ReturnedRows::largeFiles() const {
    return shown(largeFiles_, report_ ? report_->largeFiles : none<LargeFile>());
}

const std::vector<Hotspot>& ReturnedRows::hotspots() const {
    return shown(hotspots_, report_ ? report_->hotspots : none<Hotspot>());
}

void ReturnedRows::carry(const HiddenPaths& moved, const ScanReport* next, bool wiped) {
    const std::shared_ptr<const ScanReport> before = std::exchange(report_, nullptr);
    carryRows(suggestions_, before ? before->items : none<CleanupItem>(), moved,
              next ? next->items : none<CleanupItem>(), wiped);
    carryRows(largeFiles_, before ? before->largeFiles : none<LargeFile>(), moved,
              next ? next->largeFiles : none<LargeFile>(), wiped);
    carryRows(hotspots_, before ? before->hotspots : none<Hotspot>(), moved,
              next ? next->hotspots : none<Hotspot>(), wiped);
}

bool ReturnedRows::putBack(const std::vector<std::string>& paths) {
    const HiddenPaths back{{}, std::set<std::string>(paths.begin(), paths.end())};
    // Three separate calls, since joining them with || would skip the later kinds once one had
    // changed.
    const bool suggestions = putRowsBack(suggestions_, back);
    const bool largeFiles = putRowsBack(largeFiles_, back);
    const bool hotspots = putRowsBack(hotspots_, back);
    return suggestions || largeFiles || hotspots;
}

bool ReturnedRows::remembers() const {
    return !suggestions_.away.empty() || !largeFiles_.away.empty() || !hotspots_.away.empty();
}

void ReturnedRows::forget(const HiddenPaths& journaled) {
    forgetRows(suggestions_, journaled);
    forgetRows(largeFiles_, journaled);
    forgetRows(hotspots_, journaled);
}

}  // namespace corvalen
