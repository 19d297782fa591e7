#include "agent/agent_client.h"

#include <sys/stat.h>

#include <chrono>

#include "agent/claude_cli.h"
#include "agent/codex_toml.h"
#include "agent/config_json.h"
#include "agent/config_target.h"
#include "agent/connection_record.h"
#include "agent/json_text_edit.h"
#include "platform/linux_wording.h"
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

constexpr std::string_view kNotUtf8 = "it isn't UTF-8 text";
constexpr std::string_view kNotTOML = "it isn't valid TOML";

// Whether a document read leniently lists the server under either name.
bool holdsEntries(const std::optional<Json>& document, AgentClient client) {
    if (!document) return false;
    const auto servers = document->find(std::string(serversKey(client)));
    return servers != document->end() && servers->is_object() &&
           (servers->contains(std::string(serverName)) || servers->contains(std::string(legacyServerName)));
}

// Throws SetupError unless the bytes are a JSON object the text edit can change without a doubt about what
// it changes: UTF-8, no comments (the edit reads plain JSON, where an entry commented out would still be
// one), no key held twice, nothing after a NUL byte. Commas before a closing bracket are kept as they are.
void checkEditable(const std::string& bytes, const std::string& path) {
    if (!platform::isValidUtf8(bytes)) throw SetupError::unreadable(path, kNotUtf8);
    std::string text = bytes;
    Json parsed = Json::parse(text.begin(), text.end(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        if (withoutComments(bytes) != bytes) throw SetupError::hasComments(path);
        text = withoutTrailingCommas(bytes);
        parsed = Json::parse(text.begin(), text.end(), nullptr, false);
        if (parsed.is_discarded() || !parsed.is_object()) throw SetupError::unreadable(path);
    }
    switch (rewritingLoses(text)) {
        case JsonLoss::none:
            return;
        case JsonLoss::duplicateKey:
            throw SetupError::wouldChange(path, "has a key twice, and rewriting it would keep only one");
        case JsonLoss::afterNul:
            throw SetupError::wouldChange(path,
                                          "has a NUL byte, and rewriting it would drop what follows it");
    }
}

// Puts the server's entry into a JSON client's file, or takes it and the earlier name's out, as text:
// everything else in the file stays byte for byte. A missing or empty file gets the whole document.
Disconnection editJSON(AgentClient client, const std::string& home,
                       const std::optional<std::string>& executable, const Options& options) {
    const bool connecting = executable.has_value();
    ConfigTarget snapshot = target(configPath(client, home), connecting);
    const bool empty = !snapshot.data || snapshot.data->empty();
    if (!connecting && (empty || !holdsEntries(parseJSONC(*snapshot.data), client))) {
        // Nothing of ours left (taken out by hand): the record of the connect has nothing to tell.
        if (snapshot.data) forgetConnect(snapshot.path);
        return Disconnection::notConnected;
    }
    const std::string key(serversKey(client));
    std::string bytes;
    if (empty) {
        Json servers = Json::object();
        servers[std::string(serverName)] = serverEntry(client, *executable);
        bytes = jsonText(Json{{key, std::move(servers)}});
    } else {
        checkEditable(*snapshot.data, snapshot.path);
        const JsonTextEdit edit = connecting
                                      ? jsonWithEntry(*snapshot.data, key, serverName,
                                                      serverEntry(client, *executable), legacyServerName)
                                      : jsonWithoutEntries(*snapshot.data, key, serverName, legacyServerName);
        // An array, null or a string there is someone's value: replacing it would lose it.
        if (edit.serversNotAnObject)
            throw SetupError::wouldChange(
                snapshot.path, "has " + key + " that isn't an object, and rewriting it would replace it");
        if (!connecting && !edit.found) return Disconnection::notConnected;
        // Read back as the assistant reads it: a text the edit could not take apart is never written.
        const auto written = parseJSONC(edit.text);
        bool asMeant = !connecting && written && !holdsEntries(written, client);
        if (connecting && written) {
            const auto servers = written->find(key);
            asMeant = servers != written->end() && servers->is_object() &&
                      servers->value(std::string(serverName), Json()) == serverEntry(client, *executable) &&
                      !servers->contains(std::string(legacyServerName));
        }
        if (!asMeant) throw SetupError::unreadable(snapshot.path);
        bytes = edit.text;
        if (!connecting) {
            // The text the connect began from, where the record of it tells which: the user's own empty
            // servers object stays in its form, one the connect put in goes, an empty file comes back empty.
            std::vector<std::string> readings = {edit.text};
            readings.insert(readings.end(), edit.alternatives.begin(), edit.alternatives.end());
            if (!edit.alternatives.empty()) readings.emplace_back();
            bytes = textBeforeConnect(snapshot.path, *snapshot.data, readings);
        }
    }
    if (options.beforeCommit) options.beforeCommit();
    commit(bytes, snapshot, clockNow(options));
    if (connecting && snapshot.data)
        recordConnect(snapshot.path, *snapshot.data, bytes);
    else if (!connecting)
        forgetConnect(snapshot.path);
    return Disconnection::removed;
}

Disconnection editCodex(const std::string& home, const std::optional<std::string>& executable,
                        const Options& options) {
    const bool connecting = executable.has_value();
    ConfigTarget snapshot = target(configPath(AgentClient::codex, home), connecting);
    if (!connecting && !snapshot.data) return Disconnection::notConnected;
    const std::string& oldText = snapshot.data ? *snapshot.data : std::string();
    if (!platform::isValidUtf8(oldText)) throw SetupError::unreadable(snapshot.path, kNotUtf8);
    const CodexEdit edit = connecting ? codexConnected(oldText, *executable) : removingTOMLSection(oldText);
    // A file that is not TOML may hide anything in what looks like lines: it is the user's to mend, as an
    // unreadable JSON file is. A disconnect that finds nothing of ours writes nothing anyway.
    if ((connecting || edit.found || edit.problem != CodexProblem::none) && !looksLikeTOML(oldText))
        throw SetupError::unreadable(snapshot.path, kNotTOML);
    switch (edit.problem) {
        case CodexProblem::none:
            break;
        case CodexProblem::unpairedMarker:
            throw SetupError::wouldChange(snapshot.path,
                                          "has a Corvalen marker without its pair, so it was edited by hand");
        case CodexProblem::serverOutsideHeaders:
            throw SetupError::wouldChange(snapshot.path,
                                          "sets its MCP servers with dotted keys or an inline table");
        case CodexProblem::tableTwice:
            throw SetupError::wouldChange(snapshot.path, "would hold the mcp_servers.corvalen table twice");
    }
    if (!connecting && !edit.found) return Disconnection::notConnected;
    if (options.beforeCommit) options.beforeCommit();
    commit(edit.text, snapshot, clockNow(options));
    return Disconnection::removed;
}

void removeLegacyClaudeEntries(const std::string& home, const Options& options) {
    try {
        runClaude(claudeRemoveArguments(legacyServerName), home, options);
    } catch (const std::exception&) {
        // The earlier name is usually not registered at all; the command that follows decides.
    }
}

// The end of the texts that send the user to the application's Copy button.
constexpr std::string_view kUseCopy = " \u2014 use Copy.";

// "PATH WHAT. Add the entry by hand — use Copy."
Phrase byHand(const std::string& path, std::string_view what) {
    return {"%1 %2. Add the entry by hand \u2014 use Copy.",
            {Phrase::Arg(platform::repairedUtf8(path)), Phrase::Arg(std::string(what), true)}};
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
    return unreadable(path, "it isn't valid JSON");
}

SetupError SetupError::unreadable(const std::string& path, std::string_view fault) {
    return {Kind::unreadable, path,
            Phrase{"Couldn't read %1 \u2014 %2. Add the entry by hand \u2014 use Copy.",
                   {Phrase::Arg(platform::repairedUtf8(path)), Phrase::Arg(std::string(fault), true)}}};
}

SetupError SetupError::hasComments(const std::string& path) {
    return {Kind::hasComments, path, byHand(path, "has comments, and rewriting it would drop them")};
}

SetupError SetupError::wouldChange(const std::string& path, std::string_view what) {
    return {Kind::wouldChange, path, byHand(path, what)};
}

SetupError SetupError::unwritable(const std::string& path, std::string_view fault) {
    return {Kind::unwritable, path,
            Phrase{"Couldn't write %1 \u2014 %2.",
                   {Phrase::Arg(platform::repairedUtf8(path)), Phrase::Arg(std::string(fault), true)}}};
}

SetupError SetupError::unusableExecutable(const std::string& executable) {
    return {Kind::unusableExecutable, executable,
            Phrase{"Corvalen's location %1 isn't UTF-8 text, so it can't be written into an assistant's "
                   "settings. Move Corvalen to a folder whose name is UTF-8 text.",
                   {Phrase::Arg(platform::repairedUtf8(executable))}}};
}

SetupError SetupError::commandFailed(const std::string& message) {
    return {Kind::commandFailed, message, Phrase{"%1", {Phrase::Arg(message)}}};
}

SetupError SetupError::commandFailed(const Phrase& message) {
    return {Kind::commandFailed, message.filled(), message};
}

SetupError SetupError::changedMeanwhile(const std::string& path) {
    return {Kind::changedMeanwhile, path,
            Phrase{"%1 changed while Corvalen was editing it. Try again.",
                   {Phrase::Arg(platform::repairedUtf8(path))}}};
}

SetupError SetupError::needsCLI() {
    return {Kind::needsCLI, "",
            Phrase{"The claude command wasn't found. Copy the command and run it in Terminal.", {}}};
}

std::string SetupError::terminalText() const {
    Phrase shown = phrase_;
    shown.pattern = std::string(platform::wording(shown.pattern));
    if (shown.pattern.ends_with(kUseCopy))
        shown.pattern.replace(shown.pattern.size() - kUseCopy.size(), kUseCopy.size(), ".");
    return shown.filled();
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
        if (client == AgentClient::codex) return tomlHasServer(*bytes);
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
    // A path that is not UTF-8 cannot be pasted into a settings file without changing it.
    if (!platform::isValidUtf8(executable)) return "";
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
    // Written as U+FFFD, the path would name another file.
    if (!platform::isValidUtf8(executable)) throw SetupError::unusableExecutable(executable);
    switch (client) {
        case AgentClient::claudeCode:
            removeLegacyClaudeEntries(home, options);
            runClaude(claudeAddArguments(executable), home, options);
            return;
        case AgentClient::codex:
            editCodex(home, executable, options);
            return;
        default:
            editJSON(client, home, executable, options);
    }
}

Disconnection disconnect(AgentClient client, const std::string& home, const Options& options) {
    switch (client) {
        case AgentClient::claudeCode:
            // Not installed and not listed: there is nothing to remove and no command to ask.
            if (!claudeCLI(home, options) && !isConnected(client, home)) return Disconnection::notConnected;
            removeLegacyClaudeEntries(home, options);
            runClaude(claudeRemoveArguments(serverName), home, options);
            return Disconnection::removed;
        case AgentClient::codex:
            return editCodex(home, std::nullopt, options);
        default:
            return editJSON(client, home, std::nullopt, options);
    }
}

}  // namespace corvalen::AgentClients
