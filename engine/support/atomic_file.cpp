#include "support/atomic_file.h"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>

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

}  // namespace

void write(std::string_view bytes, const std::string& path, uint16_t mode, Durability durability,
           const std::function<void(int fd)>& prepare) {
    const auto& sys = platform::syscalls();
    std::string temporary = path + ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(randomNumber());
    int fd = sys.open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0) throw PosixError(errno);

    auto abandon = [&](int error) {
        sys.close(fd);
        sys.unlink(temporary.c_str());
        throw PosixError(error);
    };

    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = sys.write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            abandon(errno);
        }
        if (n == 0) abandon(EIO);
        done += static_cast<size_t>(n);
    }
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
    if (sys.rename(temporary.c_str(), path.c_str()) != 0) {
        int error = errno;
        sys.unlink(temporary.c_str());
        throw PosixError(error);
    }
    if (durability == Durability::fileAndFolder) syncFolder(path);
}

}  // namespace corvalen::AtomicFile
