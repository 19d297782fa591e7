/*
 * Feeds the History page: one scope object filters scans and cleanups to the chosen time range,
 * and the two chart models derive their axes, marks and points from it. The scope refreshes on
 * scanner and trash signals, on a new range and when the clock moves entries out of the window,
 * then emits a change that makes the charts rebuild. The growing-folders list works apart from the
 * scope and copies its trends straight from the scanner. Each model updates its fields before it
 * notifies, since the getters read those fields directly.
 */
#include "pages/history_models.h"

#include <QPointF>
#include <QVariantMap>

#include <algorithm>
#include <climits>
#include <cmath>

#include "app_model.h"
#include "notify/format.h"
#include "support/preferences.h"
#include "support/settings_writer.h"
#include "support/size_text.h"
#include "support/spoken_name.h"
#include "support/view_texts.h"

namespace corvalen {
namespace {

// Three marks labelled "1 GB" come out with zero, one and two zero-width spaces appended, which
// look alike but compare as different.
QVariantList markList(const std::vector<usage_chart::Mark>& marks) {
    // The chart's category axis keeps one mark per label: a repeated label gets invisible spaces.
    QVariantList list;
    QStringList seen;
    for (const usage_chart::Mark& mark : marks) {
        QString label = mark.label;
        while (seen.contains(label)) label += QChar(0x200B);
        seen << label;
        list.append(QVariantMap{{QStringLiteral("value"), mark.value}, {QStringLiteral("label"), label}});
    }
    return list;
}

QVariantMap point(double x, double y) {
    return {{QStringLiteral("x"), x}, {QStringLiteral("y"), y}};
}

// Where `value` lies between the bounds, from 0 to 1: 15 within 10 to 30 gives 0.25. An empty or
// NaN span and a non-finite value give 0, so no division by zero reaches the chart.
double fraction(double value, double lower, double upper) {
    const double span = upper - lower;
    if (!(span > 0) || !std::isfinite(value)) return 0;
    return std::clamp((value - lower) / span, 0.0, 1.0);
}

}  // namespace

// --- HistoryScope ---

HistoryScope::HistoryScope(QObject* parent) : ModelPage(parent) {
    range_ = history_range::stored(Preferences());
    // Checks the window once a minute. The timer is started in attach, as followClock has nothing
    // to do without a model.
    clockTimer_.setInterval(60'000);
    connect(&clockTimer_, &QTimer::timeout, this, &HistoryScope::followClock);
}

void HistoryScope::attach(AppModel* model) {
    if (model)
        clockTimer_.start();
    else
        clockTimer_.stop();
    if (model) {
        watch(model->scanner(), &ScanController::historyChanged, this, &HistoryScope::refresh);
        // The report matters as well as the history, because capacity() reads the disk size from
        // it.
        watch(model->scanner(), &ScanController::reportChanged, this, &HistoryScope::refresh);
        watch(model->trash(), &TrashCoordinator::allBatchesChanged, this, &HistoryScope::refresh);
    }
    // Also runs without a model: it then empties both lists and tells the charts, so nothing of
    // the former model stays on show.
    refresh();
}

void HistoryScope::setRange(HistoryRange range) {
    if (range == range_) return;
    range_ = range;
    // Turned into text here and captured by value, so the stored setting does not depend on later
    // changes to range_.
    const QString raw = history_range::raw(range);
    writeSettings([raw](Preferences& preferences) {
        preferences.setValue(QString::fromLatin1(history_range::kSettingKey), raw);
    });
    // Sent before the refresh: listeners can reread texts that depend on the range, and the
    // filtered data follows with changed().
    emit rangeChanged();
    refresh();
}

// Text that names no range is ignored and the current range stays.
void HistoryScope::setRangeText(const QString& raw) {
    if (const std::optional<HistoryRange> range = history_range::fromRaw(raw)) setRange(*range);
}

QVariantList HistoryScope::ranges() const {
    QVariantList list;
    for (HistoryRange range : allCases<HistoryRange>())
        list.append(QVariantMap{{QStringLiteral("key"), history_range::raw(range)},
                                {QStringLiteral("title"), history_range::shortText(range)},
                                {QStringLiteral("spoken"), history_range::spokenText(range)}});
    return list;
}

// Has no value until the scanner holds a report.
std::optional<int64_t> HistoryScope::capacity() const {
    if (!model() || !model()->scanner()->report()) return std::nullopt;
    return model()->scanner()->report()->disk.total;
}

void HistoryScope::refresh() {
    entries_.clear();
    cleanups_.clear();
    if (model()) {
        // A single reading of the clock serves both lists and day_, so scans and cleanups are cut
        // at the same instant and followClock compares with the day they were built for.
        const double now = model()->now();
        entries_ = history_range::entriesIn(model()->scanner()->history(), range_, now);
        cleanups_ = history_range::batchesIn(model()->trash()->allBatches(), range_, now);
        day_ = usage_chart::startOfDay(now);
    }
    emit changed();
}

void HistoryScope::followClock() {
    if (!model()) return;
    const double now = model()->now();
    // The window only slides forward: what it holds can only shrink until a new scan or batch arrives.
    const double start = history_range::windowStart(range_, now);
    // Looking at the first entry is enough while the entries run from oldest to newest; the
    // cleanups are searched in full and need no order.
    const bool left = (!entries_.empty() && entries_.front().date < start) ||
                      std::any_of(cleanups_.begin(), cleanups_.end(),
                                  [start](const TrashBatch& batch) { return batch.date < start; });
    // A new day refreshes even when nothing has left the window, so the charts rebuild their axes
    // with the new time.
    if (left || usage_chart::startOfDay(now) != day_) refresh();
}

// --- UsageChartModel ---

UsageChartModel::UsageChartModel(QObject* parent) : QObject(parent) {}

void UsageChartModel::setScope(HistoryScope* scope) {
    if (scope_ == scope) return;
    // Without this the former scope would go on triggering rebuilds of a chart that no longer
    // shows it.
    if (scope_) disconnect(scope_, nullptr, this, nullptr);
    scope_ = scope;
    if (scope_) {
        connect(scope_, &HistoryScope::changed, this, &UsageChartModel::rebuild);
        // The badge help and the empty text read the range straight from the scope, so a new range
        // has to make them be read again.
        connect(scope_, &HistoryScope::rangeChanged, this, &UsageChartModel::changed);
    }
    // Runs before scopeChanged, so a listener already finds the new scope's data.
    rebuild();
    emit scopeChanged();
}

const std::vector<HistoryEntry>& UsageChartModel::entries() const {
    // entries() returns a reference, so the empty list must outlive the call.
    static const std::vector<HistoryEntry> kNone;
    return scope_ ? scope_->entries() : kNone;
}

// The steps build on each other: the day totals feed the x axis, the axis gives the extent and
// band for the x marks, and the y domain gives the y marks. The selection comes last, since its
// popover needs the new entries and totals.
void UsageChartModel::rebuild() {
    dayTotals_ = usage_chart::dayTotals(scope_ ? scope_->cleanups() : std::vector<TrashBatch>{});
    const double now = scope_ && scope_->model() ? scope_->model()->now() : 0;
    usage_chart::XAxis axis = usage_chart::xAxis(entries(), dayTotals_, now);
    xExtent_ = axis.extent;
    cleanupDates_ = std::move(axis.cleanups);
    cleanupHelps_.clear();
    // The axis refers to days by their position in dayTotals_, so the helps must be built from the
    // same totals that were passed to xAxis.
    for (size_t index : axis.shownDays) cleanupHelps_ << usage_chart::cleanupHelp(dayTotals_[index]);
    yDomain_ = usage_chart::yDomain(entries());
    xMarks_ = markList(usage_chart::xMarks(axis.band, xExtent_));
    yMarks_ = markList(usage_chart::gigabyteMarks(yDomain_, 4));
    emit changed();
    // Looks the date up again, because the index found earlier may now point at a different entry
    // or past the end.
    select(selectedDate_);
}

QString UsageChartModel::usedText() const {
    // The last entry is taken as the newest, as in newestPosition.
    return entries().empty() ? QString() : bytes(entries().back().used);
}

QString UsageChartModel::capacityText() const {
    const std::optional<int64_t> capacity = scope_ ? scope_->capacity() : std::nullopt;
    return capacity ? usage_chart::capacityText(*capacity) : QString();
}

QString UsageChartModel::badgeText() const {
    const std::optional<int64_t> delta = usage_chart::change(entries());
    return delta ? usage_chart::signedBytes(*delta) : QString();
}

bool UsageChartModel::badgeGreen() const {
    // A missing change is read as 0 here; badgeText is empty in that case.
    return usage_chart::shrankOrSame(usage_chart::change(entries()).value_or(0));
}

QString UsageChartModel::badgeHelp() const {
    return usage_chart::badgeHelp(scope_ ? scope_->range() : HistoryRange::all);
}

QString UsageChartModel::emptyText() const {
    return usage_chart::emptyText(count(), scope_ ? scope_->range() : HistoryRange::all);
}

QVariantList UsageChartModel::points() const {
    QVariantList list;
    for (const HistoryEntry& entry : entries())
        list.append(point(entry.date, usage_chart::gigabytes(entry.used)));
    return list;
}

// Scales a date and a size in GB to the plot's box, with y counted from the top: 6 within a domain
// of 0 to 8 gives 1 - 0.75 = 0.25. Values outside the axes land on the edge.
QPointF UsageChartModel::position(double x, double y) const {
    return {fraction(x, xExtent_.lower, xExtent_.upper), 1.0 - fraction(y, yDomain_.lower, yDomain_.upper)};
}

QVariantList UsageChartModel::cleanupPositions() const {
    QVariantList list;
    // Uses the same horizontal scale as position(), so cleanup marks line up with the scans.
    for (double date : cleanupDates_) list.append(fraction(date, xExtent_.lower, xExtent_.upper));
    return list;
}

QPointF UsageChartModel::newestPosition() const {
    if (entries().empty()) return {};
    return position(entries().back().date, usage_chart::gigabytes(entries().back().used));
}

QPointF UsageChartModel::selectedPosition() const {
    // The bounds check matters during a rebuild: changed() goes out before select() runs, so
    // selected_ can still be an index into the former, longer list.
    if (!selected_ || *selected_ >= entries().size()) return {};
    const HistoryEntry& entry = entries()[*selected_];
    return position(entry.date, usage_chart::gigabytes(entry.used));
}

// Turns a place across the plot back into a date: 0.25 on an extent of 100 to 200 gives 125.
// Places beyond the edges count as the edge, and a non-finite one leaves the selection alone.
void UsageChartModel::pointAt(double fraction) {
    if (!std::isfinite(fraction)) return;
    select(xExtent_.lower + std::clamp(fraction, 0.0, 1.0) * (xExtent_.upper - xExtent_.lower));
}

void UsageChartModel::clearSelection() {
    select(std::nullopt);
}

// Keeps the requested date as well as the index found for it, so rebuild() can find the nearest
// scan again after the entries change. If no entry is found the selection is empty, but the date
// stays and can match once entries return.
void UsageChartModel::select(std::optional<double> date) {
    selectedDate_ = date;
    const std::optional<size_t> found = date ? usage_chart::nearest(entries(), *date) : std::nullopt;
    usage_chart::Popover popover =
        found ? usage_chart::popover(entries(), *found, dayTotals_) : usage_chart::Popover{};
    // Also true when the same index is found again, because its popover may have new contents.
    // Silent only when nothing was selected before and nothing is now.
    const bool notify = found || selected_;
    selected_ = found;
    popover_ = std::move(popover);
    if (notify) emit selectionChanged();
}

// Centres the popover on the anchor and keeps it inside the bounds. With width 40 and bounds 100,
// an anchor at 90 wants 70 and gets 60; one at 10 wants -10 and gets 0. A popover wider than the
// bounds starts at 0.
double UsageChartModel::popoverX(double anchor, double width, double bounds) {
    const double left = anchor - width / 2;
    if (!std::isfinite(left)) return 0;
    return std::max(0.0, std::min(left, bounds - width));
}

// --- ClutterChartModel ---

ClutterChartModel::ClutterChartModel(QObject* parent) : QObject(parent) {}

void ClutterChartModel::setScope(HistoryScope* scope) {
    if (scope_ == scope) return;
    if (scope_) disconnect(scope_, nullptr, this, nullptr);
    scope_ = scope;
    // rangeChanged is not connected: nothing computed in rebuild() reads the range itself, and the
    // refresh after a new range sends changed().
    if (scope_) connect(scope_, &HistoryScope::changed, this, &ClutterChartModel::rebuild);
    rebuild();
    emit scopeChanged();
}

void ClutterChartModel::rebuild() {
    // Declared ahead of the reference below, which may be bound to it for the rest of the
    // function.
    const std::vector<HistoryEntry> none;
    const std::vector<HistoryEntry>& entries = scope_ ? scope_->entries() : none;
    bands_ = history_cards::clutterBands(entries);
    const double now = scope_ && scope_->model() ? scope_->model()->now() : 0;
    // No cleanups are passed, so the axis is worked out from the scans and the current time.
    const usage_chart::XAxis axis = usage_chart::xAxis(entries, {}, now);
    xExtent_ = axis.extent;
    yDomain_ = history_cards::clutterDomain(bands_);
    xMarks_ = markList(usage_chart::xMarks(axis.band, xExtent_));
    // Asks for 5 marks, as clutterDomain does when it picks the step that the domain is rounded
    // to.
    yMarks_ = markList(usage_chart::gigabyteMarks(yDomain_, 5));
    emit changed();
}

QVariantList ClutterChartModel::reviewPoints() const {
    QVariantList list;
    for (const history_cards::ClutterBand& band : bands_) list.append(point(band.date, band.review));
    return list;
}

// Has the same order and length as reviewPoints, so points with equal positions in the two lists
// bound the Safe band of one scan.
QVariantList ClutterChartModel::topPoints() const {
    QVariantList list;
    for (const history_cards::ClutterBand& band : bands_) list.append(point(band.date, band.top));
    return list;
}

// --- GrowingFoldersModel ---

GrowingFoldersModel::GrowingFoldersModel(QObject* parent) : ModelListPage(parent) {}

void GrowingFoldersModel::attach(AppModel* model) {
    if (model) {
        watch(model->scanner(), &ScanController::growingFoldersChanged, this, &GrowingFoldersModel::reload);
        // New samples can change the card's state and progress but not the rows, so the list is
        // not reset for them.
        watch(model->scanner(), &ScanController::folderSamplesChanged, this,
              &GrowingFoldersModel::stateChanged);
        watch(model, &AppModel::scheduleChanged, this, &GrowingFoldersModel::stateChanged);
    }
    reload();
}

void GrowingFoldersModel::reload() {
    beginResetModel();
    // The list keeps its own copy, replaced between the two reset calls, so rowCount() and data()
    // agree with what the views were last told.
    trends_ = model() ? model()->scanner()->growingFolders() : std::vector<FolderTrend>{};
    endResetModel();
    // Sent after the new trends are in place, because state() depends on how many there are.
    emit stateChanged();
}

int GrowingFoldersModel::sampleCount() const {
    // Limited before the cast, so a huge count cannot turn into a negative int.
    return model() ? static_cast<int>(std::min<size_t>(model()->scanner()->folderSamples().size(), INT_MAX))
                   : 0;
}

history_cards::GrowingState GrowingFoldersModel::state() const {
    return history_cards::growingState(sampleCount(), static_cast<int>(trends_.size()));
}

QString GrowingFoldersModel::stateText() const {
    switch (state()) {
        case history_cards::GrowingState::collecting:
            return QStringLiteral("collecting");
        case history_cards::GrowingState::stable:
            return QStringLiteral("stable");
        case history_cards::GrowingState::growing:
            return QStringLiteral("growing");
    }
    return QString();
}

bool GrowingFoldersModel::showsScheduleButton() const {
    // Kept in a local because the string view below points into its bytes. Without a model the
    // schedule reads as "off" and the sample count as 0, so the button is offered.
    const QByteArray raw = model() ? model()->scheduleText().toLatin1() : QByteArray("off");
    const auto schedule =
        fromRaw<Preferences::Schedule>(std::string_view(raw.constData(), size_t(raw.size())));
    // Schedule text that is not recognised counts as off.
    return history_cards::offersSchedule(state(), schedule.value_or(Preferences::Schedule::off));
}

int GrowingFoldersModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(trends_.size());
}

QVariant GrowingFoldersModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const FolderTrend& trend = trends_[static_cast<size_t>(index.row())];
    const QString path = QString::fromStdString(trend.path);
    switch (role) {
        case PathRole:
            return path;
        case NameRole:
            return history_cards::trendName(path);
        case ShortPathRole:
            return model() ? QString::fromStdString(Format::shortPath(trend.path, model()->home())) : path;
        case DeltaRole:
            return history_cards::trendDelta(trend.delta);
        case PerWeekRole:
            return history_cards::trendPerWeek(trend.perWeek);
        case SparkRole: {
            QVariantList points;
            // Computed from the series on every read and not cached, so it cannot fall behind the
            // trends.
            for (const QPointF& p : history_cards::sparkline(trend.series)) points.append(p);
            return points;
        }
        case SpokenNameRole:
            return spokenFolderName(trend.path);
        case SpokenPathRole:
            // Shortening needs the model's home folder; without a model the full path is spoken.
            return spokenName(model() ? Format::shortPath(trend.path, model()->home()) : trend.path);
        default:
            return {};
    }
}

void GrowingFoldersModel::showOnMap(int row) {
    // The row comes from the caller and may be out of date after a reload, so it is checked
    // against the current rows; a row out of range does nothing.
    if (model() && row >= 0 && row < rowCount()) model()->showOnMap(trends_[static_cast<size_t>(row)].path);
}

void GrowingFoldersModel::reveal(int row) {
    if (model() && row >= 0 && row < rowCount()) model()->revealPath(trends_[static_cast<size_t>(row)].path);
}

// These names are how QML delegates reach the roles, so renaming one means changing the delegates
// too.
QHash<int, QByteArray> GrowingFoldersModel::roleNames() const {
    return {{PathRole, "path"},
            {NameRole, "name"},
            {ShortPathRole, "shortPath"},
            {DeltaRole, "deltaText"},
            {PerWeekRole, "perWeekText"},
            {SparkRole, "spark"},
            {SpokenNameRole, "spokenName"},
            {SpokenPathRole, "spokenPath"}};
}

}  // namespace corvalen
