/*
 * Turns a size and a chamfer into a vertex buffer that Qt Quick 3D can draw: a setter given a new
 * value has rebuild() replace the whole buffer, then emits shapeChanged().
 */
#include "pages/city_box_geometry.h"

#include <QByteArray>

#include <cmath>

namespace corvalen {
ChamferedBox::ChamferedBox(QQuick3DObject* parent) : QQuick3DGeometry(parent) {
    rebuild();
}

void ChamferedBox::setSize(QVector3D size) {
    if (size_ == size) return;
    size_ = size;
    rebuild();
    emit shapeChanged();
}

void ChamferedBox::setChamfer(float chamfer) {
    if (chamfer_ == chamfer) return;
    chamfer_ = chamfer;
    rebuild();
    emit shapeChanged();
}

void ChamferedBox::rebuild() {
    const std::vector<chamfered_box::Vertex> vertices = chamfered_box::triangles(size_, chamfer_);
    // Six floats per vertex, so 36 vertices take 864 bytes. The buffer may start uninitialised
    // because the loop fills all of it.
    QByteArray data(qsizetype(vertices.size() * 6 * sizeof(float)), Qt::Uninitialized);
    auto* f = reinterpret_cast<float*>(data.data());
    for (const chamfered_box::Vertex& v : vertices) {
        *f++ = v.position.x();
        *f++ = v.position.y();
        *f++ = v.position.z();
        *f++ = v.normal.x();
        *f++ = v.normal.y();
        *f++ = v.normal.z();
    }
    // Drops the attributes of the previous build before they are added again.
    clear();
    setStride(6 * sizeof(float));
    setPrimitiveType(PrimitiveType::Triangles);
    addAttribute(Attribute::PositionSemantic, 0, Attribute::F32Type);
    addAttribute(Attribute::NormalSemantic, 3 * sizeof(float), Attribute::F32Type);
    setVertexData(data);
    // Absolute values keep the minimum bound below the maximum when a size is negative.
    const QVector3D half(std::fabs(size_.x()) / 2, std::fabs(size_.y()) / 2, std::fabs(size_.z()) / 2);
    setBounds(-half, half);
    update();
}

}  // namespace corvalen
