/*
 * Lists a folder into a compact listing whose items point into one shared string of names. The
 * listing is read in bulk, with statx for the details of each entry, and falls back to readdir and
 * fstatat where the bulk way is not supported. Afterwards directories that are mount points get
 * device -1. The read buffer and the path key belong to the reader and are reused by each call, so
 * one reader must not list on two threads at once.
 */
#include "scanning/directory_reader.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/dirents.h"
#include "platform/utf8.h"
#include "support/paths.h"

namespace corvalen {

namespace {

// readBulk's answer when the file system (or the kernel) cannot list in bulk.
constexpr int kUnsupported = -1;

// A symbolic link is described itself, not its target, and looking at an entry does not trigger an
// automount.
constexpr unsigned kStatxFlags = AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT | AT_STATX_SYNC_AS_STAT;
// A directory needs its type, device (always returned), times and inode; everything else needs its link
// count and sizes too.
constexpr unsigned kDirectoryMask = STATX_TYPE | STATX_INO | STATX_MTIME | STATX_ATIME;
constexpr unsigned kFullMask = kDirectoryMask | STATX_NLINK | STATX_SIZE | STATX_BLOCKS;

bool isDotOrDotDot(std::string_view name) {
    return name == "." || name == "..";
}

// Errors that mean the call is not offered here, as opposed to a folder that cannot be read. They
// send listInto to the portable way instead of failing the listing.
bool unsupportedError(int e) {
    return e == EINVAL || e == ENOTSUP || e == EOPNOTSUPP || e == ENOSYS;
}

// Stores the raw name and, only if it is not valid UTF-8, a repaired copy after it; otherwise both
// ranges are the same. For the bytes a, FF, b at offset 10, the raw name takes 10 to 12 and its
// NUL 13, and the display name starts at 14 with length 5, as U+FFFD takes three bytes.
void appendName(DirectoryReader::Listing& out, DirectoryReader::Item& item, std::string_view raw) {
    item.nameOffset = static_cast<uint32_t>(out.names.size());
    item.nameLength = static_cast<uint32_t>(raw.size());
    out.names.append(raw);
    out.names.push_back('\0');
    if (platform::isValidUtf8(raw)) {
        item.displayOffset = item.nameOffset;
        item.displayLength = item.nameLength;
    } else {
        item.displayOffset = static_cast<uint32_t>(out.names.size());
        platform::appendRepairedUtf8(out.names, raw);
        item.displayLength = static_cast<uint32_t>(out.names.size() - item.displayOffset);
        out.names.push_back('\0');
    }
}

int64_t deviceOf(const struct statx& sx) {
    return static_cast<int64_t>(makedev(sx.stx_dev_major, sx.stx_dev_minor));
}

}  // namespace

std::shared_ptr<const DirectoryReader::MountIndex> DirectoryReader::MountIndex::make(const PathSet& mounts) {
    auto index = std::make_shared<MountIndex>();
    index->mounts = mounts;
    // The parents let markMounts dismiss a folder that holds no mount point with a single lookup,
    // before building any entry's path.
    for (const auto& point : mounts) index->parents.emplace(parentPath(point));
    return index;
}

DirectoryReader::DirectoryReader(const PathSet& mounts, BulkCall bulkCall)
    : DirectoryReader(MountIndex::make(mounts), bulkCall) {}

// A null index becomes an empty one, so `mounts_` can be dereferenced without a check; a null call
// selects the real getdents64.
DirectoryReader::DirectoryReader(std::shared_ptr<const MountIndex> mounts, BulkCall bulkCall)
    : buffer_(new char[kBufferSize]),
      mounts_(mounts ? std::move(mounts) : MountIndex::make({})),
      bulk_(bulkCall ? bulkCall : &platform::getdents64) {}

std::vector<DirEntry> DirectoryReader::list(const std::string& path) {
    Listing listing;
    // No `folder` is passed, so subdirectories are examined too and their device, times and inode
    // are filled in.
    if (int code = listInto(listing, path)) throw DirectoryReadError(path, code);
    std::vector<DirEntry> entries;
    entries.reserve(listing.items.size());
    for (const Item& item : listing.items) {
        DirEntry entry;
        entry.name = listing.name(item);
        entry.isDirectory = item.isDirectory;
        entry.device = item.device;
        entry.modified = item.modified;
        entry.accessed = item.accessed;
        entry.inode = item.inode;
        entry.linkCount = item.linkCount;
        entry.logicalSize = item.logicalSize;
        entry.allocatedSize = item.allocatedSize;
        entry.rawName = listing.rawName(item);
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Supplies the type, device and time of a single entry, such as a directory that listInto left
// unexamined. The name is used only together with a valid parent descriptor, otherwise the path
// is. On failure the outputs stay untouched.
bool DirectoryReader::examine(int parentFd, const char* name, const std::string& path, bool& isDirectory,
                              Folder& folder) {
    struct statx sx;
    const bool relative = name && parentFd >= 0;
    if (::statx(relative ? parentFd : AT_FDCWD, relative ? name : path.c_str(), kStatxFlags, kDirectoryMask,
                &sx) != 0)
        return false;
    isDirectory = S_ISDIR(sx.stx_mode);
    folder.device = deviceOf(sx);
    folder.modified = sx.stx_mtime.tv_sec;
    return true;
}

// Returns 0 or an error code, with `out` empty on an error. On success `keptFd` receives an open
// descriptor of the folder that the caller must close; it stays -1 on failure, or when duplicating
// it for the portable way did not work.
int DirectoryReader::listInto(Listing& out, const std::string& path, int parentFd, const char* name,
                              int* keptFd, Folder* folder) {
    out.clear();
    if (keptFd) *keptFd = -1;
    int fd = platform::openDirectory(name && parentFd >= 0 ? parentFd : -1, name, path.c_str());
    // An errno of 0 becomes EIO, because a returned 0 would read as success.
    if (fd < 0) return errno ? errno : EIO;
    if (folder) {
        struct stat st;
        if (::fstat(fd, &st) != 0) {
            // Saved before close, which may overwrite errno.
            int e = errno;
            ::close(fd);
            return e ? e : EIO;
        }
        folder->device = static_cast<int64_t>(st.st_dev);
        folder->modified = st.st_mtim.tv_sec;
    }
    // A caller that asks for the folder's own data gets its subdirectories by listed type alone,
    // which saves a statx for each; they are marked unexamined.
    const bool examineFolders = folder == nullptr;
    int code = readBulk(fd, out, examineFolders);
    if (code == kUnsupported) {
        // Lack of support may show only after entries were read, so the partial listing is dropped
        // and the folder opened afresh to start again from its first entry.
        out.clear();
        ::close(fd);
        fd = platform::openDirectory(name && parentFd >= 0 ? parentFd : -1, name, path.c_str());
        if (fd < 0) return errno ? errno : EIO;
        // Duplicated beforehand, because readPortable closes the descriptor it is given. If this
        // fails, the listing still goes on.
        int kept = keptFd ? ::fcntl(fd, F_DUPFD_CLOEXEC, 0) : -1;
        code = readPortable(fd, out, examineFolders);  // closes fd
        if (code != 0) {
            if (kept >= 0) ::close(kept);
            out.clear();
            return code;
        }
        if (keptFd) *keptFd = kept;
    } else if (code != 0) {
        ::close(fd);
        out.clear();
        return code;
    } else if (keptFd) {
        *keptFd = fd;
    } else {
        ::close(fd);
    }
    markMounts(path, out);
    return 0;
}

// Repeats the bulk call until it returns 0 bytes, the end of the folder. The descriptor stays open
// on every return; closing it is up to listInto.
int DirectoryReader::readBulk(int fd, Listing& out, bool examineFolders) {
    for (;;) {
        long n = bulk_(fd, buffer_.get(), kBufferSize);
        if (n == 0) return 0;
        if (n < 0) {
            int e = errno;
            if (e == EINTR) continue;
            if (unsupportedError(e)) return kUnsupported;
            return e ? e : EIO;
        }
        // The call can be supplied from outside; a count larger than the buffer would send the
        // parser past its end.
        if (static_cast<size_t>(n) > kBufferSize) return kMalformedRecord;
        bool unsupported = false;
        bool wellFormed =
            platform::forEachDirent(buffer_.get(), static_cast<size_t>(n), [&](const platform::RawDirent& d) {
                // The callback has no way to stop the parser, so once statx proves unsupported the
                // remaining records are passed over.
                if (unsupported || isDotOrDotDot(d.name)) return;
                if (d.type == DT_DIR && !examineFolders) {
                    Item item;
                    appendName(out, item, d.name);
                    item.isDirectory = true;
                    item.unexamined = true;
                    item.linkCount = 1;
                    out.items.push_back(item);
                    return;
                }
                struct statx sx;
                // The listed type only picks how much to ask for; the mode from statx decides what
                // the entry is. An entry of unknown type gets the full mask.
                unsigned mask = d.type == DT_DIR ? kDirectoryMask : kFullMask;
                if (::statx(fd, d.name.data(), kStatxFlags, mask, &sx) != 0) {
                    // An entry removed since the listing is simply gone.
                    if (errno == ENOSYS) unsupported = true;
                    return;
                }
                bool isDirectory = S_ISDIR(sx.stx_mode);
                // Listed as a directory but now something else: the first call did not ask for
                // link count and sizes, so a second one fetches them.
                if (!isDirectory && mask != kFullMask &&
                    ::statx(fd, d.name.data(), kStatxFlags, kFullMask, &sx) != 0)
                    return;
                Item item;
                appendName(out, item, d.name);
                item.isDirectory = isDirectory;
                item.device = deviceOf(sx);
                item.modified = sx.stx_mtime.tv_sec;
                item.accessed = sx.stx_atime.tv_sec;
                item.inode = sx.stx_ino;
                if (isDirectory) {
                    // The directory mask leaves out the link count, so a fixed 1 stands in.
                    item.linkCount = 1;
                } else {
                    item.linkCount = sx.stx_nlink;
                    item.logicalSize = static_cast<int64_t>(sx.stx_size);
                    // Used only if the file system says it filled in the blocks. They count 512
                    // bytes each, so 8 blocks give 4096.
                    item.allocatedSize =
                        (sx.stx_mask & STATX_BLOCKS) ? static_cast<int64_t>(sx.stx_blocks) * 512 : 0;
                }
                out.items.push_back(item);
            });
        if (!wellFormed) return kMalformedRecord;
        if (unsupported) return kUnsupported;
    }
}

// Takes over `fd` and closes it on every path: directly if fdopendir fails, otherwise through
// closedir.
int DirectoryReader::readPortable(int fd, Listing& out, bool examineFolders) {
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        int e = errno;
        ::close(fd);
        return e ? e : EIO;
    }
    int dfd = ::dirfd(dir);
    // An error of readdir ends the listing like the end of the folder.
    while (struct dirent* d = ::readdir(dir)) {
        std::string_view raw(d->d_name, std::strlen(d->d_name));
        if (isDotOrDotDot(raw)) continue;
        if (d->d_type == DT_DIR && !examineFolders) {
            Item item;
            appendName(out, item, raw);
            item.isDirectory = true;
            item.unexamined = true;
            item.linkCount = 1;
            out.items.push_back(item);
            continue;
        }
        struct stat st;
        // An entry that cannot be examined, for instance one removed meanwhile, is left out and
        // the listing goes on.
        if (::fstatat(dfd, d->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        Item item;
        appendName(out, item, raw);
        item.isDirectory = S_ISDIR(st.st_mode);
        item.device = static_cast<int64_t>(st.st_dev);
        item.modified = st.st_mtim.tv_sec;
        item.accessed = st.st_atim.tv_sec;
        item.inode = st.st_ino;
        item.linkCount = static_cast<uint32_t>(st.st_nlink);
        if (!item.isDirectory) {
            item.logicalSize = st.st_size;
            item.allocatedSize = static_cast<int64_t>(st.st_blocks) * 512;
        }
        out.items.push_back(item);
    }
    ::closedir(dir);
    return 0;
}

void DirectoryReader::markMounts(const std::string& path, Listing& out) {
    const MountIndex& index = *mounts_;
    if (index.mounts.empty()) return;
    // Trailing slashes are cut so that "/mnt/" matches the parent "/mnt"; the root keeps its
    // single slash.
    std::string_view folder = path;
    while (folder.size() > 1 && folder.ends_with('/')) folder.remove_suffix(1);
    if (!index.parents.contains(folder)) return;
    key_.assign(path);
    if (!key_.ends_with('/')) key_.push_back('/');
    size_t prefix = key_.size();
    for (Item& item : out.items) {
        if (!item.isDirectory) continue;
        // Cut back to the folder's part before each name: in /mnt, the entry data gives /mnt/data.
        // The raw name is used, since a repaired one would not match the path on disk.
        key_.resize(prefix);
        key_.append(out.rawName(item));
        if (index.mounts.contains(key_)) item.device = -1;
    }
}

}  // namespace corvalen
