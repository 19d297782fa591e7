// The blocks as a painted item: the draw plan of the focused folder's tiles, painted again only when the
// tiles are laid out again (focus, size, scheme or layout changed). The hovered tile's outline is a layer of
// its own: the item only publishes where it goes (outline* properties) and the page draws it, so a hover
// never repaints the tiles. The item turns the pointer into hovers and clicks through the navigator. GUI
// thread; painting happens while the GUI thread waits for the render thread.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QString>

#include <vector>

#include "pages/map_blocks.h"
#include "pages/map_navigator.h"

namespace corvalen {

class MapBlocksItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(MapBlocks)

    Q_PROPERTY(corvalen::MapNavigator* navigator READ navigator WRITE setNavigator NOTIFY navigatorChanged)
    Q_PROPERTY(bool hasOutline READ hasOutline NOTIFY outlineChanged)
    Q_PROPERTY(QRectF outlineRect READ outlineRect NOTIFY outlineChanged)
    Q_PROPERTY(double outlineRadius READ outlineRadius NOTIFY outlineChanged)
    Q_PROPERTY(QString outlineTip READ outlineTip NOTIFY outlineChanged)
    // Whether the pointer is over the blocks (the outline's tooltip shows only then).
    Q_PROPERTY(bool pointerInside READ pointerInside NOTIFY pointerInsideChanged)

  public:
    explicit MapBlocksItem(QQuickItem* parent = nullptr);

    MapNavigator* navigator() const { return navigator_; }
    void setNavigator(MapNavigator* navigator);

    bool hasOutline() const { return outline_.has_value(); }
    QRectF outlineRect() const { return outline_ ? outline_->rect : QRectF(); }
    double outlineRadius() const { return outline_ ? outline_->radius : 0; }
    QString outlineTip() const { return outline_ ? outline_->tooltip : QString(); }
    bool pointerInside() const { return pointerInside_; }

    // The tiles of the current focus and size.
    const std::vector<BlockTile>& tiles();
    const BlockTileCache& cache() const { return cache_; }

    void paint(QPainter* painter) override;

  signals:
    void navigatorChanged();
    void outlineChanged();
    void pointerInsideChanged();

  protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverMoveEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void redraw();
    void refreshOutline();
    void setPointerInside(bool inside);

    QPointer<MapNavigator> navigator_;
    std::vector<QMetaObject::Connection> connections_;
    BlockTileCache cache_;
    std::optional<BlockOutline> outline_;
    bool pointerInside_ = false;
};

}  // namespace corvalen
