/*
 * Connects AI assistants to this executable's MCP server, disconnects them, and lists their state.
 * Declaring and running are separate steps: addClientCommands keeps the subcommand pointers in a
 * ClientCommands, the app parses, and runClientCommands then asks which of them was parsed. The
 * edits and checks of the settings are left to AgentClients; the code here picks the wording and
 * the exit status. Help, errors and listing take the client names from the same enumeration.
 */
#include "client_commands.h"

#include <iostream>

#include "agent_commands.h"
#include "exit_codes.h"
#include "platform/home.h"
#include "support/raw_values.h"

namespace corvalen::cli {

namespace {

std::string clientNames() {
    std::string names;
    for (AgentClient client : allCases<AgentClient>()) {
        if (!names.empty()) names += ", ";
        names += AgentClients::cliName(client);
    }
    return names;
}

// Fills up on the right, counting bytes, and never shortens: a text as long as the width or longer
// meets the next column without a gap. "CLIENT" at width 16 gets ten spaces.
std::string padded(std::string_view text, size_t width) {
    std::string out(text);
    if (out.size() < width) out.append(width - out.size(), ' ');
    return out;
}

// What to do with the text of manualCommand.
std::string howToAdd(AgentClient client, const std::string& home) {
    if (client == AgentClient::claudeCode) return "run this in a terminal";
    const std::string path = AgentClients::configPath(client, home);
    if (client == AgentClient::codex) return "add this at the end of " + path;
    return "merge this into " + path;
}

// Serves connect and disconnect alike. The name is resolved before anything else, so an unknown
// client ends with status 64 and the list of valid names, and no settings are touched.
int runToggle(const std::string& name, bool connect) {
    const auto client = AgentClients::fromCliName(name);
    if (!client) {
        std::cerr << "corvalen: Unknown client \"" << name << "\". Clients: " << clientNames() << "\n";
        return kExitUsage;
    }
    const std::string home = platform::homeDirectory();
    const std::string executable = ownPath();
    const std::string title(AgentClients::title(*client));
    try {
        if (connect) {
            AgentClients::connect(*client, executable, home);
            std::cout << "Connected to " << title
                      << ". Restart it (or start a new session) to see Corvalen's tools.\n";
        } else if (AgentClients::disconnect(*client, home) == AgentClients::Disconnection::removed) {
            std::cout << "Removed from " << title << ".\n";
        } else {
            std::cout << "Corvalen wasn't connected to " << title << "; nothing was changed.\n";
        }
        return kExitOk;
    } catch (const AgentClients::SetupError& error) {
        std::cerr << "corvalen: " << error.terminalText() << "\n";
        // A refused edit can still be made by hand; a changed file only needs another try.
        const std::string manual = AgentClients::manualCommand(*client, executable);
        // The hint needs three things: a connect, an error other than changedMeanwhile, and a text
        // to show. A failed disconnect prints only the error, because the manual text is for
        // adding the server.
        if (connect && error.kind() != AgentClients::SetupError::Kind::changedMeanwhile && !manual.empty())
            std::cerr << "\nTo connect by hand, " << howToAdd(*client, home) << ":\n" << manual << "\n";
        return kExitFailed;
    } catch (const std::exception& error) {
        std::cerr << "corvalen: " << error.what() << "\n";
        return kExitFailed;
    }
}

}  // namespace

// connect and disconnect write their argument into the same string; runClientCommands checks which
// of the two was parsed before it uses it.
void addClientCommands(CLI::App& app, ClientCommands& commands) {
    const std::string names = clientNames();
    commands.connect =
        app.add_subcommand("connect", "Add Corvalen's MCP server to an AI assistant's settings");
    commands.connect->add_option("CLIENT", commands.client, "One of: " + names)->required();
    commands.disconnect =
        app.add_subcommand("disconnect", "Remove Corvalen's MCP server from an AI assistant's settings");
    commands.disconnect->add_option("CLIENT", commands.client, "One of: " + names)->required();
    commands.clients = app.add_subcommand(
        "clients",
        "List the AI assistants, whether each is installed and connected, and how to connect by hand");
}

std::optional<int> runClientCommands(const ClientCommands& commands) {
    // The pointers are null until addClientCommands has run, so each is tested before it is used.
    if (commands.connect && commands.connect->parsed()) return runToggle(commands.client, true);
    if (commands.disconnect && commands.disconnect->parsed()) return runToggle(commands.client, false);
    if (commands.clients && commands.clients->parsed()) {
        std::cout << clientsText(platform::homeDirectory(), ownPath());
        return kExitOk;
    }
    // An empty result lets main go on to the duplicate search, the saved summary or a scan.
    return std::nullopt;
}

std::string clientsText(const std::string& home, const std::string& executable) {
    // The widths include the gap: INSTALLED has nine letters, so 11 leaves two spaces before
    // CONNECTED.
    constexpr size_t kNameWidth = 16, kTitleWidth = 19, kInstalledWidth = 11;
    std::string text = padded("CLIENT", kNameWidth) + padded("NAME", kTitleWidth) +
                       padded("INSTALLED", kInstalledWidth) + "CONNECTED\n";
    for (AgentClient client : allCases<AgentClient>()) {
        text += padded(AgentClients::cliName(client), kNameWidth) +
                padded(AgentClients::title(client), kTitleWidth) +
                padded(AgentClients::isInstalled(client, home) ? "yes" : "no", kInstalledWidth) +
                (AgentClients::isConnected(client, home) ? "yes" : "no") + "\n";
    }
    text += "\nTo connect by hand where `corvalen connect CLIENT` is refused:\n";
    for (AgentClient client : allCases<AgentClient>()) {
        text += "\n" + std::string(AgentClients::cliName(client)) + ": " + howToAdd(client, home) + ":\n" +
                AgentClients::manualCommand(client, executable) + "\n";
    }
    return text;
}

}  // namespace corvalen::cli
