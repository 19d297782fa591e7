// What the pages list of the report shown: its suggestions, large files and hotspots, with those an Undo
// put back since. A scan made while something was in the Trash could not see it, so a new report lacks
// what was moved before it was made: the rows of the report before that had been moved are remembered for
// their Undo, and once an Undo puts them back they are listed with the new report's own, until the next
// report. Before a rescan nothing needs this: the pages hide what moved (HiddenPaths), and an Undo shows it
// again. Plain value; GUI thread.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "analysis/hidden_paths.h"
#include "model/report_rows.h"
#include "pipeline/scan_report.h"
#include "rules/cleanup_item.h"

namespace corvalen {

class ReturnedRows {
  public:
    // Rows of one kind: those remembered while in the Trash, by path, and those put back.
    template <class Row>
    struct Kind {
        std::map<std::string, Row> away;
        std::vector<Row> back;
        // The report's rows with `back`; empty while `back` is (the report's own are listed then).
        std::vector<Row> listed;
    };

    // Lists `report`'s rows (none without one) with those put back, each put back before the first
    // smaller row of the report.
    void list(std::shared_ptr<const ScanReport> report);
    const std::vector<CleanupItem>& suggestions() const;
    const std::vector<LargeFile>& largeFiles() const;
    const std::vector<Hotspot>& hotspots() const;

    // A new report, `next` (nothing: none), comes in place of the one listed: the listed rows that `moved`
    // hides are remembered for their Undo (none when `wiped`: the saved data went, and everything
    // remembered with it). What was put back is forgotten (the new scan saw it), and so is what `next`
    // lists itself. Nothing is listed until the next list().
    void carry(const HiddenPaths& moved, const ScanReport* next, bool wiped);
    // An Undo put `paths` back: the remembered rows at or below them are listed again from the next list().
    // True when any was.
    bool putBack(const std::vector<std::string>& paths);
    // Whether any row is remembered while in the Trash.
    bool remembers() const;
    // Forgets the remembered rows that the journal no longer lists at or above them (emptied from the
    // Trash, or pruned).
    void forget(const HiddenPaths& journaled);

  private:
    std::shared_ptr<const ScanReport> report_;
    Kind<CleanupItem> suggestions_;
    Kind<LargeFile> largeFiles_;
    Kind<Hotspot> hotspots_;
};

}  // namespace corvalen
