// The MCP server that AI assistants start through `corvalen mcp`: newline-delimited JSON-RPC 2.0 on
// standard input and output with the methods initialize, ping, tools/list and tools/call, and the dispatch
// to its fifteen tools: those over the saved scan (mcp_report_tools.cpp), the inventories
// (mcp_inventory_tools.cpp), and those that move to the Trash and back after a preview the user confirmed
// (mcp_trash_tools.cpp). One server per process, driven from one thread: requests are answered strictly in
// order.
#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "actions/moved_inside.h"
#include "actions/trash_service.h"
#include "actions/trasher.h"
#include "agent/mcp_tool.h"
#include "agent/preview_tokens.h"
#include "agent/report_cache.h"
#include "pipeline/scan_pipeline.h"
#include "storage/store.h"
#include "support/error.h"
#include "support/json_coding.h"
#include "tools/app_uninstaller.h"
#include "tools/docker_report.h"
#include "tools/linux_system_data.h"

namespace corvalen {

class MCPServer final {
  public:
    // A tool failure whose message the assistant sees word for word.
    class ToolError : public Error {
      public:
        explicit ToolError(const std::string& message) : Error(message, 0) {}
    };

    using Tool = MCPTool;

    static constexpr std::string_view protocolVersion = "2025-06-18";
    static constexpr std::string_view serverName = "corvalen";
    static constexpr std::string_view serverTitle = "Corvalen";
    static const std::string_view instructions;

    // What tests replace; the defaults are the real clock, the system's Trash and the whole-disk scan.
    struct Options {
        std::function<double()> now;                        // seconds since 1970
        std::function<std::shared_ptr<Trasher>()> trasher;  // made anew for every moving tool call
        // The pipeline scan_disk runs for the store and home (a manual whole-disk scan with the tool probes
        // and the default notification settings when empty).
        std::function<ScanPipeline(const Store&, const std::string& home)> pipeline;
        // Where list_apps and uninstall_app look for applications besides the home folder's own.
        AppUninstaller::Roots apps;
        // docker_status's probe (DockerProbe::collect of the home folder when empty).
        std::function<DockerReport(const std::string& home)> docker;
        // system_data's figures of the system (LinuxSystemData::figures when empty).
        std::function<LinuxSystemData::Figures()> systemFigures;
    };

    static constexpr std::string_view trashLabel = "AI agent";
    static constexpr double previewLifetime = 600;
    static constexpr size_t maxPathsPerCall = 200;
    static constexpr int orphanQuietDays = 14;  // leftovers changed more recently are no removed app's

    // Draws a fresh preview key (throws corvalen::Error only when the system has no random source).
    MCPServer(Store store, std::string home, std::string version, Options options = {});
    MCPServer(const MCPServer&) = delete;
    MCPServer& operator=(const MCPServer&) = delete;

    // Request lines longer than this are answered with a parse error and never held whole in memory.
    static constexpr size_t maxRequestLine = 64 * 1024 * 1024;

    // Serves standard input until its end (stdout line by line). serve() does the same on any streams and
    // also stops when the output can no longer be written; `lineLimit` is for tests.
    void runStdio();
    void serve(std::istream& input, std::ostream& output, size_t lineLimit = maxRequestLine);

    // One request line in; the response line out, or nothing for notifications and answers to requests
    // (an object with "result" or "error" and no "method"). An object without a text method is an Invalid
    // Request (-32600) with its id, null when it has none. Never throws.
    std::optional<std::string> handle(std::string_view line);

    // The rows of the tool table that this server handles, in table order.
    static std::vector<Tool> toolList();

    // The tools/call result of one tool: an error result for a name that is not served or arguments that do
    // not fit its schema, the tool's value as text (and structuredContent for objects), or an error result
    // with the failure's whole text in this build's words (platform/linux_wording.h). Names that are not
    // UTF-8 are sent escaped (AgentText), the form the tools read their text arguments back from. Never
    // throws.
    Json call(const std::string& name, const Json& arguments);

    // A successful tool result of a value: the value pretty-printed with sorted keys as text, and as
    // structuredContent when it is an object.
    static Json text(const Json& value);
    // A failed tool result carrying the message.
    static Json error(const std::string& message);

    // A response object as one line of compact JSON (text that is not valid UTF-8 repaired with U+FFFD),
    // or nothing when it cannot be encoded.
    static std::optional<std::string> encode(const Json& response);
    // The line for a response with the given id: encode(response), or when that fails an internal-error
    // response (-32603) that carries the id. `dump` is the encoder, replaceable in tests.
    static std::string responseLine(const Json& response, const Json& id,
                                    const std::function<std::string(const Json&)>& dump = json::dump);

    // Runs the named tool after checking its arguments against the tool's schema; throws ToolError,
    // ToolArguments::Invalid (or another error) on failure.
    Json run(const std::string& name, const Json& arguments);

    // The most bytes of a caller's text (a path, a name) that a message repeats; longer ones are cut in
    // the middle.
    static constexpr size_t kEchoLimit = 1'000;
    // The failed result of a tools/call without a text "name" in its params.
    static constexpr std::string_view kNoToolName =
        "The tool's name is missing: tools/call needs the name of a tool as text in params.name.";

    // Preview tokens under this server's key (valid until `expires`), and their redemption at `now`: a
    // token confirms once.
    std::string previewToken(const std::vector<std::string>& paths, double expires,
                             const std::optional<std::vector<std::string>>& accepted = std::nullopt) const;
    bool redeemPreviewToken(std::string_view token, const std::vector<std::string>& paths, double now,
                            const std::optional<std::vector<std::string>>& accepted = std::nullopt) const;

    // The saved report of this user, through the last-scan cache. Throws ToolError with "No scan yet. ..."
    // or "The saved scan belongs to another home folder. ...".
    std::shared_ptr<const ScanReport> report();

    const Store& store() const { return store_; }
    const std::string& home() const { return home_; }
    const std::string& version() const { return version_; }

  private:
    using Handler = Json (MCPServer::*)(const Json&);
    struct Route {
        std::string_view name;
        Handler handler;
    };
    static const std::vector<Route>& routes();
    static Handler handlerFor(std::string_view name);

    Json initializeResult(const Json& params) const;
    double now() const;

    // The report tools.
    Json diskStatus(const Json& arguments);
    Json scanDisk(const Json& arguments);
    Json listCleanupSuggestions(const Json& arguments);
    Json biggestFolders(const Json& arguments);
    Json largeFiles(const Json& arguments);
    Json diskHistory(const Json& arguments);
    Json status(const ScanReport& report) const;

    // The inventory tools.
    Json aiModels(const Json& arguments);
    Json devProjects(const Json& arguments);
    Json findDuplicates(const Json& arguments);
    Json systemData(const Json& arguments);
    Json dockerStatus(const Json& arguments);
    Json listApps(const Json& arguments);

    // The Trash tools.
    Json moveToTrash(const Json& arguments);
    Json uninstallApp(const Json& arguments);
    Json undoTrash(const Json& arguments);
    TrashService trashService() const;
    // What went to the Trash since `report`'s scan, as the journal lists it.
    MovedInside::Moved movedSinceScan(const ScanReport& report) const;

    Store store_;
    std::string home_;
    std::string version_;
    PreviewTokens previewKey_;
    ReportCache cache_;
    // What the Undos this server ran did with each batch the journal then forgot, so that a later Undo of
    // one says what became of it.
    struct Undone {
        bool putBack = false;       // items of it were put back
        bool leftTheTrash = false;  // items of it had left the Trash and could not be
    };
    std::map<std::string, Undone> undone_;
    Options options_;
};

}  // namespace corvalen
