#include "pipeline/volume_info.h"

#include <dirent.h>

#include "platform/volume.h"
#include "support/paths.h"

namespace corvalen {

DiskInfo diskInfo(const std::string& home, const std::string& root, const std::string& labelFolder) {
    DiskInfo info;
    info.volumeName = platform::volumeLabel("/", labelFolder).value_or(kFallbackVolumeName);
    // The whole-disk scan covers the file system of "/" and the one that holds the home folder.
    if (auto figures = platform::volumeFigures({"/", home})) {
        info.total = figures->total;
        info.free = figures->available;
        info.reservedForRoot = figures->reserved;
    }
    // Linux has no purgeable space: what is available is available for important use too.
    info.availableForImportant = info.free;
    std::vector<std::string> covered = {root};
    if (isSameOrInside(home, root)) covered.push_back(home);
    if (auto scanned = platform::volumeFigures(covered)) info.dataVolumeUsed = scanned->used;
    info.fullDiskAccess = hasFullDiskAccess(home);
    return info;
}

bool hasFullDiskAccess(const std::string& home) {
    DIR* dir = ::opendir(home.c_str());
    if (!dir) return false;
    ::closedir(dir);
    return true;
}

}  // namespace corvalen
