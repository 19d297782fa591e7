/*
 * Pins down which files and folders in a home's Library are reported as one app's leftovers. The
 * Leftovers fixture fills a temporary Library with items of the app and near misses, then
 * AppUninstaller::leftovers is asked about one app and given a list of installed apps that may
 * claim the same items. Results come back as absolute paths and are cut to the part below Library
 * before the comparison, so a near miss that slips in fails just as a missing item does. Apple's
 * apps and Corvalen itself follow a stricter route.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "fixtures/property_lists.h"
#include "fixtures/temp_dir.h"
#include "tools/app_uninstaller.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace {

InstalledApp installed(const std::string& path, const std::string& name, const std::string& bundleID) {
    return InstalledApp{path, name, bundleID, std::nullopt, 0, false, std::nullopt, std::nullopt};
}

// (path below Library, kind, matched by name, may hold documents) of each leftover, in result order.
using Row = std::tuple<std::string, LeftoverKind, bool, bool>;

// The members build on one another in declaration order: home needs tmp, library and tool need
// home, so none of them can move above what it uses. The bundle of tool is never written to disk;
// only its path takes part.
struct Leftovers {
    TempDir tmp;
    std::string home = tmp / "home";
    std::string library = home + "/Library/";
    InstalledApp tool = installed(home + "/Applications/Tool.app", "Tool", "com.vendor.Tool");

    std::string item(const std::string& relative, int64_t bytes = 1000) {
        writeFileOfSize(library + relative, bytes);
        return library + relative;
    }
    std::string folder(const std::string& relative, int64_t bytes = 1000) {
        writeFileOfSize(library + relative + "/content", bytes);
        return library + relative;
    }
    void agent(const std::string& name, const std::vector<PlistEntry>& entries) {
        writeFile(library + "LaunchAgents/" + name, xmlPlist(entries));
    }

    // A set drops order, and a row carries no size, so tests check those separately. Paths must
    // lie below library, because its length is cut off without looking.
    std::set<Row> rows(const std::vector<AppLeftover>& found) {
        std::set<Row> result;
        for (const auto& leftover : found)
            result.emplace(leftover.path.substr(library.size()), leftover.kind, leftover.matchedByName,
                           leftover.mayHoldDocuments);
        return result;
    }
};

// The comparison is strict so that neighbours of equal size pass; with >= is_sorted would report
// them as out of order.
bool largestFirst(const std::vector<AppLeftover>& found) {
    return std::is_sorted(found.begin(), found.end(),
                          [](const AppLeftover& a, const AppLeftover& b) { return a.size > b.size; });
}

}  // namespace

// The app's identifier is com.vendor.Tool while much of the tree spells it in lower case, so
// matching has to ignore case.
TEST(AppLeftovers, FindsAnAppsItemsByIdentifierNameAndLaunchAgent) {
    Leftovers f;
    f.folder("Caches/com.vendor.Tool", 300'000);
    // Lies inside an item already taken, so it gets no row of its own and only adds 5,000 bytes to
    // the folder's 300,000.
    f.folder("Caches/com.vendor.Tool/data", 5000);
    f.folder("Caches/com.vendor.tool.agent", 20'000);
    // In Caches the identifier may be continued at a dot, as in com.vendor.tool.agent, but not in
    // mid-word like this.
    f.folder("Caches/com.vendor.toolkit");
    f.folder("Application Support/Tool", 50'000);
    f.folder("Logs/tool");
    // The app's name counts in Application Support and Logs but not in Containers, so this folder
    // stays out.
    f.folder("Containers/Tool");
    f.folder("Containers/com.vendor.tool", 70'000);
    f.item("Containers/com.vendor.tool/Data/Documents/notes.txt");
    f.item("Preferences/com.vendor.tool.plist");
    f.item("Preferences/com.vendor.tool");
    f.item("Preferences/ByHost/com.vendor.tool.1A2B3C.plist");
    // A group container may have a prefix such as group. or TEAM123. before the identifier, but
    // the .shared ending below rules that folder out.
    f.folder("Group Containers/group.com.vendor.tool");
    f.folder("Group Containers/TEAM123.com.vendor.tool");
    f.folder("Group Containers/group.com.vendor.tool.shared");
    f.folder("Saved Application State/com.vendor.tool.savedState");
    f.folder("WebKit/com.vendor.tool");
    f.item("HTTPStorages/com.vendor.tool.binarycookies");
    f.item("HTTPStorages/com.vendor.tool.other");
    f.folder("Caches/.com.vendor.tool");
    // Launch agents match more loosely by file name: this one continues the identifier without a
    // dot and is still taken, unlike com.vendor.toolkit in Caches.
    f.agent("com.vendor.toolagent.plist", {});
    f.agent("org.other.agent.plist", {{"Program", plistString(f.tool.path + "/Contents/MacOS/agent")}});
    f.agent("org.other.arguments.plist",
            {{"ProgramArguments", "<array>" + plistString(f.tool.path + "/Contents/MacOS/helper") +
                                      plistString("--quiet") + "</array>"}});
    f.agent("org.other.elsewhere.plist", {{"Program", plistString("/usr/bin/agent")}});
    // The path starts with the text of the bundle path but goes on as Tool.appx, so a plain prefix
    // comparison would wrongly accept it.
    f.agent("org.other.sibling.plist", {{"Program", plistString(f.tool.path + "x/agent")}});
    // An element that is not a string disqualifies the argument list, even though its first
    // element points into the bundle.
    f.agent("org.other.mixed.plist", {{"ProgramArguments", "<array>" + plistString(f.tool.path + "/a") +
                                                               "<integer>1</integer></array>"}});
    f.agent("org.other.program-wins.plist",
            {{"Program", plistString("/usr/bin/x")},
             {"ProgramArguments", "<array>" + plistString(f.tool.path + "/a") + "</array>"}});
    // Cut off in mid-document: an unreadable property list is passed over without spoiling the
    // rest of the search.
    writeFile(f.library + "LaunchAgents/org.other.broken.plist", "<plist><dict><key>Program</key>");

    auto found = AppUninstaller::leftovers(f.tool, f.home, {f.tool});
    // ByHost files are reported as ordinary preferences, and WebKit and HTTPStorages share
    // webData. Both group containers count as possibly holding documents whatever is inside them.
    const std::set<Row> expected = {
        {"Caches/com.vendor.Tool", LeftoverKind::caches, false, false},
        {"Caches/com.vendor.tool.agent", LeftoverKind::caches, false, false},
        {"Application Support/Tool", LeftoverKind::support, true, false},
        {"Logs/tool", LeftoverKind::logs, true, false},
        {"Containers/com.vendor.tool", LeftoverKind::containers, false, true},
        {"Preferences/com.vendor.tool.plist", LeftoverKind::preferences, false, false},
        {"Preferences/ByHost/com.vendor.tool.1A2B3C.plist", LeftoverKind::preferences, false, false},
        {"Group Containers/group.com.vendor.tool", LeftoverKind::groupContainers, false, true},
        {"Group Containers/TEAM123.com.vendor.tool", LeftoverKind::groupContainers, false, true},
        {"Saved Application State/com.vendor.tool.savedState", LeftoverKind::savedState, false, false},
        {"WebKit/com.vendor.tool", LeftoverKind::webData, false, false},
        {"HTTPStorages/com.vendor.tool.binarycookies", LeftoverKind::webData, false, false},
        {"LaunchAgents/com.vendor.toolagent.plist", LeftoverKind::launchAgents, false, false},
        {"LaunchAgents/org.other.agent.plist", LeftoverKind::launchAgents, false, false},
        {"LaunchAgents/org.other.arguments.plist", LeftoverKind::launchAgents, false, false},
    };
    EXPECT_EQ(f.rows(found), expected);
    EXPECT_TRUE(largestFirst(found));
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found.front().path, f.library + "Caches/com.vendor.Tool");
    // A match by name or possible documents leave an item unselected, so Application Support/Tool
    // and the container start unticked while Caches/com.vendor.Tool starts ticked.
    for (const auto& leftover : found) {
        EXPECT_EQ(leftover.size, AppUninstaller::treeSize(leftover.path)) << leftover.path;
        EXPECT_EQ(leftover.selectedByDefault(), !leftover.matchedByName && !leftover.mayHoldDocuments);
    }

    // A name another listed app answers to is nobody's to take by name; the identifier still is.
    for (const auto& other : {installed(f.home + "/Applications/Other.app", "tool", "com.other.a"),
                              installed("/Applications/Tool.app", "Hammer", "com.other.b")}) {
        // The first rival shares the display name in other letter case, the second only the
        // bundle's file name in another Applications folder. Either is enough.
        auto rows = f.rows(AppUninstaller::leftovers(f.tool, f.home, {f.tool, other}));
        EXPECT_FALSE(rows.contains({"Application Support/Tool", LeftoverKind::support, true, false}))
            << other.path;
        EXPECT_TRUE(rows.contains({"Caches/com.vendor.Tool", LeftoverKind::caches, false, false}))
            << other.path;
    }
}

// Candidates are the display name and the bundle's file name without .app, folded to lower case;
// equal ones merge in the set.
TEST(AppLeftovers, NamesThatServeForMatching) {
    struct Case {
        InstalledApp app;
        std::vector<InstalledApp> others;
        std::set<std::string> expected;
    };
    auto app = [](const std::string& path, const std::string& name) {
        return installed(path, name, "com.x.y");
    };
    // Zed with three characters is too short, Tool with four is enough. Code, Helper and
    // Extensions are long enough but refused as too generic, while Visual Studio Code still serves
    // for Code.app. An entry with the app's own path is no rival; TOOL.app elsewhere, or an app
    // displayed as tOOl, takes the name away. Ünï has five bytes but only three characters, so it
    // is refused.
    const std::vector<Case> cases = {
        {app("/Applications/Tool.app", "Tool"), {}, {"tool"}},
        {app("/Applications/Tool Pro.app", "Tool"), {}, {"tool", "tool pro"}},
        {app("/Applications/Zed.app", "Zed"), {}, {}},
        {app("/Applications/Code.app", "Code"), {}, {}},
        {app("/Applications/Code.app", "Visual Studio Code"), {}, {"visual studio code"}},
        {app("/Applications/Helper.app", "Extensions"), {}, {}},
        {app("/Applications/Tool.app", "Tool"), {app("/Applications/Tool.app", "Tool")}, {"tool"}},
        {app("/Applications/Tool.app", "Tool"), {app("/Users/ann/Applications/TOOL.app", "Other")}, {}},
        {app("/Applications/Tool.app", "Tool"), {app("/Applications/Other.app", "tOOl")}, {}},
        // Characters count, not bytes; letter case folds as ASCII (the engine never folds by locale).
        {app("/Applications/Ünïcode.app", "Ünï"), {}, {"Ünïcode"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AppUninstaller::appNames(c.app, c.others), c.expected) << c.app.path << " " << c.app.name;
}

// Uninstalling an app never takes what an installed app whose identifier extends it owns.
TEST(AppLeftovers, LeavesItemsOfAppsWithLongerIdentifiers) {
    Leftovers f;
    f.folder("Caches/com.vendor.tool.pro");
    f.folder("Caches/com.vendor.tool.pro.cache");
    f.folder("Caches/com.vendor.tool.agent");
    f.item("Preferences/com.vendor.tool.pro.plist");
    f.item("Preferences/com.vendor.tool.plist");
    f.folder("Containers/com.vendor.tool.pro");
    f.folder("Group Containers/TEAM.com.vendor.tool");
    // A dotted extension counts in Caches and Containers but not in WebKit, so this folder is
    // absent from everything and appears only for Tool Pro itself.
    f.folder("WebKit/com.vendor.tool.pro");
    f.agent("com.vendor.toolkit.helper.plist", {});
    f.agent("com.vendor.tool.pro.agent.plist", {});
    f.agent("com.vendor.toolbox.plist", {});

    const InstalledApp pro = installed("/Applications/Tool Pro.app", "Tool Pro", "COM.vendor.tool.PRO");
    const InstalledApp kit = installed("/Applications/Toolkit.app", "Toolkit", "com.vendor.toolkit");
    auto take = [&](const std::vector<InstalledApp>& others) {
        std::set<std::string> paths;
        for (const auto& leftover : AppUninstaller::leftovers(f.tool, f.home, others))
            paths.insert(leftover.path.substr(f.library.size()));
        return paths;
    };
    const std::set<std::string> own = {"Caches/com.vendor.tool.agent", "Preferences/com.vendor.tool.plist",
                                       "Group Containers/TEAM.com.vendor.tool",
                                       "LaunchAgents/com.vendor.toolbox.plist"};
    std::set<std::string> everything = own;
    everything.insert({"Caches/com.vendor.tool.pro", "Caches/com.vendor.tool.pro.cache",
                       "Preferences/com.vendor.tool.pro.plist", "Containers/com.vendor.tool.pro",
                       "LaunchAgents/com.vendor.toolkit.helper.plist",
                       "LaunchAgents/com.vendor.tool.pro.agent.plist"});
    // With nobody else installed, everything the identifier reaches is taken.
    EXPECT_EQ(take({f.tool}), everything);
    // Tool Pro shields five of the six extra paths. The toolkit helper stays, because
    // com.vendor.toolkit does not continue com.vendor.tool.pro.
    std::set<std::string> withPro = own;
    withPro.insert("LaunchAgents/com.vendor.toolkit.helper.plist");
    EXPECT_EQ(take({f.tool, pro}), withPro);
    EXPECT_EQ(take({pro}), withPro);
    // An app with a shorter identifier claims nothing. One with the same identifier, or one that extends
    // it without a dot (a second copy, Tool-2, as far as a name can tell), uses everything it names.
    EXPECT_EQ(take({installed("/Applications/Vendor.app", "Vendor", "com.vendor")}), everything);
    EXPECT_EQ(take({installed("/Applications/Old Tool.app", "Old Tool", "com.vendor.tool")}),
              std::set<std::string>{});
    // Toolkit continues com.vendor.tool without a dot, so even Preferences/com.vendor.tool.plist,
    // which Tool Pro did not claim, is given up.
    EXPECT_EQ(take({f.tool, pro, kit}), std::set<std::string>{});
    // The uninstalled app listed among the others does not hide its own items.
    InstalledApp proItself = pro;
    EXPECT_FALSE(take({proItself}).empty());
    // Seen from Tool Pro, com.vendor.tool is the shorter identifier and com.vendor.toolkit is
    // unrelated, so neither holds anything back.
    auto proFound = AppUninstaller::leftovers(pro, f.home, {pro, f.tool, kit});
    std::set<std::string> proPaths;
    for (const auto& leftover : proFound) proPaths.insert(leftover.path.substr(f.library.size()));
    EXPECT_EQ(proPaths, (std::set<std::string>{
                            "Caches/com.vendor.tool.pro", "Caches/com.vendor.tool.pro.cache",
                            "Preferences/com.vendor.tool.pro.plist", "Containers/com.vendor.tool.pro",
                            "WebKit/com.vendor.tool.pro", "LaunchAgents/com.vendor.tool.pro.agent.plist"}));
}

TEST(AppLeftovers, AppleAndOwnAppsGetOnlyTheirStoreItems) {
    Leftovers f;
    // The sizes run against the order of expected: the 500,000-byte cache comes second, after a
    // 10-byte container. This route keeps a fixed folder order and does not sort by size.
    f.folder("Containers/com.apple.Pages", 10);
    f.folder("Caches/com.apple.Pages", 500'000);
    f.folder("Saved Application State/com.apple.Pages.savedState", 10);
    // The longer identifier, the app's name and the preferences file would count for another
    // vendor's app but are left alone here.
    f.folder("Caches/com.apple.Pages.extra");
    f.folder("Application Support/Pages");
    f.item("Preferences/com.apple.Pages.plist");
    f.folder("Caches/com.morvex.Corvalen");

    const InstalledApp pages = installed("/Applications/Pages.app", "Pages", "com.apple.Pages");
    auto found = AppUninstaller::leftovers(pages, f.home, {pages});
    const std::vector<std::tuple<std::string, LeftoverKind, bool>> expected = {
        {"Containers/com.apple.Pages", LeftoverKind::containers, true},
        {"Caches/com.apple.Pages", LeftoverKind::caches, false},
        {"Saved Application State/com.apple.Pages.savedState", LeftoverKind::savedState, false},
    };
    std::vector<std::tuple<std::string, LeftoverKind, bool>> rows;
    for (const auto& leftover : found) {
        rows.emplace_back(leftover.path.substr(f.library.size()), leftover.kind, leftover.mayHoldDocuments);
        EXPECT_FALSE(leftover.matchedByName);
        EXPECT_EQ(leftover.size, AppUninstaller::treeSize(leftover.path));
        // The general location check refuses these com.apple paths although they are reported, so
        // the two answers differ for store items.
        EXPECT_FALSE(AppUninstaller::isLeftoverLocation(leftover.path, f.home)) << leftover.path;
    }
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(found, AppUninstaller::appleAppStoreLeftovers("com.apple.Pages", f.home));

    // The identifier keeps its case in the paths it names; this app's own identifier goes the same way.
    EXPECT_TRUE(AppUninstaller::appleAppStoreLeftovers("com.apple.pages", f.home).empty());
    auto own = AppUninstaller::leftovers(
        installed("/Applications/Corvalen.app", "Corvalen", "COM.morvex.corvalen.x"), f.home, {});
    EXPECT_TRUE(own.empty());
    own = AppUninstaller::leftovers(
        installed("/Applications/Corvalen.app", "Corvalen", "com.morvex.Corvalen"), f.home, {});
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0].path, f.library + "Caches/com.morvex.Corvalen");
}

TEST(AppLeftovers, MissingLibraryAndEmptyIdentifierFindNothing) {
    TempDir tmp;
    InstalledApp tool = installed(tmp / "Applications/Tool.app", "Tool", "com.vendor.tool");
    EXPECT_TRUE(AppUninstaller::leftovers(tool, tmp / "nobody", {tool}).empty());
    EXPECT_TRUE(AppUninstaller::appleAppStoreLeftovers("com.apple.Pages", tmp / "nobody").empty());

    Leftovers f;
    f.agent("org.any.agent.plist", {});
    f.folder("Caches/anything");
    // Any file name begins with an empty identifier, so a bare prefix test would hand this app
    // both items above; the result has to be empty.
    EXPECT_TRUE(AppUninstaller::leftovers(installed(f.tool.path, "Tool", ""), f.home, {}).empty());
    EXPECT_FALSE(AppUninstaller::launchAgentRuns(f.library + "LaunchAgents/absent.plist", f.tool.path));
}
