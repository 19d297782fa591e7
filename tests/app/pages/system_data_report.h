// A report in which every part of System Data has a size: the disk figures and a small tree holding the
// folders the parts are measured from (a folder's size is given before the folders inside it).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "fixtures/system_data_tree.h"
#include "pipeline/scan_report.h"

namespace corvalen::testing {

inline ScanReport systemDataReport(const std::string& home) {
    const std::vector<std::pair<std::string, int64_t>> sizes = {
        {"/System/Library/AssetsV2", 12'200'000'000},
        {"/System/Library/AssetsV2/com_apple_MobileAsset_iOSSimulatorRuntime", 7'900'000'000},
        {"/Library/Developer/CoreSimulator", 9'100'000'000},
        {home + "/Library/Caches", 6'400'000'000},
        {home + "/Library/Logs", 1'200'000'000},
        {home + "/Library/Application Support", 35'400'000'000},
        {home + "/Library/Application Support/MobileSync/Backup", 11'800'000'000},
        {home + "/.colima", 31'000'000'000},
    };
    ScanReport report;
    report.home = home;
    report.disk.total = 994'662'584'320;
    report.disk.free = 112'400'000'000;
    report.disk.availableForImportant = 131'700'000'000;
    report.disk.dataVolumeUsed = 870'000'000'000;
    std::vector<TreeEntry> entries;
    for (const auto& [path, size] : sizes) entries.push_back({path, size});
    report.tree = treeWith(entries);
    return report;
}

}  // namespace corvalen::testing
