#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cstdio>
#include <sstream>

#include "fixtures/temp_dir.h"
#include "pipeline/volume_info.h"
#include "platform/volume.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace {

// df's own figures for the file system that holds `path`: size and available bytes.
bool dfFigures(const std::string& path, int64_t& size, int64_t& avail) {
    std::string command = "df -B1 --output=size,avail '" + path + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return false;
    char line[256];
    std::string text;
    while (fgets(line, sizeof line, pipe)) text += line;
    pclose(pipe);
    std::istringstream in(text);
    std::string h1, h2;
    return static_cast<bool>(in >> h1 >> h2 >> size >> avail);
}

}  // namespace

TEST(VolumeInfo, AgreesWithDfForTheRootFileSystem) {
    TempDir tmp;
    struct stat rootStat {}, tmpStat {};
    ASSERT_EQ(stat("/", &rootStat), 0);
    ASSERT_EQ(stat(tmp.path().c_str(), &tmpStat), 0);
    // With the home on the root file system, figures are those of that one file system.
    std::string home = rootStat.st_dev == tmpStat.st_dev ? tmp.path() : "/";
    int64_t size = 0, avail = 0;
    ASSERT_TRUE(dfFigures("/", size, avail));
    DiskInfo info = diskInfo(home, "/");
    EXPECT_EQ(info.total, size);
    // Free space moves while other programs write; allow a little drift between the two readings.
    EXPECT_NEAR(static_cast<double>(info.free), static_cast<double>(avail), 64.0 * 1024 * 1024);
    EXPECT_EQ(info.availableForImportant, info.free);
    EXPECT_EQ(info.purgeable(), 0);
    EXPECT_GT(info.dataVolumeUsed, 0);
    EXPECT_TRUE(info.fullDiskAccess);
}

TEST(VolumeInfo, Fallbacks) {
    TempDir tmp;
    DiskInfo info = diskInfo(tmp / "no-home", tmp / "no-root", tmp / "no-labels");
    EXPECT_EQ(info.volumeName, "Macintosh HD");
    EXPECT_EQ(info.dataVolumeUsed, 0);
    EXPECT_FALSE(info.fullDiskAccess);
    EXPECT_GT(info.total, 0);  // "/" still answers

    EXPECT_FALSE(platform::volumeFigures({tmp / "missing"}));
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
