/*
 * Checks the JSON form of a whole scan report, the equality of pipeline errors, and the limit on
 * the number of large files a pipeline run keeps. The JSON test starts from a report filled by
 * hand and alters copies of its JSON. The last test runs a real pipeline over files on disk and
 * compares its list with sizes read by stat.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <functional>

#include "fixtures/fixture_tree.h"
#include "fixtures/temp_dir.h"
#include "pipeline/scan_pipeline.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace {
// Leaves changes unset, which the first check of the JSON test relies on, and items at its
// default.
ScanReport sampleReport() {
    ScanReport r;
    r.date = 1'700'000'000.25;
    r.duration = 1.5;
    r.home = "/home/ann";
    r.disk = DiskInfo{"Disk", 100, 40, 40, 60, true};
    r.tree = DiskNode("/", 10, 2, 5, DiskNode::Kind::folder,
                      {DiskNode("home", 10, 2, 5, DiskNode::Kind::folder, {})});
    r.scannedBytes = 10;
    r.fileCount = 2;
    r.buckets = {Bucket{"system", "System", 10}};
    r.hotspots = {Hotspot{"/home", 10, false}};
    r.largeFiles = {LargeFile{"/home/ann/big", 5, 1, 2}};
    r.types = {TypeTotal{FileKind::dev, 10, 2}};
    r.deniedCount = 3;
    r.taskCount = 4;
    return r;
}
}  // namespace

TEST(ScanReport, JsonForm) {
    ScanReport report = sampleReport();
    Json j = report;
    EXPECT_FALSE(j.contains("changes"));
    EXPECT_EQ(j.get<ScanReport>(), report);

    // An explicit null reads the same as the missing key that an unset changes gives.
    Json withNull = j;
    withNull["changes"] = nullptr;
    EXPECT_EQ(withNull.get<ScanReport>(), report);

    report.changes = ChangeSummary{1.0, -5, {}};
    EXPECT_EQ(Json(report).get<ScanReport>(), report);

    // items was not filled in by sampleReport, yet its key is required: an empty list must be
    // written out.
    for (const char* key : {"taskCount", "tree", "version", "disk", "items", "date"}) {
        Json missing = j;
        missing.erase(key);
        EXPECT_THROW(missing.get<ScanReport>(), std::exception) << key;
    }
    Json wrongInside = j;
    wrongInside["largeFiles"][0]["size"] = "5";
    EXPECT_THROW(wrongInside.get<ScanReport>(), std::exception);

    // Decoding keeps the version it finds and does not refuse a number it does not know.
    Json newer = j;
    newer["version"] = 7;
    EXPECT_EQ(newer.get<ScanReport>().version, 7);
}

TEST(PipelineError, TextsAndEquality) {
    EXPECT_EQ(PipelineError::alreadyScanning(), PipelineError::alreadyScanning());
    EXPECT_EQ(PipelineError::dataFolder("a b"), PipelineError::dataFolder("a b"));
    EXPECT_FALSE(PipelineError::dataFolder("a") == PipelineError::dataFolder("b"));
    // Both errors carry the same text here, so equality cannot rest on the text alone.
    EXPECT_FALSE(PipelineError::dataFolder(PipelineError::kAlreadyScanning) ==
                 PipelineError::alreadyScanning());
    EXPECT_STREQ(PipelineError::dataFolder("The folder: x").what(), "The folder: x");
}

TEST(ScanPipeline, KeepsTheFirst500LargeFiles) {
    TempDir tmp;
    makeDirs(tmp / "root");
    FixtureTree tree(tmp / "root");
    // Lengths rise from 4096 to 4096 + 519 * 512 = 269824 bytes. Neighbours may still take up the
    // same number of disk blocks, so the order check below allows equal sizes.
    for (int i = 0; i < 520; ++i) tree.file("files/f" + std::to_string(i), 4096 + i * 512);
    ScanConfiguration config(tree.root(), std::nullopt, tmp / "root/home");
    // With a threshold of 1 byte, size keeps none of the 520 files out, and only the limit of 500
    // can.
    config.largeFileThreshold = 1;
    // The store lies in data, beside root and not below it, so its own files cannot join the scan.
    ScanPipeline pipeline(Store(tmp / "data"), config, NotificationSettings{}, false, ScanTrigger::manual);
    CancelToken cancel;
    PipelineResult result = pipeline.run(cancel, 1.0);
    ASSERT_EQ(result.report.largeFiles.size(), 500u);
    for (size_t i = 1; i < result.report.largeFiles.size(); ++i)
        EXPECT_GE(result.report.largeFiles[i - 1].size, result.report.largeFiles[i].size);

    // They are the 500 largest: the same sizes as the largest 500 on disk.
    std::vector<int64_t> onDisk;
    for (int i = 0; i < 520; ++i) {
        struct stat st {};
        ASSERT_EQ(::stat((tree / ("files/f" + std::to_string(i))).c_str(), &st), 0);
        // Sizes are allocated space, counted in 512-byte blocks, and not file lengths, to match
        // what the scan reports.
        onDisk.push_back(static_cast<int64_t>(st.st_blocks) * 512);
    }
    std::sort(onDisk.begin(), onDisk.end(), std::greater<>());
    onDisk.resize(500);
    std::vector<int64_t> kept;
    for (const auto& file : result.report.largeFiles) kept.push_back(file.size);
    EXPECT_EQ(kept, onDisk);
}
