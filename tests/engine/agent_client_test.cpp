#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "agent/agent_client.h"
#include "agent/config_json.h"
#include "fixtures/temp_dir.h"
#include "support/raw_values.h"

using namespace corvalen;
using namespace corvalen::testing;
namespace AC = corvalen::AgentClients;

namespace {

const std::string kExe = "/opt/Corvalen.app/Contents/Helpers/corvalen";

// An empty home below a temporary folder, and clients that never look at the real system places.
struct ClientHome {
    TempDir tmp;
    std::string home = tmp / "home";
    AC::Options options;

    ClientHome() {
        makeDirs(home);
        options.claudeSystemPlaces = {tmp / "nowhere/claude"};
        options.now = [] { return 1'741'944'413.0; };
    }
    std::string path(AgentClient client) const { return AC::configPath(client, home); }
    void connect(AgentClient client) const { AC::connect(client, kExe, home, options); }
    void disconnect(AgentClient client) const { AC::disconnect(client, home, options); }
};

}  // namespace

TEST(AgentClient, TableOfClients) {
    struct Row {
        AgentClient client;
        const char* raw;
        const char* cliName;
        const char* title;
        const char* macOS;
        const char* linux;
        const char* serversKey;
    };
    const std::vector<Row> rows = {
        {AgentClient::claudeCode, "claudeCode", "claude-code", "Claude Code", "/.claude.json",
         "/.claude.json", "mcpServers"},
        {AgentClient::claudeDesktop, "claudeDesktop", "claude-desktop", "Claude Desktop",
         "/Library/Application Support/Claude/claude_desktop_config.json",
         "/.config/Claude/claude_desktop_config.json", "mcpServers"},
        {AgentClient::cursor, "cursor", "cursor", "Cursor", "/.cursor/mcp.json", "/.cursor/mcp.json",
         "mcpServers"},
        {AgentClient::codex, "codex", "codex", "Codex", "/.codex/config.toml", "/.codex/config.toml",
         "mcpServers"},
        {AgentClient::gemini, "gemini", "gemini", "Gemini CLI", "/.gemini/settings.json",
         "/.gemini/settings.json", "mcpServers"},
        {AgentClient::windsurf, "windsurf", "windsurf", "Windsurf", "/.codeium/windsurf/mcp_config.json",
         "/.codeium/windsurf/mcp_config.json", "mcpServers"},
        {AgentClient::vscode, "vscode", "vscode", "VS Code (Copilot)",
         "/Library/Application Support/Code/User/mcp.json", "/.config/Code/User/mcp.json", "servers"},
    };
    const auto cases = allCases<AgentClient>();
    ASSERT_EQ(cases.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        EXPECT_EQ(cases[i], r.client) << r.raw;
        EXPECT_EQ(rawValue(r.client), r.raw);
        EXPECT_EQ(fromRaw<AgentClient>(r.raw), r.client);
        EXPECT_EQ(AC::cliName(r.client), r.cliName);
        EXPECT_EQ(AC::fromCliName(r.cliName), r.client);
        EXPECT_EQ(AC::title(r.client), r.title);
        EXPECT_EQ(AC::serversKey(r.client), r.serversKey);
        EXPECT_EQ(AC::configFile(r.client, AC::ConfigPlatform::macOS), r.macOS);
        EXPECT_EQ(AC::configFile(r.client, AC::ConfigPlatform::linuxDesktop), r.linux);
    }
    EXPECT_EQ(fromRaw<AgentClient>("claude-code"), std::nullopt);
    EXPECT_EQ(AC::fromCliName("claudeCode"), std::nullopt);
    EXPECT_EQ(AC::serverName, "corvalen");
    // The home folder is used as given, spaces and all.
    EXPECT_EQ(AC::configPath(AgentClient::vscode, "/home/a b"), "/home/a b/.config/Code/User/mcp.json");
}

TEST(AgentClient, SetupErrorTexts) {
    EXPECT_STREQ(
        AC::SetupError::unreadable("/h/x.json").what(),
        "Couldn't read /h/x.json \u2014 it isn't valid JSON. Add the entry by hand \u2014 use Copy.");
    EXPECT_STREQ(
        AC::SetupError::hasComments("/h/x.json").what(),
        "/h/x.json has comments, and rewriting it would drop them. Add the entry by hand \u2014 use Copy.");
    EXPECT_STREQ(AC::SetupError::commandFailed("it broke").what(), "it broke");
    EXPECT_STREQ(AC::SetupError::changedMeanwhile("/h/x.json").what(),
                 "/h/x.json changed while Corvalen was editing it. Try again.");
    EXPECT_STREQ(AC::SetupError::needsCLI().what(),
                 "The claude command wasn't found. Copy the command and run it in Terminal.");
}

TEST(AgentClient, ManualCommands) {
    const std::string entry = R"(    "corvalen" : {
      "args" : [
        "mcp"
      ],
      "command" : "/opt/Corvalen.app/Contents/Helpers/corvalen")";
    EXPECT_EQ(AC::manualCommand(AgentClient::claudeCode, kExe),
              "claude mcp add --scope user corvalen -- /opt/Corvalen.app/Contents/Helpers/corvalen mcp");
    EXPECT_EQ(AC::manualCommand(AgentClient::codex, kExe),
              "# >>> corvalen (added by Corvalen)\n"
              "[mcp_servers.corvalen]\n"
              "command = \"/opt/Corvalen.app/Contents/Helpers/corvalen\"\n"
              "args = [\"mcp\"]\n"
              "# <<< corvalen");
    for (AgentClient client :
         {AgentClient::claudeDesktop, AgentClient::cursor, AgentClient::gemini, AgentClient::windsurf})
        EXPECT_EQ(AC::manualCommand(client, kExe), "{\n  \"mcpServers\" : {\n" + entry + "\n    }\n  }\n}")
            << AC::cliName(client);
    EXPECT_EQ(AC::manualCommand(AgentClient::vscode, kExe),
              "{\n  \"servers\" : {\n" + entry + ",\n      \"type\" : \"stdio\"\n    }\n  }\n}");

    // The claude command line in shell form.
    const std::vector<std::pair<std::string, std::string>> quoting = {
        {"/usr/local/bin/corvalen-1.0", "/usr/local/bin/corvalen-1.0"},
        {"/Applications/My Tools/corvalen", "'/Applications/My Tools/corvalen'"},
        {"/tmp/it's/corvalen", "'/tmp/it'\\''s/corvalen'"},
        {"/tmp/caf\u00e9/corvalen", "'/tmp/caf\u00e9/corvalen'"},
        {"", "''"},
    };
    for (const auto& [path, shell] : quoting)
        EXPECT_EQ(AC::manualCommand(AgentClient::claudeCode, path),
                  "claude mcp add --scope user corvalen -- " + shell + " mcp");
    // A path the JSON writer cannot write gives no JSON text.
    EXPECT_EQ(AC::manualCommand(AgentClient::cursor, "/tmp/\xff/corvalen"), "");
}

TEST(AgentClient, IsInstalledLooksForTheConfigurationFolder) {
    ClientHome h;
    EXPECT_FALSE(AC::isInstalled(AgentClient::cursor, h.home, h.options));
    makeDirs(h.home + "/.cursor");
    EXPECT_TRUE(AC::isInstalled(AgentClient::cursor, h.home, h.options));
    EXPECT_FALSE(AC::isInstalled(AgentClient::vscode, h.home, h.options));
    makeDirs(h.home + "/.config/Code/User");
    EXPECT_TRUE(AC::isInstalled(AgentClient::vscode, h.home, h.options));
    // A link to a folder counts; a broken one does not.
    ASSERT_EQ(::symlink((h.tmp / "elsewhere").c_str(), (h.home + "/.gemini").c_str()), 0);
    EXPECT_FALSE(AC::isInstalled(AgentClient::gemini, h.home, h.options));
    makeDirs(h.tmp / "elsewhere");
    EXPECT_TRUE(AC::isInstalled(AgentClient::gemini, h.home, h.options));

    // Claude Code: its command, or its folder.
    EXPECT_FALSE(AC::isInstalled(AgentClient::claudeCode, h.home, h.options));
    makeDirs(h.home + "/.claude");
    EXPECT_TRUE(AC::isInstalled(AgentClient::claudeCode, h.home, h.options));
    ClientHome withCommand;
    writeFile(withCommand.home + "/.local/bin/claude", "#!/bin/sh\n");
    ::chmod((withCommand.home + "/.local/bin/claude").c_str(), 0755);
    EXPECT_TRUE(AC::isInstalled(AgentClient::claudeCode, withCommand.home, withCommand.options));
}

TEST(AgentClient, IsConnectedReadsLeniently) {
    struct Case {
        AgentClient client;
        std::optional<std::string> file;  // nothing: no file
        bool connected;
    };
    const std::vector<Case> cases = {
        {AgentClient::cursor, std::nullopt, false},
        {AgentClient::cursor, "", false},
        {AgentClient::cursor, R"({"mcpServers": {"corvalen": {"command": "x"}}})", true},
        {AgentClient::cursor, R"({"mcpServers": {"corvalen": null}})", true},
        {AgentClient::cursor, "// mine\n{\"mcpServers\": {\"corvalen\": {},},}", true},
        {AgentClient::cursor, R"({"mcpServers": ["corvalen"]})", false},
        {AgentClient::cursor, R"({"mcpServers": {"fen-marrow": {}}})", false},
        {AgentClient::cursor, R"([{"mcpServers": {"corvalen": {}}}])", false},
        {AgentClient::cursor, R"({"mcpServers": {"corvalen": {})", false},
        {AgentClient::vscode, R"({"mcpServers": {"corvalen": {}}})", false},
        {AgentClient::vscode, R"({"servers": {"corvalen": {}}})", true},
        {AgentClient::claudeCode, R"({"projects": {}, "mcpServers": {"corvalen": {}}})", true},
        {AgentClient::codex, "[mcp_servers.corvalen]\n", true},
        {AgentClient::codex, "[[mcp_servers.corvalen]]\n", false},
        {AgentClient::codex, "# >>> fen-marrow\n[mcp_servers.fen-marrow]\n# <<< fen-marrow\n", false},
    };
    for (const auto& c : cases) {
        ClientHome h;
        if (c.file) writeFile(h.path(c.client), *c.file);
        EXPECT_EQ(AC::isConnected(c.client, h.home), c.connected)
            << AC::cliName(c.client) << ": " << c.file.value_or("-");
    }
    // A folder or a FIFO in the file's place reads as not connected, without blocking.
    ClientHome h;
    makeDirs(h.path(AgentClient::cursor));
    EXPECT_FALSE(AC::isConnected(AgentClient::cursor, h.home));
    makeDirs(h.home + "/.gemini");
    ASSERT_EQ(::mkfifo(h.path(AgentClient::gemini).c_str(), 0600), 0);
    EXPECT_FALSE(AC::isConnected(AgentClient::gemini, h.home));
}

TEST(AgentClient, CursorOnAnEmptyDocumentIsTenLines) {
    ClientHome h;
    h.connect(AgentClient::cursor);
    EXPECT_EQ(readFile(h.path(AgentClient::cursor)),
              "{\n"
              "  \"mcpServers\" : {\n"
              "    \"corvalen\" : {\n"
              "      \"args\" : [\n"
              "        \"mcp\"\n"
              "      ],\n"
              "      \"command\" : \"/opt/Corvalen.app/Contents/Helpers/corvalen\"\n"
              "    }\n"
              "  }\n"
              "}");
    EXPECT_TRUE(AC::isConnected(AgentClient::cursor, h.home));
    // A zero-byte file is an empty document too, and connecting twice changes nothing.
    const std::string once = readFile(h.path(AgentClient::cursor));
    h.connect(AgentClient::cursor);
    EXPECT_EQ(readFile(h.path(AgentClient::cursor)), once);
    ClientHome empty;
    writeFile(empty.path(AgentClient::cursor), "");
    empty.connect(AgentClient::cursor);
    EXPECT_EQ(readFile(empty.path(AgentClient::cursor)), once);
}

TEST(AgentClient, JsonEditsKeepEverythingElse) {
    struct Case {
        const char* name;
        AgentClient client;
        bool connect;
        std::optional<std::string> before;
        Json after;
    };
    const Json entry = {{"command", kExe}, {"args", Json::array({"mcp"})}};
    Json vscodeEntry = entry;
    vscodeEntry["type"] = "stdio";
    const std::vector<Case> cases = {
        {"others kept",
         AgentClient::gemini,
         true,
         R"({"theme": "dark", "mcpServers": {"zeta": {"command": "z", "env": {"B": "1", "A": "2"}}}, "a": [3, 1.5]})",
         {{"a", {3, 1.5}},
          {"theme", "dark"},
          {"mcpServers",
           {{"corvalen", entry}, {"zeta", {{"command", "z"}, {"env", {{"A", "2"}, {"B", "1"}}}}}}}}},
        {"trailing comma",
         AgentClient::windsurf,
         true,
         "{\"mcpServers\": {\"x\": {},},}",
         {{"mcpServers", {{"corvalen", entry}, {"x", Json::object()}}}}},
        {"servers array",
         AgentClient::claudeDesktop,
         true,
         R"({"mcpServers": ["a"]})",
         {{"mcpServers", {{"corvalen", entry}}}}},
        {"earlier name replaced",
         AgentClient::cursor,
         true,
         R"({"mcpServers": {"fen-marrow": {"command": "old"}}})",
         {{"mcpServers", {{"corvalen", entry}}}}},
        {"earlier name removed",
         AgentClient::cursor,
         false,
         R"({"mcpServers": {"fen-marrow": {}, "corvalen": {}, "keep": 1}})",
         {{"mcpServers", {{"keep", 1}}}}},
        {"disconnect of no file", AgentClient::cursor, false, std::nullopt, {{"mcpServers", Json::object()}}},
        {"vscode",
         AgentClient::vscode,
         true,
         R"({"mcpServers": {"other": 1}, "servers": {}})",
         {{"mcpServers", {{"other", 1}}}, {"servers", {{"corvalen", vscodeEntry}}}}},
        {"vscode disconnect",
         AgentClient::vscode,
         false,
         R"({"mcpServers": {"corvalen": 1}, "servers": {"corvalen": {}}})",
         {{"mcpServers", {{"corvalen", 1}}}, {"servers", Json::object()}}},
    };
    for (const auto& c : cases) {
        ClientHome h;
        const std::string path = h.path(c.client);
        if (c.before) writeFile(path, *c.before);
        c.connect ? h.connect(c.client) : h.disconnect(c.client);
        const std::string written = readFile(path);
        EXPECT_EQ(Json::parse(written), c.after) << c.name;
        // The file is in the fixed layout, so it is exactly the layout of what it holds.
        EXPECT_EQ(written, AC::jsonText(c.after)) << c.name;
        EXPECT_EQ(AC::isConnected(c.client, h.home), c.connect) << c.name;
    }
}

TEST(AgentClient, RefusedFilesAreLeftAlone) {
    struct Case {
        const char* content;
        AC::SetupError::Kind kind;
    };
    const std::vector<Case> cases = {
        {"// mine\n{\"mcpServers\": {}}", AC::SetupError::Kind::hasComments},
        {"{\"mcpServers\": {} /* here */}", AC::SetupError::Kind::hasComments},
        {"[1, 2]", AC::SetupError::Kind::unreadable},
        {"\"text\"", AC::SetupError::Kind::unreadable},
        {"{\"mcpServers\": ", AC::SetupError::Kind::unreadable},
        {"{\"url\": \"http://example.com\"", AC::SetupError::Kind::unreadable},
    };
    for (const auto& c : cases) {
        for (bool connect : {true, false}) {
            ClientHome h;
            const std::string path = h.path(AgentClient::cursor);
            writeFile(path, c.content);
            ::chmod(path.c_str(), 0644);
            try {
                connect ? h.connect(AgentClient::cursor) : h.disconnect(AgentClient::cursor);
                ADD_FAILURE() << c.content;
            } catch (const AC::SetupError& error) {
                EXPECT_EQ(error.kind(), c.kind) << c.content;
                EXPECT_EQ(error.detail(), path);
            }
            EXPECT_EQ(readFile(path), c.content);
            EXPECT_EQ(modeOf(path) & 0777, 0644u);
            // Nothing beside it: no backup, no temporary file.
            size_t entries = 0;
            for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(h.home + "/.cursor"))
                ++entries;
            EXPECT_EQ(entries, 1u) << c.content;
        }
    }
    // The path in the message is the file that was read, behind a link.
    ClientHome h;
    writeFile(h.tmp / "dotfiles/cursor.json", "// mine\n{}");
    makeDirs(h.home + "/.cursor");
    ASSERT_EQ(::symlink((h.tmp / "dotfiles/cursor.json").c_str(), h.path(AgentClient::cursor).c_str()), 0);
    try {
        h.connect(AgentClient::cursor);
        ADD_FAILURE();
    } catch (const AC::SetupError& error) {
        EXPECT_EQ(error.detail(), h.tmp / "dotfiles/cursor.json");
    }
}
