// What the command line says, and what `corvalen mcp` tells an assistant before any tool runs, names
// nothing of another system: the help, the agent guide, the clients' listing, a refused connect, the
// server's instructions and its tools' descriptions.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include <nlohmann/json.hpp>

#include "cli/cli_path.h"
#include "fixtures/agent_home.h"
#include "fixtures/other_system_words.h"
#include "fixtures/run_command.h"
#include "fixtures/temp_dir.h"

using namespace corvalen::testing;
using Json = nlohmann::json;

TEST(LinuxWordsCli, OutputNamesNoOtherSystem) {
    TempDir tmp;
    const AgentHome home = makeAgentHome(tmp.path());
    // HOME and both XDG folders point into the temporary home, so the settings file written
    // further down is the one the connect command finds.
    const std::map<std::string, std::string> env{
        {"HOME", home.home}, {"XDG_DATA_HOME", home.xdgDataHome}, {"XDG_CONFIG_HOME", home.xdgConfigHome}};
    const auto run = [&env](std::vector<std::string> args, const std::string& input = "") {
        args.insert(args.begin(), kCorvalen);
        return runCommand(args, env, input);
    };
    const std::regex words(kOtherSystemWords);
    std::string found;
    // Text is searched line by line, and matches are gathered instead of failing at once. The
    // final comparison with an empty string then prints each offending line with the command, tool
    // or parameter it came from.
    const auto check = [&](const std::string& where, const std::string& text) {
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);)
            if (std::regex_search(line, words)) found += where + ": " + line + "\n";
    };

    for (const char* command : {"--help", "agent-guide", "clients"}) {
        const CommandResult r = run({command});
        EXPECT_EQ(r.status, 0) << command << r.err;
        check(command, r.out + r.err);
    }
    // The comment line inside the settings makes connect refuse the file, which gives a refusal
    // text to search.
    writeFile(home.home + "/.gemini/settings.json", "{\n  // mine\n}");
    const CommandResult refused = run({"connect", "gemini"});
    EXPECT_EQ(refused.status, 1);
    check("connect", refused.err);
    // The library's own message for a commented file ends in "use Copy"; the command line's text
    // must not carry that advice.
    EXPECT_EQ(refused.err.find("use Copy"), std::string::npos) << refused.err;

    // The server reads one JSON request per line and answers one line each, in order, then exits
    // with 0 when its input ends.
    const CommandResult served =
        run({"mcp"},
            "{\"jsonrpc\":\"2.0\",\"id\":1,\"method\":\"initialize\",\"params\":{}}\n"
            "{\"jsonrpc\":\"2.0\",\"id\":2,\"method\":\"tools/list\"}\n");
    ASSERT_EQ(served.status, 0) << served.err;
    std::istringstream answers(served.out);
    std::string line;
    ASSERT_TRUE(std::getline(answers, line));
    check("instructions", Json::parse(line)["result"]["instructions"].get<std::string>());
    ASSERT_TRUE(std::getline(answers, line));
    const Json tools = Json::parse(line)["result"]["tools"];
    // The pinned count also keeps an empty list from passing with nothing checked.
    EXPECT_EQ(tools.size(), 15u);
    for (const Json& tool : tools) {
        const std::string name = tool["name"];
        check(name, tool["description"].get<std::string>());
        for (const auto& [parameter, schema] : tool["inputSchema"]["properties"].items())
            if (schema.contains("description"))
                check(name + "." + parameter, schema["description"].get<std::string>());
    }
    EXPECT_EQ(found, "");
}
