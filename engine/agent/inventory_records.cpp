/*
 * Builds JSON by copying fields out of the inventory structs. Row builders such as aiModelJSON and
 * dockerUsageJSON feed aiModelsJSON and dockerStatusJSON, which add totals asked of the inventory
 * or report itself. Text takes one of three routes: clean() with kNameLimit for names, shownOrNull
 * where the bytes must stay exact, or a plain copy. An absent value is usually null, but some
 * keys, such as shared_with and the optional ones of appJSON, are left out instead. No state is
 * kept between calls.
 */
#include "agent/inventory_records.h"

#include <climits>
#include <string>

#include "agent/agent_records.h"
#include "platform/linux_wording.h"
#include "support/clean_text.h"
#include "support/saturating.h"

namespace corvalen::InventoryRecords {

namespace {

using AgentRecords::agentDate;
using AgentRecords::clean;
using AgentRecords::kNameLimit;

// Only absence becomes null here: an empty string stays an empty string, and the text is not
// cleaned.
Json textOrNull(const std::optional<std::string>& value) {
    return value ? Json(*value) : Json(nullptr);
}

// A text that must keep its bytes where it is used (a path, a command to copy): shown as it is, or null
// when it holds what cleaning would remove.
Json shownOrNull(const std::optional<std::string>& value) {
    return value && isCleanText(*value) ? Json(*value) : Json(nullptr);
}

// The JSON type depends on the kind: an object for a command or a cleanup, a bare string for
// manual and automatic, and null for none. A reader has to test the type before looking for a key.
Json actionJSON(const SystemDataPart::Action& action) {
    using Kind = SystemDataPart::Action::Kind;
    switch (action.kind) {
        case Kind::command:
            return {{"command", action.text}};
        case Kind::cleanup:
            return {{"cleanup_category", std::string(label(action.category))}};
        case Kind::manual:
            return action.text;
        case Kind::automatic:
            return platform::wording(SystemDataPart::kFreesItself);
        case Kind::none:
            break;
    }
    // Reached by Kind::none through its break, and by a value outside the enum, so every path
    // returns.
    return nullptr;
}

}  // namespace

Json aiModelJSON(const AIModel& model) {
    Json json = {
        {"name", clean(model.name, kNameLimit)},
        {"source", std::string(rawValue(model.source))},
        {"size", model.size},
        {"frees", model.freeable},
        {"format", model.format},
        {"parameters", textOrNull(model.parameters)},
        {"quantization", textOrNull(model.quantization)},
        {"last_used", model.lastUsed ? Json(agentDate(*model.lastUsed)) : Json(nullptr)},
        {"path", shownOrNull(model.path)},
        {"command", shownOrNull(model.command())},
    };
    // What another model holds too (a blob two Ollama tags name) stays when this one goes: say whose.
    if (!model.sharedWith.empty()) {
        // The key is added only when there are names to list, so its presence alone says that
        // something is shared.
        Json names = Json::array();
        for (const std::string& name : model.sharedWith) names.push_back(clean(name, kNameLimit));
        json["shared_with"] = std::move(names);
    }
    return json;
}

Json storedTwiceJSON(const ModelDuplicate& duplicate) {
    Json copies = Json::array();
    // A path that cannot be shown still takes its place as null, so the array is as long as the
    // list of copies: two copies, one of them unshowable, give one path and one null.
    for (const auto& copy : duplicate.copies) copies.push_back(shownOrNull(copy.path));
    return {{"file_size", duplicate.fileSize}, {"wasted", duplicate.wasted}, {"copies", std::move(copies)}};
}

Json aiModelsJSON(const ModelInventory& inventory) {
    Json models = Json::array();
    for (const auto& model : inventory.models) models.push_back(aiModelJSON(model));
    Json duplicates = Json::array();
    for (const auto& duplicate : inventory.duplicates) duplicates.push_back(storedTwiceJSON(duplicate));
    // Both totals come from the inventory's own methods, not from adding up the rows built above.
    return {{"total_bytes", inventory.total()},
            {"stored_twice_bytes", inventory.wasted()},
            {"models", std::move(models)},
            {"duplicates", std::move(duplicates)}};
}

Json projectJSON(const DevProject& project, double now, int staleDays) {
    Json clutter = Json::array();
    for (const auto& item : project.clutter)
        clutter.push_back(AgentRecords::pathSizeJSON(item.path, item.size));
    // Git state is optional at two levels. Without it both members are null; with it, branch and
    // dirty can each still be missing. The test on dirty asks whether a value is held, not what it
    // is, so a held false is written as false and null means unknown.
    const auto& git = project.git;
    return {
        {"path", project.path},
        {"clutter_bytes", project.clutterSize},
        {"stale", project.isStale(now, staleDays)},
        {"last_activity", project.lastActivity ? Json(agentDate(*project.lastActivity)) : Json(nullptr)},
        {"branch", git ? textOrNull(git->branch) : Json(nullptr)},
        {"uncommitted_changes", git && git->dirty ? Json(*git->dirty) : Json(nullptr)},
        {"clutter", std::move(clutter)},
    };
}

// A missing size is written as null, which keeps it apart from a real size of 0.
Json systemDataPartJSON(const SystemDataPart& part) {
    return {
        {"title", part.title},
        {"size", part.size ? Json(*part.size) : Json(nullptr)},
        {"detail", part.detail},
        {"note", textOrNull(part.note)},
        {"action", actionJSON(part.action)},
    };
}

Json dockerUsageJSON(const DockerReport::Usage& usage) {
    return {
        {"type", clean(usage.type, kNameLimit)},
        {"count", usage.count},
        {"active", usage.active},
        {"size", usage.size},
        {"reclaimable", usage.reclaimable},
    };
}

Json vmDiskJSON(const DockerReport::VMDisk& disk) {
    return {
        {"name", clean(disk.name, kNameLimit)},
        {"path", disk.path},
        {"logical", disk.logical},
        {"allocated", disk.allocated},
        {"shrink_command", textOrNull(disk.shrinkCommand)},
    };
}

// Two members are renamed on the way: the title becomes `what` and the detail becomes `note`.
Json commandJSON(const DockerProbe::CleanupCommand& command) {
    return {{"what", std::string(command.title)},
            {"command", std::string(command.command)},
            {"note", std::string(command.detail)}};
}

Json dockerStatusJSON(const DockerReport& report) {
    Json usage = Json::array();
    for (const auto& row : report.usage) usage.push_back(dockerUsageJSON(row));
    Json disks = Json::array();
    for (const auto& disk : report.disks) disks.push_back(vmDiskJSON(disk));
    Json commands = Json::array();
    // The commands come from DockerProbe's table and not from the report, so they are listed even
    // when `running` is false and the usage is empty.
    for (const auto& command : DockerProbe::commands) commands.push_back(commandJSON(command));
    return {
        {"docker_cli", textOrNull(report.cli)},
        {"running", report.running},
        {"reclaimable_bytes", report.reclaimable()},
        {"usage", std::move(usage)},
        {"vm_disks", std::move(disks)},
        {"commands", std::move(commands)},
    };
}

Json appJSON(const InstalledApp& app) {
    Json object = {
        {"name", clean(app.name, kNameLimit)},
        {"bundle_id", app.bundleID},
        {"path", app.path},
        {"size", app.size},
        {"app_store", app.fromAppStore},
    };
    // These three keys are left out when there is no value, unlike the nulls of aiModelJSON. A
    // not_removable key therefore means the app carries a refusal, and its text is the reason.
    if (app.version) object["version"] = clean(*app.version, kNameLimit);
    if (app.lastUsed) object["last_opened"] = agentDate(*app.lastUsed);
    if (app.refusal) object["not_removable"] = platform::wording(*app.refusal);
    return object;
}

// Each item is a bare path, so sizes are given for the group as a whole and not per leftover.
Json orphanGroupJSON(const OrphanGroup& group) {
    Json items = Json::array();
    for (const auto& leftover : group.leftovers) items.push_back(leftover.path);
    return {
        {"bundle_id", group.bundleID}, {"name_guess", group.displayName()},
        {"size", group.size()},        {"last_changed", agentDate(group.lastModified)},
        {"items", std::move(items)},
    };
}

Json heldBackLeftoverJSON(const AppLeftover& leftover) {
    // The first match wins: a leftover that may hold documents and was also matched by name
    // reports the documents, and "not chosen" is left for one with neither flag.
    const char* why = leftover.mayHoldDocuments ? "may hold the user's documents"
                      : leftover.matchedByName  ? "matched by name only"
                                                : "not chosen";
    return {{"path", leftover.path}, {"size", leftover.size}, {"why", why}};
}

}  // namespace corvalen::InventoryRecords
