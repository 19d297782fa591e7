// The saved result of one whole scan, the content of "report.json": every page, the agent server and the
// command line read the state of the disk from it. A plain value that owns its tree and lists.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "analysis/change_summary.h"
#include "model/disk_node.h"
#include "model/report_rows.h"
#include "rules/cleanup_item.h"
#include "support/json_coding.h"

namespace corvalen {

struct ScanReport {
    int64_t version = 1;
    double date = 0;      // the moment passed to the run, seconds since 1970
    double duration = 0;  // seconds the scanner ran
    std::string home;
    DiskInfo disk;
    int64_t scannedBytes = 0;
    int64_t fileCount = 0;
    DiskNode tree;
    std::vector<Bucket> buckets;
    std::vector<Hotspot> hotspots;
    std::vector<CleanupItem> items;  // every suggestion, kept ones included
    std::vector<LargeFile> largeFiles;
    std::vector<TypeTotal> types;
    std::optional<ChangeSummary> changes;
    int64_t deniedCount = 0;
    int64_t taskCount = 0;

    bool operator==(const ScanReport&) const = default;
};

// Every key but "changes" is required and typed; "changes" is written only when present.
void to_json(Json& j, const ScanReport& report);
void from_json(const Json& j, ScanReport& report);

}  // namespace corvalen
