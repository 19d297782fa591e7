// The rules of the Cleanup page, without a view: which suggestions it lists and in what order, how they
// group by category, the chip totals, the selection's figures and texts, the row's date text, badges and
// menu, and the rows of recently moved batches. Pure functions over engine values; any thread, except
// where a text is looked up (the translators installed at start apply).
#pragma once

#include <QCollator>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "actions/trash_batch.h"
#include "rules/cleanup_item.h"
#include "support/named_colors.h"
#include "support/raw_values.h"
#include "support/texts.h"
#include "views/file_paths.h"

namespace corvalen {

// The order of suggestions within each group; the raw value is also the Sort menu's entry, shown verbatim.
enum class CleanupSort { size, name, age };

template <>
struct RawValues<CleanupSort> {
    static constexpr std::array<std::pair<CleanupSort, std::string_view>, 3> table = {{
        {CleanupSort::size, "Size"},
        {CleanupSort::name, "Name"},
        {CleanupSort::age, "Least recently used"},
    }};
};

// The setting that keeps the chosen order across launches, as its raw value.
inline constexpr const char* kCleanupSortKey = "cleanup.sort";

// The stored order; `size` when the key is missing or holds any other text. Reads the settings file.
CleanupSort storedCleanupSort();
// Stores the order on the settings writer.
void storeCleanupSort(CleanupSort sort);

// The search as it is matched: horizontal white space (blanks, tabs and the other space separators, not
// line breaks) trimmed from both ends, then lower-cased without regard to the locale.
QString cleanupQuery(const QString& search);

// What narrows the list: a safety level and a category (none: every one), and the search as typed.
struct CleanupFilter {
    std::optional<Safety> safety;
    std::optional<CleanupCategory> category;
    QString search;
    CleanupSort sort = CleanupSort::size;
};

struct ChipTotal {
    CleanupCategory category = CleanupCategory::other;
    int64_t total = 0;
    bool operator==(const ChipTotal&) const = default;
};
// One entry per category of the whole source list (before any filter or search), largest first, equal
// totals in the categories' own order.
std::vector<ChipTotal> chipTotals(std::span<const CleanupItem> source);

// One list of suggestions (the current ones, or the kept ones) with what search and the name order read of
// each item, worked out once per list so that typing and re-sorting stay quick on long lists.
class CleanupSource {
  public:
    CleanupSource() = default;
    explicit CleanupSource(std::vector<CleanupItem> items);

    const std::vector<CleanupItem>& items() const { return items_; }
    bool empty() const { return items_.empty(); }

    // The items that pass the filter, stably sorted by its order: safety, then category, then the query
    // found in the lower-cased English title or, failing that, in the lower-cased path. Pointers into
    // items().
    std::vector<const CleanupItem*> visible(const CleanupFilter& filter) const;
    // chipTotals() of the list, which no filter or search changes.
    const std::vector<ChipTotal>& chipTotals() const { return chipTotals_; }

  private:
    // Each title's place in the name order; titles that compare the same share one.
    const std::vector<int>& nameRanks() const;

    std::vector<CleanupItem> items_;
    std::vector<QString> titles_;  // lower-cased
    std::vector<QString> paths_;   // lower-cased
    std::vector<ChipTotal> chipTotals_;
    mutable std::vector<int> nameRanks_;
    mutable bool ranked_ = false;
};

// Titles compared as a person sorts names in their language: letters without regard to case, digit runs by
// their value ("2" before "10").
QCollator titleCollator();

// One category's share of the visible list.
struct CleanupGroup {
    CleanupCategory category = CleanupCategory::other;
    std::vector<const CleanupItem*> items;  // in visible-list order
    int64_t total = 0;                      // items inside another listed item counted once

    std::vector<std::string> paths() const;
};

// The visible list partitioned by category, largest total first; equal totals in the categories' own order,
// so that the groups keep their places whatever the order inside them.
std::vector<CleanupGroup> cleanupGroups(std::span<const CleanupItem* const> visible);

// Whether the chip's text is black while it is on: on the yellow fill white is hard to read.
bool chipTextIsBlack(NamedColor color);

// The suggestions Clean All Safe selects: Safe and movable to the Trash, in list order.
std::vector<const CleanupItem*> safeList(std::span<const CleanupItem> items);
std::set<std::string> pathsOf(std::span<const CleanupItem* const> items);

// What the action bar and the confirmation say about the selected suggestions (the current ones whose
// path is selected, in list order).
struct SelectionFigures {
    int64_t count = 0;
    int64_t bytes = 0;  // items inside another selected item counted once
    int64_t reviewCount = 0;
    int64_t trashableCount = 0;
    int64_t trashableBytes = 0;
    // The commands of the selected items only their own tool can clean, in order (those without one left
    // out).
    std::vector<std::string> commands;
};
SelectionFigures selectionFigures(std::span<const CleanupItem> selected);

// "3 selected · 1.2 GB".
QString selectionCountLine(const SelectionFigures& figures);
// "All safe — rebuilt automatically", or "2 marked “review” — make sure you don't need them".
QString selectionSafetyLine(const SelectionFigures& figures);
// "Copy 2 commands".
QString copyCommandsTitle(const SelectionFigures& figures);
// "Move 3 to Trash".
QString moveToTrashTitle(const SelectionFigures& figures);
// The commands one per line, without a line break after the last.
QString commandsText(const SelectionFigures& figures);
// "Move 3 items (1.2 GB) to the Trash?": the items the move would take.
QString confirmTitle(const SelectionFigures& figures);

// The summary: the legend needs a summary at least this wide.
inline constexpr double kLegendWidth = 900;
bool legendShown(double summaryWidth);
// The legend's lines with the size in bold, as styled text (the sizes are our own figures, nothing else is
// put in).
QString legendSafeText(int64_t safeTotal);
QString legendReviewText(int64_t reviewTotal);
// "Clean All Safe · 4.2 GB". It selects the Safe items the list does not show as well, so while some are
// hidden it says how many it takes: "Clean All Safe · 12 items · 4.2 GB".
QString cleanAllSafeTitle(int64_t bytes, int64_t count = 0, bool allShown = true);

// The row's date: "used 3 months ago", "project touched yesterday", "modified 2 weeks ago", or none (no
// date, or a date before 1 January 1970 00:00:01).
std::optional<QString> rowDateText(const CleanupItem& item, double now);

// A mark on the title line: the safety badge, "Command", the Recommended mark, in that order.
struct RowBadge {
    enum class Kind { safety, command, recommended };
    Kind kind = Kind::safety;
    QString text;
    QString color;  // a named colour, or "accent"
    bool operator==(const RowBadge&) const = default;
};
std::vector<RowBadge> rowBadges(const CleanupItem& item, bool recommended);

// An entry of the row's actions menu.
struct RowMenuEntry {
    enum class Action { quickLook, reveal, copyCommand, showOnMap, divider, keep };
    Action action = Action::divider;
    QString title;
    bool enabled = true;
    bool operator==(const RowMenuEntry&) const = default;
};
std::vector<RowMenuEntry> rowMenu(const CleanupItem& item, bool kept);
QString keepTitle(bool kept);
// What a reader hears once the Keep entry did its work on the item read as `name`: kept (hidden from the
// suggestions) or no longer kept.
QString keepNotice(const QString& name, bool kept);
QString rawText(RowMenuEntry::Action action);

// The rows of recently moved batches: the newest six.
inline constexpr size_t kHistoryRows = 6;
struct HistoryRow {
    std::string id;
    QString countText;             // "3 items · 1.2 GB"
    std::optional<QString> badge;  // the batch's label, localised
    QString names;                 // the first three items' names
    QString spokenNames;           // the same as a screen reader reads them (spokenName)
    QString dateText;              // relative to now
    bool operator==(const HistoryRow&) const = default;
};
std::vector<HistoryRow> historyRows(std::span<const TrashBatch> batches, double now);

// What the list shows when no group is left.
struct EmptyState {
    QString title;
    QString symbol;
    QString description;
};
EmptyState emptyState(bool showKept);

}  // namespace corvalen
