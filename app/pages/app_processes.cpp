/*
 * Finds the running processes of an installed app and asks one to quit. instances() walks the
 * numbered folders of the process file system, examine() collects the facts of each candidate and
 * isInstance() decides from them. terminate() goes through the last two again right before
 * signalling, so a pid found earlier is only a hint. No state is kept between calls.
 */
#include "pages/app_processes.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>

namespace corvalen::AppProcesses {

namespace {

// Environments and sandbox infos are small; a larger one is not read.
constexpr size_t kReadLimit = 1024 * 1024;

// Reads in chunks up to the end, because files under /proc do not report a usable size. A text
// over the limit gives nothing rather than a cut-off part. O_NONBLOCK keeps the open from hanging
// should the path turn out to be a pipe.
std::optional<std::string> readBounded(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return std::nullopt;
    std::string text;
    char buffer[8192];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        // A read error ends the loop just as the end of the file does, and what was read so far is
        // returned.
        if (got <= 0) break;
        text.append(buffer, static_cast<size_t>(got));
        if (text.size() > kReadLimit) {
            ::close(fd);
            return std::nullopt;
        }
    }
    ::close(fd);
    return text;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

}  // namespace

// Each source is matched by a different fact, and a missing fact never matches: an unset optional
// differs from every string, and an empty `exe` fails the length test.
bool isInstance(const Process& process, const InstalledApp& app, uid_t uid) {
    if (process.uid != uid || app.path.empty()) return false;
    switch (app.source) {
        case AppSource::appImage:
            return process.appImage == app.path;
        case AppSource::flatpak:
            return !app.bundleID.empty() && process.flatpakId == app.bundleID;
        case AppSource::bundle: {
            // The closing slash keeps neighbours apart: for "/opt/App", the program
            // "/opt/App2/run" does not start with "/opt/App/".
            const std::string inside = app.path.back() == '/' ? app.path : app.path + "/";
            return process.exe.size() > inside.size() && process.exe.starts_with(inside);
        }
        case AppSource::snap:
        case AppSource::package:
            // Never removed by Corvalen, so never quit by it either.
            return false;
    }
    return false;
}

std::optional<std::string> environmentValue(std::string_view environ, std::string_view name) {
    while (!environ.empty()) {
        const size_t end = environ.find('\0');
        const std::string_view entry = environ.substr(0, end);
        // The "=" must follow the name directly, so "APPIMAGE_X=1" is passed over for "APPIMAGE".
        // "APPIMAGE=" gives an empty string, which is not the same as unset.
        if (entry.size() > name.size() && entry.starts_with(name) && entry[name.size()] == '=')
            return std::string(entry.substr(name.size() + 1));
        if (end == std::string_view::npos) break;
        environ.remove_prefix(end + 1);
    }
    return std::nullopt;
}

std::optional<std::string> flatpakAppId(std::string_view info) {
    bool inApplication = false;
    while (!info.empty()) {
        const size_t end = info.find('\n');
        const std::string_view line = trimmed(info.substr(0, end));
        if (line.starts_with('[')) {
            // Every group header switches this on or off, so a name= in another group is ignored.
            inApplication = line == "[Application]";
        } else if (inApplication) {
            const size_t equals = line.find('=');
            if (equals != std::string_view::npos && trimmed(line.substr(0, equals)) == "name") {
                const std::string_view value = trimmed(line.substr(equals + 1));
                if (!value.empty()) return std::string(value);
            }
        }
        if (end == std::string_view::npos) break;
        info.remove_prefix(end + 1);
    }
    return std::nullopt;
}

std::optional<Process> examine(const std::string& proc, pid_t pid) {
    const std::string folder = proc + "/" + std::to_string(pid);
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0) return std::nullopt;
    Process process;
    process.pid = pid;
    process.uid = status.st_uid;
    char target[4096];
    // readlink() adds no terminating NUL, so the text is taken by its returned length.
    const ssize_t length = ::readlink((folder + "/exe").c_str(), target, sizeof target - 1);
    if (length > 0) process.exe.assign(target, static_cast<size_t>(length));
    if (const std::optional<std::string> environ = readBounded(folder + "/environ"))
        process.appImage = environmentValue(*environ, "APPIMAGE");
    // The "root" link leads into the process's own view of the file system, so each process shows
    // its own sandbox's file.
    if (const std::optional<std::string> info = readBounded(folder + "/root/.flatpak-info"))
        process.flatpakId = flatpakAppId(*info);
    return process;
}

std::vector<pid_t> instances(const InstalledApp& app, uid_t uid, const std::string& proc) {
    std::vector<pid_t> found;
    DIR* dir = ::opendir(proc.c_str());
    if (!dir) return found;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        pid_t pid = 0;
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), pid);
        // The whole name must be a positive number: "12a" parses as 12 but stops early, and is
        // skipped like "self".
        if (error != std::errc() || end != name.data() + name.size() || pid <= 0) continue;
        // Only the user's own processes are looked into.
        struct stat status {};
        if (::stat((proc + "/" + std::string(name)).c_str(), &status) != 0 || status.st_uid != uid) continue;
        if (const std::optional<Process> process = examine(proc, pid);
            process && isInstance(*process, app, uid))
            found.push_back(pid);
    }
    ::closedir(dir);
    return found;
}

bool terminate(pid_t pid, const InstalledApp& app, const std::string& proc) {
    // kill() takes zero and negative numbers as process groups, so they must not get through.
    if (pid <= 0) return false;
    const uid_t uid = ::getuid();
    // A process handle first, so that the check below and the signal reach the same process.
    const long handle = ::syscall(SYS_pidfd_open, pid, 0);
    // Saved at once, because the calls inside examine() can overwrite errno.
    const int openError = handle < 0 ? errno : 0;
    const std::optional<Process> process = examine(proc, pid);
    const bool identified = process && isInstance(*process, app, uid);
    bool sent = false;
    if (handle >= 0) {
        if (identified)
            sent = ::syscall(SYS_pidfd_send_signal, static_cast<int>(handle), SIGTERM, nullptr, 0) == 0;
        ::close(static_cast<int>(handle));
    } else if (identified && openError == ENOSYS) {
        // Plain kill() is used only where the kernel has no pidfd_open; after any other failure,
        // such as a process already gone, nothing is sent.
        sent = ::kill(pid, SIGTERM) == 0;
    }
    return sent;
}

}  // namespace corvalen::AppProcesses
