// The command-line front end: scans the whole disk into the data folder and prints a summary (as text or
// JSON), prints the summary of the saved report, serves the MCP protocol for AI assistants and registers
// it in their settings, and prints the guide for AI agents.
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include <CLI/CLI.hpp>

#include "agent_commands.h"
#include "cli_options.h"
#include "client_commands.h"
#include "duplicates_command.h"
#include "exit_codes.h"
#include "platform/quit_signals.h"
#include "scan_command.h"
#include "whole_number.h"

using namespace corvalen;

int main(int argc, char** argv) {
    // A request to end the process lets a running move to the Trash (the MCP server's) write its record.
    platform::deferQuitDuringChanges();
    cli::Options options;
    CLI::App app{"Corvalen finds what fills the disk and suggests what is safe to move to the Trash.",
                 "corvalen"};
    app.set_help_flag("-h,--help", "Show this help and exit");
    app.add_option("--store", options.store, "Use DIR as the data folder instead of the standard one")
        ->type_name("DIR")
        // An empty DIR (an unset shell variable) must not fall back to the user's real data folder.
        ->check([](const std::string& dir) { return std::string(dir.empty() ? "DIR is empty" : ""); });
    app.add_flag("--json", options.json,
                 "Print the summary as JSON: disk status, safe/review totals, suggestions, biggest folders");
    app.add_flag("--no-scan", options.noScan,
                 "Summarise the saved report instead of scanning (exit 3 without one)");
    app.add_option("--top", options.top, "How many suggestions and biggest folders to list (default 10)")
        ->type_name("N")
        ->check(cli::wholeNumberFrom(1, 100000));
    cli::DuplicateOptions duplicates;
    cli::addDuplicateOptions(app, duplicates);
    CLI::App* mcp =
        app.add_subcommand("mcp", "Serve the MCP protocol on standard input and output for AI assistants");
    CLI::App* guide = app.add_subcommand("agent-guide", "Print the guide for AI agents");
    cli::ClientCommands clients;
    cli::addClientCommands(app, clients);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        if (error.get_exit_code() == 0) {
            std::cout << app.help();
            return cli::kExitOk;
        }
        std::cerr << "corvalen: " << error.what() << "\n\n" << app.help();
        return cli::kExitUsage;
    }
    // Options of the summary and the duplicate search do nothing for the subcommands: refuse them rather
    // than ignore them.
    const std::vector<const char*> notForMcp = {"--json", "--no-scan", "--top",     "--duplicates",
                                                "--full", "--folder",  "--min-size"};
    std::vector<const char*> notForOthers = notForMcp;
    notForOthers.push_back("--store");
    for (const auto& [subcommand, refused] :
         {std::pair{mcp, notForMcp}, std::pair{guide, notForOthers}, std::pair{clients.connect, notForOthers},
          std::pair{clients.disconnect, notForOthers}, std::pair{clients.clients, notForOthers}}) {
        if (!subcommand || !subcommand->parsed()) continue;
        for (const char* option : refused) {
            if (app.count(option) == 0) continue;
            std::cerr << "corvalen: " << option << " doesn't apply to " << subcommand->get_name() << "\n\n"
                      << app.help();
            return cli::kExitUsage;
        }
    }
    if (mcp->parsed()) return cli::runMcp(options);
    if (guide->parsed()) return cli::printAgentGuide();
    if (auto status = cli::runClientCommands(clients)) return *status;
    if (duplicates.requested) return cli::runDuplicates(options, duplicates);
    if (options.noScan) return cli::printSavedSummary(options);
    return cli::runScan(options);
}
