/*
 * Holds the fixed descriptions an assistant gets of each tool, and turns one such row into the
 * JSON object that announces it. Small helpers build the recurring parameter schemas, buildTable
 * puts them into rows, and mcpToolTable keeps the finished rows for the life of the process. Rows
 * hold their text as written here; MCPTool::json passes the descriptions through the platform
 * wording on a copy, so the shared table never changes after it is built.
 */
#include "agent/mcp_tool.h"

#include <optional>

#include "platform/linux_wording.h"
#include "tools/duplicate_search.h"

namespace corvalen {

namespace {

// The bounds are inclusive. A call such as integerSchema(0, std::nullopt, 0), used for
// min_age_days, yields type integer, minimum 0 and default 0 with no maximum key. The default is
// written as given, so the caller must pick one inside the range.
Json integerSchema(int64_t minimum, std::optional<int64_t> maximum, int64_t defaultValue,
                   const char* description = nullptr) {
    Json schema = {{"type", "integer"}, {"minimum", minimum}, {"default", defaultValue}};
    // JSON Schema reads a missing maximum as no upper bound, so the key is left out rather than
    // set to null. The test is on presence, not value: a maximum of 0 would still be written.
    if (maximum) schema["maximum"] = *maximum;
    if (description) schema["description"] = description;
    return schema;
}

// The description is required here, unlike in integerSchema. No default is announced, because
// leaving such a parameter out has a meaning of its own: undo_trash without batch takes the latest
// batch.
Json stringSchema(const char* description) {
    return {{"type", "string"}, {"description", description}};
}

// Shared by move_to_trash and uninstall_app so both announce the same rule: a call that leaves
// confirm out is a preview and moves nothing.
Json confirmSchema() {
    return {{"type", "boolean"}, {"default", false}, {"description", "true only after the user agreed"}};
}

// Some rules cannot be read from a row's required list and are enforced by the handlers instead.
// uninstall_app lists nothing as required, yet uninstallApp fails unless app or orphan is given;
// preview_token is optional because the preview call has none yet. The maxItems of 200 for
// move_to_trash repeats MCPServer::maxPathsPerCall as a literal, so the two must change together.
std::vector<MCPTool> buildTable() {
    // An explicit empty object, since a default-constructed Json is null and the schema's
    // properties must be an object.
    const Json none = Json::object();
    // Fields are filled by position, and the two closing flags are readOnly, then destructive;
    // swapping them still compiles but announces the wrong hints. scan_disk has both false, as it
    // saves a result but removes nothing.
    return {
        {"disk_status",
         "Disk status",
         "Free/used space, disk health and how much is safe to clean, from the last scan (instant). Includes "
         "the scan's age.",
         none,
         {},
         true,
         false},
        {"scan_disk",
         "Scan the disk",
         "Rescans the whole disk (15\u201360 s) and saves the result for the app too. Use when disk_status "
         "is "
         "old or the user asks.",
         none,
         {},
         false,
         false},
        {"list_cleanup_suggestions",
         "Cleanup suggestions",
         "What can be removed, biggest first, with safety (safe/review), category, size, last use and the "
         "native cleanup command if any.",
         {{"safety",
           {{"type", "string"},
            {"enum", Json::array({"safe", "review"})},
            {"description", "Only this safety level"}}},
          {"category",
           stringSchema("Only this category, e.g. \"Xcode\", \"AI models\", \"JavaScript & Node\"")},
          {"limit", integerSchema(1, 200, 25)}},
         {},
         true,
         false},
        {"biggest_folders",
         "Biggest folders",
         "The children of a folder with their sizes, biggest first \u2014 browse the disk like the Disk Map. "
         "Default path is the home folder.",
         {{"path", stringSchema("Absolute path or ~/\u2026")}, {"limit", integerSchema(1, 200, 20)}},
         {},
         true,
         false},
        {"large_files",
         "Large files",
         "Files over 100 MB, biggest first, optionally only ones not modified for a while.",
         {{"min_age_days", integerSchema(0, std::nullopt, 0)}, {"limit", integerSchema(1, 200, 25)}},
         {},
         true,
         false},
        {"ai_models",
         "Local AI models",
         "Ollama, LM Studio and Hugging Face models with size, parameters, quantization, last use, and "
         "weights "
         "stored more than once.",
         none,
         {},
         true,
         false},
        {"dev_projects",
         "Code projects",
         "Projects with their rebuildable clutter (node_modules, build output, venvs\u2026), last activity "
         "and "
         "git state; stale ones flagged.",
         {{"stale_days", integerSchema(1, std::nullopt, 90)}},
         {},
         true,
         false},
        {"find_duplicates",
         "Duplicate files",
         "Identical files among the user's own files (sampled; confirmed byte for byte before any removal). "
         "Without folder: the scan's big files (100 MB+). With folder (inside the home folder, e.g. "
         "~/Downloads): every file of at least min_size_mb there.",
         {{"folder", stringSchema("Folder inside the home folder; ~ is allowed")},
          {"min_size_mb",
           integerSchema(DuplicateSearch::kLeastMinimumMB, DuplicateSearch::kMostMinimumMB,
                         DuplicateSearch::kDefaultMinimumMB, "With folder: smallest file compared, in MB")}},
         {},
         true,
         false},
        {"system_data",
         "System Data explained",
         "What macOS's \"System Data\" consists of (purgeable space, snapshots, swap, simulator runtimes, "
         "caches, app data\u2026) and what to do about each.",
         none,
         {},
         true,
         false},
        {"docker_status",
         "Docker usage",
         "Docker images/containers/volumes/build cache sizes (when Docker runs) and the VM disk files on the "
         "Mac.",
         none,
         {},
         true,
         false},
        {"disk_history",
         "Disk history",
         "Used space over time, growth per week, when the disk would be full at this pace, and folders that "
         "keep growing.",
         none,
         {},
         true,
         false},
        {"move_to_trash",
         "Move to Trash",
         "Moves cleanup suggestions to the Trash (undoable). Without confirm=true it only previews. Only "
         "paths "
         "returned by list_cleanup_suggestions with trashable=true are accepted; personal data is always "
         "refused.",
         {{"paths", {{"type", "array"}, {"items", {{"type", "string"}}}, {"minItems", 1}, {"maxItems", 200}}},
          {"confirm", confirmSchema()},
          {"preview_token", stringSchema("From the preview; required with confirm=true")}},
         {"paths"},
         false,
         true},
        {"list_apps",
         "Installed apps",
         "Apps in /Applications and ~/Applications with size, version and when each was last opened, plus "
         "leftovers in ~/Library of apps that are no longer installed. Apps that are part of macOS (or "
         "Corvalen) say why they can't be removed.",
         none,
         {},
         true,
         false},
        {"uninstall_app",
         "Uninstall an app",
         "Moves an app and its leftovers in ~/Library (or, with orphan, the leftovers of an app that's "
         "already "
         "gone) to the Trash, as one undoable batch. Without confirm=true it only previews: what would move, "
         "which leftovers are included by default (not: items that may hold the user's documents, or matched "
         "only by name). Never removes parts of macOS.",
         {{"app", stringSchema("Path of the .app, from list_apps")},
          {"orphan", stringSchema("Bundle id of a removed app's leftovers, from list_apps")},
          {"include",
           {{"type", "array"},
            {"items", {{"type", "string"}}},
            {"description", "Leftover paths to include instead of the defaults (from the preview)"}}},
          {"confirm", confirmSchema()},
          {"preview_token", stringSchema("From the preview; required with confirm=true")}},
         {},
         false,
         true},
        {"undo_trash",
         "Undo move to Trash",
         "Puts back the most recent batch moved to the Trash (or the given batch id).",
         {{"batch", stringSchema("Batch id from move_to_trash; default the latest")}},
         {},
         false,
         false},
    };
}

}  // namespace

// Only descriptions are reworded. The tool name, parameter names and enum values stay as written,
// because calls are matched against them.
Json MCPTool::json() const {
    // What an assistant reads, in this build's words.
    Json shownProperties = properties;
    // Visits the top level of each parameter only, so a description nested under items would stay
    // unworded. Parameters without one, such as limit, are skipped.
    for (auto& property : shownProperties)
        if (auto text = property.find("description"); text != property.end() && text->is_string()) {
            // A separate copy keeps the source text alive and unchanged while the JSON string it
            // came from is overwritten.
            const std::string given = text->get<std::string>();
            *text = platform::wording(given);
        }
    // An empty required list becomes an empty array, not null. The idempotent hint follows
    // readOnly, so move_to_trash announces readOnlyHint false, destructiveHint true and
    // idempotentHint false.
    return {
        {"name", name},
        {"title", title},
        {"description", platform::wording(description)},
        {"inputSchema",
         {{"type", "object"},
          {"properties", std::move(shownProperties)},
          {"required", required},
          {"additionalProperties", false}}},
        {"annotations",
         {{"title", title},
          {"readOnlyHint", readOnly},
          {"destructiveHint", destructive},
          {"idempotentHint", readOnly},
          {"openWorldHint", false}}},
    };
}

// The table is built on the first call, and C++ guarantees that concurrent first callers wait for
// that one construction. The returned reference stays valid afterwards, so callers may keep
// pointers to rows.
const std::vector<MCPTool>& mcpToolTable() {
    static const std::vector<MCPTool> table = buildTable();
    return table;
}

}  // namespace corvalen
