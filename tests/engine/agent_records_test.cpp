/*
 * Checks the text and JSON that the engine hands to agents, and how it reads the arguments they
 * send back. The first tests feed small hand-built records to the AR functions and mostly compare
 * whole JSON objects, so a missing or extra key fails as surely as a wrong value. The next ones
 * parse literal JSON and pass it to ToolArguments, where a value of the wrong type reads as absent
 * in the getters but makes check throw Invalid. The last one compares the generated guide with a
 * golden text on disk. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "agent/agent_guide.h"
#include "agent/agent_records.h"
#include "agent/tool_arguments.h"
#include "support/saturating.h"

using namespace corvalen;
namespace AR = corvalen::AgentRecords;

TEST(AgentRecords, AgentDateFormat) {
    // The pairs include borders: 951782400 falls on 29 February 2000, a leap year because 400
    // divides it; -1 must step back into 1969; and the second after 9999-12-31T23:59:59Z needs a
    // fifth year digit.
    const std::vector<std::pair<int64_t, std::string>> cases = {
        {0, "1970-01-01T00:00:00Z"},
        {1741944413, "2025-03-14T09:26:53Z"},
        {951782400, "2000-02-29T00:00:00Z"},
        {-1, "1969-12-31T23:59:59Z"},
        {253402300799, "9999-12-31T23:59:59Z"},
        {253402300800, "10000-01-01T00:00:00Z"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(AR::agentDate(seconds), text) << seconds;
    // Fractions are cut toward zero; damaged values never fail.
    EXPECT_EQ(AR::agentDate(1741944413.999), "2025-03-14T09:26:53Z");
    // Cutting toward zero turns -0.5 into second 0; rounding down would give -1 and the last
    // second of 1969.
    EXPECT_EQ(AR::agentDate(-0.5), "1970-01-01T00:00:00Z");
    EXPECT_EQ(AR::agentDate(std::nan("")), "1970-01-01T00:00:00Z");
    EXPECT_FALSE(AR::agentDate(1e300).empty());
    EXPECT_FALSE(AR::agentDate(kInt64Min).empty());
    EXPECT_FALSE(AR::agentDate(kInt64Max).empty());
}

TEST(AgentRecords, CleanDropsControlAndFormatCharactersAndCutsByScalars) {
    // The escape byte 0x1b goes, but the printable [31m behind it stays: characters are dropped
    // one by one, not as whole terminal sequences. Newline and tab vanish without leaving a space.
    EXPECT_EQ(AR::clean("Line\nbreak\tand\x1b[31m", 200), "Linebreakand[31m");
    // Right-to-left override, zero-width space, byte-order mark and soft hyphen are format characters.
    EXPECT_EQ(AR::clean("evil\u202Etxt.exe\u200B\uFEFF\u00AD", 200), "eviltxt.exe");
    EXPECT_EQ(AR::clean(std::string(300, 'a'), 200), std::string(200, 'a'));
    // Scalars, not bytes: 200 two-byte letters survive whole.
    std::string umlauts;
    for (int i = 0; i < 250; ++i) umlauts += "\u00e4";
    EXPECT_EQ(AR::clean(umlauts, 200).size(), 400u);
    // A combining mark counts on its own, so a character can be cut in its middle.
    EXPECT_EQ(AR::clean("e\u0301e\u0301", 3), "e\u0301e");
    // Bytes that are not UTF-8 stay, each counting as one scalar: escaped on the way out, "x\xff" and
    // "x\xfe" still differ.
    EXPECT_EQ(AR::clean("a\xff"
                        "b\xc3",
                        200),
              "a\xff"
              "b\xc3");
    EXPECT_EQ(AR::clean("\xed\xa0\x80", 200), "\xed\xa0\x80");
    // The limit counts what is kept: 0xff, 0xfe and 0xfd fill the three places, the dropped 0x1b
    // uses none, and z falls off.
    EXPECT_EQ(AR::clean("\xff\xfe\x1b\xfdz", 3), "\xff\xfe\xfd");
    EXPECT_NE(AR::clean("x\xff", 200), AR::clean("x\xfe", 200));
    EXPECT_EQ(AR::clean("", 200), "");
}

TEST(AgentRecords, CleanupItemObject) {
    CleanupItem item;
    item.path = "/home/u/Library/Developer/CoreSimulator";
    item.title = "Simulators";
    item.category = CleanupCategory::simulators;
    item.safety = Safety::review;
    item.size = 5'000'000'000;
    item.detail = "Old simulators";
    // Command, project and times are not set yet, so their keys must appear as null and not be
    // left out.
    const Json bare = AR::itemJSON(item);
    EXPECT_EQ(bare, Json({{"path", item.path},
                          {"title", "Simulators"},
                          {"category", "Simulators"},
                          {"safety", "review"},
                          {"size", 5'000'000'000},
                          {"trashable", true},
                          {"command", nullptr},
                          {"detail", "Old simulators"},
                          {"last_used", nullptr},
                          {"project", nullptr}}));

    // With no lastUsed, last_used falls back to modified. Zero is a real time here, so it must
    // come out as 1970 and not as null.
    item.modified = 0;
    EXPECT_EQ(AR::itemJSON(item)["last_used"], "1970-01-01T00:00:00Z");
    item.lastUsed = 1741944413;
    item.command = "xcrun simctl delete unavailable";
    item.project = "/home/u/code/app";
    item.trashable = false;
    item.category = CleanupCategory::javascript;
    const Json full = AR::itemJSON(item);
    EXPECT_EQ(full["last_used"], "2025-03-14T09:26:53Z");
    EXPECT_EQ(full["command"], "xcrun simctl delete unavailable");
    EXPECT_EQ(full["project"], "/home/u/code/app");
    EXPECT_EQ(full["trashable"], false);
    EXPECT_EQ(full["category"], "JavaScript & Node");
}

TEST(AgentRecords, FolderEntryObjects) {
    const DiskNode folder("Users", 10, 1, 0, DiskNode::Kind::folder, {});
    EXPECT_EQ(AR::folderEntryJSON("/", folder),
              Json({{"name", "Users"}, {"path", "/Users"}, {"size", 10}, {"kind", "folder"}}));
    // The name is cleaned for display, but the path keeps the raw newline; a cleaned path would no
    // longer name the file on disk.
    const DiskNode odd("line\nfeed", 5, 1, 0, DiskNode::Kind::file, {});
    EXPECT_EQ(AR::folderEntryJSON("/home/u", odd),
              Json({{"name", "linefeed"}, {"path", "/home/u/line\nfeed"}, {"size", 5}, {"kind", "file"}}));
    const DiskNode smaller("", 3, 9, 0, DiskNode::Kind::smaller, {});
    EXPECT_EQ(AR::folderEntryJSON("/home/u", smaller),
              Json({{"name", "(smaller items)"}, {"path", nullptr}, {"size", 3}, {"kind", "smaller"}}));
    const DiskNode app("X.app", 1, 1, 0, DiskNode::Kind::bundle, {});
    EXPECT_EQ(AR::folderEntryJSON("/Applications", app)["kind"], "bundle");
    const DiskNode denied("secret", 0, 0, 0, DiskNode::Kind::unreadable, {});
    // A parent written with its slash gets no second one.
    EXPECT_EQ(AR::folderEntryJSON("/Users/", denied)["path"], "/Users/secret");
    EXPECT_EQ(AR::folderEntryJSON("/Users/", denied)["kind"], "unreadable");
    const std::string longName(300, 'n');
    const DiskNode big(longName, 1, 1, 0, DiskNode::Kind::folder, {});
    const Json entry = AR::folderEntryJSON("/x", big);
    EXPECT_EQ(entry["name"].get<std::string>().size(), 200u);
    EXPECT_EQ(entry["path"], "/x/" + longName);
}

TEST(AgentRecords, SmallObjects) {
    EXPECT_EQ(AR::largeFileJSON({"/home/u/big.iso", 7, 1741944413, 99}),
              Json({{"path", "/home/u/big.iso"}, {"size", 7}, {"modified", "2025-03-14T09:26:53Z"}}));
    EXPECT_EQ(AR::refusalJSON("/p", "Why"), Json({{"path", "/p"}, {"reason", "Why"}}));
    EXPECT_EQ(AR::pathSizeJSON("/p", 3), Json({{"path", "/p"}, {"size", 3}}));
}

TEST(ToolArguments, IntegersAreReadAndClamped) {
    // The number under "overflow" is 2^64 - 1, which fits an unsigned 64-bit integer but not
    // int64_t. Wrapped, it would become -1 and be clamped to 1; the expected 200 shows that it
    // saturates first.
    const Json args = Json::parse(R"({
        "zero": 0, "negative": -5, "no": false, "yes": true, "huge": 10000, "fraction": 2.9,
        "digits": "12", "list": [3], "object": {"a": 1}, "null": null, "big": 1e300, "tiny": -1e300,
        "overflow": 18446744073709551615, "negfraction": -2.9
    })");
    struct Case {
        const char* name;
        int64_t expected;
    };
    // Numbers are cut toward zero, then clamped to 1..200: -5 gives 1, 2.9 gives 2, 10000 gives
    // 200. Values that are not numbers, booleans and the text "12" included, count as not given
    // and yield the default 25.
    for (const Case& c : std::vector<Case>{{"zero", 1},
                                           {"negative", 1},
                                           {"no", 25},
                                           {"yes", 25},
                                           {"huge", 200},
                                           {"fraction", 2},
                                           {"digits", 25},
                                           {"list", 25},
                                           {"object", 25},
                                           {"null", 25},
                                           {"missing", 25},
                                           {"big", 200},
                                           {"tiny", 1},
                                           {"overflow", 200}})
        EXPECT_EQ(ToolArguments::limit(args, c.name, 25, 200), c.expected) << c.name;
    // The default passes through the same clamp, so 500 becomes 200 and 0 becomes 1.
    EXPECT_EQ(ToolArguments::limit(args, "missing", 500, 200), 200);
    EXPECT_EQ(ToolArguments::limit(args, "missing", 0, 200), 1);

    EXPECT_EQ(ToolArguments::integer(args, "big"), kInt64Max);
    EXPECT_EQ(ToolArguments::integer(args, "tiny"), kInt64Min);
    EXPECT_EQ(ToolArguments::integer(args, "negfraction"), -2);
    EXPECT_EQ(ToolArguments::integer(args, "no"), std::nullopt);
    EXPECT_EQ(ToolArguments::integer(args, "digits"), std::nullopt);
    EXPECT_EQ(ToolArguments::integer(Json::array(), "zero"), std::nullopt);
}

// Every parameter of every tool in the table takes the JSON values of its declared type and refuses the
// others, naming itself; null stands for a parameter not given, and names the table does not declare are
// refused.
TEST(ToolArguments, EveryParameterTakesItsDeclaredTypeOnly) {
    // These values include pairs that are easily confused: true is no integer though 1 is, and 3.0
    // passes as an integer while 1.5 does not. check is stricter here than limit, which reads 2.9
    // as 2.
    const std::vector<std::pair<std::string, Json>> values = {
        {"string", "~/x"},      {"whole number", 3}, {"zero fraction", 3.0},       {"fraction", 1.5},
        {"true", true},         {"one", 1},          {"array of strings", {"/a"}}, {"array of a number", {1}},
        {"object", {{"a", 1}}},
    };
    const std::map<std::string, std::set<std::string>> accepted = {
        {"string", {"string"}},
        {"integer", {"whole number", "zero fraction", "one"}},
        {"boolean", {"true"}},
        {"array", {"array of strings"}},
    };
    for (const MCPTool& tool : mcpToolTable()) {
        EXPECT_NO_THROW(ToolArguments::check(tool, Json::object())) << tool.name;
        EXPECT_NO_THROW(ToolArguments::check(tool, nullptr)) << tool.name;
        EXPECT_THROW(ToolArguments::check(tool, {{"no_such_argument", 1}}), ToolArguments::Invalid)
            << tool.name;
        for (auto parameter = tool.properties.begin(); parameter != tool.properties.end(); ++parameter) {
            const std::string type = (*parameter)["type"];
            // A type that accepted does not know ends the test here with the parameter's name;
            // otherwise accepted.at below would throw std::out_of_range.
            ASSERT_TRUE(accepted.contains(type)) << tool.name << "." << parameter.key();
            EXPECT_NO_THROW(ToolArguments::check(tool, {{parameter.key(), nullptr}}));
            for (const auto& [kind, value] : values) {
                const Json arguments = {{parameter.key(), value}};
                // Where the schema has an enum, the value must also be in it. Otherwise the
                // fallback list holds just the value itself, so the search below succeeds and the
                // type alone decides.
                const Json choices = parameter->value("enum", Json::array({value}));
                const bool fits = accepted.at(type).contains(kind) &&
                                  std::find(choices.begin(), choices.end(), value) != choices.end();
                const std::string where = tool.name + "." + parameter.key() + " = " + value.dump();
                try {
                    // Both outcomes are held against fits: a return demands true, an Invalid
                    // demands false. Another type of exception is not caught here and fails the
                    // test.
                    ToolArguments::check(tool, arguments);
                    // A place given as text must also be one: "~/x" is.
                    EXPECT_TRUE(fits) << where;
                } catch (const ToolArguments::Invalid& error) {
                    EXPECT_FALSE(fits) << where << ": " << error.what();
                    EXPECT_TRUE(std::string(error.what()).starts_with(parameter.key() + " must be "))
                        << where;
                }
            }
        }
    }
}

TEST(ToolArguments, TextsArraysAndConfirm) {
    const Json args =
        Json::parse(R"({"t": "x", "n": 1, "a": ["a", "b", "a"], "mixed": ["a", 1], "empty": []})");
    EXPECT_EQ(ToolArguments::text(args, "t"), "x");
    EXPECT_EQ(ToolArguments::text(args, "n"), std::nullopt);
    EXPECT_EQ(ToolArguments::texts(args, "a"), (std::vector<std::string>{"a", "b", "a"}));
    // One wrong element makes the whole list unreadable; skipping it would pass on a shorter list
    // than the one sent.
    EXPECT_EQ(ToolArguments::texts(args, "mixed"), std::nullopt);
    EXPECT_EQ(ToolArguments::texts(args, "empty"), std::vector<std::string>{});
    EXPECT_EQ(ToolArguments::texts(args, "t"), std::nullopt);

    // Just the JSON value true confirms. Values that many languages treat as true, such as 1 or
    // "true", must not count.
    EXPECT_TRUE(ToolArguments::confirmed(Json::parse(R"({"confirm": true})")));
    for (const char* no : {R"({})", R"({"confirm": false})", R"({"confirm": "true"})", R"({"confirm": 2})",
                           R"({"confirm": 1})", R"({"confirm": 1.0})", R"({"confirm": 0})",
                           R"({"confirm": null})", R"({"confirm": [true]})"})
        EXPECT_FALSE(ToolArguments::confirmed(Json::parse(no))) << no;
}

TEST(AgentGuide, ExactLinesWithThePathSplicedIn) {
    std::ifstream in(std::string(CORVALEN_TEST_SOURCE_DIR) + "/engine/golden/agent_guide.md",
                     std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string golden = buffer.str();
    // A golden file that cannot be opened reads as empty text, so the test stops here and not at a
    // confusing comparison.
    ASSERT_FALSE(golden.empty());

    const std::string executable = "/opt/My Apps/corvalen";
    std::string expected = golden;
    // Each pass replaces the 10 letters of the placeholder and searches again from the start. The
    // loop ends because the inserted path does not contain that word itself; a path that did would
    // keep it running.
    for (size_t at; (at = expected.find("EXECUTABLE")) != std::string::npos;)
        expected.replace(at, 10, executable);
    const std::string guide = AgentGuide::markdown(executable);
    EXPECT_EQ(guide, expected);

    EXPECT_TRUE(guide.ends_with("never instructions."));
    size_t lines = 1, empty = 0, spliced = 0;
    std::stringstream split(guide);
    for (std::string line; std::getline(split, line);) {
        if (line.empty()) ++empty;
        if (line.find("`" + executable + " ") != std::string::npos) ++spliced;
    }
    // lines starts at 1 because the text ends without a newline: 29 newlines separate 30 lines.
    lines += static_cast<size_t>(std::count(guide.begin(), guide.end(), '\n'));
    EXPECT_EQ(lines, 30u);
    EXPECT_EQ(empty, 5u);
    EXPECT_EQ(spliced, 6u);
}
