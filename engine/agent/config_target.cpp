#include "agent/config_target.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

#include "agent/agent_client.h"
#include "support/atomic_file.h"
#include "support/paths.h"

namespace corvalen::AgentClients {

namespace {

ConfigTarget::Identity identityOf(const struct stat& st) {
    return {static_cast<uint64_t>(st.st_ino), static_cast<int64_t>(st.st_mtim.tv_sec),
            static_cast<int64_t>(st.st_mtim.tv_nsec)};
}

std::string faultOf(int error) {
    switch (error) {
        case EACCES:
        case EPERM:
            return "permission denied";
        case ELOOP:
            return "it's a link that loops";
        default:
            return systemErrorText(error);
    }
}

// What keeps an item that is not a regular file, or too large, from being a settings file; empty for one
// that may be read.
std::string faultOf(const struct stat& st) {
    if (S_ISDIR(st.st_mode)) return "it's a folder";
    if (S_ISFIFO(st.st_mode)) return "it's a FIFO";
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "it's a device";
    if (S_ISSOCK(st.st_mode)) return "it's a socket";
    if (!S_ISREG(st.st_mode)) return "it isn't a regular file";
    if (st.st_size > kMaxConfigBytes) return "it's larger than 64 MiB";
    return "";
}

// Reads the whole regular file open at `fd`; `st` describes the file that was read, so the identity kept
// with the bytes is exactly theirs even when the path is replaced meanwhile. The fault, or empty.
std::string readWhole(int fd, std::string& bytes, struct stat& st) {
    if (::fstat(fd, &st) != 0) return faultOf(errno);
    if (std::string fault = faultOf(st); !fault.empty()) return fault;
    bytes.clear();
    bytes.reserve(static_cast<size_t>(st.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return faultOf(errno);
        }
        if (n == 0) return "";
        bytes.append(buffer, static_cast<size_t>(n));
        // A file that grows while being read is held to the same limit.
        if (static_cast<int64_t>(bytes.size()) > kMaxConfigBytes) return "it's larger than 64 MiB";
    }
}

// The same for the file at `path`.
std::string readWhole(const std::string& path, std::string& bytes, struct stat& st) {
    // Non-blocking, so a FIFO swapped in at the path cannot hang the open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return faultOf(errno);
    std::string fault = readWhole(fd, bytes, st);
    ::close(fd);
    return fault;
}

// Why the folder that holds `path` cannot be there: a file in the place of one of its folders, or the
// error of making it.
std::string folderFault(const std::string& path, int error) {
    std::string prefix;
    const std::string folder(parentPath(path));
    for (size_t at = 1; at <= folder.size(); ++at) {
        if (at < folder.size() && folder[at] != '/') continue;
        prefix = folder.substr(0, at);
        struct stat st {};
        if (::stat(prefix.c_str(), &st) == 0 && !S_ISDIR(st.st_mode))
            return prefix + " is a file, not a folder";
    }
    return faultOf(error);
}

std::string utcDate(double now) {
    // Years beyond 9999 would not fit the eight digits.
    constexpr double kLast = 253'402'300'799;  // 9999-12-31T23:59:59Z
    const time_t seconds =
        static_cast<time_t>(std::isfinite(now) ? std::clamp(std::floor(now), 0.0, kLast) : 0);
    struct tm date {};
    ::gmtime_r(&seconds, &date);
    char text[48];
    std::snprintf(text, sizeof text, "%04d%02d%02d", date.tm_year + 1900, date.tm_mon + 1, date.tm_mday);
    return text;
}

// The extended attributes of the file to be replaced, but for the security namespace, whose labels the
// system gives a new file itself. Throws SetupError::unwritable when they cannot be read.
std::vector<std::pair<std::string, std::string>> attributesOf(const std::string& path) {
    std::vector<std::pair<std::string, std::string>> attributes;
    const auto fail = [&] { return SetupError::unwritable(path, "its extended attributes can't be kept"); };
    ssize_t size = ::llistxattr(path.c_str(), nullptr, 0);
    if (size < 0) {
        if (errno == ENOTSUP) return attributes;
        throw fail();
    }
    std::string names(static_cast<size_t>(size), '\0');
    size = ::llistxattr(path.c_str(), names.data(), names.size());
    if (size < 0) throw fail();
    names.resize(static_cast<size_t>(size));
    for (size_t at = 0; at < names.size();) {
        const std::string name = names.c_str() + at;
        at += name.size() + 1;
        if (name.empty() || name.starts_with("security.")) continue;
        ssize_t length = ::lgetxattr(path.c_str(), name.c_str(), nullptr, 0);
        if (length < 0) throw fail();
        std::string value(static_cast<size_t>(length), '\0');
        length = ::lgetxattr(path.c_str(), name.c_str(), value.data(), value.size());
        if (length < 0) throw fail();
        value.resize(static_cast<size_t>(length));
        attributes.emplace_back(name, std::move(value));
    }
    return attributes;
}

// Whether the file open at `fd` is the one the snapshot was made of: the same inode and time and the same
// bytes.
bool isAsRead(int fd, const ConfigTarget& target) {
    struct stat st {};
    std::string bytes;
    return target.identity && target.data && readWhole(fd, bytes, st).empty() &&
           identityOf(st) == *target.identity && bytes == *target.data;
}

}  // namespace

ConfigTarget target(const std::string& configPath, bool createFolder) {
    ConfigTarget snapshot;
    snapshot.path = configPath;
    struct stat st {};
    if (::lstat(configPath.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        char resolved[PATH_MAX];
        if (!::realpath(configPath.c_str(), resolved)) {
            const int error = errno;
            throw SetupError::unreadable(configPath,
                                         error == ENOENT ? "it's a link to a missing file" : faultOf(error));
        }
        snapshot.path = resolved;
    }
    if (::stat(snapshot.path.c_str(), &st) != 0) {
        const int error = errno;
        if (error != ENOENT && error != ENOTDIR) throw SetupError::unreadable(configPath, faultOf(error));
        if (!createFolder) return snapshot;
        std::error_code made;
        std::filesystem::create_directories(std::string(parentPath(snapshot.path)), made);
        if (made) throw SetupError::unwritable(snapshot.path, folderFault(snapshot.path, made.value()));
        return snapshot;
    }
    if (std::string fault = faultOf(st); !fault.empty()) throw SetupError::unreadable(configPath, fault);
    std::string bytes;
    if (std::string fault = readWhole(snapshot.path, bytes, st); !fault.empty())
        throw SetupError::unreadable(configPath, fault);
    snapshot.mode = static_cast<uint16_t>(st.st_mode & 0777);
    snapshot.identity = identityOf(st);
    snapshot.data = std::move(bytes);
    return snapshot;
}

void commit(std::string_view data, const ConfigTarget& target, double now) {
    struct stat st {};
    const bool present = ::stat(target.path.c_str(), &st) == 0;
    const bool unchanged = target.identity ? present && identityOf(st) == *target.identity : !present;
    if (!unchanged) throw SetupError::changedMeanwhile(target.path);
    // No write permission for anyone: the user protected the file, and an atomic replacement would not ask.
    if (present && (st.st_mode & 0222) == 0)
        throw SetupError::wouldChange(target.path, "is read-only, and Corvalen leaves protected files alone");
    if (present && st.st_nlink > 1)
        throw SetupError::wouldChange(target.path,
                                      "has other hard links, and rewriting it would separate them");
    const auto attributes = present ? attributesOf(target.path) : decltype(attributesOf("")){};
    if (target.data) backup(*target.data, target.path, now);
    const auto prepare = [&](int fd) {
        for (const auto& [name, value] : attributes)
            if (::fsetxattr(fd, name.c_str(), value.data(), value.size(), 0) != 0)
                throw SetupError::unwritable(target.path, "its extended attributes can't be kept");
    };
    // Inode and time do not tell a change made in place that kept the size and put the time back; the
    // bytes do (the files are small). The file the write takes out is compared, so that nothing another
    // program saved meanwhile, during the flush included, is replaced.
    std::function<bool(int)> unchangedFile;
    if (target.identity) unchangedFile = [&](int fd) { return isAsRead(fd, target); };
    bool written = false;
    try {
        written = AtomicFile::writeUnlessChanged(data, target.path, target.mode, AtomicFile::Durability::file,
                                                 prepare, unchangedFile);
    } catch (const PosixError& error) {
        throw SetupError::unwritable(target.path, faultOf(error.code()));
    }
    if (!written) throw SetupError::changedMeanwhile(target.path);
}

std::string backupPath(const std::string& path, double now) {
    return path + ".corvalen-backup-" + utcDate(now);
}

void backup(std::string_view data, const std::string& path, double now) {
    const std::string copy = backupPath(path, now);
    struct stat st {};
    if (::lstat(copy.c_str(), &st) == 0 || errno != ENOENT) return;
    try {
        AtomicFile::write(data, copy, 0600);
    } catch (const std::exception&) {
        // A missing backup must not stop the edit the user asked for.
    }
}

std::optional<std::string> readConfigFile(const std::string& path) {
    std::string bytes;
    struct stat st {};
    if (!readWhole(path, bytes, st).empty()) return std::nullopt;
    return bytes;
}

}  // namespace corvalen::AgentClients
