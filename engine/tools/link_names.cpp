/*
 * Finds the other hard-link names that given files have beneath a root folder. A first pass over
 * the paths notes each file with more than one link and indexes it by inode; a walk over a stack
 * of folders then looks up every regular entry's inode there and confirms a hit with lstat. The
 * count of names still missing is shared by both steps and ends the walk as soon as it reaches
 * zero.
 */
#include "tools/link_names.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <unordered_map>
#include <utility>

#include "platform/dirents.h"
#include "support/paths.h"

namespace corvalen::LinkNames {

namespace {

constexpr size_t kBufferSize = 65536;

// A file whose other names are looked for, and its own name: the folder that holds it and its name there
// (the same name may be met by another spelling of its path, through a linked root).
struct Wanted {
    std::string path;
    uint64_t device = 0;
    size_t missing = 0;  // other names not found yet
    uint64_t folderDevice = 0, folderInode = 0;
    std::string name;
};

}  // namespace

Found otherNames(const std::vector<std::string>& paths, const std::string& root, const CancelToken& cancel,
                 size_t mostEntries) {
    Found found;
    // Holds positions in `wanted`, which stay valid while that vector grows. One inode number may
    // have several: files on different devices, or two given paths that are names of one file.
    std::unordered_multimap<uint64_t, size_t> byInode;
    std::vector<Wanted> wanted;
    size_t missing = 0;
    for (const std::string& path : paths) {
        // Creates the entry even for a path that is passed over below, so each given path has a
        // list, if an empty one.
        found.names[path];
        struct stat st {};
        if (path.find('\0') != std::string::npos || ::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
            st.st_nlink < 2)
            continue;
        // The parent is known by device and inode rather than by its text, so the file's own name
        // is recognised however the walk spells the folder. Here stat follows a link, as the path
        // itself does.
        struct stat folder {};
        if (::stat(std::string(parentPath(path)).c_str(), &folder) != 0) continue;
        byInode.emplace(static_cast<uint64_t>(st.st_ino), wanted.size());
        // The link count includes the given name: a file with 3 links has 2 others to find.
        wanted.push_back({path, static_cast<uint64_t>(st.st_dev), static_cast<size_t>(st.st_nlink - 1),
                          static_cast<uint64_t>(folder.st_dev), static_cast<uint64_t>(folder.st_ino),
                          std::string(lastComponent(path))});
        missing += wanted.back().missing;
    }
    const auto onTheirDevice = [&](uint64_t device) {
        for (const Wanted& file : wanted)
            if (file.device == device) return true;
        return false;
    };

    std::vector<std::string> folders{root};
    auto buffer = std::make_unique<char[]>(kBufferSize);
    size_t entries = 0;
    bool stopped = false;
    bool first = true;
    while (missing > 0 && !folders.empty()) {
        // Looked at between folders only, so a folder once begun is read on and may carry the
        // count past `mostEntries`.
        if (cancel.isCancelled() || entries >= mostEntries) {
            stopped = true;
            break;
        }
        const std::string folder = std::move(folders.back());
        folders.pop_back();
        if (folder.find('\0') != std::string::npos) continue;
        // The root as named (a home folder may be a link); below it no link is followed.
        const bool atRoot = std::exchange(first, false);
        const int fd = atRoot ? ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)
                              : platform::openDirectory(-1, nullptr, folder.c_str());
        if (fd < 0) continue;
        struct stat st {};
        // Hard links never cross file systems: another one below is passed over whole.
        if (::fstat(fd, &st) != 0 || !onTheirDevice(static_cast<uint64_t>(st.st_dev))) {
            ::close(fd);
            continue;
        }
        for (;;) {
            const long n = platform::getdents64(fd, buffer.get(), kBufferSize);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            const bool whole = platform::forEachDirent(
                buffer.get(), static_cast<size_t>(n), [&](const platform::RawDirent& entry) {
                    if (entry.name == "." || entry.name == "..") return;
                    ++entries;
                    unsigned char type = entry.type;
                    // Some file systems leave the type out of their directory records, so it is
                    // asked for here, without following a link.
                    if (type == DT_UNKNOWN) {
                        const std::string name(entry.name);
                        struct stat item {};
                        if (::fstatat(fd, name.c_str(), &item, AT_SYMLINK_NOFOLLOW) != 0) return;
                        type = S_ISDIR(item.st_mode) ? DT_DIR : S_ISREG(item.st_mode) ? DT_REG : DT_UNKNOWN;
                    }
                    if (type == DT_DIR) {
                        folders.push_back(joinPath(folder, entry.name));
                        return;
                    }
                    if (type != DT_REG) return;
                    // The inode number from the directory record costs no stat call, so entries
                    // that match no wanted file are dropped cheaply.
                    const auto [first, last] = byInode.equal_range(entry.inode);
                    if (first == last) return;
                    const std::string path = joinPath(folder, entry.name);
                    struct stat item {};
                    // The record gives no device, and the name may have been replaced since it was
                    // read; the status taken here settles both before a name is counted.
                    if (::lstat(path.c_str(), &item) != 0) return;
                    for (auto it = first; it != last; ++it) {
                        Wanted& file = wanted[it->second];
                        const bool itself = file.folderDevice == static_cast<uint64_t>(st.st_dev) &&
                                            file.folderInode == static_cast<uint64_t>(st.st_ino) &&
                                            file.name == entry.name;
                        if (file.missing == 0 || itself ||
                            static_cast<uint64_t>(item.st_dev) != file.device ||
                            static_cast<uint64_t>(item.st_ino) != entry.inode)
                            continue;
                        auto& names = found.names[file.path];
                        // A path already in the list must not lower the counts again, or the walk
                        // could end with names still unfound.
                        if (std::find(names.begin(), names.end(), path) != names.end()) continue;
                        names.push_back(path);
                        --file.missing;
                        --missing;
                    }
                });
            if (!whole) break;
        }
        ::close(fd);
    }
    // Cancellation or the entry limit makes this false; ending early because every name was found
    // does not.
    found.complete = !stopped;
    return found;
}

}  // namespace corvalen::LinkNames
