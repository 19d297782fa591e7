/*
 * Turns the app model's report, history, cleanup result and scan progress into the texts and
 * numbers of the tray panel, and its clicks into calls on the model and the window. Nothing is
 * cached: follow() joins the model's and the scanner's signals into the one signal changed, after
 * which the bindings call the getters again. Static rules do the arithmetic; the getters add the
 * checks for a model and a report. The actions that open Cleanup first set the selection, then the
 * filter, and bring the window forward last.
 */
#include "pages/menu_bar_panel.h"

#include <QCoreApplication>
#include <QDir>
#include <QVariantMap>

#include <algorithm>
#include <cmath>
#include <limits>

#include "app_model.h"
#include "notify/format.h"
#include "shell.h"
#include "support/engine_texts.h"
#include "support/product.h"
#include "support/size_text.h"
#include "support/texts.h"
#include "support/view_texts.h"
#include "views/relative_date.h"

namespace corvalen {

namespace {

QString raw(auto value) {
    return utf8Text(rawValue(value));
}

}  // namespace

// A panel made from QML starts without a model and gets it later through the app property.
MenuBarPanel::MenuBarPanel(QObject* parent) : MenuBarPanel(nullptr, nullptr, parent) {}

MenuBarPanel::MenuBarPanel(AppModel* model, std::shared_ptr<WindowSystem> windows, QObject* parent)
    : QObject(parent), windows_(windows ? std::move(windows) : std::make_shared<QtWindowSystem>()) {
    setApp(model);
}

// ---------------------------------------------------------------------------------------------------------
// Rules

double MenuBarPanel::usedFraction(int64_t total, int64_t free) {
    // Saturating: a damaged report may hold anything.
    int64_t used = 0;
    // The subtraction overflows only when the signs differ: a negative free lands at the maximum,
    // a negative total with a positive free at the minimum. The clamp below then makes these 1 and
    // 0.
    if (__builtin_sub_overflow(total, free, &used))
        used = free < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    // A total of 500 with 125 free gives 0.75. More free than total gives a negative quotient,
    // clamped to 0; a total of 0 is divided as 1.
    const double fraction = static_cast<double>(used) / static_cast<double>(std::max<int64_t>(total, 1));
    return std::clamp(fraction, 0.0, 1.0);
}

int MenuBarPanel::percent(double fraction) {
    // Cutting instead of rounding keeps a nearly full disk from reading as full: 0.999 gives 99.
    return static_cast<int>(std::trunc(fraction * 100));
}

std::vector<HistoryEntry> MenuBarPanel::trendEntries(const std::vector<HistoryEntry>& history) {
    // With 25 entries the copy starts at index 5. The comparison also keeps the unsigned
    // subtraction from wrapping round for a short history.
    const size_t first = history.size() > kTrendLength ? history.size() - kTrendLength : 0;
    return {history.begin() + static_cast<ptrdiff_t>(first), history.end()};
}

QList<double> MenuBarPanel::gigabytes(const std::vector<HistoryEntry>& entries) {
    QList<double> values;
    values.reserve(static_cast<qsizetype>(entries.size()));
    // Decimal gigabytes: 250,000,000,000 bytes become 250.0.
    for (const HistoryEntry& entry : entries) values.append(static_cast<double>(entry.used) / 1e9);
    return values;
}

double MenuBarPanel::floor(const QList<double>& values) {
    // An empty list has no smallest element to dereference, so it is answered first. For 250.0 and
    // 248.2 the result is 247.7, which keeps the lowest point just above the chart's floor.
    if (values.isEmpty()) return -0.5;
    return *std::min_element(values.begin(), values.end()) - 0.5;
}

QString MenuBarPanel::signedBytes(int64_t delta) {
    // Zero takes the plus sign, although grows() does not count it as growth.
    if (delta >= 0) return QStringLiteral("+") + bytes(delta);
    // The magnitude of the smallest number does not fit; one byte less reads the same.
    const int64_t magnitude =
        delta == std::numeric_limits<int64_t>::min() ? std::numeric_limits<int64_t>::max() : -delta;
    return QStringLiteral("\u2212") + bytes(magnitude);
}

int MenuBarPanel::scanPercent(const std::optional<ScanProgress>& progress) {
    return progress ? percent(progress->fraction()) : 0;
}

std::set<std::string> MenuBarPanel::safeTrashable(const std::vector<CleanupItem>& items) {
    std::set<std::string> paths;
    for (const CleanupItem& item : items)
        if (item.safety == Safety::safe && item.trashable) paths.insert(item.path);
    return paths;
}

const std::array<Route, 6>& MenuBarPanel::jumpRoutes() {
    static const std::array<Route, 6> routes = {Route::map,      Route::largeFiles, Route::aiModels,
                                                Route::projects, Route::systemData, Route::agents};
    return routes;
}

// ---------------------------------------------------------------------------------------------------------
// The model it reads

QObject* MenuBarPanel::app() const {
    return model_;
}

void MenuBarPanel::setApp(QObject* app) {
    // The cast gives null for null and for an object of another type, so either one detaches the
    // panel from its model.
    auto* model = qobject_cast<AppModel*>(app);
    // Setting the same model again neither reconnects nor notifies. A constructor call without a
    // model ends here too.
    if (model == model_) return;
    model_ = model;
    follow();
    emit changed();
}

void MenuBarPanel::follow() {
    // Connections to the former model would otherwise go on raising changed for data the panel no
    // longer shows.
    for (const auto& connection : connections_) disconnect(connection);
    connections_.clear();
    if (!model_) return;
    ScanController* scanner = model_->scanner();
    // Every property except the two constant ones names changed as its notifier, so any of these
    // signals refreshes the whole panel.
    connections_ = {
        connect(model_, &AppModel::launchedChanged, this, &MenuBarPanel::changed),
        connect(model_, &AppModel::healthChanged, this, &MenuBarPanel::changed),
        connect(model_, &AppModel::cleanupChanged, this, &MenuBarPanel::changed),
        connect(scanner, &ScanController::reportChanged, this, &MenuBarPanel::changed),
        connect(scanner, &ScanController::historyChanged, this, &MenuBarPanel::changed),
        connect(scanner, &ScanController::isScanningChanged, this, &MenuBarPanel::changed),
        connect(scanner, &ScanController::progressChanged, this, &MenuBarPanel::changed),
    };
}

bool MenuBarPanel::showsPanel() const {
    // With skipLaunch() the panel shows even without a model, so the getters must cope with a null
    // model_.
    return (model_ && model_->launched()) || Shell::instance()->skipLaunch();
}

bool MenuBarPanel::hasReport() const {
    // True also means that there is a model; the getters that test this first use model_ and the
    // report without further checks.
    return model_ && model_->scanner()->hasReport();
}

bool MenuBarPanel::isScanning() const {
    return model_ && model_->scanner()->isScanning();
}

QString MenuBarPanel::health() const {
    const std::optional<DiskHealth> value = model_ ? model_->health() : std::nullopt;
    return value ? raw(*value) : QString();
}

QString MenuBarPanel::status() const {
    const std::optional<DiskHealth> value = model_ ? model_->health() : std::nullopt;
    return value ? label(*value) : Corvalen::tr("Not scanned yet");
}

QString MenuBarPanel::scanned() const {
    if (!hasReport()) return {};
    // The age is measured by the model's clock, not by the system time directly.
    const QString when = RelativeDate::text(model_->scanner()->report()->date, model_->clock()->now());
    return Corvalen::tr("· scanned %1").arg(when);
}

double MenuBarPanel::usedFraction() const {
    if (!hasReport()) return 0;
    const auto& disk = model_->scanner()->report()->disk;
    return usedFraction(disk.total, disk.free);
}

QString MenuBarPanel::percentText() const {
    return QStringLiteral("%1%").arg(percent(usedFraction()));
}

QString MenuBarPanel::freeText() const {
    return hasReport() ? bytes(model_->scanner()->report()->disk.free) : QString();
}

QString MenuBarPanel::totalText() const {
    return hasReport() ? Corvalen::tr("free of %1").arg(bytes(model_->scanner()->report()->disk.total))
                       : QString();
}

QString MenuBarPanel::safeText() const {
    // Without a model this is the text for zero bytes, whereas freeText() is empty without a
    // report.
    return bytes(model_ ? model_->cleanup().safeTotal : 0);
}

QString MenuBarPanel::reviewText() const {
    return bytes(model_ ? model_->cleanup().reviewTotal : 0);
}

QString MenuBarPanel::percentSpoken() const {
    return Corvalen::tr("%1 used").arg(percentText());
}

QString MenuBarPanel::freeSpoken() const {
    return hasReport()
               ? Corvalen::tr("%1 free of %2").arg(freeText(), bytes(model_->scanner()->report()->disk.total))
               : QString();
}

QString MenuBarPanel::safeSpoken() const {
    return Corvalen::tr("Safe: %1").arg(safeText());
}

QString MenuBarPanel::reviewSpoken() const {
    return Corvalen::tr("Review: %1").arg(reviewText());
}

bool MenuBarPanel::showsTrend() const {
    // A trend needs at least two points; a single scan shows none.
    return hasReport() && model_->scanner()->history().size() >= 2;
}

QList<double> MenuBarPanel::trend() const {
    // This does not ask showsTrend(): one entry gives one value, and no model gives an empty list,
    // for which trendFloor() is -0.5.
    return model_ ? gigabytes(trendEntries(model_->scanner()->history())) : QList<double>();
}

double MenuBarPanel::trendFloor() const {
    return floor(trend());
}

std::optional<int64_t> MenuBarPanel::delta() const {
    // A report without changes to compare gives no value, so deltaText() is empty and deltaGrows()
    // false. A difference of 0 is a value and does get its text.
    if (!hasReport() || !model_->scanner()->report()->changes) return std::nullopt;
    return model_->scanner()->report()->changes->usedDelta;
}

QString MenuBarPanel::deltaText() const {
    const std::optional<int64_t> value = delta();
    return value ? Corvalen::tr("%1 since last scan").arg(signedBytes(*value)) : QString();
}

bool MenuBarPanel::deltaGrows() const {
    const std::optional<int64_t> value = delta();
    return value && grows(*value);
}

QVariantList MenuBarPanel::recommendations() const {
    QVariantList rows;
    if (!model_) return rows;
    const std::vector<Recommendation>& all = model_->cleanup().recommendations;
    // openRecommendation() uses the same list, order and limit, so a row's position here is the
    // index it expects. Change them together.
    const size_t count = std::min(all.size(), kRecommendationRows);
    for (size_t i = 0; i < count; ++i) {
        const Recommendation& r = all[i];
        rows.append(QVariantMap{
            {QStringLiteral("id"), QString::fromStdString(r.id)},
            {QStringLiteral("title"), localizedTitle(r)},
            {QStringLiteral("subtitle"), r.kind == Recommendation::Kind::stale
                                             ? Corvalen::tr("Worth reviewing")
                                             : Corvalen::tr("Safe to clean")},
            {QStringLiteral("size"), bytes(r.size)},
            {QStringLiteral("category"), raw(r.category)},
            {QStringLiteral("symbol"), utf8Text(symbol(r.category))},
        });
    }
    return rows;
}

QVariantList MenuBarPanel::shortcuts() const {
    QVariantList list;
    // The rows keep the order of jumpRoutes(), and each id is the form in which show() takes a
    // route.
    for (const Route& route : jumpRoutes())
        list.append(QVariantMap{{QStringLiteral("id"), route.id()},
                                {QStringLiteral("title"), route.title()},
                                {QStringLiteral("symbol"), route.symbol()}});
    return list;
}

bool MenuBarPanel::canCleanSafe() const {
    // The total decides, so a single byte is enough. cleanSafe() tests this again and does nothing
    // when it is false.
    return model_ && model_->cleanup().safeTotal >= 1;
}

QString MenuBarPanel::cleanSafeHelp() const {
    return Corvalen::tr("Opens Cleanup with every safe item (%1) selected")
        .arg(bytes(model_ ? model_->cleanup().safeTotal : 0));
}

double MenuBarPanel::scanFraction() const {
    // No progress counts as 0, as it does in scanPercent().
    if (!model_ || !model_->scanner()->progress()) return 0;
    return model_->scanner()->progress()->fraction();
}

QString MenuBarPanel::scanText() const {
    return Corvalen::tr("Scanning %1%")
        .arg(scanPercent(model_ ? model_->scanner()->progress() : std::nullopt));
}

QString MenuBarPanel::scanPath() const {
    if (!model_ || !model_->scanner()->progress()) return {};
    return QString::fromStdString(Format::shortPath(model_->scanner()->progress()->current, model_->home()));
}

QString MenuBarPanel::versionText() const {
    return Corvalen::tr("Version %1").arg(QString::fromStdString(Product::version()));
}

// ---------------------------------------------------------------------------------------------------------
// Actions

void MenuBarPanel::show(const QString& route) {
    show(Route::fromRaw(route.toStdString()));
}

void MenuBarPanel::show(std::optional<Route> route) {
    present(*windows_, model_, route);
}

void MenuBarPanel::openRecommendation(int index) {
    if (!model_ || index < 0) return;
    const std::vector<Recommendation>& all = model_->cleanup().recommendations;
    // The row may be out of date if the recommendations changed since it was drawn; an index past
    // the rows shown is ignored.
    if (static_cast<size_t>(index) >= std::min(all.size(), kRecommendationRows)) return;
    // This is a copy, because the calls below change the model, and a reference into its list
    // would dangle if that list were replaced.
    const Recommendation chosen = all[static_cast<size_t>(index)];
    model_->setSelection({chosen.paths.begin(), chosen.paths.end()});
    model_->openCleanup(std::nullopt, chosen.category);
    // No route is given here, unlike in cleanSafe(), which names the Cleanup route itself.
    show(std::nullopt);
}

void MenuBarPanel::scanNow() {
    if (model_) model_->scanner()->scan();
}

void MenuBarPanel::stop() {
    if (model_) model_->scanner()->stop();
}

void MenuBarPanel::cleanSafe() {
    if (!canCleanSafe()) return;
    // Nothing is moved to the Trash here; this method only sets the selection, the filter and the
    // route.
    model_->setSelection(safeTrashable(model_->cleanup().items));
    model_->openCleanup(Safety::safe, std::nullopt);
    show(Route(Route::cleanup));
}

void MenuBarPanel::openSettings() {
    if (model_) model_->perform(QStringLiteral("settings"));
}

void MenuBarPanel::quit() {
    // This needs no model, so quitting works on a detached panel too.
    QCoreApplication::quit();
}

}  // namespace corvalen
