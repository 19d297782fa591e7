/*
 * Checks how Corvalen's entry gets into an assistant's settings file and out again, and what
 * happens to the rest of that file. Most tests build a throwaway home, write settings there, call
 * connect or disconnect, and compare the resulting bytes, the reported outcome and any SetupError
 * thrown. Layouts the edit can handle must come back byte for byte, helped by a record file that
 * connect leaves beside the settings. Files that a rewrite would damage are refused and stay
 * untouched. The pure lookups, such as names, paths, messages and manual commands, are compared
 * with literal tables.
 */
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

// This path has no character that JSON, TOML or the shell would need escaped, so the expected
// texts can embed it as it stands. Paths that do need quoting have their own table in
// ManualCommands.
const std::string kExe = "/opt/Corvalen.app/Contents/Helpers/corvalen";

// An empty home below a temporary folder, and clients that never look at the real system places.
struct ClientHome {
    // The order of these members matters: home is built from tmp, and members are initialised in
    // the order they are declared.
    TempDir tmp;
    std::string home = tmp / "home";
    AC::Options options;

    ClientHome() {
        makeDirs(home);
        // This place does not exist, so a claude command installed on the machine that runs the
        // tests cannot change a result. The clock below is fixed for the same reason: nothing
        // depends on the moment of the run.
        options.claudeSystemPlaces = {tmp / "nowhere/claude"};
        options.now = [] { return 1'741'944'413.0; };
    }
    // These wrappers pass the same home and options to each call, so a test cannot connect in one
    // home and look in another by mistake.
    std::string path(AgentClient client) const { return AC::configPath(client, home); }
    void connect(AgentClient client) const { AC::connect(client, kExe, home, options); }
    AC::Disconnection disconnect(AgentClient client) const { return AC::disconnect(client, home, options); }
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
    // The rows stand in the order in which allCases lists the clients, since the loop pairs them
    // by index. A new client needs a row here at the same position, or the size check fails. VS
    // Code is the one client whose servers sit under "servers" instead of "mcpServers".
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
    // This must stop the test, not just record a failure: the loop runs over the rows and indexes
    // cases with the same number, so a shorter list would be read past its end.
    ASSERT_EQ(cases.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        EXPECT_EQ(cases[i], r.client) << r.raw;
        EXPECT_EQ(rawValue(r.client), r.raw);
        // Both spellings are checked in both directions, from client to text and back, so a typing
        // error in one of the two mappings shows up here.
        EXPECT_EQ(fromRaw<AgentClient>(r.raw), r.client);
        EXPECT_EQ(AC::cliName(r.client), r.cliName);
        EXPECT_EQ(AC::fromCliName(r.cliName), r.client);
        EXPECT_EQ(AC::title(r.client), r.title);
        EXPECT_EQ(AC::serversKey(r.client), r.serversKey);
        // The platform is passed in, so both columns are checked whichever system runs the test.
        EXPECT_EQ(AC::configFile(r.client, AC::ConfigPlatform::macOS), r.macOS);
        EXPECT_EQ(AC::configFile(r.client, AC::ConfigPlatform::linuxDesktop), r.linux);
    }
    // The raw value and the command line name differ for the two Claude clients, and neither
    // lookup accepts the other's spelling: "claude-code" is no raw value and "claudeCode" is no
    // command line name.
    EXPECT_EQ(fromRaw<AgentClient>("claude-code"), std::nullopt);
    EXPECT_EQ(AC::fromCliName("claudeCode"), std::nullopt);
    EXPECT_EQ(AC::serverName, "corvalen");
    // The home folder is used as given, spaces and all.
    EXPECT_EQ(AC::configPath(AgentClient::vscode, "/home/a b"), "/home/a b/.config/Code/User/mcp.json");
}

// Pins the full wording, including which errors end in the advice to add the entry by hand. Each
// error is a temporary that lives until the end of its statement, long enough for the text behind
// what() to be compared.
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
    // A second argument takes the place of the default reason "it isn't valid JSON"; the words
    // around it stay the same.
    EXPECT_STREQ(AC::SetupError::unreadable("/h/x.json", "it's a folder").what(),
                 "Couldn't read /h/x.json \u2014 it's a folder. Add the entry by hand \u2014 use Copy.");
    EXPECT_STREQ(AC::SetupError::unwritable("/h/x.json", "permission denied").what(),
                 "Couldn't write /h/x.json \u2014 permission denied.");
    // Paths are shown as UTF-8 and kept as they are.
    const AC::SetupError odd = AC::SetupError::changedMeanwhile("/h/\xff.json");
    // The byte 0xff can't occur in UTF-8, so the message shows U+FFFD in its place. detail() still
    // returns the raw byte, because a path with the replacement character would name a different
    // file.
    EXPECT_STREQ(odd.what(), "/h/\uFFFD.json changed while Corvalen was editing it. Try again.");
    EXPECT_EQ(odd.detail(), "/h/\xff.json");
}

TEST(AgentClient, ManualCommands) {
    // The shared part of the JSON texts stops after the command, without a line break or closing
    // brace, because VS Code's entry goes on with a "type" member while the others close at once.
    const std::string entry = R"(    "corvalen" : {
      "args" : [
        "mcp"
      ],
      "command" : "/opt/Corvalen.app/Contents/Helpers/corvalen")";
    EXPECT_EQ(AC::manualCommand(AgentClient::claudeCode, kExe),
              "claude mcp add --scope user corvalen -- /opt/Corvalen.app/Contents/Helpers/corvalen mcp");
    // Codex gets TOML. The two marker lines fence the table, so our part of the file can be
    // recognised by its first and last line.
    EXPECT_EQ(AC::manualCommand(AgentClient::codex, kExe),
              "# >>> corvalen (added by Corvalen)\n"
              "[mcp_servers.corvalen]\n"
              "command = \"/opt/Corvalen.app/Contents/Helpers/corvalen\"\n"
              "args = [\"mcp\"]\n"
              "# <<< corvalen");
    // These four clients share the "mcpServers" key and the same entry, so one expected text
    // serves them all.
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
    // A path with a space, a quote or a non-ASCII letter goes into single quotes, and a plain one
    // stays bare. A single quote inside closes the string, adds an escaped quote and opens it
    // again: /tmp/it's/corvalen becomes '/tmp/it'\''s/corvalen'. An empty path becomes '' so that
    // it still counts as an argument.
    for (const auto& [path, shell] : quoting)
        EXPECT_EQ(AC::manualCommand(AgentClient::claudeCode, path),
                  "claude mcp add --scope user corvalen -- " + shell + " mcp");
    // A path the JSON writer cannot write gives no JSON text.
    EXPECT_EQ(AC::manualCommand(AgentClient::cursor, "/tmp/\xff/corvalen"), "");
}

// Installed means that the client's folder exists; no settings file is written for the folder
// checks here. Each answer is asked for before and after the folder is made, so the change can
// come from nothing else.
TEST(AgentClient, IsInstalledLooksForTheConfigurationFolder) {
    ClientHome h;
    EXPECT_FALSE(AC::isInstalled(AgentClient::cursor, h.home, h.options));
    makeDirs(h.home + "/.cursor");
    EXPECT_TRUE(AC::isInstalled(AgentClient::cursor, h.home, h.options));
    // Cursor's folder is there by now, but it says nothing about VS Code, which is looked up in a
    // folder of its own.
    EXPECT_FALSE(AC::isInstalled(AgentClient::vscode, h.home, h.options));
    makeDirs(h.home + "/.config/Code/User");
    EXPECT_TRUE(AC::isInstalled(AgentClient::vscode, h.home, h.options));
    // A link to a folder counts; a broken one does not.
    ASSERT_EQ(::symlink((h.tmp / "elsewhere").c_str(), (h.home + "/.gemini").c_str()), 0);
    // The link was made before its target, so at this point it leads nowhere. Making the target
    // folder turns the answer to true with the link itself unchanged, which shows that the check
    // follows links.
    EXPECT_FALSE(AC::isInstalled(AgentClient::gemini, h.home, h.options));
    makeDirs(h.tmp / "elsewhere");
    EXPECT_TRUE(AC::isInstalled(AgentClient::gemini, h.home, h.options));

    // Claude Code: its command, or its folder.
    EXPECT_FALSE(AC::isInstalled(AgentClient::claudeCode, h.home, h.options));
    // Claude Code's settings file lies directly in the home folder, so the folder that holds it
    // exists for everyone and proves nothing. The separate .claude folder is what counts.
    makeDirs(h.home + "/.claude");
    EXPECT_TRUE(AC::isInstalled(AgentClient::claudeCode, h.home, h.options));
    // A second home without a .claude folder, so a true answer can come only from the command
    // found below the home.
    ClientHome withCommand;
    writeFile(withCommand.home + "/.local/bin/claude", "#!/bin/sh\n");
    ::chmod((withCommand.home + "/.local/bin/claude").c_str(), 0755);
    EXPECT_TRUE(AC::isInstalled(AgentClient::claudeCode, withCommand.home, withCommand.options));
}

// Connected means that the client's servers object has a "corvalen" key. The value behind it is
// not judged: null and an empty object count as well as a full entry.
TEST(AgentClient, IsConnectedReadsLeniently) {
    struct Case {
        AgentClient client;
        std::optional<std::string> file;  // nothing: no file
        bool connected;
    };
    // Comments and trailing commas are read past, while text that breaks off counts as not
    // connected instead of throwing. The key must sit in an object under the client's own servers
    // key, so "corvalen" in an array, or under "mcpServers" for VS Code, does not count. The
    // earlier name "fen-marrow" doesn't either, although a disconnect removes it.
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
        // The first case leaves the home without a file, while the second writes an empty one;
        // both must read as not connected.
        if (c.file) writeFile(h.path(c.client), *c.file);
        EXPECT_EQ(AC::isConnected(c.client, h.home), c.connected)
            << AC::cliName(c.client) << ": " << c.file.value_or("-");
    }
    // A folder or a FIFO in the file's place reads as not connected, without blocking.
    ClientHome h;
    // makeDirs is given the settings path itself, so a folder stands where the file would be.
    makeDirs(h.path(AgentClient::cursor));
    EXPECT_FALSE(AC::isConnected(AgentClient::cursor, h.home));
    makeDirs(h.home + "/.gemini");
    // A plain blocking open of a FIFO for reading waits for a writer. None ever comes here, so a
    // reader that opened it that way would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(h.path(AgentClient::gemini).c_str(), 0600), 0);
    EXPECT_FALSE(AC::isConnected(AgentClient::gemini, h.home));
}

// With no text to copy a layout from, connect writes its own: two spaces of indentation, a space
// on both sides of the colon, and no line break at the end. The same spacing appears in the manual
// command's text.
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
    // The file now has a layout and an entry of ours. The second connect must find that entry and
    // write the same text, not restyle it or add another.
    h.connect(AgentClient::cursor);
    EXPECT_EQ(readFile(h.path(AgentClient::cursor)), once);
    ClientHome empty;
    writeFile(empty.path(AgentClient::cursor), "");
    // A missing file and a zero-byte one must end in the same bytes.
    empty.connect(AgentClient::cursor);
    EXPECT_EQ(readFile(empty.path(AgentClient::cursor)), once);
}

// Our entry in a file's own layout: on one line with its spacing, or over lines with its indentation.
const std::string kInlineEntry = "{\"args\": [\"mcp\"], \"command\": \"" + kExe + "\"}";

// Each case is one edit on a one-line file, compared as exact text. The texts check placement and
// commas as much as content: a new entry goes after the last member, and all the other bytes stay
// where they were.
TEST(AgentClient, JsonEditsKeepEverythingElse) {
    struct Case {
        const char* name;
        AgentClient client;
        bool connect;
        std::string before;
        std::string after;
    };
    // The same one-line form as kInlineEntry, with the "type" member that VS Code's entry has in
    // addition.
    const std::string vscodeEntry =
        "{\"args\": [\"mcp\"], \"command\": \"" + kExe + "\", \"type\": \"stdio\"}";
    // The trailing comma case shows where the insertion goes: right after the last value and
    // before the comma already there, so {"x": {},} becomes {"x": {}, "corvalen": {...},}. An
    // entry under the earlier name gives way to the new one, and a disconnect takes out both names
    // at once, with their commas.
    const std::vector<Case> cases = {
        {"others kept", AgentClient::gemini, true,
         R"({"theme": "dark", "mcpServers": {"zeta": {"command": "z", "env": {"B": "1", "A": "2"}}}, "a": [3, 1.5]})",
         R"({"theme": "dark", "mcpServers": {"zeta": {"command": "z", "env": {"B": "1", "A": "2"}}, "corvalen": )" +
             kInlineEntry + R"(}, "a": [3, 1.5]})"},
        {"trailing commas kept", AgentClient::windsurf, true, "{\"mcpServers\": {\"x\": {},},}",
         "{\"mcpServers\": {\"x\": {}, \"corvalen\": " + kInlineEntry + ",},}"},
        {"earlier name replaced", AgentClient::cursor, true,
         R"({"mcpServers": {"fen-marrow": {"command": "old"}}})",
         "{\"mcpServers\": {\"corvalen\": " + kInlineEntry + "}}"},
        {"earlier name removed", AgentClient::cursor, false,
         R"({"mcpServers": {"fen-marrow": {}, "corvalen": {}, "keep": 1}})",
         R"({"mcpServers": {"keep": 1}})"},
        {"vscode", AgentClient::vscode, true, R"({"mcpServers": {"other": 1}, "servers": {}})",
         "{\"mcpServers\": {\"other\": 1}, \"servers\": {\"corvalen\": " + vscodeEntry + "}}"},
        // An entry that is not what a connect writes leaves its servers object in place, empty.
        {"vscode disconnect", AgentClient::vscode, false,
         R"({"mcpServers": {"corvalen": 1}, "servers": {"corvalen": {}}})",
         R"({"mcpServers": {"corvalen": 1}, "servers": {}})"},
    };
    for (const auto& c : cases) {
        ClientHome h;
        const std::string path = h.path(c.client);
        writeFile(path, c.before);
        if (c.connect) {
            h.connect(c.client);
        } else {
            // The result has to say removed here; notConnected would mean that the entry was not
            // found at all.
            EXPECT_EQ(h.disconnect(c.client), AC::Disconnection::removed) << c.name;
        }
        EXPECT_EQ(readFile(path), c.after) << c.name;
        // A connect must leave the client connected and a disconnect must not. In the last case
        // "corvalen" remains under "mcpServers", yet VS Code reads as not connected, since its own
        // key is "servers".
        EXPECT_EQ(AC::isConnected(c.client, h.home), c.connect) << c.name;
    }
}

// Another program's settings, in the layouts people and programs write: a connect puts our entry in the
// file's own layout and changes nothing else, a second connect changes nothing, and the disconnect gives
// the file back byte for byte.
TEST(AgentClient, ConnectAndDisconnectGiveTheFileBackByteForByte) {
    // The expected text is not written out in full: it is built by inserting ours right after at
    // in before. Any byte changed elsewhere in the file therefore fails the comparison.
    struct Case {
        const char* name;
        AgentClient client;
        std::string before;
        std::string at;    // what our entry goes right after
        std::string ours;  // the text a connect puts there
    };
    // This form has a space after the colon, which fits most of the layouts below. The compact
    // case spells out its own entry without spaces.
    const std::string command = "\"command\": \"" + kExe + "\"";
    // The entry takes the file's indentation step, line breaks and colon spacing. With four
    // spaces, "corvalen" stands at 8, its members at 12 and "mcp" at 16; with three spaces these
    // are 6, 9 and 12. Files with tabs and CR LF get tabs and CR LF. A key written with escapes is
    // matched by its decoded name and keeps its spelling.
    const std::vector<Case> cases = {
        {"four spaces, servers first with another server, keys in their own order, no final line break",
         AgentClient::claudeDesktop,
         "{\n"
         "    \"mcpServers\": {\n"
         "        \"filesystem\": {\n"
         "            \"command\": \"npx\",\n"
         "            \"args\": [\"-y\", \"@modelcontextprotocol/server-filesystem\", \"/home/u/Desktop\"]\n"
         "        }\n"
         "    },\n"
         "    \"globalShortcut\": \"Ctrl+Alt+Space\",\n"
         "    \"zeta\": {\"b\": 2, \"a\": 1},\n"
         "    \"alpha\": [3, 1.50, 1e2, 123456789012345678901234567890, 1e-400]\n"
         "}",
         "\"/home/u/Desktop\"]\n        }",
         ",\n        \"corvalen\": {\n            \"args\": [\n                \"mcp\"\n            ],\n     "
         "       " +
             command + "\n        }"},
        {"tabs and CR LF, no servers yet", AgentClient::gemini,
         "{\r\n\t\"theme\": \"GitHub\",\r\n\t\"selectedAuthType\": \"oauth-personal\",\r\n"
         "\t\"checkpointing\": {\r\n\t\t\"enabled\": true\r\n\t}\r\n}\r\n",
         "\"enabled\": true\r\n\t}",
         ",\r\n\t\"mcpServers\": {\r\n\t\t\"corvalen\": {\r\n\t\t\t\"args\": "
         "[\r\n\t\t\t\t\"mcp\"\r\n\t\t\t],\r\n\t\t\t" +
             command + "\r\n\t\t}\r\n\t}"},
        {"compact, an empty servers object first", AgentClient::windsurf,
         R"({"mcpServers":{},"telemetry":false})", R"({"mcpServers":{)",
         R"("corvalen":{"args":["mcp"],"command":")" + kExe + "\"}"},
        {"three spaces, servers last with other servers", AgentClient::cursor,
         "{\n"
         "   \"zzz\": true,\n"
         "   \"mcpServers\": {\n"
         "      \"b-server\": { \"url\": \"http://localhost:3000/sse\" },\n"
         "      \"a-server\": {\n"
         "         \"command\": \"uvx\",\n"
         "         \"args\": [ \"a\" ]\n"
         "      }\n"
         "   }\n"
         "}\n",
         "\"args\": [ \"a\" ]\n      }",
         ",\n      \"corvalen\": {\n         \"args\": [\n            \"mcp\"\n         ],\n         " +
             command + "\n      }"},
        {"VS Code's servers before its inputs", AgentClient::vscode,
         "{\n"
         "  \"servers\": {\n"
         "    \"gitHub\": {\n"
         "      \"type\": \"http\",\n"
         "      \"url\": \"https://api.githubcopilot.com/mcp/\"\n"
         "    }\n"
         "  },\n"
         "  \"inputs\": []\n"
         "}\n",
         "/mcp/\"\n    }",
         ",\n    \"corvalen\": {\n      \"args\": [\n        \"mcp\"\n      ],\n      " + command +
             ",\n      \"type\": \"stdio\"\n    }"},
        {"a key written with escapes, its empty servers object the only member", AgentClient::claudeDesktop,
         "{\"mcp\\u0053ervers\": {}}\n", "{\"mcp\\u0053ervers\": {", "\"corvalen\": " + kInlineEntry},
        {"an empty servers object alone, over lines", AgentClient::gemini, "{\n  \"mcpServers\": {}\n}",
         "\"mcpServers\": {",
         "\n    \"corvalen\": {\n      \"args\": [\n        \"mcp\"\n      ],\n      " + command +
             "\n    }\n  "},
        {"commas before closing brackets, another server's name escaped", AgentClient::windsurf,
         "{\"mcpServers\": {\"\\u006fther\": {\"command\": \"o\"},},}", "{\"command\": \"o\"}",
         ", \"corvalen\": " + kInlineEntry},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // find returns the first match, so at has to be long enough not to occur earlier in the
        // file. In the compact case it is the first 15 characters, which puts our entry at offset
        // 15, between the braces of the empty servers object.
        const size_t at = c.before.find(c.at);
        // Without this stop, a mistyped at would add its length to npos and insert at a
        // meaningless place.
        ASSERT_NE(at, std::string::npos);
        // The insertion works on a copy, because before is needed unchanged for the last
        // comparison.
        const std::string connected = std::string(c.before).insert(at + c.at.size(), c.ours);
        ClientHome h;
        const std::string path = h.path(c.client);
        writeFile(path, c.before);
        h.connect(c.client);
        EXPECT_EQ(readFile(path), connected);
        EXPECT_TRUE(AC::isConnected(c.client, h.home));
        // A second connect must recognise the entry in the file's own layout. It must also leave
        // things so that the disconnect below still restores the text from before the first one.
        h.connect(c.client);
        EXPECT_EQ(readFile(path), connected);
        EXPECT_EQ(h.disconnect(c.client), AC::Disconnection::removed);
        EXPECT_EQ(readFile(path), c.before);
        EXPECT_FALSE(AC::isConnected(c.client, h.home));
    }

    // An entry of ours written by hand, or by an earlier version elsewhere, keeps its place: only its value
    // is written again.
    ClientHome h;
    const std::string path = h.path(AgentClient::cursor);
    // The old entry has its members in another order, stands on one line and comes before another
    // server. Connect writes the value anew over several lines but leaves it in front of "other",
    // where moving it to the end would reorder the user's file.
    writeFile(
        path,
        "{\n  \"mcpServers\": {\n    \"corvalen\": {\"command\": \"/old/corvalen\", \"args\": [\"mcp\"]},\n"
        "    \"other\": {}\n  }\n}\n");
    h.connect(AgentClient::cursor);
    EXPECT_EQ(readFile(path),
              "{\n  \"mcpServers\": {\n    \"corvalen\": {\n      \"args\": [\n        \"mcp\"\n"
              "      ],\n      " +
                  command + "\n    },\n    \"other\": {}\n  }\n}\n");
    EXPECT_EQ(h.disconnect(AgentClient::cursor), AC::Disconnection::removed);
    // The entry came first, so the comma and line break after it must go with it. The old
    // hand-written value does not come back: a disconnect removes our entry, whatever was there
    // before the connect.
    EXPECT_EQ(readFile(path), "{\n  \"mcpServers\": {\n    \"other\": {}\n  }\n}\n");
}

// Where the text alone cannot tell what a connect put in (an empty servers object of the user's, written as
// a connect writes one, or none; "{}" or the same object over two lines; an empty file or "{}"), the
// disconnect goes by the record the connect left beside the file: every JSON client's file comes back byte
// for byte, and the record goes with our entry. Without the record (the file changed since, or connected by
// an earlier release), the servers object stays, empty: nothing the user may have written goes.
TEST(AgentClient, EmptyServersObjectsComeBackAsTheyWere) {
    // KEY stands for the client's servers key, so the same layouts serve clients with different
    // keys. They cover an empty file, a bare object, and a file with an empty servers object or
    // with none, on one line and over several.
    const std::vector<std::string> layouts = {
        "",
        "{}",
        "{\n}\n",
        "{\"KEY\": {}}",
        "{\n  \"KEY\": {}\n}",
        "{\n  \"KEY\": {\n  }\n}\n",
        "{\"inputs\": [], \"KEY\": {}}",
        "{\n  \"inputs\": [],\n  \"KEY\": {}\n}\n",
        "{\n  \"inputs\": []\n}\n",
        "{\n  \"theme\": \"dark\",\n  \"KEY\": {\n  }\n}\n",
        "{\r\n\t\"KEY\": {},\r\n\t\"a\": 1\r\n}\r\n",
    };
    const auto replaced = [](std::string text, std::string_view key) {
        // The search goes on behind the inserted key, not three characters further, because the
        // text has changed length. In {"KEY": {}} the match is at 2, and with "servers" put in,
        // the search resumes at 9.
        for (size_t at = text.find("KEY"); at != std::string::npos; at = text.find("KEY", at + key.size()))
            text.replace(at, 3, key);
        return text;
    };
    for (AgentClient client : {AgentClient::claudeDesktop, AgentClient::cursor, AgentClient::gemini,
                               AgentClient::windsurf, AgentClient::vscode}) {
        for (const std::string& layout : layouts) {
            const std::string before = replaced(layout, AC::serversKey(client));
            SCOPED_TRACE(std::string(AC::cliName(client)) + ": " + before);
            ClientHome h;
            const std::string path = h.path(client);
            // The record's name is the settings path with a suffix, so for Cursor it is
            // mcp.json.corvalen-connected in the same folder.
            const std::string record = path + ".corvalen-connected";
            writeFile(path, before);
            h.connect(client);
            // Kept for the last part of the loop, which starts again from a file that already
            // holds our entry.
            const std::string connected = readFile(path);
            EXPECT_TRUE(exists(record));
            // A second connect (here with another path) and the disconnect still find the first one's text.
            AC::connect(client, "/usr/local/bin/corvalen", h.home, h.options);
            // The file has been written twice by now. Getting before back means that the record
            // still tells how the file looked before the first connect, not between the two.
            EXPECT_EQ(h.disconnect(client), AC::Disconnection::removed);
            EXPECT_EQ(readFile(path), before);
            EXPECT_FALSE(exists(record));

            // No record to go by: whatever our entry leaves is kept, servers object and all.
            writeFile(path, before);
            h.connect(client);
            // With the record gone, the disconnect has just the text to go by, and that cannot
            // tell whose the empty servers object is.
            std::filesystem::remove(record);
            EXPECT_EQ(h.disconnect(client), AC::Disconnection::removed);
            const auto kept = AC::parseJSONC(readFile(path));
            ASSERT_TRUE(kept.has_value());
            // value() gives null when the key is missing, so this fails both when the servers
            // object was dropped and when something is left in it. It holds even for layouts that
            // had no servers object to begin with.
            EXPECT_EQ(kept->value(std::string(AC::serversKey(client)), Json()), Json::object());

            // Changed by another program since the connect: the record no longer tells.
            writeFile(path, connected);
            h.connect(client);
            // One more line break is enough to make the file differ from what the connect left.
            // The disconnect must then keep the servers object instead of restoring an older text
            // over someone's change.
            writeFile(path, connected + "\n");
            EXPECT_EQ(h.disconnect(client), AC::Disconnection::removed);
            EXPECT_EQ(AC::parseJSONC(readFile(path))->value(std::string(AC::serversKey(client)), Json()),
                      Json::object());
        }
    }
}

// Here the file does hold our entry, yet a rewrite would lose something or can't be done at all.
// Connect and disconnect must both throw, with the same kind and message, and touch nothing.
TEST(AgentClient, RefusedFilesAreLeftAlone) {
    struct Case {
        std::string content;
        AC::SetupError::Kind kind;
        std::string message;  // after the path
    };
    using K = AC::SetupError::Kind;
    const std::string byHand = ". Add the entry by hand \u2014 use Copy.";
    // Each refused file needs an entry of ours. Without one a disconnect would have nothing to
    // rewrite and would return notConnected instead of throwing.
    const std::string entry = "\"corvalen\": {\"command\": \"/old\"}";
    // Comments count wherever they stand, before the object or inside it. A repeated key counts at
    // any depth, even when both values are equal. In the last case the byte 0xe9 would open a
    // longer UTF-8 sequence, but a quote follows it, so the text is not UTF-8.
    const std::vector<Case> cases = {
        {"// mine\n{\"mcpServers\": {" + entry + "}}", K::hasComments,
         " has comments, and rewriting it would drop them" + byHand},
        {"{\"mcpServers\": {" + entry + "} /* here */}", K::hasComments,
         " has comments, and rewriting it would drop them" + byHand},
        // A key twice: which of them the assistant reads is its own choice.
        {"{\"a\": 1, \"a\": 2, \"mcpServers\": {" + entry + "}}", K::wouldChange,
         " has a key twice, and rewriting it would keep only one" + byHand},
        {"{\"mcpServers\": {" + entry + ", \"x\": {\"e\": 1, \"e\": 1}}}", K::wouldChange,
         " has a key twice, and rewriting it would keep only one" + byHand},
        {"{\"name\": \"caf\xe9\", \"mcpServers\": {" + entry + "}}", K::unreadable,
         " \u2014 it isn't UTF-8 text" + byHand},
    };
    for (const auto& c : cases) {
        for (bool connect : {true, false}) {
            ClientHome h;
            const std::string path = h.path(AgentClient::cursor);
            writeFile(path, c.content);
            ::chmod(path.c_str(), 0644);
            try {
                // Both branches of the conditional need the same type. connect returns nothing, so
                // the result of disconnect is cast to void.
                connect ? h.connect(AgentClient::cursor) : (void)h.disconnect(AgentClient::cursor);
                // Reached only when the call did not throw; the test then goes on to show what
                // became of the file.
                ADD_FAILURE() << c.content;
            } catch (const AC::SetupError& error) {
                EXPECT_EQ(error.kind(), c.kind) << c.content;
                EXPECT_EQ(error.detail(), path);
                // An unreadable file's message puts "Couldn't read " before the path, while the
                // other kinds begin with the path itself.
                const std::string expected =
                    c.kind == K::unreadable ? "Couldn't read " + path + c.message : path + c.message;
                EXPECT_EQ(std::string(error.what()), expected);
            }
            EXPECT_EQ(readFile(path), c.content);
            // The mode was set explicitly after writing, so the umask plays no part. Other bits
            // here would mean that the file had been replaced or its permissions changed.
            EXPECT_EQ(modeOf(path) & 0777, 0644u);
            // Nothing beside it: no backup, no temporary file.
            size_t entries = 0;
            for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(h.home + "/.cursor"))
                ++entries;
            // The one entry is the settings file, so a refusal leaves no connect record behind
            // either.
            EXPECT_EQ(entries, 1u) << c.content;
        }
    }
    // Numbers stay as they are written, whatever a parser would make of them.
    ClientHome h;
    // Several of these would not survive being parsed and written again: 1.50 would lose its zero,
    // the 30-digit integer doesn't fit in 64 bits, and 1e-400 is below the range of a double. They
    // survive because the edit changes just the text around our entry.
    const std::string numbers =
        R"({"mcpServers": {}, "n": [1.50, 1e2, -0.0, 12345678901234567890, 123456789012345678901234567890,)"
        R"( 1e-400, 1E-7]})";
    writeFile(h.path(AgentClient::cursor), numbers);
    h.connect(AgentClient::cursor);
    // From the comma before "n" to the end, the text must be the same as before; the connect's own
    // change lies in front of it, in the servers object.
    EXPECT_TRUE(readFile(h.path(AgentClient::cursor)).ends_with(numbers.substr(numbers.find(", \"n\""))));
    EXPECT_EQ(h.disconnect(AgentClient::cursor), AC::Disconnection::removed);
    EXPECT_EQ(readFile(h.path(AgentClient::cursor)), numbers);

    // Files that are no JSON object cannot be connected; they hold no entry to disconnect either. A comma
    // alone in braces is one to the lenient reader, but not to the edit, which writes nothing it cannot
    // read back.
    for (const std::string content :
         {"[1, 2]", "\"text\"", "{\"mcpServers\": ", "{\"url\": \"http://example.com\"", "{ , }"}) {
        ClientHome bad;
        const std::string path = bad.path(AgentClient::cursor);
        writeFile(path, content);
        try {
            bad.connect(AgentClient::cursor);
            ADD_FAILURE() << content;
        } catch (const AC::SetupError& error) {
            // The cut-off object has // inside its URL. That is part of a string and no comment,
            // so the kind must be unreadable and not hasComments.
            EXPECT_EQ(error.kind(), K::unreadable) << content;
            EXPECT_EQ(error.detail(), path);
        }
        // Disconnect does not throw where connect did: it finds no entry of ours in such a file,
        // so there is nothing to rewrite.
        EXPECT_EQ(bad.disconnect(AgentClient::cursor), AC::Disconnection::notConnected);
        EXPECT_EQ(readFile(path), content);
    }

    // The path in the message is the file that was read, behind a link.
    ClientHome linked;
    // The comment makes connect refuse, which is the way to get at the path it reports. The
    // settings path itself is a link to this file.
    writeFile(linked.tmp / "dotfiles/cursor.json", "// mine\n{}");
    makeDirs(linked.home + "/.cursor");
    ASSERT_EQ(
        ::symlink((linked.tmp / "dotfiles/cursor.json").c_str(), linked.path(AgentClient::cursor).c_str()),
        0);
    try {
        linked.connect(AgentClient::cursor);
        ADD_FAILURE();
    } catch (const AC::SetupError& error) {
        // The error names the link's target and not the link, so the user is sent to the file that
        // holds the comment.
        EXPECT_EQ(error.detail(), linked.tmp / "dotfiles/cursor.json");
    }
}

// The JSON reader ends its input at a NUL byte: a file with text behind one is refused by every JSON client
// and stays byte for byte, with or without our entry before the NUL.
TEST(AgentClient, TextAfterANulByteIsNeverDropped) {
    using namespace std::string_literals;
    // The s suffix makes strings that know their length. As plain C strings these would end at the
    // first NUL, and the text behind it would never reach the file. The last two hold our entry
    // before the NUL, one under "mcpServers" and one under "servers", so each client meets a file
    // with an entry under its own key.
    const std::vector<std::string> contents = {
        "{\"mine\": 1}\n\0{\"other\": \"kept?\"}"s,
        "{\"mine\": 1}\0"s,
        "{\"mine\": 1,}\n\0{\"other\": 2}"s,
        "{\"mcpServers\": {\"corvalen\": {\"command\": \"/old\"}}}\0\n{\"servers\": {}}"s,
        "{\"servers\": {\"corvalen\": {\"command\": \"/old\"}}}\0\n{\"mcpServers\": {}}"s,
    };
    for (AgentClient client : {AgentClient::cursor, AgentClient::gemini, AgentClient::vscode,
                               AgentClient::windsurf, AgentClient::claudeDesktop}) {
        for (const std::string& content : contents) {
            const std::string where = std::string(AC::cliName(client)) + ": " + content;
            ClientHome h;
            const std::string path = h.path(client);
            writeFile(path, content);
            try {
                h.connect(client);
                ADD_FAILURE() << where;
            } catch (const AC::SetupError& error) {
                // What comes before the NUL is mostly valid JSON, so the kind is wouldChange and
                // not unreadable: a rewrite would succeed and lose the rest.
                EXPECT_EQ(error.kind(), AC::SetupError::Kind::wouldChange) << where;
                EXPECT_EQ(std::string(error.what()),
                          path +
                              " has a NUL byte, and rewriting it would drop what follows it. Add the entry "
                              "by hand \u2014 use Copy.");
            }
            EXPECT_EQ(readFile(path), content) << where;
            // The lenient reader sees no entry there either, so there is nothing to remove.
            EXPECT_FALSE(AC::isConnected(client, h.home)) << where;
            // This holds even where our entry stands before the NUL. Removing it would mean
            // writing the file again without the text behind the NUL.
            EXPECT_EQ(h.disconnect(client), AC::Disconnection::notConnected) << where;
            EXPECT_EQ(readFile(path), content) << where;
        }
    }
}

TEST(AgentClient, DisconnectWhereNothingIsConnectedWritesNothing) {
    ClientHome h;
    // With no system places left, Claude Code's command can be found only below the home, which is
    // empty.
    h.options.claudeSystemPlaces = {};
    for (AgentClient client : allCases<AgentClient>()) {
        // Disconnect must not make a client's folder on its way to finding nothing. If it did, the
        // next check would take that client for installed.
        EXPECT_EQ(h.disconnect(client), AC::Disconnection::notConnected) << AC::cliName(client);
        EXPECT_FALSE(AC::isInstalled(client, h.home, h.options)) << AC::cliName(client);
    }
    // Not a file or folder more in the home folder.
    EXPECT_TRUE(std::filesystem::is_empty(h.home));

    // A file without our entry is left as it is, comments and all.
    const std::string mine = "// mine\n{\"mcpServers\": {\"other\": {}}}";
    writeFile(h.path(AgentClient::gemini), mine);
    // The comment is no reason to refuse here, unlike in RefusedFilesAreLeftAlone: without an
    // entry of ours nothing is rewritten, so nothing can be lost.
    EXPECT_EQ(h.disconnect(AgentClient::gemini), AC::Disconnection::notConnected);
    EXPECT_EQ(readFile(h.path(AgentClient::gemini)), mine);
    // The earlier name alone is ours to remove.
    writeFile(h.path(AgentClient::gemini), R"({"mcpServers": {"fen-marrow": {}, "other": {}}})");
    EXPECT_EQ(h.disconnect(AgentClient::gemini), AC::Disconnection::removed);
    // Both sides are parsed, so this compares what the file says and leaves its spacing to the
    // tests that compare text.
    EXPECT_EQ(Json::parse(readFile(h.path(AgentClient::gemini))),
              Json::parse(R"({"mcpServers": {"other": {}}})"));
}

// JSON and TOML are both UTF-8 text, so such a path can't be written for any client. The refusal
// is about the executable and not about a settings file, which is why it has a kind of its own.
TEST(AgentClient, AnExecutablePathThatIsNotUtf8IsRefusedForEveryClient) {
    const std::string executable = "/opt/caf\xe9/corvalen";
    for (AgentClient client : allCases<AgentClient>()) {
        ClientHome h;
        try {
            AC::connect(client, executable, h.home, h.options);
            ADD_FAILURE() << AC::cliName(client);
        } catch (const AC::SetupError& error) {
            EXPECT_EQ(error.kind(), AC::SetupError::Kind::unusableExecutable) << AC::cliName(client);
            // detail() keeps the raw byte 0xe9, while the message, which has to be readable text,
            // shows U+FFFD in its place.
            EXPECT_EQ(error.detail(), executable);
            EXPECT_EQ(
                std::string(error.what()),
                "Corvalen's location /opt/caf\uFFFD/corvalen isn't UTF-8 text, so it can't be written into "
                "an assistant's settings. Move Corvalen to a folder whose name is UTF-8 text.");
        }
        // The manual command does not throw for such a path; it returns an empty string, which a
        // caller has to check for before offering it.
        EXPECT_EQ(AC::manualCommand(client, executable), "") << AC::cliName(client);
        // The empty home shows that the path is checked before any folder, settings file or record
        // is made.
        EXPECT_TRUE(std::filesystem::is_empty(h.home)) << AC::cliName(client);
    }
}

// A servers value that is no object is someone's value: connect refuses rather than replace it.
TEST(AgentClient, ServersThatAreNoObjectAreRefused) {
    // One client for each of the two servers keys, since the message has to name the key that the
    // client uses.
    for (AgentClient client : {AgentClient::cursor, AgentClient::vscode}) {
        const std::string key(AC::serversKey(client));
        // null is in the list on purpose: a key that is present with null is not treated like a
        // missing one, where connect would add a servers object itself.
        for (const std::string value : {"[1, 2]", "null", "\"mine\"", "3"}) {
            ClientHome h;
            const std::string path = h.path(client);
            const std::string content = "{\"" + key + "\": " + value + "}";
            writeFile(path, content);
            try {
                h.connect(client);
                ADD_FAILURE() << content;
            } catch (const AC::SetupError& error) {
                // The file is valid JSON, so the kind is wouldChange: our entry needs an object to
                // go into, and making one would throw away the value that is there.
                EXPECT_EQ(error.kind(), AC::SetupError::Kind::wouldChange) << content;
                EXPECT_EQ(
                    std::string(error.what()),
                    path + " has " + key +
                        " that isn't an object, and rewriting it would replace it. Add the entry by hand "
                        "\u2014 use Copy.");
            }
            // None of these values can hold an entry of ours, so disconnect reports that instead
            // of refusing, and the file stays as it was after both calls.
            EXPECT_EQ(h.disconnect(client), AC::Disconnection::notConnected);
            EXPECT_EQ(readFile(path), content);
        }
    }
}
