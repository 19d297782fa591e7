// MCP request lines: any line is answered or ignored, never a crash. The server runs on an empty home
// and data folder of its own; scans, Docker and the system figures are stubbed so no input reaches the
// real disk, and moves need a preview token no input can forge.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "agent/mcp_server.h"
#include "fuzz_check.h"

using namespace corvalen;

namespace {

MCPServer& server() {
    static std::unique_ptr<MCPServer> instance = [] {
        const std::string root = fuzzScratch("mcp");
        if (root.empty()) std::abort();
        ::setenv("HOME", (root + "/home").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (root + "/data").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
        MCPServer::Options options;
        options.now = [] { return 1'750'000'000.0; };
        options.pipeline = [](const Store&, const std::string&) -> ScanPipeline {
            throw std::runtime_error("no scans while fuzzing");
        };
        options.docker = [](const std::string&) { return DockerReport{}; };
        options.systemFigures = [] { return LinuxSystemData::Figures{}; };
        options.apps.applications = root + "/Applications";
        options.apps.system = root + "/system";
        return std::make_unique<MCPServer>(Store(root + "/data/Corvalen"), root + "/home", "fuzz", options);
    }();
    return *instance;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)server().handle(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
