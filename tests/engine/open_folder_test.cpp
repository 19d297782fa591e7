#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "fixtures/temp_dir.h"
#include "platform/open_folder.h"
#include "platform/syscalls.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace open_folder_test {

// What the test does when the walk opens a component by this name (without openat2).
std::string swapAt;
std::string swapFolder;
std::string swapLink;

// With openat2 and, as on a kernel without it, one component at a time: a link anywhere on the way is never
// followed, and a folder named otherwise once opened is no folder of that path.
TEST(OpenFolder, FoldersAreOpenedWithoutFollowingAnyLink) {
    TempDir tmp;
    makeDirs(tmp / "real/inner");
    makeDirs(tmp / "other/inner");
    ASSERT_EQ(::symlink((tmp / "other").c_str(), (tmp / "link").c_str()), 0);
    ASSERT_EQ(::symlink((tmp / "other/inner").c_str(), (tmp / "real/inner-link").c_str()), 0);
    writeFile(tmp / "real/file", "x");

    struct Case {
        std::string path;
        int error;  // 0: opens, and names that folder
    };
    const std::vector<Case> cases = {
        {tmp / "real/inner", 0},
        {tmp / "real", 0},
        {"/", 0},
        {tmp / "real/inner/", 0},
        {tmp / "link/inner", ELOOP},
        {tmp / "link", ELOOP},
        {tmp / "real/inner-link", ELOOP},
        {tmp / "real/file", ENOTDIR},
        {tmp / "real/absent", ENOENT},
        {tmp / "real/../real", EINVAL},
        {tmp / "real/./inner", EINVAL},
        {"relative/path", EINVAL},
        {"", EINVAL},
    };
    for (bool openat2 : {true, false}) {
        platform::Syscalls calls = platform::realSyscalls();
        if (!openat2) calls.openNoLinks = [](int, const char*, int) { return errno = ENOSYS, -1; };
        platform::ScopedSyscalls scoped(calls);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.path + (openat2 ? " (openat2)" : " (walk)"));
            errno = 0;
            const int fd = platform::openFolderWithoutLinks(c.path);
            if (c.error == 0) {
                ASSERT_GE(fd, 0) << errno;
                std::string expected = c.path;
                if (expected.size() > 1 && expected.back() == '/') expected.pop_back();
                EXPECT_EQ(platform::pathOfOpenFolder(fd), expected);
                ::close(fd);
                continue;
            }
            EXPECT_EQ(fd, -1);
            // A link met by the walk with O_NOFOLLOW | O_DIRECTORY is "not a folder".
            if (c.error == ELOOP && !openat2) {
                EXPECT_TRUE(errno == ELOOP || errno == ENOTDIR) << errno;
            } else {
                EXPECT_EQ(errno, c.error);
            }
        }

        struct stat st {};
        EXPECT_EQ(platform::lstatWithoutLinks(tmp / "real/inner-link", &st), 0);
        EXPECT_TRUE(S_ISLNK(st.st_mode));
        EXPECT_EQ(platform::lstatWithoutLinks(tmp / "link/inner", &st), -1);
    }

    // A folder on the way swapped for a link while the walk goes on: the walk refuses it, or the opened
    // folder is no longer named so.
    swapFolder = tmp / "real";
    swapLink = tmp / "real.link";
    ASSERT_EQ(::symlink((tmp / "other").c_str(), swapLink.c_str()), 0);
    for (const char* at : {"real", "inner"}) {
        SCOPED_TRACE(at);
        swapAt = at;
        platform::Syscalls calls = platform::realSyscalls();
        calls.openNoLinks = [](int, const char*, int) { return errno = ENOSYS, -1; };
        calls.openat = [](int folder, const char* path, int flags, mode_t mode) {
            if (path == swapAt) {
                ::rename(swapFolder.c_str(), (swapFolder + ".moved").c_str());
                ::rename(swapLink.c_str(), swapFolder.c_str());
            }
            return ::openat(folder, path, flags, mode);
        };
        {
            platform::ScopedSyscalls scoped(calls);
            errno = 0;
            EXPECT_EQ(platform::openFolderWithoutLinks(tmp / "real/inner"), -1);
            EXPECT_TRUE(errno == ELOOP || errno == ENOTDIR) << errno;
        }
        ASSERT_EQ(::rename(swapFolder.c_str(), swapLink.c_str()), 0);
        ASSERT_EQ(::rename((swapFolder + ".moved").c_str(), swapFolder.c_str()), 0);
    }
}

}  // namespace open_folder_test
