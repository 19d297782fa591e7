/*
 * Holds what the map page shows: the layout, the focused arc, hover, selection and the window the
 * rings are drawn through. Layouts come in through sync(), which either starts again at the root
 * or swaps the new one in under the current focus. Clicks, steps upwards and focus requests all
 * change the focus through zoom(). Both paths end in refreshPicture(), which derives the header,
 * the accessibility texts, the child rows and the centre label from that state. window_ is where
 * the rings are heading and shown_ is what is drawn now; the animation carries one to the other.
 */
#include "pages/map_navigator.h"

#include <QEasingCurve>
#include <QVariantMap>

#include <algorithm>
#include <utility>

#include "app_model.h"
#include "support/preferences.h"
#include "support/settings_writer.h"
#include "support/texts.h"

namespace corvalen {

namespace {

// The mode titles as the string table lists them; the engine names the modes by these English keys.
[[maybe_unused]] const char* const kModeTitles[] = {
    QT_TRANSLATE_NOOP("Corvalen", "Rings"),
    QT_TRANSLATE_NOOP("Corvalen", "Blocks"),
    QT_TRANSLATE_NOOP("Corvalen", "3D City"),
};

// The view need not end in a null byte, which translate() relies on, so the key is copied into a
// QByteArray first.
QString translated(std::string_view english) {
    const QByteArray key(english.data(), static_cast<qsizetype>(english.size()));
    return QCoreApplication::translate("Corvalen", key.constData());
}

QString settingKey() {
    return utf8Text(kMapModeSettingKey);
}

QEasingCurve easeInOut() {
    // The usual ease-in-out timing curve (control points 0.42, 0 and 0.58, 1).
    QEasingCurve curve(QEasingCurve::BezierSpline);
    // The segment starts at (0, 0) by itself and has to end at (1, 1) for the curve to cover the
    // whole animation.
    curve.addCubicBezierSegment(QPointF(0.42, 0), QPointF(0.58, 1), QPointF(1, 1));
    return curve;
}

double between(double a, double b, double t) {
    return a + (b - a) * t;
}

}  // namespace

MapNavigator::MapNavigator(QObject* parent) : ModelPage(parent), children_(new MapChildModel(this)) {
    const std::optional<QString> stored = Preferences().text(settingKey());
    mode_ = mapModeFromSetting(stored ? std::optional<std::string>(stored->toStdString()) : std::nullopt);
    // Runs on a hover change: the row highlight and the centre label both depend on the hovered
    // arc, so they are brought up to date before hoverChanged goes out.
    hover_.observe([this] {
        children_->setHighlight(hover_.index(), selected_);
        refreshCenter();
        emit hoverChanged();
    });
    animation_.setStartValue(0.0);
    animation_.setEndValue(1.0);
    animation_.setDuration(kZoomMilliseconds);
    animation_.setEasingCurve(easeInOut());
    // Each tick mixes the window the zoom began with and its target: an edge moving from 0.2 to
    // 0.6 is drawn at 0.4 when the eased value is 0.5.
    connect(&animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        const double t = value.toDouble();
        setShown({between(from_.x0, window_.x0, t), between(from_.x1, window_.x1, t),
                  between(from_.depth, window_.depth, t)});
    });
    // Lands on the exact target, so rounding in the last mixed step cannot leave shown_ slightly
    // off. When the values already agree, setShown() does nothing.
    connect(&animation_, &QVariantAnimation::finished, this, [this] { setShown(window_); });
}

MapNavigator::~MapNavigator() {
    // Stops the ticks while the members their handler writes to still exist.
    animation_.stop();
}

void MapNavigator::attach(AppModel* model) {
    if (model) {
        ScanController* scanner = model->scanner();
        // A new report may carry another volume name while the layout stays the same. sync() would
        // then leave the picture alone, so it is refreshed here as well.
        watch(scanner, &ScanController::reportChanged, [this] {
            sync();
            refreshPicture();
        });
        watch(scanner, &ScanController::mapLayoutChanged, this, &MapNavigator::sync);
        watch(model, &AppModel::mapFocusRequestChanged, this, &MapNavigator::requestChanged);
    }
    sync();
    // sync() returns early when there is no model or no layout, so the header and the centre get
    // their first values from this call.
    refreshPicture();
}

void MapNavigator::setDark(bool dark) {
    if (dark == dark_) return;
    dark_ = dark;
    emit darkChanged();
    // Only the child rows are built with the appearance; the header, the centre and the
    // accessibility texts do not take it.
    refreshChildren();
}

void MapNavigator::setMode(MapMode mode) {
    const QString raw = utf8Text(rawValue(mode));
    // Stored before the comparison below, so choosing the mode already in use still writes the
    // setting.
    writeSettings([raw](Preferences& preferences) { preferences.setValue(settingKey(), raw); });
    if (mode == mode_) return;
    mode_ = mode;
    emit modeChanged();
    refreshChildren();
}

QString MapNavigator::modeText() const {
    return utf8Text(rawValue(mode_));
}

void MapNavigator::setModeText(const QString& raw) {
    // Text that names no mode leaves the current one in place.
    if (auto mode = fromRaw<MapMode>(raw.toStdString())) setMode(*mode);
}

QVariantList MapNavigator::modes() const {
    QVariantList list;
    for (MapMode mode : allCases<MapMode>()) {
        list.push_back(QVariantMap{{QStringLiteral("id"), utf8Text(rawValue(mode))},
                                   {QStringLiteral("title"), translated(corvalen::title(mode))},
                                   {QStringLiteral("symbol"), utf8Text(corvalen::symbol(mode))}});
    }
    return list;
}

QString MapNavigator::volumeName() const {
    if (model()) {
        if (const auto& report = model()->scanner()->report())
            return QString::fromStdString(report->disk.volumeName);
    }
    return defaultVolumeName();
}

QVariantList MapNavigator::chips() const {
    QVariantList list;
    for (const MapChip& chip : header_.chips) {
        list.push_back(QVariantMap{{QStringLiteral("index"), chip.index},
                                   {QStringLiteral("title"), chip.title},
                                   {QStringLiteral("symbol"), chip.symbol},
                                   {QStringLiteral("current"), chip.current},
                                   {QStringLiteral("tooltip"), chip.tooltip},
                                   {QStringLiteral("spokenTitle"), chip.spokenTitle}});
    }
    return list;
}

QVariantList MapNavigator::accessibleChildren() const {
    QVariantList list;
    for (const MapAccessibleChild& child : access_.children) {
        list.push_back(QVariantMap{{QStringLiteral("index"), child.index},
                                   {QStringLiteral("label"), child.label},
                                   {QStringLiteral("hint"), child.hint},
                                   {QStringLiteral("enabled"), child.enabled}});
    }
    return list;
}

QVariantMap MapNavigator::centerFonts(double side) const {
    const RingCenterFonts fonts = RingCenterFonts::of(side);
    return {{QStringLiteral("title"), fonts.title},
            {QStringLiteral("size"), fonts.size},
            {QStringLiteral("note"), fonts.note},
            {QStringLiteral("width"), fonts.width}};
}

// ---------------------------------------------------------------------------------------------------------
// Navigation

void MapNavigator::zoom(int index, bool animated) {
    if (!valid(index)) return;
    // Hover and selection are cleared while the old focus still stands, so the observer refreshes
    // the centre for the picture being left, not for a half-changed one.
    hover_.setIndex(std::nullopt, layout_->count());
    setSelected(std::nullopt);
    window_ = RingWindow::of(arc(index));
    focus_ = index;
    // A zoom still running has to end here, since its ticks would otherwise head for the new
    // window from the old starting point.
    animation_.stop();
    if (animated) {
        // Starts from what is drawn now, not from the last target, so a zoom begun in the middle
        // of another continues without a jump.
        from_ = shown_;
        animation_.start();
    } else {
        setShown(window_);
    }
    // The header, rows and centre change to the new focus at once, while the rings may still be
    // moving.
    refreshPicture();
}

void MapNavigator::goUp() {
    if (!layout_) return;
    // A negative parent becomes 0, so going up from a root without a parent zooms to the root
    // again.
    zoom(std::max(arc(focus_).parent, 0), true);
}

void MapNavigator::open(int index) {
    if (opens(index)) zoom(index, true);
}

bool MapNavigator::opens(int index) const {
    // An arc's descendants follow it directly and end is one past the last of them: arc 5 with end
    // 9 holds 6 to 8, while end 6 means it holds nothing.
    return valid(index) && arc(index).end > index + 1;
}

void MapNavigator::setHoverIndex(int index) {
    hover_.setIndex(index < 0 ? std::nullopt : std::optional<int32_t>(index), layout_ ? layout_->count() : 0);
}

void MapNavigator::enterRow(int index) {
    setHoverIndex(index);
}

void MapNavigator::leaveRow(int index) {
    // Entering the next row can come before leaving the last one. If row 4 is already hovered when
    // row 3 reports its leave, the hover stays on 4.
    if (hover_.index() == index) setHoverIndex(-1);
}

void MapNavigator::select(int index) {
    // An index outside the layout clears the selection.
    setSelected(valid(index) ? std::optional<int32_t>(index) : std::nullopt);
}

std::optional<int32_t> MapNavigator::hitRings(QPointF point, double width, double height) const {
    if (!layout_) return std::nullopt;
    // Tests against window_, not shown_, so during a zoom the pointer meets the arcs where they
    // will come to rest.
    return ringHit(*layout_, point, width, height, window_, focus_);
}

void MapNavigator::hoverRings(double x, double y, double width, double height) {
    const std::optional<int32_t> hit = hitRings(QPointF(x, y), width, height);
    setHoverIndex(hit.value_or(-1));
}

void MapNavigator::clickRings(double x, double y, double width, double height) {
    const std::optional<int32_t> hit = hitRings(QPointF(x, y), width, height);
    if (!hit) return;
    // The hole in the middle is the way up. A click on an arc without children does nothing,
    // because open() ignores it.
    if (*hit == kRingHole)
        goUp();
    else
        open(*hit);
}

QString MapNavigator::path(int index) const {
    if (!valid(index)) return {};
    return QString::fromStdString(layout_->path(index));
}

void MapNavigator::reveal(int index) const {
    if (model() && valid(index)) model()->revealPath(layout_->path(index));
}

void MapNavigator::copyPath(int index) const {
    if (model() && valid(index)) model()->copyPath(layout_->path(index));
}

void MapNavigator::quickLook(int index) const {
    // Folders and other kinds of arc are left out; only files get a preview.
    if (!model() || !valid(index) || arc(index).kind != DiskNode::Kind::file) return;
    model()->quickLookPath(layout_->path(index));
}

// ---------------------------------------------------------------------------------------------------------
// Layouts and requests

void MapNavigator::sync() {
    if (!model()) return;
    ScanController* scanner = model()->scanner();
    // Asked for before the layout is read. A layout that arrives later brings sync() back through
    // mapLayoutChanged.
    scanner->buildMapLayout();
    const std::shared_ptr<const SunburstLayout>& layout = scanner->mapLayout();
    if (!layout) {
        // The saved data were deleted: the page shows the building state until a report comes.
        if (!layout_) return;
        hover_.setIndex(std::nullopt, 0);
        setSelected(std::nullopt);
        layout_.reset();
        animation_.stop();
        emit layoutChanged();
        refreshPicture();
        return;
    }
    if (layout != layout_) {
        // Starts at the root for the first layout, for one with another date, or for one too small
        // for the focus: focus 12 needs at least 13 arcs.
        if (!layout_ || scanner->mapLayoutDate() != shownDate_ || focus_ >= layout->count()) {
            adopt(layout);
        } else {
            // The same report's layout built again: the focus stays.
            layout_ = layout;
            emit layoutChanged();
            refreshPicture();
        }
    }
    // A request waits while the layout is older than the report, since its path may exist only in
    // the newer scan.
    if (model()->mapFocusRequest() && !newerLayoutPending()) serveRequest(false);
}

void MapNavigator::adopt(const std::shared_ptr<const SunburstLayout>& layout) {
    shownDate_ = model()->scanner()->mapLayoutDate();
    // The old indexes mean nothing in the new layout.
    hover_.setIndex(std::nullopt, 0);
    setSelected(std::nullopt);
    layout_ = layout;
    // Reset before any signal below goes out, so no handler pairs the old focus with the new
    // layout.
    focus_ = 0;
    animation_.stop();
    window_ = RingWindow();
    setShown(window_);
    emit layoutChanged();
    refreshPicture();
}

bool MapNavigator::newerLayoutPending() const {
    const ScanController* scanner = model()->scanner();
    const auto& report = scanner->report();
    // Without a report nothing is pending. With one, a layout without a date counts as pending
    // too, because an empty optional differs from any date.
    return report && scanner->mapLayoutDate() != std::optional<double>(report->date);
}

void MapNavigator::requestChanged() {
    // A request that cannot be served yet stays in the model, and sync() picks it up once the
    // layout matches the report.
    if (!model() || !model()->mapFocusRequest() || !layout_ || newerLayoutPending()) return;
    serveRequest(true);
}

void MapNavigator::serveRequest(bool animated) {
    // A copy, so the path does not depend on the request that is cleared at the end.
    const std::string path = *model()->mapFocusRequest();
    int32_t index = layout_->indexOf(path);
    // A file, or a folder that shows nothing, is shown inside its parent.
    if (!opens(index)) index = std::max(arc(index).parent, 0);
    zoom(index, animated);
    // Cleared last. If this brings requestChanged() back, it finds no request and returns.
    model()->setMapFocusRequest(std::nullopt);
}

// ---------------------------------------------------------------------------------------------------------
// Derived state

void MapNavigator::setSelected(std::optional<int32_t> index) {
    if (index == selected_) return;
    selected_ = index;
    children_->setHighlight(hover_.index(), selected_);
    emit selectedChanged();
}

void MapNavigator::setShown(const RingWindow& window) {
    // Skips the signal when the window is unchanged, which spares the rings a needless redraw.
    if (window == shown_) return;
    shown_ = window;
    emit shownWindowChanged();
}

void MapNavigator::refreshPicture() {
    if (layout_) {
        header_ = mapHeader(*layout_, focus_, volumeName());
        access_ = mapAccessibility(*layout_, focus_);
    } else {
        header_ = MapHeader();
        access_ = MapAccessibility();
    }
    refreshChildren();
    refreshCenter();
    // Sent last, so its handlers read a header, rows and centre that belong to the same focus.
    emit pictureChanged();
}

void MapNavigator::refreshCenter() {
    center_ = layout_ ? ringCenterLabel(*layout_, focus_, hover_.index(), volumeName()) : RingCenterLabel();
    emit centerChanged();
}

void MapNavigator::refreshChildren() {
    children_->setRows(layout_ ? mapChildRows(*layout_, focus_, mode_, dark_) : MapChildRows());
    // The highlight is given again after the rows are replaced, so the new rows show the current
    // hover and selection.
    children_->setHighlight(hover_.index(), selected_);
}

}  // namespace corvalen
