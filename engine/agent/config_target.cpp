#include "agent/config_target.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "agent/agent_client.h"
#include "support/atomic_file.h"
#include "support/paths.h"

namespace corvalen::AgentClients {

namespace {

ConfigTarget::Identity identityOf(const struct stat& st) {
    return {static_cast<uint64_t>(st.st_ino), static_cast<int64_t>(st.st_mtim.tv_sec),
            static_cast<int64_t>(st.st_mtim.tv_nsec)};
}

// Reads the whole regular file at `path`; `st` describes the file that was read, so the identity kept
// with the bytes is exactly theirs even when the path is replaced meanwhile.
bool readWhole(const std::string& path, std::string& bytes, struct stat& st) {
    // Non-blocking, so a FIFO swapped in at the path cannot hang the open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return false;
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kMaxConfigBytes) return false;
    bytes.clear();
    bytes.reserve(static_cast<size_t>(st.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) return true;
        bytes.append(buffer, static_cast<size_t>(n));
        // A file that grows while being read is held to the same limit.
        if (static_cast<int64_t>(bytes.size()) > kMaxConfigBytes) return false;
    }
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

}  // namespace

ConfigTarget target(const std::string& configPath) {
    ConfigTarget snapshot;
    snapshot.path = configPath;
    struct stat st {};
    if (::lstat(configPath.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        char resolved[PATH_MAX];
        if (!::realpath(configPath.c_str(), resolved)) throw SetupError::unreadable(configPath);
        snapshot.path = resolved;
    }
    if (::stat(snapshot.path.c_str(), &st) != 0) {
        std::error_code error;
        std::filesystem::create_directories(std::string(parentPath(snapshot.path)), error);
        if (error) throw PosixError(error.value());
        return snapshot;
    }
    if (!S_ISREG(st.st_mode) || st.st_size > kMaxConfigBytes) throw SetupError::unreadable(configPath);
    std::string bytes;
    if (!readWhole(snapshot.path, bytes, st)) throw SetupError::unreadable(configPath);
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
    if (target.data) backup(*target.data, target.path, now);
    AtomicFile::write(data, target.path, target.mode);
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
    if (!readWhole(path, bytes, st)) return std::nullopt;
    return bytes;
}

}  // namespace corvalen::AgentClients
