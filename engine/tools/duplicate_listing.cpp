// The candidate listing of the duplicate search and the folders it suggests.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <optional>
#include <utility>

#include "model/file_kind.h"
#include "platform/dirents.h"
#include "platform/file_names.h"
#include "support/paths.h"
#include "support/saturating.h"
#include "tools/duplicate_finder.h"

namespace corvalen::DuplicateFinder {

namespace {

enum class ItemKind : uint8_t { folder, file };

struct Item {
    std::string name;
    ItemKind kind = ItemKind::file;
    int64_t size = 0;
    int64_t modified = 0;
    std::optional<ListedStatus> status;
};

// A folder descriptor that closes itself.
class FolderHandle {
  public:
    explicit FolderHandle(int fd = -1) : fd_(fd) {}
    ~FolderHandle() { reset(); }
    FolderHandle(FolderHandle&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    FolderHandle& operator=(FolderHandle&& other) noexcept {
        if (this != &other) {
            reset();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    int get() const { return fd_; }
    void reset() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

  private:
    int fd_;
};

// One folder of the walk: its path as walked, its name in its parent, its visible entries (listed whole)
// and, while it is held, its descriptor, through which its subfolders are opened.
struct Frame {
    std::string path;
    std::string name;
    FolderHandle folder;
    std::vector<Item> items;
    size_t next = 0;
};

constexpr size_t kBufferSize = 65536;
// A file's type, size and time, and what the search needs besides (ListedStatus).
constexpr unsigned kStatusWanted =
    STATX_TYPE | STATX_SIZE | STATX_MTIME | STATX_CTIME | STATX_INO | STATX_BLOCKS;
// Folders this deep and deeper give their descriptor back once listed, which bounds the descriptors a walk
// holds; their subfolders are opened from the deepest held folder, one name at a time.
constexpr size_t kHeldFolders = 64;

// The visible folders and regular files of the open folder `fd` in the order the file system gives them;
// links, devices and pipes are left out (never followed, never counted). False when it cannot be read.
bool listFolder(int fd, char* buffer, std::vector<Item>& items) {
    items.clear();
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
                items.push_back({std::string(entry.name), ItemKind::folder, 0, 0, std::nullopt});
                return;
            }
            if (type != DT_REG && type != DT_UNKNOWN) return;
            struct statx sx {};
            if (::statx(fd, entry.name.data(), AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, kStatusWanted, &sx) !=
                0)
                return;
            if (S_ISDIR(sx.stx_mode)) {
                items.push_back({std::string(entry.name), ItemKind::folder, 0, 0, std::nullopt});
            } else if (S_ISREG(sx.stx_mode)) {
                // Where the file system could not say, the search asks for itself.
                std::optional<ListedStatus> status;
                if ((sx.stx_mask & kStatusWanted) == kStatusWanted)
                    status = ListedStatus{makedev(sx.stx_dev_major, sx.stx_dev_minor),
                                          sx.stx_ino,
                                          multipliedSaturated(static_cast<int64_t>(sx.stx_blocks), 512),
                                          sx.stx_mtime.tv_nsec,
                                          sx.stx_ctime.tv_sec,
                                          sx.stx_ctime.tv_nsec};
                items.push_back({std::string(entry.name), ItemKind::file, static_cast<int64_t>(sx.stx_size),
                                 static_cast<int64_t>(sx.stx_mtime.tv_sec), status});
            }
        });
        if (!ok) break;
    }
    if (!ok) items.clear();
    return ok;
}

// Opens the subfolder `name` of the innermost frame relative to the folders already open, never through a
// symbolic link: a folder swapped for a link after it was listed is not followed, so every path listed is
// the path walked. -1 when it cannot be opened.
int openSubfolder(const std::vector<Frame>& stack, const std::string& name) {
    size_t held = stack.size() - 1;
    while (held > 0 && stack[held].folder.get() < 0) --held;
    if (stack[held].folder.get() < 0) return -1;
    FolderHandle through;
    int at = stack[held].folder.get();
    for (size_t k = held + 1; k < stack.size(); ++k) {
        FolderHandle next(::openat(at, stack[k].name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (next.get() < 0) return -1;
        through = std::move(next);
        at = through.get();
    }
    return platform::openDirectory(at, name.c_str(), nullptr);
}

bool skipsFolder(std::string_view name, std::string_view path, std::string_view library) {
    return name == "node_modules" || path == library || name.ends_with(".photoslibrary") ||
           name.ends_with(".app") || hasBundleSuffix(name);
}

}  // namespace

Listing collect(const std::string& root, const std::string& home, int64_t minimum, int64_t limit,
                const CancelToken& cancel, const std::function<void(int64_t)>& listed,
                const std::function<void(const std::string&)>& folderListed) {
    Listing listing;
    const std::string library = home + "/Library";
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[kBufferSize]);
    if (!buffer) return listing;

    std::vector<Frame> stack(1);
    stack.back().path = root;
    stack.back().folder = FolderHandle(platform::openDirectory(-1, nullptr, root.c_str()));
    if (stack.back().folder.get() < 0 ||
        !listFolder(stack.back().folder.get(), buffer.get(), stack.back().items))
        return listing;
    if (folderListed) folderListed(root);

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
            child.name = item.name;
            child.folder = FolderHandle(openSubfolder(stack, item.name));
            // An unreadable folder is passed over like an empty one.
            if (child.folder.get() >= 0) {
                listFolder(child.folder.get(), buffer.get(), child.items);
                if (stack.size() >= kHeldFolders) child.folder.reset();
            }
            stack.push_back(std::move(child));
            if (folderListed) folderListed(stack.back().path);
            continue;
        }
        ++counter;
        if (counter % kListedEvery == 0 && listed) listed(counter);
        if (counter > limit) {
            listing.truncated = true;
            return listing;
        }
        if (item.size >= minimum)
            listing.files.push_back({std::move(path), item.size, item.modified, item.status});
    }
    if (listed) listed(counter);
    return listing;
}

std::optional<SearchRoot> searchRoot(std::string_view folder, const std::string& home) {
    if (folder.empty() || folder.find('\0') != std::string_view::npos) return std::nullopt;
    std::string path(folder);
    if (path.starts_with("~")) path = home + path.substr(1);
    auto resolved = platform::realPath(path);
    if (!resolved) return std::nullopt;
    SearchRoot root{std::move(*resolved), std::nullopt};
    if (isSameOrInside(root.path, home)) {
        root.home = home;
    } else if (auto realHome = platform::realPath(home); realHome && isSameOrInside(root.path, *realHome)) {
        root.home = std::move(*realHome);
    }
    return root;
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
