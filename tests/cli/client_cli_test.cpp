/*
 * Runs the built command line as a separate process and checks how it lists AI clients and how it
 * adds or removes its MCP server entry in their settings files. Each test prepares settings files
 * under a temporary home, runs `clients`, `connect` or `disconnect` there, then compares the exit
 * status, the output and the file left on disk. Runs that share a fixture see each other's
 * changes, so their order matters. Status 0 covers success and nothing to do, 1 a settings file
 * that is refused, and 64 a wrong or absent client name.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <sstream>

#include <nlohmann/json.hpp>

#include "cli/cli_path.h"
#include "fixtures/run_command.h"
#include "fixtures/temp_dir.h"

using namespace corvalen::testing;
using Json = nlohmann::json;

namespace {

using corvalen::testing::kCorvalen;

struct ClientCliFixture {
    // Must stay the first member: `home` and `env` are initialized from it, in declaration order.
    TempDir tmp;
    std::string home = tmp / "home";
    std::map<std::string, std::string> env{
        {"HOME", home}, {"XDG_DATA_HOME", tmp / "data"}, {"XDG_CONFIG_HOME", tmp / "config"}};

    ClientCliFixture() { makeDirs(home); }
    // `args` is taken by value so the executable can be put in front without touching the caller's
    // list.
    CommandResult run(std::vector<std::string> args) const {
        args.insert(args.begin(), kCorvalen);
        return runCommand(args, env);
    }
};

// The path expected in written entries and hand-written snippets: symbolic links resolved, or the
// build path unchanged if realpath fails.
std::string resolvedCorvalen() {
    char resolved[PATH_MAX];
    return realpath(kCorvalen.c_str(), resolved) ? resolved : kCorvalen;
}

// The row of `clients` for one client, its columns split at spaces: name, title words, installed, connected.
std::vector<std::string> row(const std::string& listing, const std::string& client) {
    std::stringstream lines(listing);
    for (std::string line; std::getline(lines, line);) {
        // The added space makes the whole first column match, so a client whose name merely begins
        // with this one is passed over.
        if (!line.starts_with(client + " ")) continue;
        std::vector<std::string> columns;
        std::stringstream words(line);
        for (std::string word; words >> word;) columns.push_back(word);
        return columns;
    }
    // With no such row the result is empty, so a comparison with expected columns fails instead of
    // reading out of range.
    return {};
}

}  // namespace

TEST(ClientCli, ConnectListAndDisconnectCursor) {
    ClientCliFixture f;
    const std::string config = f.home + "/.cursor/mcp.json";
    writeFile(config, R"({"editor": {"fontSize": 13}, "mcpServers": {"other": {"command": "/bin/other"}}})");

    CommandResult r = f.run({"clients"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(row(r.out, "cursor"), (std::vector<std::string>{"cursor", "Cursor", "yes", "no"}));
    // The title "Gemini CLI" splits into two words, so this row has five columns where Cursor's
    // has four.
    EXPECT_EQ(row(r.out, "gemini"), (std::vector<std::string>{"gemini", "Gemini", "CLI", "no", "no"}));

    r = f.run({"connect", "cursor"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "Connected to Cursor. Restart it (or start a new session) to see Corvalen's tools.\n");
    EXPECT_EQ(r.err, "");
    const Json connected = Json::parse(readFile(config));
    EXPECT_EQ(connected["mcpServers"]["corvalen"],
              (Json{{"command", resolvedCorvalen()}, {"args", Json::array({"mcp"})}}));

    r = f.run({"clients"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(row(r.out, "cursor"), (std::vector<std::string>{"cursor", "Cursor", "yes", "yes"}));
    // The texts to add by hand name this executable.
    EXPECT_NE(r.out.find("claude mcp add --scope user corvalen -- " + resolvedCorvalen() + " mcp\n"),
              std::string::npos);
    EXPECT_NE(r.out.find("merge this into " + config + ":\n{\n  \"mcpServers\" : {"), std::string::npos);

    r = f.run({"disconnect", "cursor"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "Removed from Cursor.\n");
    // Parsed values are compared, so indentation and key order may change, but the font size and
    // the other server must survive connecting and disconnecting.
    EXPECT_EQ(
        Json::parse(readFile(config)),
        Json::parse(R"({"editor": {"fontSize": 13}, "mcpServers": {"other": {"command": "/bin/other"}}})"));
    EXPECT_EQ(row(f.run({"clients"}).out, "cursor"),
              (std::vector<std::string>{"cursor", "Cursor", "yes", "no"}));
}

TEST(ClientCli, RefusalsAndBadNames) {
    ClientCliFixture f;
    const std::string config = f.home + "/.gemini/settings.json";
    writeFile(config, "{\n  // mine\n}");
    CommandResult r = f.run({"connect", "gemini"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    // Only the start is compared; the snippet to merge goes on after the opening brace.
    EXPECT_TRUE(
        r.err.starts_with("corvalen: " + config +
                          " has comments, and rewriting it would drop them. Add the entry by hand.\n\nTo "
                          "connect by hand, merge this into " +
                          config + ":\n{\n"))
        << r.err;
    EXPECT_EQ(readFile(config), "{\n  // mine\n}");

    // Now the file does hold an entry, so disconnecting has something to remove and must refuse
    // because of the comment.
    writeFile(config, "{\n  // mine\n  \"mcpServers\": {\"corvalen\": {}}\n}");
    r = f.run({"disconnect", "gemini"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "corvalen: " + config +
                         " has comments, and rewriting it would drop them. Add the entry by hand.\n");

    // Nothing to remove: said so, and nothing is written or made.
    r = f.run({"disconnect", "windsurf"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "Corvalen wasn't connected to Windsurf; nothing was changed.\n");
    // Even the parent folder of the settings file must not appear.
    EXPECT_FALSE(exists(f.home + "/.codeium"));
    EXPECT_EQ(row(f.run({"clients"}).out, "windsurf"),
              (std::vector<std::string>{"windsurf", "Windsurf", "no", "no"}));

    // A Codex file that sets the server with dotted keys: refused, with the block to add by hand.
    const std::string toml = f.home + "/.codex/config.toml";
    writeFile(toml, "mcp_servers.corvalen.command = \"/x\"\n");
    r = f.run({"connect", "codex"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err,
              "corvalen: " + toml +
                  " sets its MCP servers with dotted keys or an inline table. Add the entry by hand.\n\n"
                  "To connect by hand, add this at the end of " +
                  toml + ":\n# >>> corvalen (added by Corvalen)\n[mcp_servers.corvalen]\ncommand = \"" +
                  resolvedCorvalen() + "\"\nargs = [\"mcp\"]\n# <<< corvalen\n");
    EXPECT_EQ(readFile(toml), "mcp_servers.corvalen.command = \"/x\"\n");

    // Names are matched exactly, case included: "Cursor" is the title shown in the listing, while
    // the accepted name is "cursor".
    for (const auto& name : {"claudeCode", "Cursor", "copilot"}) {
        r = f.run({"connect", name});
        EXPECT_EQ(r.status, 64) << name;
        EXPECT_EQ(r.err,
                  "corvalen: Unknown client \"" + std::string(name) +
                      "\". Clients: claude-code, claude-desktop, cursor, codex, gemini, windsurf, vscode\n");
    }
    EXPECT_EQ(f.run({"disconnect"}).status, 64);
}

// Settings text after a NUL byte would be dropped by a rewrite: every JSON client's file is refused as it
// stands, and nothing claims a connection.
TEST(ClientCli, TextAfterANulByteRefusesTheConnect) {
    // The length is explicit because a plain C string would end at the NUL: 12 bytes come before
    // it, then the NUL itself, then 18 more, 31 in all.
    const std::string content("{\"mine\": 1}\n\0{\"other\": \"kept?\"}", 31);
    // The `.config` paths are expected under the home, although the fixture points XDG_CONFIG_HOME
    // at another folder.
    const std::vector<std::pair<std::string, std::string>> clients = {
        {"cursor", "/.cursor/mcp.json"},
        {"gemini", "/.gemini/settings.json"},
        {"vscode", "/.config/Code/User/mcp.json"},
        {"windsurf", "/.codeium/windsurf/mcp_config.json"},
        {"claude-desktop", "/.config/Claude/claude_desktop_config.json"},
    };
    for (const auto& [name, file] : clients) {
        ClientCliFixture f;
        const std::string config = f.home + file;
        writeFile(config, content);
        const CommandResult r = f.run({"connect", name});
        EXPECT_EQ(r.status, 1) << name;
        EXPECT_EQ(r.out.find("Connected"), std::string::npos) << name << r.out;
        EXPECT_TRUE(r.err.starts_with("corvalen: " + config +
                                      " has a NUL byte, and rewriting it would drop what follows it."))
            << r.err;
        // Both sides are compared at full length, so losing the bytes after the NUL would show
        // here.
        EXPECT_EQ(readFile(config), content) << name;
    }
}
