/*
 * Checks which leftovers of removed apps are reported and how they are grouped, named and sized.
 * Each test builds a home folder in a temporary directory, sets the change times by hand and calls
 * AppUninstaller::orphans with a fixed present and a quiet period of 14 days. Items go to a group
 * by the identifier in their name, and groups that an installed or registered app could own are
 * left out. The last two tests cover the rules for identifiers, vendors and display names without
 * touching the disk.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <dirent.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "fixtures/projections.h"
#include "fixtures/temp_dir.h"
#include "fixtures/units.h"
#include "tools/app_uninstaller.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace {

// All ages are counted back from this moment, so results do not depend on the clock of the
// machine.
constexpr double kOrphanNow = 2'000'000'000;
using corvalen::testing::kDay;

// Uses the identifier for the path and the names too, as the tests tell installed apps apart by
// identifier alone.
InstalledApp installed(const std::string& bundleID) {
    return InstalledApp{"/Applications/" + bundleID + ".app",
                        bundleID,
                        bundleID,
                        std::nullopt,
                        0,
                        false,
                        std::nullopt,
                        std::nullopt};
}

// Sets access and change time in whole seconds, dropping any fraction. For a link the time of the
// link itself is set, not that of its target.
void setModified(const std::string& path, double seconds) {
    struct timespec times[2] = {{static_cast<time_t>(seconds), 0}, {static_cast<time_t>(seconds), 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

// Returns the names in the order readdir gives them, which is not sorted and depends on the file
// system. Tests that rely on which entry comes first ask here instead of assuming an order. A
// folder that cannot be opened gives an empty list.
std::vector<std::string> listingOrder(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    while (dirent* entry = dir ? ::readdir(dir) : nullptr) {
        std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    if (dir) ::closedir(dir);
    return names;
}

// A home folder in a temporary directory. The members are initialised in the order they are
// declared and each builds on the one before, so that order must stay. `library` ends in a slash,
// so relative paths are simply appended.
struct Library {
    TempDir tmp;
    std::string home = tmp / "home";
    std::string library = home + "/Library/";

    // A file of `bytes` below Library, last changed `days` ago.
    std::string file(const std::string& relative, double days, int64_t bytes = 1000) {
        writeFileOfSize(library + relative, bytes);
        // The time is set after writing, because writing would set it to the real present again.
        setModified(library + relative, kOrphanNow - days * kDay);
        return library + relative;
    }
    // A folder holding one file, both last changed `days` ago.
    std::string folder(const std::string& relative, double days, int64_t bytes = 1000) {
        file(relative + "/content", days, bytes);
        // Creating the file inside changed the folder's own time, so the folder is dated last.
        setModified(library + relative, kOrphanNow - days * kDay);
        return library + relative;
    }
    // Runs the search with the 14-day quiet period; without arguments no app counts as installed.
    std::vector<OrphanGroup> orphans(
        const std::vector<InstalledApp>& installed = {},
        const AppUninstaller::AppExists& exists = AppUninstaller::launchServicesKnows) {
        return AppUninstaller::orphans(home, installed, 14, kOrphanNow, exists);
    }
    // Maps each identifier to its paths relative to Library, so expectations need not contain the
    // temporary directory.
    std::map<std::string, std::vector<std::string>> groups(const std::vector<OrphanGroup>& found) {
        std::map<std::string, std::vector<std::string>> result;
        for (const auto& group : found)
            for (const auto& leftover : group.leftovers)
                result[group.bundleID].push_back(leftover.path.substr(library.size()));
        return result;
    }
};

}  // namespace

TEST(OrphanLeftovers, OnlyItemsQuietForLongerThanTheQuietPeriod) {
    struct Case {
        double age;  // days
        bool reported;
    };
    // The period must be exceeded: exactly 14 days is not enough, 14 days and one second is. An
    // age of -1 is a change in the future and counts as recent.
    const std::vector<Case> cases = {
        {30, true}, {10, false}, {14, false}, {14 + 1 / kDay, true}, {-1, false},
    };
    for (const auto& c : cases) {
        Library f;
        std::string path = f.file("Preferences/com.vendor.gone.plist", c.age);
        auto found = f.orphans();
        if (!c.reported) {
            EXPECT_TRUE(found.empty()) << c.age;
            continue;
        }
        ASSERT_EQ(found.size(), 1u) << c.age;
        const OrphanGroup& group = found[0];
        EXPECT_EQ(group.bundleID, "com.vendor.gone");
        EXPECT_EQ(group.displayName(), "Gone");
        // setModified cuts the time to whole seconds, hence the floor.
        EXPECT_DOUBLE_EQ(group.lastModified, std::floor(kOrphanNow - c.age * kDay));
        ASSERT_EQ(group.leftovers.size(), 1u);
        EXPECT_EQ(group.leftovers[0], (AppLeftover{path, LeftoverKind::preferences,
                                                   AppUninstaller::treeSize(path), false, false}));
        EXPECT_EQ(group.size(), group.leftovers[0].size);
    }
}

// A folder counts as changed when it or one of its first 500 listed entries changed.
TEST(OrphanLeftovers, LooksAtTheFirst500EntriesOfAFolder) {
    Library f;
    const std::string cache = f.library + "Caches/com.vendor.gone";
    for (int i = 0; i < 501; ++i) writeFile(cache + "/entry" + std::to_string(i), "x");
    const auto order = listingOrder(cache);
    ASSERT_EQ(order.size(), 501u);
    // Makes the entry at this position in the listing one day old and everything else 60 days old,
    // then searches. Only times change, so the order read above stays valid between calls.
    auto withRecent = [&](size_t position) {
        for (size_t i = 0; i < order.size(); ++i)
            setModified(cache + "/" + order[i], kOrphanNow - (i == position ? 1 : 60) * kDay);
        // Creating 501 entries touched the folder itself; dating it back leaves the chosen entry
        // as the single recent change.
        setModified(cache, kOrphanNow - 60 * kDay);
        return f.orphans();
    };
    // Position 500 is the 501st entry and is not looked at, so the folder still counts as quiet.
    // Position 499 is the last one that is looked at.
    EXPECT_EQ(withRecent(500).size(), 1u);
    EXPECT_TRUE(withRecent(499).empty());
    EXPECT_TRUE(withRecent(0).empty());
    // Relies on the call just before, which left the entry at position 0 one day old.
    EXPECT_DOUBLE_EQ(AppUninstaller::latestChange(cache), kOrphanNow - 1 * kDay);
    EXPECT_EQ(AppUninstaller::latestChange(f.library + "absent"), AppUninstaller::kDistantPast);
}

TEST(OrphanLeftovers, GroupsByTheIdentifierFoundFirst) {
    {
        Library f;
        // Application Support is searched before Caches, so `com.vendor.gone` makes the group and
        // the longer `com.vendor.gone.agent` joins it.
        f.folder("Application Support/com.vendor.gone", 30);
        f.folder("Caches/com.vendor.gone.agent", 30);
        EXPECT_EQ(f.groups(f.orphans()).size(), 1u);
    }
    {
        Library f;
        // With the longer identifier found first, the shorter one does not begin with it and makes
        // a second group.
        f.folder("Application Support/com.vendor.gone.agent", 30);
        f.folder("Caches/com.vendor.gone", 30);
        auto groups = f.groups(f.orphans());
        EXPECT_EQ(groups.size(), 2u);
        EXPECT_TRUE(groups.contains("com.vendor.gone.agent"));
    }
    {
        Library f;
        f.folder("Caches/com.vendor.gone", 30);
        f.folder("Caches/com.vendor.gone.agent", 30);
        auto order = listingOrder(f.library + "Caches");
        // Both folders lie in the same place, so the listing order decides between one group and
        // two, and the expectation has to follow it.
        bool parentFirst = order.front() == "com.vendor.gone";
        EXPECT_EQ(f.groups(f.orphans()).size(), parentFirst ? 1u : 2u);
    }
    {
        // A group is only made by an item that is quiet.
        Library f;
        f.folder("Application Support/com.vendor.gone", 1);
        f.folder("Caches/com.vendor.gone.agent", 30);
        auto groups = f.groups(f.orphans());
        EXPECT_EQ(groups, (std::map<std::string, std::vector<std::string>>{
                              {"com.vendor.gone.agent", {"Caches/com.vendor.gone.agent"}}}));
    }
}

TEST(OrphanLeftovers, CollectsEveryKindOfLocationButSharedContainers) {
    Library f;
    // Three sizes far apart fix the order: this folder must come first in its group, and the group
    // before the 10-byte one.
    f.folder("Application Support/com.vendor.gone", 40, 300'000);
    // Upper case must not keep an item out of the group of its lower-case identifier.
    f.folder("Caches/Com.Vendor.Gone.Cache", 30, 100'000);
    f.file("Preferences/com.vendor.gone.plist", 50);
    f.file("Preferences/ByHost/com.vendor.gone.0123ABCD-4567.plist", 30);
    f.folder("Containers/com.vendor.gone", 30, 200'000);
    // A document inside the container belongs to the container's entry and must not be listed
    // separately.
    f.file("Containers/com.vendor.gone/Data/Documents/letter.txt", 30);
    setModified(f.library + "Containers/com.vendor.gone/Data/Documents", kOrphanNow - 30 * kDay);
    setModified(f.library + "Containers/com.vendor.gone/Data", kOrphanNow - 30 * kDay);
    // Folders in Group Containers can be shared between apps, so neither of these two may be in
    // the result.
    f.folder("Group Containers/TEAM.com.vendor.gone", 30);
    f.folder("Group Containers/group.com.vendor.gone", 30);
    f.folder("Saved Application State/com.vendor.gone.savedState", 20);
    f.folder("Logs/com.vendor.gone", 30);
    f.folder("WebKit/com.vendor.gone", 30);
    f.file("HTTPStorages/com.vendor.gone.binarycookies", 30);
    f.file("LaunchAgents/com.vendor.gone.helper.plist", 30);
    f.folder("Caches/net.small.thing", 30, 10);
    // A hidden file is passed over, so it adds neither a group nor a path.
    f.file("Preferences/ByHost/.hidden.plist", 30);

    auto found = f.orphans();
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].bundleID, "com.vendor.gone");
    EXPECT_EQ(found[1].bundleID, "net.small.thing");
    const OrphanGroup& gone = found[0];
    std::vector<std::string> paths;
    for (const auto& leftover : gone.leftovers) paths.push_back(leftover.path.substr(f.library.size()));
    std::sort(paths.begin(), paths.end());
    EXPECT_EQ(paths, (std::vector<std::string>{
                         "Application Support/com.vendor.gone", "Caches/Com.Vendor.Gone.Cache",
                         "Containers/com.vendor.gone", "HTTPStorages/com.vendor.gone.binarycookies",
                         "LaunchAgents/com.vendor.gone.helper.plist", "Logs/com.vendor.gone",
                         "Preferences/ByHost/com.vendor.gone.0123ABCD-4567.plist",
                         "Preferences/com.vendor.gone.plist",
                         "Saved Application State/com.vendor.gone.savedState", "WebKit/com.vendor.gone"}));
    // Largest first; items of equal size may stand in either order.
    EXPECT_TRUE(std::is_sorted(gone.leftovers.begin(), gone.leftovers.end(),
                               [](const AppLeftover& a, const AppLeftover& b) { return a.size > b.size; }));
    EXPECT_EQ(gone.leftovers[0].path, f.library + "Application Support/com.vendor.gone");
    for (const auto& leftover : gone.leftovers) {
        EXPECT_FALSE(leftover.matchedByName);
        // Containers are the one kind here marked as possibly holding the user's documents.
        EXPECT_EQ(leftover.mayHoldDocuments, leftover.kind == LeftoverKind::containers) << leftover.path;
        EXPECT_EQ(leftover.size, AppUninstaller::treeSize(leftover.path));
    }
    // A group is as recent as its newest item, here the saved state of 20 days ago.
    EXPECT_DOUBLE_EQ(gone.lastModified, kOrphanNow - 20 * kDay);
    EXPECT_GT(gone.size(), found[1].size());
}

TEST(OrphanLeftovers, ClaimsNothingAnInstalledOrKnownAppCouldOwn) {
    Library f;
    f.folder("Caches/com.vendor.gone", 30);
    f.folder("Caches/com.vendor.other.helper", 30);
    f.folder("Caches/tool.maker.cache", 30);
    f.folder("Caches/org.left.behind", 30);
    f.folder("Caches/org.known.app", 30);
    // `Gone` is no identifier, and the remaining folders carry names set aside even with no app
    // installed, so five of the thirteen are reported.
    f.folder("Application Support/Gone", 30);
    f.folder("Caches/com.crashlytics.data.x", 30);
    f.folder("Caches/io.fabric.sdk.x", 30);
    f.folder("Caches/org.sparkle-project.Sparkle.x", 30);
    f.folder("Caches/com.plausiblelabs.crashreporter.data", 30);
    f.folder("Caches/com.apple.Safari", 30);
    f.folder("Caches/com.morvex.Corvalen.cache", 30);
    f.folder("Caches/Velomire.old.cache", 30);

    // Compares as a set, because the order of the groups is not the point of this test.
    auto ids = [](const std::vector<OrphanGroup>& groups) {
        auto list = projected(groups, &OrphanGroup::bundleID);
        return std::set<std::string>(list.begin(), list.end());
    };
    EXPECT_EQ(ids(f.orphans()),
              (std::set<std::string>{"com.vendor.gone", "com.vendor.other.helper", "tool.maker.cache",
                                     "org.left.behind", "org.known.app"}));
    // Another app of the vendor installed: nothing of that vendor. An installed identifier of one part
    // still owns what begins with it.
    EXPECT_EQ(ids(f.orphans({installed("COM.Vendor.Other"), installed("Tool")})),
              (std::set<std::string>{"org.left.behind", "org.known.app"}));
    // The vendor is the first two parts, `org.left`, so the installed helper protects its sibling
    // `org.left.behind`, while `org.known.app` shares just the `org` and is still reported.
    EXPECT_EQ(ids(f.orphans({installed("org.left.behind.helper")})),
              (std::set<std::string>{"com.vendor.gone", "com.vendor.other.helper", "tool.maker.cache",
                                     "org.known.app"}));

    // The registry is asked once per group, with the group's lower-case identifier.
    std::vector<std::string> asked;
    // Items of the installed vendor are dropped before the registry is asked, so no `com.vendor`
    // identifier reaches this function. Answering true for `org.known.app` removes that group.
    auto found = f.orphans({installed("com.vendor.x")}, [&asked](const std::string& id) {
        asked.push_back(id);
        return id == "org.known.app";
    });
    EXPECT_EQ(ids(found), (std::set<std::string>{"tool.maker.cache", "org.left.behind"}));
    // The order of the questions follows the folder listing, so it is sorted before comparing.
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(asked, (std::vector<std::string>{"org.known.app", "org.left.behind", "tool.maker.cache"}));
    EXPECT_FALSE(AppUninstaller::launchServicesKnows("org.known.app"));
    // A home folder that does not exist gives an empty result, not an error.
    EXPECT_TRUE(AppUninstaller::orphans(f.tmp / "nobody", {}, 14, kOrphanNow).empty());
}

TEST(OrphanLeftovers, IdentifierShapesAndVendors) {
    // An identifier needs at least three non-empty parts of ASCII letters, digits and hyphens; an
    // underscore is accepted after the first part but not within it. Names that begin with one of
    // the excluded library prefixes are refused in any case. The prefix is compared as plain text,
    // which is why `io.fabricate.sdk` is refused along with `io.fabric.sdk.x`.
    const std::vector<std::pair<std::string, bool>> shapes = {
        {"com.vendor.gone", true},
        {"com.vendor.gone.agent", true},
        {"Com-1.ve_ndor.gone-2", true},
        {"com.vendor", false},
        {"co_m.vendor.gone", false},
        {"com..vendor.gone", false},
        {"com.vendor.gone.", false},
        {".com.vendor.gone", false},
        {"com.vendor.gone app", false},
        {"com.vendör.gone", false},
        {"", false},
        {"com.crashlytics.data.x", false},
        {"COM.CRASHLYTICS.x", false},
        {"io.fabric.sdk.x", false},
        {"io.fabricate.sdk", false},
        {"org.sparkle-project.Sparkle", false},
        {"com.plausiblelabs.crashreporter.data", false},
    };
    for (const auto& [name, expected] : shapes)
        EXPECT_EQ(AppUninstaller::looksLikeBundleID(name), expected) << name;

    // The vendor is the first two non-empty parts in lower case. Stray dots are skipped, and an
    // identifier of one part is its own vendor.
    const std::vector<std::pair<std::string, std::string>> vendors = {
        {"com.vendor.gone", "com.vendor"},
        {"COM.Vendor.Gone", "com.vendor"},
        {"io.tool", "io.tool"},
        {"tool", "tool"},
        {"", ""},
        {"..com...vendor.x", "com.vendor"},
    };
    for (const auto& [id, expected] : vendors) EXPECT_EQ(AppUninstaller::vendor(id), expected) << id;
}

TEST(OrphanLeftovers, DisplayNames) {
    // The name comes from the last part, less a platform ending, with a capital first letter. If
    // nothing or just a general word such as `client` or `agent` is left, the part before it is
    // used: `app-mac` loses `-mac`, `app` says nothing, so the result is Vendor. The ending
    // `desktop` goes without its hyphen, hence `Writer-`. An identifier without any usable part is
    // shown unchanged.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"com.vendor.gone", "Gone"},
        {"com.vendor.writermacgap", "Writer"},
        {"com.vendor.writer-mac", "Writer"},
        {"com.vendor.writermac", "Writer"},
        {"com.vendor.writer-desktop", "Writer-"},
        {"com.vendor.writer-osx", "Writer"},
        {"com.vendor.writermacos", "Writer"},
        {"com.vendor.writerapp", "Writer"},
        {"com.vendor.client", "Vendor"},
        {"com.vendor.app-mac", "Vendor"},
        {"com.vendor.mac", "Vendor"},
        {"com.vendor.osx", "Vendor"},
        {"com.vendor.macapp", "Vendor"},
        {"com.vendor.electron", "Vendor"},
        {"com.vendor.tool.agent", "Tool"},
        {"io.tool", "Tool"},
        {"tool", "Tool"},
        {"...", "..."},
        {"", ""},
        {"a..b", "B"},
        {"com.vendor.émile", "Émile"},
    };
    for (const auto& [id, expected] : cases)
        EXPECT_EQ((OrphanGroup{id, {}, 0, {}}.displayName()), expected) << id;

    OrphanGroup group{"com.vendor.gone",
                      {{"/a", LeftoverKind::caches, INT64_MAX, false, false},
                       {"/b", LeftoverKind::caches, 5, false, false}},
                      1,
                      {}};
    // INT64_MAX plus 5 stays at INT64_MAX; a wrapped sum would be negative and sort the largest
    // group last.
    EXPECT_EQ(group.size(), INT64_MAX);
    EXPECT_EQ(group.id(), "com.vendor.gone");
    EXPECT_EQ(hashValue(group), hashValue(OrphanGroup(group)));
}
