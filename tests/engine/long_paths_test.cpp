#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "fixtures/fixture_tree.h"
#include "fixtures/temp_dir.h"
#include "platform/long_paths.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace {

size_t openDescriptors() {
    size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++count;
    return count;
}

}  // namespace

// A path longer than the kernel takes reaches what the same path would reach if it were short enough: the
// file, a link at its end as a link, a link to a folder on the way followed; what is missing or has a name
// too long for any file system fails as the kernel would say, and no descriptor is left open.
TEST(LongPaths, OpenAndExamineWhatTheWholePathNames) {
    TempDir dir;
    makeDirs(dir / "t");
    FixtureTree tree(dir / "t");
    const std::string deepest = tree.chain("deep", 20, 250, 0);
    tree.file(deepest + "/file", 1'000);
    tree.symlink("file", deepest + "/link");
    tree.symlink(tree / "deep", "shortcut");
    // A link on the way, past the first PATH_MAX bytes: from the deepest folder back to the middle of the
    // chain, and down to the file again.
    std::string middle = deepest;
    for (int i = 0; i < 10; ++i) middle.resize(middle.rfind('/'));
    tree.symlink(tree / middle, deepest + "/back");
    const std::string viaLink = tree / (deepest + "/back" + deepest.substr(middle.size()) + "/file");
    const std::string file = tree / (deepest + "/file");
    ASSERT_GT(file.size(), size_t{PATH_MAX});
    ASSERT_GT(viaLink.size(), size_t{PATH_MAX});
    std::string tooLongName = tree / (deepest + "/" + std::string(300, 'n'));
    std::string noSlash = "/" + std::string(PATH_MAX + 10, 'n');

    const size_t before = openDescriptors();
    struct stat expected {};
    {
        const int fd = platform::openAnyLength(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        ASSERT_GE(fd, 0) << std::strerror(errno);
        ASSERT_EQ(::fstat(fd, &expected), 0);
        ::close(fd);
        EXPECT_EQ(expected.st_size, 1'000);
    }
    struct Case {
        const char* what;
        std::string path;
        int openError;  // 0: opens the file
        bool isLink;    // lstat shows a link
        int statError;  // 0: lstat succeeds
    };
    const Case cases[] = {
        {"the file", file, 0, false, 0},
        {"through a link to a folder on the way", viaLink, 0, false, 0},
        {"a link at the end", tree / (deepest + "/link"), ELOOP, true, 0},
        {"missing", tree / (deepest + "/missing"), ENOENT, false, ENOENT},
        {"a name too long", tooLongName, ENAMETOOLONG, false, ENAMETOOLONG},
        {"no folder to cut at", noSlash, ENAMETOOLONG, false, ENAMETOOLONG},
        {"a short path", tree / "shortcut", ELOOP, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        errno = 0;
        const int fd = platform::openAnyLength(c.path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (c.openError == 0) {
            ASSERT_GE(fd, 0) << std::strerror(errno);
            struct stat st {};
            ASSERT_EQ(::fstat(fd, &st), 0);
            EXPECT_EQ(st.st_ino, expected.st_ino);
            ::close(fd);
        } else {
            EXPECT_EQ(fd, -1);
            EXPECT_EQ(errno, c.openError);
        }
        struct stat st {};
        errno = 0;
        const int status = platform::lstatAnyLength(c.path.c_str(), &st);
        if (c.statError == 0) {
            ASSERT_EQ(status, 0) << std::strerror(errno);
            EXPECT_EQ(S_ISLNK(st.st_mode), c.isLink);
            if (!c.isLink) {
                EXPECT_EQ(st.st_ino, expected.st_ino);
            }
        } else {
            EXPECT_EQ(status, -1);
            EXPECT_EQ(errno, c.statError);
        }
    }
    EXPECT_EQ(openDescriptors(), before);
}

// Paths right at the kernel's limit: one of PATH_MAX bytes (no room left for its NUL) and one byte either
// side of it, a name that ends one byte past the longest piece the kernel takes, and a rest of exactly
// PATH_MAX bytes after the first piece. Each reaches its own file.
TEST(LongPaths, PathsAtTheLimitReachTheirFiles) {
    TempDir dir;
    makeDirs(dir / "t");
    FixtureTree tree(dir / "t");
    constexpr size_t kMax = PATH_MAX;
    // A path below `base`, `total` bytes long, with a "/" at each of `slashes` (places in the whole path)
    // and names of at most 200 bytes between them.
    const auto pathWith = [](const std::string& base, std::vector<size_t> slashes, size_t total) {
        std::string path = base;
        slashes.push_back(total);
        for (const size_t end : slashes) {
            while (end - path.size() > 201) path += "/" + std::string(200, 'n');
            path += "/" + std::string(end - path.size() - 1, 'n');
        }
        return path;
    };
    struct Case {
        const char* what;
        std::vector<size_t> slashes;
        size_t total;
    };
    const Case cases[] = {
        {"one byte short of PATH_MAX", {}, kMax - 1},
        {"exactly PATH_MAX", {}, kMax},
        {"one byte over", {}, kMax + 1},
        {"a name ending one byte past the longest piece", {kMax}, kMax + 100},
        {"the longest piece, then exactly PATH_MAX", {kMax - 1}, 2 * kMax},
    };
    int64_t size = 1000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string base = tree / std::to_string(size);
        const std::string path = pathWith(base, c.slashes, c.total);
        ASSERT_EQ(path.size(), c.total);
        for (const size_t at : c.slashes) ASSERT_EQ(path[at], '/');
        tree.file(path.substr(tree.root().size() + 1), ++size);

        const int fd = platform::openAnyLength(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        ASSERT_GE(fd, 0) << std::strerror(errno);
        struct stat opened {};
        ASSERT_EQ(::fstat(fd, &opened), 0);
        ::close(fd);
        EXPECT_EQ(opened.st_size, size);
        struct stat examined {};
        ASSERT_EQ(platform::lstatAnyLength(path.c_str(), &examined), 0) << std::strerror(errno);
        EXPECT_EQ(examined.st_ino, opened.st_ino);
    }
}
