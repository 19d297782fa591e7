// The MCP server's read-only inventory tools: local AI models, code projects, duplicate files, System
// Data, Docker and installed apps. The inventories do the reading; these handlers pick their inputs and
// turn what they find into the agent-facing objects.
#include <climits>

#include "agent/duplicate_search.h"
#include "agent/inventory_records.h"
#include "agent/mcp_server.h"
#include "agent/tool_arguments.h"
#include "support/saturating.h"
#include "tools/ai_model_scanner.h"
#include "tools/docker_probe.h"
#include "tools/linux_system_data.h"
#include "tools/project_scanner.h"

namespace corvalen {

namespace {

constexpr int kDefaultStaleDays = 90;

}  // namespace

Json MCPServer::aiModels(const Json&) {
    return InventoryRecords::aiModelsJSON(AIModelScanner::scan(home_));
}

Json MCPServer::devProjects(const Json& arguments) {
    const auto saved = report();
    const auto staleDays = static_cast<int>(clamped(
        ToolArguments::integer(arguments, "stale_days").value_or(kDefaultStaleDays), INT_MIN, INT_MAX));
    const auto projects =
        ProjectScanner::withGit(ProjectScanner::projects(saved->items), ProjectScanner::kGitLimit);
    const double moment = now();
    Json list = Json::array();
    for (const auto& project : projects)
        list.push_back(InventoryRecords::projectJSON(project, moment, staleDays));
    return {{"projects", std::move(list)}};
}

Json MCPServer::findDuplicates(const Json& arguments) {
    DuplicateSearch::Options options;
    options.unmovable = DuplicateSearch::refusedBy(trashService());
    return DuplicateSearch::run(
        arguments, store_, home_, [this] { return report(); }, options);
}

Json MCPServer::systemData(const Json&) {
    const auto saved = report();
    const auto figures = options_.systemFigures ? options_.systemFigures() : LinuxSystemData::figures();
    // The parts add up to "System & shared"; what the file system holds back is no used space and is
    // given beside them, so that their sum stays that figure.
    Json parts = Json::array(), apart = Json::array();
    for (const auto& part : LinuxSystemData::parts(*saved, figures))
        (part.apart ? apart : parts).push_back(InventoryRecords::systemDataPartJSON(part));
    return {{"parts", std::move(parts)},
            {"total_bytes", LinuxSystemData::systemAndShared(*saved)},
            {"not_in_used_space", std::move(apart)}};
}

Json MCPServer::dockerStatus(const Json&) {
    return InventoryRecords::dockerStatusJSON(options_.docker ? options_.docker(home_)
                                                              : DockerProbe::collect(home_));
}

Json MCPServer::listApps(const Json&) {
    const auto apps = AppUninstaller::installedApps(home_, true, options_.apps);
    const auto orphans = AppUninstaller::orphans(home_, apps, orphanQuietDays, now(),
                                                 AppUninstaller::launchServicesKnows, options_.apps);
    Json list = Json::array();
    for (const auto& app : apps) list.push_back(InventoryRecords::appJSON(app));
    Json groups = Json::array();
    for (const auto& group : orphans) groups.push_back(InventoryRecords::orphanGroupJSON(group));
    return {{"apps", std::move(list)},
            {"total_bytes", saturatedSum(apps, [](const InstalledApp& app) { return app.size; })},
            {"leftovers_of_removed_apps", std::move(groups)}};
}

}  // namespace corvalen
