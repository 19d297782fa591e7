// The candidate listing of the duplicate search and the folders it suggests.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "model/file_kind.h"
#include "platform/dirents.h"
#include "support/paths.h"
#include "tools/duplicate_finder.h"

namespace corvalen::DuplicateFinder {

namespace {

enum class ItemKind : uint8_t { folder, file };

struct Item {
    std::string name;
    ItemKind kind = ItemKind::file;
    int64_t size = 0;
    int64_t modified = 0;
};

// One folder of the walk: its path and its visible entries, listed whole so that no folder stays open
// while the walk goes deeper.
struct Frame {
    std::string path;
    std::vector<Item> items;
    size_t next = 0;
};

constexpr size_t kBufferSize = 65536;

// The visible folders and regular files of `path` in the order the file system gives them; links, devices
// and pipes are left out (never followed, never counted). False when the folder cannot be opened or read.
bool listFolder(const std::string& path, char* buffer, std::vector<Item>& items) {
    items.clear();
    int fd = platform::openDirectory(-1, nullptr, path.c_str());
    if (fd < 0) return false;
    bool ok = true;
    for (;;) {
        long n = platform::getdents64(fd, buffer, kBufferSize);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        ok = platform::forEachDirent(buffer, static_cast<size_t>(n), [&](const platform::RawDirent& entry) {
            // Hidden names (and "." and "..") are never delivered.
            if (entry.name.empty() || entry.name.front() == '.') return;
            unsigned char type = entry.type;
            if (type == DT_DIR) {
                items.push_back({std::string(entry.name), ItemKind::folder, 0, 0});
                return;
            }
            if (type != DT_REG && type != DT_UNKNOWN) return;
            struct statx sx {};
            if (::statx(fd, entry.name.data(), AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT,
                        STATX_TYPE | STATX_SIZE | STATX_MTIME, &sx) != 0)
                return;
            if (S_ISDIR(sx.stx_mode)) {
                items.push_back({std::string(entry.name), ItemKind::folder, 0, 0});
            } else if (S_ISREG(sx.stx_mode)) {
                items.push_back({std::string(entry.name), ItemKind::file, static_cast<int64_t>(sx.stx_size),
                                 static_cast<int64_t>(sx.stx_mtime.tv_sec)});
            }
        });
        if (!ok) break;
    }
    ::close(fd);
    if (!ok) items.clear();
    return ok;
}

bool skipsFolder(std::string_view name, std::string_view path, std::string_view library) {
    return name == "node_modules" || path == library || name.ends_with(".photoslibrary") ||
           name.ends_with(".app") || hasBundleSuffix(name);
}

}  // namespace

Listing collect(const std::string& root, const std::string& home, int64_t minimum, int64_t limit,
                const CancelToken& cancel, const std::function<void(int64_t)>& listed) {
    Listing listing;
    const std::string library = home + "/Library";
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[kBufferSize]);
    if (!buffer) return listing;

    std::vector<Frame> stack(1);
    stack.back().path = root;
    if (!listFolder(root, buffer.get(), stack.back().items)) return listing;

    int64_t counter = 0;
    while (!stack.empty()) {
        Frame& frame = stack.back();
        if (frame.next == frame.items.size()) {
            stack.pop_back();
            continue;
        }
        if (cancel.isCancelled()) return {};
        const Item& item = frame.items[frame.next++];
        std::string path = joinPath(frame.path, item.name);
        if (item.kind == ItemKind::folder) {
            if (skipsFolder(item.name, path, library)) continue;
            Frame child;
            child.path = std::move(path);
            // An unreadable folder is passed over like an empty one.
            listFolder(child.path, buffer.get(), child.items);
            stack.push_back(std::move(child));
            continue;
        }
        ++counter;
        if (counter % kListedEvery == 0 && listed) listed(counter);
        if (counter > limit) {
            listing.truncated = true;
            return listing;
        }
        if (item.size >= minimum) listing.files.push_back({std::move(path), item.size, item.modified});
    }
    if (listed) listed(counter);
    return listing;
}

std::vector<std::string> suggestedFolders(const std::string& home) {
    std::vector<std::string> folders;
    for (const char* name : {"Downloads", "Documents", "Desktop", "Movies", "Pictures", "Music"}) {
        std::string path = home + "/" + name;
        struct stat st {};
        if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) folders.push_back(std::move(path));
    }
    return folders;
}

}  // namespace corvalen::DuplicateFinder
