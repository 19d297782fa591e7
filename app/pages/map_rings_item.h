// The rings as a scene-graph item: one geometry of coloured triangles made from the visible-arc walk, drawn
// again when the drawn window moves (every frame of a zoom), the focus, the layout or the scheme changes.
// With `highlight` it is the hover layer: only the hovered arc's subtree, in highlight colours, drawn again
// only when the hover changes, so a hover never rebuilds the rings below. The bottom layer also turns the
// pointer into hovers and clicks through the navigator. GUI thread; the geometry is made while the GUI
// thread waits for the render thread's sync.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQuickItem>

#include <vector>

#include "pages/map_navigator.h"
#include "pages/map_ring_mesh.h"
#include "pages/map_rings.h"

namespace corvalen {

class MapRingsItem : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(MapRings)

    Q_PROPERTY(corvalen::MapNavigator* navigator READ navigator WRITE setNavigator NOTIFY navigatorChanged)
    Q_PROPERTY(bool highlight READ highlight WRITE setHighlight NOTIFY highlightChanged)

  public:
    explicit MapRingsItem(QQuickItem* parent = nullptr);

    MapNavigator* navigator() const { return navigator_; }
    void setNavigator(MapNavigator* navigator);
    bool highlight() const { return highlight_; }
    void setHighlight(bool highlight);

    // How many arcs the last frame drew.
    int drawnArcs() const { return static_cast<int>(arcs_.size()); }

  signals:
    void navigatorChanged();
    void highlightChanged();

  protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void hoverMoveEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void connectNavigator();

    QPointer<MapNavigator> navigator_;
    bool highlight_ = false;
    std::vector<QMetaObject::Connection> connections_;
    std::vector<RingArc> arcs_;
    RingMesh mesh_;
};

}  // namespace corvalen
