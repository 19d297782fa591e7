#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "analysis/disk_health.h"
#include "fixtures/temp_dir.h"
#include "pipeline/volume_info.h"
#include "platform/volume.h"
#include "support/saturating.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace {

// df's own figures for the file system that holds `path`: its size, used and available bytes.
bool dfFigures(const std::string& path, int64_t& size, int64_t& used, int64_t& avail) {
    std::string command = "df -B1 --output=size,used,avail '" + path + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return false;
    char line[256];
    std::string text;
    while (fgets(line, sizeof line, pipe)) text += line;
    pclose(pipe);
    std::istringstream in(text);
    std::string h1, h2, h3;
    return static_cast<bool>(in >> h1 >> h2 >> h3 >> size >> used >> avail);
}

}  // namespace

TEST(VolumeInfo, AgreesWithDfForTheRootFileSystem) {
    TempDir tmp;
    struct stat rootStat {
    }, tmpStat{};
    ASSERT_EQ(stat("/", &rootStat), 0);
    ASSERT_EQ(stat(tmp.path().c_str(), &tmpStat), 0);
    // With the home on the root file system, figures are those of that one file system.
    std::string home = rootStat.st_dev == tmpStat.st_dev ? tmp.path() : "/";
    int64_t size = 0, used = 0, avail = 0;
    ASSERT_TRUE(dfFigures("/", size, used, avail));
    DiskInfo info = diskInfo(home, "/");
    // Free space moves while other programs write; allow a little drift between the two readings. Used plus
    // available hardly moves at all: it is df's total, without the blocks reserved for root.
    EXPECT_NEAR(static_cast<double>(info.total), static_cast<double>(used + avail), 64.0 * 1024 * 1024);
    EXPECT_NEAR(static_cast<double>(info.used()), static_cast<double>(used), 64.0 * 1024 * 1024);
    EXPECT_NEAR(static_cast<double>(info.free), static_cast<double>(avail), 64.0 * 1024 * 1024);
    EXPECT_EQ(info.availableForImportant, info.free);
    EXPECT_EQ(info.purgeable(), 0);
    // The reserve is the rest of df's size, as large as it is.
    EXPECT_NEAR(static_cast<double>(info.reservedForRoot), static_cast<double>(size - used - avail),
                64.0 * 1024 * 1024);
    EXPECT_GT(info.dataVolumeUsed, 0);
    EXPECT_TRUE(info.fullDiskAccess);
}

TEST(VolumeInfo, Fallbacks) {
    TempDir tmp;
    DiskInfo info = diskInfo(tmp / "no-home", tmp / "no-root", tmp / "no-labels");
    EXPECT_EQ(info.volumeName, "/");
    EXPECT_EQ(info.dataVolumeUsed, 0);
    EXPECT_FALSE(info.fullDiskAccess);
    EXPECT_GT(info.total, 0);  // "/" still answers

    EXPECT_FALSE(platform::volumeFigures({tmp / "missing"}));
}

// The blocks reserved for root count neither as used nor as capacity, as in df's percentage: a disk whose
// free blocks are largely the reserve is judged by what the user has, and used space is what is in use.
TEST(VolumeInfo, FiguresAsDfComputesThem) {
    using platform::figuresOf;
    constexpr int64_t block = 4096;
    // The reserve is what is free but not available; a file system that reports more available than free
    // has none.
    EXPECT_EQ(figuresOf({1000, 500, 150, block}),
              (platform::VolumeFigures{650 * block, 150 * block, 500 * block, 350 * block}));
    EXPECT_EQ(figuresOf({1000, 50, 0, block}),
              (platform::VolumeFigures{950 * block, 0, 950 * block, 50 * block}));
    EXPECT_EQ(figuresOf({10, 20, 20, block}), (platform::VolumeFigures{20 * block, 20 * block, 0, 0}));
    EXPECT_EQ(figuresOf({1000, 100, 300, block}),
              (platform::VolumeFigures{1200 * block, 300 * block, 900 * block, 0}));
    EXPECT_EQ(figuresOf({~0ull, 0, ~0ull, block}),
              (platform::VolumeFigures{kInt64Max, kInt64Max, kInt64Max, 0}));
    EXPECT_EQ(figuresOf({~0ull, ~0ull, 0, block}).reserved, kInt64Max);
    EXPECT_EQ(figuresOf({~0ull, ~0ull / 2, 0, block}).reserved, kInt64Max);

    const auto figures = figuresOf({1000, 500, 150, block});
    DiskInfo disk;
    disk.total = figures.total;
    disk.free = figures.available;
    EXPECT_EQ(disk.used(), figures.used);
    EXPECT_EQ(percentUsed(disk), 76);
    EXPECT_EQ(diskHealth(disk), DiskHealth::healthy);

    // 22 GiB in use, 80 GiB available and 168 GiB held back: 21 % used, not 70 %.
    const auto large = figuresOf({270, 248, 80, 1ull << 30});
    disk.total = large.total;
    disk.free = large.available;
    EXPECT_EQ(disk.used(), 22ll << 30);
    EXPECT_EQ(percentUsed(disk), 21);
    EXPECT_EQ(large.reserved, 168ll << 30);
}

// statvfs as one machine gave it: 4 KiB blocks, f_bfree 59.68 M and f_bavail 18.71 M beside 26.5 GB in
// use. The disk reads 26.5 GB used of 103 GB; the reserve is the 168 GB of free blocks held back, which
// System Data says is more than the disk (the Overview's tile cuts it to the disk itself).
TEST(VolumeInfo, AReserveAsLargeAsItIs) {
    using platform::figuresOf;
    constexpr uint64_t block = 4096;
    constexpr uint64_t usedBlocks = 6'469'727;  // 26.5 GB
    const auto figures = figuresOf({usedBlocks + 59'680'000, 59'680'000, 18'710'000, block});
    EXPECT_EQ(figures.used, static_cast<int64_t>(usedBlocks * block));
    EXPECT_EQ(figures.available, static_cast<int64_t>(18'710'000 * block));
    EXPECT_EQ(figures.total, figures.used + figures.available);
    EXPECT_EQ(figures.reserved, static_cast<int64_t>((59'680'000 - 18'710'000) * block));
    EXPECT_GT(figures.reserved, figures.total);
    // A usual reserve of 5 % stays as it is.
    const auto usual = figuresOf({1'000'000, 600'000, 550'000, block});
    EXPECT_EQ(usual.reserved, static_cast<int64_t>(50'000 * block));
    EXPECT_EQ(usual.total, static_cast<int64_t>(950'000 * block));
}

TEST(VolumeInfo, LabelFromLabelFolder) {
    if (getuid() != 0) GTEST_SKIP() << "needs root to make a device node";
    TempDir tmp;
    struct stat rootStat {};
    ASSERT_EQ(stat("/", &rootStat), 0);
    makeDirs(tmp / "labels");
    ASSERT_EQ(mknod((tmp / "labels/Work\\x20Disk").c_str(), S_IFBLK | 0600, rootStat.st_dev), 0);
    ASSERT_EQ(mknod((tmp / "labels/Other").c_str(), S_IFBLK | 0600, makedev(7, 250)), 0);
    EXPECT_EQ(platform::volumeLabel("/", tmp / "labels"), "Work Disk");
    EXPECT_EQ(diskInfo(tmp.path(), "/", tmp / "labels").volumeName, "Work Disk");
}
