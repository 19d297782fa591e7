// The AI assistants ("agent clients") that can be pointed at Corvalen's MCP server: their names, where each
// keeps its configuration, and the operations that tell whether a client is installed or connected and that
// connect or disconnect it. The configuration files belong to their programs and to the user: an edit
// changes only Corvalen's own entry, as text, so that every other byte stays as it was; it writes a file
// only when it was understood completely, atomically, with its mode and links kept and a backup of the
// day, and never over a change another program made meanwhile.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/error.h"
#include "support/json_coding.h"
#include "support/phrase.h"
#include "support/raw_values.h"

namespace corvalen {

enum class AgentClient {
    claudeCode,
    claudeDesktop,
    cursor,
    codex,
    gemini,
    windsurf,
    vscode,
};

template <>
struct RawValues<AgentClient> {
    static constexpr std::array<std::pair<AgentClient, std::string_view>, 7> table = {{
        {AgentClient::claudeCode, "claudeCode"},
        {AgentClient::claudeDesktop, "claudeDesktop"},
        {AgentClient::cursor, "cursor"},
        {AgentClient::codex, "codex"},
        {AgentClient::gemini, "gemini"},
        {AgentClient::windsurf, "windsurf"},
        {AgentClient::vscode, "vscode"},
    }};
};

namespace AgentClients {

// The name the server is registered under in every client, and the product's earlier one, which every
// connect and disconnect removes as well.
inline constexpr std::string_view serverName = "corvalen";
inline constexpr std::string_view legacyServerName = "fen-marrow";

// Two clients keep their settings in other places on Linux than on macOS; this is the one switch.
enum class ConfigPlatform { macOS, linuxDesktop };
#ifdef __APPLE__
inline constexpr ConfigPlatform currentPlatform = ConfigPlatform::macOS;
#else
inline constexpr ConfigPlatform currentPlatform = ConfigPlatform::linuxDesktop;
#endif

// The name on the front end's command line ("claude-code"); the name shown to people ("Claude Code");
// the member of the configuration that lists the servers ("mcpServers", "servers" for VS Code). Any thread.
std::string_view cliName(AgentClient client);
std::optional<AgentClient> fromCliName(std::string_view name);
std::string_view title(AgentClient client);
std::string_view serversKey(AgentClient client);

// The configuration file below the home folder on `platform`, beginning with "/".
std::string_view configFile(AgentClient client, ConfigPlatform platform);
// `home` followed directly by the configuration file of this platform; nothing is normalised.
std::string configPath(AgentClient client, const std::string& home);

// {"args": ["mcp"], "command": executable}, with "type": "stdio" for VS Code.
Json serverEntry(AgentClient client, const std::string& executable);

// Why a connect or disconnect did not happen; `what()` is the text shown to the user. Paths in the texts are
// shown as UTF-8 with invalid bytes replaced; `detail()` keeps them as they are.
class SetupError : public Error {
  public:
    enum class Kind {
        unreadable,          // the file cannot be read as settings (not valid JSON, a folder, too large...)
        hasComments,         // rewriting would drop comments
        commandFailed,       // the claude command did not succeed
        changedMeanwhile,    // another program changed the file during the edit
        needsCLI,            // no claude command
        wouldChange,         // rewriting would change what is not ours, or the file was edited by hand
        unwritable,          // the file or its folder cannot be written
        unusableExecutable,  // Corvalen's own path cannot be written into settings
    };

    // "Couldn't read PATH — it isn't valid JSON. …"
    static SetupError unreadable(const std::string& path);
    // "Couldn't read PATH — FAULT. …", with a fault such as "it's a folder".
    static SetupError unreadable(const std::string& path, std::string_view fault);
    static SetupError hasComments(const std::string& path);
    static SetupError commandFailed(const std::string& message);
    // The same from a pattern, so that a front end can translate it.
    static SetupError commandFailed(const Phrase& message);
    static SetupError changedMeanwhile(const std::string& path);
    static SetupError needsCLI();
    // "PATH WHAT. Add the entry by hand — use Copy.", with WHAT such as "has a key twice, …".
    static SetupError wouldChange(const std::string& path, std::string_view what);
    // "Couldn't write PATH — FAULT."
    static SetupError unwritable(const std::string& path, std::string_view fault);
    static SetupError unusableExecutable(const std::string& executable);

    Kind kind() const noexcept { return kind_; }
    // The file path (the executable for unusableExecutable), or for commandFailed the whole message; empty
    // for needsCLI.
    const std::string& detail() const noexcept { return detail_; }
    // `what()` as a pattern with its arguments (the path as it is shown, the fault as a label), so that a
    // front end can translate it as a whole.
    const Phrase& phrase() const noexcept { return phrase_; }
    // The text for a terminal: in this build's words, and without the pointer to the application's Copy
    // button (the front end shows the entry to add by hand itself).
    std::string terminalText() const;

  private:
    SetupError(Kind kind, std::string detail, Phrase phrase)
        : Error(phrase.filled(), static_cast<int>(kind) + 1),
          kind_(kind),
          detail_(std::move(detail)),
          phrase_(std::move(phrase)) {}
    Kind kind_;
    std::string detail_;
    Phrase phrase_;
};

// What a disconnect did.
enum class Disconnection {
    removed,       // the entries were removed (or the claude command ran)
    notConnected,  // nothing of ours was there: nothing was written
};

// What tests replace; the defaults are the real clock and the places and limits of the claude command.
struct Options {
    std::function<double()> now;  // seconds since 1970, for the backup's date
    // Runs after a configuration file was read and its new bytes were built, just before they are written.
    std::function<void()> beforeCommit;
    // Where the claude command is looked for after the two places in the home folder.
    std::vector<std::string> claudeSystemPlaces = {"/opt/homebrew/bin/claude", "/usr/local/bin/claude"};
    double claudeTimeout = 20;  // seconds the command may take to close its output
};

// Whether the client looks installed: the folder of its configuration exists; for Claude Code, its command
// is found or ~/.claude exists. Never fails; any thread, off the GUI thread (looks at the disk).
bool isInstalled(AgentClient client, const std::string& home, const Options& options = {});

// Whether the client's configuration lists the server; false for a file that is missing or cannot be read
// or understood. Never fails; any thread, off the GUI thread.
bool isConnected(AgentClient client, const std::string& home);

// The text a user pastes to connect by hand: the claude command line, the Codex block, or a JSON object
// with the entry ("" when it cannot be written, as for a path that is not UTF-8). Never fails; any thread.
std::string manualCommand(AgentClient client, const std::string& executable);

// Registers the server (starting `executable` with "mcp") with the client, or removes it, together with
// the earlier name's entry. Only those entries change (json_text_edit.h, codex_toml.h): a disconnect after
// a connect gives the file back byte for byte. For a JSON file a connect keeps a record beside it
// (connection_record.h) of the text it began from, which the disconnect goes by and removes: without it (a
// file changed since the connect, or connected by an earlier release) a servers object the disconnect leaves
// empty stays, as "{}". A file the edit cannot be sure of (comments in JSON, a key twice, a servers member
// that is no object, a config.toml that is not TOML) is refused with SetupError, as is every other fault. A
// disconnect where nothing of ours is (no file, no entry, no claude command and no entry in its file) writes
// nothing. Blocks up to twice 22 s for Claude Code; any thread, off the GUI thread.
void connect(AgentClient client, const std::string& executable, const std::string& home,
             const Options& options = {});
Disconnection disconnect(AgentClient client, const std::string& home, const Options& options = {});

}  // namespace AgentClients
}  // namespace corvalen
