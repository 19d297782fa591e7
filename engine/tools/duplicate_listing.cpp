// The candidate listing of the duplicate search and the folders it suggests.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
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
    STATX_TYPE | STATX_SIZE | STATX_MTIME | STATX_CTIME | STATX_INO | STATX_BLOCKS | STATX_NLINK;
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
                                          sx.stx_ctime.tv_nsec,
                                          sx.stx_nlink};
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

// How a walk ended.
enum class Walked { done, stopped, cancelled };

// Walks depth first from the folders on `stack` (each with its items listed, the innermost last), listing
// every regular file of at least `minimum` bytes into `files`. Each regular file visited is first handed
// to visit(), which stops the walk by returning false (that file is not listed). Folders at depth `held`
// and deeper give their descriptor back once listed.
template <typename Files, typename Visit>
Walked walk(std::vector<Frame>& stack, char* buffer, const std::string& library, size_t held, int64_t minimum,
            const CancelToken& cancel, Files& files, const Visit& visit,
            const std::function<void(const std::string&)>& folderListed) {
    while (!stack.empty()) {
        Frame& frame = stack.back();
        if (frame.next == frame.items.size()) {
            stack.pop_back();
            continue;
        }
        if (cancel.isCancelled()) return Walked::cancelled;
        const Item& item = frame.items[frame.next++];
        if (item.kind == ItemKind::folder) {
            std::string path = joinPath(frame.path, item.name);
            if (skipsFolder(item.name, path, library)) continue;
            Frame child;
            child.path = std::move(path);
            child.name = item.name;
            child.folder = FolderHandle(openSubfolder(stack, item.name));
            // An unreadable folder is passed over like an empty one.
            if (child.folder.get() >= 0) {
                listFolder(child.folder.get(), buffer, child.items);
                if (stack.size() >= held) child.folder.reset();
            }
            stack.push_back(std::move(child));
            if (folderListed) folderListed(stack.back().path);
            continue;
        }
        if (!visit()) return Walked::stopped;
        // Only the files listed get a path: most are under the minimum.
        if (item.size >= minimum)
            files.push_back({joinPath(frame.path, item.name), item.size, item.modified, item.status});
    }
    return Walked::done;
}

// The subfolders of the root that are walked, each by one of a few threads, and what each walk found.
struct Subtree {
    size_t item = 0;  // in the root's items
    // In blocks, not one array: an array that grows copies itself into fresh memory each time, which costs
    // more than the walk on a machine where first touches are dear.
    std::deque<ListedFile> files;
};

// Walks the root's subfolders (already listed in `root`) on a few threads at once, and puts the root's files
// and theirs together in the order one walk would have listed them. Nothing when the files visited pass
// `limit` (where one walk has to stop is then a matter of order: the caller walks again alone) or when
// cancelled. `listed(count)` gets the same counts on the calling thread; `reported` is the last.
std::optional<Listing> walkSubtrees(Frame& root, std::vector<Subtree>& subtrees, const std::string& library,
                                    int64_t minimum, int64_t limit, const CancelToken& cancel,
                                    const std::function<void(int64_t)>& listed, int64_t& reported) {
    // Each walk keeps fewer folders open than one walk alone: together they stay near its bound.
    constexpr size_t kHeldEach = 16;
    constexpr int64_t kAloneUntil = 2'000;
    std::atomic<int64_t> visited{0};
    std::atomic<bool> over{false};
    std::atomic<size_t> next{0};
    std::mutex mutex;
    std::condition_variable wake;
    unsigned running = 0;  // helpers
    std::function<void()> startHelpers;
    bool helped = false;  // the calling thread asked for helpers
    for (const Item& item : root.items)
        if (item.kind == ItemKind::file) visited.fetch_add(1);
    // The counts a walk alone reports, as they are passed.
    const auto relay = [&](int64_t now) {
        for (; listed && reported + kListedEvery <= std::min(now, limit); reported += kListedEvery)
            listed(reported + kListedEvery);
    };
    std::vector<std::jthread> threads;
    // Walks subtrees until none is left. The calling thread walks first; once it has visited kAloneUntil
    // files, it starts helpers (a small folder is not worth their start).
    const auto work = [&](bool caller) {
        std::unique_ptr<char[]> buffer(new (std::nothrow) char[kBufferSize]);
        for (size_t task; (task = next.fetch_add(1)) < subtrees.size();) {
            if (!buffer) {
                over = true;  // the walk alone then
                break;
            }
            Subtree& subtree = subtrees[task];
            const Item& item = root.items[subtree.item];
            std::vector<Frame> stack(1);
            Frame& top = stack.back();
            top.path = joinPath(root.path, item.name);
            top.name = item.name;
            top.folder = FolderHandle(platform::openDirectory(root.folder.get(), item.name.c_str(), nullptr));
            if (top.folder.get() >= 0) listFolder(top.folder.get(), buffer.get(), top.items);
            const auto visit = [&] {
                if (over.load(std::memory_order_relaxed)) return false;
                const int64_t count = visited.fetch_add(1, std::memory_order_relaxed) + 1;
                if (count > limit) {
                    over = true;
                    return false;
                }
                if (caller) {
                    relay(count);
                    if (!helped && count >= kAloneUntil) {
                        helped = true;
                        startHelpers();
                    }
                }
                return true;
            };
            if (walk(stack, buffer.get(), library, kHeldEach, minimum, cancel, subtree.files, visit,
                     nullptr) != Walked::done)
                break;
        }
    };
    startHelpers = [&] {
        const unsigned wanted = static_cast<unsigned>(
            std::min<size_t>(subtrees.size(), std::clamp(std::thread::hardware_concurrency(), 1u, 8u)));
        for (unsigned i = 1; i < wanted; ++i) {
            try {
                {
                    std::lock_guard<std::mutex> guard(mutex);
                    ++running;
                }
                threads.emplace_back([&] {
                    work(false);
                    {
                        std::lock_guard<std::mutex> guard(mutex);
                        --running;
                    }
                    wake.notify_one();
                });
            } catch (...) {
                std::lock_guard<std::mutex> guard(mutex);
                --running;
                break;
            }
        }
    };
    work(true);
    {
        std::unique_lock<std::mutex> lock(mutex);
        while (running > 0) {
            wake.wait_for(lock, std::chrono::milliseconds(50), [&] { return running == 0; });
            lock.unlock();
            relay(visited.load());
            lock.lock();
        }
    }
    threads.clear();
    if (cancel.isCancelled() || over) return std::nullopt;
    const int64_t total = visited.load();
    relay(total);
    if (listed) listed(total);

    Listing listing;
    size_t filesCount = 0;
    for (const auto& subtree : subtrees) filesCount += subtree.files.size();
    listing.files.reserve(filesCount + root.items.size());
    size_t taken = 0;
    for (size_t i = 0; i < root.items.size(); ++i) {
        const Item& item = root.items[i];
        if (item.kind == ItemKind::file) {
            if (item.size >= minimum)
                listing.files.push_back(
                    {joinPath(root.path, item.name), item.size, item.modified, item.status});
        } else if (taken < subtrees.size() && subtrees[taken].item == i) {
            for (auto& file : subtrees[taken].files) listing.files.push_back(std::move(file));
            subtrees[taken].files = {};
            ++taken;
        }
    }
    return listing;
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

    // Several subfolders are walked side by side (a listing is mostly one status call per file), except
    // for a test that watches each folder as it is listed.
    int64_t reported = 0;  // the count listed() was last given: a walk again alone goes on from there
    if (!folderListed) {
        std::vector<Subtree> subtrees;
        for (size_t i = 0; i < stack.back().items.size(); ++i) {
            const Item& item = stack.back().items[i];
            if (item.kind == ItemKind::folder && !skipsFolder(item.name, joinPath(root, item.name), library))
                subtrees.push_back({i, {}});
        }
        if (subtrees.size() >= 2) {
            if (auto together =
                    walkSubtrees(stack.back(), subtrees, library, minimum, limit, cancel, listed, reported))
                return std::move(*together);
            if (cancel.isCancelled()) return {};
            stack.back().next = 0;
        }
    }

    int64_t counter = 0;
    const auto visit = [&] {
        ++counter;
        if (counter % kListedEvery == 0 && counter > reported && listed) listed(counter);
        if (counter > limit) {
            listing.truncated = true;
            return false;
        }
        return true;
    };
    switch (walk(stack, buffer.get(), library, kHeldFolders, minimum, cancel, listing.files, visit,
                 folderListed)) {
        case Walked::cancelled:
            return {};
        case Walked::stopped:
            return listing;
        case Walked::done:
            break;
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
