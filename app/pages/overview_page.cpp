/*
 * Turns the app model's report, history and cleanup digest into figures, texts and list rows for
 * QML. Data takes two routes: getters work from the model at the moment they are called, while the
 * list models and the chart are filled by refresh() and keep their content until it runs again.
 * attach() wires the model's signals accordingly. The file-type selection comes from two pieces of
 * pointer state, the hovered row and the donut angle, and has its own signal, so moving the
 * pointer does not make QML read the rest of the page again.
 */
#include "pages/overview_page.h"

#include <QDateTime>
#include <QPointF>
#include <QRectF>
#include <QVariantMap>

#include <utility>

#include "app_model.h"
#include "help/help_topics.h"
#include "support/engine_texts.h"
#include "support/named_colors.h"
#include "support/raw_values.h"
#include "support/size_text.h"
#include "support/spoken_name.h"
#include "support/texts.h"
#include "support/view_texts.h"

namespace corvalen {

namespace {

QVariantList ticksList(const std::vector<overview::ChartTick>& ticks) {
    QVariantList list;
    for (const auto& tick : ticks)
        list.append(
            QVariantMap{{QStringLiteral("value"), tick.value}, {QStringLiteral("label"), tick.label}});
    return list;
}

// The macro only marks the text for extraction and does not translate it, so the format goes to
// countText together with the number.
QString numberText(int64_t n) {
    return countText(QT_TRANSLATE_N_NOOP("Corvalen", "%lld"), n);
}

}  // namespace

// The order of the names here is a contract with refresh() and refreshTypeRows(), which push each
// row's values by position. A role added or moved here needs the same change there, or later
// values appear under the wrong names.
OverviewPage::OverviewPage(QObject* parent)
    : ModelPage(parent),
      tiles_({"title", "value", "caption", "tone", "symbol"}),
      recommendations_({"recommendationId", "symbol", "categoryTint", "sizeText", "title", "detail", "badge",
                        "kindTint", "buttonText", "buttonSymbol"}),
      changeRows_({"path", "name", "badge", "pathText", "change", "grew", "spokenName", "spokenPath"}),
      typeRows_({"kind", "name", "sizeText", "tone", "selected"}),
      hotspots_({"path", "rankText", "name", "sizeText", "pathText", "fraction", "key", "spokenName",
                 "spokenPath"}),
      categories_({"category", "symbol", "tone", "name", "countText", "totalText"}) {}

// A null model connects nothing, but refresh() still runs: with no model() every list is emptied
// and the chart dropped, so nothing of an earlier model stays on the page.
void OverviewPage::attach(AppModel* model) {
    if (model) {
        ScanController* scanner = model->scanner();
        watch(scanner, &ScanController::reportChanged, this, &OverviewPage::refresh);
        watch(scanner, &ScanController::historyChanged, this, &OverviewPage::refresh);
        // The digest is derived again whenever the report, the keep list or the removed paths change.
        watch(model, &AppModel::cleanupChanged, this, &OverviewPage::refresh);
        // These two affect only what getters work out on demand (the banner's state, the storage
        // subtitle, the as-scanned note), so announcing them is enough and no rows are rebuilt.
        watch(model, &AppModel::fullDiskAccessNowChanged, this, &OverviewPage::changed);
        watch(model, &AppModel::freedSinceScanChanged, this, &OverviewPage::changed);
    }
    refresh();
}

// segments() passes the scheme on at each call, so changed() alone brings the new colours. The
// early return spares QML a pointless read of every property tied to that signal.
void OverviewPage::setDark(bool dark) {
    if (dark == dark_) return;
    dark_ = dark;
    emit changed();
}

void OverviewPage::setAccessPermission(bool permission) {
    if (permission == accessPermission_) return;
    accessPermission_ = permission;
    emit changed();
}

// The guard for the report getters: once it is true, both the model and the scanner's report can
// be dereferenced. The model is tested first because the scanner is reached through it.
bool OverviewPage::hasReport() const {
    return model() && model()->scanner()->hasReport();
}

QString OverviewPage::headline() const {
    if (!hasReport()) return {};
    const ScanReport& report = *model()->scanner()->report();
    return overview::headline(overview::diskFigures(report.disk, report.scannedBytes).usedPercent);
}

QString OverviewPage::summary() const {
    if (!hasReport()) return {};
    const ScanReport& report = *model()->scanner()->report();
    return overview::summaryLine(report.disk, report.buckets);
}

bool OverviewPage::showsBanner() const {
    return hasReport() &&
           overview::showsAccessBanner(model()->scanner()->report()->disk.fullDiskAccess, accessPermission_);
}

bool OverviewPage::bannerGranted() const {
    return model() && model()->fullDiskAccessNow();
}

QString OverviewPage::storageTitle() const {
    return hasReport() ? overview::storageTitle(model()->scanner()->report()->disk) : QString();
}

QString OverviewPage::storageSubtitle() const {
    return hasReport()
               ? overview::storageSubtitle(model()->scanner()->report()->disk, model()->freedSinceScan())
               : QString();
}

QString OverviewPage::asScannedNote() const {
    return hasReport() ? overview::asScannedNote(model()->freedSinceScan()) : QString();
}

QVariantList OverviewPage::segments() const {
    QVariantList list;
    if (!hasReport()) return list;
    const ScanReport& report = *model()->scanner()->report();
    const auto figures = overview::diskFigures(report.disk, report.scannedBytes);
    for (const auto& segment : overview::storageSegments(report.buckets, figures, dark_)) {
        // Sizes go to QML as double, the number type of JavaScript, which holds whole bytes
        // exactly up to 2^53, about 9 PB.
        list.append(QVariantMap{{QStringLiteral("id"), segment.id},
                                {QStringLiteral("label"), segment.label},
                                {QStringLiteral("size"), static_cast<double>(segment.size)},
                                {QStringLiteral("color"), segment.color}});
    }
    return list;
}

double OverviewPage::diskTotal() const {
    return hasReport() ? static_cast<double>(model()->scanner()->report()->disk.total) : 0;
}

// Looks at the cleanup digest and not at the report. recommendationsTotalText() gives a text even
// for an empty list, so this is the test for whether there is something to show.
bool OverviewPage::hasRecommendations() const {
    return model() && !model()->cleanup().recommendations.empty();
}

QString OverviewPage::recommendationsTotalText() const {
    if (!model()) return {};
    return Corvalen::tr("Free up to %1")
        .arg(bytes(overview::recommendationsTotal(model()->cleanup().recommendations)));
}

QString OverviewPage::changesSubtitle() const {
    if (!hasReport()) return {};
    // The model's clock counts seconds and Qt wants milliseconds. Multiplying before the cast
    // keeps a fraction of a second: 1700000000.25 becomes 1700000000250.
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(model()->now() * 1000));
    return overview::changesSubtitle(model()->scanner()->report()->changes, now);
}

// The changes are optional even when there is a report. deltaText(), deltaGrew() and
// showsNoChangeText() go through this check before they dereference them.
bool OverviewPage::showsDelta() const {
    return hasReport() && model()->scanner()->report()->changes.has_value();
}

QString OverviewPage::deltaText() const {
    if (!showsDelta()) return {};
    return overview::signedBytes(model()->scanner()->report()->changes->usedDelta, true);
}

bool OverviewPage::deltaGrew() const {
    return showsDelta() && model()->scanner()->report()->changes->usedDelta >= 1;
}

// True only for a comparison that exists and lists no items; with no comparison at all it is
// false.
bool OverviewPage::showsNoChangeText() const {
    return showsDelta() && model()->scanner()->report()->changes->items.empty();
}

// Reads the stored chart and not the history, so points, ticks and axis ranges stay from one and
// the same computation.
QVariantList OverviewPage::chartPoints() const {
    QVariantList list;
    if (chart_)
        for (const QPointF& point : chart_->points) list.append(point);
    return list;
}

QVariantList OverviewPage::chartYTicks() const {
    return chart_ ? ticksList(chart_->yTicks) : QVariantList();
}

QVariantList OverviewPage::chartXTicks() const {
    return chart_ ? ticksList(chart_->xTicks) : QVariantList();
}

QVariantList OverviewPage::typeSlices() const {
    QVariantList list;
    if (!hasReport()) return list;
    for (const TypeTotal& row : overview::shownTypes(model()->scanner()->report()->types))
        list.append(QVariantMap{{QStringLiteral("kind"), static_cast<int>(row.kind)},
                                {QStringLiteral("size"), static_cast<double>(row.size)}});
    return list;
}

// The result is an index into the report's full list of types, not a row of the legend, so callers
// look it up in `types`. It is worked out at each call because a stored index could point to
// another type, or past the end, after a new report.
std::optional<size_t> OverviewPage::selectedRow() const {
    if (!hasReport()) return std::nullopt;
    return overview::selectedType(model()->scanner()->report()->types, hovered_, angle_);
}

int OverviewPage::selectedKind() const {
    const auto row = selectedRow();
    return row ? static_cast<int>(model()->scanner()->report()->types[*row].kind) : -1;
}

QString OverviewPage::typesCenterName() const {
    const auto row = selectedRow();
    if (!row) return Corvalen::tr("All data");
    return kitText(label(model()->scanner()->report()->types[*row].kind));
}

// With nothing selected this is the total of all types, which goes with the "All data" name; with
// no report it is a formatted zero and not an empty text.
QString OverviewPage::typesCenterSize() const {
    if (!hasReport()) return bytes(0);
    const auto& types = model()->scanner()->report()->types;
    const auto row = selectedRow();
    return bytes(row ? types[*row].size : overview::typesTotal(types));
}

// The share is of all types, including those the legend does not show, whereas the donut's
// geometry is measured against the shown rows only.
QString OverviewPage::typesCenterShare() const {
    const auto row = selectedRow();
    if (!row) return {};
    const auto& types = model()->scanner()->report()->types;
    return countText(QT_TRANSLATE_N_NOOP("Corvalen", "%lld%"),
                     overview::share(types[*row].size, overview::typesTotal(types)));
}

// Rebuilds everything that is stored, then emits the signals last, so that QML reading the getters
// in response finds the lists and the chart already up to date.
void OverviewPage::refresh() {
    const bool report = hasReport();
    // Holding the shared pointer keeps this report alive until the function ends, even if the
    // scanner replaces its own.
    const std::shared_ptr<const ScanReport> scan = report ? model()->scanner()->report() : nullptr;

    std::vector<QVariantList> rows;
    if (report) {
        const auto figures = overview::diskFigures(scan->disk, scan->scannedBytes);
        for (const auto& tile : overview::tiles(figures, scan->disk, model()->cleanup().safeTotal,
                                                model()->cleanup().reviewTotal))
            rows.push_back({tile.title, tile.value, tile.caption, tile.tint, tile.symbol});
    }
    tiles_.setRows(std::move(rows));

    // A vector that was moved from is valid but has unspecified content, so it is cleared before
    // each reuse.
    rows.clear();
    if (model()) {
        for (const Recommendation& rec : model()->cleanup().recommendations) {
            // The one split for badge, tint, button text and symbol: every kind other than safe
            // gets the orange look and the Review button.
            const bool safe = rec.kind == Recommendation::Kind::safe;
            rows.push_back({utf8Text(rec.id), utf8Text(symbol(rec.category)), name(color(rec.category)),
                            bytes(rec.size), localizedTitle(rec), localizedDetail(rec),
                            safe ? label(Safety::safe) : Corvalen::tr("Unused 6+ mo"),
                            name(safe ? NamedColor::green : NamedColor::orange),
                            safe ? Corvalen::tr("Clean up") : Corvalen::tr("Review"),
                            safe ? QStringLiteral("sparkles") : QStringLiteral("eye")});
        }
    }
    recommendations_.setRows(std::move(rows));

    rows.clear();
    if (report && scan->changes) {
        for (const auto& row : overview::changeRows(*scan->changes, model()->home()))
            rows.push_back({row.path, row.name, row.badge, row.pathText, row.change, row.grew, row.spokenName,
                            row.spokenPath});
    }
    changeRows_.setRows(std::move(rows));
    // The chart is drawn from the history, yet it is dropped when there is no report, like the
    // rest of the scan's figures.
    chart_ = report ? overview::usageChart(model()->scanner()->history()) : std::nullopt;

    rows.clear();
    if (report) {
        for (const auto& row : overview::hotspotRows(model()->hotspots(), model()->hidden(), model()->home()))
            rows.push_back({row.path, numberText(row.rank), row.name, row.sizeText, row.pathText,
                            row.fraction, row.key, row.spokenName, row.spokenPath});
    }
    hotspots_.setRows(std::move(rows));

    rows.clear();
    if (model()) {
        for (const auto& total : overview::categoryTotals(model()->cleanup().items))
            rows.push_back({utf8Text(rawValue(total.category)), utf8Text(symbol(total.category)),
                            name(color(total.category)), kitText(label(total.category)),
                            numberText(total.count), bytes(total.total)});
    }
    categories_.setRows(std::move(rows));

    refreshTypeRows();
    emit changed();
    // The selected kind and the centre texts depend on the report's types too, so they can change
    // here although neither the hover nor the angle did.
    emit typesSelectionChanged();
}

// The highlight is stored in the rows as a value, so each change of selection comes through here.
// With an unchanged report the number of rows stays the same, and moving the highlight from one
// kind to another touches just the `selected` role of those two rows.
void OverviewPage::refreshTypeRows() {
    std::vector<QVariantList> rows;
    if (hasReport()) {
        const int selected = selectedKind();
        for (const TypeTotal& row : overview::shownTypes(model()->scanner()->report()->types)) {
            const int kind = static_cast<int>(row.kind);
            rows.push_back(
                {kind, kitText(label(row.kind)), bytes(row.size), name(color(row.kind)), kind == selected});
        }
    }
    typeRows_.setRows(std::move(rows));
}

void OverviewPage::activateTile(int index) {
    if (!model() || index < 0 || index > 3) return;
    // Only the action is read, so the tiles are built from empty figures. This relies on the
    // action at each position being independent of the figures.
    switch (overview::tiles({}, {}, 0, 0)[static_cast<size_t>(index)].action) {
        case overview::TileAction::showMap:
            model()->setRoute(Route::map);
            break;
        case overview::TileAction::cleanupSafe:
            model()->openCleanup(Safety::safe, std::nullopt);
            break;
        case overview::TileAction::cleanupReview:
            model()->openCleanup(Safety::review, std::nullopt);
            break;
        case overview::TileAction::openHelp:
            model()->openHelp(utf8Text(HelpTopics::kOverview));
            break;
    }
}

void OverviewPage::cleanUp(const QString& recommendationId) {
    if (!model()) return;
    for (const Recommendation& rec : model()->cleanup().recommendations) {
        if (utf8Text(rec.id) != recommendationId) continue;
        // `rec` refers into the model's digest, so the category is copied before the calls that
        // change the model, and the loop returns instead of iterating further. An id that matches
        // nothing leaves the selection and the page alone.
        const CleanupCategory category = rec.category;
        model()->setSelection(std::set<std::string>(rec.paths.begin(), rec.paths.end()));
        model()->openCleanup(std::nullopt, category);
        return;
    }
}

void OverviewPage::openAllSuggestions() {
    if (model()) model()->openCleanup(std::nullopt, std::nullopt);
}

void OverviewPage::openCategory(const QString& category) {
    const auto value = fromRaw<CleanupCategory>(category.toStdString());
    // An unknown name must stop here: passed on as an empty value it would mean no category
    // filter, and Cleanup would open on everything.
    if (model() && value) model()->openCleanup(std::nullopt, value);
}

void OverviewPage::showHotspot(const QString& key) {
    if (model()) model()->showOnMap(keyedPath(key));
}

void OverviewPage::openHistory() {
    if (model()) model()->setRoute(Route::history);
}

void OverviewPage::setHovered(std::optional<FileKind> hovered) {
    if (hovered == hovered_) return;
    hovered_ = hovered;
    refreshTypeRows();
    emit typesSelectionChanged();
}

// The pointer changes the angle far more often than the sector beneath it. The kind is therefore
// read before and after the assignment: a move within one sector stores the new angle and returns
// without rebuilding rows or emitting anything.
void OverviewPage::setAngle(std::optional<int64_t> angle) {
    if (angle == angle_) return;
    const int before = selectedKind();
    angle_ = angle;
    if (selectedKind() == before) return;
    refreshTypeRows();
    emit typesSelectionChanged();
}

void OverviewPage::hoverType(int kind) {
    if (const auto value = fileKindFromRaw(kind)) setHovered(*value);
}

void OverviewPage::leaveType(int kind) {
    // Both the current hover and the kind being left are handed over, because the next row can be
    // entered before the old one reports leaving; clearing outright would then lose the new hover.
    if (const auto value = fileKindFromRaw(kind)) setHovered(overview::hoverAfterLeaving(hovered_, *value));
}

void OverviewPage::pointDonut(double x, double y, double plotX, double plotY, double plotWidth,
                              double plotHeight) {
    if (!hasReport()) return;
    // The same total of shown rows that donutSectors() divides by, so pointer and sectors share
    // one scale.
    const int64_t plotted = overview::typesTotal(overview::shownTypes(model()->scanner()->report()->types));
    setAngle(overview::donutValue(QPointF(x, y), QRectF(plotX, plotY, plotWidth, plotHeight), kHoleRatio,
                                  plotted));
}

// Each sector runs from the sum of the sizes before it to that sum plus its own, as fractions of
// the whole. Sizes 60, 30 and 10 give 0 to 0.6, 0.6 to 0.9 and 0.9 to 1. A row of size zero still
// gets an entry, which keeps the list in step with typeSlices().
QVariantList OverviewPage::donutSectors(double width, double height) const {
    QVariantList list;
    if (!hasReport()) return list;
    const std::span<const TypeTotal> shown = overview::shownTypes(model()->scanner()->report()->types);
    const double plotted = static_cast<double>(overview::typesTotal(shown));
    // Nothing to draw, and the divisions below need a total above zero.
    if (!(plotted > 0)) return list;
    double before = 0;
    for (const TypeTotal& row : shown) {
        const double start = before / plotted;
        // A negative size counts as zero, so a sector cannot end before it starts.
        before += static_cast<double>(std::max<int64_t>(row.size, 0));
        list.append(
            QVariantMap{{QStringLiteral("kind"), static_cast<int>(row.kind)},
                        {QStringLiteral("path"),
                         overview::donutSectorPath(start, before / plotted, QRectF(0, 0, width, height),
                                                   kHoleRatio, 1.2, 4)}});
    }
    return list;
}

// Clears only the chart's part of the selection; a hovered legend row stays selected.
void OverviewPage::leaveDonut() {
    setAngle(std::nullopt);
}

// A method has no notify signal, so a QML binding follows the selection only if it also reads a
// property such as selectedKind.
double OverviewPage::sliceOpacity(int kind) const {
    const int selected = selectedKind();
    return selected < 0 || selected == kind ? 1 : 0.3;
}

}  // namespace corvalen
