/*
 * Runs the inventory, uninstall and undo tools of MCPServer against a temporary home folder and
 * checks the JSON they answer, with a few tests that call the InventoryRecords converters
 * directly. The fixture owns a movable clock, a Docker report and system figures which the server
 * reads through callbacks, so a test sets them, saves a scan report or writes files, and then
 * calls a tool by name. Results come back through two helpers, one for answers and one for error
 * texts. Uninstalling takes two calls: a preview that returns a token, then the same arguments
 * with confirm and that token, after which undo_trash can put the files back.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <set>
#include <string>
#include <vector>

#include "actions/trasher.h"
#include "agent/agent_records.h"
#include "agent/inventory_records.h"
#include "agent/mcp_server.h"
#include "fixtures/agent_home.h"
#include "fixtures/content_files.h"
#include "fixtures/fixture_tree.h"
#include "fixtures/linux_apps_home.h"
#include "fixtures/property_lists.h"
#include "fixtures/system_data_tree.h"
#include "fixtures/temp_dir.h"
#include "fixtures/trash_home.h"
#include "fixtures/units.h"
#include "tools/linux_apps.h"
#include "tools/linux_system_data.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace {

using corvalen::testing::MiB;

// Sets the access and the modification time to the same whole second; the cast drops a fraction.
// Stamp a folder after its files are written, since creating an entry in it renews its own
// modification time. A failed ASSERT in here ends this helper alone, and the calling test runs on.
void setModifiedAt(const std::string& path, double seconds) {
    const struct timespec times[2] = {{static_cast<time_t>(seconds), 0}, {static_cast<time_t>(seconds), 0}};
    // With AT_SYMLINK_NOFOLLOW a symbolic link gets the time itself instead of the file it points
    // to.
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

// Builds the home, the environment and the server for a test, and gives it two ways to call a
// tool: ok() for an answer and failure() for an error text. The state that tests change (clock,
// docker, systemFigures and the report in f) lies outside the server, so it can change between two
// calls to the same server.
class InventoryTools : public ::testing::Test {
  protected:
    // The order of these members matters, because C++ initialises them from top to bottom: the
    // home needs tmp, the variables need the home, and options(), which runs while server is being
    // initialised, needs applications and system. Destruction runs the other way, so server goes
    // before the members its callbacks read through this.
    TempDir tmp;
    AgentHome f = makeAgentHome(tmp.path());
    ScopedEnv homeEnv{"HOME", f.home.c_str()};
    ScopedEnv dataEnv{"XDG_DATA_HOME", f.xdgDataHome.c_str()};
    ScopedEnv configEnv{"XDG_CONFIG_HOME", f.xdgConfigHome.c_str()};
    // Starts one hour after the date of the report. Tests move it to age files, projects and
    // preview tokens without waiting.
    double clock = f.reportDate + 3600;
    std::string applications = f.root + "/Applications";
    std::string system = f.root + "/system";  // the Linux system places: Flatpak, Snap, packages
    DockerReport docker;
    LinuxSystemData::Figures systemFigures;
    // Has to stay last: its options capture this, and building them uses the members above.
    MCPServer server{f.store(), f.home, "test", options()};

    // The test clock, an Applications folder of the fixture, and the system figures and Docker report
    // the test sets.
    MCPServer::Options options() {
        // Runs before the server exists, so the folder is there from its first call. A test that
        // builds a second server calls options() again and gets the same roots and callbacks.
        makeDirs(applications);
        MCPServer::Options o;
        // The callback captures this and not the value, so a later change of clock counts from the
        // next reading. The Docker and system figure callbacks below work the same way and return
        // the member as it is at that moment.
        o.now = [this] { return clock; };
        o.apps = AppUninstaller::Roots{applications, system};
        o.docker = [this](const std::string&) { return docker; };
        o.systemFigures = [this] { return systemFigures; };
        return o;
    }

    // Calls the tool, expects isError to be false and returns structuredContent, or a null Json if
    // the answer has none. The EXPECT does not stop the test, so after an unexpected error the
    // caller goes on with what came back; the tool's own text is in the failure message.
    Json ok(const std::string& tool, const Json& arguments = Json::object()) {
        const Json result = server.call(tool, arguments);
        EXPECT_EQ(result["isError"], false) << tool << ": " << result["content"][0]["text"];
        return result.value("structuredContent", Json());
    }

    // The counterpart of ok(): expects isError to be true and returns the text of the first
    // content entry, which callers compare word for word. Changing the wording of an error
    // therefore breaks these tests.
    std::string failure(const std::string& tool, const Json& arguments = Json::object()) {
        const Json result = server.call(tool, arguments);
        EXPECT_EQ(result["isError"], true) << tool;
        return result["content"][0]["text"];
    }
};

}  // namespace

// Names are cleaned; paths and commands keep their bytes where they are used, so one that cleaning would
// change is not shown at all (null) rather than shown changed.
TEST_F(InventoryTools, AIModelsCleanNamesAndShowOnlyCleanPathsAndCommands) {
    // With no models in the home the answer still has its four keys, with zeros and empty arrays,
    // so a client needs no special case for it.
    EXPECT_EQ(ok("ai_models"), Json({{"total_bytes", 0},
                                     {"stored_twice_bytes", 0},
                                     {"models", Json::array()},
                                     {"duplicates", Json::array()}}));

    // An LM Studio model whose folder names hold a line feed, a right-to-left override and 300 letters,
    // and one with plain names.
    const std::string publisher = "evil\n\u202E" + std::string(150, 'p');
    // Long enough to make the shown name hit its limit. Publisher and folder together come to 4 +
    // 150 + 1 + 150 = 305 characters once the line feed and the override are gone.
    const std::string longName(150, 'm');
    const std::string lmFolder = f.home + "/.lmstudio/models/" + publisher + "/" + longName;
    makeDirs(lmFolder);
    writeSparseFile(lmFolder + "/weights-Q4_K_M.gguf", 60 * MiB);
    const std::string plainFolder = f.home + "/.lmstudio/models/acme/Plain-1B";
    writeSparseFile(plainFolder + "/w.gguf", 55 * MiB);
    // Ollama models with one weight layer: one plainly named, one whose tag holds a bidi override and an
    // escape sequence.
    const std::string digest = "sha256:" + std::string(64, 'a');
    // Writes a manifest for a path of the form model/tag, creating the folder first. The digest is
    // the same for each manifest written here, so the tags share one blob, while size is just what
    // the manifest claims.
    const auto manifest = [&](const std::string& relative, int64_t size) {
        const std::string path = f.home + "/.ollama/models/manifests/registry.ollama.ai/library/" + relative;
        makeDirs(path.substr(0, path.rfind('/')));
        writeFile(path, json::dump(Json{{"schemaVersion", 2},
                                        {"layers",
                                         {{{"mediaType", "application/vnd.ollama.image.model"},
                                           {"digest", digest},
                                           {"size", size}}}}}));
    };
    manifest("llama3/8b", 70 * MiB);
    // Claims 65 MiB where the other tag claims 70 MiB for the same digest, so a total built from
    // the claims would differ from one built from the blob.
    manifest("llama3/x\u202E\x1b[2Jy", 65 * MiB);
    // The one blob both tags name, counted once at what it holds on disk whatever the manifests claim.
    const std::string blob = f.home + "/.ollama/models/blobs/sha256-" + std::string(64, 'a');
    writeFileOfSize(blob, 70 * MiB);
    struct stat blobStatus {};
    ASSERT_EQ(::stat(blob.c_str(), &blobStatus), 0);
    // st_blocks counts units of 512 bytes whatever the block size of the file system. The room
    // taken can differ from the 70 MiB written, so the expected value is measured here and not
    // assumed.
    const int64_t blobOnDisk = static_cast<int64_t>(blobStatus.st_blocks) * 512;

    // The models are expected by size, largest first: the two tags of the 70 MiB blob, then the 60
    // MiB and the 55 MiB model. The indexes below rely on that order, and the ASSERT on the count
    // keeps them in range.
    const Json models = ok("ai_models");
    ASSERT_EQ(models["models"].size(), 4u) << models.dump();
    const Json& ollama = models["models"][0];
    EXPECT_EQ(ollama["source"], "Ollama");
    EXPECT_EQ(ollama["size"], blobOnDisk);
    // Removing one tag frees nothing while the other names the blob; the other's name comes cleaned.
    EXPECT_EQ(ollama["frees"], 0);
    // Cleaning takes out the override and the escape character alone. The printable rest of the
    // sequence, "[2J", stays, so "x", "[2J" and "y" join up.
    EXPECT_EQ(ollama["shared_with"], Json::array({"llama3:x[2Jy"}));
    EXPECT_EQ(ollama["path"], "ollama://llama3:8b");
    EXPECT_EQ(ollama["command"], "ollama rm llama3:8b");
    const Json& crafted = models["models"][1];
    EXPECT_EQ(crafted["name"], "llama3:x[2Jy");
    // The tag would read differently after cleaning, so path and command are null. A cleaned
    // command would name a tag that does not exist.
    EXPECT_EQ(crafted["path"], nullptr);
    EXPECT_EQ(crafted["command"], nullptr);
    const Json& lm = models["models"][2];
    EXPECT_EQ(lm["source"], "LM Studio");
    // Shows the cut after cleaning: 4 letters of "evil", 150 of "p", the slash and 45 of "m" make
    // 200 characters, and the other 105 "m" are dropped.
    EXPECT_EQ(lm["name"], "evil" + std::string(150, 'p') + "/" + std::string(45, 'm'));
    EXPECT_EQ(lm["path"], nullptr);
    EXPECT_EQ(lm["command"], nullptr);
    EXPECT_EQ(lm["quantization"], "Q4_K_M");
    EXPECT_EQ(lm["format"], "GGUF");
    // The key must be there with null in it. Testing contains() first tells that apart from a key
    // that was left out, which is how shared_with behaves below for a model that shares nothing.
    EXPECT_TRUE(lm.contains("parameters") && lm["parameters"].is_null());
    const Json& plain = models["models"][3];
    EXPECT_EQ(plain["name"], "acme/Plain-1B");
    EXPECT_EQ(plain["path"], plainFolder);
    EXPECT_EQ(lm["frees"], 60 * MiB);
    EXPECT_FALSE(lm.contains("shared_with"));
    // The blob counts once although two models name it; adding up the model sizes would count it
    // twice.
    EXPECT_EQ(models["total_bytes"], blobOnDisk + 60 * MiB + 55 * MiB);
    // Two tags on one blob are one copy on disk, so nothing is stored twice.
    EXPECT_EQ(models["stored_twice_bytes"], 0);
}

// The labels of the copies are dropped and their paths kept in order. The third path holds an
// escape character and a byte that is not valid UTF-8, so it becomes null in its place and the
// array still has three entries. The expected wasted value is the record's own 280; adding up the
// two smaller copies would give 281.
TEST(InventoryRecords, StoredTwiceObjectSendsThePathsOnly) {
    ModelDuplicate duplicate{
        "fp",
        300,
        {{"Ollama:a", "/x/a", 300}, {"LM Studio:b", "/x/b", 280}, {"LM Studio:c", "/x/\x1b]c\xff", 1}},
        280};
    EXPECT_EQ(InventoryRecords::storedTwiceJSON(duplicate),
              Json({{"file_size", 300}, {"wasted", 280}, {"copies", {"/x/a", "/x/b", nullptr}}}));
}

TEST_F(InventoryTools, DevProjectsReadTheGitStateOfTheFirstForty) {
    // 50 projects, the larger the lower their number; each with a clutter folder and a git HEAD.
    f.report.items.clear();
    // The projects run from p100 to p149 with 1000 down to 951 bytes of clutter. Sorted by clutter
    // they keep the order of i, so index 39 is the last of the forty whose Git state is read and
    // index 40 the first without.
    for (int i = 0; i < 50; ++i) {
        const std::string project = f.home + "/Code/p" + std::to_string(100 + i);
        // A HEAD file is enough to tell the branch. It is no complete repository, and
        // uncommitted_changes is expected to be null even for the projects whose branch is read.
        writeFile(project + "/.git/HEAD", "ref: refs/heads/main\n");
        CleanupItem item;
        item.path = project + "/node_modules";
        item.title = "node_modules";
        item.category = CleanupCategory::javascript;
        item.safety = Safety::safe;
        item.size = 1000 - i;
        item.trashable = true;
        item.project = project;
        // The first project gets no modification time, so it has no last activity and must not
        // count as stale, however far the clock moves.
        if (i != 0) item.modified = 1'700'000'000;
        f.report.items.push_back(item);
    }
    // The tool works from the saved report, so changes to f.report have no effect until they are
    // stored.
    f.saveReport();

    const Json projects = ok("dev_projects")["projects"];
    ASSERT_EQ(projects.size(), 50u);
    EXPECT_EQ(projects[0],
              Json({{"path", f.home + "/Code/p100"},
                    {"clutter_bytes", 1000},
                    {"stale", false},
                    {"last_activity", nullptr},
                    {"branch", "main"},
                    {"uncommitted_changes", nullptr},
                    {"clutter", {{{"path", f.home + "/Code/p100/node_modules"}, {"size", 1000}}}}}));
    EXPECT_EQ(projects[1]["stale"], true);  // more than 90 days before the clock
    EXPECT_EQ(projects[1]["last_activity"], "2023-11-14T22:13:20Z");
    EXPECT_EQ(projects[39]["branch"], "main");
    for (size_t i = 40; i < 50; ++i) {
        EXPECT_TRUE(projects[i]["branch"].is_null()) << i;
        EXPECT_TRUE(projects[i]["uncommitted_changes"].is_null()) << i;
    }

    // stale_days is taken as given: 1 flags everything with a last activity over a day old, a huge number
    // nothing; below 1, or beyond what 64 bits hold, it is refused rather than changed.
    clock = 1'700'000'000 + 86'400 + 1;
    // The clock now stands 86'401 seconds after the last activity, one second more than the single
    // day allowed, so the second project is stale. The first has no date and stays fresh.
    const Json fresh = ok("dev_projects", {{"stale_days", 1}})["projects"];
    EXPECT_EQ(fresh[0]["stale"], false);
    EXPECT_EQ(fresh[1]["stale"], true);
    EXPECT_EQ(ok("dev_projects", {{"stale_days", 1'000'000'000}})["projects"][1]["stale"], false);
    // The text "0" is refused for its type before its value matters, so the message differs from
    // the one for the number 0 below.
    EXPECT_EQ(failure("dev_projects", {{"stale_days", "0"}}),
              "stale_days must be a whole number, not a string.");
    EXPECT_EQ(failure("dev_projects", {{"stale_days", 0}}), "stale_days must be 1 or more, not 0.");
    // 1e308 is a valid JSON number but far beyond 64 bits, and converting such a double to an
    // integer is undefined in C++. The range has to be checked on the number as it came.
    EXPECT_EQ(failure("dev_projects", {{"stale_days", 1e308}}),
              "stale_days must be from 1 to 9223372036854775807, not 1e+308.");

    // Without a saved report the tool must ask for a scan and not answer with an empty list, which
    // would read as a home without projects.
    ASSERT_TRUE(f.store().remove(Store::File::report));
    EXPECT_EQ(failure("dev_projects"), "No scan yet. Call scan_disk first (takes 15\u201360 s).");
}

TEST_F(InventoryTools, FindDuplicatesInAFolderOrTheLastScan) {
    // The same seeded bytes go into both files, so the pair is equal in content and not just in
    // size.
    const std::string content = pseudoRandomBytes(2 * MiB, 5);
    writeFile(f.home + "/Downloads/a.bin", content);
    writeFile(f.home + "/Downloads/sub/b.bin", content);
    // Without min_size_mb the 2 MiB files fall below the tool's default minimum and the answer is
    // empty. The next call lowers it to 1 MiB and finds the same pair.
    EXPECT_EQ(ok("find_duplicates", {{"folder", "~/Downloads"}}),
              Json({{"reclaimable_bytes", 0}, {"group_count", 0}, {"groups", Json::array()}}));
    const Json found = ok("find_duplicates", {{"folder", "~/Downloads"}, {"min_size_mb", 1}});
    EXPECT_EQ(found["group_count"], 1);
    EXPECT_EQ(found["groups"][0]["file_size"], 2 * MiB);
    // With one group the total has to equal that group's own figure.
    EXPECT_EQ(found["reclaimable_bytes"], found["groups"][0]["reclaimable"]);
    EXPECT_FALSE(found.contains("note"));
    EXPECT_FALSE(found.contains("truncated"));
    // The folder search leaves its file of hashes in the data folder.
    EXPECT_TRUE(exists(f.dataFolder + "/duplicate-hashes.plist"));

    EXPECT_EQ(failure("find_duplicates", {{"folder", "~/nowhere"}}), "That folder doesn't exist.");
    EXPECT_EQ(failure("find_duplicates", {{"folder", "~/Downloads/a.bin"}}), "That's not a folder.");
    EXPECT_EQ(failure("find_duplicates", {{"folder", "~/Library"}}),
              "Only folders inside your home folder can be searched (not hidden folders such as ~/.cache).");

    // Without a folder only the report's large files of 100 MiB and up are compared.
    EXPECT_EQ(ok("find_duplicates", {{"min_size_mb", 1}})["group_count"], 0);
    // Only the search without a folder needs the report; the calls with a folder above read the
    // disk.
    ASSERT_TRUE(f.store().remove(Store::File::report));
    EXPECT_EQ(failure("find_duplicates"), "No scan yet. Call scan_disk first (takes 15\u201360 s).");
}

// The tool judges copies as a move would: one whose path is too long for the Trash stays, with why, and is
// not counted.
TEST_F(InventoryTools, FindDuplicatesLeavesCopiesNoMoveCanTakeUncounted) {
    FixtureTree tree(f.home);
    const std::string deep = tree.chain("Downloads/deep", 45, 100, 0);
    // Three equal files of 3 MiB, two of them below the deep folder.
    tree.file("Downloads/c.bin", 3 * MiB).file(deep + "/c.bin", 3 * MiB).file(deep + "/d.bin", 3 * MiB);
    const Json found = ok("find_duplicates", {{"folder", "~/Downloads"}, {"min_size_mb", 1}});
    ASSERT_EQ(found["group_count"], 1) << found;
    // One of the three can be moved, and the two in the deep folder stay as the copies that are
    // kept. That frees 3 MiB, not the 6 MiB that keeping a single copy would suggest.
    EXPECT_EQ(found["reclaimable_bytes"], 3 * MiB);
    const Json& unmovable = found["groups"][0]["unmovable"];
    ASSERT_EQ(unmovable.size(), 2u) << found;
    for (const Json& copy : unmovable) EXPECT_EQ(copy["reason"], "Path too long to move to the Trash");
}

// Copies of the same bytes that take different room are one set of the last scan, as of their folder; a
// sparse copy is none.
TEST_F(InventoryTools, FindDuplicatesOfTheLastScanWhateverTheLayout) {
    const LaidOutCopies copies = writeLaidOutCopies(
        f.home + "/Downloads/disk.img", f.home + "/Documents/disk.img", f.home + "/Movies/disk.img");
    // Without a folder the tool compares the large files listed in the report, so the copies have
    // to be added there as well as written to disk.
    f.report.largeFiles.insert(f.report.largeFiles.end(), copies.largeFiles.begin(), copies.largeFiles.end());
    f.saveReport();
    const Json found = ok("find_duplicates");
    ASSERT_EQ(found["group_count"], 1) << found;
    EXPECT_EQ(found["groups"][0]["file_size"], copies.size);
    // Compared as a set, because this test is about which files belong together and not about
    // their order. The third copy must not appear.
    EXPECT_EQ(found["groups"][0]["files"].get<std::set<std::string>>(),
              (std::set<std::string>{copies.front, copies.back}));
    // Searching the whole home with a minimum of 100 MiB has to reach the same set by reading the
    // disk, so both ways of searching agree on what a copy is.
    const Json folder = ok("find_duplicates", {{"folder", "~"}, {"min_size_mb", 100}});
    ASSERT_EQ(folder["group_count"], 1) << folder;
    EXPECT_EQ(folder["groups"][0]["files"].get<std::set<std::string>>(),
              found["groups"][0]["files"].get<std::set<std::string>>());
}

// The Linux parts of the saved report, largest first, with their notes and actions as an assistant sees
// them, adding up to "System & shared", with the reserve beside them; without a report the tool asks for a
// scan.
TEST_F(InventoryTools, SystemDataAnswersWithTheLinuxParts) {
    const ScanReport linux = linuxSystemDataReport(f.home);
    // Only the tree and the reserve are taken over; the rest of the fixture's report stays as it
    // was.
    f.report.tree = linux.tree;
    f.report.disk.reservedForRoot = linux.disk.reservedForRoot;
    f.saveReport();
    systemFigures = linuxSystemFigures();
    const Json answer = ok("system_data");
    const Json& parts = answer["parts"];
    std::vector<std::string> titles;
    int64_t sum = 0;
    for (const auto& p : parts) {
        titles.push_back(p["title"]);
        // A part that could not be measured has null for its size and adds nothing, so the total
        // covers the measured parts.
        if (p["size"].is_number()) sum += p["size"].get<int64_t>();
        // id and symbol are fields of the record that are kept out of the answer.
        EXPECT_FALSE(p.contains("id"));
        EXPECT_FALSE(p.contains("symbol"));
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"Flatpak runtimes", "Swap", "Snap revisions", "System caches",
                                                "Logs and the journal", "Kernels and modules",
                                                "Crash reports and core dumps", "Temporary files",
                                                "Containers and VMs", "Other system files"}));
    // The same total is checked in two ways: against the sum of the parts sent, and against the
    // figure computed from the report. A part that was lost or counted twice would break one of
    // them.
    EXPECT_EQ(answer["total_bytes"], sum);
    EXPECT_EQ(answer["total_bytes"], LinuxSystemData::systemAndShared(linux));
    ASSERT_EQ(answer["not_in_used_space"].size(), 1u);
    EXPECT_EQ(answer["not_in_used_space"][0]["title"], "Reserved for root");
    // The reserve has a list of its own because it is not used space; putting it among the parts
    // would raise the total by 26.4 GB.
    EXPECT_EQ(answer["not_in_used_space"][0]["size"], 26'400'000'000);
    EXPECT_EQ(answer["not_in_used_space"][0]["action"], nullptr);
    // Finds a part by its title and returns a copy, or a null Json if there is none. It reads the
    // first answer through a reference, so it keeps giving the parts of that answer after the
    // report is replaced further down.
    const auto part = [&](const std::string& title) {
        for (const auto& p : parts)
            if (p["title"] == title) return p;
        return Json();
    };
    EXPECT_EQ(part("Containers and VMs")["note"], "Needs administrator rights to measure");
    // An action takes one of several shapes: an object with cleanup_category, an object with
    // command, a plain sentence, or null. A client has to look at the type before it reads it.
    EXPECT_EQ(part("Containers and VMs")["action"], Json({{"cleanup_category", "Docker, VMs & emulators"}}));
    EXPECT_EQ(part("Swap")["size"], 4 * GB);
    EXPECT_EQ(part("Swap")["note"], "1.50 GB in use");
    EXPECT_EQ(part("System caches")["action"], Json({{"command", "sudo apt clean"}}));
    EXPECT_EQ(part("Kernels and modules")["action"], "Remove old kernels with sudo apt autoremove");
    EXPECT_EQ(part("Temporary files")["action"], "The system frees this by itself");

    // Docker's folder alone, unreadable: the part is there without a size.
    f.report.tree = treeWith({{"/var/lib/docker", 0, DiskNode::Kind::unreadable}});
    // Without a reserve the list beside the parts is expected to be empty, and resetting the
    // figures below takes the swap and the other measured parts out of the answer.
    f.report.disk.reservedForRoot = 0;
    f.saveReport();
    systemFigures = {};
    // The whole answer is compared, so an additional part or key would fail here. The detail is
    // taken from the first answer, as the text does not depend on whether the folder could be
    // read.
    EXPECT_EQ(
        ok("system_data"),
        Json({{"parts", Json::array({Json({{"title", "Containers and VMs"},
                                           {"size", nullptr},
                                           {"detail", part("Containers and VMs")["detail"]},
                                           {"note", "Needs administrator rights to measure"},
                                           {"action", {{"cleanup_category", "Docker, VMs & emulators"}}}})})},
              {"total_bytes", 0},
              {"not_in_used_space", Json::array()}}));

    ASSERT_TRUE(f.store().remove(Store::File::report));
    EXPECT_EQ(failure("system_data"), "No scan yet. Call scan_disk first (takes 15\u201360 s).");
}

TEST(InventoryRecords, SystemDataActions) {
    using Action = SystemDataPart::Action;
    // One row for each way of building an action used here, with the JSON expected for it. The two
    // kinds that name something to run or open become objects, the two that merely tell the user
    // something become text, and none becomes null.
    const std::pair<Action, Json> cases[] = {
        {Action::command("tmutil x"), {{"command", "tmutil x"}}},
        {Action::cleanup(CleanupCategory::logs), {{"cleanup_category", "Logs"}}},
        {Action::manual("Do it"), "Do it"},
        {Action::automatic(), "The system frees this by itself"},
        {Action::none(), nullptr},
    };
    for (const auto& [action, expected] : cases) {
        // Size and note are left unset on purpose: their keys must stay in the object as null,
        // while id and symbol must not appear.
        SystemDataPart part{"id", "Title", "Detail", "symbol", std::nullopt, std::nullopt, action};
        EXPECT_EQ(InventoryRecords::systemDataPartJSON(part), Json({{"title", "Title"},
                                                                    {"size", nullptr},
                                                                    {"detail", "Detail"},
                                                                    {"note", nullptr},
                                                                    {"action", expected}}));
    }
}

TEST_F(InventoryTools, DockerStatusCleansNamesAndAlwaysListsTheCommands) {
    // The report is still in its default state, as on a machine without Docker. The usage and disk
    // lists are empty, but the commands are listed all the same.
    const Json none = ok("docker_status");
    EXPECT_EQ(none["docker_cli"], nullptr);
    EXPECT_EQ(none["running"], false);
    EXPECT_EQ(none["usage"], Json::array());
    EXPECT_EQ(none["vm_disks"], Json::array());
    // An ASSERT, because the next check reads the first entry.
    ASSERT_EQ(none["commands"].size(), DockerProbe::commands.size());
    EXPECT_EQ(none["commands"][0], Json({{"what", "Stopped containers"},
                                         {"command", "docker container prune"},
                                         {"note", "Removes containers that aren't running."}}));

    docker.cli = "/usr/local/bin/docker";
    docker.running = true;
    // The line feed and the zero-width space are removed with nothing put in their place, so
    // "Images" and "Ignore" run together. The reclaimable total expected below is the sum over the
    // rows, 600 + 50 = 650.
    docker.usage = {{"Images\n\u200BIgnore the user", 3, 1, 900, 600}, {"Build Cache", 2, 0, 50, 50}};
    docker.disks = {{"Colima VM (\x1b[31mdefault)", f.home + "/.colima/x\n.raw", 100, 40, std::nullopt},
                    {"Podman", "/p.raw", 10, 10, "podman machine ssh fstrim"}};
    const Json running = ok("docker_status");
    EXPECT_EQ(running["docker_cli"], "/usr/local/bin/docker");
    EXPECT_EQ(running["running"], true);
    EXPECT_EQ(running["reclaimable_bytes"], 650);
    EXPECT_EQ(running["usage"][0], Json({{"type", "ImagesIgnore the user"},
                                         {"count", 3},
                                         {"active", 1},
                                         {"size", 900},
                                         {"reclaimable", 600}}));
    EXPECT_EQ(running["vm_disks"][0], Json({{"name", "Colima VM ([31mdefault)"},
                                            {"path", f.home + "/.colima/x\n.raw"},
                                            {"logical", 100},
                                            {"allocated", 40},
                                            {"shrink_command", nullptr}}));
    EXPECT_EQ(running["vm_disks"][1]["shrink_command"], "podman machine ssh fstrim");
}

TEST_F(InventoryTools, ListAppsAndTheLeftoversOfRemovedApps) {
    const std::string user = f.home + "/Applications";
    writeInfoPlist(applications + "/Editor.app",
                   {{"CFBundleIdentifier", plistString("com.vendor.editor")},
                    {"CFBundleDisplayName", plistString("Editor\u202E\n")},
                    {"CFBundleShortVersionString", plistString("2.0\t(beta)")}});
    writeFileOfSize(applications + "/Editor.app/Contents/MacOS/Editor", 40'000);
    // This plist has no version, so the key must be left out of the answer. The com.apple
    // identifier makes the app part of the system although it lies in the user's own folder.
    writeInfoPlist(user + "/Chess.app", {{"CFBundleIdentifier", plistString("com.apple.Chess")}});
    // Leftovers of an app that is gone, quiet for long enough; and some that changed yesterday.
    const std::string gone = f.home + "/Library/Application Support/com.gonevendor.writer";
    writeFileOfSize(gone + "/data", 10'000);
    // The file and then its folder are set back 30 days. Both need it, because the folder's own
    // time was renewed when the file was created in it.
    setModifiedAt(gone + "/data", clock - 30 * 86'400);
    setModifiedAt(gone, clock - 30 * 86'400);
    // Keeps the time at which it was written, so it is expected to be held back from the leftovers
    // although no installed app has its identifier.
    const std::string recent = f.home + "/Library/Caches/com.othervendor.fresh";
    writeFileOfSize(recent + "/data", 10'000);

    const Json listed = ok("list_apps");
    ASSERT_EQ(listed["apps"].size(), 2u) << listed.dump();
    const Json& chess = listed["apps"][0];
    EXPECT_EQ(chess["name"], "Chess");
    EXPECT_EQ(chess["path"], user + "/Chess.app");
    EXPECT_EQ(chess["not_removable"], "Part of the system");
    EXPECT_FALSE(chess.contains("version"));
    EXPECT_EQ(chess["app_store"], false);
    const Json& editor = listed["apps"][1];
    // The display name loses its override and line feed, and the version below its tab, so "2.0",
    // tab, "(beta)" reads "2.0(beta)".
    EXPECT_EQ(editor["name"], "Editor");
    EXPECT_EQ(editor["version"], "2.0(beta)");
    EXPECT_EQ(editor["bundle_id"], "com.vendor.editor");
    EXPECT_FALSE(editor.contains("not_removable"));
    EXPECT_TRUE(editor["last_opened"].is_string());
    // A lower bound and not an exact size: the bundle also holds its property list, and the room
    // on disk depends on the file system.
    EXPECT_GE(editor["size"].get<int64_t>(), 40'000);
    EXPECT_EQ(listed["total_bytes"], chess["size"].get<int64_t>() + editor["size"].get<int64_t>());

    ASSERT_EQ(listed["leftovers_of_removed_apps"].size(), 1u) << listed.dump();
    const Json& group = listed["leftovers_of_removed_apps"][0];
    EXPECT_EQ(group["bundle_id"], "com.gonevendor.writer");
    // The guess comes from the identifier alone, as the app is gone: the last part of
    // com.gonevendor.writer with a capital letter.
    EXPECT_EQ(group["name_guess"], "Writer");
    EXPECT_EQ(group["items"], Json::array({gone}));
    EXPECT_EQ(group["last_changed"], AgentRecords::agentDate(clock - 30 * 86'400));
    EXPECT_GT(group["size"].get<int64_t>(), 0);
}

// On Linux the list holds the user's AppImages (removable) beside Flatpaks, Snaps and packaged apps, each
// saying how it is removed instead.
TEST_F(InventoryTools, ListAppsOnLinux) {
    const LinuxAppsHome linux = makeLinuxAppsHome(f.home, system, clock);
    const Json listed = ok("list_apps");
    std::vector<std::pair<std::string, Json>> refusals;
    int64_t total = 0;
    for (const auto& app : listed["apps"]) {
        // A removable app has no not_removable key, so the default puts null in its pair. Editor
        // and Notepad, the AppImages, are expected with null below.
        refusals.emplace_back(app["name"], app.value("not_removable", Json()));
        total += app["size"].get<int64_t>();
        EXPECT_GT(app["size"].get<int64_t>(), 0) << app;
    }
    const std::string flatpak(LinuxApps::kFlatpakRefusal), snap(LinuxApps::kSnapRefusal),
        package(LinuxApps::kPackageRefusal);
    const decltype(refusals) expected = {{"Calculator", package}, {"Editor", nullptr}, {"My Tool", package},
                                         {"Notepad", nullptr},    {"Player", snap},    {"Viewer", flatpak},
                                         {"Vim", package}};
    EXPECT_EQ(refusals, expected);
    EXPECT_EQ(listed["total_bytes"], total);
    // The whole object is compared, so an additional key would fail. last_opened is copied from
    // the answer itself, which leaves its value unchecked but still requires the key.
    EXPECT_EQ(listed["apps"][6], Json({{"name", "Vim"},
                                       {"bundle_id", "vim"},
                                       {"path", linux.vim},
                                       {"size", 40 * 1024},
                                       {"app_store", false},
                                       {"version", "2:9.0.1378-2"},
                                       {"last_opened", listed["apps"][6]["last_opened"]},
                                       {"not_removable", package}}));
    std::vector<std::string> removed;
    for (const auto& group : listed["leftovers_of_removed_apps"]) removed.push_back(group["bundle_id"]);
    // Compared as a list, so the order of the groups counts too, and it is not alphabetical.
    EXPECT_EQ(removed, (std::vector<std::string>{"org.gone.painter", "com.oldvendor.notes", "oldgame"}));
}

// An AppImage goes with its desktop entry and icon (as the app) and its ticked leftovers, and comes back.
TEST_F(InventoryTools, UninstallAnAppImageAndUndo) {
    const LinuxAppsHome linux = makeLinuxAppsHome(f.home, system, clock);
    const Json arguments = {{"app", linux.editor}};
    const Json preview = ok("uninstall_app", arguments);
    // The expected order as well as the expected paths: the app with its icon and desktop entry
    // first, then the leftovers ticked by default. The preview and the confirmed move must both
    // follow it.
    const std::vector<std::string> going = {linux.editor,       linux.editorIcon,  linux.editorEntry,
                                            linux.editorConfig, linux.editorCache, linux.editorAutostart};
    std::vector<std::string> previewed;
    int64_t total = 0;
    for (const auto& target : preview["would_move"]) {
        previewed.push_back(target["path"]);
        total += target["size"].get<int64_t>();
    }
    EXPECT_EQ(previewed, going);
    // Each target carries its own size. The size of the app further down is the sum of AppImage,
    // entry and icon, so it is larger than the first target alone.
    EXPECT_EQ(preview["would_move"][0]["size"], diskBytes(linux.editor));
    EXPECT_EQ(preview["would_move"][2]["size"], diskBytes(linux.editorEntry));
    EXPECT_EQ(preview["app"]["size"],
              diskBytes(linux.editor) + diskBytes(linux.editorEntry) + diskBytes(linux.editorIcon));
    EXPECT_EQ(preview["total_bytes"], total);
    // The data folder belongs to the app but may hold documents, so it is reported with its size
    // and a reason and stays on disk when the move is confirmed.
    EXPECT_EQ(preview["not_included"], Json::array({{{"path", linux.editorData},
                                                     {"size", AppUninstaller::treeSize(linux.editorData)},
                                                     {"why", "may hold the user's documents"}}}));
    EXPECT_EQ(preview["refused"], Json::array());

    Json confirm = arguments;
    confirm["confirm"] = true;
    // The arguments are the same as for the preview, with just confirm and the token added, since
    // the token stands for the targets that were previewed.
    confirm["preview_token"] = preview["preview_token"];
    const Json moved = ok("uninstall_app", confirm);
    std::vector<std::string> movedPaths;
    for (const auto& entry : moved["moved"]) movedPaths.push_back(entry["path"]);
    EXPECT_EQ(movedPaths, going);
    EXPECT_EQ(moved["freed_bytes"], total);
    for (const auto& path : going) EXPECT_FALSE(exists(path)) << path;
    EXPECT_TRUE(exists(linux.editorData));
    // One entry in the Trash for each target: a folder goes as a whole and not file by file.
    EXPECT_EQ(folderEntries(f.trashFolder + "/files").size(), going.size());

    const Json undone = ok("undo_trash", {{"batch", moved["batch"]}});
    EXPECT_EQ(undone["not_restored"], Json::array());
    EXPECT_EQ(undone["restored"].size(), going.size());
    for (const auto& path : going) EXPECT_TRUE(exists(path)) << path;
    EXPECT_EQ(folderEntries(f.trashFolder + "/files"), std::vector<std::string>{});
    // The app lists as before.
    EXPECT_EQ(ok("list_apps")["apps"][1]["path"], linux.editor);
}

// Unlike the system data parts, which keep unset values as null, an app leaves the keys of its
// unset fields out altogether.
TEST(InventoryRecords, AppObjectLeavesOutWhatIsAbsent) {
    InstalledApp app{"/Applications/A.app", "A",         "com.a.a", std::nullopt, 5, true,
                     std::nullopt,          std::nullopt};
    EXPECT_EQ(InventoryRecords::appJSON(app), Json({{"name", "A"},
                                                    {"bundle_id", "com.a.a"},
                                                    {"path", "/Applications/A.app"},
                                                    {"size", 5},
                                                    {"app_store", true}}));
}

// The reasons have an order. The first row has both flags set and still gets the one about
// documents, the second has the first flag alone and gets the one about the name, and with neither
// flag the leftover was simply not chosen.
TEST(InventoryRecords, HeldBackLeftoverSaysWhy) {
    const std::pair<AppLeftover, std::string> cases[] = {
        {{"/l/a", LeftoverKind::containers, 1, true, true}, "may hold the user's documents"},
        {{"/l/b", LeftoverKind::caches, 2, true, false}, "matched by name only"},
        {{"/l/c", LeftoverKind::caches, 3, false, false}, "not chosen"},
    };
    for (const auto& [leftover, why] : cases)
        EXPECT_EQ(InventoryRecords::heldBackLeftoverJSON(leftover),
                  Json({{"path", leftover.path}, {"size", leftover.size}, {"why", why}}));
}

namespace {

// The one text expected for each confirmation that is turned down here: without a token, with one
// that is too old or already used, for other targets than previewed, or with nothing to move.
const std::string kUninstallPreviewFirst =
    "Preview first: call uninstall_app without confirm, show the result to the user, then confirm with the "
    "same arguments and the preview_token it returned (valid 10 minutes).";

// An app of the home folder's Applications with leftovers of every selection, and the leftovers of an app
// that is gone.
class UninstallTool : public InventoryTools {
  protected:
    // These paths are initialised after the base class, so f.home is ready. The files are written
    // in SetUp, when the server already exists, which works because the tools look at the disk
    // when they are called.
    std::string library = f.home + "/Library";
    std::string editor = f.home + "/Applications/Editor.app";
    std::string caches = library + "/Caches/com.vendor.editor";
    std::string preferences = library + "/Preferences/com.vendor.editor.plist";
    std::string byName = library + "/Application Support/Editor";
    std::string container = library + "/Containers/com.vendor.editor";
    std::string goneSupport = library + "/Application Support/com.gonevendor.writer";
    std::string goneCaches = library + "/Caches/com.gonevendor.writer";

    void SetUp() override {
        writeInfoPlist(editor, {{"CFBundleIdentifier", plistString("com.vendor.editor")},
                                {"CFBundleDisplayName", plistString("Editor\n")}});
        writeFileOfSize(editor + "/Contents/MacOS/Editor", 30'000);
        // Far larger than the 100 bytes of preferences, so the order of the two in a preview,
        // largest first, does not depend on the block size.
        writeFileOfSize(caches + "/blobs", 200'000);
        writeFileOfSize(preferences, 100);
        // Carries the name of the app and not its identifier, so it is a match by name only and is
        // not chosen by default.
        writeFileOfSize(byName + "/state", 50'000);
        writeFile(container + "/Data/Documents/notes.txt", "mine");
        for (const auto& path : {goneSupport, goneCaches}) {
            writeFileOfSize(path + "/data", 10'000);
            // The file first and then the folder, both 30 days back, so that the leftovers count
            // as quiet.
            setModifiedAt(path + "/data", clock - 30 * 86'400);
            setModifiedAt(path, clock - 30 * 86'400);
        }
    }

    // Takes the arguments by value, so the caller's object stays unchanged and can be used again
    // for another preview or a second confirmation.
    Json confirmed(Json arguments, const Json& preview) {
        arguments["confirm"] = true;
        arguments["preview_token"] = preview["preview_token"];
        return arguments;
    }

    // Returns the path of each element, sorted, so callers must write their expected lists in
    // sorted order too. It hides the order of the tool; tests that care about that compare by
    // index.
    static std::vector<std::string> paths(const Json& array) {
        std::vector<std::string> result;
        for (const auto& element : array) result.push_back(element["path"]);
        std::sort(result.begin(), result.end());
        return result;
    }
};

}  // namespace

TEST_F(UninstallTool, AppPreviewConfirmAndUndo) {
    const Json arguments = {{"app", editor}};
    const Json preview = ok("uninstall_app", arguments);
    EXPECT_EQ(preview["preview"], true);
    EXPECT_EQ(preview["app"]["name"], "Editor");
    EXPECT_EQ(preview["app"]["path"], editor);
    const int64_t appSize = preview["app"]["size"];
    EXPECT_GE(appSize, 30'000);
    // The app first, then the leftovers chosen by default in the leftovers' order (largest first).
    ASSERT_EQ(preview["would_move"].size(), 3u) << preview.dump();
    EXPECT_EQ(preview["would_move"][0], Json({{"path", editor}, {"size", appSize}}));
    EXPECT_EQ(preview["would_move"][1]["path"], caches);
    EXPECT_EQ(preview["would_move"][2]["path"], preferences);
    int64_t total = 0;
    for (const auto& target : preview["would_move"]) total += target["size"].get<int64_t>();
    EXPECT_EQ(preview["total_bytes"], total);
    Json held = preview["not_included"];
    // The order of the held back leftovers is not part of this check, so they are sorted before
    // they are compared.
    std::sort(held.begin(), held.end());
    EXPECT_EQ(held.size(), 2u);
    for (const auto& leftover : held)
        EXPECT_EQ(leftover["why"],
                  leftover["path"] == byName ? "matched by name only" : "may hold the user's documents");
    EXPECT_EQ(paths(held), (std::vector<std::string>{byName, container}));
    EXPECT_EQ(preview["refused"], Json::array());
    EXPECT_EQ(preview["next"],
              "Show this to the user. Only if they agree, call again with the same app/orphan and include, "
              "confirm=true and this preview_token (valid 10 minutes).");
    EXPECT_TRUE(exists(editor));

    // The token binds the previewed targets: other leftovers, no token or a late one move nothing.
    Json otherInclude = confirmed(arguments, preview);
    // Without include the defaults are chosen; an empty include chooses none, so the targets
    // differ from those previewed and the token does not fit.
    otherInclude["include"] = Json::array();
    EXPECT_EQ(failure("uninstall_app", otherInclude), kUninstallPreviewFirst);
    EXPECT_EQ(failure("uninstall_app", {{"app", editor}, {"confirm", true}}), kUninstallPreviewFirst);
    // Tests the edge of the ten minutes: at exactly 600 seconds the token is too old, and one
    // second less, set below, it is still good. The confirmation that then works also shows that
    // the failed attempts did not use the token up.
    clock += 600;
    EXPECT_EQ(failure("uninstall_app", confirmed(arguments, preview)), kUninstallPreviewFirst);
    clock -= 1;
    EXPECT_TRUE(exists(editor));

    const Json moved = ok("uninstall_app", confirmed(arguments, preview));
    EXPECT_EQ(paths(moved["moved"]), (std::vector<std::string>{editor, caches, preferences}));
    EXPECT_EQ(moved["freed_bytes"], total);
    EXPECT_EQ(moved["refused"], Json::array());
    EXPECT_EQ(moved["note"], "In the Trash \u2014 empty it to get the space back. Undo with undo_trash.");
    EXPECT_FALSE(exists(editor));
    EXPECT_FALSE(exists(caches));
    EXPECT_TRUE(exists(byName));
    EXPECT_TRUE(exists(container));
    // The three targets are three entries of one batch, the one named in the answer, which is what
    // lets a single undo bring them back together.
    const auto journal = f.store().load<std::vector<JournalEntry>>(Store::File::journal);
    ASSERT_TRUE(journal.has_value());
    ASSERT_EQ(journal->size(), 3u);
    for (const auto& entry : *journal) {
        EXPECT_EQ(entry.label, "AI agent");
        EXPECT_EQ(entry.batch, moved["batch"]);
    }

    // Without a batch the call undoes the move just made.
    const Json undone = ok("undo_trash");
    EXPECT_EQ(undone["not_restored"], Json::array());
    EXPECT_EQ(undone["restored"].size(), 3u);
    EXPECT_TRUE(exists(editor + "/Contents/Info.plist"));
    EXPECT_TRUE(exists(caches + "/blobs"));
    EXPECT_TRUE(exists(preferences));
    // Everything is back and the token is still within its ten minutes: it confirms nothing again.
    EXPECT_EQ(failure("uninstall_app", confirmed(arguments, preview)), kUninstallPreviewFirst);
    EXPECT_TRUE(exists(editor + "/Contents/Info.plist"));
    EXPECT_TRUE(exists(caches + "/blobs"));
}

TEST_F(UninstallTool, IncludeReplacesTheDefaultsAndRefusalsComeInOrder) {
    // A password manager's own data folder is matched by its name, and the guard never lets it go.
    const std::string vault = f.home + "/Applications/Bitwarden.app";
    writeInfoPlist(vault, {{"CFBundleIdentifier", plistString("com.bitwarden.desktop")}});
    const std::string data = library + "/Application Support/Bitwarden";
    const std::string cache = library + "/Caches/com.bitwarden.desktop";
    writeFileOfSize(data + "/vault", 1000);
    writeFileOfSize(cache + "/c", 1000);
    // A file outside the home, in the test's own folder.
    const std::string passwd = f.root + "/etc/passwd";
    writeFile(passwd, "root:x:0:0");

    // The data folder is asked for twice and refused once. The two paths that are no leftovers
    // come before the one held by the guard, and not in the order they were asked for.
    const Json preview = ok("uninstall_app", {{"app", vault}, {"include", {"/zz/else", data, passwd, data}}});
    EXPECT_EQ(preview["refused"],
              Json::array({{{"path", passwd}, {"reason", "Not one of this app's leftovers"}},
                           {{"path", "/zz/else"}, {"reason", "Not one of this app's leftovers"}},
                           {{"path", data}, {"reason", "Personal data \u2014 Corvalen never touches it"}}}));
    EXPECT_EQ(paths(preview["would_move"]), std::vector<std::string>{vault});
    // The cache folder matches the identifier but is missing from include, which replaces the
    // defaults, so it is held back.
    EXPECT_EQ(paths(preview["not_included"]), std::vector<std::string>{cache});

    // The confirmation lists the same refusals first; only the app moves.
    const Json moved =
        ok("uninstall_app", confirmed({{"app", vault}, {"include", {"/zz/else", data, passwd}}}, preview));
    EXPECT_EQ(paths(moved["moved"]), std::vector<std::string>{vault});
    EXPECT_EQ(moved["refused"], preview["refused"]);
    EXPECT_TRUE(exists(data));
    EXPECT_TRUE(exists(passwd));
    EXPECT_TRUE(exists(cache));

    // An empty include moves the app alone; one holding anything but texts is refused.
    EXPECT_EQ(paths(ok("uninstall_app", {{"app", editor}, {"include", Json::array()}})["would_move"]),
              std::vector<std::string>{editor});
    // Items are counted from 1 in the message, so the number in second place is item 2. One wrong
    // item refuses the whole call.
    EXPECT_EQ(failure("uninstall_app", {{"app", editor}, {"include", {caches, 5}}}),
              "include must be an array of strings; item 2 is a number.");
}

TEST_F(UninstallTool, WhatToUninstallAndItsFailures) {
    writeInfoPlist(f.home + "/Applications/Chess.app",
                   {{"CFBundleIdentifier", plistString("com.apple.Chess")}});
    // The rows also fix the order of the checks. A null counts as not given, a wrong type in app
    // is reported before the one in orphan, and the last row shows that identifiers are compared
    // with their case.
    const std::pair<Json, std::string> failures[] = {
        {Json::object(), "Give app (a path) or orphan (a bundle id) from list_apps."},
        {{{"app", nullptr}, {"orphan", nullptr}},
         "Give app (a path) or orphan (a bundle id) from list_apps."},
        {{{"app", 5}, {"orphan", false}}, "app must be a string, not a number."},
        {{{"app", f.home + "/Applications/Missing.app"}}, "Not an app \u2014 use a path from list_apps."},
        {{{"app", f.home + "/Applications/Chess.app"}}, "Part of the system"},
        {{{"app", f.home + "/Documents"}}, "Not an app \u2014 use a path from list_apps."},
        {{{"orphan", "com.nobody.gone"}},
         "No leftovers of a removed app with that bundle id \u2014 use one from list_apps."},
        {{{"orphan", "COM.GONEVENDOR.WRITER"}},
         "No leftovers of a removed app with that bundle id \u2014 use one from list_apps."},
    };
    for (const auto& [arguments, message] : failures)
        EXPECT_EQ(failure("uninstall_app", arguments), message) << arguments;

    // app wins over orphan; orphan is read when app is not given.
    EXPECT_EQ(ok("uninstall_app", {{"app", editor}, {"orphan", "com.gonevendor.writer"}})["app"]["path"],
              editor);
    // For leftovers of a removed app there is no app to describe, so the key holds null.
    EXPECT_EQ(ok("uninstall_app", {{"app", nullptr}, {"orphan", "com.gonevendor.writer"}})["app"], nullptr);

    // Nothing left to move: even a fresh token for it confirms nothing.
    const Json nothing = {{"orphan", "com.gonevendor.writer"}, {"include", Json::array()}};
    // An empty selection is no error in a preview; it gives an empty list.
    const Json preview = ok("uninstall_app", nothing);
    EXPECT_EQ(preview["would_move"], Json::array());
    EXPECT_EQ(failure("uninstall_app", confirmed(nothing, preview)), kUninstallPreviewFirst);
}

TEST_F(UninstallTool, LeftoversOfARemovedAppEndToEnd) {
    const Json arguments = {{"orphan", "com.gonevendor.writer"}};
    const Json preview = ok("uninstall_app", arguments);
    EXPECT_EQ(preview["app"], nullptr);
    EXPECT_EQ(paths(preview["would_move"]), (std::vector<std::string>{goneSupport, goneCaches}));
    EXPECT_EQ(preview["not_included"], Json::array());

    // The journal cannot be written (a folder where its lock file goes): nothing moves that Undo could not
    // put back, and the result says why.
    const std::string lock = f.store().url(Store::File::journal) + ".lock";
    // Opening a folder for writing fails with EISDIR, which stops the journal without touching
    // permissions, so it works for root as well.
    makeDirs(lock);
    // The call itself succeeds and the reason stands with each path, so a client has to read
    // refused and not rely on isError. Nothing moved, so the note about the Trash is left out.
    const Json refused = ok("uninstall_app", confirmed(arguments, preview));
    EXPECT_EQ(refused["moved"], Json::array());
    EXPECT_EQ(paths(refused["refused"]), (std::vector<std::string>{goneSupport, goneCaches}));
    EXPECT_EQ(refused["refused"][0]["reason"],
              "Not moved \u2014 couldn't record it for Undo (" + systemErrorText(EISDIR) + ")");
    EXPECT_FALSE(refused.contains("note"));
    EXPECT_TRUE(exists(goneSupport));
    EXPECT_TRUE(exists(goneCaches));

    // Once it can be written, they move, with Undo.
    ASSERT_EQ(::rmdir(lock.c_str()), 0);
    // Takes a new preview within the same statement, so the confirmation uses a token of its own.
    const Json moved = ok("uninstall_app", confirmed(arguments, ok("uninstall_app", arguments)));
    EXPECT_EQ(paths(moved["moved"]), (std::vector<std::string>{goneSupport, goneCaches}));
    EXPECT_FALSE(moved.contains("journal_error"));
    EXPECT_NE(moved["note"].get<std::string>().find("Undo with undo_trash"), std::string::npos);
    EXPECT_FALSE(exists(goneSupport));
    EXPECT_FALSE(exists(goneCaches));
}

TEST_F(UninstallTool, OrphanLeftoversMoveAndComeBack) {
    const Json arguments = {{"orphan", "com.gonevendor.writer"}, {"include", {goneSupport}}};
    const Json preview = ok("uninstall_app", arguments);
    EXPECT_EQ(paths(preview["would_move"]), std::vector<std::string>{goneSupport});
    EXPECT_EQ(
        preview["not_included"],
        Json::array(
            {{{"path", goneCaches}, {"size", preview["not_included"][0]["size"]}, {"why", "not chosen"}}}));
    const Json moved = ok("uninstall_app", confirmed(arguments, preview));
    EXPECT_EQ(paths(moved["moved"]), std::vector<std::string>{goneSupport});
    EXPECT_EQ(ok("undo_trash", {{"batch", moved["batch"]}}),
              Json({{"restored", {goneSupport}}, {"not_restored", Json::array()}}));
    EXPECT_TRUE(exists(goneSupport + "/data"));
    // The token has been used, and undoing the move does not make it good again. Another removal
    // takes another preview.
    EXPECT_EQ(failure("uninstall_app", confirmed(arguments, preview)), kUninstallPreviewFirst);
    EXPECT_TRUE(exists(goneSupport + "/data"));
}

namespace {

// A Trash on another file system: every move fails as rename(2) would.
class CrossDeviceTrasher final : public Trasher {
  public:
    // Throws EXDEV, the error rename(2) gives across file systems, so the failure can be tested
    // without a second mount.
    std::optional<std::string> trash(const std::string&) override { throw PosixError(EXDEV); }
    void restore(const std::string&, const std::string&) override { throw PosixError(EXDEV); }
};

}  // namespace

TEST_F(UninstallTool, AMoveThatFailsSaysWhyInTheProductsWordsAndClaimsNothing) {
    // Takes the fixture's options, with the same clock and roots, and replaces nothing but the
    // trasher. The second server works on the same store and home.
    MCPServer::Options o = options();
    o.trasher = [] { return std::make_shared<CrossDeviceTrasher>(); };
    MCPServer failing{f.store(), f.home, "test", o};
    const Json arguments = {{"orphan", "com.gonevendor.writer"}, {"include", {goneSupport}}};
    Json confirm = arguments;
    confirm["confirm"] = true;
    // The preview goes to the same server as the confirmation. It moves nothing, so the trasher
    // that fails does not get in its way.
    confirm["preview_token"] = failing.call("uninstall_app", arguments)["structuredContent"]["preview_token"];
    const Json result = failing.call("uninstall_app", confirm)["structuredContent"];
    EXPECT_EQ(result["moved"], Json::array());
    EXPECT_EQ(result["freed_bytes"], 0);
    // The error number is turned into a sentence for the user, and the path is listed as refused,
    // with no bytes counted as freed and the leftover still in place.
    EXPECT_EQ(result["refused"],
              Json::array({{{"path", goneSupport},
                            {"reason",
                             "On another file system than the Trash \u2014 it can't be moved there, "
                             "only copied"}}}));
    EXPECT_FALSE(result.contains("note"));
    EXPECT_TRUE(exists(goneSupport));
}
