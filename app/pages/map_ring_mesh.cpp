#include "pages/map_ring_mesh.h"

#include <algorithm>
#include <cmath>

#include "map/sun_color.h"

namespace corvalen {

namespace {

struct Rgba {
    float r, g, b, a;
};

// A direction from the centre (u, for the angle measured from twelve o'clock, clockwise) and the clockwise
// tangent there (t); a vertex sits at centre + radius * u + offset * t, so an offset moves it across a
// radial edge by exactly that many points.
struct Column {
    double ux, uy, tx, ty;
    double offset;
    float alpha;
    // Above 0 for the middle of an arc narrower than its soft edges: the opacity then follows the arc's
    // width at each radius, `span` radians.
    double span = 0;
};

struct Level {
    double radius;
    float alpha;
};

Column column(double angle, double offset, float alpha, double span = 0) {
    const double s = std::sin(angle), c = std::cos(angle);
    return {s, -c, c, s, offset, alpha, span};
}

class MeshWriter {
  public:
    MeshWriter(RingMesh& mesh, QPointF centre, double fringe)
        : mesh_(mesh), centre_(centre), fringe_(fringe) {}

    // The four radii of a band from `inner` to `outer` with soft edges; false when it has no width.
    bool levels(double inner, double outer, Level (&out)[4]) const {
        const double width = outer - inner;
        if (!(width > 0)) return false;
        const double f = fringe_;
        if (width >= 2 * f) {
            out[0] = {inner - f, 0};
            out[1] = {inner + f, 1};
            out[2] = {outer - f, 1};
            out[3] = {outer + f, 0};
        } else {
            const double mid = (inner + outer) / 2;
            const auto coverage = static_cast<float>(width / (2 * f));
            out[0] = {inner - f, 0};
            out[1] = {mid, coverage};
            out[2] = {mid, coverage};
            out[3] = {outer + f, 0};
        }
        return true;
    }

    // The columns across the angles a0...a1 of a band whose smallest radius is `inner` and largest `outer`:
    // soft ends, and enough steps between them that no chord strays a quarter point from its circle.
    void columns(double a0, double a1, double inner, double outer) {
        columns_.clear();
        const double f = fringe_;
        const double span = a1 - a0;
        const double nearest = std::max(inner - f, 1e-6);
        if (span * nearest <= 2 * f) {
            columns_.push_back(column(a0, -f, 0));
            columns_.push_back(column((a0 + a1) / 2, 0, 1, span));
            columns_.push_back(column(a1, f, 0));
            return;
        }
        const double far = std::max(outer + f, 1.0);
        const double step = 2 * std::acos(std::max(1 - 0.25 / far, -1.0));
        const int n = std::max(1, static_cast<int>(std::ceil(span / std::max(step, 1e-3))));
        columns_.push_back(column(a0, -f, 0));
        columns_.push_back(column(a0, f, 1));
        if (n > 1) {
            const double delta = span / n;
            const double cd = std::cos(delta), sd = std::sin(delta);
            Column c = column(a0, 0, 1);
            for (int k = 1; k < n; ++k) {
                // Turning by delta each step spares a sine and cosine per column.
                const double ux = c.ux * cd - c.uy * sd;
                const double uy = c.ux * sd + c.uy * cd;
                c = {ux, uy, -uy, ux, 0, 1, 0};
                columns_.push_back(c);
            }
        }
        columns_.push_back(column(a1, -f, 1));
        columns_.push_back(column(a1, f, 0));
    }

    // The columns of a straight radial line `width` wide at angle a.
    void line(double a, double width) {
        columns_.clear();
        const double f = fringe_;
        const double half = width / 2;
        columns_.push_back(column(a, -half - f, 0));
        columns_.push_back(column(a, -half + f, 1));
        columns_.push_back(column(a, half - f, 1));
        columns_.push_back(column(a, half + f, 0));
    }

    // The grid of the current columns over four levels, as triangles.
    void grid(const Level (&levels)[4], Rgba colour) {
        auto& vertices = mesh_.vertices;
        auto& indices = mesh_.indices;
        const auto base = static_cast<uint32_t>(vertices.size());
        const auto nc = static_cast<uint32_t>(columns_.size());
        const double f2 = 2 * fringe_;
        for (const Level& level : levels) {
            for (const Column& c : columns_) {
                float alpha = level.alpha * c.alpha;
                if (c.span > 0) alpha *= static_cast<float>(std::min(1.0, c.span * level.radius / f2));
                const float a = alpha * colour.a;
                vertices.push_back({static_cast<float>(centre_.x() + level.radius * c.ux + c.offset * c.tx),
                                    static_cast<float>(centre_.y() + level.radius * c.uy + c.offset * c.ty),
                                    channel(colour.r * a), channel(colour.g * a), channel(colour.b * a),
                                    channel(a)});
            }
        }
        for (uint32_t l = 0; l < 3; ++l) {
            for (uint32_t k = 0; k + 1 < nc; ++k) {
                const uint32_t p = base + l * nc + k;
                const uint32_t q = p + nc;
                indices.insert(indices.end(), {p, p + 1, q, p + 1, q + 1, q});
            }
        }
    }

  private:
    static uint8_t channel(float value) {
        return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
    }

    RingMesh& mesh_;
    QPointF centre_;
    double fringe_;
    std::vector<Column> columns_;
};

}  // namespace

void buildRingMesh(const std::vector<RingArc>& arcs, const RingGeometry& geometry, bool dark, bool highlight,
                   double pixel, RingMesh& mesh) {
    mesh.clear();
    const double fringe = 0.5 * (pixel > 0 ? pixel : 1.0);
    MeshWriter writer(mesh, geometry.centre, fringe);
    const Rgba stroke = dark ? Rgba{0, 0, 0, 0.35f} : Rgba{1, 1, 1, 0.7f};
    Level levels[4];
    for (const RingArc& arc : arcs) {
        // Half a point off both edges leaves a one-point gap between rings.
        const double inner = arc.inner + 0.5;
        const double outer = arc.outer - 0.5;
        const RgbColor c = SunColor::color(arc.position, arc.kind, arc.level, dark, highlight);
        if (writer.levels(inner, outer, levels)) {
            writer.columns(arc.a0, arc.a1, inner, outer);
            writer.grid(levels, {static_cast<float>(c.red), static_cast<float>(c.green),
                                 static_cast<float>(c.blue), 1.0f});
        }
        if (!arc.outlined || !(outer > inner)) continue;
        // The outline: one point wide, centred on the shape's edges.
        for (double edge : {outer, inner}) {
            writer.levels(edge - 0.5, edge + 0.5, levels);
            writer.columns(arc.a0, arc.a1, edge - 0.5, edge + 0.5);
            writer.grid(levels, stroke);
        }
        writer.levels(inner - 0.5, outer + 0.5, levels);
        for (double a : {arc.a0, arc.a1}) {
            writer.line(a, 1);
            writer.grid(levels, stroke);
        }
    }
}

}  // namespace corvalen
