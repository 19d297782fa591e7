#include "agent/claude_cli.h"

#include "rules/tool_probe.h"
#include "support/paths.h"

namespace corvalen::AgentClients {

namespace {

constexpr int64_t kMaxOutput = 64 * MB;

}  // namespace

std::optional<std::string> claudeCLI(const std::string& home, const Options& options) {
    std::vector<std::string> places = {home + "/.local/bin/claude", home + "/.claude/local/claude"};
    places.insert(places.end(), options.claudeSystemPlaces.begin(), options.claudeSystemPlaces.end());
    for (const auto& place : places)
        if (ToolProbe::isExecutableFile(place)) return place;
    return std::nullopt;
}

std::vector<std::string> claudeAddArguments(const std::string& executable) {
    return {"mcp", "add", "--scope", "user", std::string(serverName), "--", executable, "mcp"};
}

std::vector<std::string> claudeRemoveArguments(std::string_view name) {
    return {"mcp", "remove", "--scope", "user", std::string(name)};
}

void runClaude(const std::vector<std::string>& arguments, const std::string& home, const Options& options) {
    const auto tool = claudeCLI(home, options);
    if (!tool) throw SetupError::needsCLI();
    const std::map<std::string, std::string> path = {
        {"PATH", std::string(parentPath(*tool)) + ":/opt/homebrew/bin:/usr/local/bin:/usr/bin:/bin"}};
    // ToolProbe::run adds HOME (the process's own home folder) and LANG, checks the executable again right
    // before the start, and kills the whole process group when the output does not end in time.
    if (!ToolProbe::run(*tool, arguments, options.claudeTimeout, kMaxOutput, path, true)) {
        std::string command = "claude";
        for (const auto& argument : arguments) command += " " + argument;
        throw SetupError::commandFailed(Phrase{"%1 didn't succeed. Copy the command and run it in Terminal.",
                                               {Phrase::Arg("`" + command + "`")}});
    }
}

}  // namespace corvalen::AgentClients
