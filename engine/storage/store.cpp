/*
 * Keeps the program's files in one folder, with size-limited reads, atomic writes and locks
 * between processes. Reads, saves and lock taking first check that the folder is a real directory
 * owned by the user, because it can change after construction. A folder that could not be made
 * leaves its error in createError_, which trustProblem turns into a message. Each lock is a
 * ".lock" file beside the data; its modification time serves as a stamp, and a ".note" file holds
 * a text. Content that failed to load is either renamed away whole or, element by element,
 * collected in a side file.
 */
#include "storage/store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <limits>
#include <new>
#include <set>
#include <thread>
#include <vector>

#include "platform/home.h"
#include "platform/small_files.h"
#include "platform/syscalls.h"
#include "support/paths.h"
#include "support/product.h"

namespace corvalen {

namespace {

bool isOwnDirectory(const std::string& path) {
    struct stat st {};
    return lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid();
}

// Makes each missing folder on the way with 0700, like the data folder itself. Returns 0, or the error of
// making the last one when it is not there afterwards.
int makeFolders(const std::string& path) {
    // For "/a/b/c" this makes "/a" and "/a/b"; starting at 1 skips the root's slash. Errors are
    // ignored here, since a parent that is really missing makes the last mkdir fail as well.
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
        ::mkdir(path.substr(0, slash).c_str(), 0700);
    // EEXIST also comes back for a file or link of that name, so 0 does not promise a usable
    // folder; trustProblem tells these cases apart.
    if (::mkdir(path.c_str(), 0700) == 0 || errno == EEXIST) return 0;
    return errno;
}

}  // namespace

Store::Store(std::string directory) : directory_(withoutTrailingSlashes(directory)) {
    createError_ = makeFolders(directory_);
    struct stat st {};
    // Group and other bits are dropped only from the user's own real directory: 0755 & 077 is 055,
    // so it becomes 0700, while 0700 gives 0 and is left alone.
    if (lstat(directory_.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid() &&
        (st.st_mode & 077) != 0)
        ::chmod(directory_.c_str(), 0700);
}

// Takes the path as it stands and touches nothing on disk; given decides whether to make the
// folder.
Store::Store(std::string directory, Adopted) : directory_(std::move(directory)) {}

Store Store::given(std::string directory) {
    Store store(std::string(withoutTrailingSlashes(directory)), Adopted{});
    struct stat st {};
    // A folder the user already has may be shared on purpose: it is used as it is. Only one made here is
    // made private.
    if (lstat(store.directory_.c_str(), &st) != 0 && errno == ENOENT)
        store.createError_ = makeFolders(store.directory_);
    // Here an unusable folder is an error at once, whereas the one-argument constructor leaves it
    // to be found by the later checks.
    if (auto problem = store.trustProblem()) throw DataFolderError(*problem, EACCES);
    return store;
}

Store Store::standard() {
    std::string base = platform::dataHome();
    std::string folder = base + "/" + std::string(Product::name);
    // Must come before the Store is constructed: the constructor makes the new folder, and the
    // migration does nothing once that exists.
    migrateLegacyFolder(base, folder);
    return Store(folder);
}

void Store::migrateLegacyFolder(const std::string& base, const std::string& to) {
    std::string old = base + "/Velomire";
    struct stat st {};
    // lstat also sees a dangling link, so an entry of any kind at the new path stops the move.
    if (lstat(to.c_str(), &st) == 0) return;
    if (!isOwnDirectory(old)) return;
    (void)::rename(old.c_str(), to.c_str());
}

bool Store::isTrusted() const {
    return isOwnDirectory(directory_);
}

std::optional<std::string> Store::trustProblem() const {
    struct stat st {};
    if (lstat(directory_.c_str(), &st) != 0) {
        // The error from making the folder says why it is missing; lstat would often say only that
        // it is.
        int error = createError_ != 0 ? createError_ : errno;
        return "Can't create the Corvalen data folder " + directory_ + ": " + systemErrorText(error);
    }
    if (S_ISLNK(st.st_mode)) return "The Corvalen data folder is a symbolic link: " + directory_;
    if (!S_ISDIR(st.st_mode)) return "The Corvalen data folder isn't a folder: " + directory_;
    if (st.st_uid != getuid()) return "The Corvalen data folder isn't owned by you: " + directory_;
    return std::nullopt;
}

std::optional<std::string> Store::writeProblem() const {
    // AT_EACCESS tests with the effective user, as real file operations do. Adding or renaming an
    // entry needs both write and search permission on the folder.
    if (::faccessat(AT_FDCWD, directory_.c_str(), W_OK | X_OK, AT_EACCESS) == 0) return std::nullopt;
    return "Can't write to the Corvalen data folder " + directory_ + ": " + systemErrorText(errno);
}

void Store::removeStaleTemporaries() const {
    if (!isTrusted()) return;
    std::vector<std::string> names;
    for (const auto& [file, name] : RawValues<File>::table) {
        names.emplace_back(name);
        // Strips the folder and its slash: with "/d" as the folder, "/d/x" is cut at position 3
        // and leaves "x".
        names.push_back(setAsideURL(file).substr(directory_.size() + 1));
    }
    names.insert(names.end(), kOtherFiles.begin(), kOtherFiles.end());
    AtomicFile::removeStaleTemporaries(directory_, names);
}

void Store::removeTemporariesUnderLock(File file) const {
    if (!isTrusted()) return;
    const std::string name(rawValue(file));
    AtomicFile::removeTemporaries(directory_, {name, setAsideURL(file).substr(directory_.size() + 1)});
}

std::string Store::url(File file) const {
    return directory_ + "/" + std::string(rawValue(file));
}

AtomicFile::Durability Store::durability(File file) {
    // The keep list and the journal hold the user's own decisions: make the rename itself durable too.
    return (file == File::keep || file == File::journal) ? AtomicFile::Durability::fileAndFolder
                                                         : AtomicFile::Durability::file;
}

void Store::saveBytes(std::string_view bytes, File file) const {
    if (!isTrusted()) throw WritePermissionError();
    AtomicFile::write(bytes, url(file), 0600, durability(file));
}

std::optional<std::string> Store::readBytes(File file, FileIdentity& identity) const {
    return readPath(url(file), identity);
}

std::optional<std::string> Store::readPath(const std::string& path, FileIdentity& identity) const {
    if (!isTrusted()) return std::nullopt;
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > readLimit_) return std::nullopt;
    // If a FIFO takes the file's place after the lstat, O_NONBLOCK keeps the open from waiting for
    // a writer; fstat then rejects it.
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    struct stat opened {};
    // The entry may have been replaced between the status query and the open: judge what was opened.
    if (fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_size > readLimit_) {
        ::close(fd);
        return std::nullopt;
    }
    std::string bytes;
    bytes.resize(static_cast<size_t>(opened.st_size));
    size_t done = 0;
    while (true) {
        // The end is known only from a read that returns 0, so a full buffer is enlarged and read
        // into once more. A 10-byte file fills 10 bytes, grows the buffer by 65536, reads 0 and is
        // cut back to 10. Growth stops at one byte over the limit, which is enough to show that
        // the file is too large.
        if (done == bytes.size()) {
            // The file may have grown since fstat; read on, within the limit.
            if (bytes.size() >= static_cast<size_t>(readLimit_) + 1) break;
            bytes.resize(std::min<size_t>(bytes.size() + 65536, static_cast<size_t>(readLimit_) + 1));
        }
        ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    ::close(fd);
    if (done > static_cast<size_t>(readLimit_)) return std::nullopt;
    bytes.resize(done);
    // Taken from the open descriptor, so it names the file these bytes came from even if the path
    // has been replaced since. moveAside relies on this; on failure the identity stays unset.
    identity.device = opened.st_dev;
    identity.inode = opened.st_ino;
    return bytes;
}

void Store::moveAside(File file, const FileIdentity& identity) const {
    std::string path = url(file);
    struct stat st {};
    // Another process may have written a good file meanwhile: only the very file that failed moves.
    if (lstat(path.c_str(), &st) != 0 || st.st_dev != identity.device || st.st_ino != identity.inode) return;
    std::string aside = path + ".corrupt-" + std::to_string(static_cast<long long>(::time(nullptr)));
    // A second bad file within the same second must not replace the first one kept for inspection.
    const auto& sys = platform::syscalls();
    if (sys.renameNoReplace(path.c_str(), aside.c_str()) == 0 || errno != EEXIST) return;
    // Tries the suffixes "-1" to "-99". An error other than a taken name ends the attempts, and if
    // all names are taken the file stays where it is.
    for (int n = 1; n < 100; ++n)
        if (sys.renameNoReplace(path.c_str(), (aside + "-" + std::to_string(n)).c_str()) == 0 ||
            errno != EEXIST)
            return;
}

// Builds the full new content of the side file without writing it. Nullopt means the elements
// cannot be added without risking what is already held there.
std::optional<std::string> Store::sideFileWith(File file, const std::vector<Json>& elements) const {
    try {
        if (!isTrusted()) return std::nullopt;
        const std::string path = setAsideURL(file);
        Json kept = Json::array();
        struct stat st {};
        if (lstat(path.c_str(), &st) == 0) {
            // What an earlier rewrite kept must not be lost to this one: only a side file read whole and
            // clean is added to.
            FileIdentity identity;
            auto bytes = readPath(path, identity);
            if (!bytes) return std::nullopt;
            kept = json::parse(*bytes);
            if (!kept.is_array()) return std::nullopt;
        } else if (errno != ENOENT) {
            // Only ENOENT proves that there is no side file; after another error, starting from an
            // empty array could overwrite one.
            return std::nullopt;
        }
        // A rewrite that failed after its side file was written sets the same elements aside again.
        std::set<std::string> held;
        // Elements are compared by their dumped text: a held [a] with new elements [a, b, b] gives
        // [a, b].
        for (const Json& element : kept) held.insert(json::dump(element));
        for (const Json& element : elements)
            if (held.insert(json::dump(element)).second) kept.push_back(element);
        std::string bytes = json::dump(kept);
        // readPath refuses files above this limit, so a larger side file could not be read back or
        // added to later.
        if (bytes.size() > static_cast<size_t>(readLimit_)) return std::nullopt;
        return bytes;
    } catch (const std::bad_alloc&) {
        // bad_alloc is itself a std::exception, so this handler must stand first to let it
        // through.
        throw;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool Store::setAside(File file, const std::vector<Json>& elements) const {
    // True means that the elements are in the side file or that there were none. A PosixError from
    // the write becomes false; other exceptions reach the caller.
    if (elements.empty()) return true;
    auto bytes = sideFileWith(file, elements);
    if (!bytes) return false;
    try {
        AtomicFile::write(*bytes, setAsideURL(file), 0600, AtomicFile::Durability::fileAndFolder);
    } catch (const PosixError&) {
        return false;
    }
    return true;
}

size_t Store::setAsideCount(File file) const {
    try {
        if (!isTrusted()) return 0;
        FileIdentity identity;
        const std::string path = setAsideURL(file);
        auto bytes = readPath(path, identity);
        if (!bytes) {
            struct stat st {};
            // A side file that exists but cannot be read counts as 1, since its elements cannot be
            // counted.
            return lstat(path.c_str(), &st) == 0 ? 1 : 0;
        }
        return SalvagedArray::count(*bytes);
    } catch (...) {
        return 0;
    }
}

bool Store::presentButUnreadable(File file) const {
    struct stat st {};
    if (lstat(url(file).c_str(), &st) != 0) return false;
    FileIdentity identity;
    // Whatever readBytes refuses counts as unreadable: a link, a folder, a file over the limit, or
    // a file in an untrusted folder.
    return !readBytes(file, identity);
}

// Returns the locked descriptor, which the caller must unlock and close. The lock is on a separate
// file because a save renames a new file into place, and a lock on the replaced one would not hold
// off a process that opens the new one. Without a limit, flock itself waits.
int Store::lockFile(File file, std::optional<std::chrono::milliseconds> limit) const {
    if (!isTrusted()) throw WritePermissionError();
    std::string path = url(file) + ".lock";
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) throw PosixError(errno);
    // A limit of 0 gives a single try, because the deadline has passed by the time it is checked.
    const auto deadline = std::chrono::steady_clock::now() + limit.value_or(std::chrono::milliseconds(0));
    auto pause = std::chrono::milliseconds(1);
    while (::flock(fd, limit ? LOCK_EX | LOCK_NB : LOCK_EX) != 0) {
        if (errno == EINTR) continue;
        int error = errno;
        if (error == EWOULDBLOCK) {
            const auto now = std::chrono::steady_clock::now();
            // Pauses run 1, 2, 4, 8, 16, 32 and then 50 ms, each cut to the time left. With a 10
            // ms limit the sleeps are about 1, 2, 4 and 3 ms, followed by a last try before
            // LockBusy.
            if (now < deadline) {
                // flock has no time limit of its own: look again, less often the longer it takes.
                std::this_thread::sleep_for(
                    std::min<std::chrono::steady_clock::duration>(pause, deadline - now));
                pause = std::min(pause * 2, std::chrono::milliseconds(50));
                continue;
            }
            ::close(fd);
            throw LockBusy();
        }
        ::close(fd);
        throw PosixError(error);
    }
    return fd;
}

// A null time array sets the lock file's times to now, which lockStamp then reads back.
void Store::stampLock(File file) const {
    (void)::utimensat(AT_FDCWD, (url(file) + ".lock").c_str(), nullptr, AT_SYMLINK_NOFOLLOW);
}

void Store::clearLockStamp(File file) const {
    // The first entry leaves the access time alone; the second sets the modification time to 0,
    // which lockStamp takes as no stamp.
    const struct timespec never[2] = {{0, UTIME_OMIT}, {0, 0}};
    (void)::utimensat(AT_FDCWD, (url(file) + ".lock").c_str(), never, AT_SYMLINK_NOFOLLOW);
}

std::optional<double> Store::lockStamp(File file) const {
    struct stat st {};
    if (::lstat((url(file) + ".lock").c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    if (st.st_mtim.tv_sec == 0 && st.st_mtim.tv_nsec == 0) return std::nullopt;
    return static_cast<double>(st.st_mtim.tv_sec) + static_cast<double>(st.st_mtim.tv_nsec) / 1e9;
}

void Store::setLockNote(File file, std::string_view text) const {
    if (!isTrusted()) return;
    const int fd =
        ::open((url(file) + ".note").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return;
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // A write that returns 0 ends the loop too, since repeating it might never make progress.
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    ::close(fd);
    // A note cut short is no note.
    if (done != text.size()) clearLockNote(file);
}

void Store::clearLockNote(File file) const {
    if (isTrusted()) (void)::unlink((url(file) + ".note").c_str());
}

std::optional<std::string> Store::lockNote(File file) const {
    if (!isTrusted()) return std::nullopt;
    return platform::readSmallFile(url(file) + ".note", 4096, platform::Links::refuse);
}

// Closing alone would leave the lock held while a forked child still has a copy of the descriptor;
// LOCK_UN releases it for all copies.
Store::LockHandle::~LockHandle() {
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
}

bool Store::remove(File file) const {
    if (!isTrusted()) return false;
    // What was set aside of it goes with it.
    (void)::unlink(setAsideURL(file).c_str());
    if (::unlink(url(file).c_str()) == 0) return true;
    // A file that was already missing counts as removed. The result says nothing about the side
    // file, whose removal may fail unnoticed.
    return errno == ENOENT;
}

std::optional<double> Store::modificationDate(File file) const {
    struct stat st {};
    if (::stat(url(file).c_str(), &st) != 0) return std::nullopt;
    // A double near today's times has steps of about a quarter of a microsecond, so writes closer
    // together than that can give equal dates.
    return static_cast<double>(st.st_mtim.tv_sec) + static_cast<double>(st.st_mtim.tv_nsec) / 1e9;
}

}  // namespace corvalen
