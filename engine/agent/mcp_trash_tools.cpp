// The MCP server's tools that move things to the Trash and back: cleanup suggestions, an app with its
// leftovers (or a removed app's leftovers), and Undo. The moving tools work in two steps, a preview with a
// token and a confirmation that must bring it back for the same paths; every move goes through the trash
// service's guard and journal, so the product's refusal reasons and the note about the move are the same
// for both.
#include <sys/stat.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <functional>
#include <optional>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "agent/agent_records.h"
#include "agent/agent_text.h"
#include "agent/inventory_records.h"
#include "agent/mcp_server.h"
#include "agent/tool_arguments.h"
#include "platform/linux_wording.h"
#include "rules/cleanup_rules.h"
#include "support/paths.h"
#include "support/saturating.h"

namespace corvalen {

MovedInside::Moved MCPServer::movedSinceScan(const ScanReport& report) const {
    return MovedInside::since(trashService(), report.date, now());
}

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
constexpr std::string_view kAlreadyMoved = "Already moved to the Trash since the preview";
constexpr std::string_view kNotOursNote =
    "These are no longer Corvalen's to put back: the Trash was emptied since the move, and what the Trash "
    "holds from the same place now is another item deleted later. It stays in the Trash.";

// What the scan saw at a suggestion's path, where the report's tree still has it.
std::optional<TrashService::Kind> scannedKind(const ScanReport& report, const std::string& path) {
    const DiskNode* node = report.tree.node(path);
    if (!node) return std::nullopt;
    switch (node->kind) {
        case DiskNode::Kind::folder:
        case DiskNode::Kind::bundle:
            return TrashService::Kind::folder;
        case DiskNode::Kind::file:
            return TrashService::Kind::file;
        default:
            return std::nullopt;
    }
}

// Those of `paths` that the journal lists as moved at or after `since`.
std::set<std::string> movedSince(const TrashService& service, const std::vector<std::string>& paths,
                                 double since, double now) {
    std::set<std::string> moved;
    if (paths.empty()) return moved;
    const std::set<std::string> asked(paths.begin(), paths.end());
    for (const TrashBatch& batch : service.batches(1, now))
        for (const JournalEntry& entry : batch.entries)
            if (entry.date >= since && asked.contains(entry.path)) moved.insert(entry.path);
    return moved;
}

// The set of paths a preview accepted, where it is `accepted` (those accepted now) with some of `refused`
// (those refused now) and the token `fits` it; nothing when none does. Each such set is tried, the fewer
// refused ones first, while there are few of those; past that, all of them or none.
std::optional<std::vector<std::string>> previewedAccepted(
    const std::vector<std::string>& accepted, const std::vector<std::string>& refused,
    const std::function<bool(const std::vector<std::string>&)>& fits) {
    constexpr size_t kTried = 10;
    std::vector<uint32_t> masks;
    if (refused.size() <= kTried) {
        masks.resize(size_t{1} << refused.size());
        for (uint32_t mask = 0; mask < masks.size(); ++mask) masks[mask] = mask;
        std::stable_sort(masks.begin(), masks.end(),
                         [](uint32_t a, uint32_t b) { return std::popcount(a) < std::popcount(b); });
    }
    const auto with = [&](const auto& chosen) {
        std::vector<std::string> set = accepted;
        for (size_t k = 0; k < refused.size(); ++k)
            if (chosen(k)) set.push_back(refused[k]);
        return set;
    };
    for (uint32_t mask : masks)
        if (auto set = with([mask](size_t k) { return (mask >> k) & 1U; }); fits(set)) return set;
    if (masks.empty())
        for (bool all : {false, true})
            if (auto set = with([all](size_t) { return all; }); fits(set)) return set;
    return std::nullopt;
}

}  // namespace

Json MCPServer::moveToTrash(const Json& arguments) {
    const auto saved = report();
    std::vector<std::string> paths;
    {
        // Paths as the other tools print them ("~/…") name the suggestions of the report.
        std::unordered_set<std::string> seen;
        for (auto& given : ToolArguments::texts(arguments, "paths").value_or(std::vector<std::string>{}))
            if (std::string path = homeExpanded(given, saved->home); seen.insert(path).second)
                paths.push_back(std::move(path));
    }
    if (paths.empty()) throw ToolError("paths is empty");
    if (paths.size() > maxPathsPerCall) throw ToolError("At most 200 paths per call.");

    std::unordered_map<std::string_view, const CleanupItem*> suggestions;
    for (const auto& item : saved->items) suggestions.emplace(item.path, &item);

    const TrashService service = trashService();
    std::vector<TrashService::Item> accepted;
    std::vector<std::string> acceptedPaths;
    std::vector<std::pair<std::string, std::string>> refusals;  // path, reason
    std::vector<std::string> gone;
    for (const auto& path : paths) {
        auto found = suggestions.find(path);
        if (found == suggestions.end()) {
            refusals.emplace_back(path, "Not a cleanup suggestion from the last scan");
            continue;
        }
        const CleanupItem& item = *found->second;
        if (!item.trashable) {
            refusals.emplace_back(path, "Cleaned with its own tool: " + item.command.value_or("see the app"));
            continue;
        }
        if (auto reason = service.refusal(path, TrashService::Origin::suggestion)) {
            struct stat status {};
            if (::lstat(path.c_str(), &status) != 0 && errno == ENOENT) gone.push_back(path);
            refusals.emplace_back(path, std::move(*reason));
            continue;
        }
        accepted.push_back({path, item.size, TrashService::Origin::suggestion, scannedKind(*saved, path)});
        acceptedPaths.push_back(path);
    }
    auto refusedJSON = [&] {
        Json refused = Json::array();
        for (const auto& [path, reason] : refusals)
            refused.push_back(AgentRecords::refusalJSON(path, reason));
        return refused;
    };

    const double moment = now();
    if (!ToolArguments::confirmed(arguments)) {
        Json wouldMove = Json::array();
        for (const auto& item : accepted)
            wouldMove.push_back(AgentRecords::pathSizeJSON(item.path, item.size));
        return {
            {"preview", true},
            {"would_move", std::move(wouldMove)},
            {"total_bytes", saturatedSum(accepted, [](const TrashService::Item& item) { return item.size; })},
            {"refused", refusedJSON()},
            {"preview_token", previewToken(paths, moment + previewLifetime, acceptedPaths)},
            {"next", kPreviewNext}};
    }

    // The token binds the accepted set too: a path the preview showed as refused never moves unseen.
    const std::string token = ToolArguments::text(arguments, "preview_token").value_or("");
    if (!redeemPreviewToken(token, paths, moment, acceptedPaths)) {
        // Some of the paths the preview accepted are refused now: moved meanwhile (by another client, or by
        // this token's own confirmation), gone, changed or kept. The token fits the paths the preview
        // accepted, those among them; with none of them it was brought again unchanged.
        std::vector<std::string> refusedNow;
        for (const auto& [path, reason] : refusals) refusedNow.push_back(path);
        const std::optional<std::vector<std::string>> previewed =
            previewedAccepted(acceptedPaths, refusedNow, [&](const std::vector<std::string>& set) {
                return previewKey_.isValid(token, paths, moment, set);
            });
        if (!previewed || previewed->size() == acceptedPaths.size())
            throw ToolError(std::string(kPreviewFirst));
        const std::set<std::string> moved = movedSince(service, gone, moment - previewLifetime, moment);
        for (auto& [path, reason] : refusals)
            if (moved.contains(path)) reason = kAlreadyMoved;
        // Each is told why it does not move now, and the rest move as agreed; but a token confirms once: one
        // brought again after its own confirmation, which moved all or some of its items, moves nothing. Say
        // which items are in the Trash already, and that the rest needs a new preview.
        if (!redeemPreviewToken(token, paths, moment, *previewed)) {
            for (const auto& item : accepted) refusals.emplace_back(item.path, kPreviewFirst);
            accepted.clear();
        }
    }

    const TrashOutcome outcome = service.trash(accepted, std::string(trashLabel), moment);
    return AgentRecords::trashResultJSON(outcome, refusedJSON());
}

namespace {

// Days back that reach every batch the journal keeps.
constexpr int64_t kEveryDay = 100 * 366;

constexpr std::string_view kUninstallPreviewFirst =
    "Preview first: call uninstall_app without confirm, show the result to the user, then confirm with the "
    "same arguments and the preview_token it returned (valid 10 minutes).";
constexpr std::string_view kUninstallNext =
    "Show this to the user. Only if they agree, call again with the same app/orphan and include, "
    "confirm=true and this preview_token (valid 10 minutes).";

}  // namespace

Json MCPServer::uninstallApp(const Json& arguments) {
    const TrashService service = trashService();
    const double moment = now();

    // What goes: an installed app and its leftovers, or the leftovers of an app that is gone.
    std::optional<InstalledApp> app;
    std::vector<AppLeftover> leftovers;
    if (auto path = ToolArguments::text(arguments, "app")) {
        app = AppUninstaller::app(*path, home_, true, options_.apps);
        if (!app) throw ToolError("Not an app \u2014 use a path from list_apps.");
        if (app->refusal) throw ToolError(std::string(platform::wording(*app->refusal)));
        auto others = AppUninstaller::installedApps(home_, false, options_.apps);
        std::erase_if(others, [&](const InstalledApp& other) { return other.path == app->path; });
        leftovers = AppUninstaller::leftovers(*app, home_, others);
    } else if (auto bundleID = ToolArguments::text(arguments, "orphan")) {
        const auto installed = AppUninstaller::installedApps(home_, false, options_.apps);
        auto groups = AppUninstaller::orphans(home_, installed, orphanQuietDays, moment,
                                              AppUninstaller::launchServicesKnows, options_.apps);
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const OrphanGroup& g) { return g.bundleID == *bundleID; });
        if (group == groups.end())
            throw ToolError(
                "No leftovers of a removed app with that bundle id \u2014 use one from list_apps.");
        leftovers = std::move(group->leftovers);
    } else {
        throw ToolError("Give app (a path) or orphan (a bundle id) from list_apps.");
    }

    // Which leftovers go with it: the ones asked for, else those chosen by default.
    std::set<std::string> included;
    if (auto asked = ToolArguments::texts(arguments, "include")) {
        included.insert(asked->begin(), asked->end());
    } else {
        for (const auto& leftover : leftovers)
            if (leftover.selectedByDefault()) included.insert(leftover.path);
    }
    std::set<std::string> strangers = included;
    for (const auto& leftover : leftovers) strangers.erase(leftover.path);
    Json refused = Json::array();
    for (const auto& path : strangers)
        refused.push_back(AgentRecords::refusalJSON(path, "Not one of this app's leftovers"));

    // The app first (with the desktop entries and icons installed with it), then its leftovers; each must
    // pass the guard for its own origin.
    std::vector<TrashService::Item> candidates;
    if (app)
        for (auto& [path, size] : AppUninstaller::removalItems(*app))
            candidates.push_back({std::move(path), size, TrashService::Origin::application});
    for (const auto& leftover : leftovers)
        if (included.contains(leftover.path))
            candidates.push_back({leftover.path, leftover.size, TrashService::Origin::appLeftover});
    std::vector<TrashService::Item> targets;
    std::vector<std::string> targetPaths;
    for (auto& candidate : candidates) {
        if (auto reason = service.refusal(candidate.path, candidate.origin)) {
            refused.push_back(AgentRecords::refusalJSON(candidate.path, *reason));
            continue;
        }
        targetPaths.push_back(candidate.path);
        targets.push_back(std::move(candidate));
    }

    if (!ToolArguments::confirmed(arguments)) {
        Json wouldMove = Json::array();
        for (const auto& target : targets)
            wouldMove.push_back(AgentRecords::pathSizeJSON(target.path, target.size));
        Json notIncluded = Json::array();
        for (const auto& leftover : leftovers)
            if (!included.contains(leftover.path))
                notIncluded.push_back(InventoryRecords::heldBackLeftoverJSON(leftover));
        return {
            {"preview", true},
            {"app", app ? Json{{"name", AgentRecords::clean(app->name, AgentRecords::kNameLimit)},
                               {"path", app->path},
                               {"size", app->size}}
                        : Json(nullptr)},
            {"would_move", std::move(wouldMove)},
            {"not_included", std::move(notIncluded)},
            {"total_bytes", saturatedSum(targets, [](const TrashService::Item& t) { return t.size; })},
            {"refused", std::move(refused)},
            {"preview_token", previewToken(targetPaths, moment + previewLifetime)},
            {"next", kUninstallNext},
        };
    }

    // The targets are worked out again from the disk: the token fits only when they came out the same.
    const std::string token = ToolArguments::text(arguments, "preview_token").value_or("");
    if (targets.empty() || !redeemPreviewToken(token, targetPaths, moment))
        throw ToolError(std::string(kUninstallPreviewFirst));
    return AgentRecords::trashResultJSON(service.trash(targets, std::string(trashLabel), moment),
                                         std::move(refused));
}

Json MCPServer::undoTrash(const Json& arguments) {
    const TrashService service = trashService();
    // A journal that cannot be read has nothing to undo that can be found: say which file and what to do.
    if (auto problem = service.journalProblem()) throw ToolError(problem->filled());
    std::string batch;
    if (auto named = ToolArguments::text(arguments, "batch")) {
        batch = std::move(*named);
    } else {
        const auto recent = service.batches(30, now());
        if (recent.empty()) {
            if (const size_t unreadable = service.unreadableRecords())
                throw ToolError("Nothing to undo. " + AgentRecords::unreadableRecordsNote(unreadable));
            throw ToolError("Nothing to undo.");
        }
        batch = recent.front().id;
    }
    // The batch's items that are no longer in the Trash as the Undo begins (emptied, or deleted from it):
    // the Undo cannot put them back, and the journal forgets them.
    std::set<std::string> gone;
    for (const TrashBatch& listed : service.batches(kEveryDay, now())) {
        if (listed.id != batch) continue;
        for (const JournalEntry& entry : listed.entries) {
            struct stat st {};
            if (::lstat(entry.trashedPath.c_str(), &st) != 0 && errno == ENOENT) gone.insert(entry.path);
        }
    }
    const auto result = service.undo(batch);
    // The journal could not be changed: nothing was put back, and the answer says why.
    if (result.error) throw ToolError(result.error->filled());
    const std::string named = "batch " + AgentText::shortened(batch, kEchoLimit);
    // The journal holds nothing of the batch: it was put back already (the journal forgets a batch put back
    // whole), its items left the Trash, or it is no batch of Corvalen's. What an Undo here saw says which.
    if (result.restored.empty() && result.failed.empty()) {
        constexpr std::string_view kLeft = "left the Trash (it was emptied, or they were deleted from it)";
        const auto seen = undone_.find(batch);
        std::string message = "Nothing to undo: ";
        if (seen == undone_.end()) {
            message += named + " isn't in the Undo journal. It was already put back, its items " +
                       std::string(kLeft) + " and can't be put back, or it isn't a batch id from " +
                       "move_to_trash or uninstall_app.";
        } else if (!seen->second.leftTheTrash) {
            message += named + " was already put back.";
        } else if (!seen->second.putBack) {
            message += "the items of " + named + " " + std::string(kLeft) + ", so they can't be put back.";
        } else {
            message += named + " was already put back, but for the items that " + std::string(kLeft) +
                       ", which can't be put back.";
        }
        if (const size_t unreadable = service.unreadableRecords())
            message += " " + AgentRecords::unreadableRecordsNote(unreadable);
        throw ToolError(message);
    }
    Json answer = {{"restored", result.restored}, {"not_restored", result.failed}};
    // Items the Trash holds at their places that are no longer the ones moved stay there, and say so.
    if (!result.notOurs.empty()) {
        answer["no_longer_corvalens"] = result.notOurs;
        answer["no_longer_corvalens_note"] = std::string(kNotOursNote);
    }
    std::vector<std::string> left;
    for (const std::string& path : result.failed)
        if (gone.contains(path)) left.push_back(path);
    std::vector<std::string> notes;
    if (!left.empty()) {
        answer["left_the_trash"] = left;
        notes.push_back(
            left.size() == result.failed.size()
                ? "The items not put back are no longer in the Trash (it was emptied, or they "
                  "were deleted from it), so they can't be put back."
                : "The items in left_the_trash are no longer in the Trash (it was emptied, or they "
                  "were deleted from it), so they can't be put back.");
    }
    Undone& seen = undone_[batch];
    seen.putBack = seen.putBack || !result.restored.empty();
    seen.leftTheTrash = seen.leftTheTrash || !left.empty();
    if (const size_t unreadable = service.unreadableRecords()) {
        answer["unreadable_records"] = unreadable;
        notes.push_back(AgentRecords::unreadableRecordsNote(unreadable));
    }
    if (!notes.empty()) {
        std::string note = notes.front();
        for (size_t i = 1; i < notes.size(); ++i) note += " " + notes[i];
        answer["note"] = note;
    }
    return answer;
}

}  // namespace corvalen
