/*
 * Builds the triangle mesh of a box centred on the origin whose edges and corners are cut flat,
 * and hands it to Qt Quick 3D. The mesh is computed as plain vertices from size and chamfer alone,
 * each polygon going through one helper that settles its winding and normal. The geometry object
 * packs those vertices into an interleaved buffer. It does so once on construction and again
 * whenever a setter receives a different value, before it signals the change.
 */
#include "views/view_geometry.h"

#include <QByteArray>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace corvalen {
namespace chamfered_box {
namespace {

// One flat polygon (a triangle or a quad, its points in order around it) facing `outward`.
void add(std::vector<Vertex>& out, const std::vector<QVector3D>& points, QVector3D outward) {
    const QVector3D normal = outward.normalized();
    // The cross product shows which way the given order winds; if it points against the normal,
    // the corners are read backwards. Callers can thus mirror points by sign without caring about
    // winding.
    const QVector3D turn = QVector3D::crossProduct(points[1] - points[0], points[2] - points[0]);
    const bool reversed = QVector3D::dotProduct(turn, normal) < 0;
    auto corner = [&](size_t i) { return reversed ? points[points.size() - 1 - i] : points[i]; };
    // A fan around corner 0: a quad gives triangles 0-1-2 and 0-2-3. Vertices are repeated, not
    // shared, so each polygon keeps its own flat normal.
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        out.push_back({corner(0), normal});
        out.push_back({corner(i), normal});
        out.push_back({corner(i + 1), normal});
    }
}

}  // namespace

std::vector<Vertex> triangles(QVector3D size, float chamfer) {
    const QVector3D outer(std::fabs(size.x()) / 2, std::fabs(size.y()) / 2, std::fabs(size.z()) / 2);
    const float smallest = std::min({outer.x(), outer.y(), outer.z()});
    // The cut cannot exceed the smallest half extent, or the inner extents would turn negative.
    // Size (2, 4, 6) with chamfer 5 has half extents (1, 2, 3), so the cut is 1 and the inner
    // extents are (0, 1, 2).
    const float cut = std::clamp(std::isfinite(chamfer) ? chamfer : 0.0f, 0.0f, smallest);
    const QVector3D inner = outer - QVector3D(cut, cut, cut);

    std::vector<Vertex> out;
    // 6 face quads and 12 edge quads give 36 triangles, and the 8 corners one each: 44. A zero cut
    // keeps this count, with edges and corners collapsed to no area.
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
            // The sign pairs walk around the square; a crossing order would break the fan.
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
                for (auto [sk, outerA] :
                     std::array<std::pair<int, bool>, 4>{{{-1, true}, {1, true}, {1, false}, {-1, false}}}) {
                    std::array<int, 3> at{};
                    at[size_t(a)] = sa;
                    at[size_t(b)] = sb;
                    at[size_t(k)] = sk;
                    std::array<bool, 3> outerAxis{};
                    outerAxis[size_t(a)] = outerA;
                    // Exactly one of the two axes is on its outer extent, so the quad spans from
                    // one face's border to the other's.
                    outerAxis[size_t(b)] = !outerA;
                    quad.push_back(point(at, outerAxis));
                }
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

ChamferedBox::ChamferedBox(QQuick3DObject* parent) : QQuick3DGeometry(parent) {
    // The setters return early on an unchanged value, so a box left at its defaults gets its mesh
    // only here.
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
    // Drops the attributes of the previous build, which would otherwise pile up with each rebuild.
    clear();
    setStride(6 * sizeof(float));
    setPrimitiveType(PrimitiveType::Triangles);
    addAttribute(Attribute::PositionSemantic, 0, Attribute::F32Type);
    // The normal follows three position floats, so it starts at byte 12 of each 24-byte vertex.
    addAttribute(Attribute::NormalSemantic, 3 * sizeof(float), Attribute::F32Type);
    setVertexData(data);
    // Chamfering only removes material, so the uncut half extents still enclose the mesh.
    const QVector3D half(std::fabs(size_.x()) / 2, std::fabs(size_.y()) / 2, std::fabs(size_.z()) / 2);
    setBounds(-half, half);
    update();
}

}  // namespace corvalen
