#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "agent/agent_text.h"
#include "agent/duplicate_search.h"
#include "cli/cli_path.h"
#include "fixtures/content_files.h"
#include "fixtures/fixture_tree.h"
#include "fixtures/run_command.h"
#include "fixtures/temp_dir.h"
#include "storage/store.h"
#include "support/json_coding.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace {

using corvalen::testing::kCorvalen;

struct DuplicatesFixture {
    TempDir tmp;
    std::string home = tmp / "home";
    std::string store = tmp / "store";
    std::map<std::string, std::string> env{
        {"HOME", home}, {"XDG_DATA_HOME", tmp / "data-home"}, {"XDG_CONFIG_HOME", tmp / "config-home"}};

    DuplicatesFixture() {
        std::string content(6 * 1'048'576, '\0');
        for (size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>((i * 2654435761u) >> 13);
        writeFile(home + "/Downloads/movie.mov", content);
        writeFile(home + "/Movies/movie \x1b[31mcopy.mov", content);
        writeFile(home + "/Movies/other.mov", content.substr(1) + "x");
    }
    CommandResult run(std::vector<std::string> args) const {
        args.insert(args.begin(), {kCorvalen, "--duplicates", "--store", store});
        return runCommand(args, env);
    }
};

}  // namespace

TEST(DuplicatesCli, PrintsTheSetsOrTheToolsJsonObject) {
    DuplicatesFixture f;
    CommandResult text = f.run({"--folder", f.home});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.err, "");  // not a terminal: no progress line
    EXPECT_NE(text.out.find("1 set of identical files; 6.29 MB could be freed."), std::string::npos)
        << text.out;
    EXPECT_NE(text.out.find("  ~/Downloads/movie.mov\n"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("  ~/Movies/movie \\u001b[31mcopy.mov\n"), std::string::npos) << text.out;
    EXPECT_EQ(text.out.find("other.mov"), std::string::npos);

    for (const char* full : {"--json", "--full"}) {
        CommandResult json = f.run({"--folder", "~/Movies/..", "--json", full});
        ASSERT_EQ(json.status, 0) << json.err;
        const Json expected = DuplicateSearch::run({{"folder", "~"}}, Store(f.store), f.home,
                                                   [] { return std::shared_ptr<const ScanReport>(); });
        EXPECT_EQ(Json::parse(json.out), expected);
    }
    EXPECT_TRUE(exists(f.store + "/duplicate-hashes.plist"));

    CommandResult small = f.run({"--folder", f.home, "--min-size", "7", "--json"});
    ASSERT_EQ(small.status, 0) << small.err;
    EXPECT_EQ(Json::parse(small.out)["group_count"], 0);
}

// A folder is searched by the bytes given, and the JSON and the text name what it found as the MCP server
// does: each byte that does not decode as "\xhh", a backslash that would read as one doubled.
TEST(DuplicatesCli, NamesThatAreNotUtf8ComeOutEscapedAndBack) {
    DuplicatesFixture f;
    const std::string content(6 * 1'048'576, 'z');
    struct Case {
        std::string folder;
        std::string shownFolder;
    };
    const Case cases[] = {
        {f.home + "/caf\xE9", f.home + "/caf\\xe9"},
        {f.home + "/caf\\xe9", f.home + "/caf\\\\xe9"},
    };
    for (const Case& c : cases) {
        writeFile(c.folder + "/a\xFF.bin", content);
        writeFile(c.folder + "/b.bin", content);
        const CommandResult r = f.run({"--folder", c.folder, "--json"});
        ASSERT_EQ(r.status, 0) << r.err;
        const Json printed = Json::parse(r.out);
        ASSERT_EQ(printed["group_count"], 1) << r.out;
        std::set<std::string> paths;
        for (const Json& file : printed["groups"][0]["files"]) paths.insert(file.get<std::string>());
        EXPECT_EQ(paths, (std::set<std::string>{c.shownFolder + "/a\\xff.bin", c.shownFolder + "/b.bin"}))
            << r.out;
        for (const std::string& path : paths) EXPECT_TRUE(exists(AgentText::unescaped(path))) << path;

        // The text names them the same way.
        const CommandResult text = f.run({"--folder", c.folder});
        ASSERT_EQ(text.status, 0) << text.err;
        for (const std::string& path : paths)
            EXPECT_NE(text.out.find("\n  ~" + path.substr(f.home.size()) + "\n"), std::string::npos)
                << path << "\n"
                << text.out;
        std::filesystem::remove_all(c.folder);
    }

    // Names that differ only in a byte that is not UTF-8 never read alike.
    const std::string folder = f.home + "/odd";
    writeFile(folder + "/x\xFF", content);
    writeFile(folder + "/x\xFE", content);
    const CommandResult text = f.run({"--folder", folder});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("\n  ~/odd/x\\xff\n"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("\n  ~/odd/x\\xfe\n"), std::string::npos) << text.out;

    // Nor do names with a line break, a question mark or a backslash in its place: each as the JSON writes
    // it.
    const std::string lines = f.home + "/lines";
    for (const char* name : {"a\nb", "a?b", "a\\nb"}) writeFile(lines + "/" + name, content);
    const CommandResult broken = f.run({"--folder", lines});
    ASSERT_EQ(broken.status, 0) << broken.err;
    for (const char* shown : {"\n  ~/lines/a\\nb\n", "\n  ~/lines/a?b\n", "\n  ~/lines/a\\\\nb\n"})
        EXPECT_NE(broken.out.find(shown), std::string::npos) << shown << "\n" << broken.out;
}

// A copy no move to the Trash can take (here its path is too long for the Trash) is shown as staying, with
// why, and what it holds is not counted as space: one such copy is the one kept.
TEST(DuplicatesCli, CopiesNoMoveCanTakeStayWithTheirReason) {
    DuplicatesFixture f;
    FixtureTree tree(f.home);
    const std::string deep = tree.chain("Backup/deep", 45, 100, 0);
    const int64_t size = 6 * 1'048'576;
    tree.file("Backup/a.bin", size).file(deep + "/a.bin", size).file(deep + "/b.bin", size);

    const CommandResult text = f.run({"--folder", f.home + "/Backup"});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("1 set of identical files; 6.29 MB could be freed."), std::string::npos)
        << text.out;
    EXPECT_NE(text.out.find("\n  ~/Backup/a.bin\n"), std::string::npos) << text.out;
    const std::string stays = "  (stays: Path too long to move to the Trash)\n";
    size_t count = 0;
    for (size_t at = text.out.find(stays); at != std::string::npos; at = text.out.find(stays, at + 1))
        ++count;
    EXPECT_EQ(count, 2u) << text.out;

    const CommandResult json = f.run({"--folder", f.home + "/Backup", "--json"});
    ASSERT_EQ(json.status, 0) << json.err;
    const Json result = json::parse(json.out);
    EXPECT_EQ(result["reclaimable_bytes"], size);
    std::set<std::string> unmovable;
    for (const Json& copy : result["groups"][0]["unmovable"]) {
        EXPECT_EQ(copy["reason"], "Path too long to move to the Trash");
        unmovable.insert(copy["path"].get<std::string>());
    }
    EXPECT_EQ(unmovable,
              (std::set<std::string>{f.home + "/" + deep + "/a.bin", f.home + "/" + deep + "/b.bin"}));
}

TEST(DuplicatesCli, RefusedFoldersAndMissingReports) {
    DuplicatesFixture f;
    makeDirs(f.home + "/Library/Caches");
    makeDirs(f.tmp / "outside");
    // The refusal in this build's words, which name no folder of another system.
    const std::string outside =
        "Only folders inside your home folder can be searched (not hidden folders such as ~/.cache).";
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--folder", f.tmp / "outside"}, outside},
        {{"--folder", "~/Library/Caches"}, outside},
        // Not there, but outside the home folder as written.
        {{"--folder", "~/../../no/such/folder"}, outside},
        {{"--folder", f.home + "/Downloads/movie.mov"}, std::string(DuplicateSearch::kNotAFolder)},
        {{"--folder", f.home + "/missing", "--json"}, std::string(DuplicateSearch::kNoSuchFolder)},
    };
    for (const auto& [args, message] : cases) {
        CommandResult r = f.run(args);
        EXPECT_EQ(r.status, 64) << args[1];
        EXPECT_EQ(r.err, "corvalen: " + message + "\n");
        EXPECT_EQ(r.out, "");
    }
    CommandResult noReport = f.run({});
    EXPECT_EQ(noReport.status, 3);
    EXPECT_NE(noReport.err.find("No saved report yet"), std::string::npos) << noReport.err;

    CommandResult minimumAlone = runCommand({kCorvalen, "--min-size", "3"}, f.env);
    EXPECT_EQ(minimumAlone.status, 64);
    CommandResult fullAlone = runCommand({kCorvalen, "--full"}, f.env);
    EXPECT_EQ(fullAlone.status, 64);
}

// The search of the last scan finds copies of the same bytes that take different room (one written in
// pieces), as the search of their folder does; a sparse copy stays out.
TEST(DuplicatesCli, TheLastScansCopiesAreOneSetWhateverTheirLayout) {
    DuplicatesFixture f;
    const LaidOutCopies copies = writeLaidOutCopies(
        f.home + "/Downloads/disk.img", f.home + "/Documents/disk.img", f.home + "/Movies/disk.img");
    ScanReport report;
    report.home = f.home;
    report.largeFiles = copies.largeFiles;
    Store(f.store).save(report, Store::File::report);

    const CommandResult text = f.run({});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_TRUE(text.out.starts_with("1 set of identical files;")) << text.out;
    const CommandResult json = f.run({"--json"});
    ASSERT_EQ(json.status, 0) << json.err;
    const Json found = Json::parse(json.out);
    ASSERT_EQ(found["group_count"], 1) << json.out;
    EXPECT_EQ(found["groups"][0]["file_size"], copies.size);
    EXPECT_EQ(found["groups"][0]["files"].get<std::set<std::string>>(),
              (std::set<std::string>{copies.front, copies.back}));

    const CommandResult folder = f.run({"--folder", "~", "--min-size", "100", "--json"});
    ASSERT_EQ(folder.status, 0) << folder.err;
    const Json inFolder = Json::parse(folder.out);
    ASSERT_EQ(inFolder["group_count"], 1) << folder.out;
    EXPECT_EQ(inFolder["groups"][0]["files"].get<std::set<std::string>>(),
              found["groups"][0]["files"].get<std::set<std::string>>());
}
