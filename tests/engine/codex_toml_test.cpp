/*
 * Checks how the corvalen server entry is added to, recognised in and removed from Codex's
 * config.toml. The string-level tests cover the edits themselves, which return new text together
 * with a problem code. The on-disk tests run connect and disconnect in a temporary home, where a
 * problem surfaces as a SetupError and the file must stay as it was. Two rules run through all of
 * it: the user's own bytes survive a connect followed by a disconnect, and a file that can't be
 * edited with certainty is refused. Where Python has tomllib, it serves as a second reader of the
 * results.
 */
#include <gtest/gtest.h>

#include "agent/agent_client.h"
#include "agent/codex_toml.h"
#include "fixtures/run_command.h"
#include "fixtures/temp_dir.h"
#include "support/json_coding.h"

using namespace corvalen;
using namespace corvalen::testing;
namespace AC = corvalen::AgentClients;

namespace {

// The entry for the default executable, spelled out by hand so that a change in the generated text
// shows up as a failure. It has no final line break; the tests add the one they expect.
const std::string kBlock =
    "# >>> corvalen (added by Corvalen)\n"
    "[mcp_servers.corvalen]\n"
    "command = \"/usr/bin/corvalen\"\n"
    "args = [\"mcp\"]\n"
    "# <<< corvalen";

// The system's interpreter when it has tomllib (a version manager's shim on PATH can be slow to start),
// else the first python3 on PATH; empty when neither has it.
const std::vector<std::string>& python() {
    // A function-local static is initialised once, so the probing processes run a single time
    // however many tests ask.
    static const std::vector<std::string> command = [] {
        for (std::vector<std::string> candidate : {std::vector<std::string>{"/usr/bin/python3"},
                                                   std::vector<std::string>{"/usr/bin/env", "python3"}}) {
            // The probe is a copy, so the command handed back doesn't carry the import arguments.
            std::vector<std::string> probe = candidate;
            probe.insert(probe.end(), {"-c", "import tomllib"});
            // tomllib came with Python 3.11, so on an older interpreter the import fails and the
            // next candidate is tried.
            if (exists(candidate[0]) && runCommand(probe).status == 0) return candidate;
        }
        return std::vector<std::string>{};
    }();
    return command;
}

// The file as Python's TOML reader sees it, as JSON: an independent check that what we write is TOML.
Json tomllibRead(const std::string& path) {
    // tomllib.load requires a file opened in binary mode. The path travels as an argument, not
    // inside the script, so it needs no quoting for Python.
    const std::string script =
        "import json, sys, tomllib\n"
        "with open(sys.argv[1], 'rb') as f: print(json.dumps(tomllib.load(f)))";
    std::vector<std::string> argv = python();
    argv.insert(argv.end(), {"-c", script, path});
    const CommandResult r = runCommand(argv);
    EXPECT_EQ(r.status, 0) << r.err;
    // EXPECT records a failure but doesn't stop, so a failed read gives a null Json. Callers
    // assert is_object() before they index into it.
    return r.status == 0 ? Json::parse(r.out) : Json();
}

// A home folder of its own for each test. The order of the members matters: home is built from tmp
// and path from home, and members are initialised in the order they are declared. Only the home
// folder is created, so the first connect or writeFile has to cope with .codex not being there.
struct CodexHome {
    TempDir tmp;
    std::string home = tmp / "home";
    std::string path = home + "/.codex/config.toml";
    AC::Options options;
    CodexHome() {
        makeDirs(home);
        // A fixed time keeps the results independent of the real clock.
        options.now = [] { return 1'741'944'413.0; };
    }
    void connect(const std::string& executable = "/usr/bin/corvalen") const {
        AC::connect(AgentClient::codex, executable, home, options);
    }
    AC::Disconnection disconnect() const { return AC::disconnect(AgentClient::codex, home, options); }
};

}  // namespace

TEST(CodexToml, TomlString) {
    // Quotes, backslashes and control characters, DEL (0x7F) among them, are escaped, while other
    // non-ASCII text stays as it is. The NUL case needs the explicit length, since a string built
    // from a plain literal would end before it.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"/usr/bin/corvalen", "\"/usr/bin/corvalen\""},
        {"C:\\tools", "\"C:\\\\tools\""},
        {"a\tb\nc\rd", "\"a\\tb\\nc\\rd\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {std::string("\x01", 1), "\"\\u0001\""},
        {std::string("\0", 1), "\"\\u0000\""},
        {"\x1f\x7f", "\"\\u001F\\u007F\""},
        {"caf\u00e9 \u65e5\u672c", "\"caf\u00e9 \u65e5\u672c\""},
    };
    for (const auto& [text, toml] : cases) EXPECT_EQ(AC::tomlString(text), toml) << text;
    EXPECT_EQ(AC::codexBlock("/usr/bin/corvalen"), kBlock);
}

TEST(CodexToml, TableNameAndServerTest) {
    const std::vector<std::pair<std::string, std::optional<std::string>>> names = {
        {"[mcp_servers.corvalen]", "mcp_servers.corvalen"},
        {"[ mcp_servers . corvalen ]", "mcp_servers.corvalen"},
        {"[mcp_servers.\"corvalen\"]", "mcp_servers.corvalen"},
        {"[mcp_servers.'corvalen'] # note ]", "mcp_servers.corvalen"},
        {"[\"mcp_servers\".\"corv\\u0061len\"]", "mcp_servers.corvalen"},
        {"[a..b]", std::nullopt},
        {"[]", std::nullopt},
        {"[[mcp_servers.corvalen]]", std::nullopt},
        {"[mcp_servers.corvalen", std::nullopt},
        {"mcp_servers.corvalen", std::nullopt},
    };
    for (const auto& [line, name] : names) EXPECT_EQ(AC::tableName(line), name) << line;

    // A begin marker, a table header or a dotted key of our name each count as having the server.
    // A sub-table alone, an array of tables, a longer name or the earlier name fen-marrow does
    // not.
    const std::vector<std::pair<std::string, bool>> files = {
        {"[ mcp_servers . corvalen ]\n", true},
        {"model = 1\n  [mcp_servers.\"corvalen\"]  \n", true},
        {"\t# >>> corvalen (added by Corvalen)\n", true},
        {"# >>> fen-marrow\n[mcp_servers.fen-marrow]\n# <<< fen-marrow", false},
        {"[mcp_servers.corvalen.env]\n", false},
        {"[[mcp_servers.corvalen]]\n", false},
        {"[mcp_servers.corvalen_beta]\n", false},
        {"", false},
        {"mcp_servers.corvalen.command = \"x\"\n", true},
        {"[mcp_servers]\ncorvalen.command = \"x\"\n", true},
        {"[mcp_servers.corvalen]\r\n", true},
        // Inside strings and comments nothing counts.
        {"doc = \"\"\"\n[mcp_servers.corvalen]\n\"\"\"\n", false},
        {"a = '[mcp_servers.corvalen]'\n# [mcp_servers.corvalen]\n", false},
    };
    for (const auto& [text, has] : files) EXPECT_EQ(AC::tomlHasServer(text), has) << text;
}

TEST(CodexToml, Removal) {
    struct Case {
        const char* name;
        std::string in;
        std::string out;
    };
    // A marked block ends at its end marker, but a table written by hand runs to the next header
    // that isn't its own sub-table, or to the end of the file. So a hand table in last place takes
    // the final line break with it: "a = 1" comes back without one, where a marked block would
    // leave it. The blank line before a block goes if the block was last or another blank follows;
    // the four line feeds in a text without any entry stay.
    const std::vector<Case> cases = {
        {"marked block", "a = 1\n\n" + kBlock + "\n", "a = 1\n"},
        {"gap closed", "a = 1\n\n" + kBlock + "\n\nb = 2", "a = 1\n\nb = 2"},
        {"only the block", kBlock + "\n", ""},
        {"four line feeds stay", "a\n\n\n\nb", "a\n\n\n\nb"},
        {"a block amid lines keeps the blank before it", "a\n\n" + kBlock + "\nb", "a\n\nb"},
        {"hand table with its sub-table",
         "[mcp_servers.corvalen]\ncommand = \"x\"\n\n[mcp_servers.corvalen.env]\nA = \"1\"\n"
         "[mcp_servers.corvalen_beta]\ncommand = \"y\"\n",
         "[mcp_servers.corvalen_beta]\ncommand = \"y\"\n"},
        {"array of tables after a removed table",
         "[mcp_servers.corvalen]\ncommand = \"x\"\n[[profiles]]\nname = \"a\"\n",
         "[[profiles]]\nname = \"a\"\n"},
        {"earlier name's block and table",
         "# >>> fen-marrow (added by Fen Marrow)\n[mcp_servers.fen-marrow]\n# <<< fen-marrow\nmodel = "
         "\"o3\"\n"
         "[mcp_servers.\"fen-marrow\"]\ncommand = \"z\"\n[other]\n",
         "model = \"o3\"\n[other]\n"},
        {"marker and header inside a multi-line string",
         "doc = \"\"\"\n# >>> corvalen (added by Corvalen)\n[mcp_servers.corvalen]\n\"\"\"\nb = 1\n",
         "doc = \"\"\"\n# >>> corvalen (added by Corvalen)\n[mcp_servers.corvalen]\n\"\"\"\nb = 1\n"},
        {"header inside a removed table's string",
         "[mcp_servers.corvalen]\nnote = '''\n[other]\n'''\nx = 1\n[keep]\ny = 2\n", "[keep]\ny = 2\n"},
        {"string opened and closed on one line", "a = \"\"\"x\"\"\"\n[mcp_servers.corvalen]\nc = 1\n",
         "a = \"\"\"x\"\"\""},
        {"carriage returns stay", "a = 1\r\n[mcp_servers.corvalen]\r\nc = 1\r\n[b]\r\n", "a = 1\r\n[b]\r\n"},
        // Three quotes that open nothing: in a comment, in a literal and in a basic string on one line.
        {"three quotes in a comment", "# say \"\"\" here\n" + kBlock + "\n", "# say \"\"\" here\n"},
        // A comment after a value: what it holds opens nothing either.
        {"three quotes in a comment after a value", "a = 1  # say \"\"\" here\n" + kBlock + "\n",
         "a = 1  # say \"\"\" here\n"},
        {"a bracket in a comment after a value", "a = 1 # see [notes\n\n" + kBlock + "\n",
         "a = 1 # see [notes\n"},
        {"three quotes in a literal string", "note = 'he said \"\"\"'\n\n" + kBlock + "\n",
         "note = 'he said \"\"\"'\n"},
        {"three single quotes in a basic string", "note = \"it's '''\"\n" + kBlock + "\n",
         "note = \"it's '''\"\n"},
        {"four closing quotes", "s = \"\"\"x\"\"\"\"\n[mcp_servers.corvalen]\nc = 1\n",
         "s = \"\"\"x\"\"\"\""},
        {"a literal multi-line string holding double quotes",
         "s = '''\n\"\"\"\n'''\n[mcp_servers.corvalen]\nc = 1\n", "s = '''\n\"\"\"\n'''"},
        {"a header-like line inside a multi-line array", "a = [\n[1, 2],\n]\n" + kBlock + "\n",
         "a = [\n[1, 2],\n]\n"},
        {"block with CR LF",
         "a = 1\r\n\r\n# >>> corvalen (added by Corvalen)\r\n[mcp_servers.corvalen]\r\ncommand = \"/x\"\r\n"
         "args = [\"mcp\"]\r\n# <<< corvalen\r\n\r\nb = 2\r\n",
         "a = 1\r\n\r\nb = 2\r\n"},
        {"dotted keys of another server stay", "mcp_servers.other.command = \"o\"\n" + kBlock + "\n",
         "mcp_servers.other.command = \"o\"\n"},
    };
    for (const auto& c : cases) {
        const AC::CodexEdit edit = AC::removingTOMLSection(c.in);
        EXPECT_EQ(edit.problem, AC::CodexProblem::none) << c.name;
        EXPECT_EQ(edit.text, c.out) << c.name;
    }
    // found tells an edit that removed something from one that had nothing to remove. A header
    // inside a comment is nothing to remove.
    EXPECT_FALSE(AC::removingTOMLSection("a = 1\n# [mcp_servers.corvalen]\n").found);
    EXPECT_TRUE(AC::removingTOMLSection("[mcp_servers.'corvalen']\n").found);
}

TEST(CodexToml, HandEditedFilesAreRefused) {
    struct Case {
        const char* name;
        std::string text;
        AC::CodexProblem problem;
    };
    using P = AC::CodexProblem;
    const std::string begin(AC::codexBeginMarker);
    // A lone or doubled marker leaves no certain end for the block, so guessing could delete the
    // user's lines. Dotted keys and inline tables set the server without a header that could be
    // cut out, and TOML doesn't let a later header extend an inline table, so even one holding
    // other servers is refused. An array of tables of our name would clash with the table that
    // connecting adds.
    const std::vector<Case> cases = {
        {"begin marker alone", "a = 1\n" + begin + "\nb = 2\n[x]\n", P::unpairedMarker},
        {"end marker alone", "# <<< corvalen\na = 1", P::unpairedMarker},
        {"the earlier name's end alone", "a = 1\n# <<< fen-marrow\n", P::unpairedMarker},
        {"two begins", begin + "\n" + kBlock + "\n", P::unpairedMarker},
        {"a CR LF begin whose end was lost", "a = 1\r\n" + begin + "\r\nb = 2\r\n", P::unpairedMarker},
        {"dotted keys at the top", "mcp_servers.corvalen.command = \"x\"\n", P::serverOutsideHeaders},
        {"quoted dotted keys", "\"mcp_servers\" . 'corvalen' . args = []\n", P::serverOutsideHeaders},
        {"a dotted key under mcp_servers", "[mcp_servers]\ncorvalen.command = \"x\"\n",
         P::serverOutsideHeaders},
        {"an inline table under mcp_servers", "[mcp_servers]\ncorvalen = { command = \"x\" }\n",
         P::serverOutsideHeaders},
        {"an inline table of all servers", "mcp_servers = { corvalen = { command = \"x\" } }\n",
         P::serverOutsideHeaders},
        {"an inline table of other servers", "mcp_servers = { other = { command = \"x\" } }\n",
         P::serverOutsideHeaders},
        {"an array of tables of our name", "[[mcp_servers.corvalen]]\ncommand = \"x\"\n", P::tableTwice},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AC::codexConnected(c.text, "/usr/bin/corvalen").problem, c.problem) << c.name;
        // The clash in the last case comes from adding a table, so removal isn't checked for it.
        if (c.problem != P::tableTwice) {
            EXPECT_EQ(AC::removingTOMLSection(c.text).problem, c.problem) << c.name;
        }
    }
}

TEST(CodexToml, ConnectAndDisconnectOnDisk) {
    {
        CodexHome h;
        h.connect();
        EXPECT_EQ(readFile(h.path), kBlock + "\n");
        // Connecting again replaces the block; it must not add a second one.
        h.connect();
        EXPECT_EQ(readFile(h.path), kBlock + "\n");
        EXPECT_TRUE(AC::isConnected(AgentClient::codex, h.home));
        h.disconnect();
        // The file remains, empty, although connect was what created it.
        EXPECT_EQ(readFile(h.path), "");
        EXPECT_FALSE(AC::isConnected(AgentClient::codex, h.home));
    }
    {
        // Nothing there: nothing written, no folder made.
        CodexHome h;
        EXPECT_EQ(h.disconnect(), AC::Disconnection::notConnected);
        EXPECT_FALSE(exists(h.home + "/.codex"));
        // A file without our entry is reported as not connected and keeps its content.
        writeFile(h.path, "model = \"o3\"\n");
        EXPECT_EQ(h.disconnect(), AC::Disconnection::notConnected);
        EXPECT_EQ(readFile(h.path), "model = \"o3\"\n");
    }
    {
        CodexHome h;
        writeFile(h.path, "\n\nmodel = \"o3\"\n[profiles.x]\ny = 1\n\n\n");
        h.connect();
        // One line feed is put before the block even though the file already ends in blank lines.
        // That fixed separator is what lets a removal restore the original ending.
        EXPECT_EQ(readFile(h.path), "\n\nmodel = \"o3\"\n[profiles.x]\ny = 1\n\n\n\n" + kBlock + "\n");
    }
    {
        // Invalid UTF-8 is refused, never written back as U+FFFD.
        CodexHome h;
        writeFile(h.path, "a = \"\xff\"\n");
        EXPECT_THROW(h.connect(), AC::SetupError);
        EXPECT_EQ(readFile(h.path), "a = \"\xff\"\n");
    }
}

TEST(CodexToml, WhatIsWrittenIsTomlThatPythonReads) {
    if (python().empty()) GTEST_SKIP() << "python3 with tomllib is not available";
    // Holds each kind of entry that must go, next to things that must stay: a marked block with a
    // sub-table outside its markers, the earlier name both marked and by hand, then a neighbour
    // with a similar name whose string contains look-alike lines.
    const std::string crowded =
        "model = \"o3\"\n"
        "\n"
        "# >>> corvalen (added by Corvalen)\n"
        "[mcp_servers.corvalen]\n"
        "command = \"/old/corvalen\"\n"
        "args = [\"mcp\"]\n"
        "# <<< corvalen\n"
        "\n"
        "[mcp_servers.corvalen.env]\n"
        "KEY = \"v\"\n"
        "\n"
        "# >>> fen-marrow (added by Fen Marrow)\n"
        "[mcp_servers.fen-marrow]\n"
        "command = \"/old/fen\"\n"
        "# <<< fen-marrow\n"
        "\n"
        "[mcp_servers.\"fen-marrow\"]\n"
        "command = \"/older/fen\"\n"
        "\n"
        "[mcp_servers.corvalen_beta]\n"
        "command = \"beta\"\n"
        "notes = \"\"\"\n"
        "[mcp_servers.corvalen]\n"
        "# >>> corvalen (added by Corvalen)\n"
        "\"\"\"\n"
        "\n"
        "[[profiles]]\n"
        "name = \"a\"\n";
    // TOML drops a line break directly after the opening quotes, so the expected value starts at
    // the bracket.
    const Json beta = {{"command", "beta"},
                       {"notes", "[mcp_servers.corvalen]\n# >>> corvalen (added by Corvalen)\n"}};
    const Json others = {{"model", "o3"}, {"profiles", Json::array({{{"name", "a"}}})}};
    // Paths with what a TOML string must escape.
    for (const std::string& executable :
         {std::string("/usr/bin/corvalen"), std::string("/opt/My \"Tools\"\\\tcaf\u00e9/corvalen\x7f")}) {
        for (const std::string& before : {std::string(), std::string("model = \"o3\"\n"), crowded}) {
            CodexHome h;
            // An empty text stands for no file at all, so connect has to create it.
            if (!before.empty()) writeFile(h.path, before);
            h.connect(executable);
            Json read = tomllibRead(h.path);
            ASSERT_TRUE(read.is_object()) << readFile(h.path);
            // The whole table is compared, so a KEY left over from the old env sub-table would
            // fail here too.
            EXPECT_EQ(read["mcp_servers"]["corvalen"], (Json{{"command", executable}, {"args", {"mcp"}}}));
            EXPECT_FALSE(read["mcp_servers"].contains("fen-marrow"));
            if (before == crowded) {
                EXPECT_EQ(read["mcp_servers"]["corvalen_beta"], beta);
                EXPECT_EQ(read["model"], others["model"]);
                EXPECT_EQ(read["profiles"], others["profiles"]);
            }
            h.disconnect();
            read = tomllibRead(h.path);
            ASSERT_TRUE(read.is_object()) << readFile(h.path);
            // contains comes first because indexing a non-const Json with an absent key would
            // insert that key.
            EXPECT_FALSE(read.contains("mcp_servers") && read["mcp_servers"].contains("corvalen"))
                << readFile(h.path);
            if (before == crowded) {
                // Nothing but the neighbour is left, so the earlier name's entries are gone as
                // well.
                EXPECT_EQ(read["mcp_servers"], (Json{{"corvalen_beta", beta}}));
            }
        }
    }
}

TEST(CodexToml, ThreeQuotesOutsideAStringNeverHideTheBlock) {
    // Three quotes in a comment, a literal string and a basic string, none of which opens a
    // multi-line string.
    const std::string before =
        "# quoting \"\"\" in a comment\nnote = 'he said \"\"\"'\nother = \"it's '''\"\n";
    CodexHome h;
    writeFile(h.path, before);
    h.connect("/old/corvalen");
    // If those quotes were taken as an opening, the block below would look like string content, go
    // unrecognised, and be added again by each connect. The file must hold one block with the
    // latest executable.
    h.connect();
    h.connect();
    EXPECT_EQ(readFile(h.path), before + "\n" + kBlock + "\n");
    if (!python().empty()) {
        const Json read = tomllibRead(h.path);
        EXPECT_EQ(read["note"], "he said \"\"\"");
        EXPECT_EQ(read["mcp_servers"]["corvalen"]["command"], "/usr/bin/corvalen");
        EXPECT_EQ(read["other"], "it's '''");
    }
    EXPECT_EQ(h.disconnect(), AC::Disconnection::removed);
    EXPECT_EQ(readFile(h.path), before);
}

TEST(CodexToml, CrLfFilesAndARoundTripThroughLineFeeds) {
    // Expects text with plain line feeds. After the insertion the line feed sits at at + 1, so the
    // search resumes at at + 2; starting any earlier would find the same one again and never end.
    const auto crlf = [](std::string text) {
        for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2))
            text.insert(at, "\r");
        return text;
    };
    const auto lf = [](std::string text) {
        std::erase(text, '\r');
        return text;
    };
    const std::string settings = "model = \"o3\"\n[profiles.x]\ny = 1\n";
    CodexHome h;
    writeFile(h.path, crlf(settings));
    h.connect();
    // The added lines take the CR LF of the file around them, and so does the blank line before
    // the block.
    const std::string connected = crlf(settings + "\n" + kBlock + "\n");
    EXPECT_EQ(readFile(h.path), connected);
    h.connect();
    EXPECT_EQ(readFile(h.path), connected);
    EXPECT_TRUE(AC::isConnected(AgentClient::codex, h.home));

    // An editor turns the line ends into line feeds: the edits go on with nothing lost.
    writeFile(h.path, lf(connected));
    h.connect("/new/corvalen");
    // The block written with CR LF must still be recognised after the conversion, or this would
    // leave two of them.
    EXPECT_EQ(readFile(h.path), settings + "\n" + AC::codexBlock("/new/corvalen") + "\n");
    EXPECT_EQ(h.disconnect(), AC::Disconnection::removed);
    EXPECT_EQ(readFile(h.path), settings);

    // And into CR LF again: the whole block goes, not only its table.
    writeFile(h.path, connected);
    EXPECT_EQ(h.disconnect(), AC::Disconnection::removed);
    EXPECT_EQ(readFile(h.path), crlf(settings));

    // A begin marker left without its end is refused, and every line after it stays.
    const std::string damaged = crlf(settings + std::string(AC::codexBeginMarker) + "\n[later]\nz = 2\n");
    writeFile(h.path, damaged);
    for (bool connect : {true, false}) {
        try {
            // connect returns nothing, so the other branch is cast to void to give both the same
            // type.
            connect ? h.connect() : (void)h.disconnect();
            ADD_FAILURE() << "not refused";
        } catch (const AC::SetupError& error) {
            EXPECT_EQ(error.kind(), AC::SetupError::Kind::wouldChange);
            EXPECT_STREQ(error.what(),
                         (h.path + " has a Corvalen marker without its pair, so it was edited by hand. Add "
                                   "the entry by hand \u2014 use Copy.")
                             .c_str());
        }
        // Checked after the try block, so it holds for connect and disconnect alike.
        EXPECT_EQ(readFile(h.path), damaged);
    }
}

TEST(CodexToml, DottedAndInlineFormsAreRefusedOnDisk) {
    const std::vector<std::string> files = {
        "mcp_servers.corvalen.command = \"/x\"\nmcp_servers.corvalen.args = [\"mcp\"]\n",
        "[mcp_servers]\ncorvalen = { command = \"/x\", args = [\"mcp\"] }\n",
        "mcp_servers = { corvalen = { command = \"/x\" } }\n",
    };
    for (const std::string& text : files) {
        CodexHome h;
        writeFile(h.path, text);
        // The first two files must count as connected. For the inline table of all servers either
        // answer is accepted, since what matters there is the refusal below.
        EXPECT_TRUE(AC::isConnected(AgentClient::codex, h.home) || text.starts_with("mcp_servers = {"))
            << text;
        for (bool connect : {true, false}) {
            try {
                connect ? h.connect() : (void)h.disconnect();
                ADD_FAILURE() << text;
            } catch (const AC::SetupError& error) {
                EXPECT_EQ(error.kind(), AC::SetupError::Kind::wouldChange) << text;
                EXPECT_EQ(std::string(error.what()),
                          h.path +
                              " sets its MCP servers with dotted keys or an inline table. Add the entry by "
                              "hand \u2014 use Copy.");
            }
            EXPECT_EQ(readFile(h.path), text);
        }
    }
}

// Blank lines inside multi-line strings are part of the user's values; lines at the file's ends too.
TEST(CodexToml, EditsNeverChangeTheUsersBytes) {
    // TOML ends a line with LF or CR LF only. A vertical tab, form feed, U+0085, U+2028 or lone CR
    // therefore belongs to its line and must come back as it was. The strings with a NUL give
    // their length, because a plain literal would be cut off there. Entries 0 and 5 are used again
    // by index below, so their places in the list matter.
    const std::vector<std::string> files = {
        "instructions = \"\"\"Step one.\n\n\n\n\nStep two.\"\"\"\n",
        "notes = '''\n\n\n\nend'''\nmodel = \"o3\"",
        "a = 1\n\n\n\n[b]\nc = 2\n\n\n",
        "\n\n\nmodel = \"o3\"\n",
        "a = 1\r\ns = \"\"\"\r\n\r\n\r\n\r\nx\"\"\"\r\n",
        "# <<< corvalen\v",
        "a = 1\n# note\f",
        "a = 1\n# note\u0085",
        "a = 1\n# note\u2028",
        "  ",
        "a = 1",
        "",
        "x = 1\r\ny = \"2\"",  // CR LF lines, the last without a line break
        "x = 1\r\ny = 2\r",
        // A NUL byte and what follows it stay, as every other line does.
        std::string("mine = 1\n\0other = \"kept?\"\n", 26),
        std::string("mine = 1\0", 9),
    };
    for (const std::string& before : files) {
        const AC::CodexEdit connected = AC::codexConnected(before, "/usr/bin/corvalen");
        ASSERT_EQ(connected.problem, AC::CodexProblem::none) << before;
        // Connecting an already connected text with the same executable must change nothing.
        const AC::CodexEdit again = AC::codexConnected(connected.text, "/usr/bin/corvalen");
        EXPECT_EQ(again.text, connected.text) << before;
        const AC::CodexEdit removed = AC::removingTOMLSection(again.text);
        EXPECT_EQ(removed.problem, AC::CodexProblem::none) << before;
        EXPECT_TRUE(removed.found) << before;
        // Byte for byte, including whether the last line had a line break; an empty text has to
        // come back empty.
        EXPECT_EQ(removed.text, before);
    }

    // On disk, the string Python reads keeps every blank line through connect, reconnect and disconnect.
    CodexHome h;
    writeFile(h.path, files[0]);
    h.connect();
    h.connect("/new/corvalen");
    EXPECT_EQ(h.disconnect(), AC::Disconnection::removed);
    EXPECT_EQ(readFile(h.path), files[0]);
    if (!python().empty()) {
        // The entry was removed just above, so it is added again for Python to read the string in
        // a file that holds our block.
        h.connect();
        EXPECT_EQ(tomllibRead(h.path)["instructions"], "Step one.\n\n\n\n\nStep two.");
    }

    // A comment that looks like an end marker followed by a vertical tab is no marker: edits go on.
    writeFile(h.path, files[5]);
    h.connect();
    h.connect();
    EXPECT_EQ(h.disconnect(), AC::Disconnection::removed);
    EXPECT_EQ(readFile(h.path), files[5]);
}

TEST(CodexToml, SomeoneElsesInlineServersAreRefusedOnDisconnect) {
    // Neither file names our server, and the second has no servers at all, yet disconnect still
    // refuses any inline mcp_servers table.
    for (const std::string text :
         {"mcp_servers = { other = { command = \"x\" } }\n", "model = \"o3\"\nmcp_servers = {}\n"}) {
        CodexHome h;
        writeFile(h.path, text);
        try {
            h.disconnect();
            ADD_FAILURE() << "not refused: " << text;
        } catch (const AC::SetupError& error) {
            EXPECT_EQ(error.kind(), AC::SetupError::Kind::wouldChange) << text;
        }
        EXPECT_EQ(readFile(h.path), text);
    }
}

// A config.toml that is not TOML is refused as an unreadable JSON file is, left byte for byte, by a connect
// and by a disconnect that finds our block in it; one that is TOML (Python's reader is the judge) never is.
TEST(CodexToml, AFileThatIsNotTomlIsRefusedUntouched) {
    const std::string block = kBlock + "\n";
    // The last text is valid up to the stray brace after our block. It is the one entry here that
    // holds a begin marker, so it is the one where a disconnect must throw as well.
    const std::vector<std::string> broken = {
        "{\"mcp_servers\": {}}\n",
        "This is my Codex setup.\n",
        "model = \n",
        "model = o3\n",
        "[profiles.x] extra\n",
        "[profiles.x\n",
        "name = \"open\n",
        "notes = \"\"\"\nnever closed\n",
        "list = [1, 2,\n",
        "model = \"o3\"\n" + block + "}\n",
    };
    for (const std::string& text : broken) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(AC::looksLikeTOML(text));
        CodexHome h;
        writeFile(h.path, text);
        for (bool connect : {true, false}) {
            try {
                connect ? h.connect() : (void)h.disconnect();
                // A disconnect that finds nothing of ours writes nothing.
                EXPECT_TRUE(!connect && text.find(AC::codexBeginMarker) == std::string::npos);
            } catch (const AC::SetupError& error) {
                // A file that can't be parsed has its own kind, apart from wouldChange, which the
                // tests above expect for valid TOML in a form that isn't edited.
                EXPECT_EQ(error.kind(), AC::SetupError::Kind::unreadable);
                EXPECT_EQ(std::string(error.what()), "Couldn't read " + h.path +
                                                         " \u2014 it isn't valid TOML. Add the entry by hand "
                                                         "\u2014 use Copy.");
            }
            EXPECT_EQ(readFile(h.path), text);
        }
    }

    // Syntax that a strict check could wrongly turn down: a byte-order mark, signed, hexadecimal
    // and underscored numbers, inf and nan, arrays over several lines, strings with lines that
    // look broken, and spaced or quoted names.
    const std::vector<std::string> valid = {
        "",
        "\xEF\xBB\xBFmodel = \"o3\"\n",
        "model = 'o3' # the default\n[profiles.x] # mine\ny = -1\n",
        "a = true\nb = false\nc = inf\nd = nan\ne = +1.5e3\nf = 0x1F\ng = {x = 1}\nh = -1_000\n",
        "list = [\n  1,\n  \"two\", # comment\n]\n",
        "s = \"\"\"\n{not a line}\n\"\"\"\nt = '''\n= = =\n'''\n",
        "\"quoted key\" = 1\n'lit' . bare = 2\n[[arr]]\n[ spaced . table ]\n",
        "a = \"x\\\"y\"\r\nb = 2\r\n",
    };
    for (const std::string& text : valid) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(AC::looksLikeTOML(text));
        CodexHome h;
        writeFile(h.path, text);
        // Python's reader takes no byte-order mark; a file with one is left to Codex to judge.
        if (!python().empty() && !text.starts_with("\xEF")) {
            // Python reads the sample before connect touches it, so this confirms the sample
            // itself. An exception in tomllib gives a nonzero exit status.
            std::vector<std::string> argv = python();
            argv.insert(argv.end(),
                        {"-c", "import sys, tomllib; tomllib.load(open(sys.argv[1], 'rb'))", h.path});
            const CommandResult read = runCommand(argv);
            EXPECT_EQ(read.status, 0) << read.err;
        }
        h.connect();
        EXPECT_EQ(h.disconnect(), AC::Disconnection::removed);
        // The byte-order mark and the CR LF line ends must survive the round trip too.
        EXPECT_EQ(readFile(h.path), text);
    }
}
