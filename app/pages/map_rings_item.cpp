/*
 * Builds the rings' triangles and hands the pointer to the navigator. The setters, the navigator's
 * signals and a change of size only call update(); the scene graph then calls updatePaintNode,
 * where the arc walk fills arcs_, the mesh builder turns that into mesh_, and the bytes are copied
 * into the node's geometry. Both vectors are kept between frames so their storage is reused.
 * highlight_ chooses the layer, and with it the signals followed, the buttons accepted and the
 * arcs drawn.
 */
#include "pages/map_rings_item.h"

#include <QMouseEvent>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGVertexColorMaterial>

#include <cstring>

namespace corvalen {

MapRingsItem::MapRingsItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents, true);
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
}

void MapRingsItem::setNavigator(MapNavigator* navigator) {
    if (navigator == navigator_) return;
    navigator_ = navigator;
    connectNavigator();
    emit navigatorChanged();
    update();
}

void MapRingsItem::setHighlight(bool highlight) {
    if (highlight == highlight_) return;
    highlight_ = highlight;
    // The hover layer takes no pointer: the rings below it do.
    setAcceptHoverEvents(!highlight);
    setAcceptedMouseButtons(highlight ? Qt::NoButton : Qt::LeftButton);
    connectNavigator();
    emit highlightChanged();
    update();
}

void MapRingsItem::connectNavigator() {
    // The old connections go first, so that a replaced navigator stops causing redraws and a
    // second call does not connect the same signal twice.
    for (const auto& connection : connections_) disconnect(connection);
    connections_.clear();
    if (!navigator_) return;
    auto redraw = [this] { update(); };
    connections_.push_back(connect(navigator_, &MapNavigator::shownWindowChanged, this, redraw));
    connections_.push_back(connect(navigator_, &MapNavigator::layoutChanged, this, redraw));
    connections_.push_back(connect(navigator_, &MapNavigator::pictureChanged, this, redraw));
    connections_.push_back(connect(navigator_, &MapNavigator::darkChanged, this, redraw));
    // Only the hover layer follows the hover, which is why setHighlight() has to connect anew as
    // well.
    if (highlight_) connections_.push_back(connect(navigator_, &MapNavigator::hoverChanged, this, redraw));
}

void MapRingsItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // The mesh is in the item's own coordinates, so a mere move keeps it.
    if (newGeometry.size() != oldGeometry.size()) update();
}

QSGNode* MapRingsItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<QSGGeometryNode*>(old);
    if (!node) {
        node = new QSGGeometryNode;
        // The vertices are copied in bytewise below, so RingVertex must match this attribute
        // layout, and mesh_.indices the 32-bit index type.
        auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0, 0,
                                         QSGGeometry::UnsignedIntType);
        geometry->setDrawingMode(QSGGeometry::DrawTriangles);
        node->setGeometry(geometry);
        node->setMaterial(new QSGVertexColorMaterial);
        node->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
    }

    arcs_.clear();
    mesh_.clear();
    const MapNavigator* nav = navigator_;
    // Otherwise both vectors stay empty and the node draws nothing. The hover is tested for
    // presence, so arc 0 counts too.
    if (nav && nav->layout() && (!highlight_ || nav->hover())) {
        const RingGeometry geometry = RingGeometry::of(width(), height());
        const std::optional<int32_t> only = highlight_ ? nav->hover() : std::nullopt;
        visibleRingArcs(*nav->layout(), nav->shownWindow(), geometry, nav->focus(), only, arcs_);
        const double ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
        // The fifth argument is one device pixel in item units: 0.5 at a ratio of 2.
        buildRingMesh(arcs_, geometry, nav->dark(), highlight_, 1.0 / ratio, mesh_);
    }

    QSGGeometry* geometry = node->geometry();
    // This runs for an empty mesh too, or the last frame's triangles would stay on screen.
    geometry->allocate(static_cast<int>(mesh_.vertices.size()), static_cast<int>(mesh_.indices.size()));
    if (!mesh_.vertices.empty()) {
        std::memcpy(geometry->vertexData(), mesh_.vertices.data(),
                    mesh_.vertices.size() * sizeof(RingVertex));
        std::memcpy(geometry->indexData(), mesh_.indices.data(), mesh_.indices.size() * sizeof(uint32_t));
    }
    // Without this mark the renderer may go on using the vertices it already has.
    node->markDirty(QSGNode::DirtyGeometry);
    return node;
}

void MapRingsItem::hoverMoveEvent(QHoverEvent* event) {
    // The item's size goes along so that the hit test can work with the radii of the drawing.
    if (navigator_) navigator_->hoverRings(event->position().x(), event->position().y(), width(), height());
}

void MapRingsItem::hoverLeaveEvent(QHoverEvent*) {
    if (navigator_) navigator_->setHoverIndex(-1);
}

void MapRingsItem::mousePressEvent(QMouseEvent* event) {
    // A click brings the keyboard to the page, so that Escape goes up from there.
    forceActiveFocus(Qt::MouseFocusReason);
    // Accepting the press is what brings the matching release to this item.
    event->accept();
}

void MapRingsItem::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    // The point of release decides: dragging out of the item before letting go cancels the click.
    if (navigator_ && contains(at)) navigator_->clickRings(at.x(), at.y(), width(), height());
}

}  // namespace corvalen
