// The MCP server's tools over the saved scan: the disk status, a new scan, the cleanup suggestions, the
// folder tree, the large files and the history of scans.
#include <algorithm>
#include <vector>

#include "agent/agent_records.h"
#include "agent/agent_text.h"
#include "agent/mcp_server.h"
#include "agent/tool_arguments.h"
#include "analysis/cleanup_summary.h"
#include "analysis/de_nested_total.h"
#include "analysis/folder_sample.h"
#include "analysis/history_entry.h"
#include "analysis/trends.h"
#include "storage/keep_list.h"
#include "support/saturating.h"

namespace corvalen {

// Both diskStatus and scanDisk answer through here, so a saved scan and a fresh one come back in
// the same shape. The kept paths, the clock and the moves are looked up on each call, so one
// report can give a different answer later.
Json MCPServer::status(const ScanReport& report) const {
    return AgentRecords::diskStatusJSON(report, KeepList(store_).paths(), now(), movedSinceScan(report));
}

Json MCPServer::diskStatus(const Json&) {
    return status(*report());
}

Json MCPServer::scanDisk(const Json&) {
    ScanPipeline pipeline = options_.pipeline
                                ? options_.pipeline(store_, home_)
                                : ScanPipeline(store_, ScanConfiguration::ofTheDisk(home_),
                                               NotificationSettings{}, true, ScanTrigger::manual);
    // Set after the pipeline is chosen, so that one supplied through the options gets the trash
    // service's reach as well, and before run, which starts the scan.
    pipeline.withinReach = trashService().reach();
    // Nothing ever cancels an agent's scan; the request simply stays open until the scan is saved.
    CancelToken cancel;
    try {
        PipelineResult result = pipeline.run(cancel, now());
        Json answer = status(result.report);
        // A history problem does not fail the call: the status is still returned, with the problem
        // beside it as a note.
        if (result.historyProblem) answer["note"] = result.historyProblem->filled();
        return answer;
    } catch (const PipelineError& e) {
        // Rethrown as a ToolError carrying the pipeline's own message; call() then turns it into
        // an error result instead of letting it end the request.
        throw ToolError(e.message());
    }
}

Json MCPServer::listCleanupSuggestions(const Json& arguments) {
    const auto saved = report();
    const CleanupSummary summary =
        MovedInside::visible(saved->items, KeepList(store_).paths(), movedSinceScan(*saved));
    const auto safety = ToolArguments::text(arguments, "safety");
    const auto category = ToolArguments::text(arguments, "category");
    // Folds only A to Z, by adding 32 ('X' is 88, 'x' is 120); other bytes must match exactly. The
    // sizes are compared first because std::equal is given no end for b and would read past a
    // shorter one.
    const auto sameLetters = [](std::string_view a, std::string_view b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   const auto lower = [](char c) {
                       return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
                   };
                   return lower(x) == lower(y);
               });
    };
    std::vector<CleanupItem> matching;
    for (const auto& item : summary.visible) {
        // A filter that was not given lets everything through, and an item must pass both. Unlike
        // the category, the safety value is compared with its case.
        if (safety && rawValue(item.safety) != *safety) continue;
        if (category && !sameLetters(label(item.category), *category)) continue;
        matching.push_back(item);
    }
    const auto limit = static_cast<size_t>(ToolArguments::limit(arguments, "limit", 25, 200));
    Json items = Json::array();
    for (size_t i = 0; i < matching.size() && i < limit; ++i)
        items.push_back(AgentRecords::itemJSON(matching[i]));
    // The total and the count cover every match, not just those listed: with 40 matches and a
    // limit of 25, count is 40 and items holds 25.
    return {{"total_bytes", deNestedTotal(matching)},
            {"count", static_cast<int64_t>(matching.size())},
            {"items", std::move(items)}};
}

Json MCPServer::biggestFolders(const Json& arguments) {
    const auto saved = report();
    const std::string given = ToolArguments::text(arguments, "path").value_or(saved->home);
    // Uses the home recorded in the report, so the path fits the tree that was scanned: with
    // "/home/a" there, "~/src" becomes "/home/a/src".
    const std::string expanded = given.starts_with("~") ? saved->home + given.substr(1) : given;
    // The lookup passes over empty components, so a run of slashes is one: the path the answer repeats,
    // and each child's, is never longer than the folder's own.
    std::string path;
    // "//a///b/" becomes "/a/b/": each run shrinks to one slash, and a single trailing slash
    // stays.
    for (char c : expanded)
        if (c != '/' || path.empty() || path.back() != '/') path += c;
    // The node points into the report's tree, so `saved` has to stay alive until the answer is
    // built.
    const DiskNode* node = saved->tree.node(path);
    if (!node)
        throw ToolError(AgentText::shortened(path, kEchoLimit) +
                        " isn't in the last scan (too small, or not scanned).");
    const auto children = AgentRecords::childrenBySize(*node);
    const auto limit = static_cast<size_t>(ToolArguments::limit(arguments, "limit", 20, 200));
    Json entries = Json::array();
    for (size_t i = 0; i < children.size() && i < limit; ++i)
        entries.push_back(AgentRecords::folderEntryJSON(path, *children[i]));
    return {{"path", path}, {"size", node->size}, {"children", std::move(entries)}};
}

Json MCPServer::largeFiles(const Json& arguments) {
    const auto saved = report();
    const int64_t days = ToolArguments::integer(arguments, "min_age_days").value_or(0);
    // Saturating, so a huge age in either direction selects all files or none instead of wrapping.
    const int64_t cutoff = subtractingSaturated(clampedInt64(now()), multipliedSaturated(days, 86'400));
    const auto limit = static_cast<size_t>(ToolArguments::limit(arguments, "limit", 25, 200));
    Json files = Json::array();
    bool linked = false;
    for (const auto& file : saved->largeFiles) {
        // Counts accepted files, so those the age filter skips do not use up the limit.
        if (files.size() >= limit) break;
        // Zero days turns the filter off altogether; comparing with a cutoff of now would drop
        // files whose modification time lies in the future.
        if (days != 0 && !(file.modified < cutoff)) continue;
        files.push_back(AgentRecords::largeFileJSON(file));
        // Only listed files count here, so the note never refers to a file the answer leaves out.
        linked = linked || file.links > 1;
    }
    Json answer = {{"files", std::move(files)}};
    // A file's size is no promise of space when other names keep it.
    if (linked) answer["note"] = AgentRecords::kHardLinksNote;
    return answer;
}

Json MCPServer::diskHistory(const Json&) {
    auto loaded = store_.loadEntries<HistoryEntry>(Store::File::history);
    auto loadedSamples = store_.loadEntries<FolderSample>(Store::File::folderHistory);
    // Counted while both load results are still whole, since the next two statements move the
    // decoded entries out of them.
    const size_t unreadable = store_.unreadableCount(loaded, Store::File::history) +
                              store_.unreadableCount(loadedSamples, Store::File::folderHistory);
    // A history that did not load becomes an empty list, so the answer keeps its usual members.
    const auto history = loaded ? std::move(loaded->decoded) : std::vector<HistoryEntry>{};
    const auto samples = loadedSamples ? std::move(loadedSamples->decoded) : std::vector<FolderSample>{};
    Json scans = Json::array();
    for (const auto& entry : history) scans.push_back(AgentRecords::historyEntryJSON(entry));
    const auto growth = Trends::growthPerDay(history);
    const auto full = Trends::fullDate(history, now());
    Json growing = Json::array();
    for (const auto& trend : Trends::growingFolders(samples, 3, 524'288'000, 8))
        growing.push_back(AgentRecords::growingFolderJSON(trend));
    // Growth is worked out per day and reported per week: 2 GB a day gives 14 GB. A figure that
    // cannot be worked out is sent as null, so its key is still there.
    Json answer = {{"scans", std::move(scans)},
                   {"growth_per_week_bytes", growth ? Json(*growth * 7.0) : Json(nullptr)},
                   {"disk_full_estimate", full ? Json(AgentRecords::agentDate(*full)) : Json(nullptr)},
                   {"growing_folders", std::move(growing)}};
    if (unreadable) {
        answer["unreadable_records"] = unreadable;
        answer["note"] = AgentRecords::unreadableRecordsNote(unreadable);
    }
    if (auto problem = ScanPipeline::historyProblem(store_)) {
        const std::string text = problem->filled();
        // Appended after a space when the unreadable-records note is already set, because a plain
        // assignment would lose that one.
        answer["note"] = answer.contains("note") ? answer["note"].get<std::string>() + " " + text : text;
    }
    return answer;
}

}  // namespace corvalen
