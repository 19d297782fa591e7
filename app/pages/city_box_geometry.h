// A box with chamfered edges for the 3D city: each edge and corner cut by `chamfer`, so light catches the
// edges and neighbouring boxes of one colour read apart. The triangles come from `chamfered_box` (map_city.h,
// tested); this hands them to Qt Quick 3D. GUI thread.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QQuick3DGeometry>
#include <QVector3D>

#include "pages/map_city.h"

namespace corvalen {

class ChamferedBox : public QQuick3DGeometry {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QVector3D size READ size WRITE setSize NOTIFY shapeChanged)
    Q_PROPERTY(float chamfer READ chamfer WRITE setChamfer NOTIFY shapeChanged)

  public:
    explicit ChamferedBox(QQuick3DObject* parent = nullptr);

    QVector3D size() const { return size_; }
    void setSize(QVector3D size);
    float chamfer() const { return chamfer_; }
    void setChamfer(float chamfer);

  signals:
    void shapeChanged();

  private:
    void rebuild();

    QVector3D size_{1, 1, 1};
    float chamfer_ = 0;
};

}  // namespace corvalen
