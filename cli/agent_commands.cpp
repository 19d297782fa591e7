/*
 * Answers agents and scripts from the data folder that the options choose. One path hands stdin
 * and stdout to the MCP server, another prints the guide, and a third prints the saved report as
 * text or JSON. That last one goes through a fixed order: store, trust check, report, keep list,
 * then the moves since the scan. A failure in the first three ends it with a line on stderr and a
 * nonzero status.
 */
#include "agent_commands.h"

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <iostream>
#include <optional>
#include <vector>

#include "actions/moved_inside.h"
#include "actions/trash_service.h"
#include "agent/agent_guide.h"
#include "agent/agent_records.h"
#include "agent/agent_text.h"
#include "agent/mcp_server.h"
#include "exit_codes.h"
#include "platform/home.h"
#include "scan_command.h"
#include "storage/keep_list.h"
#include "support/product.h"

namespace corvalen::cli {

std::string ownPath() {
    std::vector<char> buffer(4096);
    for (;;) {
        ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0) return "corvalen";
        // readlink cuts a long target silently and adds no final zero, so a result that fills the
        // buffer may be incomplete. When 4096 bytes come back into 4096, the buffer doubles to
        // 8192 and the link is read again.
        if (static_cast<size_t>(length) < buffer.size())
            return std::string(buffer.data(), static_cast<size_t>(length));
        buffer.resize(buffer.size() * 2);
    }
}

int runMcp(const Options& options) {
    // A client that goes away must end the server quietly instead of killing it mid-write.
    ::signal(SIGPIPE, SIG_IGN);
    try {
        MCPServer server(storeFor(options), platform::homeDirectory(), Product::version());
        server.runStdio();
        return kExitOk;
    } catch (const std::exception& error) {
        std::cerr << "corvalen: " << error.what() << "\n";
        return kExitFailed;
    }
}

int printAgentGuide() {
    std::cout << AgentGuide::markdown(ownPath()) << "\n";
    return kExitOk;
}

std::string printedJSON(Json value) {
    AgentText::escapeStrings(value);
    // The replace handler puts a substitute character where bytes are still not UTF-8; the default
    // handler would throw there.
    return value.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

std::string summaryJSONText(const ScanReport& report, const std::set<std::string>& keep, int top, double now,
                            const MovedInside::Moved& moved) {
    // A negative top becomes 0 first, since -1 turned into size_t would be a huge limit.
    Json summary =
        AgentRecords::summaryJSON(report, keep, static_cast<size_t>(top > 0 ? top : 0), now, moved);
    return printedJSON(std::move(summary));
}

int printSavedSummary(const Options& options) {
    // Held in an optional so that the store can be built inside the try and still be used after
    // it.
    std::optional<Store> chosen;
    try {
        chosen.emplace(storeFor(options));
    } catch (const std::exception& error) {
        std::cerr << "corvalen: " << error.what() << "\n";
        return kExitFailed;
    }
    const Store& store = *chosen;
    // A folder that cannot be trusted is never read: say why rather than that there is no report.
    if (auto problem = store.trustProblem()) {
        std::cerr << "corvalen: " << *problem << "\n";
        return kExitFailed;
    }
    const auto report = store.load<ScanReport>(Store::File::report);
    if (!report) {
        std::cerr << "corvalen: No saved report yet. Run corvalen without --no-scan to scan first.\n";
        return kExitNoReport;
    }
    const auto keep = KeepList(store).paths();
    const double now = nowSeconds();
    // What went to the Trash since the scan is no longer offered, as the window leaves it out.
    const auto moved =
        MovedInside::since(TrashService::standard(platform::homeDirectory(), store), report->date, now);
    std::cout << (options.json ? summaryJSONText(*report, keep, options.top, now, moved)
                               : summaryText(*report, keep, static_cast<size_t>(options.top), true, moved));
    return kExitOk;
}

}  // namespace corvalen::cli
