// Items with another file system mounted inside them never go to the Trash: emptying it would delete the
// mounted files. The check is judged on mount tables given as text, and once for real on a bind mount in a
// child with its own mount namespace.
#include <gtest/gtest.h>

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>

#include "actions/trash_service.h"
#include "fixtures/temp_dir.h"
#include "fixtures/trash_home.h"
#include "platform/mount_info.h"

using namespace corvalen;
using namespace corvalen::testing;
using Origin = TrashService::Origin;

namespace {

const std::string kMountInside = "Another file system is mounted inside — Corvalen never moves it";

// One mountinfo line for a mount point (its spaces escaped as the kernel writes them).
std::string mountLine(int id, const std::string& point) {
    std::string escaped;
    for (char c : point) escaped += c == ' ' ? std::string("\\040") : std::string(1, c);
    return std::to_string(id) + " 1 8:1 / " + escaped + " rw,relatime shared:1 - ext4 /dev/sda1 rw\n";
}

TrashService::MountReader tableOf(const std::vector<std::string>& points) {
    std::string text = mountLine(1, "/");
    int id = 2;
    for (const auto& point : points) text += mountLine(id++, point);
    return [text] { return std::optional(platform::parseMountInfo(text)); };
}

constexpr double kMountNow = 1'765'612'345.678;

}  // namespace

TEST(MountInfo, MountAtOrBelowAPath) {
    const auto entries = platform::parseMountInfo(mountLine(1, "/") + mountLine(2, "/home") +
                                                  mountLine(3, "/home/ann/app/node_modules/.cache/big disk") +
                                                  mountLine(4, "/home/ann/file.img"));
    const std::vector<std::pair<std::string, bool>> cases = {
        {"/home/ann/app/node_modules", true},
        {"/home/ann/app", true},
        {"/home/ann/app/node_modules/.cache/big disk", true},  // the mount point itself
        {"/home/ann/file.img", true},                          // a file bound over a file
        {"/home/ann/app/node_modules/.cache/big", false},      // a name that only begins like it
        {"/home/ann/app/node_modules/.bin", false},
        {"/home/ann/file", false},
        {"/home/ann/other", false},
        {"/", true},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(platform::hasMountAtOrBelow(entries, path), expected) << path;
    EXPECT_FALSE(platform::hasMountAtOrBelow({}, "/home/ann"));
}

// The guard and the move refuse such an item for every origin, from the mount table they are given.
TEST(TrashGuard, MountInsideIsRefusedForEveryOriginAndNeverMoves) {
    TrashHome home;
    const std::string modules = home / "code/app/node_modules";
    writeFile(modules + "/.cache/disk/data.bin", "mounted files");
    writeFile(home / "Applications/Tool.app/Contents/Info.plist", infoPlist("com.vendor.tool"));
    makeDirs(home / "Applications/Tool.app/Contents/Resources/share");
    makeDirs(home / "Library/Caches/com.vendor.app/blobs");
    makeDirs(home / "code/other/node_modules");
    home.recognised->insert({modules, home / "code/other/node_modules"});

    TrashService service(
        home.home(), home.store(), nullptr,
        [known = home.recognised](std::string_view path) { return known->contains(std::string(path)); },
        home.trashFolder(),
        tableOf({modules + "/.cache/disk", home / "Applications/Tool.app/Contents/Resources/share",
                 home / "Library/Caches/com.vendor.app/blobs"}));

    const std::vector<std::tuple<std::string, Origin, std::optional<std::string>>> cases = {
        {modules, Origin::suggestion, kMountInside},
        {modules + "/", Origin::suggestion, kMountInside},
        {home / "code/app", Origin::userChoice, kMountInside},
        {modules + "/.cache/disk", Origin::userChoice, kMountInside},
        {home / "Applications/Tool.app", Origin::application, kMountInside},
        {home / "Library/Caches/com.vendor.app", Origin::appLeftover, kMountInside},
        {home / "code/other/node_modules", Origin::suggestion, std::nullopt},
    };
    for (const auto& [path, origin, expected] : cases)
        EXPECT_EQ(service.refusal(path, origin), expected) << path;

    auto outcome = service.trash(
        {{modules, 13, Origin::suggestion}, {home / "Applications/Tool.app", 1, Origin::application}},
        "AI agent", kMountNow);
    EXPECT_TRUE(outcome.moved.empty());
    EXPECT_EQ(outcome.failed, (std::vector<TrashFailure>{{modules, kMountInside},
                                                         {home / "Applications/Tool.app", kMountInside}}));
    EXPECT_EQ(readFile(modules + "/.cache/disk/data.bin"), "mounted files");
    EXPECT_TRUE(home.trashedNames().empty());

    // Without a mount table nothing can be ruled out, so nothing moves.
    TrashService blind(home.home(), home.store(), nullptr, nullptr, home.trashFolder(),
                       [] { return std::optional<std::vector<platform::MountInfoEntry>>(); });
    EXPECT_EQ(blind.refusal(home / "code/other/node_modules", Origin::userChoice),
              "Couldn't check for file systems mounted inside — left in place");
}

// A real bind mount below node_modules, as root in a child of its own mount namespace: the move is refused,
// and the mounted files are still there.
TEST(TrashGuard, RealBindMountInsideASuggestionStaysPut) {
    TrashHome home;
    const std::string modules = home / "code/app/node_modules";
    const std::string outside = home / "elsewhere";
    writeFile(outside + "/precious.txt", "not ours to delete");
    makeDirs(modules + "/.cache/mounted");
    writeFile(modules + "/index.js", "x");
    home.recognised->insert(modules);

    constexpr int kCannotMount = 77;
    int status = runInChild([&] {
        if (::unshare(CLONE_NEWNS) != 0) return kCannotMount;
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return kCannotMount;
        if (::mount(outside.c_str(), (modules + "/.cache/mounted").c_str(), nullptr, MS_BIND, nullptr) != 0)
            return kCannotMount;
        auto service = home.service();
        if (service.refusal(modules, Origin::suggestion) != kMountInside) return 1;
        auto outcome = service.trash({{modules, 1, Origin::suggestion}}, std::nullopt, kMountNow);
        if (!outcome.moved.empty()) return 2;
        if (outcome.failed.size() != 1 || outcome.failed[0].reason != kMountInside) return 3;
        if (readFile(modules + "/.cache/mounted/precious.txt") != "not ours to delete") return 4;
        if (!home.trashedNames().empty()) return 5;
        return 0;
    });
    if (status == kCannotMount) GTEST_SKIP() << "no permission for a private mount namespace here";
    EXPECT_EQ(status, 0);
    EXPECT_EQ(readFile(outside + "/precious.txt"), "not ours to delete");
    EXPECT_TRUE(exists(modules + "/index.js"));
}
