#include "storage/store.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <limits>
#include <vector>

#include "platform/home.h"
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
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
        ::mkdir(path.substr(0, slash).c_str(), 0700);
    if (::mkdir(path.c_str(), 0700) == 0 || errno == EEXIST) return 0;
    return errno;
}

bool isDigits(std::string_view text) {
    return !text.empty() && text.size() <= 10 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

Store::Store(std::string directory) : directory_(withoutTrailingSlashes(directory)) {
    createError_ = makeFolders(directory_);
    struct stat st {};
    if (lstat(directory_.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid() &&
        (st.st_mode & 077) != 0)
        ::chmod(directory_.c_str(), 0700);
}

Store::Store(std::string directory, Adopted) : directory_(std::move(directory)) {}

Store Store::given(std::string directory) {
    Store store(std::string(withoutTrailingSlashes(directory)), Adopted{});
    struct stat st {};
    // A folder the user already has may be shared on purpose: it is used as it is. Only one made here is
    // made private.
    if (lstat(store.directory_.c_str(), &st) != 0 && errno == ENOENT)
        store.createError_ = makeFolders(store.directory_);
    if (auto problem = store.trustProblem()) throw DataFolderError(*problem, EACCES);
    return store;
}

Store Store::standard() {
    std::string base = platform::dataHome();
    std::string folder = base + "/" + std::string(Product::name);
    migrateLegacyFolder(base, folder);
    return Store(folder);
}

void Store::migrateLegacyFolder(const std::string& base, const std::string& to) {
    std::string old = base + "/Velomire";
    struct stat st {};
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
        int error = createError_ != 0 ? createError_ : errno;
        return "Can't create the Corvalen data folder " + directory_ + ": " + systemErrorText(error);
    }
    if (S_ISLNK(st.st_mode)) return "The Corvalen data folder is a symbolic link: " + directory_;
    if (!S_ISDIR(st.st_mode)) return "The Corvalen data folder isn't a folder: " + directory_;
    if (st.st_uid != getuid()) return "The Corvalen data folder isn't owned by you: " + directory_;
    return std::nullopt;
}

std::optional<std::string> Store::writeProblem() const {
    if (::faccessat(AT_FDCWD, directory_.c_str(), W_OK | X_OK, AT_EACCESS) == 0) return std::nullopt;
    return "Can't write to the Corvalen data folder " + directory_ + ": " + systemErrorText(errno);
}

void Store::removeStaleTemporaries() const {
    if (!isTrusted()) return;
    DIR* dir = ::opendir(directory_.c_str());
    if (!dir) return;
    std::vector<std::string> stale;
    try {
        while (dirent* entry = ::readdir(dir)) {
            std::string_view name(entry->d_name);
            // NAME.tmp-PID-RANDOM, for the store's own file names only.
            size_t marker = name.find(".tmp-");
            if (marker == std::string_view::npos) continue;
            if (!fromRaw<File>(name.substr(0, marker))) continue;
            std::string_view rest = name.substr(marker + 5);
            size_t dash = rest.find('-');
            if (dash == std::string_view::npos || !isDigits(rest.substr(0, dash)) ||
                !isDigits(rest.substr(dash + 1)))
                continue;
            long long pid = std::stoll(std::string(rest.substr(0, dash)));
            if (pid <= 0 || pid > std::numeric_limits<pid_t>::max()) continue;
            // A process that still runs may be writing it right now (EPERM: it runs as someone else).
            if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
            stale.emplace_back(name);
        }
    } catch (...) {
    }
    ::closedir(dir);
    for (const auto& name : stale) {
        std::string path = directory_ + "/" + name;
        struct stat st {};
        if (lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) (void)::unlink(path.c_str());
    }
}

std::string Store::url(File file) const {
    return directory_ + "/" + std::string(rawValue(file));
}

void Store::saveBytes(std::string_view bytes, File file) const {
    if (!isTrusted()) throw WritePermissionError();
    // The keep list and the journal hold the user's own decisions: make the rename itself durable too.
    auto durability = (file == File::keep || file == File::journal) ? AtomicFile::Durability::fileAndFolder
                                                                    : AtomicFile::Durability::file;
    AtomicFile::write(bytes, url(file), 0600, durability);
}

std::optional<std::string> Store::readBytes(File file, FileIdentity& identity) const {
    return readPath(url(file), identity);
}

std::optional<std::string> Store::readPath(const std::string& path, FileIdentity& identity) const {
    if (!isTrusted()) return std::nullopt;
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kMaxReadBytes)
        return std::nullopt;
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    struct stat opened {};
    // The entry may have been replaced between the status query and the open: judge what was opened.
    if (fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_size > kMaxReadBytes) {
        ::close(fd);
        return std::nullopt;
    }
    std::string bytes;
    bytes.resize(static_cast<size_t>(opened.st_size));
    size_t done = 0;
    while (true) {
        if (done == bytes.size()) {
            // The file may have grown since fstat; read on, within the limit.
            if (bytes.size() >= static_cast<size_t>(kMaxReadBytes) + 1) break;
            bytes.resize(std::min<size_t>(bytes.size() + 65536, static_cast<size_t>(kMaxReadBytes) + 1));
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
    if (done > static_cast<size_t>(kMaxReadBytes)) return std::nullopt;
    bytes.resize(done);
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
    for (int n = 1; n < 100; ++n)
        if (sys.renameNoReplace(path.c_str(), (aside + "-" + std::to_string(n)).c_str()) == 0 ||
            errno != EEXIST)
            return;
}

void Store::setAside(File file, const std::vector<Json>& elements) const {
    if (elements.empty()) return;
    if (!isTrusted()) throw WritePermissionError();
    const std::string path = setAsideURL(file);
    Json kept = Json::array();
    struct stat st {};
    if (lstat(path.c_str(), &st) == 0) {
        // What an earlier rewrite kept must not be lost to this one.
        FileIdentity identity;
        auto bytes = readPath(path, identity);
        if (!bytes) throw PosixError(EIO);
        try {
            kept = json::parse(*bytes);
        } catch (const std::exception&) {
            throw PosixError(EIO);
        }
        if (!kept.is_array()) throw PosixError(EIO);
    }
    for (const Json& element : elements) kept.push_back(element);
    AtomicFile::write(json::dump(kept), path, 0600, AtomicFile::Durability::fileAndFolder);
}

size_t Store::setAsideCount(File file) const {
    try {
        if (!isTrusted()) return 0;
        FileIdentity identity;
        auto bytes = readPath(setAsideURL(file), identity);
        if (!bytes) return 0;
        const Json kept = json::parse(*bytes);
        return kept.is_array() ? kept.size() : 0;
    } catch (...) {
        return 0;
    }
}

bool Store::presentButUnreadable(File file) const {
    struct stat st {};
    if (lstat(url(file).c_str(), &st) != 0) return false;
    FileIdentity identity;
    return !readBytes(file, identity);
}

int Store::lockFile(File file) const {
    if (!isTrusted()) throw WritePermissionError();
    std::string path = url(file) + ".lock";
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) throw PosixError(errno);
    while (::flock(fd, LOCK_EX) != 0) {
        if (errno == EINTR) continue;
        int error = errno;
        ::close(fd);
        throw PosixError(error);
    }
    return fd;
}

Store::LockHandle::~LockHandle() {
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
}

bool Store::remove(File file) const {
    if (!isTrusted()) return false;
    // What was set aside of it goes with it.
    (void)::unlink(setAsideURL(file).c_str());
    if (::unlink(url(file).c_str()) == 0) return true;
    return errno == ENOENT;
}

std::optional<double> Store::modificationDate(File file) const {
    struct stat st {};
    if (::stat(url(file).c_str(), &st) != 0) return std::nullopt;
    return static_cast<double>(st.st_mtim.tv_sec) + static_cast<double>(st.st_mtim.tv_nsec) / 1e9;
}

}  // namespace corvalen
