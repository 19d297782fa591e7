#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <set>
#include <sstream>

#include "actions/trash_service.h"
#include "agent/agent_records.h"
#include "cli/cli_path.h"
#include "fixtures/agent_home.h"
#include "fixtures/run_command.h"
#include "fixtures/temp_dir.h"
#include "pipeline/scan_report.h"
#include "storage/keep_list.h"
#include "storage/store.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace {

using corvalen::testing::kCorvalen;

// The agent fixture's home, data folder and Trash for every run.
struct AgentCliFixture {
    TempDir tmp;
    AgentHome home = makeAgentHome(tmp.path());
    std::map<std::string, std::string> env{
        {"HOME", home.home}, {"XDG_DATA_HOME", home.xdgDataHome}, {"XDG_CONFIG_HOME", home.xdgConfigHome}};

    CommandResult run(std::vector<std::string> args, const std::string& input = "") const {
        args.insert(args.begin(), kCorvalen);
        return runCommand(args, env, input);
    }
};

// `corvalen mcp` running with pipes on its standard input and output; `nohup`: started with hang-ups
// ignored, as nohup starts it.
struct ServingMcp {
    pid_t pid = -1;
    int input = -1;
    int output = -1;

    ServingMcp(const std::map<std::string, std::string>& env, bool nohup) {
        int in[2];
        int out[2];
        if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) return;
        pid = ::fork();
        if (pid == 0) {
            ::dup2(in[0], 0);
            ::dup2(out[1], 1);
            for (const auto& [name, value] : env) ::setenv(name.c_str(), value.c_str(), 1);
            for (int signal : {SIGTERM, SIGINT, SIGHUP}) ::signal(signal, SIG_DFL);
            if (nohup) ::signal(SIGHUP, SIG_IGN);
            ::execl(kCorvalen.c_str(), kCorvalen.c_str(), "mcp", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(in[0]);
        ::close(out[1]);
        input = in[1];
        output = out[0];
    }

    // The answer to a ping: the server is up and waits for its next request.
    Json ping() const {
        const std::string request = "{\"jsonrpc\":\"2.0\",\"id\":1,\"method\":\"ping\"}\n";
        EXPECT_EQ(::write(input, request.data(), request.size()), static_cast<ssize_t>(request.size()));
        std::string line;
        char c = 0;
        while (::read(output, &c, 1) == 1 && c != '\n') line += c;
        return Json::parse(line, nullptr, false);
    }

    // Sends `signal`, then ends the input, and waits for the end. The signal is pending before the input
    // ends, so the server takes it before it can read the end.
    int endAfter(int signal) {
        EXPECT_EQ(::kill(pid, signal), 0);
        ::close(input);
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        ::close(output);
        return status;
    }
};

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);) result.push_back(line);
    return result;
}

}  // namespace

TEST(AgentCli, AgentGuidePrintsTheGuideWithItsOwnPath) {
    AgentCliFixture f;
    std::ifstream in(std::string(CORVALEN_TEST_SOURCE_DIR) + "/engine/golden/agent_guide.md",
                     std::ios::binary);
    std::stringstream golden;
    golden << in.rdbuf();
    char resolved[PATH_MAX];
    ASSERT_NE(realpath(kCorvalen.c_str(), resolved), nullptr);
    std::string expected = golden.str();
    for (size_t at; (at = expected.find("EXECUTABLE")) != std::string::npos;)
        expected.replace(at, 10, resolved);

    const CommandResult r = f.run({"agent-guide"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, expected + "\n");
    EXPECT_EQ(lines(r.out).size(), 30u);
}

TEST(AgentCli, NoScanWithoutASavedReportExits3) {
    AgentCliFixture f;
    const std::string empty = f.tmp / "empty-store";
    for (const auto& args : std::vector<std::vector<std::string>>{{"--no-scan", "--json"}, {"--no-scan"}}) {
        std::vector<std::string> withStore = args;
        withStore.insert(withStore.end(), {"--store", empty});
        const CommandResult r = f.run(withStore);
        EXPECT_EQ(r.status, 3) << args.size();
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "corvalen: No saved report yet. Run corvalen without --no-scan to scan first.\n");
    }
    // The standard data folder of an empty data home says the same.
    AgentCliFixture other;
    other.env["XDG_DATA_HOME"] = other.tmp / "fresh-data";
    EXPECT_EQ(other.run({"--no-scan", "--json"}).status, 3);
}

TEST(AgentCli, NoScanJsonIsTheSavedReportAsAgentRecords) {
    AgentCliFixture f;
    const CommandResult r = f.run({"--no-scan", "--json", "--top", "2"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    Json printed = Json::parse(r.out);
    Json expected = AgentRecords::summaryJSON(f.home.report, {f.home.kept}, 2, 0);
    printed.erase("scan_age_hours");
    expected.erase("scan_age_hours");
    EXPECT_EQ(printed, expected);
    EXPECT_EQ(printed["suggestions"].size(), 2u);
    EXPECT_EQ(printed["biggest_folders"][0]["path"], f.home.home + "/Projects");
    EXPECT_EQ(printed["safe_to_clean_bytes"], 28'000'000);

    const Json all = Json::parse(f.run({"--no-scan", "--json"}).out);
    EXPECT_EQ(all["suggestions"].size(), 3u);  // the kept one is left out
    EXPECT_EQ(all["biggest_folders"].size(), 5u);
}

// What went to the Trash since the scan (from the window or any client) is left out of the saved report's
// summary as the window leaves it out: a suggestion moved whole is not offered, one a file was moved out
// of is that much smaller, and Safe to clean holds neither; the same in the text.
TEST(AgentCli, NoScanLeavesOutWhatWasMovedSinceTheScan) {
    AgentCliFixture f;
    {
        ScopedEnv home{"HOME", f.home.home.c_str()};
        ScopedEnv data{"XDG_DATA_HOME", f.home.xdgDataHome.c_str()};
        const TrashService service = TrashService::standard(f.home.home, f.home.store());
        const std::string thumbnail = f.home.thumbnails + "/a.png";
        const double now = static_cast<double>(std::time(nullptr));
        ASSERT_EQ(
            service.trash({{thumbnail, 5'000'000}}, TrashService::Origin::userChoice, {}, now).moved.size(),
            1u);
        ASSERT_EQ(service.trash({{f.home.npmCache, 8'000'000}}, TrashService::Origin::suggestion, {}, now)
                      .moved.size(),
                  1u);
    }
    const CommandResult r = f.run({"--no-scan", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const Json printed = Json::parse(r.out);
    std::map<std::string, int64_t> sizes;
    for (const Json& item : printed["suggestions"])
        sizes[item["path"].get<std::string>()] = item["size"].get<int64_t>();
    EXPECT_EQ(sizes, (std::map<std::string, int64_t>{{f.home.simulators, 40'000'000},
                                                     {f.home.thumbnails, 15'000'000}}));
    EXPECT_EQ(printed["safe_to_clean_bytes"], 15'000'000);
    EXPECT_EQ(printed["worth_reviewing_bytes"], 40'000'000);

    const CommandResult text = f.run({"--no-scan"});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("Safe to clean: 15.0 MB\n"), std::string::npos) << text.out;
    EXPECT_EQ(text.out.find("npm cache"), std::string::npos) << text.out;
}

// Names that are not UTF-8 are printed as the MCP server sends them, escaped, so a script can give them
// back; one that is kept is left out as any kept one.
TEST(AgentCli, JsonNamesThatAreNotUtf8Escaped) {
    AgentCliFixture f;
    CleanupItem odd = f.home.report.items.front();
    odd.path = f.home.home + "/.cache/caf\xE9";
    CleanupItem kept = odd;
    kept.path = f.home.home + "/.cache/caf\xE8";
    f.home.report.items.push_back(odd);
    f.home.report.items.push_back(kept);
    f.home.saveReport();
    KeepList(f.home.store()).set(kept.path, true);

    const CommandResult r = f.run({"--no-scan", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.find("\xEF\xBF\xBD"), std::string::npos) << r.out;
    const Json printed = Json::parse(r.out);
    std::set<std::string> paths;
    for (const Json& item : printed["suggestions"]) paths.insert(item["path"].get<std::string>());
    EXPECT_TRUE(paths.contains(f.home.home + "/.cache/caf\\xe9")) << r.out;
    EXPECT_FALSE(paths.contains(f.home.home + "/.cache/caf\\xe8")) << r.out;
}

TEST(AgentCli, JsonAfterAScan) {
    AgentCliFixture f;
    // The fixture's home alone, not the whole disk (Cli.ScansTheWholeDiskIntoTheGivenStore scans that).
    f.env["CORVALEN_TEST_SCAN_ROOT"] = f.home.home;
    const std::string store = f.tmp / "scan-store";
    const CommandResult r = f.run({"--store", store, "--json", "--top", "3"});
    ASSERT_EQ(r.status, 0) << r.err;
    const Json printed = Json::parse(r.out);
    const auto saved = Store(store).load<ScanReport>(Store::File::report);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(printed["scanned_at"], AgentRecords::agentDate(saved->date));
    EXPECT_EQ(printed["disk"]["total"], saved->disk.total);
    // Exactly the saved report's summary (nothing is kept in this new data folder): the first three
    // suggestions and the three biggest folders of the home.
    Json expected = AgentRecords::summaryJSON(*saved, {}, 3, 0);
    Json shown = printed;
    shown.erase("scan_age_hours");
    expected.erase("scan_age_hours");
    EXPECT_EQ(shown, expected);
}

TEST(AgentCli, TopMustBeAPositiveNumber) {
    AgentCliFixture f;
    for (const char* top : {"0", "-3", "many", "1.5"}) {
        const CommandResult r = f.run({"--no-scan", "--json", "--top", top});
        EXPECT_EQ(r.status, 64) << top;
        EXPECT_EQ(r.out, "");
    }
}

TEST(AgentCli, McpServesStandardInputUntilItEnds) {
    AgentCliFixture f;
    const std::string input =
        "{\"jsonrpc\":\"2.0\",\"id\":1,\"method\":\"initialize\",\"params\":{\"protocolVersion\":\"2025-06-"
        "18\"}}\n"
        "{\"jsonrpc\":\"2.0\",\"method\":\"notifications/initialized\"}\n"
        "\n"
        "not json\n"
        "{\"jsonrpc\":\"2.0\",\"id\":2,\"method\":\"tools/call\",\"params\":{\"name\":\"disk_status\"}}\n";
    const CommandResult r = f.run({"mcp"}, input);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    const auto out = lines(r.out);
    ASSERT_EQ(out.size(), 3u) << r.out;
    const Json initialized = Json::parse(out[0]);
    EXPECT_EQ(initialized["result"]["serverInfo"]["name"], "corvalen");
    EXPECT_EQ(Json::parse(out[1])["error"]["code"], -32700);
    const Json status = Json::parse(out[2]);
    EXPECT_EQ(status["id"], 2);
    EXPECT_EQ(status["result"]["isError"], false);
    EXPECT_EQ(status["result"]["structuredContent"]["disk"]["total"], 500'000'000'000);
}

// With no move or Undo under way, a request to end the server (a logout's hang-up included) ends it at once;
// started under nohup it keeps serving through the hang-up, until its input ends.
TEST(AgentCli, McpEndsAtOnceWhenAskedToAndKeepsServingUnderNohup) {
    AgentCliFixture f;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        ServingMcp server(f.env, false);
        ASSERT_GT(server.pid, 0);
        EXPECT_EQ(server.ping()["id"], 1) << signal;
        const int status = server.endAfter(signal);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << signal << ": " << status;
    }
    ServingMcp nohup(f.env, true);
    ASSERT_GT(nohup.pid, 0);
    EXPECT_EQ(nohup.ping()["id"], 1);
    const int status = nohup.endAfter(SIGHUP);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}
