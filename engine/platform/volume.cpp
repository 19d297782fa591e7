#include "platform/volume.h"

#include <dirent.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <algorithm>
#include <set>

#include "support/saturating.h"

namespace corvalen::platform {

namespace {

int64_t bytes(uint64_t blocks, uint64_t blockSize) {
    return multipliedSaturated(static_cast<int64_t>(std::min<uint64_t>(blocks, kInt64Max)),
                               static_cast<int64_t>(std::min<uint64_t>(blockSize, kInt64Max)));
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// udev writes unsafe characters of a label as \xNN.
std::string unescapeLabel(const std::string& name) {
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '\\' && i + 3 < name.size() && name[i + 1] == 'x' && hexValue(name[i + 2]) >= 0 &&
            hexValue(name[i + 3]) >= 0) {
            out.push_back(static_cast<char>(hexValue(name[i + 2]) * 16 + hexValue(name[i + 3])));
            i += 3;
        } else {
            out.push_back(name[i]);
        }
    }
    return out;
}

}  // namespace

VolumeFigures figuresOf(const VolumeBlocks& blocks) {
    VolumeFigures figures;
    uint64_t usedBlocks = blocks.blocks > blocks.freeBlocks ? blocks.blocks - blocks.freeBlocks : 0;
    figures.used = bytes(usedBlocks, blocks.blockSize);
    figures.available = bytes(blocks.availableBlocks, blocks.blockSize);
    figures.total = addingSaturated(figures.used, figures.available);
    uint64_t reservedBlocks =
        blocks.freeBlocks > blocks.availableBlocks ? blocks.freeBlocks - blocks.availableBlocks : 0;
    // As large as it is, even beyond used + available (a quota or a machine's limit rather than the usual
    // few percent for root): System Data says what it is, and the Overview's tile cuts it to the disk.
    figures.reserved = bytes(reservedBlocks, blocks.blockSize);
    return figures;
}

std::optional<VolumeFigures> volumeFigures(const std::vector<std::string>& paths) {
    std::set<dev_t> seen;
    VolumeFigures sum;
    bool any = false;
    for (const auto& path : paths) {
        struct stat st {};
        struct statvfs vfs {};
        if (::stat(path.c_str(), &st) != 0 || ::statvfs(path.c_str(), &vfs) != 0) continue;
        if (!seen.insert(st.st_dev).second) continue;
        uint64_t unit = vfs.f_frsize ? vfs.f_frsize : vfs.f_bsize;
        // The reserve for root is neither in use nor space the user has: df leaves it out, and so does
        // every figure here.
        VolumeFigures one = figuresOf({vfs.f_blocks, vfs.f_bfree, vfs.f_bavail, unit});
        sum.total = addingSaturated(sum.total, one.total);
        sum.available = addingSaturated(sum.available, one.available);
        sum.used = addingSaturated(sum.used, one.used);
        sum.reserved = addingSaturated(sum.reserved, one.reserved);
        any = true;
    }
    if (!any) return std::nullopt;
    return sum;
}

std::optional<std::string> volumeLabel(const std::string& path, const std::string& labelFolder) {
    struct stat target {};
    if (::stat(path.c_str(), &target) != 0) return std::nullopt;
    DIR* dir = ::opendir(labelFolder.c_str());
    if (!dir) return std::nullopt;
    std::optional<std::string> label;
    while (dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        struct stat device {};
        if (::stat((labelFolder + "/" + name).c_str(), &device) != 0 || !S_ISBLK(device.st_mode)) continue;
        if (device.st_rdev == target.st_dev) {
            label = unescapeLabel(name);
            break;
        }
    }
    ::closedir(dir);
    return label;
}

}  // namespace corvalen::platform
