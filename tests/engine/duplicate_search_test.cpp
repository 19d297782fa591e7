#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <functional>
#include <map>
#include <set>

#include "actions/trash_service.h"
#include "agent/duplicate_search.h"
#include "fixtures/agent_home.h"
#include "fixtures/content_files.h"
#include "fixtures/fixture_tree.h"
#include "fixtures/temp_dir.h"
#include "fixtures/units.h"
#include "platform/linux_wording.h"
#include "support/saturating.h"
#include "tools/duplicate_cache.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace {

using corvalen::testing::MiB;

std::string refusal(const std::string& argument, const std::string& home) {
    try {
        return "accepted " + DuplicateSearch::folder(argument, home);
    } catch (const DuplicateSearch::FolderRefused& e) {
        return e.what();
    }
}

// Each set's paths, whatever the order of the sets and of their copies.
std::set<std::set<std::string>> pathSets(const Json& result) {
    std::set<std::set<std::string>> sets;
    for (const Json& group : result["groups"]) sets.insert(group["files"].get<std::set<std::string>>());
    return sets;
}

// Runs `check` in a child with a tmpfs mounted at `folder` that holds two copies of `size` bytes, a.bin and
// b.bin: its exit status, or kNoMountHere.
int withTwoCopiesOnTmpfs(const std::string& folder, int64_t size, const std::function<int()>& check) {
    return runInChildOnTmpfs(folder, [&] {
        for (const char* name : {"/a.bin", "/b.bin"})
            writeFile(folder + name, std::string(static_cast<size_t>(size), 'x'));
        return check();
    });
}

}  // namespace

TEST(DuplicateSearchTool, FolderRule) {
    TempDir tmp;
    const std::string home = tmp / "home";
    makeDirs(home + "/Downloads/inner");
    makeDirs(home + "/Library/Caches");
    makeDirs(home + "/.secret");
    makeDirs(tmp / "elsewhere");
    writeFile(home + "/file.txt", "x");
    ASSERT_EQ(::symlink((home + "/Downloads/inner").c_str(), (home + "/shortcut").c_str()), 0);
    ASSERT_EQ(::symlink((home + "/Library").c_str(), (home + "/lib").c_str()), 0);
    ASSERT_EQ(::symlink((tmp / "gone/place").c_str(), (home + "/away").c_str()), 0);
    ASSERT_EQ(::symlink("../../gone", (home + "/Downloads/up").c_str()), 0);
    ASSERT_EQ(::symlink((tmp / "elsewhere").c_str(), (home + "/there").c_str()), 0);
    const std::string outside(DuplicateSearch::kOutsideHome);
    const std::pair<std::string, std::string> cases[] = {
        {"~", "accepted " + home},
        {"~/Downloads", "accepted " + home + "/Downloads"},
        {home + "/Downloads/../Downloads/inner", "accepted " + home + "/Downloads/inner"},
        {"~/shortcut", "accepted " + home + "/Downloads/inner"},
        {"~/Library", outside},
        {"~/Library/Caches", outside},
        {"~/lib", outside},
        {"~/.secret", outside},
        {tmp / "elsewhere", outside},
        {"/", outside},
        {"~/file.txt", std::string(DuplicateSearch::kNotAFolder)},
        {"~/missing", std::string(DuplicateSearch::kNoSuchFolder)},
        {"~/Downloads/missing/../../missing", std::string(DuplicateSearch::kNoSuchFolder)},
        {"~/shortcut/missing", std::string(DuplicateSearch::kNoSuchFolder)},
        // A folder that is not there is refused for where it would be, not for being missing: outside the
        // home folder by "..", through a link that leaves it (a missing target, or ".." after a link), or
        // in a hidden folder.
        {"~/../../etc", outside},
        {"~/../../no/such/folder", outside},
        {"~/Downloads/../../elsewhere/missing", outside},
        {home + "/../home/../gone", outside},
        {"~/away", outside},
        {"~/away/deeper", outside},
        {"~/Downloads/up/folder", outside},
        {"~/there/missing", outside},
        {"~/shortcut/../../../elsewhere/missing", outside},
        {"~/.secret/missing", outside},
        {"~/Library/missing", outside},
        {"", std::string(DuplicateSearch::kNoSuchFolder)},
        // The system would read the path only up to the NUL, and search ~/Downloads.
        {std::string("~/Downloads\0/x", 14), std::string(DuplicateSearch::kNoSuchFolder)},
        {std::string("~/Downloads\0", 12), std::string(DuplicateSearch::kNoSuchFolder)},
    };
    for (const auto& [argument, expected] : cases) EXPECT_EQ(refusal(argument, home), expected) << argument;
}

TEST(DuplicateSearchTool, MinimumSize) {
    EXPECT_EQ(DuplicateSearch::minimumBytes(int64_t{0}), MiB);
    EXPECT_EQ(DuplicateSearch::minimumBytes(int64_t{10'241}), 10'240 * MiB);
    const std::pair<Json, int64_t> cases[] = {
        {Json::object(), 5 * MiB},         {{{"min_size_mb", 0}}, MiB},
        {{{"min_size_mb", 1}}, MiB},       {{{"min_size_mb", -40}}, MiB},
        {{{"min_size_mb", 2.5}}, 2 * MiB}, {{{"min_size_mb", 20000}}, 10'240 * MiB},
        {{{"min_size_mb", "7"}}, 5 * MiB}, {{{"min_size_mb", 1e300}}, 10'240 * MiB},
    };
    for (const auto& [arguments, bytes] : cases)
        EXPECT_EQ(DuplicateSearch::minimumBytes(arguments), bytes) << arguments;
}

TEST(DuplicateSearchTool, ResultObject) {
    DuplicateSearch::Result result;
    for (int i = 0; i < 150; ++i) {
        const std::string hash(64, 'a');
        result.groups.push_back(
            {hash, 10, {{"/h/a" + std::to_string(i), 1, 10}, {"/h/b" + std::to_string(i), 2, 10}}, true});
    }
    Json json = DuplicateSearch::resultJSON(result);
    EXPECT_EQ(json["group_count"], 150);
    EXPECT_EQ(json["reclaimable_bytes"], 1500);
    EXPECT_EQ(json["groups"].size(), 100u);
    EXPECT_EQ(json["groups"][0], (Json{{"file_size", 10},
                                       {"reclaimable", 10},
                                       {"matched_by_samples", false},
                                       {"files", {"/h/a0", "/h/b0"}}}));
    EXPECT_EQ(json["note"], DuplicateSearch::kManyGroupsNote);
    EXPECT_FALSE(json.contains("truncated"));
    // A set whose hash covered samples of the files says so, as the command line's text does.
    result.groups[1].verified = false;
    EXPECT_EQ(DuplicateSearch::resultJSON(result)["groups"][1]["matched_by_samples"], true);

    result.groups.resize(1);
    result.groups[0].files[1].privateSize = kInt64Max;
    result.groups.push_back(result.groups[0]);
    result.truncated = true;
    json = DuplicateSearch::resultJSON(result);
    EXPECT_EQ(json["reclaimable_bytes"], kInt64Max);
    EXPECT_FALSE(json.contains("note"));
    EXPECT_EQ(json["truncated"], DuplicateSearch::kTruncatedNote);
}

TEST(DuplicateSearchTool, SearchesAFolderOrTheLastScansLargeFiles) {
    TempDir tmp;
    AgentHome f = makeAgentHome(tmp.path());
    const std::string content = pseudoRandomBytes(6 * MiB, 21);
    writeFile(f.home + "/Downloads/movie.mov", content);
    writeFile(f.home + "/Movies/movie copy.mov", content);
    writeFile(f.home + "/Movies/small.mov", content.substr(0, 2 * MiB));
    writeFile(f.home + "/Movies/small copy.mov", content.substr(0, 2 * MiB));
    const auto noReport = []() -> std::shared_ptr<const ScanReport> { throw Error("no report"); };

    Json json = DuplicateSearch::run({{"folder", "~"}}, f.store(), f.home, noReport);
    EXPECT_EQ(json["group_count"], 1);  // 5 MiB and up by default
    EXPECT_EQ(json["groups"][0]["file_size"], 6 * MiB);
    json = DuplicateSearch::run({{"folder", "~"}, {"min_size_mb", 1}}, f.store(), f.home, noReport);
    EXPECT_EQ(json["group_count"], 2);
    EXPECT_TRUE(exists(f.dataFolder + "/duplicate-hashes.plist"));

    // Without a folder: the report's large files of 100 MiB and up.
    auto report = std::make_shared<ScanReport>(f.report);
    report->largeFiles = {{f.home + "/Downloads/movie.mov", 6 * MiB, 1, 1},
                          {f.home + "/Movies/movie copy.mov", 6 * MiB, 2, 2}};
    const auto saved = [&]() -> std::shared_ptr<const ScanReport> { return report; };
    EXPECT_EQ(DuplicateSearch::run(Json::object(), f.store(), f.home, saved)["group_count"], 0);
    EXPECT_THROW(DuplicateSearch::run({{"folder", 5}}, f.store(), f.home, noReport), Error);
    EXPECT_THROW(DuplicateSearch::run({{"folder", "~/Library"}}, f.store(), f.home, noReport),
                 DuplicateSearch::FolderRefused);
}

TEST(DuplicateSearchTool, AHomeFolderThatIsALinkCountsByItsTargetToo) {
    TempDir tmp;
    const std::string real = tmp / "disk/users/me";
    const std::string home = tmp / "home";
    makeDirs(real + "/Downloads");
    makeDirs(real + "/Library");
    ASSERT_EQ(::symlink(real.c_str(), home.c_str()), 0);
    const std::string content = pseudoRandomBytes(2 * MiB, 3);
    writeFile(real + "/Downloads/a.bin", content);
    writeFile(real + "/Downloads/b.bin", content);

    EXPECT_EQ(refusal("~", home), "accepted " + real);
    EXPECT_EQ(refusal("~/Downloads", home), "accepted " + real + "/Downloads");
    EXPECT_EQ(refusal(real + "/Downloads", home), "accepted " + real + "/Downloads");
    EXPECT_EQ(refusal("~/Library", home), std::string(DuplicateSearch::kOutsideHome));
    EXPECT_EQ(refusal(tmp / "disk/users", home), std::string(DuplicateSearch::kOutsideHome));

    // The files below the target are the user's own, so the search finds the copies.
    const Store store(tmp / "data");
    const auto noReport = []() -> std::shared_ptr<const ScanReport> { throw Error("no report"); };
    const Json json =
        DuplicateSearch::run({{"folder", "~/Downloads"}, {"min_size_mb", 1}}, store, home, noReport);
    EXPECT_EQ(json["group_count"], 1);
    EXPECT_EQ(json["groups"][0]["files"].size(), 2u);
}

// The window searches the folder the user picked wherever it lies: outside the home folder without the rule
// of the user's own files, where the tool refuses. A search stopped while listing never opens the cache.
TEST(DuplicateSearchTool, TheWindowsFolderRuleAndAStopWhileListing) {
    TempDir tmp;
    const std::string home = tmp / "home";
    makeDirs(home);
    const std::string content = pseudoRandomBytes(2 * MiB, 5);
    writeFile(tmp / "disk/one/a.bin", content);
    writeFile(tmp / "disk/b.bin", content);
    const Store store(tmp / "data");
    const auto none = [] { return std::vector<DuplicateFinder::ListedFile>{}; };

    DuplicateSearch::Request request{tmp / "disk", MiB, DuplicateSearch::Folders::userOwn};
    EXPECT_THROW(DuplicateSearch::search(request, store, home, none), DuplicateSearch::FolderRefused);
    request.folders = DuplicateSearch::Folders::any;
    auto result = DuplicateSearch::search(request, store, home, none);
    ASSERT_EQ(result.groups.size(), 1u);
    EXPECT_EQ(result.groups[0].files.size(), 2u);
    // A folder that cannot be resolved is listed as given: nothing there.
    request.folder = tmp / "missing";
    EXPECT_EQ(DuplicateSearch::search(request, store, home, none), DuplicateSearch::Result{});

    const std::string cacheFile = tmp / "data/duplicate-hashes.plist";
    ASSERT_TRUE(exists(cacheFile));
    ASSERT_EQ(::unlink(cacheFile.c_str()), 0);
    CancelToken cancel;
    DuplicateSearch::Options options;
    options.cancel = &cancel;
    options.steps.list = [&](const std::string& root, const std::string& listingHome, int64_t minimum,
                             int64_t limit, const CancelToken& token, const std::function<void(int64_t)>&) {
        auto listing = DuplicateFinder::collect(root, listingHome, minimum, limit, token);
        cancel.cancel();
        return listing;
    };
    request.folder = tmp / "disk";
    EXPECT_EQ(DuplicateSearch::search(request, store, home, none, options), DuplicateSearch::Result{});
    EXPECT_FALSE(exists(cacheFile));
}

// The large files of a scan are listed by the length of their contents, as a folder's listing lists files,
// with the report's time; what is gone or no longer a regular file is left out.
TEST(DuplicateSearchTool, TheLastScansLargeFilesAreListedByTheirLength) {
    TempDir tmp;
    writeFile(tmp / "grown.bin", std::string(5000, 'g'));
    makeDirs(tmp / "folder");
    ASSERT_EQ(::symlink((tmp / "grown.bin").c_str(), (tmp / "link.bin").c_str()), 0);
    ASSERT_EQ(::mkfifo((tmp / "fifo").c_str(), 0600), 0);
    const std::vector<LargeFile> rows = {
        {tmp / "grown.bin", 8192, 11, 12}, {tmp / "gone.bin", 8192, 13, 14}, {tmp / "folder", 8192, 15, 16},
        {tmp / "link.bin", 8192, 17, 18},  {tmp / "fifo", 8192, 19, 20},
    };
    EXPECT_EQ(DuplicateSearch::listedLargeFiles(rows),
              (std::vector<DuplicateFinder::ListedFile>{{tmp / "grown.bin", 5000, 11, std::nullopt}}));
}

// Copies of the same bytes take different room when they were written differently (a download in pieces):
// the search of the last scan still finds them, as the search of their folder does; a sparse copy stays
// out. The report is loaded anew for the search, as the command line does, so nothing else holds it.
TEST(DuplicateSearchTool, CopiesLaidOutDifferentlyAreOneSetOfTheLastScan) {
    TempDir tmp;
    AgentHome f = makeAgentHome(tmp.path());
    const LaidOutCopies copies = writeLaidOutCopies(
        f.home + "/Downloads/model.gguf", f.home + "/Documents/model.gguf", f.home + "/Movies/model.gguf");
    ASSERT_NE(copies.largeFiles[0].size, copies.largeFiles[1].size);
    f.report.largeFiles = copies.largeFiles;
    f.saveReport();
    const Store store = f.store();
    const auto loaded = [&]() -> std::shared_ptr<const ScanReport> {
        return std::make_shared<const ScanReport>(store.load<ScanReport>(Store::File::report).value());
    };

    const Json scanned = DuplicateSearch::run(Json::object(), store, f.home, loaded);
    EXPECT_EQ(pathSets(scanned), (std::set<std::set<std::string>>{{copies.front, copies.back}})) << scanned;
    EXPECT_EQ(scanned["groups"][0]["file_size"], copies.size);
    const auto noReport = []() -> std::shared_ptr<const ScanReport> { throw Error("no report"); };
    const Json folder =
        DuplicateSearch::run({{"folder", "~"}, {"min_size_mb", 100}}, store, f.home, noReport);
    EXPECT_EQ(pathSets(scanned), pathSets(folder)) << folder;
}

// Copies a move to the Trash could never take are not promised as space: those on a file system mounted
// inside the folder (a second disk, a tmpfs; the scan leaves them out as well) are not searched.
TEST(DuplicateSearchTool, CopiesNoMoveCanTakeAreLeftOut) {
    TempDir tmp;
    AgentHome f = makeAgentHome(tmp.path());
    FixtureTree tree(f.home);
    const int64_t size = 6 * MiB;
    tree.file("Downloads/a.bin", size).file("Movies/a.bin", size);
    makeDirs(f.home + "/data");
    const auto noReport = []() -> std::shared_ptr<const ScanReport> { throw Error("no report"); };
    const std::set<std::set<std::string>> movable = {{f.home + "/Downloads/a.bin", f.home + "/Movies/a.bin"}};

    Json json = DuplicateSearch::run({{"folder", "~"}}, f.store(), f.home, noReport);
    EXPECT_EQ(pathSets(json), movable) << json;
    EXPECT_EQ(json["reclaimable_bytes"], size);

    const int status = withTwoCopiesOnTmpfs(f.home + "/data", size, [&] {
        const Json mounted = DuplicateSearch::run({{"folder", "~"}}, f.store(), f.home, noReport);
        if (pathSets(mounted) != movable) return 1;
        if (mounted["reclaimable_bytes"] != size) return 2;
        return 0;
    });
    if (status == kNoMountHere) GTEST_SKIP() << "no file system can be mounted here";
    EXPECT_EQ(status, 0);
}

// A folder of the home shown at a second place of the home by a bind mount (the same file system) holds no
// second copy of its files: the search of the folder leaves the mount point out, as the scan does, and a
// file there and a copy elsewhere make one set that frees one copy's size.
TEST(DuplicateSearchTool, AFolderBoundAtASecondPlaceIsNoCopy) {
    TempDir tmp;
    AgentHome f = makeAgentHome(tmp.path());
    const int64_t size = 6 * MiB;
    const std::string song = pseudoRandomBytes(size, 104);
    writeFile(f.home + "/Music/song.flac", song);
    makeDirs(f.home + "/MusicBind");
    const auto noReport = []() -> std::shared_ptr<const ScanReport> { throw Error("no report"); };

    const int status = runInChildWithBindMount(f.home + "/Music", f.home + "/MusicBind", [&] {
        if (readFile(f.home + "/MusicBind/song.flac") != song) return 1;
        // One file at two places: no set, nothing to free.
        const Json alone = DuplicateSearch::run({{"folder", "~"}}, f.store(), f.home, noReport);
        if (alone["group_count"] != 0 || alone["reclaimable_bytes"] != 0) return 2;
        // With a real copy: one set of the file and the copy, freeing one size.
        writeFile(f.home + "/Downloads/song.flac", song);
        const Json copied = DuplicateSearch::run({{"folder", "~"}}, f.store(), f.home, noReport);
        if (pathSets(copied) !=
            std::set<std::set<std::string>>{{f.home + "/Music/song.flac", f.home + "/Downloads/song.flac"}})
            return 3;
        if (copied["reclaimable_bytes"] != size) return 4;
        // The bound folder searched itself lists its files once, by its own paths.
        const Json bound = DuplicateSearch::run({{"folder", "~/MusicBind"}}, f.store(), f.home, noReport);
        if (bound["group_count"] != 0) return 5;
        return 0;
    });
    if (status == kNoMountHere) GTEST_SKIP() << "no file system can be mounted here";
    EXPECT_EQ(status, 0);
}

// A copy no move to the Trash can take (its path too long for the Trash, on another file system than the
// Trash) stays with its reason and frees nothing: the set keeps one such copy, and the rest of its figure is
// what the other copies free.
TEST(DuplicateSearchTool, CopiesNoMoveCanTakeStayWithTheirReason) {
    TempDir tmp;
    AgentHome f = makeAgentHome(tmp.path());
    FixtureTree tree(f.home);
    const int64_t size = 6 * MiB;
    const std::string deep = tree.chain("Documents/deep", 45, 100, 0);
    tree.file("Downloads/a.bin", size).file("Movies/a.bin", size);
    tree.file(deep + "/a.bin", size).file(deep + "/more/a.bin", size);
    makeDirs(f.home + "/data");
    const auto noReport = []() -> std::shared_ptr<const ScanReport> { throw Error("no report"); };
    DuplicateSearch::Options options;
    options.unmovable =
        DuplicateSearch::refusedBy(TrashService(f.home, f.store(), nullptr, {}, f.trashFolder));
    const auto unmovable = [](const Json& group) {
        std::map<std::string, std::string> reasons;
        for (const Json& copy : group.value("unmovable", Json::array()))
            reasons[copy["path"].get<std::string>()] = copy["reason"].get<std::string>();
        return reasons;
    };

    const Json json = DuplicateSearch::run({{"folder", "~"}}, f.store(), f.home, noReport, options);
    ASSERT_EQ(json["group_count"], 1) << json;
    const Json& group = json["groups"][0];
    EXPECT_EQ(group["files"].size(), 4u);
    const std::string tooLong = "Path too long to move to the Trash";
    EXPECT_EQ(unmovable(group),
              (std::map<std::string, std::string>{{f.home + "/" + deep + "/a.bin", tooLong},
                                                  {f.home + "/" + deep + "/more/a.bin", tooLong}}));
    EXPECT_EQ(group["reclaimable"], 2 * size);
    EXPECT_EQ(json["reclaimable_bytes"], 2 * size);

    // A folder that is a file system of its own: its copies cannot reach the Trash.
    const int status = withTwoCopiesOnTmpfs(f.home + "/data", size, [&] {
        const Json mounted =
            DuplicateSearch::run({{"folder", "~/data"}}, f.store(), f.home, noReport, options);
        if (mounted["group_count"] != 1) return 1;
        if (mounted["reclaimable_bytes"] != 0) return 2;
        const std::string other(platform::wording(
            "On another file system than the Trash — it can't be moved there, only copied"));
        if (unmovable(mounted["groups"][0]) !=
            std::map<std::string, std::string>{{f.home + "/data/a.bin", other},
                                               {f.home + "/data/b.bin", other}})
            return 3;
        return 0;
    });
    if (status == kNoMountHere) GTEST_SKIP() << "no file system can be mounted here";
    EXPECT_EQ(status, 0);
}

// A folder that cannot be searched says why, rather than that it holds no copies: one that cannot be read,
// one behind a folder that cannot be searched, one whose path is too long.
TEST(DuplicateSearchTool, AFolderThatCannotBeSearchedSaysWhy) {
    TempDir tmp;
    AgentHome f = makeAgentHome(tmp.path());
    FixtureTree tree(f.home);
    const std::string deep = tree.chain("deep", 45, 100);
    tree.file("Private/a.bin", 6 * MiB).file("Locked/inner/a.bin", 6 * MiB);
    const auto noReport = []() -> std::shared_ptr<const ScanReport> { throw Error("no report"); };
    const auto refused = [&](const std::string& folder) -> std::string {
        try {
            DuplicateSearch::run({{"folder", folder}}, f.store(), f.home, noReport);
            return "searched";
        } catch (const DuplicateSearch::FolderRefused& e) {
            return e.what();
        }
    };
    EXPECT_EQ(refused("~/" + deep), std::string(DuplicateSearch::kFolderTooLong));

    for (const std::string& folder : {tmp.path(), f.home}) ASSERT_EQ(::chmod(folder.c_str(), 0711), 0);
    ASSERT_EQ(::chmod((f.home + "/Private").c_str(), 0), 0);
    ASSERT_EQ(::chmod((f.home + "/Locked").c_str(), 0), 0);
    const int status = runInChildAsNobody([&] {
        if (refused("~/Private") != DuplicateSearch::kUnreadableFolder) return 1;
        if (refused("~/Locked/inner") != DuplicateSearch::kUnreadableFolder) return 2;
        return 0;
    });
    ::chmod((f.home + "/Private").c_str(), 0700);
    ::chmod((f.home + "/Locked").c_str(), 0700);
    EXPECT_EQ(status, 0);
}
