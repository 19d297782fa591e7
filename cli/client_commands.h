// The front end's commands for AI assistants: `connect CLIENT` and `disconnect CLIENT` register this
// executable's MCP server with an assistant or remove it, and `clients` lists the assistants with whether
// each is installed and connected, and the text to add by hand where the automatic edit is refused.
#pragma once

#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "agent/agent_client.h"

namespace corvalen::cli {

struct ClientCommands {
    CLI::App* connect = nullptr;
    CLI::App* disconnect = nullptr;
    CLI::App* clients = nullptr;
    std::string client;  // the CLIENT argument of connect or disconnect
};

// Adds the three subcommands to `app`; `commands` receives what was parsed and must outlive the parse.
void addClientCommands(CLI::App& app, ClientCommands& commands);

// Runs the subcommand that was parsed and returns its exit status; nothing when none of them was.
std::optional<int> runClientCommands(const ClientCommands& commands);

// The `clients` listing for `home` with `executable` in the texts to add by hand.
std::string clientsText(const std::string& home, const std::string& executable);

}  // namespace corvalen::cli
