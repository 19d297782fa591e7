#include "agent/agent_client.h"

#include <sys/stat.h>

#include <chrono>

#include "agent/claude_cli.h"
#include "agent/codex_toml.h"
#include "agent/config_json.h"
#include "agent/config_target.h"
#include "platform/utf8.h"
#include "rules/shell_quote.h"
#include "support/paths.h"

namespace corvalen::AgentClients {

namespace {

struct Row {
    AgentClient client;
    std::string_view cliName;
    std::string_view title;
    std::string_view macOSFile;
    std::string_view linuxFile;
    std::string_view serversKey;
};

// The same file on both platforms except for Claude Desktop and VS Code, which follow the XDG layout on
// Linux.
constexpr std::array<Row, 7> kRows = {{
    {AgentClient::claudeCode, "claude-code", "Claude Code", "/.claude.json", "/.claude.json", "mcpServers"},
    {AgentClient::claudeDesktop, "claude-desktop", "Claude Desktop",
     "/Library/Application Support/Claude/claude_desktop_config.json",
     "/.config/Claude/claude_desktop_config.json", "mcpServers"},
    {AgentClient::cursor, "cursor", "Cursor", "/.cursor/mcp.json", "/.cursor/mcp.json", "mcpServers"},
    {AgentClient::codex, "codex", "Codex", "/.codex/config.toml", "/.codex/config.toml", "mcpServers"},
    {AgentClient::gemini, "gemini", "Gemini CLI", "/.gemini/settings.json", "/.gemini/settings.json",
     "mcpServers"},
    {AgentClient::windsurf, "windsurf", "Windsurf", "/.codeium/windsurf/mcp_config.json",
     "/.codeium/windsurf/mcp_config.json", "mcpServers"},
    {AgentClient::vscode, "vscode", "VS Code (Copilot)", "/Library/Application Support/Code/User/mcp.json",
     "/.config/Code/User/mcp.json", "servers"},
}};

const Row& row(AgentClient client) {
    for (const auto& r : kRows)
        if (r.client == client) return r;
    return kRows[0];
}

bool exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

double clockNow(const Options& options) {
    if (options.now) return options.now();
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

using ServersEdit = void (*)(Json& servers, AgentClient client, const std::string& executable);

void addEntry(Json& servers, AgentClient client, const std::string& executable) {
    servers.erase(std::string(legacyServerName));
    servers[std::string(serverName)] = serverEntry(client, executable);
}

void removeEntries(Json& servers, AgentClient, const std::string&) {
    servers.erase(std::string(serverName));
    servers.erase(std::string(legacyServerName));
}

// Rewrites a JSON client's file with its servers object edited. The document is moved, never copied:
// copying recurses once per level of nesting.
void editJSON(AgentClient client, const std::string& home, ServersEdit edit, const std::string& executable,
              const Options& options) {
    ConfigTarget snapshot = target(configPath(client, home));
    Json document = Json::object();
    if (snapshot.data && !snapshot.data->empty()) {
        const std::string& bytes = *snapshot.data;
        Json strict = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
        if (!strict.is_discarded() && strict.is_object()) {
            document = std::move(strict);
        } else {
            const std::string text = platform::repairedUtf8(bytes);
            // Rewriting would drop the comments: the user adds the entry by hand instead.
            if (withoutComments(text) != text) throw SetupError::hasComments(snapshot.path);
            auto lenient = parseJSONC(bytes);
            if (!lenient) throw SetupError::unreadable(snapshot.path);
            document = std::move(*lenient);
        }
    }
    const std::string key(serversKey(client));
    Json servers = Json::object();
    if (auto found = document.find(key); found != document.end() && found->is_object())
        servers = std::move(*found);
    edit(servers, client, executable);
    document[key] = std::move(servers);
    const std::string bytes = jsonText(document);
    if (options.beforeCommit) options.beforeCommit();
    commit(bytes, snapshot, clockNow(options));
}

void editCodex(const std::string& home, const std::optional<std::string>& executable,
               const Options& options) {
    ConfigTarget snapshot = target(configPath(AgentClient::codex, home));
    const std::string oldText = platform::repairedUtf8(snapshot.data.value_or(""));
    const std::string newText =
        executable ? codexConnected(oldText, *executable) : removingTOMLSection(oldText);
    if (options.beforeCommit) options.beforeCommit();
    commit(newText, snapshot, clockNow(options));
}

void removeLegacyClaudeEntries(const std::string& home, const Options& options) {
    try {
        runClaude(claudeRemoveArguments(legacyServerName), home, options);
    } catch (const std::exception&) {
        // The earlier name is usually not registered at all; the command that follows decides.
    }
}

}  // namespace

std::string_view cliName(AgentClient client) {
    return row(client).cliName;
}

std::optional<AgentClient> fromCliName(std::string_view name) {
    for (const auto& r : kRows)
        if (r.cliName == name) return r.client;
    return std::nullopt;
}

std::string_view title(AgentClient client) {
    return row(client).title;
}

std::string_view serversKey(AgentClient client) {
    return row(client).serversKey;
}

std::string_view configFile(AgentClient client, ConfigPlatform platform) {
    return platform == ConfigPlatform::macOS ? row(client).macOSFile : row(client).linuxFile;
}

std::string configPath(AgentClient client, const std::string& home) {
    return home + std::string(configFile(client, currentPlatform));
}

Json serverEntry(AgentClient client, const std::string& executable) {
    Json entry = {{"command", executable}, {"args", Json::array({"mcp"})}};
    if (client == AgentClient::vscode) entry["type"] = "stdio";
    return entry;
}

SetupError SetupError::unreadable(const std::string& path) {
    return {Kind::unreadable, path,
            "Couldn't read " + path + " \u2014 it isn't valid JSON. Add the entry by hand \u2014 use Copy."};
}

SetupError SetupError::hasComments(const std::string& path) {
    return {Kind::hasComments, path,
            path + " has comments, and rewriting it would drop them. Add the entry by hand \u2014 use Copy."};
}

SetupError SetupError::commandFailed(const std::string& message) {
    return {Kind::commandFailed, message, message};
}

SetupError SetupError::changedMeanwhile(const std::string& path) {
    return {Kind::changedMeanwhile, path, path + " changed while Corvalen was editing it. Try again."};
}

SetupError SetupError::needsCLI() {
    return {Kind::needsCLI, "", "The claude command wasn't found. Copy the command and run it in Terminal."};
}

bool isInstalled(AgentClient client, const std::string& home, const Options& options) {
    try {
        if (client == AgentClient::claudeCode) return claudeCLI(home, options) || exists(home + "/.claude");
        return exists(std::string(parentPath(configPath(client, home))));
    } catch (const std::exception&) {
        return false;
    }
}

bool isConnected(AgentClient client, const std::string& home) {
    try {
        const auto bytes = readConfigFile(configPath(client, home));
        if (!bytes) return false;
        if (client == AgentClient::codex) return tomlHasServer(platform::repairedUtf8(*bytes));
        const auto document = parseJSONC(*bytes);
        if (!document) return false;
        const auto servers = document->find(std::string(serversKey(client)));
        return servers != document->end() && servers->is_object() &&
               servers->contains(std::string(serverName));
    } catch (const std::exception&) {
        return false;
    }
}

std::string manualCommand(AgentClient client, const std::string& executable) {
    try {
        if (client == AgentClient::claudeCode)
            return "claude mcp add --scope user corvalen -- " + shellQuote(executable) + " mcp";
        if (client == AgentClient::codex) return codexBlock(executable);
        Json servers = Json::object();
        servers[std::string(serverName)] = serverEntry(client, executable);
        Json document = Json::object();
        document[std::string(serversKey(client))] = std::move(servers);
        return jsonText(document);
    } catch (const std::exception&) {
        return "";
    }
}

void connect(AgentClient client, const std::string& executable, const std::string& home,
             const Options& options) {
    switch (client) {
        case AgentClient::claudeCode:
            removeLegacyClaudeEntries(home, options);
            runClaude(claudeAddArguments(executable), home, options);
            return;
        case AgentClient::codex:
            editCodex(home, executable, options);
            return;
        default:
            editJSON(client, home, addEntry, executable, options);
    }
}

void disconnect(AgentClient client, const std::string& home, const Options& options) {
    switch (client) {
        case AgentClient::claudeCode:
            removeLegacyClaudeEntries(home, options);
            runClaude(claudeRemoveArguments(serverName), home, options);
            return;
        case AgentClient::codex:
            editCodex(home, std::nullopt, options);
            return;
        default:
            editJSON(client, home, removeEntries, "", options);
    }
}

}  // namespace corvalen::AgentClients
