/*
 * Turns a progress value into how far each part of the mark is drawn, and paints the result. The
 * item's setters store a value and ask for a repaint; paint() then takes look(), which works out
 * the looks at `from_` and `progress_` and blends them by `mix_`. Painting goes from the track
 * ring through the arcs and the freed piece to the heartbeat line, so later parts lie over earlier
 * ones. Lengths are shares of the item's shorter side, so the mark scales as a whole.
 */
#include "views/brand_mark.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace corvalen {

namespace {

double clamp01(double value) {
    // std::clamp would pass not-a-number through, since comparisons with it are false.
    if (std::isnan(value)) return 0;
    return std::clamp(value, 0.0, 1.0);
}

double lerp(double a, double b, double t) {
    return a + (b - a) * t;
}

QColor rgb(double red, double green, double blue) {
    return QColor::fromRgbF(static_cast<float>(red), static_cast<float>(green), static_cast<float>(blue));
}

// The circle's outline from `start` to `end` degrees (clockwise from the rightmost point).
QPainterPath arcPath(const QRectF& circle, double start, double end) {
    QPainterPath path;
    // Qt counts arc angles counter-clockwise, so start and sweep are negated: 8 to 90 becomes a
    // start of -8 and a sweep of -82.
    path.arcMoveTo(circle, -start);
    path.arcTo(circle, -start, -(end - start));
    return path;
}

// A soft halo under a stroke: the same path in wider, fainter strokes.
void glow(QPainter* painter, const QPainterPath& path, double width, QColor color, double opacity,
          double radius, Qt::PenJoinStyle join = Qt::BevelJoin) {
    if (opacity <= 0 || radius <= 0) return;
    constexpr int kLayers = 6;
    // Widest first, so that the narrower strokes add up towards the middle while the alpha falls
    // to 0 at the full radius. With opacity 1, layer 3 has share 0.5 and alpha 0.225, and reaches
    // half the radius beyond each side of the stroke.
    for (int layer = kLayers; layer >= 1; --layer) {
        const double share = static_cast<double>(layer) / kLayers;
        color.setAlphaF(static_cast<float>(opacity * (1 - share) * 0.45));
        painter->setPen(QPen(color, width + 2 * radius * share, Qt::SolidLine, Qt::RoundCap, join));
        painter->drawPath(path);
    }
}

}  // namespace

const std::array<BrandMarkLook::Arc, 3>& BrandMarkLook::segments() {
    // Together with the freed piece at 298 to 340, these angles leave gaps of 28° all round, the
    // last from 340 to 8. The round caps narrow each gap, so moving one end unbalances the ring.
    static const std::array<Arc, 3> table = {{
        {8, 90, rgb(0.18, 0.90, 0.77), rgb(0.13, 0.72, 0.94)},
        {118, 198, rgb(0.24, 0.55, 1.00), rgb(0.33, 0.41, 1.00)},
        {226, 270, rgb(0.43, 0.36, 1.00), rgb(0.61, 0.42, 1.00)},
    }};
    return table;
}

const BrandMarkLook::Arc& BrandMarkLook::freedPiece() {
    static const Arc piece{298, 340, rgb(1.00, 0.42, 0.42), rgb(1.00, 0.70, 0.36)};
    return piece;
}

const std::array<QPointF, 8>& BrandMarkLook::pulsePoints() {
    static const std::array<QPointF, 8> points = {{
        {0, 0.57},
        {0.28, 0.57},
        {0.37, 0.40},
        {0.50, 1.00},
        {0.64, 0.00},
        {0.74, 0.69},
        {0.81, 0.57},
        {1.00, 0.57},
    }};
    return points;
}

BrandMarkLook BrandMarkLook::at(double progress) {
    const double p = clamp01(progress);
    BrandMarkLook look;
    for (size_t i = 0; i < 3; ++i) {
        // The arcs start at 0.05, 0.17 and 0.29 and take 0.32 each, so their growth overlaps: at
        // 0.33 they are drawn to 0.875, 0.5 and 0.125.
        const double t = clamp01((p - (0.05 + 0.12 * static_cast<double>(i))) / 0.32);
        look.segmentTrim[i] = t;
        look.segmentOpacity[i] = t > 0 ? 1 : 0;
    }
    // Runs from 0.45 to 0.7, beginning while the third arc still grows (until 0.61); the pulse
    // runs from 0.6 to 0.95.
    look.freed = clamp01((p - 0.45) * 4);
    look.pulse = clamp01((p - 0.6) / 0.35);
    return look;
}

BrandMarkLook BrandMarkLook::blend(const BrandMarkLook& a, const BrandMarkLook& b, double t) {
    const double u = clamp01(t);
    BrandMarkLook look;
    for (size_t i = 0; i < 3; ++i) {
        look.segmentTrim[i] = lerp(a.segmentTrim[i], b.segmentTrim[i], u);
        look.segmentOpacity[i] = lerp(a.segmentOpacity[i], b.segmentOpacity[i], u);
    }
    look.freed = lerp(a.freed, b.freed, u);
    look.pulse = lerp(a.pulse, b.pulse, u);
    return look;
}

BrandMarkItem::BrandMarkItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void BrandMarkItem::set(double& field, double value) {
    // Not-a-number never equals itself, so a stored one would get past the check below on every
    // write and repaint each time. Values outside 0 … 1 are kept as given and clamped when the
    // look is made.
    if (std::isnan(value)) value = 0;
    if (field == value) return;
    field = value;
    emit lookChanged();
    update();
}

void BrandMarkItem::setProgress(double progress) {
    set(progress_, progress);
}

void BrandMarkItem::setFrom(double from) {
    set(from_, from);
}

void BrandMarkItem::setMix(double mix) {
    set(mix_, mix);
}

BrandMarkLook BrandMarkItem::look() const {
    return BrandMarkLook::blend(BrandMarkLook::at(from_), BrandMarkLook::at(progress_), mix_);
}

void BrandMarkItem::paint(QPainter* painter) {
    const double s = std::min(width(), height());
    if (!(s > 0)) return;
    const BrandMarkLook now = look();
    const QPointF centre(width() / 2, height() / 2);
    const double line = s * 0.09;
    const double radius = s * 0.586 / 2;
    const QRectF circle(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    painter->setRenderHint(QPainter::Antialiasing);

    auto gradient = [&](const BrandMarkLook::Arc& arc) {
        // The gradient spans the whole circle, not the arc, so a point keeps its colour while its
        // arc grows.
        QLinearGradient fill(circle.left(), centre.y(), circle.right(), centre.y());
        fill.setColorAt(0, arc.from);
        fill.setColorAt(1, arc.to);
        return QBrush(fill);
    };

    QColor track(Qt::white);
    track.setAlphaF(0.08f);
    painter->setPen(QPen(track, line));
    // Holds for all the strokes below too: with a brush set, drawPath would also fill the open
    // arcs and the heartbeat line.
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(circle);

    for (size_t i = 0; i < 3; ++i) {
        const double trim = now.segmentTrim[i];
        const double opacity = now.segmentOpacity[i];
        if (opacity <= 0 || trim <= 0) continue;
        const BrandMarkLook::Arc& arc = BrandMarkLook::segments()[i];
        painter->setOpacity(opacity);
        painter->setPen(QPen(gradient(arc), line, Qt::SolidLine, Qt::RoundCap));
        painter->drawPath(arcPath(circle, arc.start, arc.start + trim * (arc.end - arc.start)));
    }
    painter->setOpacity(1);

    const double k = now.freed;
    if (k > 0) {
        const BrandMarkLook::Arc& piece = BrandMarkLook::freedPiece();
        // Outward along the piece's middle angle, 319°: up and to the right.
        const double shift = s * 0.082 * k;
        painter->save();
        painter->translate(0.7547 * shift, -0.6561 * shift);
        painter->setOpacity(k);
        const QPainterPath path = arcPath(circle, piece.start, piece.end);
        // The painter's opacity is already k, so the halo comes in with k squared: at k 0.5 its
        // strength is 0.5 * 0.3 = 0.15, against 0.6 at the end.
        glow(painter, path, line, rgb(1.00, 0.55, 0.40), k * 0.6, s * 0.05);
        painter->setPen(QPen(gradient(piece), line, Qt::SolidLine, Qt::RoundCap));
        painter->drawPath(path);
        painter->restore();
    }

    const double q = now.pulse;
    if (q > 0) {
        const QRectF frame(centre.x() - s * 0.16, centre.y() - s * 0.13, s * 0.32, s * 0.26);
        const auto& points = BrandMarkLook::pulsePoints();
        std::array<QPointF, 8> at{};
        double total = 0;
        for (size_t i = 0; i < points.size(); ++i) {
            at[i] = QPointF(frame.left() + points[i].x() * frame.width(),
                            frame.top() + points[i].y() * frame.height());
            // Measured after scaling to the frame, which is wider than high, so that q is a share
            // of the length as drawn and steep steps count in full.
            if (i > 0) total += QLineF(at[i - 1], at[i]).length();
        }
        // The line trimmed to the share q of its length.
        QPainterPath path(at[0]);
        double left = q * total;
        for (size_t i = 1; i < at.size() && left > 0; ++i) {
            const QLineF step(at[i - 1], at[i]);
            const double length = step.length();
            // `left` is above 0 here, so a step of no length would take this branch and never
            // reach the division below.
            if (length <= left) {
                path.lineTo(at[i]);
                left -= length;
            } else {
                path.lineTo(step.pointAt(left / length));
                left = 0;
            }
        }
        glow(painter, path, s * 0.04, Qt::white, 0.5, s * 0.03, Qt::RoundJoin);
        painter->setPen(QPen(Qt::white, s * 0.04, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->drawPath(path);
    }
}

}  // namespace corvalen
