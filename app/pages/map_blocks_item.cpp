/*
 * Paints the treemap tiles of the navigator's focused arc and turns pointer events into hovers and
 * opens on that navigator. Painting, hit testing and the outline all take their rectangles from
 * tiles(), which asks the cache for the current focus, size and appearance, so they agree with one
 * another. Navigator signals lead either to redraw(), which schedules a paint and recomputes the
 * outline, or, for a hover, to refreshOutline() alone, which leaves the painted picture as it is.
 * Without a navigator or a layout nothing is painted or hit and no outline is published.
 */
#include "pages/map_blocks_item.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "views/theme.h"

namespace corvalen {

namespace {

// tiles() returns a reference, so its empty answer needs an object that outlives the call.
const std::vector<BlockTile> kNoTiles;

QFont labelFont(double pixels, QFont::Weight weight) {
    QFont font = QGuiApplication::font();
    font.setPixelSize(static_cast<int>(pixels));
    font.setWeight(weight);
    return font;
}

struct LabelLook {
    QFont font;
    double opacity;
};

// blockSize breaks out to the last return, which gives the function a value on every path. With no
// default case, a compiler can warn when a new role is not handled.
LabelLook lookOf(BlockLabel::Role role) {
    switch (role) {
        case BlockLabel::Role::tileName:
            return {labelFont(12, QFont::DemiBold), 1.0};
        case BlockLabel::Role::tileSize:
            return {labelFont(11, QFont::Medium), 0.85};
        case BlockLabel::Role::blockName:
            return {labelFont(11, QFont::Medium), 0.95};
        case BlockLabel::Role::blockSize:
            break;
    }
    return {labelFont(10, QFont::Normal), 0.75};
}

QPainterPath rounded(const QRectF& rect, double radius) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

// A soft shadow under every shape and text (black at 40 %, half a point down), so white labels read on the
// lightest tiles.
constexpr double kShadowDrop = 0.5;
const QColor kShadow(0, 0, 0, 102);

// The opaque colour under a point of a tile: its gradient runs along the diagonal, from the start opacity
// at the top-left corner to the end opacity at the bottom-right, over the page's backdrop.
QColor tileFillAt(const QRectF& r, const QColor& colour, const QColor& backdrop, QPointF p) {
    // The point is projected onto the diagonal d: t = (v·d) / |d|². In a tile of 100 by 50 the
    // top-right corner gives 10000 / 12500 = 0.8, so an opacity of 0.92 - 0.2 * 0.8 = 0.76.
    const QPointF d = r.bottomRight() - r.topLeft();
    const double length = d.x() * d.x() + d.y() * d.y();
    const QPointF v = p - r.topLeft();
    // An empty tile has no diagonal to divide by and takes the start opacity. The clamp does for
    // points outside the tile what the painted gradient does past its ends.
    const double t = length > 0 ? std::clamp((v.x() * d.x() + v.y() * d.y()) / length, 0.0, 1.0) : 0.0;
    QColor c = colour;
    c.setAlphaF(static_cast<float>(kTileOpacityStart + (kTileOpacityEnd - kTileOpacityStart) * t));
    return composite(c, backdrop);
}

// The labels, each in the colour that reads on what lies under its text (`fillAt` gives the opaque colour
// under a point): white where it reads, with its shadow; black, unshadowed, on the lightest fills.
template <class FillAt>
void drawLabels(QPainter* painter, const std::vector<BlockLabel>& labels, const FillAt& fillAt) {
    for (const BlockLabel& label : labels) {
        // Written as a negation so that a NaN width is skipped too.
        if (!(label.rect.width() > 0)) continue;
        const LabelLook look = lookOf(label.role);
        painter->setFont(look.font);
        const QFontMetricsF metrics(look.font);
        const QString text = metrics.elidedText(label.text, Qt::ElideRight, label.rect.width());
        const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
        // Along a diagonal gradient the text's far corners carry its lightest and darkest fill.
        const QRectF drawn(
            label.rect.topLeft(),
            QSizeF(std::min(label.rect.width(), metrics.horizontalAdvance(text)), label.rect.height()));
        const QColor ink =
            blockLabelColor({fillAt(drawn.topLeft()), fillAt(drawn.bottomRight())}, look.opacity);
        // Lightness tells the white ink from the dark one. The shadow goes first because the text
        // has to lie on top of it.
        if (ink.lightnessF() > 0.5) {
            painter->setPen(kShadow);
            painter->drawText(label.rect.translated(0, kShadowDrop), flags, text);
        }
        painter->setPen(ink);
        painter->drawText(label.rect, flags, text);
    }
}

}  // namespace

MapBlocksItem::MapBlocksItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    // An item takes neither hover events nor mouse buttons by default, so the handlers below
    // depend on these calls. Buttons other than the left one pass through to whatever lies
    // beneath.
    setAntialiasing(true);
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
}

void MapBlocksItem::setNavigator(MapNavigator* navigator) {
    if (navigator == navigator_) return;
    // The old navigator is let go first, so that its later signals cannot redraw an item that no
    // longer shows it.
    for (const auto& connection : connections_) disconnect(connection);
    connections_.clear();
    navigator_ = navigator;
    if (navigator_) {
        // A layout that happens to have the old one's stamp must not keep the old tiles.
        connections_.push_back(connect(navigator_, &MapNavigator::layoutChanged, this, [this] {
            cache_.clear();
            redraw();
        }));
        connections_.push_back(
            connect(navigator_, &MapNavigator::pictureChanged, this, &MapBlocksItem::redraw));
        connections_.push_back(connect(navigator_, &MapNavigator::darkChanged, this, &MapBlocksItem::redraw));
        connections_.push_back(
            connect(navigator_, &MapNavigator::hoverChanged, this, &MapBlocksItem::refreshOutline));
    }
    emit navigatorChanged();
    redraw();
}

// The reference points into the cache, whose list is replaced when the focus, size, appearance or
// layout changes, so use it at once and do not keep it.
const std::vector<BlockTile>& MapBlocksItem::tiles() {
    if (!navigator_ || !navigator_->layout()) return kNoTiles;
    return cache_.tiles(*navigator_->layout(), navigator_->focus(), size(), navigator_->dark());
}

// update() only schedules a paint, while the outline is recomputed right away, because new tiles
// can move it without any hover change.
void MapBlocksItem::redraw() {
    update();
    refreshOutline();
}

void MapBlocksItem::refreshOutline() {
    std::optional<BlockOutline> outline;
    if (navigator_ && navigator_->layout())
        outline = blockOutline(*navigator_->layout(), tiles(), navigator_->hover());
    // Compared before the new outline is stored, so that moving the pointer within one tile does
    // not notify the page again.
    const bool same =
        outline.has_value() == outline_.has_value() &&
        (!outline || (outline->rect == outline_->rect && outline->tooltip == outline_->tooltip));
    // Stored before the signal, so that handlers reading the outline properties get the new
    // values.
    outline_ = std::move(outline);
    if (!same) emit outlineChanged();
}

void MapBlocksItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // A mere move keeps the tiles, which depend on the item's size and not on its position.
    if (newGeometry.size() != oldGeometry.size()) redraw();
}

void MapBlocksItem::paint(QPainter* painter) {
    if (!navigator_ || !navigator_->layout()) return;
    const BlockDrawPlan plan = blockDrawPlan(*navigator_->layout(), tiles(), cache_);
    const QColor blockFill = blockVeil(navigator_->dark());
    const QColor backdrop = Theme::instance()->window();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    for (const BlockDrawTile& tile : plan.tiles) {
        const QRectF& r = tile.shape.rect;
        painter->setPen(Qt::NoPen);
        painter->fillPath(rounded(r.translated(0, kShadowDrop), tile.shape.radius), kShadow);
        QColor top = tile.color, bottom = tile.color;
        top.setAlphaF(static_cast<float>(kTileOpacityStart));
        bottom.setAlphaF(static_cast<float>(kTileOpacityEnd));
        QLinearGradient gradient(r.topLeft(), r.bottomRight());
        gradient.setColorAt(0, top);
        gradient.setColorAt(1, bottom);
        painter->fillPath(rounded(r, tile.shape.radius), gradient);
        // These repeat in numbers what the fills put on the screen, so that a label's ink is
        // chosen for the colour really under it. A change to the gradient above has to be made in
        // tileFillAt as well.
        auto tileFill = [&](QPointF p) { return tileFillAt(r, tile.color, backdrop, p); };
        auto blockFillAt = [&](QPointF p) { return composite(blockFill, tileFill(p)); };
        for (const BlockShape& block : tile.blocks) {
            painter->fillPath(rounded(block.rect, block.radius), blockFill);
            drawLabels(painter, block.labels, blockFillAt);
        }
        // Drawn last, since the veil of a block would otherwise cover the tile's own name and
        // size.
        drawLabels(painter, tile.labels, tileFill);
    }
}

void MapBlocksItem::setPointerInside(bool inside) {
    if (inside == pointerInside_) return;
    pointerInside_ = inside;
    emit pointerInsideChanged();
}

void MapBlocksItem::hoverEnterEvent(QHoverEvent* event) {
    setPointerInside(true);
    // The enter event already has a position, so the tile under it is hovered without waiting for
    // a move.
    hoverMoveEvent(event);
}

void MapBlocksItem::hoverMoveEvent(QHoverEvent* event) {
    if (!navigator_) return;
    navigator_->setHoverIndex(blockAt(tiles(), event->position()).value_or(-1));
}

void MapBlocksItem::hoverLeaveEvent(QHoverEvent*) {
    setPointerInside(false);
    if (navigator_) navigator_->setHoverIndex(-1);
}

void MapBlocksItem::mousePressEvent(QMouseEvent* event) {
    // A click brings the keyboard to the page, so that Escape goes up from there.
    forceActiveFocus(Qt::MouseFocusReason);
    // Accepting the press makes the item the mouse grabber; without that the release would not
    // arrive here.
    event->accept();
}

void MapBlocksItem::mouseReleaseEvent(QMouseEvent* event) {
    // The grabber gets the release even when the pointer has left the item, so dragging out calls
    // the click off. What opens is the tile under the release, not the one under the press.
    if (!navigator_ || !contains(event->position())) return;
    if (const std::optional<int32_t> hit = blockAt(tiles(), event->position())) navigator_->open(*hit);
}

}  // namespace corvalen
