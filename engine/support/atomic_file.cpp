#include "support/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <limits>
#include <optional>
#include <utility>

#include "platform/syscalls.h"
#include "support/error.h"

namespace corvalen::AtomicFile {

namespace {

uint32_t randomNumber() {
    uint32_t value = 0;
    if (getrandom(&value, sizeof value, 0) != static_cast<ssize_t>(sizeof value)) {
        value = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(&value)) ^ static_cast<uint32_t>(getpid());
    }
    return value;
}

std::string folderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

void syncFolder(const std::string& path) {
    int fd = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    // The rename is already done; a folder that cannot be flushed does not undo it.
    (void)::fsync(fd);
    ::close(fd);
}

std::string temporaryFor(const std::string& path) {
    return path + ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(randomNumber());
}

// Writes all of `bytes` at the descriptor's offset: 0, or the error that stopped it.
int writeAll(int fd, std::string_view bytes) {
    const auto& sys = platform::syscalls();
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = sys.write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return EIO;
        done += static_cast<size_t>(n);
    }
    return 0;
}

// Readies the temporary written through `fd` to be put in place: its mode, what `prepare` adds, the flush
// `durability` asks for. Takes `fd`; on failure the temporary is removed. Throws PosixError, or what
// `prepare` throws.
void finish(int fd, const std::string& temporary, uint16_t mode, Durability durability,
            const std::function<void(int fd)>& prepare) {
    const auto& sys = platform::syscalls();
    auto abandon = [&](int error) {
        sys.close(fd);
        sys.unlink(temporary.c_str());
        throw PosixError(error);
    };
    if (sys.fchmod(fd, mode) != 0) abandon(errno);
    if (prepare) {
        try {
            prepare(fd);
        } catch (...) {
            sys.close(fd);
            sys.unlink(temporary.c_str());
            throw;
        }
    }
    // Without this a power cut can leave an empty file after the rename.
    if (durability != Durability::none && sys.fsync(fd) != 0) abandon(errno);
    if (sys.close(fd) != 0) {
        int error = errno;
        sys.unlink(temporary.c_str());
        throw PosixError(error);
    }
}

// Puts the temporary written through `fd` in place at `path`: finish(), then the rename. Takes `fd`; on
// failure the temporary is removed and the target is untouched. Throws PosixError, or what `prepare`
// throws.
void install(int fd, const std::string& temporary, const std::string& path, uint16_t mode,
             Durability durability, const std::function<void(int fd)>& prepare) {
    const auto& sys = platform::syscalls();
    finish(fd, temporary, mode, durability, prepare);
    if (sys.rename(temporary.c_str(), path.c_str()) != 0) {
        int error = errno;
        sys.unlink(temporary.c_str());
        throw PosixError(error);
    }
    if (durability == Durability::fileAndFolder) syncFolder(path);
}

bool isDigits(std::string_view text) {
    return !text.empty() && text.size() <= 10 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The writer's process of a temporary of one of `names` (NAME.tmp-PID-RANDOM), or nothing.
std::optional<pid_t> temporaryWriter(std::string_view name, const std::vector<std::string>& names) {
    const size_t marker = name.rfind(".tmp-");
    if (marker == std::string_view::npos) return std::nullopt;
    if (std::find(names.begin(), names.end(), name.substr(0, marker)) == names.end()) return std::nullopt;
    const std::string_view rest = name.substr(marker + 5);
    const size_t dash = rest.find('-');
    if (dash == std::string_view::npos || !isDigits(rest.substr(0, dash)) || !isDigits(rest.substr(dash + 1)))
        return std::nullopt;
    const long long pid = std::stoll(std::string(rest.substr(0, dash)));
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max()) return std::nullopt;
    return static_cast<pid_t>(pid);
}

}  // namespace

namespace {

// Removes the regular files among the temporaries of `names` in `folder` that `stale` accepts (given the
// writer's process and the file's status).
template <class Stale>
void removeTemporariesWhere(const std::string& folder, const std::vector<std::string>& names, Stale stale) {
    try {
        DIR* dir = ::opendir(folder.c_str());
        if (!dir) return;
        std::vector<std::pair<std::string, pid_t>> found;
        try {
            while (dirent* entry = ::readdir(dir)) {
                const std::string_view name(entry->d_name);
                if (const auto writer = temporaryWriter(name, names)) found.emplace_back(name, *writer);
            }
        } catch (...) {
        }
        const int fd = ::dirfd(dir);
        for (const auto& [name, writer] : found) {
            struct stat st {};
            if (::fstatat(fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
                stale(writer, st))
                (void)::unlinkat(fd, name.c_str(), 0);
        }
        ::closedir(dir);
    } catch (...) {
    }
}

}  // namespace

void removeStaleTemporaries(const std::string& folder, const std::vector<std::string>& names) {
    const time_t now = ::time(nullptr);
    removeTemporariesWhere(folder, names, [now](pid_t writer, const struct stat& st) {
        // A process that still runs may be writing it right now (EPERM: it runs as someone else).
        if (::kill(writer, 0) == 0 || errno != ESRCH) return false;
        return now - st.st_mtime > kStaleTemporarySeconds;
    });
}

void removeTemporaries(const std::string& folder, const std::vector<std::string>& names) {
    removeTemporariesWhere(folder, names, [](pid_t, const struct stat&) { return true; });
}

void write(std::string_view bytes, const std::string& path, uint16_t mode, Durability durability,
           const std::function<void(int fd)>& prepare) {
    const auto& sys = platform::syscalls();
    std::string temporary = temporaryFor(path);
    int fd = sys.open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0) throw PosixError(errno);
    if (int error = writeAll(fd, bytes)) {
        sys.close(fd);
        sys.unlink(temporary.c_str());
        throw PosixError(error);
    }
    install(fd, temporary, path, mode, durability, prepare);
}

namespace {

int exchange(const std::string& one, const std::string& other) {
    return platform::syscalls().exchange(one.c_str(), other.c_str());
}

// An open descriptor, closed at the end of its scope. Holding a file open keeps its inode number from
// being given to another file, so that a later look can tell the file by its device and inode.
struct Held {
    int fd = -1;
    Held() = default;
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held() {
        if (fd >= 0) ::close(fd);
    }
};

// Asks `isAsRead` about the item at `path`; an item that cannot be opened (gone, a link) is not as read.
// `held`, when given, keeps the item asked about open and `seen` receives its status.
bool isAsReadAt(const std::string& path, const std::function<bool(int fd)>& isAsRead, Held* held = nullptr,
                struct stat* seen = nullptr) {
    Held item;
    item.fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (item.fd < 0) return false;
    if (seen && ::fstat(item.fd, seen) != 0) return false;
    const bool same = isAsRead(item.fd);
    if (held) std::swap(held->fd, item.fd);
    return same;
}

bool isItem(const std::string& path, const struct stat& item) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && st.st_dev == item.st_dev && st.st_ino == item.st_ino;
}

}  // namespace

bool writeUnlessChanged(std::string_view bytes, const std::string& path, uint16_t mode, Durability durability,
                        const std::function<void(int fd)>& prepare,
                        const std::function<bool(int fd)>& isAsRead) {
    const auto& sys = platform::syscalls();
    const std::string temporary = temporaryFor(path);
    int fd = sys.open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0) throw PosixError(errno);
    struct stat ours {};
    int error = writeAll(fd, bytes);
    if (error == 0 && ::fstat(fd, &ours) != 0) error = errno;
    if (error != 0) {
        sys.close(fd);
        sys.unlink(temporary.c_str());
        throw PosixError(error);
    }
    // Ours stays open until the end: only then does its inode number tell it apart from the files another
    // program saves meanwhile, whose numbers may be the ones just freed.
    Held held;
    held.fd = ::dup(fd);
    if (held.fd < 0) {
        error = errno;
        sys.close(fd);
        sys.unlink(temporary.c_str());
        throw PosixError(error);
    }
    finish(fd, temporary, mode, durability, prepare);
    const auto abandon = [&](int error) {
        sys.unlink(temporary.c_str());
        if (error != 0) throw PosixError(error);
        return false;
    };
    const auto done = [&] {
        if (durability == Durability::fileAndFolder) syncFolder(path);
        return true;
    };

    if (!isAsRead) {
        if (sys.renameNoReplace(temporary.c_str(), path.c_str()) == 0) return done();
        return abandon(errno == EEXIST ? 0 : errno);
    }
    // The flush takes time: whatever landed meanwhile shows here.
    struct stat checked {};
    Held heldChecked;
    if (!isAsReadAt(path, isAsRead, &heldChecked, &checked)) return abandon(0);
    // The read takes time too: one more look right before, so that the exchange seldom puts ours over a
    // file saved meanwhile.
    if (!isItem(path, checked)) return abandon(0);
    if (exchange(temporary, path) != 0) {
        if (errno == ENOENT) return abandon(0);
        if (errno != EINVAL && errno != ENOSYS) return abandon(errno);
        // A file system that cannot exchange: the look just taken is the last one.
        if (sys.rename(temporary.c_str(), path.c_str()) != 0) return abandon(errno);
        return done();
    }
    // The file taken out now has the temporary's name: exactly the one the change replaced. Another file
    // than the one checked goes back at once, before its bytes are read: while ours stands in its place a
    // program that reads it then saves builds on ours, which lacks what it had saved meanwhile.
    if (isItem(temporary, checked) && isAsReadAt(temporary, isAsRead)) {
        sys.unlink(temporary.c_str());
        return done();
    }
    // Another program's file: back into place. A newer one put over ours meanwhile comes out instead of
    // ours; it is the latest, and goes back in place of the older one.
    if (exchange(temporary, path) != 0) throw PosixError(errno);
    if (!isItem(temporary, ours) && exchange(temporary, path) != 0) throw PosixError(errno);
    sys.unlink(temporary.c_str());
    return false;
}

Reservation::Reservation(std::string path, std::string_view first, size_t room, uint16_t mode,
                         Durability durability)
    : path_(std::move(path)), mode_(mode), durability_(durability) {
    const auto& sys = platform::syscalls();
    // Everything that may run out of memory comes before the temporary exists.
    temporary_ = temporaryFor(path_);
    first = first.substr(0, std::min(first.size(), room));
    const std::string spaces(std::min<size_t>(room - first.size(), 65536), ' ');
    fd_ = sys.open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd_ < 0) throw PosixError(errno);
    // Written bytes, not a hole or an allocation a file system may take back: the same calls the content
    // will need must succeed now. A delayed allocation fails at the flush at the latest.
    int error = writeAll(fd_, first);
    for (size_t done = first.size(); error == 0 && done < room; done += spaces.size())
        error = writeAll(fd_, std::string_view(spaces).substr(0, std::min(spaces.size(), room - done)));
    if (error == 0 && durability_ != Durability::none && sys.fsync(fd_) != 0) error = errno;
    if (error != 0) {
        abandon();
        throw PosixError(error);
    }
}

Reservation::~Reservation() {
    abandon();
}

Reservation::Reservation(Reservation&& other) noexcept
    : path_(std::move(other.path_)),
      temporary_(std::move(other.temporary_)),
      fd_(std::exchange(other.fd_, -1)),
      mode_(other.mode_),
      durability_(other.durability_) {}

Reservation& Reservation::operator=(Reservation&& other) noexcept {
    if (this != &other) {
        abandon();
        path_ = std::move(other.path_);
        temporary_ = std::move(other.temporary_);
        fd_ = std::exchange(other.fd_, -1);
        mode_ = other.mode_;
        durability_ = other.durability_;
    }
    return *this;
}

void Reservation::abandon() noexcept {
    if (fd_ < 0) return;
    const auto& sys = platform::syscalls();
    sys.close(fd_);
    sys.unlink(temporary_.c_str());
    fd_ = -1;
}

void Reservation::commit(std::string_view bytes) {
    if (fd_ < 0) throw PosixError(EBADF);
    auto fail = [&](int error) {
        abandon();
        throw PosixError(error);
    };
    if (::lseek(fd_, 0, SEEK_SET) != 0) fail(errno);
    if (int error = writeAll(fd_, bytes)) fail(error);
    if (::ftruncate(fd_, static_cast<off_t>(bytes.size())) != 0) fail(errno);
    install(std::exchange(fd_, -1), temporary_, path_, mode_, durability_, {});
}

}  // namespace corvalen::AtomicFile
