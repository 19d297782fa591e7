/*
 * Checks what the uninstaller agrees to touch: which bundle paths qualify, why a bundle is
 * refused, which Library paths count as leftovers and which leftovers start selected. Questions
 * about a path alone run as tables against an invented home folder, while those that depend on
 * contents build bundles and containers in a temporary directory. bundleRefusal combines both
 * sides: it judges the location first, then reads Info.plist for the identifier, and returns
 * either a message for the user or nullopt when the app may go.
 */
#include <gtest/gtest.h>

#include <plist/plist.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "fixtures/property_lists.h"
#include "fixtures/temp_dir.h"
#include "support/json_coding.h"
#include "tools/app_leftover.h"
#include "tools/app_uninstaller.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace {

// Serves as plain text in paths; no test writes anything below it.
const std::string kHome = "/Users/ann";

// The entry is spliced in verbatim after CFBundleName, so it must consist of whole key and value
// pairs. Passing none yields a readable list that lacks an identifier.
std::string xmlInfoPlist(const std::string& identifierEntry) {
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><dict><key>CFBundleName</key><string>Tool</string>)" +
           identifierEntry + "</dict></plist>\n";
}

std::string binaryInfoPlist(const char* identifier) {
    plist_t dict = plist_new_dict();
    // The dictionary takes over the string node, so the single plist_free below releases both.
    plist_dict_set_item(dict, "CFBundleIdentifier", plist_new_string(identifier));
    char* data = nullptr;
    uint32_t length = 0;
    plist_to_bin(dict, &data, &length);
    // Binary property lists contain zero bytes, so the length has to be given, and the copy must
    // be made before the buffer is freed.
    std::string bytes(data, length);
    free(data);
    plist_free(dict);
    return bytes;
}

}  // namespace

TEST(AppUninstaller, AppBundleLocations) {
    struct Case {
        std::string path;
        bool expected;
    };
    // At most one folder may stand between Applications and the bundle: Suite/Tool.app passes,
    // Suite/Extras/Tool.app does not, and neither does a bundle inside another bundle. Empty, dot
    // and dot-dot components are refused rather than resolved, as is a trailing slash. Letter case
    // counts, both in Applications and in the .app ending.
    const std::vector<Case> cases = {
        {"/Applications/Tool.app", true},
        {kHome + "/Applications/Tool.app", true},
        {"/Applications/Suite/Tool.app", true},
        {"/Applications/Utilities/Terminal.app", true},
        {kHome + "/Applications/Suite/Tool.app", true},
        {"/Applications/Suite/Extras/Tool.app", false},
        {"/Applications/Outer.app/Inner.app", false},
        {"/Applications/Tool.app/", false},
        {"/Applications//Tool.app", false},
        {"/Applications/../Users/ann/Tool.app", false},
        {"/Applications/./Tool.app", false},
        {"/Applications/Tool.APP", false},
        {"/Applications/Tool", false},
        {"/Applications/.app", true},
        {".app", false},
        {"/ApplicationsX/Tool.app", false},
        {"/applications/Tool.app", false},
        {kHome + "/Downloads/Tool.app", false},
        {"~/Applications/Tool.app", false},
        {"/Users/bob/Applications/Tool.app", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AppUninstaller::isAppBundleLocation(c.path, kHome), c.expected) << c.path;
}

// The message depends on where the path points as text. Below an Applications folder a bad path is
// not an app; anywhere else, and for /Applications itself, the location is the complaint.
TEST(AppUninstaller, BundleRefusalOutsideBundleLocations) {
    struct Case {
        std::string path;
        std::string expected;
    };
    // The path with dot-dot leads out of Applications but begins inside it, so it gets the first
    // message. The plain /Applications/Tool.app row holds as long as the machine running the tests
    // has no readable bundle there.
    const std::vector<Case> cases = {
        {"/Applications/Suite/Extras/Tool.app", "Not an app"},
        {"/Applications/Outer.app/Inner.app", "Not an app"},
        {"/Applications/Tool.app/", "Not an app"},
        {"/Applications//Tool.app", "Not an app"},
        {"/Applications/../Users/ann/Tool.app", "Not an app"},
        {kHome + "/Applications/Notes.txt", "Not an app"},
        // A bundle location without a readable Info.plist.
        {"/Applications/Tool.app", "Not an app"},
        {kHome + "/Downloads/Tool.app", "Only apps in Applications can be removed"},
        {"~/Applications/Tool.app", "Only apps in Applications can be removed"},
        {"/Applications", "Only apps in Applications can be removed"},
        {"/tmp/Tool.app", "Only apps in Applications can be removed"},
    };
    for (const auto& c : cases) EXPECT_EQ(AppUninstaller::bundleRefusal(c.path, kHome), c.expected) << c.path;
}

TEST(AppUninstaller, BundleRefusalReadsTheInfoPlist) {
    TempDir tmp;
    std::string home = tmp / "home";
    auto app = [&](const std::string& name) { return home + "/Applications/" + name; };
    auto info = [&](const std::string& name, const std::string& bytes) {
        writeFile(app(name) + "/Contents/Info.plist", bytes);
    };
    info("Tool.app", xmlInfoPlist("<key>CFBundleIdentifier</key><string>com.vendor.tool</string>"));
    info("Binary.app", binaryInfoPlist("com.vendor.binary"));
    // Corvalen is recognised in any letter case, but only by its whole identifier:
    // com.morvex.corvalen.other below may be removed, although leftovers under such a longer
    // identifier are protected.
    info("Own.app", xmlInfoPlist("<key>CFBundleIdentifier</key><string>COM.MORVEX.CORVALEN</string>"));
    info("OwnPlugin.app", binaryInfoPlist("com.morvex.corvalen.other"));
    info("Pages.app", binaryInfoPlist("com.apple.iWork.Pages"));
    // Pages and Chess both have Apple identifiers; this receipt is the difference between
    // removable and part of macOS.
    writeFile(app("Pages.app") + "/Contents/_MASReceipt/receipt", "r");
    info("Chess.app", xmlInfoPlist("<key>CFBundleIdentifier</key><string>Com.Apple.Chess</string>"));
    info("Empty.app", xmlInfoPlist("<key>CFBundleIdentifier</key><string></string>"));
    info("Number.app", xmlInfoPlist("<key>CFBundleIdentifier</key><integer>7</integer>"));
    info("Missing.app", xmlInfoPlist(""));
    info("Array.app",
         "<?xml version=\"1.0\"?><plist version=\"1.0\"><array><string>x</string></array></plist>");
    info("Garbage.app", "this is not a property list \x01\x02");
    makeDirs(app("NoPlist.app/Contents"));
    // Here Info.plist exists but is a directory, which must end in a refusal like a missing file.
    makeDirs(app("Folder.app/Contents/Info.plist"));
    info("Suite/Tool.app", binaryInfoPlist("com.vendor.suite"));
    // A FIFO in place of the property list must not block the check.
    makeDirs(app("Fifo.app/Contents"));
    // Opening a FIFO for reading normally waits for a writer, and none ever comes here. The
    // assertion matters because without the FIFO the row would pass merely as a missing file.
    ASSERT_EQ(mkfifo((app("Fifo.app") + "/Contents/Info.plist").c_str(), 0600), 0);

    struct Case {
        std::string name;
        std::optional<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"Tool.app", std::nullopt},       {"Binary.app", std::nullopt},
        {"Suite/Tool.app", std::nullopt}, {"Own.app", "That's Corvalen — remove it in Finder if you want to"},
        {"OwnPlugin.app", std::nullopt},  {"Pages.app", std::nullopt},
        {"Chess.app", "Part of macOS"},   {"Empty.app", "Not an app"},
        {"Number.app", "Not an app"},     {"Missing.app", "Not an app"},
        {"Array.app", "Not an app"},      {"Garbage.app", "Not an app"},
        {"NoPlist.app", "Not an app"},    {"Folder.app", "Not an app"},
        {"Fifo.app", "Not an app"},       {"Absent.app", "Not an app"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AppUninstaller::bundleRefusal(app(c.name), home), c.expected) << c.name;

    // The receipt is what lets an Apple app go.
    ::unlink((app("Pages.app") + "/Contents/_MASReceipt/receipt").c_str());
    // Same path and same Info.plist as in the table, so the receipt is looked up again on this
    // call.
    EXPECT_EQ(AppUninstaller::bundleRefusal(app("Pages.app"), home), "Part of macOS");
}

// Crafted property lists in an app bundle: nesting that would overflow a recursive parser, and arrays that
// refer to one another so often that copying them out would take all memory. Real ones nest a few levels.
TEST(AppUninstaller, BundleRefusalOfCraftedPropertyLists) {
    TempDir tmp;
    std::string home = tmp / "home";
    auto app = [&](const std::string& name) { return home + "/Applications/" + name; };
    auto info = [&](const std::string& name, const std::string& bytes) {
        writeFile(app(name) + "/Contents/Info.plist", bytes);
    };
    std::string deepXML;
    for (int i = 0; i < 300'000; ++i) deepXML += "<array>";
    for (int i = 0; i < 300'000; ++i) deepXML += "</array>";
    // The identifier behind the nested arrays is valid and would make the app removable, so a
    // refusal shows that the list as a whole was rejected.
    info("DeepXML.app", xmlInfoPlist("<key>a</key>" + deepXML +
                                     "<key>CFBundleIdentifier</key><string>com.vendor.deep</string>"));
    info("DeepBinary.app", nestedBinaryPlist("com.vendor.deep", 200'000, false));
    info("Bomb.app", nestedBinaryPlist("com.vendor.bomb", 64, true));
    // Flat but crowded: a few MiB of tiny elements cost libplist seconds and a hundred MiB.
    std::string crowded = "<array>";
    for (int i = 0; i < 200'000; ++i) crowded += "<true/>";
    // With an Apple identifier the message tells the two outcomes apart: "Part of macOS" means the
    // list was read, "Not an app" that it was not. The limit lies between the 20,000 elements of
    // Ample and the 200,000 here.
    info("Crowded.app", xmlInfoPlist("<key>a</key>" + crowded +
                                     "</array><key>CFBundleIdentifier</key><string>com.apple.x</string>"));
    std::string ample = "<array>";
    for (int i = 0; i < 20'000; ++i) ample += "<true/>";
    info("Ample.app", xmlInfoPlist("<key>a</key>" + ample +
                                   "</array><key>CFBundleIdentifier</key><string>com.apple.x</string>"));
    // Ordinary nesting and a few shared references still read.
    std::string someXML = "<array><dict><key>k</key><array><string>v</string></array></dict><array/></array>";
    info("Nested.app", xmlInfoPlist("<key>a</key>" + someXML +
                                    "<key>CFBundleIdentifier</key><string>com.apple.nested</string>"));
    // Built with the same flag as Bomb.app but 8 levels instead of 64, so shared references alone
    // are no reason to refuse.
    info("Shared.app", nestedBinaryPlist("com.apple.shared", 8, true));

    EXPECT_EQ(AppUninstaller::bundleRefusal(app("DeepXML.app"), home), "Not an app");
    EXPECT_EQ(AppUninstaller::bundleRefusal(app("DeepBinary.app"), home), "Not an app");
    EXPECT_EQ(AppUninstaller::bundleRefusal(app("Bomb.app"), home), "Not an app");
    EXPECT_EQ(AppUninstaller::bundleRefusal(app("Crowded.app"), home), "Not an app");
    EXPECT_EQ(AppUninstaller::bundleRefusal(app("Ample.app"), home), "Part of macOS");
    EXPECT_EQ(AppUninstaller::bundleRefusal(app("Nested.app"), home), "Part of macOS");
    EXPECT_EQ(AppUninstaller::bundleRefusal(app("Shared.app"), home), "Part of macOS");
}

TEST(AppUninstaller, LeftoverLocations) {
    const std::string lib = kHome + "/Library/";
    struct Case {
        std::string path;
        bool expected;
    };
    // An item must sit directly in one of the known folders; blobs inside a cache folder is too
    // deep, while ByHost counts as a folder of its own. A trailing slash is tolerated here, unlike
    // for bundles. Reserved identifiers are found in any letter case and also behind group., and
    // they end at a dot: com.morvex.corvalen.helper is protected, com.morvex.corvalenx is not.
    // Folder names, in contrast, are case-sensitive, so caches is refused. Preferences and
    // LaunchAgents also demand the .plist ending.
    const std::vector<Case> cases = {
        {lib + "Caches/com.vendor.tool", true},
        {lib + "Caches/com.vendor.tool/", true},
        {lib + "Caches/com.vendor.tool/blobs", false},
        {lib + "Caches/.hidden", false},
        {lib + "Caches/com.apple.Safari", false},
        {lib + "Caches/COM.APPLE.Safari", false},
        {lib + "Caches/Corvalen", false},
        {lib + "Caches/corvalen-helper", false},
        {lib + "Caches/Velomire", false},
        {lib + "Caches/com.morvex.Corvalen", false},
        {lib + "Caches/com.morvex.corvalen.helper", false},
        {lib + "Caches/com.morvex.corvalenx", true},
        {lib + "Preferences/com.vendor.tool.plist", true},
        {lib + "Preferences/com.vendor.tool", false},
        {lib + "Preferences/.plist", false},
        {lib + "Preferences/x.plist", true},
        {lib + "Preferences/ByHost/com.vendor.tool.ABC.plist", true},
        {lib + "Preferences/ByHost/com.vendor.tool", false},
        {lib + "LaunchAgents/com.vendor.agent.plist", true},
        {lib + "LaunchAgents/com.vendor.agent", false},
        {lib + "Group Containers/group.com.apple.notes", false},
        {lib + "Group Containers/group.com.morvex.corvalen.shared", false},
        {lib + "Group Containers/TEAM.com.vendor.tool", true},
        {lib + "Group Containers/group.com.vendor.tool", true},
        {lib + "Containers/com.vendor.tool", true},
        {lib + "Application Support/Vendor Tool", true},
        {lib + "Saved Application State/com.vendor.tool.savedState", true},
        {lib + "Logs/Vendor", true},
        {lib + "WebKit/com.vendor.tool", true},
        {lib + "HTTPStorages/com.vendor.tool", true},
        {lib + "Mail/x", false},
        {lib + "Caches/../Mail", false},
        {lib + "Caches", false},
        {lib + "caches/com.vendor.tool", false},
        {"/Users/bob/Library/Caches/com.vendor.tool", false},
        {"~/Library/Caches/com.vendor.tool", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AppUninstaller::isLeftoverLocation(c.path, kHome), c.expected) << c.path;
}

TEST(AppUninstaller, LeftoverKindsAndRecords) {
    // Raw values are compared exactly, so a capital letter already yields nullopt.
    EXPECT_EQ(fromRaw<LeftoverKind>("support"), LeftoverKind::support);
    EXPECT_EQ(fromRaw<LeftoverKind>("Support"), std::nullopt);
    EXPECT_EQ(fromRaw<LeftoverKind>("groupContainers"), LeftoverKind::groupContainers);
    auto cases = allCases<LeftoverKind>();
    ASSERT_EQ(cases.size(), 9u);
    EXPECT_EQ(cases.front(), LeftoverKind::support);
    EXPECT_EQ(cases.back(), LeftoverKind::launchAgents);
    EXPECT_EQ(title(LeftoverKind::containers), "Container (app data)");
    EXPECT_EQ(title(LeftoverKind::launchAgents), "Login item (launch agent)");
    EXPECT_EQ(Json(LeftoverKind::webData), Json("webData"));

    // Eleven folders map to nine kinds because Preferences/ByHost shares a kind with Preferences,
    // and HTTPStorages with WebKit. The checks below go by index, so reordering the table breaks
    // them.
    ASSERT_EQ(AppUninstaller::leftoverRoots.size(), 11u);
    EXPECT_EQ(AppUninstaller::leftoverRoots[3].folder, "Preferences/ByHost");
    EXPECT_EQ(AppUninstaller::leftoverRoots[3].kind, LeftoverKind::preferences);
    EXPECT_EQ(AppUninstaller::leftoverRoots[9].kind, LeftoverKind::webData);

    // Neither flag is set here; the copies below set one at a time to show that either alone turns
    // the default selection off.
    AppLeftover plain{"/a", LeftoverKind::caches, 10, false, false};
    EXPECT_TRUE(plain.selectedByDefault());
    EXPECT_EQ(plain.id(), "/a");
    AppLeftover byName = plain;
    byName.matchedByName = true;
    EXPECT_FALSE(byName.selectedByDefault());
    AppLeftover documents = plain;
    documents.mayHoldDocuments = true;
    EXPECT_FALSE(documents.selectedByDefault());
    EXPECT_NE(plain, byName);
    EXPECT_EQ(hashValue(plain), hashValue(AppLeftover(plain)));
}

// For containers the answer depends on a visible entry in Data/Documents, so a lone .DS_Store does
// not count. Group containers answer true even for an absent path, and caches false even where
// notes.txt exists, so for them the kind decides.
TEST(AppUninstaller, MayHoldDocuments) {
    TempDir tmp;
    writeFile(tmp / "hidden-only/Data/Documents/.DS_Store", "x");
    writeFile(tmp / "visible/Data/Documents/notes.txt", "x");
    makeDirs(tmp / "empty/Data/Documents");
    EXPECT_FALSE(AppUninstaller::mayHoldDocuments(tmp / "hidden-only", LeftoverKind::containers));
    EXPECT_TRUE(AppUninstaller::mayHoldDocuments(tmp / "visible", LeftoverKind::containers));
    EXPECT_FALSE(AppUninstaller::mayHoldDocuments(tmp / "empty", LeftoverKind::containers));
    EXPECT_FALSE(AppUninstaller::mayHoldDocuments(tmp / "absent", LeftoverKind::containers));
    EXPECT_TRUE(AppUninstaller::mayHoldDocuments(tmp / "absent", LeftoverKind::groupContainers));
    EXPECT_FALSE(AppUninstaller::mayHoldDocuments(tmp / "visible", LeftoverKind::caches));

    AppLeftover container{tmp / "visible", LeftoverKind::containers, 1, false,
                          AppUninstaller::mayHoldDocuments(tmp / "visible", LeftoverKind::containers)};
    EXPECT_FALSE(container.selectedByDefault());
}
