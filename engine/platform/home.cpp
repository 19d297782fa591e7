/*
 * Works out the home, data and Trash folders from the environment, with the password database as
 * second source for home. Each call reads them afresh, and trashDirectory builds on dataHome,
 * which needs homeDirectory only when XDG_DATA_HOME is not absolute.
 */
#include "platform/home.h"

#include <pwd.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <vector>

#include "support/paths.h"

namespace corvalen::platform {

namespace {

// When realpath fails, for example because the folder does not exist, the path is kept as given,
// less its trailing slashes.
std::string resolved(const std::string& path) {
    char buffer[PATH_MAX];
    if (realpath(path.c_str(), buffer)) return std::string(withoutTrailingSlashes(buffer));
    return std::string(withoutTrailingSlashes(path));
}

}  // namespace

std::string homeDirectory() {
    const char* env = std::getenv("HOME");
    if (env && env[0] == '/') return resolved(env);
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when it has no fixed limit, hence the fallback size.
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry{};
    passwd* result = nullptr;
    // A return of 0 with a null result means the user has no entry. pw_dir points into buffer, so
    // it must be copied before buffer goes.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &result) == 0 && result &&
        result->pw_dir && result->pw_dir[0] == '/')
        return resolved(result->pw_dir);
    return "/";
}

std::string dataHome() {
    const char* env = std::getenv("XDG_DATA_HOME");
    // Links are not resolved here, unlike in homeDirectory.
    if (env && env[0] == '/') return std::string(withoutTrailingSlashes(env));
    std::string home = homeDirectory();
    // A home of "/" is dropped to give "/.local/share" rather than "//.local/share".
    return (home == "/" ? std::string() : home) + "/.local/share";
}

std::string trashDirectory() {
    return dataHome() + "/Trash";
}

}  // namespace corvalen::platform
