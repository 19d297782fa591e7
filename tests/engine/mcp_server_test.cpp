#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>
#include <streambuf>
#include <utility>
#include <vector>

#include "agent/agent_text.h"
#include "agent/mcp_server.h"
#include "fixtures/temp_dir.h"
#include "platform/utf8.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace {

struct ServerFixture {
    TempDir tmp;
    MCPServer server{Store(tmp / "data"), tmp / "home", "1.2.3"};
};

// The parsed response of one line, or null when nothing is answered.
Json answer(MCPServer& server, std::string_view line) {
    auto response = server.handle(line);
    if (!response) return Json();
    EXPECT_EQ(response->find('\n'), std::string::npos);
    return Json::parse(*response);
}

Json parseError() {
    return {{"jsonrpc", "2.0"}, {"id", nullptr}, {"error", {{"code", -32700}, {"message", "Parse error"}}}};
}

Json invalidRequest(const Json& id) {
    return {{"jsonrpc", "2.0"}, {"id", id}, {"error", {{"code", -32600}, {"message", "Invalid Request"}}}};
}

Json noToolName(int id) {
    return {{"jsonrpc", "2.0"},
            {"id", id},
            {"result",
             {{"content", {{{"type", "text"}, {"text", std::string(MCPServer::kNoToolName)}}}},
              {"isError", true}}}};
}

std::string readSource(const std::string& relative) {
    std::ifstream in(std::string(CORVALEN_TEST_SOURCE_DIR) + "/" + relative, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

}  // namespace

TEST(MCPServer, HandleAnswersEachKindOfLine) {
    ServerFixture f;
    struct Case {
        std::string line;
        Json expected;  // null: no response at all
    };
    const Json pong = {{"jsonrpc", "2.0"}, {"id", 7}, {"result", Json::object()}};
    const std::vector<Case> cases = {
        {"not json", parseError()},
        // Valid JSON that is no request object: a batch (not taken) or a bare value.
        {"[]", invalidRequest(nullptr)},
        {R"([{"jsonrpc":"2.0","id":1,"method":"ping"}])", invalidRequest(nullptr)},
        {"42", invalidRequest(nullptr)},
        {R"("ping")", invalidRequest(nullptr)},
        {"null", invalidRequest(nullptr)},
        {" true ", invalidRequest(nullptr)},
        {R"({"jsonrpc":"2.0","id":1,"method":"ping"} trailing)", parseError()},
        {"{\"id\":1,\"method\":\"p\xffing\"}", parseError()},
        {R"({"jsonrpc":"2.0","method":"notifications/initialized"})", Json()},
        {R"({"jsonrpc":"2.0","method":"notifications/cancelled","params":{"requestId":1}})", Json()},
        // Without a text method nothing can be run, and the sender would wait for ever: an Invalid Request,
        // with the id where there is one.
        {"{}", invalidRequest(nullptr)},
        {R"({"jsonrpc":"2.0","id":1,"method":42})", invalidRequest(1)},
        {R"({"jsonrpc":"2.0","id":1})", invalidRequest(1)},
        {R"({"jsonrpc":"2.0","method":42})", invalidRequest(nullptr)},
        {R"({"id":"a","method":null,"params":{}})", invalidRequest("a")},
        {R"({"id":[2],"method":["ping"]})", invalidRequest({2})},
        // An answer to a request (the server sends none) is no request.
        {R"({"jsonrpc":"2.0","id":2,"result":{}})", Json()},
        {R"({"jsonrpc":"2.0","id":3,"error":{"code":-1,"message":"no"}})", Json()},
        {R"({"jsonrpc":"2.0","id":7,"method":"ping"})", pong},
        {R"({"jsonrpc":"2.0","id":null,"method":"ping"})",
         {{"jsonrpc", "2.0"}, {"id", nullptr}, {"result", Json::object()}}},
        {R"({"id":"abc","method":"ping"})", {{"jsonrpc", "2.0"}, {"id", "abc"}, {"result", Json::object()}}},
        {R"({"id":{"odd":[1]},"method":"ping","params":[1,2]})",
         {{"jsonrpc", "2.0"}, {"id", {{"odd", {1}}}}, {"result", Json::object()}}},
        {R"({"jsonrpc":"2.0","id":3,"method":"resources/list"})",
         {{"jsonrpc", "2.0"},
          {"id", 3},
          {"error", {{"code", -32601}, {"message", "Method not found: resources/list"}}}}},
        {R"({"jsonrpc":"2.0","id":4,"method":"Ping"})",
         {{"jsonrpc", "2.0"},
          {"id", 4},
          {"error", {{"code", -32601}, {"message", "Method not found: Ping"}}}}},
        {R"({"jsonrpc":"2.0","id":5,"method":"tools/call","params":{"name":"no_such_tool"}})",
         {{"jsonrpc", "2.0"},
          {"id", 5},
          {"result",
           {{"content", {{{"type", "text"}, {"text", "Unknown tool no_such_tool"}}}}, {"isError", true}}}}},
        {R"({"jsonrpc":"2.0","id":6,"method":"tools/call","params":{"name":17}})", noToolName(6)},
        {R"({"jsonrpc":"2.0","id":8,"method":"tools/call","params":"nonsense"})", noToolName(8)},
        {R"({"jsonrpc":"2.0","id":9,"method":"tools/call","params":{"arguments":{}}})", noToolName(9)},
        {R"({"jsonrpc":"2.0","id":10,"method":"tools/call"})", noToolName(10)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        auto response = f.server.handle(c.line);
        if (c.expected.is_null()) {
            EXPECT_FALSE(response.has_value());
        } else {
            ASSERT_TRUE(response.has_value());
            EXPECT_EQ(Json::parse(*response), c.expected);
        }
    }
}

// A client matches answers to its requests by the id: a number comes back as the very text it was sent as,
// also where the parser's number would print otherwise (beyond 2^53 or 2^64, "1.0", "-0", an exponent).
TEST(MCPServer, NumberIdsComeBackAsTheirText) {
    ServerFixture f;
    struct Case {
        std::string line;
        std::string id;  // the id's text in the answer
    };
    const std::vector<Case> cases = {
        {R"({"jsonrpc":"2.0","id":18446744073709551616,"method":"ping"})", "18446744073709551616"},
        {R"({"jsonrpc":"2.0","id":9007199254740993,"method":"ping"})", "9007199254740993"},
        {R"({"jsonrpc":"2.0","id":123456789012345678901234567890,"method":"ping"})",
         "123456789012345678901234567890"},
        {R"({"jsonrpc":"2.0","id":-18446744073709551617,"method":"ping"})", "-18446744073709551617"},
        {R"({"jsonrpc":"2.0","id":1.0,"method":"ping"})", "1.0"},
        {R"({"jsonrpc":"2.0","id":-0,"method":"ping"})", "-0"},
        {R"({"jsonrpc":"2.0","id":1E-400,"method":"ping"})", "1E-400"},
        {R"({"jsonrpc":"2.0","id" :  2.50e-3 ,"method":"ping"})", "2.50e-3"},
        {R"({"jsonrpc":"2.0","id":7,"method":"ping"})", "7"},
        // The id of the top level, the last one when there are two (as the parser reads it), however its key
        // is written.
        {R"({"params":{"id":5},"method":"ping","id":1.50})", "1.50"},
        {R"({"id":1,"method":"ping","id":2.0})", "2.0"},
        {R"({"\u0069d":3.0,"method":"ping"})", "3.0"},
        // Answers that are errors or failed tool results carry it the same way.
        {R"({"id":4.0,"method":"nothing/here"})", "4.0"},
        {R"({"id":5.0,"method":"tools/call","params":{}})", "5.0"},
        {R"({"id":6.0,"method":42})", "6.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const auto response = f.server.handle(c.line);
        ASSERT_TRUE(response.has_value());
        EXPECT_NE(response->find("\"id\":" + c.id + ","), std::string::npos) << *response;
        EXPECT_TRUE(Json::accept(*response)) << *response;
    }
}

TEST(MCPServer, InitializeReportsAndEchoesTheProtocolVersion) {
    ServerFixture f;
    const Json plain = answer(f.server, R"({"jsonrpc":"2.0","id":1,"method":"initialize"})");
    const Json& result = plain["result"];
    EXPECT_EQ(result["protocolVersion"], "2025-06-18");
    EXPECT_EQ(result["capabilities"], Json({{"tools", {{"listChanged", false}}}}));
    EXPECT_EQ(result["serverInfo"],
              Json({{"name", "corvalen"}, {"title", "Corvalen"}, {"version", "1.2.3"}}));
    const std::string instructions = result["instructions"];
    EXPECT_EQ(instructions.size(), 1176u);
    EXPECT_TRUE(instructions.starts_with("Corvalen maps this computer's disk"));
    EXPECT_TRUE(instructions.ends_with("confirm=true and that preview_token."));

    const Json echoed = answer(
        f.server, R"({"id":2,"method":"initialize","params":{"protocolVersion":"1999-not-a-version"}})");
    EXPECT_EQ(echoed["result"]["protocolVersion"], "1999-not-a-version");
    const Json numeric = answer(f.server, R"({"id":3,"method":"initialize","params":{"protocolVersion":5}})");
    EXPECT_EQ(numeric["result"]["protocolVersion"], "2025-06-18");
}

TEST(MCPServer, ToolTableMatchesTheGoldenFile) {
    const Json golden = Json::parse(readSource("engine/golden/mcp_tool_table.json"));
    Json table = Json::array();
    for (const auto& tool : mcpToolTable()) table.push_back(tool.json());
    EXPECT_EQ(table, golden);
}

TEST(MCPServer, ToolsListIsTheServedRowsInTableOrder) {
    ServerFixture f;
    const Json golden = Json::parse(readSource("engine/golden/mcp_tool_table.json"));
    Json expected = Json::array();
    for (const auto& row : golden)
        for (const auto& served : MCPServer::toolList())
            if (served.name == row["name"]) expected.push_back(row);
    const Json response = answer(f.server, R"({"jsonrpc":"2.0","id":1,"method":"tools/list"})");
    EXPECT_EQ(response["result"], Json({{"tools", expected}}));
    // Every row that is not served is unknown to tools/call as well: nothing answers with a placeholder.
    for (const auto& row : golden) {
        const std::string name = row["name"];
        const bool listed =
            std::any_of(expected.begin(), expected.end(), [&](const Json& t) { return t["name"] == name; });
        if (listed) continue;
        const Json result = f.server.call(name, Json::object());
        EXPECT_EQ(result["isError"], true) << name;
        EXPECT_EQ(result["content"][0]["text"], "Unknown tool " + name);
    }
}

TEST(MCPServer, TextAndErrorResults) {
    const Json object = {{"b", 1}, {"a", "x/y"}};
    const Json result = MCPServer::text(object);
    EXPECT_EQ(result["isError"], false);
    EXPECT_EQ(result["structuredContent"], object);
    EXPECT_EQ(result["content"],
              Json::array({{{"type", "text"}, {"text", "{\n  \"a\": \"x/y\",\n  \"b\": 1\n}"}}}));

    const Json array = MCPServer::text(Json::array({1, 2}));
    EXPECT_FALSE(array.contains("structuredContent"));
    EXPECT_EQ(array["content"][0]["text"], "[\n  1,\n  2\n]");
    EXPECT_EQ(MCPServer::text(Json(5))["content"][0]["text"], "");

    const Json failed = MCPServer::error("Nope");
    EXPECT_EQ(failed, Json({{"content", {{{"type", "text"}, {"text", "Nope"}}}}, {"isError", true}}));
}

TEST(MCPServer, EncodingRepairsTextAndNeverLosesTheId) {
    // Text from disk that is not UTF-8 still gives a valid line, with U+FFFD in its place.
    const Json response = {{"jsonrpc", "2.0"},
                           {"id", 1},
                           {"result",
                            {{"name",
                              "bad\xff"
                              "name\n"}}}};
    const auto line = MCPServer::encode(response);
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(line->find('\n'), std::string::npos);
    EXPECT_EQ(Json::parse(*line)["result"]["name"],
              "bad\xEF\xBF\xBD"
              "name\n");
    const Json pretty = MCPServer::text({{"name", "bad\xff"}});
    EXPECT_EQ(Json::parse(pretty["content"][0]["text"].get<std::string>())["name"], "bad\xEF\xBF\xBD");

    // An encoder that fails once gives a JSON-RPC internal error carrying the request's id.
    int calls = 0;
    const auto flaky = [&](const Json& j) -> std::string {
        if (calls++ == 0) throw std::runtime_error("cannot encode");
        return json::dump(j);
    };
    const Json fallback = Json::parse(MCPServer::responseLine(response, "req-9", flaky));
    EXPECT_EQ(fallback["id"], "req-9");
    EXPECT_EQ(fallback["error"]["code"], -32603);
    EXPECT_EQ(fallback["jsonrpc"], "2.0");
    // Even an encoder that always fails leaves a well-formed error line.
    const auto broken = [](const Json&) -> std::string { throw std::runtime_error("never"); };
    const Json last = Json::parse(MCPServer::responseLine(response, 1, broken));
    EXPECT_EQ(last["error"]["code"], -32603);
}

TEST(MCPServer, ServeSkipsBlankLinesAndAnswersInOrder) {
    ServerFixture f;
    std::istringstream input(
        "\n   \t \n\xC2\xA0\xE3\x80\x80\n"
        "{\"jsonrpc\":\"2.0\",\"id\":1,\"method\":\"ping\"}\r\n"
        "{\"jsonrpc\":\"2.0\",\"method\":\"notifications/initialized\"}\n"
        "{\"jsonrpc\":\"2.0\",\"id\":2,\"method\":\"ping\"}\n"
        "\x0b\n"
        "{\"jsonrpc\":\"2.0\",\"id\":3,\"method\":\"ping\"}");
    std::ostringstream output;
    f.server.serve(input, output);
    EXPECT_EQ(output.str(),
              "{\"id\":1,\"jsonrpc\":\"2.0\",\"result\":{}}\n"
              "{\"id\":2,\"jsonrpc\":\"2.0\",\"result\":{}}\n"
              "{\"error\":{\"code\":-32700,\"message\":\"Parse error\"},\"id\":null,\"jsonrpc\":\"2.0\"}\n"
              "{\"id\":3,\"jsonrpc\":\"2.0\",\"result\":{}}\n");
}

namespace {

// Input made on the fly from pieces, each repeated a number of times, so that a test can send a line of
// many megabytes without holding it.
class GeneratedInput : public std::streambuf {
  public:
    explicit GeneratedInput(std::vector<std::pair<std::string, size_t>> pieces)
        : pieces_(std::move(pieces)) {}

  protected:
    int_type underflow() override {
        chunk_.clear();
        while (index_ < pieces_.size() && chunk_.size() < 65536) {
            auto& [text, repeats] = pieces_[index_];
            if (repeats == 0) {
                ++index_;
                continue;
            }
            size_t count = std::min(repeats, std::max<size_t>(1, (65536 - chunk_.size()) / text.size()));
            if (text.size() == 1)
                chunk_.append(count, text[0]);
            else
                for (size_t i = 0; i < count; ++i) chunk_ += text;
            repeats -= count;
        }
        if (chunk_.empty()) return traits_type::eof();
        setg(chunk_.data(), chunk_.data(), chunk_.data() + chunk_.size());
        return traits_type::to_int_type(chunk_[0]);
    }

  private:
    std::vector<std::pair<std::string, size_t>> pieces_;
    size_t index_ = 0;
    std::string chunk_;
};

// A ping whose padding makes its line exactly `length` bytes long, then a ping with id 2.
std::string serveLongLine(MCPServer& server, size_t length, size_t limit = MCPServer::maxRequestLine) {
    const std::string head = R"({"jsonrpc":"2.0","id":1,"method":"ping","params":{"pad":")";
    const std::string tail = "\"}}";
    GeneratedInput buffer({{head, 1},
                           {"x", length - head.size() - tail.size()},
                           {tail + "\n", 1},
                           {"{\"jsonrpc\":\"2.0\",\"id\":2,\"method\":\"ping\"}\n", 1}});
    std::istream input(&buffer);
    std::ostringstream output;
    server.serve(input, output, limit);
    return output.str();
}

}  // namespace

// A request line longer than the limit is answered with a parse error, never kept whole, and the next line
// is served as usual.
TEST(MCPServer, OverlongRequestLinesAreParseErrors) {
    ServerFixture f;
    const std::string answered = "{\"id\":1,\"jsonrpc\":\"2.0\",\"result\":{}}\n";
    const std::string refused =
        "{\"error\":{\"code\":-32700,\"message\":\"Parse error\"},\"id\":null,\"jsonrpc\":\"2.0\"}\n";
    const std::string next = "{\"id\":2,\"jsonrpc\":\"2.0\",\"result\":{}}\n";
    EXPECT_EQ(serveLongLine(f.server, 1000, 1000), answered + next);
    EXPECT_EQ(serveLongLine(f.server, 1001, 1000), refused + next);
    EXPECT_EQ(MCPServer::maxRequestLine, 64u * 1024 * 1024);
    EXPECT_EQ(serveLongLine(f.server, MCPServer::maxRequestLine + 1), refused + next);
}

TEST(MCPServer, DeeplyNestedInputIsRefusedWithoutCrashing) {
    ServerFixture f;
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    // Valid JSON, but no request.
    EXPECT_EQ(answer(f.server, deep), invalidRequest(nullptr));
    const std::string unterminated(200000, '{');
    EXPECT_EQ(answer(f.server, unterminated), parseError());
    const std::string nestedParams = R"({"id":1,"method":"ping","params":)" + deep + "}";
    EXPECT_EQ(answer(f.server, nestedParams)["result"], Json::object());

    // Deep values inside the parameter object and the tool arguments are never looked at.
    const std::string deepMember = R"({"id":2,"method":"ping","params":{"x":)" + deep + "}}";
    EXPECT_EQ(answer(f.server, deepMember)["result"], Json::object());
    const std::string deepArgument =
        R"({"id":3,"method":"tools/call","params":{"name":"disk_status","arguments":{"x":)" + deep + "}}}";
    EXPECT_EQ(answer(f.server, deepArgument)["result"]["isError"], true);
    // An id nested too deeply to be echoed is a line no request can be read from.
    const std::string deepId = R"({"method":"ping","id":)" + deep + "}";
    EXPECT_EQ(answer(f.server, deepId), parseError());
    EXPECT_EQ(answer(f.server, R"({"method":7,"id":)" + deep + "}"), invalidRequest(nullptr));
    const std::string shallow = std::string(100, '[') + std::string(100, ']');
    EXPECT_EQ(answer(f.server, R"({"method":"ping","id":)" + shallow + "}")["id"], Json::parse(shallow));
}

TEST(AgentText, EscapedFormsAndTheBytesTheyStandFor) {
    struct Case {
        std::string bytes;
        std::string shown;
    };
    const Case cases[] = {
        {"/home/ann/.cache/thumbnails", "/home/ann/.cache/thumbnails"},
        {"caf\xC3\xA9 \xE6\x97\xA5", "caf\xC3\xA9 \xE6\x97\xA5"},
        {"a\\b", "a\\b"},
        {"C:\\x41 and \\xZZ", "C:\\x41 and \\xZZ"},
        {"", ""},
        // Bytes that do not decode, each on its own; the backslashes beside them doubled.
        {"caf\xE9", "caf\\xe9"},
        {"\xFF\xFE", "\\xff\\xfe"},
        {"\xED\xA0\x80", "\\xed\\xa0\\x80"},
        {"\xC3", "\\xc3"},
        {"a\\b\xFF", "a\\\\b\\xff"},
        // Valid text that would read back as an escaped form has its backslashes doubled.
        {"a\\xff", "a\\\\xff"},
        {"a\\xFF", "a\\\\xFF"},
        {"a\\\\xff", "a\\\\\\\\xff"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AgentText::escaped(c.bytes), c.shown) << c.bytes;
        EXPECT_TRUE(platform::isValidUtf8(AgentText::escaped(c.bytes))) << c.bytes;
        EXPECT_EQ(AgentText::unescaped(c.shown), c.bytes) << c.shown;
    }
    // Texts no escape made are read as they are.
    for (const char* text : {"\\", "a\\x", "a\\x8", "a\\x7f", "a\\y\\xff", "\\xg0"})
        EXPECT_EQ(AgentText::unescaped(text), text) << text;
}

// Any bytes come back whole, and text that is valid UTF-8 without a backslash is never changed.
TEST(AgentText, EveryByteStringComesBack) {
    std::mt19937 random(7);
    const char alphabet[] = {'a', '/', '\\', 'x', 'f', 'F', '8', '0', '\x80', '\xC3', '\xA9', '\xFF', '\xE6'};
    for (int round = 0; round < 20000; ++round) {
        std::string bytes(random() % 12, '\0');
        for (char& c : bytes) c = alphabet[random() % sizeof alphabet];
        const std::string shown = AgentText::escaped(bytes);
        ASSERT_TRUE(platform::isValidUtf8(shown)) << bytes;
        ASSERT_EQ(AgentText::unescaped(shown), bytes) << bytes;
        if (platform::isValidUtf8(bytes) && bytes.find('\\') == std::string::npos) {
            ASSERT_EQ(shown, bytes);
        }
    }
}

TEST(AgentText, EveryStringOfAValue) {
    Json value = {{"path", "/h/caf\xE9"}, {"list", {"ok", "x\xFF", 5}}, {"deep", {{"a\\b", "\\\\x80"}}}};
    AgentText::escapeStrings(value);
    EXPECT_EQ(
        value,
        Json({{"path", "/h/caf\\xe9"}, {"list", {"ok", "x\\xff", 5}}, {"deep", {{"a\\b", "\\\\\\\\x80"}}}}));
}
