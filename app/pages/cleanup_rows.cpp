/*
 * Flattens the cleanup groups and the history of moves into one list model for QML. reset turns a
 * Content into rows, and data dispatches each row by its kind to a function that answers the
 * roles. Every row caches one state flag; the change notices compare it with the live context and
 * announce only rows that differ. Collapsed groups and opened items are remembered by category and
 * path, apart from the rows, so they survive a reset. The context has to be set before a reset,
 * which reads it for the states.
 */
#include "pages/cleanup_rows.h"

#include <QVariantMap>

#include "notify/format.h"
#include "support/engine_texts.h"
#include "support/size_text.h"
#include "support/spoken_name.h"
#include "support/texts.h"
#include "views/inline_markdown.h"

namespace corvalen {

namespace {

// These texts are what the view receives as "kind", so a changed one must change in the QML too.
// The switch has no default, which lets the compiler warn when a new kind is left out.
QString rowKindText(CleanupRows::Kind kind) {
    switch (kind) {
        case CleanupRows::Kind::historyHeader:
            return QStringLiteral("historyHeader");
        case CleanupRows::Kind::history:
            return QStringLiteral("history");
        case CleanupRows::Kind::groupHeader:
            return QStringLiteral("groupHeader");
        case CleanupRows::Kind::item:
            return QStringLiteral("item");
        case CleanupRows::Kind::empty:
            return QStringLiteral("empty");
    }
    return QString();
}

// A null set counts as empty, which is how a context without a model reads.
bool inSet(const std::set<std::string>* set, const std::string& key) {
    return set && set->contains(key);
}

}  // namespace

// Starts with the same placeholder row that reset adds when there are no groups, so the model has
// a row before its first content.
CleanupRows::CleanupRows(QObject* parent) : QAbstractListModel(parent) {
    rows_.push_back(Row{Kind::empty});
}

// Announces nothing and leaves the cached states alone: a reset or one of the change notices has
// to follow for the view to catch up.
void CleanupRows::setContext(Context context) {
    context_ = std::move(context);
}

// Lays out the history first, then the groups. Two history entries and one open group of three
// items give seven rows: a header and two entries, then a header and three items.
void CleanupRows::reset(Content content) {
    std::vector<Row> rows;
    if (!content.history.empty()) {
        rows.push_back(Row{Kind::historyHeader});
        for (size_t i = 0; i < content.history.size(); ++i)
            rows.push_back(Row{Kind::history, static_cast<int>(i)});
    }
    // The current rows index into content_, so it may change only after the view knows that a
    // reset is under way.
    beginResetModel();
    content_ = std::move(content);
    for (size_t g = 0; g < content_.groups.size(); ++g) appendGroup(rows, static_cast<int>(g));
    // Depends on the groups alone: with history but no groups, the placeholder stands below the
    // history entries.
    if (content_.groups.empty()) rows.push_back(Row{Kind::empty});
    // Comes after content_ is replaced, because header and history rows look up their group or
    // entry there.
    for (Row& row : rows) row.state = currentState(row);
    rows_ = std::move(rows);
    endResetModel();
}

// The header is added even for a collapsed group, since it is the row that opens it again. Rows
// keep the group's index and, for items, a pointer into the content's source.
void CleanupRows::appendGroup(std::vector<Row>& rows, int group) const {
    const CleanupGroup& g = content_.groups[group];
    rows.push_back(Row{Kind::groupHeader, group});
    if (collapsed_.contains(g.category)) return;
    for (const CleanupItem* item : g.items) rows.push_back(Row{Kind::item, group, item});
}

// Goes by the group's items rather than the rows, so a collapsed group is judged in full. Two
// ticked out of three give false; a group with no items gives true.
bool CleanupRows::allSelected(const CleanupGroup& group) const {
    for (const CleanupItem* item : group.items)
        if (!inSet(context_.selection, item->path)) return false;
    return true;
}

// One flag with a meaning per kind: an item is ticked, a group is wholly ticked, a history entry
// is being undone. The remaining kinds have no state and stay false.
bool CleanupRows::currentState(const Row& row) const {
    switch (row.kind) {
        case Kind::item:
            return inSet(context_.selection, row.item->path);
        case Kind::groupHeader:
            return allSelected(content_.groups[row.index]);
        case Kind::history:
            return context_.undoing && context_.undoing(content_.history[row.index].id);
        default:
            return false;
    }
}

// Gives -1 when the category has no group in the current content; a collapsed group is still
// found.
int CleanupRows::headerRow(CleanupCategory category) const {
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].kind == Kind::groupHeader && content_.groups[rows_[i].index].category == category)
            return static_cast<int>(i);
    return -1;
}

// Changes the rows in place instead of resetting, so the rest of the list stays as the view has
// it.
void CleanupRows::setCollapsed(CleanupCategory category, bool collapsed) {
    if (collapsed == collapsed_.contains(category)) return;
    if (collapsed) {
        collapsed_.insert(category);
    } else {
        collapsed_.erase(category);
    }
    // The group may be filtered away now; it keeps its state for when it comes back.
    const int header = headerRow(category);
    if (header < 0) return;
    const int group = rows_[header].index;
    const auto count = static_cast<int>(content_.groups[group].items.size());
    if (count > 0) {
        if (collapsed) {
            // Qt takes an inclusive last row, erase an exclusive end. With the header at row 4 and
            // three items, the notice says 5 to 7 and the erase covers 5 up to, but not including,
            // 8.
            beginRemoveRows({}, header + 1, header + count);
            rows_.erase(rows_.begin() + header + 1, rows_.begin() + header + 1 + count);
            endRemoveRows();
        } else {
            std::vector<Row> items;
            for (const CleanupItem* item : content_.groups[group].items) {
                Row row{Kind::item, group, item};
                // Worked out afresh, as the selection may have changed while these rows were out
                // of the list and got no refresh.
                row.state = currentState(row);
                items.push_back(row);
            }
            beginInsertRows({}, header + 1, header + count);
            rows_.insert(rows_.begin() + header + 1, items.begin(), items.end());
            endInsertRows();
        }
    }
    // The header's own row number still holds, because rows were added or removed only below it.
    const QModelIndex at = index(header);
    emit dataChanged(at, at, {ExpandedRole});
}

void CleanupRows::setExpanded(const std::string& path, bool expanded) {
    // The state is stored by path even if no such row is listed; a row that appears later then
    // reads it from expanded_.
    if (expanded == expanded_.contains(path)) return;
    if (expanded) {
        expanded_.insert(path);
    } else {
        expanded_.erase(path);
    }
    for (size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i].kind == Kind::item && rows_[i].item->path == path) {
            const QModelIndex at = index(static_cast<int>(i));
            emit dataChanged(at, at, {ExpandedRole});
        }
    }
}

// Announces changed rows in unbroken runs rather than one by one. If rows 3, 4, 5 and 8 changed,
// the view gets two signals, 3 to 5 and 8 to 8.
void CleanupRows::refreshStates(Kind kind, int role) {
    int first = -1;
    // The end is exclusive: reaching unchanged row 6 closes the run at 5. Without an open run
    // nothing is sent.
    auto flush = [&](int end) {
        if (first < 0) return;
        emit dataChanged(index(first), index(end - 1), {role});
        first = -1;
    };
    for (size_t i = 0; i < rows_.size(); ++i) {
        Row& row = rows_[i];
        const bool changed = row.kind == kind && currentState(row) != row.state;
        if (changed) {
            // The cached flag is updated before the signal, since the view may read the row while
            // handling it.
            row.state = !row.state;
            if (first < 0) first = static_cast<int>(i);
        } else {
            flush(static_cast<int>(i));
        }
    }
    // Closes a run that reaches the last row, which no unchanged row has ended.
    flush(static_cast<int>(rows_.size()));
}

// Two passes, because one flag shows through different roles: as the tick on an item, and as the
// wording of the button on a group header.
void CleanupRows::selectionChanged() {
    refreshStates(Kind::item, CheckedRole);
    refreshStates(Kind::groupHeader, ActionTitleRole);
}

void CleanupRows::undoingChanged() {
    // An undo's start or end changes only whether that entry's button is enabled.
    refreshStates(Kind::history, ActionEnabledRole);
}

// Read from the content, so a collapsed group still gives its paths, while items that a filter
// removed are not included. A category without a group gives an empty list.
std::vector<std::string> CleanupRows::groupPaths(CleanupCategory category) const {
    for (const CleanupGroup& group : content_.groups)
        if (group.category == category) return group.paths();
    return {};
}

CleanupRows::Kind CleanupRows::kind(int row) const {
    return row >= 0 && row < rowCount() ? rows_[row].kind : Kind::empty;
}

QString CleanupRows::key(int row) const {
    // A row out of range makes an invalid index, for which data returns nothing, so the key comes
    // out empty.
    return data(index(row), KeyRole).toString();
}

int CleanupRows::rowOf(const QString& key) const {
    for (int i = 0; i < rowCount(); ++i)
        if (this->key(i) == key) return i;
    return -1;
}

// The list is flat: a valid parent is itself a row and has no children.
int CleanupRows::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant CleanupRows::data(const QModelIndex& index, int role) const {
    // Turns away invalid indexes, those of another model and those with a parent before rows_ is
    // accessed.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const Row& row = rows_[index.row()];
    if (role == KindRole) return rowKindText(row.kind);
    // Rows that name no file read as they show.
    if (role == SpokenTitleRole && row.kind != Kind::item) role = TitleRole;
    // History entries are left out of this fallback because they bring a spoken form of their
    // names; the role is rewritten before the dispatch, so the other kinds need no case for it.
    if (role == SpokenSubtitleRole && row.kind != Kind::item && row.kind != Kind::history)
        role = SubtitleRole;
    switch (row.kind) {
        case Kind::item:
            return itemData(*row.item, row, role);
        case Kind::groupHeader:
            return groupData(content_.groups[row.index], row, role);
        case Kind::history:
            return historyData(content_.history[row.index], row, role);
        case Kind::historyHeader:
            if (role == TitleRole) return Corvalen::tr("Recently moved to Trash");
            if (role == KeyRole) return QStringLiteral("history");
            return {};
        case Kind::empty:
            return emptyData(role);
    }
    return {};
}

QVariant CleanupRows::itemData(const CleanupItem& item, const Row& row, int role) const {
    switch (role) {
        case KeyRole:
            return QString::fromStdString(item.path);
        case TitleRole:
            return localizedTitle(item);
        case SubtitleRole:
            return QString::fromStdString(Format::shortPath(item.path, context_.home));
        case SymbolRole:
            return utf8Text(symbol(item.category));
        case ColorRole:
            return name(color(item.category));
        case SizeTextRole:
            // A non-empty shared text takes the place of the plain size.
            if (QString shared = sharedText(item.size, item.sharedWith); !shared.isEmpty()) return shared;
            return bytes(item.size);
        case DateTextRole:
            return rowDateText(item, context_.now).value_or(QString());
        case CheckedRole:
            // The cached flag, not the live selection, so a read agrees with what was last
            // announced.
            return row.state;
        case CheckableRole:
            // A kept item is never among the selected suggestions: a tick there would select nothing.
            return !content_.showKept;
        case ExpandedRole:
            return expanded_.contains(item.path);
        case BadgesRole: {
            QVariantList badges;
            for (const RowBadge& badge : rowBadges(item, inSet(context_.recommended, item.path))) {
                badges.append(QVariantMap{{QStringLiteral("kind"), static_cast<int>(badge.kind)},
                                          {QStringLiteral("text"), badge.text},
                                          {QStringLiteral("color"), badge.color}});
            }
            return badges;
        }
        case DetailRole:
            // Both forms of the detail come from the same text with the same markup options, so
            // they keep the same wording.
            return InlineMarkdown::toPlain(kitText(item.detail), InlineMarkdown::boldAndCode());
        case DetailHtmlRole:
            return InlineMarkdown::toHtml(kitText(item.detail), InlineMarkdown::boldAndCode());
        case ProjectTextRole:
            if (!item.project) return QString();
            return Corvalen::tr("Project: %1")
                .arg(QString::fromStdString(Format::shortPath(*item.project, context_.home)));
        case CommandRole:
            return item.command ? QString::fromStdString(*item.command) : QString();
        case MenuRole: {
            QVariantList menu;
            // The entries depend on whether the path is on the Keep list. Each action text is what
            // the view passes back to the page's perform.
            for (const RowMenuEntry& entry : rowMenu(item, inSet(context_.keep, item.path))) {
                menu.append(QVariantMap{{QStringLiteral("action"), rawText(entry.action)},
                                        {QStringLiteral("title"), entry.title},
                                        {QStringLiteral("enabled"), entry.enabled}});
            }
            return menu;
        }
        case AccessibleNameRole:
            return Corvalen::tr("Select %1").arg(spokenTitle(item));
        case SpokenTitleRole:
            return spokenTitle(item);
        case SpokenSubtitleRole:
            return spokenName(Format::shortPath(item.path, context_.home));
        default:
            return {};
    }
}

QVariant CleanupRows::groupData(const CleanupGroup& group, const Row& row, int role) const {
    switch (role) {
        case KeyRole:
            return utf8Text(rawValue(group.category));
        case TitleRole:
            return localized(group.category);
        case SymbolRole:
            return utf8Text(symbol(group.category));
        case ColorRole:
            return name(color(group.category));
        case CountTextRole:
            // Counts the whole group, so the number stays the same when its rows are collapsed.
            return countText(QT_TRANSLATE_N_NOOP("Corvalen", "%lld"),
                             static_cast<qint64>(group.items.size()));
        case SizeTextRole:
            return bytes(group.total);
        case ExpandedRole:
            return !collapsed_.contains(group.category);
        case ActionTitleRole:
            // Matches what the page's selectAll will do: it deselects only when every item of the
            // group is selected.
            return row.state ? Corvalen::tr("Deselect") : Corvalen::tr("Select all");
        case ActionShownRole:
            // As with the rows' ticks: kept items are never among the selected suggestions.
            return !content_.showKept;
        case ActionEnabledRole:
            return true;
        default:
            return {};
    }
}

QVariant CleanupRows::historyData(const HistoryRow& history, const Row& row, int role) const {
    switch (role) {
        case KeyRole:
            return QString::fromStdString(history.id);
        case TitleRole:
            return history.countText;
        case SubtitleRole:
            return history.names;
        case SpokenSubtitleRole:
            return history.spokenNames;
        case BadgeRole:
            // An entry without a badge gives an empty string rather than an invalid value, so the
            // view gets text either way.
            return history.badge.value_or(QString());
        case ColorRole:
            return name(NamedColor::purple);
        case DateTextRole:
            return history.dateText;
        case ActionTitleRole:
            return Corvalen::tr("Undo");
        case ActionShownRole:
            return true;
        case ActionEnabledRole:
            // An undo already running would only find nothing left to put back.
            return !row.state;
        default:
            return {};
    }
}

QVariant CleanupRows::emptyData(int role) const {
    // The wording depends on which view is empty, the suggestions or the Kept list.
    const EmptyState state = emptyState(content_.showKept);
    switch (role) {
        case KeyRole:
            return QStringLiteral("empty");
        case TitleRole:
            return state.title;
        case SubtitleRole:
            return state.description;
        case SymbolRole:
            return state.symbol;
        default:
            return {};
    }
}

// QML delegates reach a role by these names, so a new role needs an entry here, and renaming one
// breaks the bindings that use it. The color goes out as a name, hence "colorName".
QHash<int, QByteArray> CleanupRows::roleNames() const {
    return {
        {KindRole, "kind"},
        {KeyRole, "key"},
        {TitleRole, "title"},
        {SubtitleRole, "subtitle"},
        {SymbolRole, "symbol"},
        {ColorRole, "colorName"},
        {CountTextRole, "countText"},
        {SizeTextRole, "sizeText"},
        {DateTextRole, "dateText"},
        {CheckedRole, "checked"},
        {CheckableRole, "checkable"},
        {ExpandedRole, "expanded"},
        {BadgesRole, "badges"},
        {DetailRole, "detail"},
        {DetailHtmlRole, "detailHtml"},
        {ProjectTextRole, "projectText"},
        {CommandRole, "command"},
        {MenuRole, "menu"},
        {ActionTitleRole, "actionTitle"},
        {ActionShownRole, "actionShown"},
        {ActionEnabledRole, "actionEnabled"},
        {AccessibleNameRole, "accessibleName"},
        {BadgeRole, "badge"},
        {SpokenTitleRole, "spokenTitle"},
        {SpokenSubtitleRole, "spokenSubtitle"},
    };
}

}  // namespace corvalen
