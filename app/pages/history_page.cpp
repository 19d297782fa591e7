/*
 * Feeds the History page's header, tiles and event list from a HistoryScope. Both classes
 * recompute everything when the scope signals a change and cache the results for their getters.
 * The timeline works in two stages: rebuild() copies the scope's data and derives events from it,
 * then lay() turns the shown events into rows. The trash coordinator's signals take a shorter path
 * that repaints the cleanup rows' Undo state without laying the list out again.
 */
#include "pages/history_page.h"

#include <QVariantMap>

#include <algorithm>

#include "app_model.h"
#include "pages/overview_figures.h"
#include "support/texts.h"

namespace corvalen {

// --- HistorySummary ---

HistorySummary::HistorySummary(QObject* parent) : QObject(parent) {
    // Fills the texts and tiles from empty data, so bindings have values to read before a scope is
    // set.
    rebuild();
}

void HistorySummary::setScope(HistoryScope* scope) {
    if (scope_ == scope) return;
    // Drops every connection from the old scope to this object; otherwise its changes would still
    // trigger rebuilds here.
    if (scope_) disconnect(scope_, nullptr, this, nullptr);
    scope_ = scope;
    if (scope_) {
        connect(scope_, &HistoryScope::changed, this, &HistorySummary::rebuild);
        connect(scope_, &HistoryScope::rangeChanged, this, &HistorySummary::rebuild);
    }
    // Rebuilds before scopeChanged goes out, so a handler of that signal already reads the new
    // scope's values.
    rebuild();
    emit scopeChanged();
}

void HistorySummary::rebuild() {
    // Named empty vectors let the conditionals below yield references on both sides; a temporary
    // in their place would make each call copy the scope's vector.
    const std::vector<HistoryEntry> noEntries;
    const std::vector<TrashBatch> noCleanups;
    const AppModel* model = scope_ ? scope_->model() : nullptr;
    const HistoryRange range = scope_ ? scope_->range() : HistoryRange::all;
    // Counts the scanner's whole history, while the tiles get just the entries within the range.
    const size_t recorded = model ? model->scanner()->history().size() : 0;
    tiles_ =
        history_summary::tiles(scope_ ? scope_->entries() : noEntries,
                               scope_ ? scope_->cleanups() : noCleanups, range, model ? model->now() : 0);
    subtitle_ = history_summary::subtitle(recorded, range);
    scansRecorded_ =
        history_summary::scansRecorded(recorded, model ? model->scanner()->unreadableRecords() : 0);
    recordsProblem_ = model ? model->scanner()->recordsProblems().join(QLatin1Char('\n')) : QString();
    emit changed();
}

QVariantList HistorySummary::tiles() const {
    QVariantList list;
    for (const history_summary::Tile& tile : tiles_)
        list.append(QVariantMap{{QStringLiteral("title"), tile.title},
                                {QStringLiteral("value"), tile.value},
                                {QStringLiteral("caption"), tile.caption},
                                {QStringLiteral("tone"), tile.tone},
                                {QStringLiteral("symbol"), tile.symbol},
                                {QStringLiteral("actionable"), tile.actionable}});
    return list;
}

void HistorySummary::activateTile(int index) {
    // Matches the tile by position, so this number must change together with the order
    // history_summary::tiles returns.
    if (index != 1 || !scope_ || !scope_->model()) return;
    scope_->model()->openCleanup(std::nullopt, std::nullopt);
}

bool HistorySummary::tilesInOneRow(double width) const {
    return overview::tilesInOneRow(width);
}

// --- HistoryTimeline ---

HistoryTimeline::HistoryTimeline(QObject* parent) : QAbstractListModel(parent) {}

void HistoryTimeline::setScope(HistoryScope* scope) {
    if (scope_ == scope) return;
    if (scope_) disconnect(scope_, nullptr, this, nullptr);
    scope_ = scope;
    if (scope_) {
        connect(scope_, &HistoryScope::changed, this, &HistoryTimeline::rebuild);
        // The coordinator is reached through the app model, which the scope may get or change
        // after it was set here. followTrash() ends in rebuild(), so this one connection also
        // refreshes the rows.
        connect(scope_, &HistoryScope::modelChanged, this, &HistoryTimeline::followTrash);
    }
    followTrash();
    emit scopeChanged();
}

void HistoryTimeline::followTrash() {
    TrashCoordinator* trash = scope_ && scope_->model() ? scope_->model()->trash() : nullptr;
    // Reconnects just when the coordinator differs. Connecting again to the same one would run
    // each slot twice per signal.
    if (trash != trash_) {
        if (trash_) disconnect(trash_, nullptr, this, nullptr);
        trash_ = trash;
        if (trash_) {
            connect(trash_, &TrashCoordinator::batchesChanged, this, &HistoryTimeline::recentChanged);
            connect(trash_, &TrashCoordinator::undoingChanged, this, &HistoryTimeline::undoingChanged);
        }
    }
    rebuild();
}

void HistoryTimeline::rebuild() {
    // Events hold indexes into these two copies, so all three are replaced together. Keeping the
    // copies also lets showAll() call lay() later without asking the scope again.
    entries_ = scope_ ? scope_->entries() : std::vector<HistoryEntry>{};
    cleanups_ = scope_ ? scope_->cleanups() : std::vector<TrashBatch>{};
    events_ = history_timeline::events(entries_, cleanups_);
    recent_ = recentIds();
    lay();
}

void HistoryTimeline::lay() {
    using history_timeline::Event;
    const double now = scope_ && scope_->model() ? scope_->model()->now() : 0;
    // The cut comes before the grouping, so the limit counts events and the day headers come on
    // top. Three shown events over two days make five lines.
    const std::vector<Event> shown(
        events_.begin(),
        events_.begin() + static_cast<ptrdiff_t>(history_timeline::shownCount(events_.size(), showAll_)));
    std::vector<Line> lines;
    for (const history_timeline::Day& day : history_timeline::days(shown)) {
        Line header;
        // The shortest exact form of the number keeps different day starts apart and gives a day
        // the same key at each layout, so rowOf() can find it again after a reset.
        header.key = QStringLiteral("d") + QString::number(day.start, 'g', QLocale::FloatingPointShortest);
        header.row.title = history_timeline::dayHeader(day.start, now);
        lines.push_back(std::move(header));
        for (size_t index : day.events) {
            // Two steps of indexing: the day's index points into `shown`, and event.index points
            // into entries_ or cleanups_ depending on the kind.
            const Event& event = shown[index];
            Line line;
            line.key = history_timeline::eventId(event, cleanups_);
            if (event.kind == Event::Kind::scan) {
                line.kind = Line::Kind::scan;
                line.row = history_timeline::scanRow(entries_[event.index], event.delta);
            } else {
                line.kind = Line::Kind::cleanup;
                line.row = history_timeline::cleanupRow(cleanups_[event.index]);
                line.batch = cleanups_[event.index].id;
            }
            lines.push_back(std::move(line));
        }
    }
    // The lines are complete before the reset starts, so views never meet a half-built list.
    // eventsChanged follows the reset so that its handlers see the new rows.
    beginResetModel();
    lines_ = std::move(lines);
    endResetModel();
    emit eventsChanged();
}

int HistoryTimeline::shownCount() const {
    return static_cast<int>(history_timeline::shownCount(events_.size(), showAll_));
}

QString HistoryTimeline::showAllText() const {
    return countText(QT_TRANSLATE_N_NOOP("Corvalen", "Show all %lld events"), eventCount());
}

void HistoryTimeline::showAll() {
    if (showAll_) return;
    // Must be read before the flag is set, because hasMore() depends on showAll_. If nothing was
    // cut, the rows stay as they are and the reset is skipped, but the flag still holds for later
    // rebuilds.
    const bool cut = hasMore();
    showAll_ = true;
    if (cut) lay();
}

void HistoryTimeline::undo(const QString& batch) {
    const std::string id = batch.toStdString();
    // Repeats the button's conditions because QML can pass any text, or a batch whose state has
    // changed since the press.
    if (!trash_ || !recent_.contains(id) || trash_->isUndoing(id)) return;
    trash_->undo(id);
}

// A row number holds until the next reset; the key is what outlasts it.
int HistoryTimeline::rowOf(const QString& key) const {
    const auto it =
        std::find_if(lines_.begin(), lines_.end(), [&key](const Line& line) { return line.key == key; });
    return it == lines_.end() ? -1 : static_cast<int>(it - lines_.begin());
}

std::set<std::string> HistoryTimeline::recentIds() const {
    std::set<std::string> ids;
    if (trash_)
        for (const TrashBatch& batch : trash_->batches()) ids.insert(batch.id);
    return ids;
}

void HistoryTimeline::recentChanged() {
    std::set<std::string> recent = recentIds();
    // Compared as sets, so a mere reordering of the batches repaints nothing. This adds no rows;
    // it refreshes the buttons of those already listed.
    if (recent == recent_) return;
    recent_ = std::move(recent);
    touchCleanups({UndoShownRole, UndoEnabledRole});
}

void HistoryTimeline::undoingChanged() {
    // Whether a batch is being undone is asked of the coordinator at each read, so there is no
    // cached state to update first.
    touchCleanups({UndoEnabledRole});
}

void HistoryTimeline::touchCleanups(const QList<int>& roles) {
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].kind != Line::Kind::cleanup) continue;
        // Model rows and lines_ match one to one. dataChanged leaves the views' rows in place,
        // unlike a reset.
        const QModelIndex at = index(static_cast<int>(i));
        emit dataChanged(at, at, roles);
    }
}

bool HistoryTimeline::undoShown(const Line& line) const {
    return line.kind == Line::Kind::cleanup && recent_.contains(line.batch);
}

bool HistoryTimeline::undoEnabled(const Line& line) const {
    // The coordinator is checked again because it can be destroyed while recent_ still holds its
    // ids.
    return undoShown(line) && trash_ && !trash_->isUndoing(line.batch);
}

int HistoryTimeline::rowCount(const QModelIndex& parent) const {
    // A flat list has no children, so a valid parent must report zero rows.
    return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

QVariant HistoryTimeline::data(const QModelIndex& index, int role) const {
    // Rejects invalid, out-of-range and foreign indexes, which keeps the unchecked access to
    // lines_ below within bounds.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const Line& line = lines_[static_cast<size_t>(index.row())];
    switch (role) {
        case KindRole:
            switch (line.kind) {
                case Line::Kind::day:
                    return QStringLiteral("day");
                case Line::Kind::scan:
                    return QStringLiteral("scan");
                case Line::Kind::cleanup:
                    return QStringLiteral("cleanup");
            }
            return {};
        case KeyRole:
            return line.key;
        case TitleRole:
            return line.row.title;
        case DetailRole:
            return line.row.detail;
        case SymbolRole:
            return line.row.symbol;
        case ToneRole:
            return line.row.tone;
        case AmountRole:
            return line.row.amount;
        case AmountToneRole:
            return line.row.amountTone;
        case TimeRole:
            return line.row.time;
        case BatchRole:
            return utf8Text(line.batch);
        case UndoShownRole:
            return undoShown(line);
        case UndoEnabledRole:
            return undoEnabled(line);
        case SpokenDetailRole:
            return line.row.spokenDetail;
        default:
            return {};
    }
}

QHash<int, QByteArray> HistoryTimeline::roleNames() const {
    // QML delegates bind to these names, so a renamed one must be changed there too.
    return {{KindRole, "kind"},
            {KeyRole, "key"},
            {TitleRole, "title"},
            {DetailRole, "detail"},
            {SymbolRole, "symbol"},
            {ToneRole, "tone"},
            {AmountRole, "amount"},
            {AmountToneRole, "amountTone"},
            {TimeRole, "time"},
            {BatchRole, "batch"},
            {UndoShownRole, "undoShown"},
            {UndoEnabledRole, "undoEnabled"},
            {SpokenDetailRole, "spokenDetail"}};
}

}  // namespace corvalen
