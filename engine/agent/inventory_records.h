// The agent-facing JSON of the tool inventories (local AI models, code projects, System Data, Docker,
// installed apps and the leftovers of removed apps), on the rules of AgentRecords: snake_case members,
// sizes as integer bytes, dates in the agent date format, paths unchanged. Texts that come from the disk or
// from another program and are shown as names (model, app and VM-disk names, app versions, Docker's type
// names) are cleaned like folder names, so they reach the assistant as data and never as layout or hidden
// text. Pure functions; any thread.
#pragma once

#include <cstdint>

#include "support/json_coding.h"
#include "tools/ai_model.h"
#include "tools/app_leftover.h"
#include "tools/dev_project.h"
#include "tools/docker_probe.h"
#include "tools/docker_report.h"
#include "tools/installed_app.h"
#include "tools/model_duplicate.h"
#include "tools/model_inventory.h"
#include "tools/orphan_group.h"
#include "tools/system_data_part.h"

namespace corvalen::InventoryRecords {

// The AI-model object: name (cleaned), source, size, format, parameters, quantization, last_used, path and
// command (null when absent). The path and the command keep their bytes, so they are null when they hold
// what cleaning would remove (isCleanText), never shown changed.
Json aiModelJSON(const AIModel& model);

// The stored-twice object: file_size, wasted and copies (the copies' paths in order; null for a path that
// cannot be shown as it is).
Json storedTwiceJSON(const ModelDuplicate& duplicate);

// The ai_models result: total_bytes, stored_twice_bytes, models and duplicates.
Json aiModelsJSON(const ModelInventory& inventory);

// The project object: path, clutter_bytes, stale (at `now` after `staleDays` days), last_activity, branch,
// uncommitted_changes (null without git state) and clutter (path and size of each clutter suggestion).
Json projectJSON(const DevProject& project, double now, int staleDays);

// The System Data object: title, size, detail, note and action (an object with command or
// cleanup_category, the manual text, "macOS frees this by itself", or null).
Json systemDataPartJSON(const SystemDataPart& part);

// The Docker usage object: type (cleaned), count, active, size and reclaimable.
Json dockerUsageJSON(const DockerReport::Usage& usage);

// The VM-disk object: name (cleaned), path, logical, allocated and shrink_command (null when absent).
Json vmDiskJSON(const DockerReport::VMDisk& disk);

// The command object of one copyable command: what, command and note.
Json commandJSON(const DockerProbe::CleanupCommand& command);

// The docker_status result: docker_cli, running, reclaimable_bytes, usage, vm_disks and the fixed commands.
Json dockerStatusJSON(const DockerReport& report);

// The app object: name and version cleaned; version, last_opened and not_removable only when present.
Json appJSON(const InstalledApp& app);

// The leftover-group object of a removed app: bundle_id, name_guess, size, last_changed and items.
Json orphanGroupJSON(const OrphanGroup& group);

// The held-back leftover object: path, size and why it was not included.
Json heldBackLeftoverJSON(const AppLeftover& leftover);

}  // namespace corvalen::InventoryRecords
