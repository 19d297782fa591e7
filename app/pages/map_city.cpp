/*
 * Turns the focused arc's largest children into a city of boxes on a unit square and gives the
 * view its model, camera steps and selection card. cityScene computes the boxes, and refresh()
 * rebuilds them when the key of focus, appearance and layout stamp changes, then brings highlight
 * and card up to date. rows_ maps an arc to its row and has to match scene_, since recolouring and
 * picking look boxes up through it. A new selection skips the rebuild and announces only the
 * colours of the boxes concerned. The chamfered box mesh at the end shares no state with the
 * model.
 */
#include "pages/map_city.h"

#include <QVariant>
#include <QVector3D>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "map/sun_color.h"
#include "pages/map_navigator.h"
#include "pages/map_values.h"
#include "pages/squarify.h"
#include "support/size_text.h"
#include "support/texts.h"

namespace corvalen {

namespace {

// The camera's start, relative to the target it orbits.
constexpr double kStartX = 1;
// The eye starts at height 1.25; the target's own height is taken off to make this an offset from
// the target.
constexpr double kStartY = 1.25 - CityCamera::kTargetY;
constexpr double kStartZ = 1.5;

constexpr double degrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

}  // namespace

// The square root keeps small children visible beside large ones: a quarter of the largest size
// gives 0.5 * 0.42 + 0.015 = 0.225 against 0.435 for the largest. The added 0.015 gives even size
// 0 some height. A largest size of 0 or less counts as 1, a negative size as 0.
double cityHeight(int64_t size, int64_t largest) {
    const double reference = largest > 0 ? static_cast<double>(largest) : 1.0;
    const double ratio = std::max(static_cast<double>(size), 0.0) / reference;
    return std::sqrt(ratio) * 0.42 + 0.015;
}

// The 0.008 taken off leaves a gap between neighbours: a side of 0.1 becomes 0.092. The lower
// bound keeps a sliver from vanishing or turning negative: 0.01 gives 0.004, not 0.002.
double cityFootprint(double side) {
    return std::max(side - 0.008, 0.004);
}

QString cityLabel(const SunburstLayout::Arc& arc, int32_t rank, double width) {
    // The width test is negated so that a NaN width gets no label either.
    if (rank < 0 || rank >= kCityLabelRanks || !(width > kCityLabelMinWidth)) return {};
    if (arc.kind == DiskNode::Kind::smaller) return arcName(arc);
    // Cut by characters a reader sees as one, never inside a surrogate pair.
    const QString name = plainName(arc);
    int cut = 0;
    // chars counts a surrogate pair once, while cut advances by its two UTF-16 units: a letter, an
    // emoji and a letter take three steps and end at cut 4. A high surrogate in last place counts
    // as one unit, so cut never passes the end.
    for (int chars = 0; cut < name.size() && chars < kCityLabelLength; ++chars)
        cut += name.at(cut).isHighSurrogate() && cut + 1 < name.size() ? 2 : 1;
    return name.left(cut);
}

CityScene cityScene(const SunburstLayout& layout, int32_t focus, bool dark) {
    CityScene scene;
    scene.ground = dark ? QColor::fromRgbF(0.22f, 0.22f, 0.22f) : QColor::fromRgbF(0.95f, 0.95f, 0.95f);
    scene.labelColor = dark ? QColor(Qt::white) : QColor::fromRgbF(0.1f, 0.1f, 0.1f);
    // Leaves after the ground and label colours are set, so that an empty scene still has those of
    // its appearance.
    if (!isArc(layout, focus)) return scene;
    const std::vector<int32_t> children = layout.sizedChildren(focus, kCityBoxLimit);
    std::vector<double> sizes;
    sizes.reserve(children.size());
    for (int32_t i : children)
        sizes.push_back(static_cast<double>(layout.arcs()[static_cast<size_t>(i)].size));
    // Rectangles and children are paired by position, so sizes has to keep the order of children.
    const std::vector<QRectF> rects = Squarify::layout(sizes, QRectF(0, 0, 1, 1));
    const int64_t largest = children.empty() ? 1 : layout.arcs()[static_cast<size_t>(children.front())].size;
    // The shorter of the two lengths, so that neither list is read past its end.
    const size_t n = std::min(children.size(), rects.size());
    scene.boxes.reserve(n);
    for (size_t rank = 0; rank < n; ++rank) {
        const auto& arc = layout.arcs()[static_cast<size_t>(children[rank])];
        const QRectF& r = rects[rank];
        CityBox box;
        box.index = children[rank];
        box.rank = static_cast<int32_t>(rank);
        // Boxes keep the light palette in both appearances: lit in 3D, the dark one reads muddy.
        box.color = qColor(
            SunColor::color(SunColor::rankPosition(static_cast<int64_t>(rank)), arc.kind, 0, false, false));
        box.width = cityFootprint(r.width());
        box.length = cityFootprint(r.height());
        box.height = cityHeight(arc.size, largest);
        // Moves the unit square's centre to the origin: a rectangle from 0 to 0.5 has its centre
        // at 0.25 and its box at -0.25. The rectangle's y becomes the depth z.
        box.x = r.center().x() - 0.5;
        box.z = r.center().y() - 0.5;
        box.label = cityLabel(arc, box.rank, box.width);
        scene.boxes.push_back(std::move(box));
    }
    return scene;
}

std::vector<int32_t> CityHighlight::apply(std::optional<int32_t> selected,
                                          const std::function<bool(int32_t)>& hasBox) {
    // Collects the arcs to be recoloured, the one losing the highlight first. The selection is
    // kept even when it has no box: going from a boxed 3 to an unboxed 9 returns only 3, and
    // current_ is then 9.
    std::vector<int32_t> changed;
    if (selected == current_) return changed;
    if (current_ && hasBox(*current_)) changed.push_back(*current_);
    current_ = selected;
    if (selected && hasBox(*selected)) changed.push_back(*selected);
    return changed;
}

double CityCamera::startDistance() {
    return std::sqrt(kStartX * kStartX + kStartY * kStartY + kStartZ * kStartZ);
}

double CityCamera::startPitch() {
    // Negative because the camera stands above its target and looks down.
    return -degrees(std::asin(kStartY / startDistance()));
}

double CityCamera::startYaw() {
    // The angle from the z axis towards x: atan2(1, 1.5) is about 33.7 degrees.
    return degrees(std::atan2(kStartX, kStartZ));
}

double CityCamera::clampDistance(double distance) {
    // std::clamp would let NaN through, since every comparison with it is false, so the start
    // value stands in.
    if (std::isnan(distance)) return startDistance();
    return std::clamp(distance, kMinDistance, kMaxDistance);
}

double CityCamera::clampPitch(double pitch) {
    if (std::isnan(pitch)) return startPitch();
    return std::clamp(pitch, kMinPitch, kMaxPitch);
}

std::optional<CityCamera::Orbit> CityCamera::afterKey(int key, Orbit now) {
    Orbit next = now;
    switch (key) {
        case Qt::Key_Left:
            next.yaw -= kKeyYawStep;
            break;
        case Qt::Key_Right:
            next.yaw += kKeyYawStep;
            break;
        case Qt::Key_Up:
            next.pitch -= kKeyPitchStep;
            break;
        case Qt::Key_Down:
            next.pitch += kKeyPitchStep;
            break;
        case Qt::Key_Plus:
        // On many keyboards plus is the shifted equals key, so this zooms without Shift.
        case Qt::Key_Equal:
            next.distance *= kKeyZoomStep;
            break;
        case Qt::Key_Minus:
            // Divides by the factor that plus multiplies by, so that one press undoes the other
            // unless a limit was reached.
            next.distance /= kKeyZoomStep;
            break;
        case Qt::Key_Home:
            return Orbit{startPitch(), startYaw(), startDistance()};
        default:
            // Nothing, rather than an unchanged orbit, lets the caller tell a key the camera does
            // not use from one that had no effect.
            return std::nullopt;
    }
    // Yaw wraps where pitch and distance stop at their limits, as the camera may circle the city
    // without end: 190 becomes -170.
    next.yaw = std::remainder(next.yaw, 360.0);
    next.pitch = clampPitch(next.pitch);
    next.distance = clampDistance(next.distance);
    return next;
}

std::optional<MapSelectionCard> mapSelectionCard(const SunburstLayout& layout, int32_t focus,
                                                 int32_t selected) {
    if (!isArc(layout, selected)) return std::nullopt;
    // An unusable focus falls back to arc 0, whose share is worded as one of the disk. An unusable
    // selection has no such fallback and gives no card.
    if (!isArc(layout, focus)) focus = 0;
    const auto& arc = layout.arcs()[static_cast<size_t>(selected)];
    const auto& focused = layout.arcs()[static_cast<size_t>(focus)];
    MapSelectionCard card;
    card.title = arcName(arc);
    card.spokenTitle = spokenArcName(arc);
    card.size = bytes(arc.size);
    const int64_t share = truncatedPercent(arc.size, focused.size);
    // The two-argument arg() fills both places in one pass, so a folder name that itself contains
    // "%1" is left as it is.
    card.share = focus == 0 ? countText(QT_TRANSLATE_N_NOOP("Corvalen", "%lld% of the disk"), share)
                            : Corvalen::tr("%1% of %2").arg(QString::number(share), plainName(focused));
    card.open = arc.end > selected + 1;
    card.reveal = arc.kind != DiskNode::Kind::smaller;
    return card;
}

MapCityModel::MapCityModel(QObject* parent) : QAbstractListModel(parent) {}

void MapCityModel::setNavigator(MapNavigator* navigator) {
    if (navigator_ == navigator) return;
    // The null arguments match every signal and slot between the two objects, so all the
    // connections made below are dropped at once.
    if (navigator_) disconnect(navigator_, nullptr, this, nullptr);
    navigator_ = navigator;
    if (navigator_) {
        connect(navigator_, &MapNavigator::layoutChanged, this, &MapCityModel::refresh);
        connect(navigator_, &MapNavigator::pictureChanged, this, &MapCityModel::refresh);
        connect(navigator_, &MapNavigator::darkChanged, this, &MapCityModel::refresh);
        // A selection leaves the boxes alone, so this goes past refresh() and its key comparison.
        connect(navigator_, &MapNavigator::selectedChanged, this, [this] {
            refreshHighlight();
            refreshCard();
        });
    }
    emit navigatorChanged();
    refresh();
}

void MapCityModel::setAccent(const QColor& accent) {
    if (accent_ == accent) return;
    accent_ = accent;
    emit accentChanged();
    // Only the highlighted box's colours depend on the accent, so no other row is announced.
    if (highlight_.current()) changedColor(*highlight_.current());
}

double cityChamfer(double width, double length) {
    // A quarter of the shorter side, at most 0.005: a box of 0.092 by 0.05 gets 0.005, one of
    // 0.004 by 0.1 gets 0.001.
    return std::max(0.0, std::min(std::min(width, length) * 0.25, 0.005));
}

QColor citySelectionColor(const QColor& accent, const QColor& own) {
    const float dr = accent.redF() - own.redF();
    const float dg = accent.greenF() - own.greenF();
    const float db = accent.blueF() - own.blueF();
    // Near in colour (as the palette's first blue is to the system accent): lift it towards white.
    if (std::sqrt(dr * dr + dg * dg + db * db) >= 0.3f) return accent;
    const QColor hsl = accent.toHsl();
    // Hue and saturation stay, so it still looks like the accent. A lightness of 0.5 becomes 0.78,
    // and 0.6 stops at the cap of 0.82.
    return QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), std::min(0.82f, hsl.lightnessF() + 0.28f));
}

int MapCityModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant MapCityModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const CityBox& box = scene_.boxes[static_cast<size_t>(index.row())];
    switch (role) {
        case ArcIndexRole:
            return box.index;
        case XRole:
            return box.x;
        case ZRole:
            return box.z;
        case WidthRole:
            return box.width;
        case LengthRole:
            return box.length;
        case HeightRole:
            return box.height;
        case ColorRole:
            // Worked out on each read and not stored in the box, so a selection or accent change
            // needs only a dataChanged.
            return highlight_.current() == box.index ? citySelectionColor(accent_, box.color) : box.color;
        case GlowRole: {
            // Black adds no light, so only the highlighted box glows, at 0.3 of its selection
            // colour.
            if (highlight_.current() != box.index) return QColor(Qt::black);
            const QColor lit = citySelectionColor(accent_, box.color);
            return QColor::fromRgbF(lit.redF() * 0.3f, lit.greenF() * 0.3f, lit.blueF() * 0.3f);
        }
        case ChamferRole:
            return cityChamfer(box.width, box.length);
        case LabelRole:
            return box.label;
        default:
            return {};
    }
}

QHash<int, QByteArray> MapCityModel::roleNames() const {
    return {{ArcIndexRole, "arcIndex"}, {XRole, "boxX"},           {ZRole, "boxZ"},
            {WidthRole, "boxWidth"},    {LengthRole, "boxLength"}, {HeightRole, "boxHeight"},
            {ColorRole, "boxColor"},    {LabelRole, "label"},      {ChamferRole, "boxChamfer"},
            {GlowRole, "boxGlow"}};
}

int MapCityModel::pickedArc(QObject* hit) const {
    if (!hit) return -1;
    bool ok = false;
    // An object without the property gives an invalid QVariant, which sets ok to false. The lookup
    // in rows_ then turns away arcs that have no box in the current scene.
    const int arc = hit->property("arcIndex").toInt(&ok);
    return ok && rows_.contains(arc) ? arc : -1;
}

QVariant MapCityModel::cameraAfterKey(int key, double pitch, double yaw, double distance) const {
    const auto next = CityCamera::afterKey(key, {pitch, yaw, distance});
    if (!next) return {};
    // Packs pitch, yaw and distance into x, y and z, so that QML gets them as one value; an unused
    // key gives an empty QVariant.
    return QVector3D(static_cast<float>(next->pitch), static_cast<float>(next->yaw),
                     static_cast<float>(next->distance));
}

void MapCityModel::refresh() {
    const auto layout = navigator_ ? navigator_->layout() : nullptr;
    const std::optional<CityKey> key =
        layout ? std::optional<CityKey>(CityKey{navigator_->focus(), navigator_->dark(), layout->stamp()})
               : std::nullopt;
    // Without a layout both keys are empty and compare equal, so the second test lets the first
    // build through and gives the scene its colours.
    if (key != key_ || (!key && builds_ == 0)) {
        key_ = key;
        beginResetModel();
        // key has a value exactly when layout is set, so reading it here is valid. The focus of -1
        // is no arc and yields no boxes.
        scene_ = layout ? cityScene(*layout, key->focus, key->dark) : cityScene(SunburstLayout(), -1, false);
        // Rebuilt within the reset, so that rows_ matches scene_ by the time views ask again.
        rows_.clear();
        for (size_t row = 0; row < scene_.boxes.size(); ++row)
            rows_.emplace(scene_.boxes[row].index, static_cast<int>(row));
        // Forgotten so that refreshHighlight() below applies the selection to the new boxes;
        // otherwise it would count as unchanged and nothing would be announced.
        highlight_.reset();
        ++builds_;
        endResetModel();
        emit sceneChanged();
    }
    refreshHighlight();
    refreshCard();
}

void MapCityModel::refreshHighlight() {
    // Taken before apply() overwrites it. The signal below then fires even for a selected arc that
    // has no box.
    const std::optional<int32_t> before = highlight_.current();
    const auto selected = navigator_ ? navigator_->selected() : std::nullopt;
    for (int32_t arc : highlight_.apply(selected, [this](int32_t i) { return rows_.contains(i); }))
        changedColor(arc);
    if (highlight_.current() != before) emit highlightChanged();
}

void MapCityModel::refreshCard() {
    const auto layout = navigator_ ? navigator_->layout() : nullptr;
    std::optional<MapSelectionCard> card;
    if (layout && navigator_->selected())
        card = mapSelectionCard(*layout, navigator_->focus(), *navigator_->selected());
    // With no layout or no selection this stores an empty card, which clears the one shown before.
    card_ = std::move(card);
    emit cardChanged();
}

void MapCityModel::changedColor(int32_t arc) {
    const auto found = rows_.find(arc);
    if (found == rows_.end()) return;
    const QModelIndex at = index(found->second);
    // Both roles go together, because the glow follows the same highlight as the colour.
    emit dataChanged(at, at, {ColorRole, GlowRole});
}

namespace chamfered_box {
namespace {

// One flat polygon (a triangle or a quad, its points in order around it) facing `outward`.
void add(std::vector<Vertex>& out, const std::vector<QVector3D>& points, QVector3D outward) {
    const QVector3D normal = outward.normalized();
    // The cross product shows which way the points turn. If it points inward they are read
    // backwards, so callers may list them in either direction and each triangle still runs
    // counter-clockwise seen from outside.
    const QVector3D turn = QVector3D::crossProduct(points[1] - points[0], points[2] - points[0]);
    const bool reversed = QVector3D::dotProduct(turn, normal) < 0;
    auto corner = [&](size_t i) { return reversed ? points[points.size() - 1 - i] : points[i]; };
    // A fan from corner 0: a quad gives (0, 1, 2) and (0, 2, 3), a triangle just one. Vertices are
    // not shared between polygons, so each keeps its own flat normal.
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        out.push_back({corner(0), normal});
        out.push_back({corner(i), normal});
        out.push_back({corner(i + 1), normal});
    }
}

}  // namespace

std::vector<Vertex> triangles(QVector3D size, float chamfer) {
    // Half extents, as the box is centred on the origin; fabs makes a negative size act like a
    // positive one.
    const QVector3D outer(std::fabs(size.x()) / 2, std::fabs(size.y()) / 2, std::fabs(size.z()) / 2);
    const float smallest = std::min({outer.x(), outer.y(), outer.z()});
    // Never more than the smallest half extent, so that inner cannot turn negative: a size of (2,
    // 1, 2) limits a chamfer of 0.7 to 0.5. A chamfer that is not finite counts as none.
    const float cut = std::clamp(std::isfinite(chamfer) ? chamfer : 0.0f, 0.0f, smallest);
    const QVector3D inner = outer - QVector3D(cut, cut, cut);

    std::vector<Vertex> out;
    // 6 faces and 12 edges of two triangles each and 8 corners of one make 44. A cut of 0 flattens
    // the edges and corners to no area, but they are still listed.
    out.reserve(44 * 3);
    // A point with axis `a` on the outer extent (sign `s`) and the other two on the inner extents.
    auto point = [&](std::array<int, 3> signs, std::array<bool, 3> onOuter) {
        QVector3D p;
        for (int k = 0; k < 3; ++k)
            p[k] = float(signs[size_t(k)]) * (onOuter[size_t(k)] ? outer[k] : inner[k]);
        return p;
    };
    const int signs[] = {-1, 1};
    // Faces: the outer plane of one axis, inside the cuts.
    for (int a = 0; a < 3; ++a) {
        const int b = (a + 1) % 3;
        const int c = (a + 2) % 3;
        for (int s : signs) {
            std::vector<QVector3D> quad;
            // The signs go round the quad, one change at a time; another order could make it cross
            // itself and break the fan.
            for (auto [sb, sc] : std::array<std::pair<int, int>, 4>{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}}) {
                std::array<int, 3> at{};
                at[size_t(a)] = s;
                at[size_t(b)] = sb;
                at[size_t(c)] = sc;
                std::array<bool, 3> outerAxis{};
                outerAxis[size_t(a)] = true;
                quad.push_back(point(at, outerAxis));
            }
            QVector3D outward;
            outward[a] = float(s);
            add(out, quad, outward);
        }
    }
    // Edges: the cut between two faces, along the third axis.
    for (int k = 0; k < 3; ++k) {
        const int a = (k + 1) % 3;
        const int b = (k + 2) % 3;
        for (int sa : signs) {
            for (int sb : signs) {
                std::vector<QVector3D> quad;
                // The first two points lie on the outer plane of a, the last two on that of b, so
                // the strip joins the rims of the two faces.
                for (auto [sk, outerA] :
                     std::array<std::pair<int, bool>, 4>{{{-1, true}, {1, true}, {1, false}, {-1, false}}}) {
                    std::array<int, 3> at{};
                    at[size_t(a)] = sa;
                    at[size_t(b)] = sb;
                    at[size_t(k)] = sk;
                    std::array<bool, 3> outerAxis{};
                    outerAxis[size_t(a)] = outerA;
                    outerAxis[size_t(b)] = !outerA;
                    quad.push_back(point(at, outerAxis));
                }
                // Equal parts of both axes, since the cut is equally deep on each: the normal lies
                // halfway between those of the two faces.
                QVector3D outward;
                outward[a] = float(sa);
                outward[b] = float(sb);
                add(out, quad, outward);
            }
        }
    }
    // Corners: the triangle where three cuts meet.
    for (int sx : signs) {
        for (int sy : signs) {
            for (int sz : signs) {
                const std::array<int, 3> at{sx, sy, sz};
                // Each point lies on the outer plane of one axis and is also a corner of that
                // axis's face, so the triangle closes the gap left between three edge strips.
                add(out,
                    {point(at, {true, false, false}), point(at, {false, true, false}),
                     point(at, {false, false, true})},
                    QVector3D(float(sx), float(sy), float(sz)));
            }
        }
    }
    return out;
}

}  // namespace chamfered_box

}  // namespace corvalen
