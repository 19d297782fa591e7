/*
 * Pins down how JSON settings text is read, written and judged fit for editing. Reading runs in
 * stages: comments are removed, then trailing commas, and parseJSONC yields a document for an
 * object at the top and nullopt otherwise. Writing goes through jsonText, whose JsonLayout
 * argument lets new text match a file's own style. Separately, rewritingLoses looks at the raw
 * text and names what an edit would drop. Most tests are tables whose case name or text is printed
 * on a failure.
 */
#include <gtest/gtest.h>

#include "agent/config_json.h"

using namespace corvalen;
namespace AC = corvalen::AgentClients;

TEST(ConfigJson, LenientReader) {
    struct Case {
        const char* name;
        std::string in;
        std::string withoutComments;
        std::string withoutTrailingCommas;  // of the text without comments
    };
    const std::vector<Case> cases = {
        {"web address in a string", R"({"url": "http://example.com/a"})",
         R"({"url": "http://example.com/a"})", R"({"url": "http://example.com/a"})"},
        {"line comment keeps its line break", "{\"a\": 1, // one\n\"b\": 2}", "{\"a\": 1, \n\"b\": 2}",
         "{\"a\": 1, \n\"b\": 2}"},
        {"line comment before CR LF", "[1 // one\r\n]", "[1 \r\n]", "[1 \r\n]"},
        {"line comment at the very end", "{} // end", "{} ", "{} "},
        {"block comment", "[1, /* two */ 3]", "[1,  3]", "[1,  3]"},
        {"slash-star-slash does not close itself", "[1 /*/ 2 */, 3]", "[1 , 3]", "[1 , 3]"},
        {"unclosed block comment", "{\"a\": 1} /* and then", "{\"a\": 1} ", "{\"a\": 1} "},
        {"lone slashes", "[1 / 2] /", "[1 / 2] /", "[1 / 2] /"},
        {"escaped quote does not end a string", R"(["a\"//b", "c,]"] // x)", R"(["a\"//b", "c,]"] )",
         R"(["a\"//b", "c,]"] )"},
        {"single quotes mean nothing", "['//x']", "['", "['"},
        {"trailing comma with a space kept", "[1, 2, ]", "[1, 2, ]", "[1, 2 ]"},
        {"trailing commas at every level", "{\"a\": [1,\n],\n}", "{\"a\": [1,\n],\n}", "{\"a\": [1\n]\n}"},
        {"comma before a comment", "[1, // last\n]", "[1, \n]", "[1 \n]"},
        {"bracket inside a string", R"(["x,]", ])", R"(["x,]", ])", R"(["x,]" ])"},
        {"escaped backslash ends the escape", R"(["a\\", ])", R"(["a\\", ])", R"(["a\\" ])"},
    };
    for (const auto& c : cases) {
        // The order matters: in "[1, // last\n]" the comma stands directly before the bracket,
        // whitespace aside, once the comment is gone.
        const std::string stripped = AC::withoutComments(c.in);
        EXPECT_EQ(stripped, c.withoutComments) << c.name;
        EXPECT_EQ(AC::withoutTrailingCommas(stripped), c.withoutTrailingCommas) << c.name;
    }
}

TEST(ConfigJson, ParseJSONC) {
    struct Case {
        const char* name;
        std::string bytes;
        std::optional<Json> object;
    };
    // The NUL case passes its length, 8 + 1 + 8 = 17 bytes, because a string built from the bare
    // literal would end at the NUL.
    const std::vector<Case> cases = {
        {"strict", R"({"a": [1, 2]})", Json{{"a", {1, 2}}}},
        {"comments and trailing commas", "{\n  // servers\n  \"a\": [1, 2,], /* b */\n}",
         Json{{"a", {1, 2}}}},
        {"empty object", "{}", Json::object()},
        {"array at the top", "[1, 2, ]", std::nullopt},
        {"bare value", "42", std::nullopt},
        {"broken", "{\"a\": ", std::nullopt},
        {"no bytes", "", std::nullopt},
        {"only a comment", "// nothing", std::nullopt},
        {"invalid UTF-8 is replaced", "{\"a\": \"\xff\"} // x", Json{{"a", "\xef\xbf\xbd"}}},
        {"a NUL byte before more text", std::string("{\"a\": 1}\0{\"b\": 2}", 17), std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(AC::parseJSONC(c.bytes), c.object) << c.name;
}

TEST(ConfigJson, StrictWriterLayout) {
    const Json document =
        Json::parse(R"({"b": [1, {"z": null, "y": true}, [], {}], "a/b": "x/y\u00e9\n", "c": -2.5})");
    EXPECT_EQ(AC::jsonText(document),
              "{\n"
              "  \"a/b\" : \"x/y\u00e9\\n\",\n"
              "  \"b\" : [\n"
              "    1,\n"
              "    {\n"
              "      \"y\" : true,\n"
              "      \"z\" : null\n"
              "    },\n"
              "    [],\n"
              "    {}\n"
              "  ],\n"
              "  \"c\" : -2.5\n"
              "}");
    EXPECT_EQ(AC::jsonText(Json::object()), "{}");
    EXPECT_EQ(AC::jsonText(Json("a\x01")), "\"a\\u0001\"");
    // Strings from the disk that are not UTF-8 cannot be written, and are not written wrongly.
    EXPECT_THROW(AC::jsonText(Json{{"command", "/tmp/\xff"}}), Error);
}

// In another file's layout: its line ends, indentation, spacing, on one line or over lines.
TEST(ConfigJson, WriterInAFilesLayout) {
    const Json entry = Json::parse(R"({"command": "/a/b", "args": ["mcp", 1], "env": {}})");
    AC::JsonLayout tabs;
    tabs.lineBreak = "\r\n";
    tabs.unit = "\t";
    tabs.colon = ": ";
    // The last argument is the indentation of the line the value starts on. It isn't written
    // before the opening brace, but the closing brace gets it: two tabs there, three before
    // members, four before array elements.
    EXPECT_EQ(AC::jsonText(entry, tabs, "\t\t"),
              "{\r\n\t\t\t\"args\": [\r\n\t\t\t\t\"mcp\",\r\n\t\t\t\t1\r\n\t\t\t],\r\n\t\t\t\"command\": "
              "\"/a/b\",\r\n\t\t\t\"env\": {}\r\n\t\t}");
    AC::JsonLayout compact;
    compact.multiLine = false;
    compact.colon = ":";
    compact.comma = ",";
    // On one line the base indentation has no effect.
    EXPECT_EQ(AC::jsonText(entry, compact, "  "), R"({"args":["mcp",1],"command":"/a/b","env":{}})");
    compact.colon = " : ";
    compact.comma = " , ";
    EXPECT_EQ(AC::jsonText(entry, compact), R"({"args" : ["mcp" , 1] , "command" : "/a/b" , "env" : {}})");
}

TEST(ConfigJson, DeepDocumentsNeverExhaustTheStack) {
    // Reading this depth must succeed; it is the writer that refuses it, with an Error the caller
    // can catch.
    const size_t depth = 200'000;
    const std::string deep = "{\"a\": " + std::string(depth, '[') + std::string(depth, ']') + "}";
    auto parsed = AC::parseJSONC(deep);
    ASSERT_TRUE(parsed);
    EXPECT_THROW(AC::jsonText(*parsed), Error);
    // Moderate nesting is written and reads back the same.
    const std::string nested = "{\"a\": " + std::string(100, '[') + std::string(100, ']') + "}";
    // Compares parsed values, so the writer's layout doesn't matter here.
    EXPECT_EQ(Json::parse(AC::jsonText(Json::parse(nested))), Json::parse(nested));
}

TEST(ConfigJson, WhatAnEditCannotBeSureOf) {
    using L = AC::JsonLoss;
    // Keys count as duplicates within one object, at any depth and even with equal values; the
    // same key in sibling objects is fine. 18446744073709551616 is one more than 64 unsigned bits
    // hold, yet loses nothing. A NUL counts even as the last byte, hence the explicit lengths 18
    // and 9.
    const std::vector<std::pair<std::string, L>> cases = {
        {R"({"a": [1, -2, 1.5, 0.1, 1e2, 1E-7, -0.0, 18446744073709551615, -9223372036854775808]})", L::none},
        {R"({"a": 2.50e1, "b": 0.000001, "c": 1.7976931348623157e308, "d": 5e-324})", L::none},
        {R"({"a": {"b": 1}, "c": {"b": 2}, "d": [{"b": 1}, {"b": 2}]})", L::none},
        // An edit leaves numbers as they are written, whatever a parser makes of them.
        {R"({"big": 18446744073709551616, "small": -9223372036854775809})", L::none},
        {R"({"tiny": 1e-400, "precise": 0.12345678901234567890123})", L::none},
        {R"({"a": 1, "a": 1})", L::duplicateKey},
        {R"({"a": [{"x": 1, "y": 2, "x": 3}]})", L::duplicateKey},
        // The parser stops at a NUL byte: what stands behind it would be left out.
        {std::string("{\"a\": 1}\n\0{\"b\": 2}", 18), L::afterNul},
        {std::string("{\"a\": 1}\0", 9), L::afterNul},
    };
    for (const auto& [text, loss] : cases) EXPECT_EQ(AC::rewritingLoses(text), loss) << text;
}
