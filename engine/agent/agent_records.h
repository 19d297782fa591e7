// The agent-facing JSON of engine records, shared by the MCP tools and the command line's JSON output:
// snake_case members, sizes as integer bytes, absent values as null, dates in the agent date format, names
// from the disk cleaned for display and paths passed through unchanged. Pure functions; any thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <set>

#include "actions/moved_inside.h"
#include "actions/trash_outcome.h"
#include "analysis/folder_trend.h"
#include "analysis/history_entry.h"
#include "model/disk_node.h"
#include "model/report_rows.h"
#include "pipeline/scan_report.h"
#include "rules/cleanup_item.h"
#include "support/json_coding.h"

namespace corvalen::AgentRecords {

// Whole seconds since 1970 as "YYYY-MM-DDThh:mm:ssZ" in UTC. Never fails: years beyond four digits are
// written in full (with "-" before the year 0).
std::string agentDate(int64_t seconds);
// A date of a stored record (seconds since 1970 with a fraction), cut toward zero to whole seconds first;
// NaN counts as 0 and values beyond the integer range as its bounds.
std::string agentDate(double seconds);

// The text without control and format characters (Unicode Cc and Cf), cut to the first `limit` Unicode
// scalars. Bytes that are not valid UTF-8 stay (each counts as one scalar), so that a name goes out escaped
// (AgentText) as its path does and two names never read alike. Every caller passes 200.
std::string clean(std::string_view text, size_t limit);

inline constexpr size_t kNameLimit = 200;

// The cleanup-item object: path, title, category (its label), safety, size, trashable, command, detail,
// last_used (lastUsed, else modified, else null) and project.
Json itemJSON(const CleanupItem& item);

// One child of the folder at `parent`: name (cleaned; "(smaller items)" for the folded node), path (the
// parent, "/" unless it ends with one, and the raw name; null for the folded node), size and kind.
Json folderEntryJSON(std::string_view parent, const DiskNode& node);

// path, size and modified (agent date), and `hard_links` for a file of several links (moving one name of it
// frees nothing); the access time is left out.
Json largeFileJSON(const LargeFile& file);
inline constexpr std::string_view kHardLinksNote =
    "A file with hard_links has other names elsewhere: moving one of them to the Trash frees nothing; its "
    "space comes back only when every name is gone.";

// The refusal object of a path that did not or would not move.
Json refusalJSON(std::string_view path, std::string_view reason);

// The path-and-size object of a candidate for the Trash (also the moved-item object of a journal entry).
Json pathSizeJSON(std::string_view path, int64_t size);

// The result of a confirmed move to the Trash (move_to_trash, uninstall_app): moved (the moved entries as
// path-and-size objects), freed_bytes, batch, refused (`refused`, then the outcome's failures with their
// reasons) and, only when something moved, the note that it is in the Trash and how to undo it.
Json trashResultJSON(const TrashOutcome& outcome, Json refused);

// The growing-folder object: path, grew (the trend's delta) and per_week (cut toward zero).
Json growingFolderJSON(const FolderTrend& trend);

// The history-entry object: date, used, free and safe_to_clean.
Json historyEntryJSON(const HistoryEntry& entry);

// "N stored records could not be read; they are kept aside in the data folder." (or of one record) for N
// of at least 1.
std::string unreadableRecordsNote(size_t count);

// The disk object of the disk status: total, used, free, purgeable, percent_used and health ("healthy",
// "getting-full", "critical", or "unknown" when the total is below 1). Saturates on damaged figures.
Json diskJSON(const DiskInfo& disk);

// The disk-status object of a report: scanned_at, scan_age_hours (at `now`), disk, safe_to_clean_bytes and
// worth_reviewing_bytes (the suggestions with the kept paths hidden, less what `moved` took to the Trash
// since the scan), full_disk_access and the first six buckets as biggest_areas.
Json diskStatusJSON(const ScanReport& report, const std::set<std::string>& keep, double now,
                    const MovedInside::Moved& moved = {});

// The children of a folder node by size, largest first; equal sizes keep the tree's order.
std::vector<const DiskNode*> childrenBySize(const DiskNode& node);

// The command line's JSON summary of a report: the disk-status object with `suggestions` (the first `top`
// suggestions that are not kept, as cleanup-item objects, in the report's order, as `moved` left them) and
// `biggest_folders` (the first `top` children of the home folder by size, as folder-entry objects; empty
// when the tree does not hold the home folder).
Json summaryJSON(const ScanReport& report, const std::set<std::string>& keep, size_t top, double now,
                 const MovedInside::Moved& moved = {});

}  // namespace corvalen::AgentRecords
