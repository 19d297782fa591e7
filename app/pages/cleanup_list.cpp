/*
 * Works out what the Cleanup page shows from engine values. A CleanupSource owns the items and
 * prepares their search texts and chip totals; visible() filters and sorts them into pointers,
 * which cleanupGroups() splits by category. Those pointers lead into the source's own items, so
 * the source must outlive the lists and groups made from it. Separately, selectionFigures() sums
 * up the selected items once, and the title and text functions after it only format that result.
 * The rest builds the texts, badges and menu of a row and the rows of moved batches.
 */
#include "pages/cleanup_list.h"

#include <QLocale>

#include <algorithm>
#include <map>
#include <numeric>

#include "actions/zadiridur.h"
#include "analysis/de_nested_total.h"
#include "notify/format.h"
#include "support/paths.h"
#include "support/settings_writer.h"
#include "support/size_text.h"
#include "support/spoken_name.h"
#include "support/texts.h"
#include "support/view_texts.h"
#include "views/relative_date.h"

namespace corvalen {

namespace {

// These constants are only marked for translation; the lookup happens in countText() when a text
// is needed, after the translators are installed. countText() deals with the number for %lld, and
// a remaining %1 is filled by arg() with a size.
const char* const kSelectedCount = QT_TRANSLATE_N_NOOP("Corvalen", "%lld selected · %1");
const char* const kReviewCount =
    QT_TRANSLATE_N_NOOP("Corvalen", "%lld marked “review” — make sure you don't need them");
const char* const kCopyCommands = QT_TRANSLATE_N_NOOP("Corvalen", "Copy %lld commands");
const char* const kMoveCount = QT_TRANSLATE_N_NOOP("Corvalen", "Move %lld to Trash");
const char* const kCleanupConfirmTitle =
    QT_TRANSLATE_N_NOOP("Corvalen", "Move %lld items (%1) to the Trash?");
const char* const kBatchCount = QT_TRANSLATE_N_NOOP("Corvalen", "%lld items · %1");

bool isHorizontalSpaceChar(QChar c) {
    // Tab needs its own test because Unicode classes it as a control character, not a space
    // separator. Line feeds are control characters too and so stay out.
    return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space;
}

// The categories' own order, for ties.
int categoryOrder(CleanupCategory category) {
    // The order is that of the enumerators' values, so reordering the enum changes how ties are
    // shown.
    return static_cast<int>(category);
}

template <class Total>
void sortByTotal(std::vector<Total>& totals) {
    // Totals of 5, 9 and 5 come out as 9, 5, 5, with the two fives in category order. With one
    // entry per category no two entries tie fully, so the result does not depend on the input
    // order.
    std::stable_sort(totals.begin(), totals.end(), [](const Total& a, const Total& b) {
        if (a.total != b.total) return a.total > b.total;
        return categoryOrder(a.category) < categoryOrder(b.category);
    });
}

// Sorts ascending, so the longest unused comes first. The last use wins over the modification
// date: used at 100 and modified at 500 gives 100. An item with neither date gets the largest
// value and goes last.
int64_t cleanupAgeKey(const CleanupItem& item) {
    if (item.lastUsed) return *item.lastUsed;
    if (item.modified) return *item.modified;
    return std::numeric_limits<int64_t>::max();
}

// "**%1** safe" with the size in bold: the key's own markers become the styled text's.
QString boldFigure(const QString& text, const QString& figure) {
    // The text is escaped before the tags go in, otherwise the tags would be escaped as well.
    // Escaping leaves asterisks and %1 alone, so the marker is still found. A translation must
    // keep "**%1**" in one piece to get the bold size.
    QString styled = text.toHtmlEscaped();
    styled.replace(QStringLiteral("**%1**"), QStringLiteral("<b>%1</b>"));
    return styled.arg(figure.toHtmlEscaped());
}

}  // namespace

CleanupSort storedCleanupSort() {
    const Preferences preferences;
    const std::optional<QString> raw = preferences.text(QString::fromLatin1(kCleanupSortKey));
    if (!raw) return CleanupSort::size;
    // Text that matches no raw value falls back to size, just like a missing key.
    return fromRaw<CleanupSort>(raw->toStdString()).value_or(CleanupSort::size);
}

void storeCleanupSort(CleanupSort sort) {
    // The raw text is made here and captured by value, so the writer's task does not depend on
    // this call's variables.
    const QString raw = utf8Text(rawValue(sort));
    writeSettings(
        [raw](Preferences& preferences) { preferences.setValue(QString::fromLatin1(kCleanupSortKey), raw); });
}

QString cleanupQuery(const QString& search) {
    qsizetype start = 0;
    qsizetype end = search.size();
    while (start < end && isHorizontalSpaceChar(search.at(start))) ++start;
    while (end > start && isHorizontalSpaceChar(search.at(end - 1))) --end;
    // A search of blanks only ends with start equal to end and gives an empty query, which
    // visible() treats as no search.
    return search.mid(start, end - start).toLower();
}

QCollator titleCollator() {
    // Takes the default locale at the time of the call. Ranks a CleanupSource has already worked
    // out keep the order of the locale they were made with.
    QCollator collator{QLocale()};
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

// ---------------------------------------------------------------------------------------------------------
// The source list

CleanupSource::CleanupSource(std::vector<CleanupItem> items) : items_(std::move(items)) {
    // titles_ and paths_ run parallel to items_: the same index means the same item in all three.
    // Items must not be added, removed or reordered later without redoing them.
    titles_.reserve(items_.size());
    paths_.reserve(items_.size());
    for (const CleanupItem& item : items_) {
        titles_.push_back(QString::fromStdString(item.title).toLower());
        paths_.push_back(QString::fromStdString(item.path).toLower());
    }
    // Qualified because the member function of the same name hides the free one here.
    chipTotals_ = corvalen::chipTotals(items_);
}

const std::vector<int>& CleanupSource::nameRanks() const {
    // The ranks are worked out on the first sort by name and then reused, so a list that is never
    // sorted by name never pays for them.
    if (ranked_) return nameRanks_;
    // Sorting keys once per list: each comparison of a sort is then a comparison of bytes.
    const QCollator collator = titleCollator();
    std::vector<QCollatorSortKey> keys;
    keys.reserve(items_.size());
    for (const CleanupItem& item : items_)
        keys.push_back(collator.sortKey(QString::fromStdString(item.title)));
    std::vector<int> order(items_.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys[a].compare(keys[b]) < 0; });
    // The order is turned round into a rank per item index. "Item 10", "item 2", "Item 2" sort as
    // indexes 1, 2, 0; the first two compare equal and share rank 0, and the last gets 1, so
    // nameRanks_ is {1, 0, 0}.
    nameRanks_.assign(items_.size(), 0);
    int rank = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        if (i > 0 && keys[order[i - 1]].compare(keys[order[i]]) != 0) ++rank;
        nameRanks_[order[i]] = rank;
    }
    ranked_ = true;
    return nameRanks_;
}

std::vector<const CleanupItem*> CleanupSource::visible(const CleanupFilter& filter) const {
    const QString query = cleanupQuery(filter.search);
    // Holds indexes, not pointers, because the lower-cased texts and the name ranks are looked up
    // by index.
    std::vector<size_t> kept;
    kept.reserve(items_.size());
    for (size_t i = 0; i < items_.size(); ++i) {
        const CleanupItem& item = items_[i];
        if (filter.safety && *filter.safety != item.safety) continue;
        if (filter.category && *filter.category != item.category) continue;
        if (!query.isEmpty() && !titles_[i].contains(query) && !paths_[i].contains(query)) continue;
        kept.push_back(i);
    }
    // Each sort is stable, so items with equal keys keep their order from the source list.
    switch (filter.sort) {
        case CleanupSort::size:
            std::stable_sort(kept.begin(), kept.end(),
                             [this](size_t a, size_t b) { return items_[a].size > items_[b].size; });
            break;
        case CleanupSort::name: {
            const std::vector<int>& ranks = nameRanks();
            std::stable_sort(kept.begin(), kept.end(),
                             [&ranks](size_t a, size_t b) { return ranks[a] < ranks[b]; });
            break;
        }
        case CleanupSort::age:
            std::stable_sort(kept.begin(), kept.end(), [this](size_t a, size_t b) {
                return cleanupAgeKey(items_[a]) < cleanupAgeKey(items_[b]);
            });
            break;
    }
    std::vector<const CleanupItem*> visible;
    visible.reserve(kept.size());
    for (size_t i : kept) visible.push_back(&items_[i]);
    return visible;
}

// ---------------------------------------------------------------------------------------------------------
// Groups and chips

std::vector<std::string> CleanupGroup::paths() const {
    std::vector<std::string> paths;
    paths.reserve(items.size());
    for (const CleanupItem* item : items) paths.push_back(item->path);
    return paths;
}

std::vector<CleanupGroup> cleanupGroups(std::span<const CleanupItem* const> visible) {
    std::vector<CleanupGroup> groups;
    std::map<CleanupCategory, size_t> at;
    for (const CleanupItem* item : visible) {
        // The map holds each group's index in the vector, which stays right when the vector grows
        // and moves its groups. The index is groups.size() before the push, so it names the group
        // added next.
        auto [it, added] = at.try_emplace(item->category, groups.size());
        if (added) groups.push_back(CleanupGroup{item->category, {}, 0});
        groups[it->second].items.push_back(item);
    }
    // Totals wait until the groups are full, because nesting can only be judged over all of a
    // group's items. It is judged within one category: a 4 GB item inside a 10 GB item of another
    // category counts in both groups.
    for (CleanupGroup& group : groups)
        group.total = deNestedTotal(std::span<const CleanupItem* const>(group.items));
    sortByTotal(groups);
    return groups;
}

std::vector<ChipTotal> chipTotals(std::span<const CleanupItem> source) {
    std::map<CleanupCategory, std::vector<const CleanupItem*>> byCategory;
    // The pointers lead into the caller's span and are used only during this call.
    for (const CleanupItem& item : source) byCategory[item.category].push_back(&item);
    std::vector<ChipTotal> totals;
    totals.reserve(byCategory.size());
    for (const auto& [category, items] : byCategory)
        totals.push_back({category, deNestedTotal(std::span<const CleanupItem* const>(items))});
    sortByTotal(totals);
    return totals;
}

bool chipTextIsBlack(NamedColor color) {
    return color == NamedColor::yellow;
}

std::vector<const CleanupItem*> safeList(std::span<const CleanupItem> items) {
    std::vector<const CleanupItem*> safe;
    for (const CleanupItem& item : items)
        if (item.safety == Safety::safe && item.trashable) safe.push_back(&item);
    return safe;
}

std::set<std::string> pathsOf(std::span<const CleanupItem* const> items) {
    std::set<std::string> paths;
    // A set, so a path listed twice appears once.
    for (const CleanupItem* item : items) paths.insert(item->path);
    return paths;
}

// ---------------------------------------------------------------------------------------------------------
// The selection

SelectionFigures selectionFigures(std::span<const CleanupItem> selected) {
    SelectionFigures figures;
    std::vector<const CleanupItem*> trashable;
    for (const CleanupItem& item : selected) {
        ++figures.count;
        if (item.safety == Safety::review) ++figures.reviewCount;
        // Being movable to the Trash takes precedence: such an item counts as trashable even if it
        // has a command, and that command is not copied. An item with neither adds only to the
        // count, the bytes and perhaps the review count.
        if (item.trashable) {
            trashable.push_back(&item);
        } else if (item.command) {
            figures.commands.push_back(*item.command);
        }
    }
    figures.bytes = deNestedTotal(selected);
    figures.trashableCount = static_cast<int64_t>(trashable.size());
    // Summed afresh, as it cannot be derived from the total. With a 10 GB command-only folder and
    // a 4 GB trashable item inside it, bytes is 10 GB and trashableBytes is 4 GB.
    figures.trashableBytes = deNestedTotal(std::span<const CleanupItem* const>(trashable));
    return figures;
}

QString selectionCountLine(const SelectionFigures& figures) {
    return countText(kSelectedCount, figures.count).arg(bytes(figures.bytes));
}

QString selectionSafetyLine(const SelectionFigures& figures) {
    if (figures.reviewCount == 0) return Corvalen::tr("All safe — rebuilt automatically");
    return countText(kReviewCount, figures.reviewCount);
}

QString copyCommandsTitle(const SelectionFigures& figures) {
    return countText(kCopyCommands, static_cast<qint64>(figures.commands.size()));
}

QString moveToTrashTitle(const SelectionFigures& figures) {
    return countText(kMoveCount, figures.trashableCount);
}

QString commandsText(const SelectionFigures& figures) {
    QStringList lines;
    for (const std::string& command : figures.commands) lines.append(QString::fromStdString(command));
    return lines.join(QLatin1Char('\n'));
}

QString confirmTitle(const SelectionFigures& figures) {
    // Uses the trashable figures, not those of the whole selection, since command-only items stay
    // where they are.
    return countText(kCleanupConfirmTitle, figures.trashableCount).arg(bytes(figures.trashableBytes));
}

// ---------------------------------------------------------------------------------------------------------
// The summary

bool legendShown(double summaryWidth) {
    return summaryWidth >= kLegendWidth;
}

QString legendSafeText(int64_t safeTotal) {
    return boldFigure(Corvalen::tr("**%1** safe — rebuilds automatically"), bytes(safeTotal));
}

QString legendReviewText(int64_t reviewTotal) {
    return boldFigure(Corvalen::tr("**%1** review — your data or a re-download"), bytes(reviewTotal));
}

// The parameter is called total here because one named bytes would hide the bytes() function
// called below. The count is ignored when allShown is true.
QString cleanAllSafeTitle(int64_t total, int64_t count, bool allShown) {
    if (!allShown)
        return countText(QT_TRANSLATE_N_NOOP("Corvalen", "Clean All Safe · %lld items · %1"), count)
            .arg(bytes(total));
    return Corvalen::tr("Clean All Safe · %1").arg(bytes(total));
}

// ---------------------------------------------------------------------------------------------------------
// The row

std::optional<QString> rowDateText(const CleanupItem& item, double now) {
    const bool used = item.lastUsed.has_value();
    const std::optional<int64_t> seconds = used ? item.lastUsed : item.modified;
    // The date is chosen before it is checked, so a last use of 0 gives no text even when a
    // modification date exists.
    if (!seconds || *seconds < 1) return std::nullopt;
    const QString relative = RelativeDate::text(static_cast<double>(*seconds), now);
    if (used) return Corvalen::tr("used %1").arg(relative);
    if (item.project) return Corvalen::tr("project touched %1").arg(relative);
    return Corvalen::tr("modified %1").arg(relative);
}

std::vector<RowBadge> rowBadges(const CleanupItem& item, bool recommended) {
    std::vector<RowBadge> badges;
    const bool safe = item.safety == Safety::safe;
    // Only safe gets green; any other level gets orange.
    badges.push_back(
        {RowBadge::Kind::safety, label(item.safety), name(safe ? NamedColor::green : NamedColor::orange)});
    if (!item.trashable)
        badges.push_back({RowBadge::Kind::command, Corvalen::tr("Command"), QStringLiteral("accent")});
    if (recommended)
        badges.push_back({RowBadge::Kind::recommended, Corvalen::tr("Recommended"), name(NamedColor::green)});
    return badges;
}

QString keepTitle(bool kept) {
    return kept ? Corvalen::tr("Stop keeping") : Corvalen::tr("Keep — hide from suggestions");
}

QString keepNotice(const QString& name, bool kept) {
    return kept ? Corvalen::tr("%1 kept: hidden from suggestions").arg(name)
                : Corvalen::tr("%1 no longer kept: shown in suggestions again").arg(name);
}

std::vector<RowMenuEntry> rowMenu(const CleanupItem& item, bool kept) {
    using A = RowMenuEntry::Action;
    std::vector<RowMenuEntry> entries;
    // Asked once, so that the entries below agree with each other.
    const bool onDisk = isOnDisk(item.path);
    if (onDisk) {
        entries.push_back({A::quickLook, Corvalen::tr("Quick Look"), true});
        entries.push_back({A::reveal, Corvalen::tr("Reveal in Finder"), true});
    }
    if (item.command) entries.push_back({A::copyCommand, Corvalen::tr("Copy command"), true});
    // Stays in the menu but disabled when the item is not on disk, whereas Quick Look and Reveal
    // are left out. An absent item with a command thus has four entries: copy, map, divider and
    // keep.
    entries.push_back({A::showOnMap, Corvalen::tr("Show on Disk Map"), onDisk});
    entries.push_back({A::divider, QString(), true});
    entries.push_back({A::keep, keepTitle(kept), true});
    return entries;
}

QString rawText(RowMenuEntry::Action action) {
    using A = RowMenuEntry::Action;
    switch (action) {
        case A::quickLook:
            return QStringLiteral("quickLook");
        case A::reveal:
            return QStringLiteral("reveal");
        case A::copyCommand:
            return QStringLiteral("copyCommand");
        case A::showOnMap:
            return QStringLiteral("showOnMap");
        case A::divider:
            return QStringLiteral("divider");
        case A::keep:
            return QStringLiteral("keep");
    }
    // Reached only by a value outside the enumerators. Without a default case, compilers can warn
    // when a new action has no text.
    return QString();
}

// ---------------------------------------------------------------------------------------------------------
// Recently moved

std::vector<HistoryRow> historyRows(std::span<const TrashBatch> batches, double now) {
    std::vector<HistoryRow> rows;
    // Takes the batches from the front without sorting, so the caller must pass the newest first.
    // The minimum is needed because first() must not ask for more than the span holds.
    for (const TrashBatch& batch : batches.first(std::min(batches.size(), kHistoryRows))) {
        HistoryRow row;
        row.id = batch.id;
        row.countText =
            countText(kBatchCount, static_cast<qint64>(batch.entries.size())).arg(bytes(batch.size));
        // "Zadiridur" is a name; any other mover ("AI agent") is the engine's text.
        if (const std::optional<std::string> label = batch.label())
            row.badge = *label == Zadiridur::label ? utf8Text(*label) : kitText(*label);
        QStringList names;
        QStringList spoken;
        // At most three names are listed, while countText gives the full number: a batch of five
        // entries says 5 and names three.
        for (size_t i = 0; i < std::min<size_t>(3, batch.entries.size()); ++i) {
            names.append(lastPathComponent(batch.entries[i].path));
            spoken.append(spokenLastComponent(batch.entries[i].path));
        }
        row.names = names.join(QStringLiteral(", "));
        row.spokenNames = spoken.join(QStringLiteral(", "));
        row.dateText = RelativeDate::text(batch.date, now);
        rows.push_back(std::move(row));
    }
    return rows;
}

EmptyState emptyState(bool showKept) {
    if (showKept)
        return {Corvalen::tr("Nothing kept"), QStringLiteral("bookmark"),
                Corvalen::tr("Use the bookmark on a suggestion to keep it.")};
    return {Corvalen::tr("Nothing to clean here"), QStringLiteral("checkmark.seal"),
            Corvalen::tr("No suggestions match these filters.")};
}

}  // namespace corvalen
