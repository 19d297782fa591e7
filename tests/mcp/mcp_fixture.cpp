// Builds the agent fixture (a home, a data folder with a saved report, an empty Trash) below the folder given
// as the only argument, and prints where everything is as one JSON object for the MCP client test.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <set>
#include <stdexcept>

#include "analysis/cleanup_summary.h"
#include "fixtures/agent_home.h"
#include "fixtures/content_files.h"
#include "fixtures/property_lists.h"
#include "fixtures/temp_dir.h"
#include "support/json_coding.h"

int main(int argc, char** argv) {
    using namespace corvalen;
    if (argc != 2) {
        std::fprintf(stderr, "usage: mcp_fixture ROOT\n");
        return 64;
    }
    try {
        char resolved[4096];
        if (!realpath(argv[1], resolved)) throw std::runtime_error("no such folder");
        testing::AgentHome fixture = testing::makeAgentHome(resolved);
        // Two copies of one big file of the last scan, written differently, and a sparse one.
        const testing::LaidOutCopies scanCopies = testing::writeLaidOutCopies(
            fixture.home + "/Downloads/disk.img", fixture.home + "/Documents/disk.img",
            fixture.home + "/Movies/disk.img");
        fixture.report.largeFiles.insert(fixture.report.largeFiles.end(), scanCopies.largeFiles.begin(),
                                         scanCopies.largeFiles.end());
        fixture.saveReport();
        const CleanupSummary summary(fixture.report.items, std::set<std::string>{fixture.kept});
        // An app of the home folder's own Applications, and a folder holding two copies of one file.
        const std::string app = fixture.home + "/Applications/Sketchpad.app";
        testing::writeInfoPlist(app, {{"CFBundleIdentifier", testing::plistString("com.example.sketchpad")},
                                      {"CFBundleShortVersionString", testing::plistString("3.1")}});
        const std::string copies = fixture.home + "/Downloads/copies";
        const std::string bytes = testing::pseudoRandomBytes(2 * 1'048'576, 7);
        testing::writeFile(copies + "/one.bin", bytes);
        testing::writeFile(copies + "/two.bin", bytes);
        const Json out = {
            {"home", fixture.home},
            {"xdgDataHome", fixture.xdgDataHome},
            {"xdgConfigHome", fixture.xdgConfigHome},
            {"trashable", fixture.thumbnails},
            {"notSuggested", fixture.notSuggested},
            {"diskTotal", fixture.report.disk.total},
            {"safeBytes", summary.safe},
            {"app", app},
            {"duplicatesFolder", copies},
            {"scanCopies", {scanCopies.front, scanCopies.back}},
            {"scanCopySize", scanCopies.size},
        };
        std::cout << json::dump(out) << '\n';
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mcp_fixture: %s\n", e.what());
        return 1;
    }
}
