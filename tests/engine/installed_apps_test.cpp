/*
 * Checks how AppUninstaller finds app bundles in a system and a home Applications folder, what it
 * reports about them, and how it measures the space a tree occupies. The listing tests write
 * bundles into a temporary directory and pass a Roots value that points the system places there.
 * The same fixtures are then read two ways: installedApps walks the folders, while app reads a
 * single path, and both give a name, an identifier and a refusal reason. The size tests compare
 * treeSize with block counts taken straight from lstat. Tests that need files build their own
 * tree, so none depends on what another left behind.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

#include "fixtures/fixture_tree.h"
#include "fixtures/found.h"
#include "fixtures/projections.h"
#include "fixtures/property_lists.h"
#include "fixtures/temp_dir.h"
#include "fixtures/trash_home.h"
#include "tools/app_uninstaller.h"
#include "tools/property_list.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace {

// Puts the identifier in front of the other entries; `more` is taken by value, so the caller's
// list stays as it was. An empty identifier still writes the key, which differs from leaving the
// key out: Empty.app and NoID.app cover the two cases.
std::vector<PlistEntry> identified(const std::string& identifier, std::vector<PlistEntry> more = {}) {
    more.insert(more.begin(), {"CFBundleIdentifier", plistString(identifier)});
    return more;
}

// Reads st_blocks, which Linux counts in units of 512 bytes whatever the file system's block size,
// so sparse files show what they occupy. lstat makes a link report its own blocks. A failure gives
// -1, which no real file can have, so a missing fixture cannot pass for an empty one.
int64_t allocatedBytes(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? static_cast<int64_t>(st.st_blocks) * 512 : -1;
}

// The extra 250,000,000 ns are a quarter second, which a double holds exactly beside a ten-digit
// count of seconds, so the test can expect 1700000000.25. UTIME_OMIT leaves the modification time
// alone. A failed ASSERT here returns from this helper only; the calling test goes on.
void setAccessTime(const std::string& path, time_t seconds) {
    struct timespec times[2] = {{seconds, 250'000'000}, {0, UTIME_OMIT}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
}

// A system Applications folder (given through the roots value) and a home one, with every shape of entry
// the listing treats differently.
struct AppFolders {
    // Declared first because the members below are initialised from it in order of declaration; it
    // is also destroyed last.
    TempDir tmp;
    std::string home = tmp / "home";
    // The Linux system places are an empty folder here, so that the machine's own apps stay out.
    AppUninstaller::Roots roots{tmp / "system/Applications", tmp / "linux"};
    // Copied from the roots value so that the bundles are written to the very folder the listing
    // is told to read.
    std::string system = roots.applications;
    std::string user = home + "/Applications";

    // Writes bundles that must be listed next to near misses that must not be. From the system
    // folder the listing leaves out .Secret.app at the top level, Terminal.app inside Utilities,
    // Deep.app two folders down and Inner.app inside another bundle. An added bundle that gets
    // listed also changes the expected rows and the count of 13 in the tests below.
    AppFolders() {
        writeInfoPlist(system + "/Name.app",
                       identified("com.vendor.name", {{"CFBundleShortVersionString", plistString("2.1")}}));
        // Tool 10 and Tool 9 exist for the sort: compared character by character, "Tool 10" would
        // come before "Tool 9".
        writeInfoPlist(system + "/Tool 10.app", identified("com.vendor.tool10"), /*binary=*/true);
        // The value is a raw plist fragment instead of a plistString, so the version has the wrong
        // type. The app must still be listed, only without a version.
        writeInfoPlist(
            system + "/Tool 9.app",
            identified("com.vendor.tool9", {{"CFBundleShortVersionString", "<integer>9</integer>"}}));
        // The display name differs from the file name in case only, which shows that the listed
        // name comes from the plist when one is given.
        writeInfoPlist(system + "/zoom.app",
                       identified("com.vendor.zoom", {{"CFBundleDisplayName", plistString("Zoom")}}));
        writeInfoPlist(system + "/alpha.app", identified("com.vendor.alpha"), true);
        // An empty display name must not give an empty name: the expected rows show the file name
        // without its extension instead.
        writeInfoPlist(system + "/Display.app",
                       identified("com.vendor.display", {{"CFBundleDisplayName", plistString("")}}));
        // A bundle and a folder that share the name Utilities: the bundle is listed, the contents
        // of the folder are not.
        writeInfoPlist(system + "/Utilities.app", identified("com.vendor.utilities"));
        writeInfoPlist(system + "/Utilities/Terminal.app", identified("com.apple.Terminal"));
        writeInfoPlist(system + "/.Secret.app", identified("com.vendor.secret"));
        // One folder below the top is still searched, and there a name with a leading dot does not
        // hide a bundle: both Helper and .Hidden are expected.
        writeInfoPlist(system + "/Suite/Helper.app", identified("com.vendor.helper"), true);
        writeInfoPlist(system + "/Suite/.Hidden.app", identified("com.vendor.hidden"));
        writeInfoPlist(system + "/Suite/Extras/Deep.app", identified("com.vendor.deep"));
        writeInfoPlist(system + "/Suite/Outer.app/Inner.app", identified("com.vendor.inner"));
        // A plain file with the bundle extension, so the name alone cannot qualify an entry.
        writeFile(system + "/Fake.app", "not a bundle");
        writeInfoPlist(system + "/Empty.app", identified(""));
        writeInfoPlist(system + "/NoID.app", {{"CFBundleName", plistString("NoID")}});
        writeInfoPlist(system + "/NumberID.app", {{"CFBundleIdentifier", "<integer>1</integer>"}});
        writeFile(system + "/Readme.txt", "x");
        // A subfolder reached through a symbolic link is looked into.
        writeInfoPlist(tmp / "elsewhere/Far.app", identified("com.vendor.far"));
        ::symlink((tmp / "elsewhere").c_str(), (system + "/Linked").c_str());

        // Same file name as the system app but another identifier. Both rows must appear, so apps
        // may not be merged by name.
        writeInfoPlist(user + "/Name.app", identified("com.other.name"), true);
        writeInfoPlist(user + "/Chess.app", identified("com.apple.Chess"));
        // Also has a com.apple identifier, like Chess, but carries a store receipt. Chess is
        // refused as part of macOS while this one has no refusal, so the receipt decides between
        // them.
        writeInfoPlist(user + "/Store.app", identified("com.apple.Store"));
        writeFile(user + "/Store.app/Contents/_MASReceipt/receipt", "r");
        writeInfoPlist(user + "/Utilities/Other.app", identified("com.vendor.other"));
        writeFileOfSize(user + "/Chess.app/Contents/MacOS/Chess", 100'000);
    }
};

}  // namespace

TEST(InstalledApps, AppFoldersComeFromTheRootsValue) {
    EXPECT_EQ(AppUninstaller::appFolders("/home/ann"),
              (std::vector<std::string>{"/Applications", "/home/ann/Applications"}));
    EXPECT_EQ(AppUninstaller::appFolders("/home/ann", {"/srv/Applications"}),
              (std::vector<std::string>{"/srv/Applications", "/home/ann/Applications"}));
    // The guards follow the same value.
    AppUninstaller::Roots roots{"/srv/Applications"};
    EXPECT_TRUE(AppUninstaller::isAppBundleLocation("/srv/Applications/Tool.app", "/home/ann", roots));
    EXPECT_FALSE(AppUninstaller::isAppBundleLocation("/Applications/Tool.app", "/home/ann", roots));
    EXPECT_FALSE(AppUninstaller::isAppBundleLocation("/srv/Applications/Tool.app", "/home/ann"));
    // The same depth below an Applications folder gives two reasons: inside the configured folder
    // the place is right but the path is not an app's, outside it the place itself is refused.
    EXPECT_EQ(AppUninstaller::bundleRefusal("/srv/Applications/a/b/Tool.app", "/home/ann", roots),
              "Not an app");
    EXPECT_EQ(AppUninstaller::bundleRefusal("/Applications/a/b/Tool.app", "/home/ann", roots),
              "Only apps in Applications can be removed");
}

// The expected order ignores case (alpha, Chess, Display), compares digits as numbers (9 before
// 10) and puts the system app first when two names are equal.
TEST(InstalledApps, ListsBothFoldersInTheFindersOrder) {
    AppFolders f;
    auto apps = AppUninstaller::installedApps(f.home, false, f.roots);

    using Row = std::pair<std::string, std::string>;
    std::vector<Row> rows;
    for (const auto& app : apps) rows.emplace_back(app.name, app.path);
    const std::vector<Row> expected = {
        {".Hidden", f.system + "/Suite/.Hidden.app"},
        {"alpha", f.system + "/alpha.app"},
        {"Chess", f.user + "/Chess.app"},
        {"Display", f.system + "/Display.app"},
        {"Far", f.system + "/Linked/Far.app"},
        {"Helper", f.system + "/Suite/Helper.app"},
        {"Name", f.system + "/Name.app"},
        {"Name", f.user + "/Name.app"},
        {"Store", f.user + "/Store.app"},
        {"Tool 9", f.system + "/Tool 9.app"},
        {"Tool 10", f.system + "/Tool 10.app"},
        {"Utilities", f.system + "/Utilities.app"},
        {"Zoom", f.system + "/zoom.app"},
    };
    EXPECT_EQ(rows, expected);

    // Returns a copy, and a default InstalledApp after recording a failure, so one missing path
    // does not stop the checks that follow.
    auto find = [&](const std::string& path) {
        for (const auto& app : apps)
            if (app.path == path) return app;
        ADD_FAILURE() << path;
        return InstalledApp{};
    };
    InstalledApp name = find(f.system + "/Name.app");
    EXPECT_EQ(name.bundleID, "com.vendor.name");
    EXPECT_EQ(name.version, "2.1");
    EXPECT_EQ(name.refusal, std::nullopt);
    EXPECT_FALSE(name.fromAppStore);
    EXPECT_EQ(find(f.system + "/Tool 9.app").version, std::nullopt);  // a number, not a string
    EXPECT_EQ(find(f.user + "/Name.app").bundleID, "com.other.name");
    EXPECT_EQ(find(f.user + "/Chess.app").refusal, "Part of macOS");
    // Reached through a linked folder: the move would refuse it, so it is listed as refused.
    EXPECT_EQ(find(f.system + "/Linked/Far.app").refusal, "Not an app");
    InstalledApp store = find(f.user + "/Store.app");
    EXPECT_TRUE(store.fromAppStore);
    EXPECT_EQ(store.refusal, std::nullopt);
    // The second argument of installedApps was false, which skips measuring, so the size stays 0
    // even for Chess with its 100,000-byte file.
    for (const auto& app : apps) EXPECT_EQ(app.size, 0) << app.path;

    // Without the roots value the system folder is the real /Applications, which this listing does not use.
    for (const auto& app : AppUninstaller::installedApps(f.home, false))
        EXPECT_FALSE(app.path.starts_with(f.system)) << app.path;
}

// A bundle that is a link, or lies in a linked folder, is offered only as the trash guard would judge it:
// listed, with the guard's reason, never as removable.
TEST(InstalledApps, LinkedBundlesCarryTheGuardsReason) {
    TrashHome home;
    const std::string apps = home / "Applications";
    writeInfoPlist(apps + "/Tool.app", identified("com.vendor.tool"));
    writeInfoPlist(home / "elsewhere/Far.app", identified("com.vendor.far"));
    writeInfoPlist(home / "elsewhere/Suite/Near.app", identified("com.vendor.near"));
    ASSERT_EQ(::symlink((home / "elsewhere/Far.app").c_str(), (apps + "/Alias.app").c_str()), 0);
    ASSERT_EQ(::symlink((home / "elsewhere/Suite").c_str(), (apps + "/Suite").c_str()), 0);
    const TrashService service = home.service();

    // Both system places name a folder that is never created, so the rows come from the home
    // folder alone.
    const auto listed = AppUninstaller::installedApps(home.home(), false, {home / "none", home / "none"});
    std::vector<std::pair<std::string, std::optional<std::string>>> refusals;
    for (const auto& app : listed) {
        refusals.emplace_back(app.name, app.refusal);
        // Asks the trash service about the same path, so that listing and guard cannot drift
        // apart. The fixed table below is needed as well: this loop would pass on an empty
        // listing, or if both sides gave the same wrong answer.
        EXPECT_EQ(app.refusal, service.refusal(app.path, TrashService::Origin::application)) << app.path;
    }
    // The linked bundle is named after the link, Alias, and not after its target, Far.app.
    const decltype(refusals) expected = {
        {"Alias", "Not an app"}, {"Near", "Not an app"}, {"Tool", std::nullopt}};
    EXPECT_EQ(refusals, expected);
}

TEST(InstalledApps, SizesAndAccessDates) {
    AppFolders f;
    setAccessTime(f.user + "/Chess.app", 1'700'000'000);
    auto chess = AppUninstaller::app(f.user + "/Chess.app", f.home, false);
    ASSERT_TRUE(chess);
    ASSERT_TRUE(chess->lastUsed);
    EXPECT_DOUBLE_EQ(*chess->lastUsed, 1'700'000'000.25);
    EXPECT_EQ(chess->size, 0);
    EXPECT_EQ(chess->id(), f.user + "/Chess.app");

    auto apps = AppUninstaller::installedApps(f.home, true, f.roots);
    // Stops here on a wrong count, since the loop below would prove nothing over an empty list.
    ASSERT_EQ(apps.size(), 13u);
    for (const auto& app : apps) {
        EXPECT_EQ(app.size, AppUninstaller::treeSize(app.path)) << app.path;
        EXPECT_GT(app.size, 0) << app.path;
    }
    EXPECT_GT(found(AppUninstaller::app(f.user + "/Chess.app", f.home, true), "Chess.app").size, 100'000);
}

TEST(InstalledApps, ReadsOneBundle) {
    AppFolders f;
    struct Case {
        std::string path;
        std::optional<std::string> name;  // nothing: not an app
    };
    // The last path holds a null byte after a valid bundle path. Passed on as a C string it would
    // end at Name.app and read as that app, so it has to be rejected. It is built with
    // std::string(1, '\0') because a literal would be cut at the null.
    const std::vector<Case> cases = {
        {f.system + "/Name.app", "Name"},
        {f.system + "/Name.app/", "Name"},
        {f.system + "/Display.app", "Display"},
        {f.system + "/zoom.app", "Zoom"},
        {f.system + "/Suite/.Hidden.app", ".Hidden"},
        {f.system + "/Fake.app", std::nullopt},
        {f.system + "/Empty.app", std::nullopt},
        {f.system + "/NoID.app", std::nullopt},
        {f.system + "/NumberID.app", std::nullopt},
        {f.system + "/Absent.app", std::nullopt},
        {f.system, std::nullopt},
        {"", std::nullopt},
        {f.system + "/Name.app" + std::string(1, '\0') + "x", std::nullopt},
    };
    for (const auto& c : cases) {
        auto app = AppUninstaller::app(c.path, f.home, false, f.roots);
        EXPECT_EQ(app ? std::optional(app->name) : std::nullopt, c.name) << c.path;
    }
    // Outside the Applications folders an app still reads, with the refusal that says so.
    writeInfoPlist(f.tmp / "Downloads/Tool.app", identified("com.vendor.tool"));
    auto downloaded = AppUninstaller::app(f.tmp / "Downloads/Tool.app", f.home, false, f.roots);
    ASSERT_TRUE(downloaded);
    EXPECT_EQ(downloaded->refusal, "Only apps in Applications can be removed");
}

// Info.plist files that are cut short, nested without end, cross-referenced into an explosion, huge, or not
// files at all are left out of the listing; the rest of the listing is unaffected.
TEST(InstalledApps, DamagedInfoPlistsAreLeftOut) {
    TempDir tmp;
    std::string home = tmp / "home";
    std::string apps = home + "/Applications";
    const auto entries =
        identified("com.vendor.tool", {{"CFBundleDisplayName", plistString("Tool")},
                                       {"CFBundleShortVersionString", plistString("1.0")},
                                       {"LSItems", "<array><dict><key>a</key><true/></dict></array>"}});
    for (bool binary : {false, true}) {
        std::string whole = binary ? binaryPlist(entries) : xmlPlist(entries);
        // Tries each proper prefix, the empty file included. A prefix may still be readable, for
        // instance when only trailing bytes are lost, so an app is allowed; but if one is
        // returned, its identifier must be the full one and not a shortened piece.
        for (size_t length = 0; length < whole.size(); ++length) {
            writeFile(apps + "/Cut.app/Contents/Info.plist", whole.substr(0, length));
            auto app = AppUninstaller::app(apps + "/Cut.app", home, false);
            if (app) {
                EXPECT_EQ(app->bundleID, "com.vendor.tool") << binary << " " << length;
            }
        }
        writeFile(apps + "/Cut.app/Contents/Info.plist", whole);
        // Without this check the loop above could pass merely because the plist was never
        // readable.
        ASSERT_TRUE(AppUninstaller::app(apps + "/Cut.app", home, false));
    }
    ::unlink((apps + "/Cut.app/Contents/Info.plist").c_str());

    std::string deepXML;
    // Opens 300,000 dictionaries and closes none, 18 characters each or about 5.4 MB. A parser
    // that recurses once per level would risk running out of stack.
    for (int i = 0; i < 300'000; ++i) deepXML += "<dict><key>k</key>";
    writeInfoPlist(apps + "/DeepXML.app", identified("com.vendor.deep", {{"a", deepXML}}));
    writeFile(apps + "/DeepBinary.app/Contents/Info.plist",
              nestedBinaryPlist("com.vendor.deep", 200'000, false));
    writeFile(apps + "/Bomb.app/Contents/Info.plist", nestedBinaryPlist("com.vendor.bomb", 64, true));
    // The string alone is as long as kMaxBytes, so the markup around it takes the file over the
    // limit.
    writeInfoPlist(
        apps + "/Huge.app",
        identified("com.vendor.huge", {{"Blob", plistString(std::string(PropertyList::kMaxBytes, 'x'))}}));
    makeDirs(apps + "/Fifo.app/Contents");
    // Opening a FIFO for reading normally blocks until a writer appears, and none ever does here:
    // a reader that opens it plainly would hang the test.
    ASSERT_EQ(::mkfifo((apps + "/Fifo.app/Contents/Info.plist").c_str(), 0600), 0);
    makeDirs(apps + "/Device.app/Contents");
    // Device 1,5 is Linux's /dev/zero, which never reaches an end of file. Creating a device node
    // needs privileges, so without them a FIFO stands in, which is still not a regular file behind
    // a link.
    if (!makeCharDevice(tmp / "zero", 1, 5)) {
        ASSERT_EQ(::mkfifo((tmp / "zero").c_str(), 0600), 0);
    }
    ASSERT_EQ(::symlink((tmp / "zero").c_str(), (apps + "/Device.app/Contents/Info.plist").c_str()), 0);
    makeDirs(apps + "/Loop.app/Contents");
    // The link names itself, so resolving it fails with ELOOP.
    ASSERT_EQ(::symlink("Info.plist", (apps + "/Loop.app/Contents/Info.plist").c_str()), 0);
    writeInfoPlist(apps + "/Good.app", identified("com.vendor.good"));

    // Good is the one sound bundle among the damaged ones: finding it, and nothing else, shows
    // that no bad plist ends the walk early.
    auto listed = AppUninstaller::installedApps(home, false, {"/Applications", tmp / "linux"});
    EXPECT_EQ(projected(listed, &InstalledApp::name), std::vector<std::string>{"Good"});
}

TEST(TreeSize, MeasuresAllocatedBytes) {
    TempDir tmp;
    makeDirs(tmp / "tree");
    FixtureTree tree(tmp / "tree");
    tree.file("big", 1'000'000)
        .file("a/one", 20'000)
        .file("a/b/two", 30'000)
        .hardLink("a/one", "a/b/one-again")
        .sparse("a/sparse", 100'000'000)
        .symlink(tree / "big", "a/link-to-big")
        .folder("a/empty");

    EXPECT_EQ(AppUninstaller::treeSize(tmp / "absent"), 0);
    EXPECT_EQ(AppUninstaller::treeSize(tree / "big"), allocatedBytes(tree / "big"));
    // A link measures its own blocks, never its target's.
    EXPECT_EQ(AppUninstaller::treeSize(tree / "a/link-to-big"), allocatedBytes(tree / "a/link-to-big"));
    EXPECT_LT(AppUninstaller::treeSize(tree / "a/link-to-big"), 1'000'000);
    // A sparse file counts what it occupies, not its length.
    EXPECT_EQ(AppUninstaller::treeSize(tree / "a/sparse"), allocatedBytes(tree / "a/sparse"));
    EXPECT_LT(AppUninstaller::treeSize(tree / "a/sparse"), 1'000'000);
    // Folders add nothing; a hard link counts once per link met.
    int64_t expected = allocatedBytes(tree / "a/one") * 2 + allocatedBytes(tree / "a/b/two") +
                       allocatedBytes(tree / "a/sparse") + allocatedBytes(tree / "a/link-to-big");
    // For "a" the sum has "one" twice, for a/one and a/b/one-again, then "two", the sparse file
    // and the link's own blocks. The root adds only "big".
    EXPECT_EQ(AppUninstaller::treeSize(tree / "a"), expected);
    EXPECT_EQ(AppUninstaller::treeSize(tree.root()), expected + allocatedBytes(tree / "big"));
    // A link given as the path is not followed even when it points to a folder.
    tree.symlink(tree / "a", "link-to-a");
    EXPECT_EQ(AppUninstaller::treeSize(tree / "link-to-a"), allocatedBytes(tree / "link-to-a"));
}

// The walk checks the entry count before each folder, so the folder in hand is counted whole and the
// deeper ones are left out.
TEST(TreeSize, StopsListingAtTheEntryLimit) {
    TempDir tmp;
    makeDirs(tmp / "tree");
    FixtureTree tree(tmp / "tree");
    // The sizes differ, so each sum in the table shows which folders were counted.
    tree.file("f", 10'000).file("d/g1", 20'000).file("d/g2", 30'000).file("d/e/h", 40'000);
    const int64_t f = allocatedBytes(tree / "f"),
                  g = allocatedBytes(tree / "d/g1") + allocatedBytes(tree / "d/g2"),
                  h = allocatedBytes(tree / "d/e/h");
    struct Case {
        int64_t limit;
        int64_t expected;
    };
    // Listing the root meets two entries, f and d; listing d adds g1, g2 and e, making five. Limit
    // 2 therefore stops before d and gives f, limit 3 still enters d because 2 is below 3, limit 5
    // stops before e, and limit 6 reaches h. Limit 0 stops before the root itself.
    const std::vector<Case> cases = {
        {0, 0},
        {1, f},
        {2, f},
        {3, f + g},
        {5, f + g},
        {6, f + g + h},
        {AppUninstaller::kTreeSizeEntryLimit, f + g + h},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AppUninstaller::treeSize(tree.root(), c.limit), c.expected) << c.limit;
}

// A folder on another file system below the measured one is never entered. Needs a private mount
// namespace, which a child can make when the test runs as root.
TEST(TreeSize, StaysOnTheMeasuredDevice) {
    TempDir tmp;
    makeDirs(tmp / "tree");
    FixtureTree tree(tmp / "tree");
    tree.file("own", 50'000).folder("mounted");
    const int64_t own = allocatedBytes(tree / "own");
    // The child reports through its exit status: 77 means the mounts could not be made and becomes
    // a skip, 2 means the fixture file occupies nothing, 3 and 1 mean a wrong size for the mounted
    // folder or for the whole tree.
    int status = runInChild([&] {
        if (::unshare(CLONE_NEWNS) != 0) return 77;
        // A new namespace can inherit shared propagation, so everything is made private first;
        // otherwise the tmpfs mount could spread back to the parent's namespace.
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return 77;
        if (::mount("corvalen-test", (tree / "mounted").c_str(), "tmpfs", 0, "size=4m") != 0) return 77;
        writeFileOfSize(tree / "mounted/other", 200'000);
        // If the file occupied no blocks, the last comparison would hold even when the walk
        // entered the mount.
        if (allocatedBytes(tree / "mounted/other") <= 0) return 2;
        // Started at the mount point, the walk must count the file: the device that matters is
        // that of the folder being measured, and mounts as such are not refused.
        if (AppUninstaller::treeSize(tree / "mounted") != allocatedBytes(tree / "mounted/other")) return 3;
        return AppUninstaller::treeSize(tree.root()) == own ? 0 : 1;
    });
    if (status == 77) GTEST_SKIP() << "no private mount namespace here";
    EXPECT_EQ(status, 0);
}
