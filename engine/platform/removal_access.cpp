#include "platform/removal_access.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvalen::platform {

bool mayRemove(const std::string& path) {
    if (path.empty() || path[0] != '/' || path == "/") return false;
    struct stat entry {};
    if (::lstat(path.c_str(), &entry) != 0) return false;
    const size_t slash = path.find_last_of('/');
    const std::string folder = slash == 0 ? std::string("/") : path.substr(0, slash);
    struct stat holder {};
    if (::stat(folder.c_str(), &holder) != 0) return false;
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) return false;
    // In a sticky folder only the owner of the entry or of the folder (or root) may unlink the entry.
    const uid_t user = ::geteuid();
    if ((holder.st_mode & S_ISVTX) && user != 0 && entry.st_uid != user && holder.st_uid != user)
        return false;
    if (S_ISDIR(entry.st_mode) && ::faccessat(AT_FDCWD, path.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
        return false;
    return true;
}

}  // namespace corvalen::platform
