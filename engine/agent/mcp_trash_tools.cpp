// The MCP server's tools that move things to the Trash and back: cleanup suggestions, an app with its
// leftovers (or a removed app's leftovers), and Undo. The moving tools work in two steps, a preview with a
// token and a confirmation that must bring it back for the same paths; every move goes through the trash
// service's guard and journal, so the product's refusal reasons and the note about the move are the same
// for both.
#include <algorithm>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "agent/agent_records.h"
#include "agent/mcp_server.h"
#include "agent/tool_arguments.h"
#include "rules/cleanup_rules.h"
#include "support/saturating.h"

namespace corvalen {

TrashService MCPServer::trashService() const {
    if (!options_.trasher) return TrashService::standard(home_, store_);
    auto rules = std::make_shared<CleanupRules>(home_);
    return TrashService(home_, store_, options_.trasher(),
                        [rules](std::string_view path) { return rules->recognizes(path); });
}

namespace {

constexpr std::string_view kPreviewFirst =
    "Preview first: call move_to_trash without confirm, show the result to the user, then confirm with the "
    "same paths and the preview_token it returned (valid 10 minutes).";
constexpr std::string_view kPreviewNext =
    "Show this to the user. Only if they agree, call again with the same paths, confirm=true and this "
    "preview_token (valid 10 minutes).";

}  // namespace

Json MCPServer::moveToTrash(const Json& arguments) {
    const auto saved = report();
    std::vector<std::string> paths;
    {
        std::unordered_set<std::string> seen;
        for (auto& path : ToolArguments::texts(arguments, "paths").value_or(std::vector<std::string>{}))
            if (seen.insert(path).second) paths.push_back(std::move(path));
    }
    if (paths.empty()) throw ToolError("paths is empty");
    if (paths.size() > maxPathsPerCall) throw ToolError("At most 200 paths per call.");

    std::unordered_map<std::string_view, const CleanupItem*> suggestions;
    for (const auto& item : saved->items) suggestions.emplace(item.path, &item);

    const TrashService service = trashService();
    std::vector<std::pair<std::string, int64_t>> accepted;
    std::vector<std::string> acceptedPaths;
    Json refused = Json::array();
    for (const auto& path : paths) {
        auto found = suggestions.find(path);
        if (found == suggestions.end()) {
            refused.push_back(AgentRecords::refusalJSON(path, "Not a cleanup suggestion from the last scan"));
            continue;
        }
        const CleanupItem& item = *found->second;
        if (!item.trashable) {
            refused.push_back(AgentRecords::refusalJSON(
                path, "Cleaned with its own tool: " + item.command.value_or("see the app")));
            continue;
        }
        if (auto reason = service.refusal(path, TrashService::Origin::suggestion)) {
            refused.push_back(AgentRecords::refusalJSON(path, *reason));
            continue;
        }
        accepted.emplace_back(path, item.size);
        acceptedPaths.push_back(path);
    }

    const double moment = now();
    if (!ToolArguments::confirmed(arguments)) {
        Json wouldMove = Json::array();
        for (const auto& [path, size] : accepted) wouldMove.push_back(AgentRecords::pathSizeJSON(path, size));
        return {{"preview", true},
                {"would_move", std::move(wouldMove)},
                {"total_bytes", saturatedSum(accepted, [](const auto& pair) { return pair.second; })},
                {"refused", std::move(refused)},
                {"preview_token", previewToken(paths, moment + previewLifetime, acceptedPaths)},
                {"next", kPreviewNext}};
    }

    // The token binds the accepted set too: a path the preview showed as refused never moves unseen.
    const std::string token = ToolArguments::text(arguments, "preview_token").value_or("");
    if (!previewTokenIsValid(token, paths, moment, acceptedPaths))
        throw ToolError(std::string(kPreviewFirst));

    const TrashOutcome outcome =
        service.trash(accepted, TrashService::Origin::suggestion, std::string(trashLabel), moment);
    return AgentRecords::trashResultJSON(outcome, std::move(refused));
}

Json MCPServer::undoTrash(const Json& arguments) {
    const TrashService service = trashService();
    std::string batch;
    if (auto named = ToolArguments::text(arguments, "batch")) {
        batch = std::move(*named);
    } else {
        const auto recent = service.batches(30, now());
        if (recent.empty()) throw ToolError("Nothing to undo.");
        batch = recent.front().id;
    }
    const auto result = service.undo(batch);
    return {{"restored", result.restored}, {"not_restored", result.failed}};
}

}  // namespace corvalen
