/*
 * Opens the lock file and tries once for an exclusive flock, which the object then holds through
 * its descriptor until it is destroyed.
 */
#include "storage/scan_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace corvalen {

ScanLock::ScanLock(const Store& store) : fd_(-1) {
    if (auto problem = store.trustProblem()) throw Failure(Failure::Case::unavailable, *problem);
    std::string path = store.url(Store::File::lock);
    // O_NOFOLLOW refuses a symbolic link at this path; O_CLOEXEC keeps the descriptor out of
    // programs started with exec.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        throw Failure(Failure::Case::unavailable, "Can't open " + path + ": " + systemErrorText(errno));
    int result;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        // Saved first, because close may change errno.
        int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) throw Failure(Failure::Case::busy, "busy");
        throw Failure(Failure::Case::unavailable, "Can't lock " + path + ": " + systemErrorText(error));
    }
    fd_ = fd;
}

ScanLock::~ScanLock() {
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
}

}  // namespace corvalen
