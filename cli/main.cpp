// The command-line front end: scans the whole disk into the data folder and prints a summary.
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "cli_options.h"
#include "exit_codes.h"
#include "scan_command.h"

using namespace corvalen;

int main(int argc, char** argv) {
    cli::Options options;
    CLI::App app{"Corvalen finds what fills the disk and suggests what is safe to move to the Trash.",
                 "corvalen"};
    app.set_help_flag("-h,--help", "Show this help and exit");
    app.add_option("--store", options.store, "Use DIR as the data folder instead of the standard one")
        ->type_name("DIR")
        // An empty DIR (an unset shell variable) must not fall back to the user's real data folder.
        ->check([](const std::string& dir) { return std::string(dir.empty() ? "DIR is empty" : ""); });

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
    return cli::runScan(options);
}
