#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>

#include "actions/system_trasher.h"
#include "actions/trasher.h"
#include "agent/agent_records.h"
#include "agent/mcp_server.h"
#include "analysis/folder_sample.h"
#include "analysis/history_entry.h"
#include "fixtures/agent_home.h"
#include "fixtures/fixture_tree.h"
#include "fixtures/found.h"
#include "fixtures/temp_dir.h"
#include "fixtures/trash_home.h"
#include "notify/format.h"
#include "platform/syscalls.h"
#include "storage/scan_lock.h"
#include "support/paths.h"
#include "support/saturating.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace {

constexpr int64_t kMB = 1'000'000;

class AgentTools : public ::testing::Test {
  protected:
    TempDir tmp;
    AgentHome f = makeAgentHome(tmp.path());
    ScopedEnv homeEnv{"HOME", f.home.c_str()};
    ScopedEnv dataEnv{"XDG_DATA_HOME", f.xdgDataHome.c_str()};
    ScopedEnv configEnv{"XDG_CONFIG_HOME", f.xdgConfigHome.c_str()};
    double clock = f.reportDate + 3600;
    MCPServer server{f.store(), f.home, "test", options()};

    // The test clock, the system trasher (into this fixture's Trash) and a scan of the fixture's root as
    // if it were the disk.
    MCPServer::Options options(std::function<std::shared_ptr<Trasher>()> trasher = nullptr) {
        MCPServer::Options o;
        o.now = [this] { return clock; };
        o.trasher = std::move(trasher);
        o.pipeline = [this](const Store& store, const std::string& home) {
            ScanPipeline pipeline(store, ScanConfiguration(f.root, std::nullopt, home),
                                  NotificationSettings{}, true, ScanTrigger::manual);
            pipeline.probe = [](const std::string&) { return ToolSnapshot{}; };
            return pipeline;
        };
        return o;
    }

    // The tool's value; fails the test when the tool answered with an error.
    Json ok(const std::string& tool, const Json& arguments = Json::object()) {
        const Json result = server.call(tool, arguments);
        EXPECT_EQ(result["isError"], false) << tool << ": " << result["content"][0]["text"];
        EXPECT_EQ(Json::parse(result["content"][0]["text"].get<std::string>()), result["structuredContent"]);
        return result.value("structuredContent", Json());
    }

    // The error text of a tool that failed.
    std::string failure(const std::string& tool, const Json& arguments = Json::object()) {
        const Json result = server.call(tool, arguments);
        EXPECT_EQ(result["isError"], true) << tool;
        EXPECT_FALSE(result.contains("structuredContent"));
        return result["content"][0]["text"];
    }

    std::vector<std::string> names(const Json& array, const char* key = "path") {
        std::vector<std::string> result;
        for (const auto& element : array)
            result.push_back(element[key].is_null() ? "null" : element[key].get<std::string>());
        return result;
    }
};

}  // namespace

TEST_F(AgentTools, ReportCacheMessagesAndInvalidation) {
    ASSERT_TRUE(f.store().remove(Store::File::report));
    const std::string noScan = "No scan yet. Call scan_disk first (takes 15\u201360 s).";
    for (const char* tool : {"disk_status", "list_cleanup_suggestions", "biggest_folders", "large_files"})
        EXPECT_EQ(failure(tool), noScan) << tool;
    EXPECT_EQ(failure("move_to_trash", {{"paths", {f.thumbnails}}}), noScan);

    // Another user's report is refused on every call and never cached.
    ScanReport foreign = f.report;
    foreign.home = "/home/someone-else";
    f.store().save(foreign, Store::File::report);
    EXPECT_EQ(failure("disk_status"), "The saved scan belongs to another home folder. Call scan_disk.");
    EXPECT_EQ(failure("disk_status"), "The saved scan belongs to another home folder. Call scan_disk.");

    // A new report is picked up without a restart.
    f.saveReport();
    EXPECT_EQ(ok("disk_status")["disk"]["total"], 500'000'000'000);

    // A rewrite is seen even when the file keeps its modification time and size: the writer makes a new file.
    struct stat before {};
    ASSERT_EQ(::stat(f.store().url(Store::File::report).c_str(), &before), 0);
    ScanReport changed = f.report;
    changed.disk.total = 600'000'000'000;  // same number of digits, so the same size
    f.store().save(changed, Store::File::report);
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, f.store().url(Store::File::report).c_str(), times, 0), 0);
    EXPECT_EQ(ok("disk_status")["disk"]["total"], 600'000'000'000);
}

TEST_F(AgentTools, DiskStatus) {
    const Json status = ok("disk_status");
    EXPECT_EQ(status["scanned_at"], "2025-03-14T09:26:53Z");
    EXPECT_EQ(status["scan_age_hours"], 1);
    EXPECT_EQ(status["disk"], Json({{"total", 500'000'000'000},
                                    {"used", 400'000'000'000},
                                    {"free", 100'000'000'000},
                                    {"purgeable", 20'000'000'000},
                                    {"percent_used", 80},
                                    {"health", "getting-full"}}));
    // The kept suggestion is hidden from the totals.
    EXPECT_EQ(status["safe_to_clean_bytes"], 28 * kMB);
    EXPECT_EQ(status["worth_reviewing_bytes"], 40 * kMB);
    EXPECT_EQ(status["full_disk_access"], true);
    ASSERT_EQ(status["biggest_areas"].size(), 6u);
    EXPECT_EQ(status["biggest_areas"][0], Json({{"area", "Bucket 0"}, {"size", 8 * kMB}}));
    EXPECT_EQ(status["biggest_areas"][5]["area"], "Bucket 5");

    clock = f.reportDate + 59 * 60;
    EXPECT_EQ(ok("disk_status")["scan_age_hours"], 0);
    clock = f.reportDate + 25 * 3600;
    EXPECT_EQ(ok("disk_status")["scan_age_hours"], 25);
    clock = f.reportDate - 2 * 3600;
    EXPECT_EQ(ok("disk_status")["scan_age_hours"], -2);

    f.report.disk = DiskInfo{"Empty", 0, 0, -5, 0, false};
    f.report.buckets.clear();
    f.store().save(std::vector<std::string>{f.thumbnails, f.npmCache, f.kept, f.simulators},
                   Store::File::keep);
    f.saveReport();
    const Json empty = ok("disk_status");
    EXPECT_EQ(empty["disk"]["percent_used"], 100);
    EXPECT_EQ(empty["disk"]["health"], "unknown");
    EXPECT_EQ(empty["disk"]["purgeable"], 0);
    EXPECT_EQ(empty["biggest_areas"], Json::array());
    EXPECT_EQ(empty["safe_to_clean_bytes"], 0);
    EXPECT_EQ(empty["worth_reviewing_bytes"], 0);

    // Figures of a damaged report saturate instead of failing.
    f.report.disk = DiskInfo{"Damaged", kInt64Min, kInt64Max, kInt64Min, 0, false};
    f.report.date = -1e300;
    f.saveReport();
    const Json damaged = ok("disk_status");
    EXPECT_EQ(damaged["disk"]["used"], kInt64Min);
    EXPECT_EQ(damaged["scan_age_hours"], kInt64Max);
}

TEST_F(AgentTools, ListCleanupSuggestionsFilters) {
    struct Case {
        Json arguments;
        std::vector<std::string> paths;
        int64_t count;
        int64_t total;
    };
    const std::vector<Case> cases = {
        {Json::object(), {f.simulators, f.thumbnails, f.npmCache}, 3, 68 * kMB},
        {{{"safety", "safe"}}, {f.thumbnails, f.npmCache}, 2, 28 * kMB},

        {{{"category", "simulators"}}, {f.simulators}, 1, 40 * kMB},
        {{{"category", "APP CACHES"}, {"safety", "safe"}}, {f.thumbnails}, 1, 20 * kMB},
        {{{"category", "appCaches"}}, {}, 0, 0},
        {{{"limit", 1}}, {f.simulators}, 3, 68 * kMB},
        {{{"limit", 200}}, {f.simulators, f.thumbnails, f.npmCache}, 3, 68 * kMB},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.dump());
        const Json result = ok("list_cleanup_suggestions", c.arguments);
        EXPECT_EQ(names(result["items"]), c.paths);
        EXPECT_EQ(result["count"], c.count);
        EXPECT_EQ(result["total_bytes"], c.total);
    }
    const Json first = ok("list_cleanup_suggestions", {{"limit", 1}})["items"][0];
    EXPECT_EQ(first["category"], "Simulators");
    EXPECT_EQ(first["command"], "xcrun simctl delete unavailable");
    EXPECT_EQ(first["trashable"], false);
    EXPECT_EQ(first["last_used"], "2025-03-03T11:06:40Z");

    // A suggestion inside another counts once in the total, but twice in the count.
    CleanupItem inner = f.report.items[1];
    inner.path = f.thumbnails + "/big";
    inner.size = 5 * kMB;
    f.report.items.push_back(inner);
    f.saveReport();
    const Json nested = ok("list_cleanup_suggestions", {{"category", "App caches"}});
    EXPECT_EQ(nested["count"], 2);
    EXPECT_EQ(nested["total_bytes"], 20 * kMB);

    // At most 200 items, while count and total cover every match.
    f.report.items.clear();
    for (int i = 0; i < 250; ++i) {
        CleanupItem item = inner;
        item.path = f.home + "/.cache/item" + std::to_string(1000 + i);
        item.size = 1;
        f.report.items.push_back(item);
    }
    f.saveReport();
    const Json many = ok("list_cleanup_suggestions", {{"limit", 200}});
    EXPECT_EQ(many["items"].size(), 200u);
    EXPECT_EQ(many["count"], 250);
    EXPECT_EQ(many["total_bytes"], 250);
}

TEST_F(AgentTools, BiggestFolders) {
    const Json home = ok("biggest_folders");
    EXPECT_EQ(home["path"], f.home);
    EXPECT_EQ(home["size"], 148 * kMB);
    // Equal sizes keep the tree's order.
    EXPECT_EQ(names(home["children"], "name"),
              (std::vector<std::string>{"Projects", "Library", ".cache", "Documents", ".npm"}));
    EXPECT_EQ(home["children"][2]["path"], f.home + "/.cache");

    const Json projects = ok("biggest_folders", {{"path", "~/Projects"}});
    EXPECT_EQ(projects["path"], f.home + "/Projects");
    EXPECT_EQ(names(projects["children"], "name"),
              (std::vector<std::string>{"c", "b", "a", "(smaller items)"}));
    EXPECT_EQ(projects["children"][3],
              Json({{"name", "(smaller items)"}, {"path", nullptr}, {"size", kMB}, {"kind", "smaller"}}));
    EXPECT_EQ(ok("biggest_folders", {{"path", "~/Projects"}, {"limit", 2}})["children"].size(), 2u);

    const Json root = ok("biggest_folders", {{"path", "/"}});
    EXPECT_EQ(root["path"], "/");
    EXPECT_EQ(root["children"][0]["path"], "/" + std::string(pathComponents(f.home)[0]));
    const std::string slashed = f.home + "/";
    EXPECT_EQ(ok("biggest_folders", {{"path", slashed}})["path"], slashed);
    // A folder written with its slash names its children with one.
    for (const std::string& written : {slashed, std::string("~/")})
        EXPECT_EQ(names(ok("biggest_folders", {{"path", written}})["children"]), names(home["children"]))
            << written;

    EXPECT_EQ(failure("biggest_folders", {{"path", "~/Projects/d"}}),
              f.home + "/Projects/d isn't in the last scan (too small, or not scanned).");
    EXPECT_EQ(failure("biggest_folders", {{"path", "/nowhere"}}),
              "/nowhere isn't in the last scan (too small, or not scanned).");
}

TEST_F(AgentTools, LargeFilesByAge) {
    clock = 1'741'944'413;
    struct Case {
        Json arguments;
        std::vector<std::string> names;
    };
    const std::string iso = f.home + "/Downloads/old.iso", mov = f.home + "/Movies/new.mov",
                      gguf = f.home + "/Models/mid.gguf";
    const int64_t ggufAgeDays = (1'741'944'413 - 1'700'000'000) / 86'400;  // 485 days and a bit
    const std::vector<Case> cases = {
        {Json::object(), {iso, mov, gguf}},
        {{{"min_age_days", 30}}, {iso, gguf}},
        {{{"min_age_days", ggufAgeDays}}, {iso, gguf}},
        {{{"min_age_days", ggufAgeDays + 1}}, {iso}},
        {{{"min_age_days", 0}}, {iso, mov, gguf}},
        {{{"min_age_days", kInt64Max}}, {}},
        {{{"min_age_days", 30}, {"limit", 1}}, {iso}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.dump());
        EXPECT_EQ(names(ok("large_files", c.arguments)["files"]), c.names);
    }
    EXPECT_EQ(ok("large_files")["files"][1],
              Json({{"path", mov}, {"size", 500 * kMB}, {"modified", "2025-03-13T21:06:40Z"}}));

    // A file modified exactly at the cutoff is left out.
    f.report.largeFiles = {{iso, 1, 1'741'944'413 - 30 * 86'400, 0}};
    f.saveReport();
    EXPECT_EQ(ok("large_files", {{"min_age_days", 30}})["files"], Json::array());
    EXPECT_EQ(ok("large_files", {{"min_age_days", 29}})["files"].size(), 1u);
    EXPECT_FALSE(ok("large_files").contains("note"));

    // A file with other names says so, and the answer says what that means for a move.
    f.report.largeFiles = {{iso, 1, 0, 0, 2, 5, 77}, {mov, 1, 0, 0}};
    f.saveReport();
    const Json answer = ok("large_files");
    EXPECT_EQ(answer["files"][0]["hard_links"], 2);
    EXPECT_FALSE(answer["files"][1].contains("hard_links"));
    EXPECT_THAT(answer["note"].get<std::string>(), ::testing::HasSubstr("frees nothing"));
}

TEST_F(AgentTools, DiskHistoryWithoutAndWithFiles) {
    ASSERT_TRUE(f.store().remove(Store::File::report));
    EXPECT_EQ(ok("disk_history"), Json({{"scans", Json::array()},
                                        {"growth_per_week_bytes", nullptr},
                                        {"disk_full_estimate", nullptr},
                                        {"growing_folders", Json::array()}}));

    const double day = 86'400;
    const double start = 1'741'000'000;
    std::vector<HistoryEntry> one = {{start, 100, 1000, 7, 3, std::nullopt, std::nullopt, std::nullopt}};
    f.store().save(one, Store::File::history);
    const Json single = ok("disk_history");
    EXPECT_EQ(single["scans"],
              Json::array(
                  {{{"date", "2025-03-03T11:06:40Z"}, {"used", 100}, {"free", 1000}, {"safe_to_clean", 7}}}));
    EXPECT_TRUE(single["growth_per_week_bytes"].is_null());
    EXPECT_TRUE(single["disk_full_estimate"].is_null());

    // Used space grows 100 bytes a day and 1000 bytes are free: full ten days after the newest scan.
    std::vector<HistoryEntry> history;
    std::vector<FolderSample> samples;
    const std::string growing = f.home + "/Projects/c";
    for (int i = 0; i < 4; ++i) {
        history.push_back(
            {start + i * day, 100 + 100 * i, 1300 - 100 * i, 0, 0, std::nullopt, std::nullopt, std::nullopt});
        FolderSample sample;
        sample.date = start + i * day;
        sample.sizes[growing] = 1'000'000'000 + int64_t{600'000'000} * i;
        samples.push_back(sample);
    }
    f.store().save(history, Store::File::history);
    f.store().save(samples, Store::File::folderHistory);
    const Json trend = ok("disk_history");
    EXPECT_EQ(trend["scans"].size(), 4u);
    EXPECT_NEAR(trend["growth_per_week_bytes"].get<double>(), 700.0, 1e-6);
    EXPECT_EQ(trend["disk_full_estimate"], AgentRecords::agentDate(start + 3 * day + 10 * day));
    ASSERT_EQ(trend["growing_folders"].size(), 1u);
    EXPECT_EQ(trend["growing_folders"][0]["path"], growing);
    EXPECT_EQ(trend["growing_folders"][0]["grew"], 1'800'000'000);
    EXPECT_EQ(trend["growing_folders"][0]["per_week"], 4'200'000'000);
}

namespace {

const std::string kPreviewFirst =
    "Preview first: call move_to_trash without confirm, show the result to the user, then confirm with the "
    "same "
    "paths and the preview_token it returned (valid 10 minutes).";

}  // namespace

TEST_F(AgentTools, MoveToTrashArgumentsAndRefusals) {
    EXPECT_EQ(failure("move_to_trash"), "paths is empty");
    EXPECT_EQ(failure("move_to_trash", {{"paths", Json::array()}}), "paths is empty");

    std::vector<std::string> many;
    for (int i = 0; i < 201; ++i) many.push_back(f.home + "/x" + std::to_string(i));
    EXPECT_EQ(failure("move_to_trash", {{"paths", many}}), "At most 200 paths per call.");
    many.pop_back();
    for (int i = 0; i < 50; ++i) many.push_back(many[static_cast<size_t>(i)]);
    const Json twoHundred = ok("move_to_trash", {{"paths", many}});
    EXPECT_EQ(twoHundred["refused"].size(), 200u);

    const Json preview =
        ok("move_to_trash",
           {{"paths",
             {f.thumbnails, f.thumbnails, f.thumbnails, f.notSuggested, f.simulators, f.kept, f.npmCache}}});
    EXPECT_EQ(preview["preview"], true);
    Json wouldMove = preview["would_move"];
    Json expectedMoves = Json::array(
        {{{"path", f.thumbnails}, {"size", 20 * kMB}}, {{"path", f.npmCache}, {"size", 8 * kMB}}});
    std::sort(wouldMove.begin(), wouldMove.end());
    std::sort(expectedMoves.begin(), expectedMoves.end());
    EXPECT_EQ(wouldMove, expectedMoves);
    EXPECT_EQ(preview["total_bytes"], 28 * kMB);
    Json refused = preview["refused"];
    std::sort(refused.begin(), refused.end());
    Json expectedRefusals = Json::array({
        {{"path", f.kept}, {"reason", "You chose to keep this"}},
        {{"path", f.simulators}, {"reason", "Cleaned with its own tool: xcrun simctl delete unavailable"}},
        {{"path", f.notSuggested}, {"reason", "Not a cleanup suggestion from the last scan"}},
    });
    std::sort(expectedRefusals.begin(), expectedRefusals.end());
    EXPECT_EQ(refused, expectedRefusals);
    EXPECT_EQ(
        preview["next"],
        "Show this to the user. Only if they agree, call again with the same paths, confirm=true and this "
        "preview_token (valid 10 minutes).");
    EXPECT_TRUE(exists(f.thumbnails));

    // A suggestion without a command that is not trashable points at the app.
    f.report.items[0].command.reset();
    f.saveReport();
    EXPECT_EQ(ok("move_to_trash", {{"paths", {f.simulators}}})["refused"][0]["reason"],
              "Cleaned with its own tool: see the app");
}

std::string kNotInTheJournal(const std::string& batch) {
    return "Nothing to undo: batch " + batch +
           " isn't in the Undo journal. It was already put back, its items left the Trash (it was emptied, "
           "or "
           "they were deleted from it) and can't be put back, or it isn't a batch id from move_to_trash or "
           "uninstall_app.";
}

TEST_F(AgentTools, MoveToTrashPreviewConfirmUndoEndToEnd) {
    const std::vector<std::string> paths = {f.thumbnails, f.notSuggested};
    const Json preview = ok("move_to_trash", {{"paths", paths}});
    const std::string token = preview["preview_token"];

    // The confirmation must name the same set: a subset, a superset, no token or a made-up one all fail.
    for (const Json& arguments : std::vector<Json>{
             {{"paths", {f.thumbnails}}, {"confirm", true}, {"preview_token", token}},
             {{"paths", {f.thumbnails, f.notSuggested, f.npmCache}},
              {"confirm", true},
              {"preview_token", token}},
             {{"paths", paths}, {"confirm", true}},
             {{"paths", paths}, {"confirm", true}, {"preview_token", "1.abc"}},
         })
        EXPECT_EQ(failure("move_to_trash", arguments), kPreviewFirst) << arguments.dump();
    // False only previews again.
    EXPECT_EQ(
        ok("move_to_trash", {{"paths", paths}, {"confirm", false}, {"preview_token", token}})["preview"],
        true);
    EXPECT_TRUE(exists(f.thumbnails));

    const Json moved =
        ok("move_to_trash",
           {{"paths", {f.notSuggested, f.thumbnails}}, {"confirm", true}, {"preview_token", token}});
    EXPECT_EQ(moved["moved"], Json::array({{{"path", f.thumbnails}, {"size", 20 * kMB}}}));
    EXPECT_EQ(moved["freed_bytes"], 20 * kMB);
    EXPECT_EQ(
        moved["refused"],
        Json::array({{{"path", f.notSuggested}, {"reason", "Not a cleanup suggestion from the last scan"}}}));
    EXPECT_EQ(moved["note"], "In the Trash \u2014 empty it to get the space back. Undo with undo_trash.");
    EXPECT_FALSE(moved.contains("journal_error"));
    EXPECT_FALSE(exists(f.thumbnails));
    EXPECT_EQ(folderEntries(f.trashFolder + "/files"), std::vector<std::string>{"thumbnails"});
    const auto journal =
        f.store().load<std::vector<JournalEntry>>(Store::File::journal).value_or(std::vector<JournalEntry>{});
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0].label, "AI agent");
    EXPECT_EQ(journal[0].batch, moved["batch"]);

    // The report still lists it, but the live disk no longer has it.
    const Json again = ok("move_to_trash", {{"paths", {f.thumbnails}}});
    EXPECT_EQ(again["would_move"], Json::array());
    EXPECT_EQ(again["refused"].size(), 1u);

    EXPECT_EQ(failure("undo_trash", {{"batch", "b0-nothing"}}), kNotInTheJournal("b0-nothing"));
    EXPECT_EQ(ok("undo_trash"), Json({{"restored", {f.thumbnails}}, {"not_restored", Json::array()}}));
    EXPECT_TRUE(exists(f.thumbnails + "/a.png"));
    EXPECT_EQ(folderEntries(f.trashFolder + "/files"), std::vector<std::string>{});
    // Named again once it is back, the batch is said to be put back already; nothing moves.
    EXPECT_EQ(failure("undo_trash", {{"batch", moved["batch"]}}),
              "Nothing to undo: batch " + moved["batch"].get<std::string>() + " was already put back.");
    EXPECT_TRUE(exists(f.thumbnails + "/a.png"));
}

// Items that left the Trash (emptied, or deleted from it) cannot be put back: the Undo says so for them,
// and an Undo of the batch after that says what became of it, not that it was put back.
TEST_F(AgentTools, UndoOfItemsThatLeftTheTrashSaysSo) {
    const auto move = [&](const std::vector<std::string>& paths) {
        const std::string token = ok("move_to_trash", {{"paths", paths}})["preview_token"];
        const Json moved =
            ok("move_to_trash", {{"paths", paths}, {"confirm", true}, {"preview_token", token}});
        EXPECT_EQ(moved["moved"].size(), paths.size());
        return moved["batch"].get<std::string>();
    };
    // Deletes from the Trash what `path` went there as.
    const auto deleteFromTrash = [&](const std::string& path) {
        for (const char* folder : {"/files/", "/info/"})
            for (const std::string& name : folderEntries(f.trashFolder + folder))
                if (name.starts_with(lastComponent(path)))
                    std::filesystem::remove_all(f.trashFolder + folder + name);
    };
    const std::string note =
        "The items not put back are no longer in the Trash (it was emptied, or they were deleted from it), "
        "so "
        "they can't be put back.";

    // One of two deleted from the Trash: the other goes back.
    std::string batch = move({f.thumbnails, f.npmCache});
    deleteFromTrash(f.thumbnails);
    EXPECT_EQ(ok("undo_trash", {{"batch", batch}}), Json({{"restored", {f.npmCache}},
                                                          {"not_restored", {f.thumbnails}},
                                                          {"left_the_trash", {f.thumbnails}},
                                                          {"note", note}}));
    EXPECT_TRUE(exists(f.npmCache + "/index-v5/00"));
    EXPECT_EQ(
        failure("undo_trash", {{"batch", batch}}),
        "Nothing to undo: batch " + batch +
            " was already put back, but for the items that left the Trash (it was emptied, or they were "
            "deleted from it), which can't be put back.");

    // The Trash emptied: nothing goes back, and the next Undo says why.
    batch = move({f.npmCache});
    deleteFromTrash(f.npmCache);
    EXPECT_EQ(ok("undo_trash"), Json({{"restored", Json::array()},
                                      {"not_restored", {f.npmCache}},
                                      {"left_the_trash", {f.npmCache}},
                                      {"note", note}}));
    EXPECT_EQ(
        failure("undo_trash", {{"batch", batch}}),
        "Nothing to undo: the items of batch " + batch +
            " left the Trash (it was emptied, or they were deleted from it), so they can't be put back.");
    // Another server (a new session) has not seen it: it names every way a batch leaves the journal.
    MCPServer other{f.store(), f.home, "test", options()};
    const Json answer = other.call("undo_trash", {{"batch", batch}});
    EXPECT_EQ(answer["content"][0]["text"], kNotInTheJournal(batch));
}

// A name that is not UTF-8 reaches the assistant escaped ("\xhh", a backslash doubled) and its escaped form
// names the very item: listed, browsed, moved and put back.
TEST_F(AgentTools, NamesThatAreNotUtf8GoBothWaysEscaped) {
    const std::string odd = f.home + "/.cache/caf\xE9 \\ x";
    const std::string shown = f.home + "/.cache/caf\\xe9 \\\\ x";
    writeFile(odd + "/blob", "cached");
    CleanupItem item = f.report.items[1];
    item.path = odd;
    item.size = 1;
    f.report.items.push_back(item);
    DiskNode* cache = &f.report.tree;
    const std::string cachePath = f.home + "/.cache";
    for (std::string_view part : pathComponents(cachePath))
        for (DiskNode& child : cache->children)
            if (child.name == part) {
                cache = &child;
                break;
            }
    ASSERT_EQ(cache->name, ".cache");
    cache->children.emplace_back("caf\xE9 \\ x", 5 * kMB, 1, 0, DiskNode::Kind::folder,
                                 std::vector<DiskNode>{});
    f.saveReport();

    const Json listed = ok("list_cleanup_suggestions");
    EXPECT_EQ(names(listed["items"]).back(), shown);
    const Json folder = ok("biggest_folders", {{"path", "~/.cache"}});
    EXPECT_EQ(folder["children"].back()["path"], shown);
    // The name is escaped as its path is, so two names that differ in a byte that is not UTF-8 differ.
    EXPECT_EQ(folder["children"].back()["name"], "caf\\xe9 \\\\ x");
    cache->children.emplace_back("x\xff", 1, 1, 0, DiskNode::Kind::folder, std::vector<DiskNode>{});
    cache->children.emplace_back("x\xfe", 1, 1, 0, DiskNode::Kind::folder, std::vector<DiskNode>{});
    f.saveReport();
    EXPECT_EQ(names(ok("biggest_folders", {{"path", "~/.cache"}})["children"], "name"),
              (std::vector<std::string>{"thumbnails", "kept", "caf\\xe9 \\\\ x", "x\\xff", "x\\xfe"}));
    EXPECT_EQ(ok("biggest_folders", {{"path", shown}})["path"], shown);

    const std::string token = ok("move_to_trash", {{"paths", {shown}}})["preview_token"];
    const Json moved = ok("move_to_trash", {{"paths", {shown}}, {"confirm", true}, {"preview_token", token}});
    EXPECT_EQ(names(moved["moved"]), std::vector<std::string>{shown});
    EXPECT_FALSE(exists(odd));
    EXPECT_EQ(ok("undo_trash")["restored"], Json::array({shown}));
    EXPECT_EQ(readFile(odd + "/blob"), "cached");
}

// What went to the Trash since the scan, whoever moved it, is no longer offered or counted, as the window
// leaves it out: a suggestion moved whole leaves the list and the totals, one a file was moved out of
// shrinks by that file's bytes, and an Undo brings it back. A move made before the scan changes nothing.
TEST_F(AgentTools, MovesSinceTheScanLeaveTheSuggestionsAndTheirTotals) {
    const auto listed = [this] {
        const Json answer = ok("list_cleanup_suggestions");
        std::map<std::string, int64_t> sizes;
        for (const Json& item : answer["items"])
            sizes[item["path"].get<std::string>()] = item["size"].get<int64_t>();
        return std::pair{sizes, answer["total_bytes"].get<int64_t>()};
    };
    const auto safe = [this] { return ok("disk_status")["safe_to_clean_bytes"].get<int64_t>(); };
    const TrashService service = TrashService::standard(f.home, f.store());
    const auto moveFile = [&](const std::string& path, double when) {
        writeFile(path, "thumbnail");
        const TrashOutcome outcome =
            service.trash({{path, 5 * kMB}}, TrashService::Origin::userChoice, {}, when);
        ASSERT_EQ(outcome.moved.size(), 1u);
    };
    const auto [before, listedTotal] = listed();
    ASSERT_EQ(before.at(f.thumbnails), 20 * kMB);
    ASSERT_EQ(safe(), 28 * kMB);

    moveFile(f.thumbnails + "/old.png", f.reportDate - 60);
    EXPECT_EQ(listed(), std::pair(before, listedTotal));
    EXPECT_EQ(safe(), 28 * kMB);

    moveFile(f.thumbnails + "/new.png", clock);
    EXPECT_EQ(listed().first.at(f.thumbnails), 15 * kMB);
    EXPECT_EQ(listed().second, listedTotal - 5 * kMB);
    EXPECT_EQ(safe(), 23 * kMB);

    clock += 60;
    const std::vector<std::string> paths = {f.npmCache};
    const std::string token = ok("move_to_trash", {{"paths", paths}})["preview_token"];
    ASSERT_EQ(
        ok("move_to_trash", {{"paths", paths}, {"confirm", true}, {"preview_token", token}})["moved"].size(),
        1u);
    EXPECT_FALSE(listed().first.contains(f.npmCache));
    EXPECT_EQ(listed().second, listedTotal - 13 * kMB);
    EXPECT_EQ(safe(), 15 * kMB);

    // The latest move, the npm cache's, put back.
    ok("undo_trash");
    ASSERT_TRUE(listed().first.contains(f.npmCache));
    EXPECT_EQ(listed().first.at(f.npmCache), 8 * kMB);
    EXPECT_EQ(safe(), 23 * kMB);
}

TEST_F(AgentTools, PreviewTokenExpiresAfterTenMinutes) {
    const std::vector<std::string> paths = {f.npmCache};
    const std::string token = ok("move_to_trash", {{"paths", paths}})["preview_token"];
    clock += 601;
    EXPECT_EQ(failure("move_to_trash", {{"paths", paths}, {"confirm", true}, {"preview_token", token}}),
              kPreviewFirst);
    clock -= 2;
    EXPECT_EQ(
        ok("move_to_trash", {{"paths", paths}, {"confirm", true}, {"preview_token", token}})["moved"].size(),
        1u);
    // A token from another server process is worthless.
    MCPServer other{f.store(), f.home, "test", options()};
    const Json result =
        other.call("move_to_trash", {{"paths", paths}, {"confirm", true}, {"preview_token", token}});
    EXPECT_EQ(result["content"][0]["text"], kPreviewFirst);
}

TEST_F(AgentTools, PathsRefusedInThePreviewNeverMoveUnseen) {
    // The npm cache is gone when the user sees the preview, so it is shown as refused...
    const std::string parked = f.root + "/parked";
    ASSERT_EQ(::rename(f.npmCache.c_str(), parked.c_str()), 0);
    const std::vector<std::string> paths = {f.thumbnails, f.npmCache};
    const Json preview = ok("move_to_trash", {{"paths", paths}});
    EXPECT_EQ(preview["would_move"].size(), 1u);
    EXPECT_EQ(preview["refused"].size(), 1u);
    // ...and when it is back by the confirmation, the token no longer fits: nothing moves.
    ASSERT_EQ(::rename(parked.c_str(), f.npmCache.c_str()), 0);
    const Json confirm = {{"paths", paths}, {"confirm", true}, {"preview_token", preview["preview_token"]}};
    EXPECT_EQ(failure("move_to_trash", confirm), kPreviewFirst);
    EXPECT_TRUE(exists(f.thumbnails));
    EXPECT_TRUE(exists(f.npmCache));

    // A path the preview accepted that is refused by the time of the confirmation stays, with the reason
    // that applies now; the rest moves as agreed.
    const Json both = ok("move_to_trash", {{"paths", paths}});
    EXPECT_EQ(both["would_move"].size(), 2u);
    f.store().save(std::vector<std::string>{f.kept, f.npmCache}, Store::File::keep);
    const Json confirmed =
        ok("move_to_trash", {{"paths", paths}, {"confirm", true}, {"preview_token", both["preview_token"]}});
    EXPECT_EQ(names(confirmed["moved"]), (std::vector<std::string>{f.thumbnails}));
    EXPECT_EQ(confirmed["refused"],
              Json::array({{{"path", f.npmCache}, {"reason", "You chose to keep this"}}}));
    EXPECT_TRUE(exists(f.npmCache));
}

TEST_F(AgentTools, ConfirmedResultSaysWhenTheJournalCouldNotBeWritten) {
    const std::vector<std::string> paths = {f.thumbnails};
    const std::string token = ok("move_to_trash", {{"paths", paths}})["preview_token"];
    // A folder where the journal file belongs: the journal cannot be read, so nothing moves.
    makeDirs(f.store().url(Store::File::journal));
    const Json moved = ok("move_to_trash", {{"paths", paths}, {"confirm", true}, {"preview_token", token}});
    EXPECT_EQ(moved["moved"].size(), 0u);
    EXPECT_EQ(moved["refused"],
              Json::array(
                  {{{"path", f.thumbnails}, {"reason", "Not moved \u2014 the Undo journal can't be read"}}}));
    EXPECT_TRUE(exists(f.thumbnails));

    // A folder where the journal's lock file belongs: the move could not be recorded, so it is not made,
    // and the result says why.
    ASSERT_EQ(::rmdir(f.store().url(Store::File::journal).c_str()), 0);
    std::filesystem::remove(f.store().url(Store::File::journal) + ".lock");
    makeDirs(f.store().url(Store::File::journal) + ".lock");
    const std::string next = ok("move_to_trash", {{"paths", paths}})["preview_token"];
    const Json recorded = ok("move_to_trash", {{"paths", paths}, {"confirm", true}, {"preview_token", next}});
    EXPECT_EQ(recorded["moved"].size(), 0u);
    EXPECT_EQ(recorded["refused"], Json::array({{{"path", f.thumbnails},
                                                 {"reason", "Not moved \u2014 couldn't record it for Undo (" +
                                                                systemErrorText(EISDIR) + ")"}}}));
    EXPECT_FALSE(recorded.contains("note"));
    EXPECT_TRUE(exists(f.thumbnails));
}

// Two clients preview the same items; one confirms. The other's token still names what its user agreed
// to: the items moved meanwhile are said to be moved already, and the rest moves.
TEST_F(AgentTools, ItemsAnotherClientMovedAreSaidToBeMovedAlready) {
    MCPServer other{f.store(), f.home, "test", options()};
    const std::vector<std::string> both = {f.thumbnails, f.npmCache};
    const std::string mine = ok("move_to_trash", {{"paths", both}})["preview_token"];
    const std::string alone = ok("move_to_trash", {{"paths", {f.thumbnails}}})["preview_token"];
    const Json theirs = other.call("move_to_trash", {{"paths", {f.thumbnails}}})["structuredContent"];
    const Json moved =
        other.call("move_to_trash", {{"paths", {f.thumbnails}},
                                     {"confirm", true},
                                     {"preview_token", theirs["preview_token"]}})["structuredContent"];
    ASSERT_EQ(moved["moved"].size(), 1u);
    clock += 30;

    const std::string already = "Already moved to the Trash since the preview";
    const Json rest = ok("move_to_trash", {{"paths", both}, {"confirm", true}, {"preview_token", mine}});
    EXPECT_EQ(rest["moved"], Json::array({{{"path", f.npmCache}, {"size", 8 * kMB}}}));
    EXPECT_EQ(rest["refused"], Json::array({{{"path", f.thumbnails}, {"reason", already}}}));
    EXPECT_FALSE(exists(f.npmCache));
    const Json none =
        ok("move_to_trash", {{"paths", {f.thumbnails}}, {"confirm", true}, {"preview_token", alone}});
    EXPECT_EQ(none["moved"], Json::array());
    EXPECT_EQ(none["refused"], Json::array({{{"path", f.thumbnails}, {"reason", already}}}));

    // A token brought again after its move says that all it agreed to was moved already; one for other
    // paths, or a made-up one, still asks for a preview.
    for (const std::string& used : {mine, alone}) {
        const std::vector<std::string> itsPaths =
            used == mine ? both : std::vector<std::string>{f.thumbnails};
        const Json again =
            ok("move_to_trash", {{"paths", itsPaths}, {"confirm", true}, {"preview_token", used}});
        EXPECT_EQ(again["moved"], Json::array());
        Json refused = Json::array();
        for (const std::string& path : itsPaths) refused.push_back({{"path", path}, {"reason", already}});
        EXPECT_EQ(again["refused"], refused);
    }
    EXPECT_EQ(failure("move_to_trash", {{"paths", both}, {"confirm", true}, {"preview_token", alone}}),
              kPreviewFirst);
    EXPECT_EQ(
        failure("move_to_trash", {{"paths", {f.thumbnails}}, {"confirm", true}, {"preview_token", "1.abc"}}),
        kPreviewFirst);
}

// Paths as the other tools print them ("~/…") name the suggestions; one that changed or went since the
// preview is refused with the reason that applies, and the rest move as agreed.
TEST_F(AgentTools, PathsWrittenFromHomeAndPathsChangedSinceThePreview) {
    const std::string thumbnails = Format::shortPath(f.thumbnails, f.home);
    const std::string npm = Format::shortPath(f.npmCache, f.home);
    ASSERT_TRUE(thumbnails.starts_with("~/"));
    const std::vector<std::string> both = {thumbnails, npm + "/"};
    const Json preview = ok("move_to_trash", {{"paths", both}});
    EXPECT_EQ(names(preview["would_move"]), (std::vector<std::string>{f.thumbnails, f.npmCache}));
    EXPECT_EQ(preview["refused"], Json::array());

    std::filesystem::remove_all(f.thumbnails);
    writeFile(f.thumbnails, "a file of the user's");
    const Json moved = ok("move_to_trash",
                          {{"paths", both}, {"confirm", true}, {"preview_token", preview["preview_token"]}});
    EXPECT_EQ(names(moved["moved"]), (std::vector<std::string>{f.npmCache}));
    EXPECT_EQ(
        moved["refused"],
        Json::array({{{"path", f.thumbnails}, {"reason", "Path changed since the scan — rescan first"}}}));
    EXPECT_FALSE(exists(f.npmCache));
    EXPECT_EQ(readFile(f.thumbnails), "a file of the user's");

    // The token confirms once, with a path refused then as now: brought again, with what it moved put
    // back, it moves nothing and asks for a preview.
    EXPECT_EQ(ok("undo_trash")["restored"], Json::array({f.npmCache}));
    EXPECT_EQ(failure("move_to_trash",
                      {{"paths", both}, {"confirm", true}, {"preview_token", preview["preview_token"]}}),
              kPreviewFirst);
    EXPECT_TRUE(exists(f.npmCache));

    // Gone meanwhile, and not by a move: said so.
    clock += 700;
    const Json again = ok("move_to_trash", {{"paths", {npm}}});
    ASSERT_EQ(names(again["would_move"]), (std::vector<std::string>{f.npmCache}));
    std::filesystem::remove_all(f.npmCache);
    const Json gone =
        ok("move_to_trash", {{"paths", {npm}}, {"confirm", true}, {"preview_token", again["preview_token"]}});
    EXPECT_EQ(gone["moved"], Json::array());
    EXPECT_EQ(gone["refused"], Json::array({{{"path", f.npmCache}, {"reason", "No longer exists"}}}));
}

// A suggested folder that is something else by the confirmation (a file in its place) is not moved: the
// scan saw a folder there.
TEST_F(AgentTools, ASuggestionOfAnotherKindByNowIsNotMoved) {
    const std::vector<std::string> paths = {f.thumbnails};
    const std::string token = ok("move_to_trash", {{"paths", paths}})["preview_token"];
    std::filesystem::remove_all(f.thumbnails);
    writeFile(f.thumbnails, "a file of the user's");
    const Json result = ok("move_to_trash", {{"paths", paths}, {"confirm", true}, {"preview_token", token}});
    EXPECT_EQ(result["moved"], Json::array());
    EXPECT_EQ(
        result["refused"],
        Json::array({{{"path", f.thumbnails}, {"reason", "Path changed since the scan — rescan first"}}}));
    EXPECT_EQ(readFile(f.thumbnails), "a file of the user's");

    // A link in its place is refused by the preview already.
    std::filesystem::remove(f.thumbnails);
    ASSERT_EQ(::symlink(f.root.c_str(), f.thumbnails.c_str()), 0);
    EXPECT_EQ(
        ok("move_to_trash", {{"paths", paths}})["refused"],
        Json::array({{{"path", f.thumbnails}, {"reason", "Path changed since the scan — rescan first"}}}));
}

TEST_F(AgentTools, UndoTrashLooksBackThirtyDays) {
    EXPECT_EQ(failure("undo_trash"), "Nothing to undo.");
    const std::vector<std::string> paths = {f.npmCache};
    const std::string token = ok("move_to_trash", {{"paths", paths}})["preview_token"];
    const std::string batch =
        ok("move_to_trash", {{"paths", paths}, {"confirm", true}, {"preview_token", token}})["batch"];
    clock += 31 * 86'400;
    EXPECT_EQ(failure("undo_trash"), "Nothing to undo.");
    EXPECT_EQ(failure("undo_trash", {{"batch", 7}}), "batch must be a string, not a number.");
    // Named, an old batch is still put back.
    EXPECT_EQ(ok("undo_trash", {{"batch", batch}}),
              Json({{"restored", {f.npmCache}}, {"not_restored", Json::array()}}));
    EXPECT_TRUE(exists(f.npmCache));
}

// An Undo that could not keep the journal puts nothing back and says why, naming the data folder: a full
// one (ENOSPC) and a read-only one (EROFS). Once it can be written, the same Undo puts the item back.
TEST_F(AgentTools, UndoThatCannotChangeTheJournalIsAnError) {
    static int error;
    static int journalFd;
    platform::Syscalls calls = platform::realSyscalls();
    calls.open = [](const char* path, int flags, mode_t mode) {
        const bool journal = std::string_view(path).find("trash-journal.json.tmp-") != std::string_view::npos;
        if (journal && error == EROFS) return errno = EROFS, -1;
        const int fd = ::open(path, flags, mode);
        if (journal) journalFd = fd;
        return fd;
    };
    calls.write = [](int fd, const void* bytes, size_t count) -> ssize_t {
        if (fd == journalFd && error == ENOSPC) return errno = ENOSPC, -1;
        return ::write(fd, bytes, count);
    };
    for (int e : {ENOSPC, EROFS}) {
        SCOPED_TRACE(systemErrorText(e));
        const std::vector<std::string> paths = {f.npmCache};
        const std::string token = ok("move_to_trash", {{"paths", paths}})["preview_token"];
        const std::string batch =
            ok("move_to_trash", {{"paths", paths}, {"confirm", true}, {"preview_token", token}})["batch"];
        error = e;
        journalFd = -1;
        {
            platform::ScopedSyscalls scoped(calls);
            EXPECT_EQ(failure("undo_trash"), "Nothing was put back \u2014 the Undo journal in " +
                                                 f.store().directory() + " can't be changed (" +
                                                 systemErrorText(e) + ")");
        }
        EXPECT_FALSE(exists(f.npmCache));
        EXPECT_EQ(ok("undo_trash", {{"batch", batch}}),
                  Json({{"restored", {f.npmCache}}, {"not_restored", Json::array()}}));
        EXPECT_TRUE(exists(f.npmCache));
        clock += 60;
    }
}

// An item the Trash holds where the move put one, with its numbers but born after the move (the Trash emptied
// and the freed inode number given to a later item deleted from the same place; the birth set here through
// the seam), is not put back: the answer says it is no longer Corvalen's, and it stays in the Trash.
TEST_F(AgentTools, UndoLeavesAnItemBornAfterTheMoveAndSaysSo) {
    static int64_t birthSeconds;
    platform::Syscalls calls = platform::realSyscalls();
    calls.statx = [](int folder, const char* path, int flags, unsigned mask, struct statx* status) {
        const int result = platform::realSyscalls().statx(folder, path, flags, mask, status);
        if (result == 0) {
            status->stx_mask |= STATX_BTIME;
            status->stx_btime = {birthSeconds, 0, 0};
        }
        return result;
    };
    platform::ScopedSyscalls scoped(calls);
    birthSeconds = 1'700'000'000;
    const std::vector<std::string> paths = {f.npmCache};
    const std::string token = ok("move_to_trash", {{"paths", paths}})["preview_token"];
    ASSERT_EQ(
        ok("move_to_trash", {{"paths", paths}, {"confirm", true}, {"preview_token", token}})["moved"].size(),
        1u);
    birthSeconds += 3600;
    const Json answer = ok("undo_trash");
    EXPECT_EQ(answer["restored"], Json::array());
    EXPECT_EQ(answer["not_restored"], Json::array({f.npmCache}));
    EXPECT_EQ(answer["no_longer_corvalens"], Json::array({f.npmCache}));
    EXPECT_NE(answer.value("no_longer_corvalens_note", "").find("no longer Corvalen's to put back"),
              std::string::npos)
        << answer;
    EXPECT_FALSE(exists(f.npmCache));
    EXPECT_EQ(folderEntries(f.trashFolder + "/files").size(), 1u);
}

// Without a batch id, Undo takes the newest batch: the older one stays in the Trash.
TEST_F(AgentTools, UndoTrashWithoutABatchPutsBackOnlyTheNewestOne) {
    const auto confirmMove = [&](const std::string& path) {
        const std::vector<std::string> paths = {path};
        const std::string token = ok("move_to_trash", {{"paths", paths}})["preview_token"];
        return ok("move_to_trash", {{"paths", paths}, {"confirm", true}, {"preview_token", token}});
    };
    EXPECT_EQ(confirmMove(f.npmCache)["moved"].size(), 1u);
    clock += 120;
    EXPECT_EQ(confirmMove(f.thumbnails)["moved"].size(), 1u);
    clock += 60;
    EXPECT_EQ(ok("undo_trash"), Json({{"restored", {f.thumbnails}}, {"not_restored", Json::array()}}));
    EXPECT_TRUE(exists(f.thumbnails));
    EXPECT_FALSE(exists(f.npmCache));
    EXPECT_EQ(ok("undo_trash"), Json({{"restored", {f.npmCache}}, {"not_restored", Json::array()}}));
    EXPECT_TRUE(exists(f.npmCache));
}

TEST_F(AgentTools, ToolsCallThroughHandle) {
    const auto call = [&](const std::string& params) {
        auto line =
            server.handle(R"({"jsonrpc":"2.0","id":9,"method":"tools/call","params":)" + params + "}");
        EXPECT_TRUE(line.has_value());
        const Json response = Json::parse(line.value_or("{}"));
        EXPECT_EQ(response["id"], 9);
        return response["result"];
    };
    // Without arguments, or with null, a tool runs with its defaults.
    const Json status = call(R"({"name":"disk_status","arguments":null})");
    EXPECT_EQ(status["isError"], false);
    EXPECT_EQ(status["structuredContent"]["scan_age_hours"], 1);
    EXPECT_EQ(call(R"({"name":"list_cleanup_suggestions"})")["structuredContent"]["items"].size(), 3u);
    // Arguments that are not an object, and members of the wrong type, are refused by name.
    const Json list = call(R"({"name":"disk_status","arguments":[1,2]})");
    EXPECT_EQ(list["isError"], true);
    EXPECT_EQ(list["content"][0]["text"], "The arguments must be an object, not an array.");
    const Json listed =
        call(R"({"name":"list_cleanup_suggestions","arguments":{"limit":"1","safety":5,"category":null}})");
    EXPECT_EQ(listed["isError"], true);
    EXPECT_EQ(listed["content"][0]["text"], "limit must be a whole number, not a string.");
    // Names are compared exactly.
    const Json unknown = call(R"({"name":"Disk_Status"})");
    EXPECT_EQ(unknown["isError"], true);
    EXPECT_EQ(unknown["content"][0]["text"], "Unknown tool Disk_Status");
    // A tool failure is a result, never a JSON-RPC error.
    const Json failed = call(R"({"name":"biggest_folders","arguments":{"path":"/nowhere"}})");
    EXPECT_EQ(failed["isError"], true);
    EXPECT_FALSE(failed.contains("structuredContent"));
}

// Every tool checks its arguments against the schema it announces before it does anything: a wrong type,
// an unknown name or a value outside the listed ones is an error that names the argument. Here none of
// them undoes the move made first, moves anything, or scans.
TEST_F(AgentTools, ArgumentsThatDoNotFitTheSchemaAreErrorsAndNothingIsDone) {
    const std::string token = ok("move_to_trash", {{"paths", {f.npmCache}}})["preview_token"];
    ok("move_to_trash", {{"paths", {f.npmCache}}, {"confirm", true}, {"preview_token", token}});
    const std::string journal = readFile(f.store().url(Store::File::journal));
    const std::string report = readFile(f.store().url(Store::File::report));
    const std::string place = " must be an absolute path, ~ or a path that begins with ~/.";
    const std::string fresh = ok("move_to_trash", {{"paths", {f.thumbnails}}})["preview_token"];

    struct Case {
        const char* tool;
        Json arguments;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"undo_trash", {{"batch", 12345}}, "batch must be a string, not a number."},
        {"undo_trash", {{"batch", true}}, "batch must be a string, not a boolean."},
        {"undo_trash", {{"batch", {"x"}}}, "batch must be a string, not an array."},
        {"undo_trash", {{"batch", {{"id", "x"}}}}, "batch must be a string, not an object."},
        {"undo_trash", {{"batch", 1.5}}, "batch must be a string, not a number."},
        {"undo_trash", {{"batch_id", "x"}}, "Unknown argument \"batch_id\": undo_trash takes batch."},
        {"list_cleanup_suggestions", {{"safety", "dangerous"}}, "safety must be \"safe\" or \"review\"."},
        {"list_cleanup_suggestions", {{"safety", "Safe"}}, "safety must be \"safe\" or \"review\"."},
        {"list_cleanup_suggestions", {{"safety", 1}}, "safety must be a string, not a number."},
        {"list_cleanup_suggestions", {{"category", false}}, "category must be a string, not a boolean."},
        {"list_cleanup_suggestions", {{"limit", "1"}}, "limit must be a whole number, not a string."},
        {"list_cleanup_suggestions", {{"limit", true}}, "limit must be a whole number, not a boolean."},
        {"list_cleanup_suggestions", {{"limit", 2.5}}, "limit must be a whole number, not a fraction."},
        {"list_cleanup_suggestions",
         {{"limt", 5}},
         "Unknown argument \"limt\": list_cleanup_suggestions takes category, limit and safety."},
        {"biggest_folders", {{"path", 5}}, "path must be a string, not a number."},
        {"biggest_folders", {{"path", "~nobody"}}, "path" + place},
        {"biggest_folders", {{"path", "Projects"}}, "path" + place},
        {"biggest_folders", {{"path", ""}}, "path" + place},
        {"biggest_folders", {{"limit", {5}}}, "limit must be a whole number, not an array."},
        // Numbers outside the declared range are refused, never brought into it.
        {"list_cleanup_suggestions", {{"limit", 0}}, "limit must be from 1 to 200, not 0."},
        {"list_cleanup_suggestions", {{"limit", -5}}, "limit must be from 1 to 200, not -5."},
        {"list_cleanup_suggestions", {{"limit", 201}}, "limit must be from 1 to 200, not 201."},
        {"list_cleanup_suggestions", {{"limit", 1e308}}, "limit must be from 1 to 200, not 1e+308."},
        {"biggest_folders", {{"limit", 0}}, "limit must be from 1 to 200, not 0."},
        {"large_files", {{"limit", 1000}}, "limit must be from 1 to 200, not 1000."},
        {"large_files", {{"min_age_days", -5}}, "min_age_days must be 0 or more, not -5."},
        {"large_files",
         {{"min_age_days", 1e300}},
         "min_age_days must be from 0 to 9223372036854775807, not 1e+300."},
        {"large_files", {{"min_age_days", -1e300}}, "min_age_days must be 0 or more, not -1e+300."},
        {"large_files",
         {{"min_age_days", 18446744073709551615u}},
         "min_age_days must be from 0 to 9223372036854775807, not 18446744073709551615."},
        {"dev_projects", {{"stale_days", 0}}, "stale_days must be 1 or more, not 0."},
        {"dev_projects", {{"stale_days", -1}}, "stale_days must be 1 or more, not -1."},
        {"dev_projects",
         {{"stale_days", 1e308}},
         "stale_days must be from 1 to 9223372036854775807, not 1e+308."},
        {"find_duplicates",
         {{"folder", "~"}, {"min_size_mb", 0}},
         "min_size_mb must be from 1 to 10240, not 0."},
        {"find_duplicates",
         {{"folder", "~"}, {"min_size_mb", -40}},
         "min_size_mb must be from 1 to 10240, not -40."},
        {"find_duplicates",
         {{"folder", "~"}, {"min_size_mb", 20000}},
         "min_size_mb must be from 1 to 10240, not 20000."},
        {"find_duplicates",
         {{"folder", "~"}, {"min_size_mb", 1e308}},
         "min_size_mb must be from 1 to 10240, not 1e+308."},
        {"large_files", {{"min_age_days", "30"}}, "min_age_days must be a whole number, not a string."},
        {"dev_projects", {{"stale_days", 0.5}}, "stale_days must be a whole number, not a fraction."},
        {"find_duplicates", {{"folder", 5}}, "folder must be a string, not a number."},
        {"find_duplicates", {{"folder", "~nobody"}}, "folder" + place},
        {"find_duplicates", {{"folder", "Downloads"}}, "folder" + place},
        {"find_duplicates",
         {{"folder", "~"}, {"min_size_mb", "7"}},
         "min_size_mb must be a whole number, not a string."},
        {"move_to_trash",
         {{"paths", {f.thumbnails, 5}}},
         "paths must be an array of strings; item 2 is a number."},
        {"move_to_trash", {{"paths", f.thumbnails}}, "paths must be an array of strings, not a string."},
        {"move_to_trash",
         {{"paths", {f.thumbnails}}, {"confirm", "true"}, {"preview_token", fresh}},
         "confirm must be true or false, not a string."},
        {"move_to_trash",
         {{"paths", {f.thumbnails}}, {"confirm", 2}, {"preview_token", fresh}},
         "confirm must be true or false, not a number."},
        {"move_to_trash",
         {{"paths", {f.thumbnails}}, {"confirm", 1}, {"preview_token", fresh}},
         "confirm must be true or false, not a number."},
        {"move_to_trash",
         {{"paths", {f.thumbnails}}, {"confirm", 0}, {"preview_token", fresh}},
         "confirm must be true or false, not a number."},
        {"uninstall_app", {{"app", "/x"}, {"confirm", 1}}, "confirm must be true or false, not a number."},
        {"move_to_trash",
         {{"paths", {f.thumbnails}}, {"confirm", true}, {"preview_token", fresh}, {"force", true}},
         "Unknown argument \"force\": move_to_trash takes confirm, paths and preview_token."},
        {"uninstall_app", {{"app", 5}}, "app must be a string, not a number."},
        {"uninstall_app", {{"orphan", false}}, "orphan must be a string, not a boolean."},
        {"uninstall_app",
         {{"app", "/x"}, {"include", {1}}},
         "include must be an array of strings; item 1 is a number."},
        {"disk_status", {{"verbose", true}}, "Unknown argument \"verbose\": disk_status takes no arguments."},
        {"scan_disk", {{"unused", 1}}, "Unknown argument \"unused\": scan_disk takes no arguments."},
        {"disk_status", Json::array({1, 2}), "The arguments must be an object, not an array."},
        {"undo_trash", "latest", "The arguments must be an object, not a string."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tool) + " " + c.arguments.dump());
        EXPECT_EQ(failure(c.tool, c.arguments), c.message);
    }
    EXPECT_FALSE(exists(f.npmCache));
    EXPECT_TRUE(exists(f.thumbnails));
    EXPECT_EQ(readFile(f.store().url(Store::File::journal)), journal);
    EXPECT_EQ(readFile(f.store().url(Store::File::report)), report);

    // A name given in full is cut when it is long; null stands for an argument not given; a whole number may
    // be written with a zero fraction.
    EXPECT_EQ(failure("disk_status", {{std::string(5000, 'n'), 1}}),
              "Unknown argument \"" + std::string(100, 'n') + "\": disk_status takes no arguments.");
    EXPECT_EQ(ok("list_cleanup_suggestions", {{"category", nullptr}, {"limit", 1.0}})["items"].size(), 1u);
    EXPECT_EQ(ok("undo_trash", {{"batch", nullptr}})["restored"], Json::array({f.npmCache}));
}

// What an error repeats of the caller's text is whole up to a NUL byte and beyond it, and bounded in size;
// the texts of other systems are in this build's words.
TEST_F(AgentTools, MessagesRepeatWhatWasAskedWholeAndBounded) {
    const std::string withNul = f.home + std::string("/a\0b", 4);
    EXPECT_EQ(failure("biggest_folders", {{"path", withNul}}),
              withNul + " isn't in the last scan (too small, or not scanned).");

    const std::string huge = "/" + std::string(5'000'000, 'a');
    const std::string shown = failure("biggest_folders", {{"path", huge}});
    EXPECT_LT(shown.size(), 1'100u);
    EXPECT_EQ(shown, "/" + std::string(499, 'a') + "\u2026" + std::string(500, 'a') +
                         " isn't in the last scan (too small, or not scanned).");
    // A run of slashes is one: the folder is found, and neither its path nor its children's repeat them.
    const Json slashes = ok("biggest_folders", {{"path", f.home + std::string(5'000'000, '/')}});
    EXPECT_EQ(slashes["path"], f.home + "/");
    EXPECT_EQ(ok("biggest_folders", {{"path", "~//Projects"}})["path"], f.home + "/Projects");
    const Json unknown = server.call(std::string(5'000'000, 't'), Json::object());
    EXPECT_LT(unknown["content"][0]["text"].get<std::string>().size(), 1'100u);

    EXPECT_EQ(failure("find_duplicates", {{"folder", "~/.cache"}}),
              "Only folders inside your home folder can be searched (not hidden folders such as ~/.cache).");
}

namespace {

class RefusingTrasher final : public Trasher {
  public:
    std::optional<std::string> trash(const std::string&) override {
        throw Error("The Trash is full of bees.");
    }
    void restore(const std::string&, const std::string&) override { throw Error("No."); }
};

}  // namespace

TEST_F(AgentTools, ServiceFailuresFollowThePreviewRefusals) {
    MCPServer failing{f.store(), f.home, "test", options([] { return std::make_shared<RefusingTrasher>(); })};
    const Json arguments = {{"paths", {f.npmCache, f.notSuggested}}};
    const Json preview = failing.call("move_to_trash", arguments)["structuredContent"];
    Json confirm = arguments;
    confirm["confirm"] = true;
    confirm["preview_token"] = preview["preview_token"];
    const Json result = failing.call("move_to_trash", confirm)["structuredContent"];
    EXPECT_EQ(result["moved"], Json::array());
    EXPECT_EQ(result["freed_bytes"], 0);
    EXPECT_FALSE(result["batch"].get<std::string>().empty());
    EXPECT_EQ(
        result["refused"],
        Json::array({{{"path", f.notSuggested}, {"reason", "Not a cleanup suggestion from the last scan"}},
                     {{"path", f.npmCache}, {"reason", "The Trash is full of bees."}}}));
    // Nothing is in the Trash, so nothing says it is.
    EXPECT_FALSE(result.contains("note"));
    EXPECT_TRUE(exists(f.npmCache));
}

TEST_F(AgentTools, ScanDiskSavesAndAnswersLikeDiskStatus) {
    const std::string before = readFile(f.store().url(Store::File::report));
    {
        ScanLock busy(f.store());
        EXPECT_EQ(failure("scan_disk"),
                  "A scan is already running (in Corvalen, a scheduled scan or the corvalen command). Try "
                  "again in a minute.");
    }
    EXPECT_EQ(readFile(f.store().url(Store::File::report)), before);
    EXPECT_FALSE(exists(f.store().url(Store::File::history)));

    clock = 1'800'000'000;
    const Json scanned = ok("scan_disk");
    EXPECT_EQ(scanned["scanned_at"], AgentRecords::agentDate(1'800'000'000.0));
    EXPECT_EQ(scanned["scan_age_hours"], 0);
    const auto saved = f.store().load<ScanReport>(Store::File::report);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->home, f.home);
    EXPECT_EQ(found(f.store().load<std::vector<HistoryEntry>>(Store::File::history), "the history").size(),
              1u);

    // The cache notices the new report: the next calls read the fresh scan.
    clock += 2 * 3600;
    Json status = ok("disk_status");
    EXPECT_EQ(status["scan_age_hours"], 2);
    status["scan_age_hours"] = 0;
    EXPECT_EQ(status, scanned);
}

// An assistant's scan offers only what the Trash would take: a project's build output outside the home is
// measured with its folder, never suggested.
TEST_F(AgentTools, ScanDiskOffersOnlyWhatTheTrashTakes) {
    makeDirs(f.root + "/srv");
    FixtureTree(f.root + "/srv").file("tool/Cargo.toml", 100).file("tool/target/debug/tool", 12 * kMB);
    // Large enough to stand as its own folder in a scan from above the home.
    FixtureTree(f.home).file(".npm/_cacache/content-v2/blob", 12 * kMB);
    ok("scan_disk");
    const auto saved = f.store().load<ScanReport>(Store::File::report);
    ASSERT_TRUE(saved.has_value());
    std::vector<std::string> suggested;
    for (const CleanupItem& item : saved->items) suggested.push_back(item.path);
    EXPECT_THAT(suggested, ::testing::Contains(f.npmCache));
    EXPECT_THAT(suggested, ::testing::Not(::testing::Contains(f.root + "/srv/tool/target")));
}

TEST_F(AgentTools, AConfirmationTokenWorksOnce) {
    const std::vector<std::string> paths = {f.thumbnails};
    const std::string token = ok("move_to_trash", {{"paths", paths}})["preview_token"];
    const Json confirm = {{"paths", paths}, {"confirm", true}, {"preview_token", token}};
    EXPECT_EQ(ok("move_to_trash", confirm)["moved"].size(), 1u);
    EXPECT_EQ(ok("undo_trash")["restored"], Json::array({f.thumbnails}));
    ASSERT_TRUE(exists(f.thumbnails));
    // The items are back, the token is still within its ten minutes: it moves nothing again.
    EXPECT_EQ(failure("move_to_trash", confirm), kPreviewFirst);
    EXPECT_TRUE(exists(f.thumbnails));
    // A new preview within the same second gives a new token, which works once.
    const std::string next = ok("move_to_trash", {{"paths", paths}})["preview_token"];
    EXPECT_NE(next, token);
    EXPECT_EQ(
        ok("move_to_trash", {{"paths", paths}, {"confirm", true}, {"preview_token", next}})["moved"].size(),
        1u);
    EXPECT_FALSE(exists(f.thumbnails));
    // Brought again while its items are in the Trash: the answer is that they were moved already.
    const Json again = ok("move_to_trash", {{"paths", paths}, {"confirm", true}, {"preview_token", next}});
    EXPECT_EQ(again["moved"], Json::array());
    EXPECT_EQ(
        again["refused"],
        Json::array({{{"path", f.thumbnails}, {"reason", "Already moved to the Trash since the preview"}}}));
}

namespace {

// The system Trash of the fixture, but for one path, whose move fails while `refusing` holds.
class TrasherRefusingOne final : public Trasher {
  public:
    TrasherRefusingOne(std::string folder, std::string refused, const bool& refusing)
        : inner_(std::move(folder)), refused_(std::move(refused)), refusing_(refusing) {}
    std::optional<std::string> trash(const std::string& path) override {
        if (refusing_ && path == refused_) throw Error("The Trash is full of bees.");
        return inner_.trash(path);
    }
    void restore(const std::string& from, const std::string& to) override { inner_.restore(from, to); }

  private:
    SystemTrasher inner_;
    std::string refused_;
    const bool& refusing_;
};

}  // namespace

// A confirmation that moved only some of its items: brought again, the token moves nothing more, though
// the rest could move now. The moved items are in the Trash already, the rest asks for a new preview,
// whose confirmation moves it.
TEST_F(AgentTools, ATokenWhoseConfirmationMovedSomeMovesNothingMore) {
    bool refusing = true;
    MCPServer partly{f.store(), f.home, "test", options([this, &refusing] {
                         return std::make_shared<TrasherRefusingOne>(f.trashFolder, f.npmCache, refusing);
                     })};
    const auto call = [&](const Json& arguments) {
        const Json result = partly.call("move_to_trash", arguments);
        EXPECT_EQ(result["isError"], false) << result["content"][0]["text"];
        return result.value("structuredContent", Json());
    };
    const std::vector<std::string> paths = {f.thumbnails, f.npmCache};
    const Json confirm = {
        {"paths", paths}, {"confirm", true}, {"preview_token", call({{"paths", paths}})["preview_token"]}};
    const Json first = call(confirm);
    ASSERT_EQ(names(first["moved"]), std::vector<std::string>{f.thumbnails});
    EXPECT_EQ(first["refused"],
              Json::array({{{"path", f.npmCache}, {"reason", "The Trash is full of bees."}}}));

    refusing = false;
    const Json again = call(confirm);
    EXPECT_EQ(again["moved"], Json::array());
    EXPECT_EQ(
        again["refused"],
        Json::array({{{"path", f.thumbnails}, {"reason", "Already moved to the Trash since the preview"}},
                     {{"path", f.npmCache}, {"reason", kPreviewFirst}}}));
    EXPECT_TRUE(exists(f.npmCache));
    EXPECT_EQ(f.store()
                  .load<std::vector<JournalEntry>>(Store::File::journal)
                  .value_or(std::vector<JournalEntry>{})
                  .size(),
              1u);

    const std::vector<std::string> rest = {f.npmCache};
    const Json next = {
        {"paths", rest}, {"confirm", true}, {"preview_token", call({{"paths", rest}})["preview_token"]}};
    EXPECT_EQ(names(call(next)["moved"]), rest);
}

// One record that does not decode costs only itself, and the answers say that records could not be read.
TEST_F(AgentTools, RecordsThatDoNotDecodeAreCountedNotFatal) {
    const double start = 1'741'000'000;
    Json history = Json::array();
    history.push_back(Json(HistoryEntry{start, 100, 1000, 7, 3, std::nullopt, std::nullopt, std::nullopt}));
    history.push_back({{"date", start + 1}, {"used", 1.5}, {"free", 1}, {"reclaimableSafe", 0}});
    history.push_back(
        Json(HistoryEntry{start + 2, 200, 900, 7, 3, std::nullopt, std::nullopt, std::nullopt}));
    f.store().saveBytes(history.dump(), Store::File::history);
    const Json answer = ok("disk_history");
    EXPECT_EQ(answer["scans"].size(), 2u);
    EXPECT_EQ(answer["unreadable_records"], 1);
    EXPECT_EQ(answer["note"], "1 stored record could not be read; it is kept aside in the data folder.");

    // The journal: the good batch is still undone, and the answer says one record could not be read.
    const std::vector<std::string> paths = {f.npmCache};
    const std::string token = ok("move_to_trash", {{"paths", paths}})["preview_token"];
    ok("move_to_trash", {{"paths", paths}, {"confirm", true}, {"preview_token", token}});
    const std::string journal = f.store().url(Store::File::journal);
    Json entries = Json::parse(readFile(journal));
    entries.push_back(
        {{"path", "/h/x"}, {"trashedPath", "/t/x"}, {"size", 1}, {"date", clock}, {"batch", 5}});
    writeFile(journal, entries.dump());
    const Json undone = ok("undo_trash");
    EXPECT_EQ(undone["restored"], Json::array({f.npmCache}));
    EXPECT_EQ(undone["unreadable_records"], 1);
    EXPECT_EQ(failure("undo_trash"),
              "Nothing to undo. 1 stored record could not be read; it is kept aside in the data folder.");
}

// A record file that is there but cannot be read is named with what to do: a scan goes on without the
// history, and nothing is undone from a journal nobody can read.
TEST_F(AgentTools, RecordFilesThatCannotBeReadAreNamed) {
    const std::string history = f.store().url(Store::File::history);
    const std::string journal = f.store().url(Store::File::journal);
    writeSparseFile(history, Store::kMaxReadBytes + 1);
    writeSparseFile(journal, Store::kMaxReadBytes + 1);
    const std::string historyProblem =
        "The scan history " + history +
        " can't be read, so scans aren't added to it. Move the file out of the data folder to start a new "
        "history.";
    const Json scanned = ok("scan_disk");
    EXPECT_EQ(scanned["note"], historyProblem);
    EXPECT_EQ(ok("disk_history")["note"], historyProblem);
    EXPECT_EQ(
        failure("undo_trash"),
        "The Undo journal " + journal +
            " can't be read, so nothing can be moved to the Trash or put back. Move the file out of the "
            "data folder to start a new journal; the items it lists stay in the Trash.");
    EXPECT_EQ(failure("undo_trash", {{"batch", "b1-x"}}), failure("undo_trash"));
    struct stat st {};
    ASSERT_EQ(::stat(history.c_str(), &st), 0);
    EXPECT_EQ(st.st_size, Store::kMaxReadBytes + 1);
}
