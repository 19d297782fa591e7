/*
 * Pins down what may be moved to the Trash. TrashService::refusal takes a path and an origin and
 * returns nullopt for a path that may go, or the sentence that explains why not; the first rule
 * that applies decides, so the tables check the order of the rules as well as the rules. One test
 * judges text alone for a home that is not on disk, others build a temporary home with links, keys
 * and app bundles, and the rest look at the helpers: credential names, canonical paths, the
 * protected lists and reach, which filters a scan's suggestions.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include "actions/trash_service.h"
#include "fixtures/temp_dir.h"
#include "fixtures/trash_home.h"
#include "platform/file_names.h"
#include "rules/personal_data.h"
#include "storage/keep_list.h"

using namespace corvalen;
using namespace corvalen::testing;
using Origin = TrashService::Origin;

namespace {

// Filled by hand: an origin added to the enum is left out of the loop over origins until it is
// listed here.
const std::vector<Origin> kAllOrigins = {Origin::suggestion, Origin::userChoice, Origin::application,
                                         Origin::appLeftover};

const char* originName(Origin origin) {
    switch (origin) {
        case Origin::suggestion:
            return "suggestion";
        case Origin::userChoice:
            return "userChoice";
        case Origin::application:
            return "application";
        case Origin::appLeftover:
            return "appLeftover";
    }
    return "?";
}

// Compared word for word, dash included, so new wording in the service needs the same change here.
// kPersonal is for a path at or inside a personal tree, kHolds for a folder above one:
// .docker/config.json is refused with the first, .docker with the second.
const std::string kPersonal = "Personal data — Corvalen never touches it";
const std::string kHolds = "Contains personal data — Corvalen never touches it";
// In the first test this is the sign of success: a path that gets this far passed the rules that
// need no disk.
const std::string kGone = "No longer exists";
const std::string kChanged = "Path changed since the scan — rescan first";
const std::string kKey = "Looks like a key or password file — Corvalen never touches it";
const std::string kGit = "Part of a git repository's history";
const std::string kOutside = "Outside your home folder — use the command shown, or Finder";
const std::string kOtherDisk =
    "On another disk — Corvalen cleans your home folder on this Mac. Use Finder for external drives";

struct GuardCase {
    std::string path;
    Origin origin;
    std::optional<std::string> expected;
};

}  // namespace

// The text-only steps, judged for a home that does not exist on this machine: everything that passes them
// ends at the existence test.
TEST(TrashGuard, TextRulesForEveryOrigin) {
    TempDir tmp;
    const std::string home = "/Users/ann";
    Store store(tmp / "data/Corvalen");
    // The gate says yes to everything, so no suggestion here can fail for being unrecognised. The
    // Trash folder is handed in, which lets it lie in the made-up home.
    TrashService service(
        home, store, nullptr, [](std::string_view) { return true; }, home + "/.local/share/Trash");

    for (Origin origin : kAllOrigins) {
        // These are refused before any other rule and whatever the origin. One trailing slash is
        // dropped, so Caches/ is still a protected folder, but Caches// leaves an empty component.
        // The length 13 keeps the NUL after twelve characters; as a plain C string the path would
        // end before it and be well formed.
        for (std::string path :
             {std::string("Users/ann/x"), std::string("/Users/ann//x"), std::string("/Users/ann/./x"),
              std::string("/Users/ann/a/../x"), std::string("/Users/ann/a\0b", 13), std::string(""),
              std::string("/.."), std::string("/Users/ann/Library/Caches//")}) {
            EXPECT_EQ(service.refusal(path, origin), "Invalid path") << originName(origin) << " " << path;
        }
    }

    // Comparison goes by whole components, so /Users/annex is outside /Users/ann and
    // .mozillabackup is not .mozilla. Personal data is looked at before the home folder's border:
    // the journal under tmp lies outside /Users/ann and still gets kPersonal, not kOutside. For
    // leftovers the location rule comes even earlier, so Library/Mail/x gets its sentence and not
    // kPersonal, while Firefox passes it and then meets the personal trees. An application that
    // does not exist is "Not an app", not kGone.
    const std::vector<GuardCase> cases = {
        // Protected folders: exact, lower-cased, with one trailing slash dropped.
        {"/Users/ann/Library/Caches/", Origin::suggestion, "Protected folder"},
        {"/USERS/ANN/LIBRARY", Origin::userChoice, "Protected folder"},
        {"/", Origin::userChoice, "Protected folder"},
        {"/Users", Origin::userChoice, "Protected folder"},
        {"/Users/ann", Origin::userChoice, "Protected folder"},
        {"/Users/ann/", Origin::userChoice, "Protected folder"},
        {"/usr", Origin::userChoice, "Protected folder"},
        {"/opt/", Origin::userChoice, "Protected folder"},
        {"/Users/ann/Desktop/Projects", Origin::userChoice, "Protected folder"},
        {"/Users/ann/Library/Developer/CoreSimulator/Devices", Origin::suggestion, "Protected folder"},
        {"/Users/ann/developer", Origin::suggestion, "Protected folder"},
        // Look-alikes of protected folders are judged further on.
        {"/Users/ann/Library/Caches/com.vendor.app", Origin::suggestion, kGone},
        {"/Users/ann/Documents2", Origin::userChoice, kGone},
        {"/Users/ann/Projects/app", Origin::userChoice, kGone},
        {"/Users/ann/Desktop/Projects.old", Origin::userChoice, kGone},
        // The Trash, in any letter case; the home's .Trash row is personal data on this desktop.
        {"/Users/ann/.local/share/Trash", Origin::userChoice, "Already in the Trash"},
        {"/Users/ann/.local/share/Trash/files/old.zip", Origin::userChoice, "Already in the Trash"},
        {"/Users/ann/.local/share/TRASH/info/old.zip.trashinfo", Origin::suggestion, "Already in the Trash"},
        {"/Users/ann/.local/share/Trashcan", Origin::userChoice, kGone},
        {"/Users/ann/.Trash", Origin::userChoice, kPersonal},
        {"/Users/ann/.Trash/old.zip", Origin::userChoice, kPersonal},
        // Personal data, inside and holding.
        {"/Users/ann/Library/Mail/V10", Origin::userChoice, kPersonal},
        {"/Users/ann/.ssh", Origin::suggestion, kPersonal},
        {"/Users/ann/.SSH/config", Origin::suggestion, kPersonal},
        {"/Users/ann/.docker/config.json", Origin::userChoice, kPersonal},
        {"/Users/ann/.docker", Origin::userChoice, kHolds},
        {"/Users/ann/.docker/buildx", Origin::userChoice, kGone},
        {"/Users/ann/Library/Application Support/Google", Origin::userChoice, kHolds},
        {"/Users/ann/Library/Application Support/Google Drive", Origin::userChoice, kGone},
        {"/Users/ann/Library/Application Support/Corvalen/report.json", Origin::userChoice, kPersonal},
        {"/Users/ann/Library/Containers/com.apple.Safari/Data", Origin::userChoice, kPersonal},
        {"/Users/ann/.bash_history", Origin::userChoice, kPersonal},
        {"/Users/ann/.bash_history.bak", Origin::userChoice, kGone},
        // The trees of a Linux desktop.
        {"/Users/ann/.mozilla/firefox/x.default", Origin::userChoice, kPersonal},
        {"/Users/ann/.mozillabackup", Origin::userChoice, kGone},
        {"/Users/ann/.thunderbird", Origin::suggestion, kPersonal},
        {"/Users/ann/.pki/nssdb", Origin::userChoice, kPersonal},
        {"/Users/ann/.local/share/keyrings/login.keyring", Origin::userChoice, kPersonal},
        {"/Users/ann/.local/share", Origin::userChoice, kHolds},
        {"/Users/ann/.local", Origin::userChoice, kHolds},
        {"/Users/ann/.local/share/recently-used.xbel", Origin::userChoice, kGone},
        {tmp / "data/Corvalen/trash-journal.json", Origin::userChoice, kPersonal},
        {tmp / "data", Origin::userChoice, kHolds},
        // Outside the home folder.
        {"/Volumes/Backup/x", Origin::userChoice, kOtherDisk},
        {"/VOLUMES/Backup", Origin::suggestion, kOtherDisk},
        {"/tmp/x", Origin::userChoice, kOutside},
        {"/Users/bob/x", Origin::userChoice, kOutside},
        {"/Users/annex/x", Origin::userChoice, kOutside},
        {"/Users/ann.old", Origin::userChoice, kOutside},
        // App leftovers: the location rule first, and only their own preference files pass the trees.
        {"/Users/ann/Library/Preferences/com.vendor.app.plist", Origin::appLeftover, kGone},
        {"/Users/ann/Library/Preferences/ByHost/com.vendor.app.X.plist", Origin::appLeftover, kGone},
        {"/Users/ann/Library/Preferences/com.vendor.app.plist", Origin::userChoice, kPersonal},
        {"/Users/ann/Library/Preferences/com.vendor.app.plist", Origin::suggestion, kPersonal},
        {"/Users/ann/Library/Preferences/com.vendor.app", Origin::appLeftover,
         "Not one of the app's own items"},
        {"/Users/ann/Library/Mail/x", Origin::appLeftover, "Not one of the app's own items"},
        {"/Users/ann/Library/Caches/com.apple.Safari", Origin::appLeftover, "Not one of the app's own items"},
        {"/Users/ann/Library/Caches/com.vendor.app/blobs", Origin::appLeftover,
         "Not one of the app's own items"},
        {"/Users/ann/Library/Application Support/Firefox", Origin::appLeftover, kPersonal},
        {"/Users/ann/Library/Application Support/Google", Origin::appLeftover, kHolds},
        {"/Users/ann/Library/Caches/com.vendor.app", Origin::appLeftover, kGone},
        // Applications: only the uninstaller's rules, then the disk.
        {"/Users/ann/Downloads/Tool.app", Origin::application, "Only apps in Applications can be removed"},
        {"/Applications/Outer.app/Inner.app", Origin::application, "Not an app"},
        {"/Applications/Tool.app", Origin::application, "Not an app"},
        {"/Users/ann/Applications/Tool.app/", Origin::application, "Not an app"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(service.refusal(c.path, c.origin), c.expected) << originName(c.origin) << " " << c.path;
}

TEST(TrashGuard, DiskRulesOnATemporaryHome) {
    TrashHome home;
    const std::string project = home / "code/app";
    makeDirs(project + "/node_modules");
    makeDirs(project + "/build");
    makeDirs(project + "/.git/objects");
    makeDirs(home / "Projects/App/node_modules");
    ASSERT_EQ(symlink(project.c_str(), (home / "link").c_str()), 0);
    writeFile(project + "/notes.txt", "x");
    ASSERT_EQ(symlink((project + "/notes.txt").c_str(), (project + "/shortcut").c_str()), 0);
    writeFile(home / "Downloads/id_ed25519", "k");
    writeFile(home / "Downloads/id_rsa.pub", "k");
    // The same public key is allowed in Downloads and refused here, as the .ssh tree outranks the
    // exception for .pub.
    writeFile(home / ".ssh/id_rsa.pub", "k");
    writeFile(project + "/.env.local", "k");
    writeFile(project + "/.env.example", "k");
    // A .key file counts as a key by its size: 65'535 bytes are refused and 65'536 are allowed.
    // The ending is matched in any letter case, and a file named just .key is caught too.
    writeFileOfSize(home / "keys/server.KEY", 1200);
    writeFileOfSize(home / "keys/edge.key", 65'535);
    writeFileOfSize(home / "keys/large.key", 65'536);
    writeFileOfSize(home / "keys/.key", 10);
    // Only regular files fall under the size rule, so this folder and the link below, whose target
    // is itself refused, may go.
    makeDirs(home / "keys/Talk.key");
    ASSERT_EQ(symlink((home / "keys/server.KEY").c_str(), (home / "keys/link.key").c_str()), 0);
    writeFile(home / std::string("odd/\xFF\xFEname"), "x");
    writeFile(home / "Library/Preferences/com.vendor.app.plist", "p");
    makeDirs(home / "Library/Caches/com.vendor.app");
    makeDirs(home / "Library/Caches/Corvalen");

    // notes.txt is missing from this set but stands in the Keep list below, so its row shows which
    // of the two rules comes first.
    home.recognised->insert(
        {project + "/node_modules", home / "Projects/App/node_modules", project + "/build"});
    KeepList(home.store()).set(project + "/build", true);
    KeepList(home.store()).set(project + "/notes.txt", true);
    KeepList(home.store()).set(home / "Projects/App/node_modules", true);
    auto service = home.service();

    // Existence comes before the gate, since gone is unrecognised and still gets kGone; so does
    // the test for a changed path. link/node_modules has the canonical form code/app/node_modules,
    // and the difference is refused even for the user's own choice. That choice skips both the
    // gate and the Keep list, which is why notes.txt may go, but not the rules for git, keys and
    // personal data.
    const std::vector<GuardCase> cases = {
        {project + "/node_modules", Origin::suggestion, std::nullopt},
        {project + "/node_modules/", Origin::suggestion, std::nullopt},
        {project + "/node_modules", Origin::userChoice, std::nullopt},
        // The rule table first, then the Keep list; the Keep list binds suggestions only.
        {project + "/build", Origin::suggestion, "You chose to keep this"},
        {project + "/notes.txt", Origin::suggestion, "Not a recognised cleanup item — rescan first"},
        {project + "/notes.txt", Origin::userChoice, std::nullopt},
        {project + "/gone", Origin::suggestion, kGone},
        // A parent reached through a link, and a spelling the disk does not have (on a case-sensitive file
        // system that spelling names nothing).
        {home / "link/node_modules", Origin::suggestion, kChanged},
        {home / "link/node_modules", Origin::userChoice, kChanged},
        {home / "Projects/App/Node_Modules", Origin::suggestion, kGone},
        {home / "projects/App/node_modules", Origin::userChoice, kGone},
        // A link itself is judged as the link.
        {project + "/shortcut", Origin::userChoice, std::nullopt},
        {project + "/.git", Origin::userChoice, kGit},
        {project + "/.git/objects", Origin::userChoice, kGit},
        {home / "Downloads/id_ed25519", Origin::userChoice, kKey},
        {home / "Downloads/id_rsa.pub", Origin::userChoice, std::nullopt},
        {home / ".ssh/id_rsa.pub", Origin::userChoice, kPersonal},
        {project + "/.env.local", Origin::userChoice, kKey},
        {project + "/.env.example", Origin::userChoice, std::nullopt},
        {home / "keys/server.KEY", Origin::userChoice, kKey},
        {home / "keys/edge.key", Origin::userChoice, kKey},
        {home / "keys/large.key", Origin::userChoice, std::nullopt},
        {home / "keys/.key", Origin::userChoice, kKey},
        {home / "keys/Talk.key", Origin::userChoice, std::nullopt},
        {home / "keys/link.key", Origin::userChoice, std::nullopt},
        // A name that is not UTF-8 is a name all the same.
        {home / std::string("odd/\xFF\xFEname"), Origin::userChoice, std::nullopt},
        {home / "Library/Preferences/com.vendor.app.plist", Origin::appLeftover, std::nullopt},
        {home / "Library/Preferences/com.vendor.app.plist", Origin::userChoice, kPersonal},
        {home / "Library/Caches/com.vendor.app", Origin::appLeftover, std::nullopt},
        {home / "Library/Caches/Corvalen", Origin::appLeftover, "Not one of the app's own items"},
        {home / ".local/share/Trash", Origin::userChoice, "Already in the Trash"},
        {home / ".local/share/Corvalen", Origin::userChoice, kPersonal},
        {home / ".local/share", Origin::userChoice, kHolds},
        {home.home(), Origin::userChoice, "Protected folder"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(service.refusal(c.path, c.origin), c.expected) << originName(c.origin) << " " << c.path;

    // An empty gate recognises nothing.
    TrashService noGate(home.home(), home.store(), nullptr, nullptr, home.trashFolder());
    // The same path passes with the home's own service. A missing gate thus refuses suggestions
    // and does not let them through unchecked.
    EXPECT_EQ(noGate.refusal(project + "/node_modules", Origin::suggestion),
              "Not a recognised cleanup item — rescan first");
}

TEST(TrashGuard, ApplicationsOnATemporaryHome) {
    TrashHome home;
    auto app = [&](const std::string& name) { return home / ("Applications/" + name); };
    writeFile(app("Tool.app/Contents/Info.plist"), infoPlist("com.vendor.tool"));
    writeFile(app("Suite/Helper.app/Contents/Info.plist"), infoPlist("com.vendor.helper"));
    writeFile(app("Own.app/Contents/Info.plist"), infoPlist("com.morvex.Corvalen"));
    writeFile(app("Chess.app/Contents/Info.plist"), infoPlist("com.apple.Chess"));
    // Chess and Store both carry a com.apple identifier; the receipt below is what sets Store
    // apart and makes it removable.
    writeFile(app("Store.app/Contents/Info.plist"), infoPlist("com.apple.Store"));
    writeFile(app("Store.app/Contents/_MASReceipt/receipt"), "r");
    ASSERT_EQ(symlink(app("Tool.app").c_str(), app("Link.app").c_str()), 0);
    makeDirs(home / "Real");
    writeFile(home / "Real/Linked.app/Contents/Info.plist", infoPlist("com.vendor.linked"));
    // Linked.app is a real bundle, but its path runs through a linked folder, so it is refused as
    // well.
    ASSERT_EQ(symlink((home / "Real").c_str(), app("Folder").c_str()), 0);
    writeFile(app("File.app"), "not a folder");
    auto service = home.service();

    // Bundles are judged by the identifier in Info.plist, not by file name: Own.app is recognised
    // through the one written above. Whatever is no real bundle folder gets the same "Not an app",
    // be it a link, a plain file or nothing.
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {app("Tool.app"), std::nullopt},
        {app("Tool.app/"), std::nullopt},
        {app("Suite/Helper.app"), std::nullopt},
        {app("Store.app"), std::nullopt},
        {app("Own.app"), "That's Corvalen — remove it in Finder if you want to"},
        {app("Chess.app"), "Part of macOS"},
        {app("Link.app"), "Not an app"},
        {app("Folder/Linked.app"), "Not an app"},
        {app("File.app"), "Not an app"},
        {app("Absent.app"), "Not an app"},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(service.refusal(path, Origin::application), expected) << path;
}

TEST(TrashGuard, CredentialFileNames) {
    // Letter case does not matter. Names beginning with .env. are credentials unless the rest is
    // exactly example, sample, template or dist, so .env.example.bak is refused again; .envrc
    // matches, .environment does not. Key names such as id_rsa must stand at the start and may be
    // followed by more, except a final .pub: id_ed25519_work matches, my_id_rsa does not. The
    // other endings count only at the very end, as backup.gpg.txt shows.
    const std::vector<std::pair<std::string, bool>> cases = {
        {".env", true},
        {".ENV", true},
        {".env.local", true},
        {".ENV.LOCAL", true},
        {".env.production", true},
        {".env.example", false},
        {".env.sample", false},
        {".env.template", false},
        {".env.dist", false},
        {".ENV.EXAMPLE", false},
        {".env.example.bak", true},
        {".envrc", true},
        {".environment", false},
        {"env", false},
        {".npmrc", true},
        {".pypirc", true},
        {".netrc", true},
        {".git-credentials", true},
        {".pgpass", true},
        {"credentials", true},
        {"Credentials.JSON", true},
        {"credentials.toml", true},
        {"credentials.yaml", false},
        {"service-account.json", true},
        {"my-service-account.json", false},
        {"id_rsa", true},
        {"id_ed25519_work", true},
        {"ID_ECDSA", true},
        {"id_dsa.old", true},
        {"id_rsa.pub", false},
        {"id_ed25519.PUB", false},
        {"my_id_rsa", false},
        {"cert.pem", true},
        {"bundle.p12", true},
        {"AuthKey.p8", true},
        {"a.pfx", true},
        {"putty.ppk", true},
        {"store.jks", true},
        {"release.keystore", true},
        {"vault.kdbx", true},
        {"login.keychain", true},
        {"login.keychain-db", true},
        {"public.asc", true},
        {"backup.gpg", true},
        {"backup.gpg.txt", false},
        {"server.key", false},  // judged by size, with the file's status, not by name
        {"notes.txt", false},
        {"", false},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(TrashService::isCredentialFile(name), expected) << name;
}

TEST(TrashGuard, CanonicalForm) {
    TempDir tmp;
    makeDirs(tmp / "real/folder");
    writeFile(tmp / "real/file", "x");
    ASSERT_EQ(symlink((tmp / "real").c_str(), (tmp / "link").c_str()), 0);
    ASSERT_EQ(symlink("/nowhere", (tmp / "real/dangling").c_str()), 0);

    // A result equal to the input means that the path names its item directly; a different one
    // means a link on the way, which refusal reports as kChanged.
    EXPECT_EQ(TrashService::canonical(tmp / "real/file"), tmp / "real/file");
    EXPECT_EQ(TrashService::canonical(tmp / "real/folder"), tmp / "real/folder");
    EXPECT_EQ(TrashService::canonical(tmp / "link/file"), tmp / "real/file");
    // The last component is never resolved: a link is named as the link.
    EXPECT_EQ(TrashService::canonical(tmp / "link"), tmp / "link");
    EXPECT_EQ(TrashService::canonical(tmp / "real/dangling"), tmp / "real/dangling");
    // nullopt covers what cannot be named: an absent item or parent, and a spelling with other
    // letter case, which names nothing on a case-sensitive file system.
    EXPECT_EQ(TrashService::canonical(tmp / "real/absent"), std::nullopt);
    EXPECT_EQ(TrashService::canonical(tmp / "absent/file"), std::nullopt);
    EXPECT_EQ(TrashService::canonical(tmp / "real/File"), std::nullopt);
    // The last component has to be a real name, so a trailing slash, .. and the bare root give
    // nothing; a relative path gives nothing either.
    EXPECT_EQ(TrashService::canonical(tmp / "real/file/"), std::nullopt);
    EXPECT_EQ(TrashService::canonical(tmp / "real/.."), std::nullopt);
    EXPECT_EQ(TrashService::canonical("relative/file"), std::nullopt);
    // Stays /tmp even where that is a link, since only the parent is resolved.
    EXPECT_EQ(TrashService::canonical("/tmp"), "/tmp");
    EXPECT_EQ(TrashService::canonical("/"), std::nullopt);
}

TEST(TrashGuard, ProtectedSetAndTrees) {
    TempDir tmp;
    // The capital in Ann shows that both lists are lower-cased, which the caseless comparison
    // relies on.
    TrashService service("/Users/Ann", Store(tmp / "d"), nullptr, nullptr, "/x/Trash");
    auto set = service.protectedPaths();
    // The exact number makes this fail when a row is added or removed, so the list cannot change
    // in size unnoticed.
    EXPECT_EQ(set.size(), 29u);
    EXPECT_TRUE(set.contains("/users/ann"));
    EXPECT_TRUE(set.contains("/users/ann/library/developer/coresimulator/devices"));
    EXPECT_TRUE(set.contains("/private"));
    auto trees = service.sensitiveTrees();
    // ASSERT guards the index 37 below. Some positions are checked too, so moving rows within the
    // list can need a change here.
    ASSERT_EQ(trees.size(), 57u);
    EXPECT_EQ(trees.front(), "/users/ann/.trash");
    EXPECT_EQ(trees[37], "/users/ann/library/application support/corvalen");
    EXPECT_EQ(trees.back(), "/users/ann/.bash_history");
    auto linux = service.linuxSensitiveTrees();
    const size_t rows = PersonalData::kLinuxRows.size();
    // The fixed rows come first and the store's own folder right after them, at index rows; the
    // list may be longer. The folder's path comes from the temporary folder, so it is lower-cased
    // before comparing.
    ASSERT_GE(linux.size(), rows + 1);
    EXPECT_EQ(linux[0], "/users/ann/.local/share/keyrings");
    EXPECT_EQ(linux[4], "/users/ann/.config/google-chrome");
    EXPECT_EQ(linux[rows], platform::asciiLowercased(tmp / "d"));
}

// What a scan keeps of its suggestions is what the guard would let move: build output outside the home
// (another user's, a server's checkout) and items in personal data are dropped, however the rules judged
// them; kept items and items cleaned by their tool's own command stay.
TEST(TrashGuard, SuggestionsWithinReach) {
    TrashHome home;
    TempDir elsewhere;
    // A command takes the place of the move: it is set exactly when trashable is false.
    const auto item = [](std::string path, bool trashable = true) {
        std::optional<std::string> command;
        if (!trashable) command = "tool clean";
        return CleanupItem{path,
                           "t",
                           CleanupCategory::buildOutput,
                           Safety::safe,
                           1'000'000,
                           "",
                           std::nullopt,
                           std::nullopt,
                           command,
                           trashable,
                           std::nullopt,
                           {},
                           {}};
    };
    const std::string project = home / "code/app";
    makeDirs(project + "/node_modules");
    makeDirs(project + "/target");
    makeDirs(elsewhere / "srv/app/target");
    makeDirs(home / ".ssh/tool/target");
    // The four folders made above are all recognised, so one that is dropped below is dropped for
    // where it lies and not by the gate.
    home.recognised->insert({project + "/node_modules", project + "/target", elsewhere / "srv/app/target",
                             home / ".ssh/tool/target"});
    KeepList(home.store()).set(project + "/target", true);

    // kept means that the item stays in the scan's list, not that the user chose to keep it.
    struct Case {
        CleanupItem item;
        bool kept;
    } cases[] = {
        {item(project + "/node_modules"), true},
        {item(project + "/target"), true},  // kept by the user: still a suggestion, listed as kept
        {item(elsewhere / "srv/app/target"), false},
        {item(home / ".ssh/tool/target"), false},
        {item(project + "/gone"), false},
        // Cleaned by a command, never moved: not the guard's to judge.
        {item(elsewhere / "srv/runtime", false), true},
        {item("ollama://llama3:8b", false), true},
    };
    // expected follows the order of the table, so reach must also leave the order unchanged.
    std::vector<CleanupItem> items;
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        items.push_back(c.item);
        if (c.kept) expected.push_back(c.item.path);
    }
    std::vector<std::string> kept;
    for (const CleanupItem& left : home.service().reach()(items)) kept.push_back(left.path);
    EXPECT_EQ(kept, expected);
    EXPECT_EQ(home.service().suggestionRefusal(elsewhere / "srv/app/target"), kOutside);
    // No refusal, although the Keep list holds this path. refusal with Origin::suggestion would
    // answer "You chose to keep this", so the two must not be swapped: with the other one, kept
    // items would vanish from the list instead of being shown as kept.
    EXPECT_EQ(home.service().suggestionRefusal(project + "/target"), std::nullopt);
}
