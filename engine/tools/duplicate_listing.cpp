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
#include <exception>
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

constexpr size_t kNotHanded = SIZE_MAX;

struct Item {
    std::string name;
    ItemKind kind = ItemKind::file;
    int64_t size = 0;
    int64_t modified = 0;
    std::optional<ListedStatus> status;
    size_t handedTo = kNotHanded;  // a folder another listing thread walks: its subtree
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

// A folder's device and inode.
using FolderId = std::pair<uint64_t, uint64_t>;

std::optional<FolderId> folderId(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return std::nullopt;
    return FolderId{static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)};
}

// One folder of a walk: where its path ends in the walk's path and where its name starts there, its visible
// entries (listed whole) and, while it is held, its descriptor, through which its subfolders are opened. A
// folder deep in the walk lets its descriptor go while the walk is below it; the walk carries the descriptor
// of the folder it leaves back up, and the folder is found again through that one ("..", as many levels as
// it was carried), checked against the device and inode it had.
struct Frame {
    size_t length = 0;
    size_t nameAt = 0;
    FolderHandle folder;
    size_t below = 0;  // `folder` is the descriptor of the folder this many levels down the way walked
    std::optional<FolderId> id;  // taken when it let its descriptor go
    bool lost = false;           // its descriptor could not be had again: its subfolders are passed over
    std::vector<Item> items;
    size_t next = 0;
    size_t unshared = SIZE_MAX;  // the items from here on were looked at for handing over: none is left
};

// A walk under way: its folders from where it started, the innermost last, and the path of the innermost,
// the one path it keeps (a path a folder grows with the square of the depth).
struct Way {
    std::vector<Frame> stack;
    std::string path;
};

constexpr size_t kBufferSize = 65536;
// A file's type, size and time, and what the search needs besides (ListedStatus).
constexpr unsigned kStatusWanted =
    STATX_TYPE | STATX_SIZE | STATX_MTIME | STATX_CTIME | STATX_INO | STATX_BLOCKS | STATX_NLINK;
// Folders this deep and deeper let their descriptor go while the walk is below them, which bounds the
// descriptors a walk holds. No folder deeper is handed to another thread: its path would cost more than
// the walk, and a chain of single folders would go from thread to thread.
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
                items.push_back({std::string(entry.name), ItemKind::folder, 0, 0, std::nullopt, kNotHanded});
                return;
            }
            if (type != DT_REG && type != DT_UNKNOWN) return;
            struct statx sx {};
            if (::statx(fd, entry.name.data(), AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, kStatusWanted, &sx) !=
                0)
                return;
            if (S_ISDIR(sx.stx_mode)) {
                items.push_back({std::string(entry.name), ItemKind::folder, 0, 0, std::nullopt, kNotHanded});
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
                                 static_cast<int64_t>(sx.stx_mtime.tv_sec), status, kNotHanded});
            }
        });
        if (!ok) break;
    }
    if (!ok) items.clear();
    return ok;
}

// Appends `name` to the walk's path as joinPath does; gives where the name starts.
size_t appendName(std::string& path, std::string_view name) {
    if (!path.ends_with('/')) path.push_back('/');
    const size_t at = path.size();
    path.append(name);
    return at;
}

// The innermost folder of `way` opened again by name from the deepest folder that still holds its own
// descriptor, never through a link; nothing where that fails.
FolderHandle byName(const Way& way) {
    const size_t top = way.stack.size() - 1;
    size_t held = top;
    while (held > 0 && !(way.stack[held - 1].below == 0 && way.stack[held - 1].folder.get() >= 0)) --held;
    if (held == 0) return FolderHandle();
    FolderHandle through;
    int at = way.stack[held - 1].folder.get();
    for (size_t k = held; k <= top; ++k) {
        const Frame& frame = way.stack[k];
        const std::string name = way.path.substr(frame.nameAt, frame.length - frame.nameAt);
        FolderHandle next(::openat(at, name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (next.get() < 0) return FolderHandle();
        through = std::move(next);
        at = through.get();
    }
    return through;
}

// Gives the innermost folder of `way` its own descriptor again where it let it go: up from the descriptor
// carried back to it, or, when that leads elsewhere (the folder left was moved meanwhile), by name. Either
// is taken only when it is the very folder listed. False when it cannot be had.
bool hold(Way& way) {
    Frame& top = way.stack.back();
    if (top.below == 0 && top.folder.get() >= 0) return true;
    if (top.lost) return false;
    FolderHandle at = std::move(top.folder);
    for (size_t k = 0; k < top.below && at.get() >= 0; ++k)
        at = FolderHandle(::openat(at.get(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
    top.below = 0;
    if (at.get() < 0 || !top.id || folderId(at.get()) != top.id) {
        at = byName(way);
        if (at.get() >= 0 && (!top.id || folderId(at.get()) != top.id)) at.reset();
    }
    if (at.get() < 0) {
        top.lost = true;
        return false;
    }
    top.folder = std::move(at);
    return true;
}

// The folder lets its descriptor go while the walk is below it.
void letGo(Frame& frame) {
    if (!frame.id) frame.id = folderId(frame.folder.get());
    frame.folder.reset();
}

// Leaves the innermost folder of `way`, carrying its descriptor back to its parent if that let its own go.
void leave(Way& way) {
    Frame done = std::move(way.stack.back());
    way.stack.pop_back();
    if (way.stack.empty()) return;
    Frame& parent = way.stack.back();
    way.path.resize(parent.length);
    if (parent.folder.get() < 0 && !parent.lost && done.folder.get() >= 0) {
        parent.folder = std::move(done.folder);
        parent.below = done.below + 1;
    }
}

// What a walk leaves out besides hidden items: the home folder's Library, and every mount point inside the
// root, as the scan leaves them out: one of another file system (a second disk, a tmpfs), whose copies a move
// to the Trash could never take, and a bind mount of the same one, whose files are those of the folder it
// shows and would be listed twice.
struct Bounds {
    std::string library;
    std::optional<uint64_t> device;                // the root folder's, where it could be told
    std::optional<uint64_t> mount = std::nullopt;  // the root folder's mount, where the system tells
};

// The mount the folder open at `fd` belongs to, where the system tells.
std::optional<uint64_t> mountOf(int fd) {
    struct statx sx {};
    if (::statx(fd, "", AT_EMPTY_PATH | AT_NO_AUTOMOUNT, STATX_MNT_ID, &sx) != 0 ||
        !(sx.stx_mask & STATX_MNT_ID))
        return std::nullopt;
    return sx.stx_mnt_id;
}

bool skipsFolder(std::string_view name, std::string_view path, const Bounds& bounds) {
    return name == "node_modules" || path == bounds.library || name.ends_with(".photoslibrary") ||
           name.ends_with(".app") || hasBundleSuffix(name);
}

// Whether the folder open at `fd` lies on the root's file system and in the root's mount: a folder that is
// a mount point is not walked.
bool onRootDevice(int fd, const Bounds& bounds) {
    if (bounds.device) {
        const auto id = folderId(fd);
        if (!id || id->first != *bounds.device) return false;
    }
    return !bounds.mount || mountOf(fd) == bounds.mount;
}

// How a walk ended.
enum class Walked { done, stopped, cancelled };

// Walks depth first from the folders of `way` (each with its items listed), listing every regular file of at
// least `minimum` bytes into `files`. Each regular file visited is first handed to visit(), which stops the
// walk by returning false (that file is not listed). Folders at depth `held` and deeper let their
// descriptor go while the walk is below them. Each folder is opened from its parent's descriptor, so its
// cost does not grow with its depth.
// A folder handed to another thread is not walked: handed(subtree) is called where its files belong.
// entered(way) is called after each folder is listed.
template <typename Files, typename Visit, typename Handed, typename Entered>
Walked walk(Way& way, char* buffer, const Bounds& bounds, size_t held, int64_t minimum,
            const CancelToken& cancel, Files& files, const Visit& visit, const Handed& handed,
            const Entered& entered, const std::function<void(const std::string&)>& folderListed) {
    std::vector<Frame>& stack = way.stack;
    while (!stack.empty()) {
        Frame& frame = stack.back();
        if (frame.next == frame.items.size()) {
            leave(way);
            continue;
        }
        if (cancel.isCancelled()) return Walked::cancelled;
        const Item& item = frame.items[frame.next++];
        if (item.kind == ItemKind::folder) {
            if (item.handedTo != kNotHanded) {
                handed(item.handedTo);
                continue;
            }
            const size_t length = way.path.size();
            const size_t nameAt = appendName(way.path, item.name);
            if (skipsFolder(item.name, way.path, bounds)) {
                way.path.resize(length);
                continue;
            }
            Frame child;
            child.length = way.path.size();
            child.nameAt = nameAt;
            // An unreadable folder is passed over like an empty one.
            if (hold(way))
                child.folder =
                    FolderHandle(platform::openDirectory(frame.folder.get(), item.name.c_str(), nullptr));
            if (child.folder.get() >= 0 && !onRootDevice(child.folder.get(), bounds)) {
                way.path.resize(length);
                continue;
            }
            if (child.folder.get() >= 0) {
                listFolder(child.folder.get(), buffer, child.items);
                if (stack.size() > held) letGo(frame);
            }
            stack.push_back(std::move(child));
            if (folderListed) folderListed(way.path);
            entered(way);
            continue;
        }
        if (!visit()) return Walked::stopped;
        // Only the files listed get a path: most are under the minimum.
        if (item.size >= minimum)
            files.push_back({joinPath(way.path, item.name), item.size, item.modified, item.status});
    }
    return Walked::done;
}

// A folder walked by one of a few threads, and what its walk found: its files in walk order, and where
// the files of the subfolders it handed to other threads go among them.
struct Subtree {
    std::string path;  // until its walk takes it
    std::string name;
    size_t depth = 1;     // below the root
    FolderHandle folder;  // opened when handed over; a subfolder of the root is opened by its walker
    // In blocks, not one array: an array that grows copies itself into fresh memory each time, which costs
    // more than the walk on a machine where first touches are dear.
    std::deque<ListedFile> files;
    std::vector<std::pair<size_t, size_t>> handed;  // (files listed before it, its subtree)
};

// Walks the root's subfolders (already listed in `root`) on a few threads at once, and puts the root's files
// and theirs together in the order one walk would have listed them. A thread that finds others idle hands
// them the folders its walk has yet to reach, the shallowest first, so one large subfolder does not leave
// the rest waiting. Nothing when the files visited pass `limit` (where one walk has to stop is then a
// matter of order: the caller walks again alone) or when cancelled. `listed(count)` gets the same counts
// on the calling thread; `reported` is the last.
std::optional<Listing> walkSubtrees(Frame& root, const std::string& rootPath, const Bounds& bounds,
                                    int64_t minimum, int64_t limit, const CancelToken& cancel,
                                    const std::function<void(int64_t)>& listed, int64_t& reported) {
    // Each walk keeps fewer folders open than one walk alone: together they stay near its bound.
    constexpr size_t kHeldEach = 16;
    // A small folder is not worth the helpers' start.
    constexpr int64_t kAloneUntil = 500;
    std::atomic<int64_t> visited{0};
    std::atomic<bool> over{false};
    std::mutex mutex;  // guards what follows, up to the atomics
    std::condition_variable wake;
    std::deque<Subtree> subtrees;  // elements stay put as it grows
    std::deque<size_t> pending;
    unsigned active = 0;  // subtrees being walked
    bool stopped = false;
    std::exception_ptr failure;      // the first thrown on a walk
    std::atomic<unsigned> idle{0};   // threads waiting for a subtree
    std::atomic<size_t> waiting{0};  // pending.size()
    std::function<void()> startHelpers;
    bool helped = false;  // the calling thread asked for helpers
    for (Item& item : root.items) {
        if (item.kind == ItemKind::file) {
            visited.fetch_add(1);
        } else if (std::string path = joinPath(rootPath, item.name); !skipsFolder(item.name, path, bounds)) {
            item.handedTo = subtrees.size();
            pending.push_back(subtrees.size());
            subtrees.push_back({std::move(path), item.name, 1, FolderHandle(), {}, {}});
        }
    }
    // Past the limit on the root's own files: no walk of the subfolders would visit a file to notice.
    if (visited.load() > limit) return std::nullopt;
    waiting = pending.size();
    // The counts a walk alone reports, as they are passed; none after a cancel (the other threads may be
    // far ahead of the count that cancelled).
    const auto relay = [&](int64_t now) {
        for (; listed && reported + kListedEvery <= std::min(now, limit) && !cancel.isCancelled();
             reported += kListedEvery)
            listed(reported + kListedEvery);
    };
    // Hands folders the walk `way` (of a subtree at `depth`) has yet to reach to the threads waiting, when
    // nothing else waits: those of its folders that hold their descriptor.
    const auto share = [&](Way& way, size_t depth) {
        unsigned wanted = idle.load(std::memory_order_relaxed);
        if (wanted == 0 || waiting.load(std::memory_order_relaxed) != 0) return;
        for (size_t k = 0; k < way.stack.size() && wanted > 0; ++k) {
            if (depth + k + 1 > kHeldFolders) break;
            Frame& frame = way.stack[k];
            if (frame.below != 0 || frame.folder.get() < 0) continue;
            // From the end: the folders this walk would reach last. Each item is looked at once: a frame
            // of many files beside a subfolder of many folders is not scanned again for each of them.
            size_t j = std::min(frame.unshared, frame.items.size());
            for (; j > frame.next && wanted > 0; --j) {
                Item& item = frame.items[j - 1];
                if (item.kind != ItemKind::folder || item.handedTo != kNotHanded) continue;
                std::string path = joinPath(std::string_view(way.path).substr(0, frame.length), item.name);
                if (skipsFolder(item.name, path, bounds)) continue;
                FolderHandle folder(platform::openDirectory(frame.folder.get(), item.name.c_str(), nullptr));
                // The walk passes it over itself.
                if (folder.get() < 0 || !onRootDevice(folder.get(), bounds)) continue;
                std::lock_guard<std::mutex> guard(mutex);
                item.handedTo = subtrees.size();
                pending.push_back(subtrees.size());
                subtrees.push_back({std::move(path), item.name, depth + k + 1, std::move(folder), {}, {}});
                waiting = pending.size();
                --wanted;
                wake.notify_one();
            }
            frame.unshared = j;
        }
    };
    // Walks one subtree.
    const auto walkOne = [&](Subtree& subtree, char* buffer, bool caller) {
        Way way;
        way.path = std::move(subtree.path);
        Frame& top = way.stack.emplace_back();
        top.length = way.path.size();
        top.folder =
            subtree.folder.get() >= 0
                ? std::move(subtree.folder)
                : FolderHandle(platform::openDirectory(root.folder.get(), subtree.name.c_str(), nullptr));
        if (top.folder.get() >= 0 && onRootDevice(top.folder.get(), bounds)) {
            listFolder(top.folder.get(), buffer, top.items);
            share(way, subtree.depth);
        }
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
        const auto handed = [&](size_t other) { subtree.handed.emplace_back(subtree.files.size(), other); };
        const auto entered = [&](Way& walked) { share(walked, subtree.depth); };
        return walk(way, buffer, bounds, kHeldEach, minimum, cancel, subtree.files, visit, handed, entered,
                    nullptr);
    };
    // Walks subtrees until none is left and none is being walked (which could hand more over).
    const auto work = [&](bool caller) {
        std::unique_ptr<char[]> buffer(new (std::nothrow) char[kBufferSize]);
        std::unique_lock<std::mutex> lock(mutex);
        if (!buffer) {
            over = stopped = true;  // the walk alone then
            wake.notify_all();
            return;
        }
        for (;;) {
            while (pending.empty() && active > 0 && !stopped) {
                ++idle;
                if (caller) {
                    wake.wait_for(lock, std::chrono::milliseconds(50));
                    lock.unlock();
                    relay(visited.load());
                    lock.lock();
                } else {
                    wake.wait(lock);
                }
                --idle;
            }
            if (stopped || pending.empty()) break;
            Subtree& subtree = subtrees[pending.front()];
            pending.pop_front();
            waiting = pending.size();
            ++active;
            lock.unlock();
            // A failure stops every walk and reaches the caller, as from a walk alone; the threads waiting
            // for this walk to hand something over must not wait for it forever.
            Walked walked = Walked::stopped;
            std::exception_ptr failed;
            try {
                walked = walkOne(subtree, buffer.get(), caller);
            } catch (...) {
                failed = std::current_exception();
                over = true;
            }
            lock.lock();
            --active;
            if (failed && !failure) failure = failed;
            if (walked != Walked::done) stopped = true;
            if (stopped || (active == 0 && pending.empty())) wake.notify_all();
        }
    };
    // Starting a thread takes a while on some machines: the helpers start one another, so the calling thread
    // starts one and goes on walking. helper(n) is a thread that starts the next n - 1 (about half of them
    // through the first it starts) before it walks; it waits for them before it ends.
    std::function<void(unsigned)> helper = [&](unsigned count) {
        std::vector<std::jthread> started;
        for (unsigned rest = count - 1; rest > 0;) {
            const unsigned through = (rest + 1) / 2;
            try {
                started.emplace_back([&helper, through] { helper(through); });
            } catch (...) {
                break;
            }
            rest -= through;
        }
        work(false);
    };
    std::optional<std::jthread> helpers;
    startHelpers = [&] {
        const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 8u) - 1;
        if (count == 0) return;
        try {
            helpers.emplace([&helper, count] { helper(count); });
        } catch (...) {
        }
    };
    work(true);
    helpers.reset();
    if (failure) std::rethrow_exception(failure);
    if (cancel.isCancelled() || over) return std::nullopt;
    const int64_t total = visited.load();
    relay(total);
    if (listed) listed(total);

    Listing listing;
    size_t filesCount = root.items.size();
    for (const auto& subtree : subtrees) filesCount += subtree.files.size();
    listing.files.reserve(filesCount);
    // Each subtree's files with the subtrees it handed over in their places.
    struct Place {
        size_t subtree;
        size_t file = 0;
        size_t handed = 0;
    };
    std::vector<Place> places;
    for (const Item& item : root.items) {
        if (item.kind == ItemKind::file) {
            if (item.size >= minimum)
                listing.files.push_back(
                    {joinPath(rootPath, item.name), item.size, item.modified, item.status});
            continue;
        }
        if (item.handedTo == kNotHanded) continue;
        places.push_back({item.handedTo});
        while (!places.empty()) {
            Place& place = places.back();
            Subtree& subtree = subtrees[place.subtree];
            if (place.handed < subtree.handed.size() && subtree.handed[place.handed].first == place.file) {
                const size_t other = subtree.handed[place.handed++].second;
                places.push_back({other});
            } else if (place.file < subtree.files.size()) {
                listing.files.push_back(std::move(subtree.files[place.file++]));
            } else {
                subtree.files = {};
                places.pop_back();
            }
        }
    }
    return listing;
}

}  // namespace

Listing collect(const std::string& root, const std::string& home, int64_t minimum, int64_t limit,
                const CancelToken& cancel, const std::function<void(int64_t)>& listed,
                const std::function<void(const std::string&)>& folderListed) {
    Listing listing;
    Bounds bounds{home + "/Library", std::nullopt};
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[kBufferSize]);
    if (!buffer) return listing;

    Way way;
    way.path = root;
    Frame& top = way.stack.emplace_back();
    top.length = root.size();
    top.folder = FolderHandle(platform::openDirectory(-1, nullptr, root.c_str()));
    if (top.folder.get() < 0 || !listFolder(top.folder.get(), buffer.get(), top.items)) {
        listing.unreadable = true;
        return listing;
    }
    if (const auto id = folderId(top.folder.get())) bounds.device = id->first;
    bounds.mount = mountOf(top.folder.get());
    if (folderListed) folderListed(root);

    // Several subfolders are walked side by side (a listing is mostly one status call per file), except
    // for a test that watches each folder as it is listed.
    int64_t reported = 0;  // the count listed() was last given: a walk again alone goes on from there
    if (!folderListed) {
        const auto folders = std::count_if(top.items.begin(), top.items.end(),
                                           [](const Item& item) { return item.kind == ItemKind::folder; });
        if (folders > 0) {
            if (auto together = walkSubtrees(top, root, bounds, minimum, limit, cancel, listed, reported))
                return std::move(*together);
            if (cancel.isCancelled()) return {};
            for (Item& item : top.items) item.handedTo = kNotHanded;
            top.next = 0;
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
    switch (walk(
        way, buffer.get(), bounds, kHeldFolders, minimum, cancel, listing.files, visit, [](size_t) {},
        [](const Way&) {}, folderListed)) {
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
