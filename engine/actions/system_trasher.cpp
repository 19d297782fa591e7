#include "actions/system_trasher.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <ctime>
#include <utility>

#include "actions/trash_info.h"
#include "platform/file_names.h"
#include "platform/home.h"
#include "platform/open_folder.h"
#include "platform/syscalls.h"
#include "support/error.h"
#include "support/paths.h"

namespace corvalen {

namespace {

// NAME.trashinfo must still fit in one file name.
constexpr size_t kMaxTrashName = NAME_MAX - TrashInfo::kSuffix.size();
constexpr int kNumberedAttempts = 200;
constexpr int kMaxAttempts = 10'000;

class FolderHandle {
  public:
    explicit FolderHandle(int fd) : fd_(fd) {}
    ~FolderHandle() {
        if (fd_ >= 0) platform::syscalls().close(fd_);
    }
    FolderHandle(const FolderHandle&) = delete;
    FolderHandle& operator=(const FolderHandle&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

void makeFolders(const std::string& path) {
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
        ::mkdir(path.substr(0, slash).c_str(), 0700);
    ::mkdir(path.c_str(), 0700);
}

int openSubfolder(int parent, const char* name) {
    if (::mkdirat(parent, name, 0700) != 0 && errno != EEXIST) throw PosixError(errno);
    int fd = platform::syscalls().openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC, 0);
    if (fd < 0) throw PosixError(errno);
    return fd;
}

// Cuts `text` to at most `limit` bytes without splitting a UTF-8 sequence.
std::string_view cutAtCharacter(std::string_view text, size_t limit) {
    if (text.size() <= limit) return text;
    size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

uint32_t randomNumber() {
    uint32_t value = 0;
    if (getrandom(&value, sizeof value, 0) != static_cast<ssize_t>(sizeof value))
        value = static_cast<uint32_t>(::time(nullptr)) ^ static_cast<uint32_t>(getpid());
    return value;
}

// A name's stem and extension as numbered names keep them: "a.tar.gz" gives "a.tar" and ".gz"; a name
// without a dot, a hidden one, or one whose extension is longer than 32 bytes is all stem.
std::pair<std::string_view, std::string_view> stemAndExtension(std::string_view base) {
    size_t dot = base.rfind('.');
    std::string_view stem = (dot == std::string_view::npos || dot == 0) ? base : base.substr(0, dot);
    std::string_view extension = stem.size() == base.size() ? std::string_view() : base.substr(dot);
    if (extension.size() > 32) return {base, {}};
    return {stem, extension};
}

std::string numberedName(std::string_view base, uint32_t number) {
    const auto [stem, extension] = stemAndExtension(base);
    std::string suffix = "_";
    suffix += std::to_string(number);
    size_t room = kMaxTrashName - suffix.size() - extension.size();
    std::string name(cutAtCharacter(stem, room));
    name += suffix;
    name += extension;
    return name;
}

// The name inside files/ for the given attempt: the item's own name first, then stem_N.ext, then a random
// number once the numbered names seem taken.
std::string candidateName(std::string_view base, int attempt) {
    if (attempt == 1) return std::string(cutAtCharacter(base, kMaxTrashName));
    return numberedName(base, attempt <= kNumberedAttempts ? static_cast<uint32_t>(attempt) : randomNumber());
}

void writeAll(int fd, std::string_view bytes) {
    const auto& sys = platform::syscalls();
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = sys.write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw PosixError(errno);
        if (n == 0) throw PosixError(EIO);
        done += static_cast<size_t>(n);
    }
}

// Replaces the text of an existing .trashinfo; best effort, as the item is in the Trash either way.
void rewriteInfo(int info, const std::string& infoName, std::string_view content) {
    const auto& sys = platform::syscalls();
    int fd = sys.openat(info, infoName.c_str(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0);
    if (fd < 0) return;
    try {
        writeAll(fd, content);
    } catch (const PosixError&) {
    }
    sys.close(fd);
}

}  // namespace

bool SystemTrasher::mayName(std::string_view trashName, std::string_view itemName) {
    if (trashName == cutAtCharacter(itemName, kMaxTrashName)) return true;
    const auto extension = stemAndExtension(itemName).second;
    if (!trashName.ends_with(extension)) return false;
    const std::string_view numbered = trashName.substr(0, trashName.size() - extension.size());
    const size_t underscore = numbered.rfind('_');
    if (underscore == std::string_view::npos || underscore + 1 == numbered.size()) return false;
    const std::string_view digits = numbered.substr(underscore + 1);
    uint32_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return error == std::errc() && end == digits.data() + digits.size() &&
           numberedName(itemName, number) == trashName;
}

SystemTrasher::SystemTrasher() : SystemTrasher(platform::trashDirectory()) {}

SystemTrasher::SystemTrasher(std::string trashFolder) : trashFolder_(withoutTrailingSlashes(trashFolder)) {}

std::optional<std::string> SystemTrasher::trash(const std::string& path) {
    return move(path, std::nullopt);
}

std::optional<std::string> SystemTrasher::trashIfStill(const std::string& path,
                                                       const ItemIdentity& expected) {
    return move(path, expected);
}

std::optional<std::string> SystemTrasher::move(const std::string& givenPath,
                                               const std::optional<ItemIdentity>& expected) {
    const auto& sys = platform::syscalls();
    std::string path(withoutTrailingSlashes(givenPath));
    const std::string name(lastComponent(path));
    if (path.empty() || path[0] != '/' || name == "/" || name == "." || name == "..")
        throw PosixError(EINVAL);
    const std::string folder(parentPath(path));

    makeFolders(trashFolder_);
    FolderHandle trash(sys.open(trashFolder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
    if (trash.get() < 0) throw PosixError(errno);
    FolderHandle files(openSubfolder(trash.get(), "files"));
    FolderHandle info(openSubfolder(trash.get(), "info"));

    // From here on the item is reached through its folder as opened now, never through its path: a folder
    // on the way swapped for a link cannot make another item go, nor make the record name a wrong place.
    FolderHandle from(platform::openFolderWithoutLinks(folder));
    if (from.get() < 0) {
        if (expected && (errno == ELOOP || errno == ENOTDIR)) throw ChangedWhileMoving();
        throw PosixError(errno);
    }
    struct stat status {};
    if (::fstatat(from.get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) throw PosixError(errno);
    const ItemIdentity taken{static_cast<uint64_t>(status.st_dev), static_cast<uint64_t>(status.st_ino)};
    if (expected && taken != *expected) throw ChangedWhileMoving();

    std::string content = TrashInfo::text(path, static_cast<double>(::time(nullptr)));
    for (int attempt = 1; attempt <= kMaxAttempts; ++attempt) {
        std::string trashName = candidateName(name, attempt);
        std::string infoName = trashName + std::string(TrashInfo::kSuffix);
        // The .trashinfo claims the name first: two movers racing for one name cannot both win it.
        int fd = sys.openat(info.get(), infoName.c_str(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            throw PosixError(errno);
        }
        auto forgetInfo = [&] { sys.unlinkat(info.get(), infoName.c_str(), 0); };
        try {
            writeAll(fd, content);
        } catch (const PosixError&) {
            sys.close(fd);
            forgetInfo();
            throw;
        }
        if (sys.close(fd) != 0) {
            int error = errno;
            forgetInfo();
            throw PosixError(error);
        }
        if (sys.renameNoReplaceAt(from.get(), name.c_str(), files.get(), trashName.c_str()) != 0) {
            int error = errno;
            forgetInfo();
            // A leftover item in files/ without its .trashinfo: take the next name.
            if (error == EEXIST) continue;
            throw PosixError(error);
        }
        std::string trashed =
            joinPath(platform::pathOfOpenFolder(files.get()).value_or(trashFolder_ + "/files"), trashName);

        // The item examined arrived, and its folder was still at its path: the .trashinfo is true.
        // Otherwise (its name taken over meanwhile, its folder renamed while it was taken out) it goes back
        // into the folder it came from.
        struct stat arrived {};
        const bool same = ::fstatat(files.get(), trashName.c_str(), &arrived, AT_SYMLINK_NOFOLLOW) == 0 &&
                          ItemIdentity{static_cast<uint64_t>(arrived.st_dev),
                                       static_cast<uint64_t>(arrived.st_ino)} == taken;
        if (same && platform::pathOfOpenFolder(from.get()) == folder) return trashed;
        if (sys.renameNoReplaceAt(files.get(), trashName.c_str(), from.get(), name.c_str()) == 0) {
            forgetInfo();
            throw ChangedWhileMoving();
        }
        // It stays in the Trash: its .trashinfo names where its folder is now (when it still is anywhere),
        // where it can go back.
        struct stat folderStatus {};
        auto now = platform::pathOfOpenFolder(from.get());
        if (now && *now != folder && ::fstat(from.get(), &folderStatus) == 0 && folderStatus.st_nlink > 0)
            rewriteInfo(info.get(), infoName,
                        TrashInfo::text(joinPath(*now, name), static_cast<double>(::time(nullptr))));
        throw ChangedWhileMoving(trashed);
    }
    throw PosixError(EEXIST);
}

void SystemTrasher::restore(const std::string& from, const std::string& givenTo) {
    const auto& sys = platform::syscalls();
    std::string to(withoutTrailingSlashes(givenTo));
    std::string_view name = lastComponent(to);
    std::string folder(parentPath(to));
    if (to.empty() || to[0] != '/' || name == "/" || name == "." || name == "..") throw PosixError(EINVAL);

    // The rename goes through the opened folder, so only a folder verified here can receive the item.
    FolderHandle target(platform::openFolderWithoutLinks(folder));
    if (target.get() < 0) throw PosixError(errno);
    if (sys.renameNoReplaceAt(AT_FDCWD, from.c_str(), target.get(), std::string(name).c_str()) != 0)
        throw PosixError(errno);

    // The item is back; a .trashinfo left behind would only show a ghost in other Trash viewers.
    std::string fromFolder(parentPath(from));
    std::string raw = trashFolder_ + "/files";
    auto resolved = platform::realPath(trashFolder_);
    if (fromFolder == raw || (resolved && fromFolder == *resolved + "/files")) {
        std::string infoFile(parentPath(fromFolder));
        infoFile += "/info/";
        infoFile += lastComponent(from);
        infoFile += TrashInfo::kSuffix;
        (void)sys.unlink(infoFile.c_str());
    }
}

}  // namespace corvalen
