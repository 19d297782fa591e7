/*
 * Paints a ring in two strokes on the same circle: the whole track first, then the coloured arc
 * over it. The setters return early on an unchanged value, and otherwise store it, emit a signal
 * and schedule a repaint; paint() reads the stored values and takes the arc's length from arc().
 */
#include "views/progress_ring.h"

#include <QConicalGradient>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

#include "support/view_texts.h"

namespace corvalen {

ProgressRingItem::ProgressRingItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void ProgressRingItem::setFraction(double fraction) {
    // NaN never equals itself, so without the second test setting NaN again would signal and
    // repaint each time.
    if (fraction == fraction_ || (std::isnan(fraction) && std::isnan(fraction_))) return;
    fraction_ = fraction;
    emit fractionChanged();
    update();
}

double ProgressRingItem::arc() const {
    return ringArc(fraction_);
}

void ProgressRingItem::setLineWidth(double width) {
    if (width == lineWidth_) return;
    lineWidth_ = width;
    emit lookChanged();
    update();
}

void ProgressRingItem::setTrackColor(const QColor& color) {
    if (color == trackColor_) return;
    trackColor_ = color;
    emit lookChanged();
    update();
}

void ProgressRingItem::setColors(const QList<QColor>& colors) {
    if (colors == colors_) return;
    colors_ = colors;
    emit lookChanged();
    update();
}

void ProgressRingItem::paint(QPainter* painter) {
    const double side = std::min(width(), height());
    const double line = std::isfinite(lineWidth_) ? std::clamp(lineWidth_, 0.5, side / 2) : 3.0;
    if (side <= line) return;
    const QPointF centre(width() / 2, height() / 2);
    const double radius = (side - line) / 2;
    const QRectF circle(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    painter->setRenderHint(QPainter::Antialiasing);

    QPen track(trackColor_, line, Qt::SolidLine, Qt::FlatCap);
    painter->setPen(track);
    painter->drawEllipse(circle);

    // QConicalGradient runs counter-clockwise from its angle; the arc runs clockwise from twelve, so the
    // stops are laid out mirrored: position 1 - t holds the colour at t of the way round.
    QConicalGradient gradient(centre, 90);
    if (colors_.isEmpty()) {
        gradient.setColorAt(0, trackColor_);
    } else if (colors_.size() == 1) {
        gradient.setColorAt(0, colors_.first());
        gradient.setColorAt(1, colors_.first());
    } else {
        const qsizetype last = colors_.size() - 1;
        // Three colours land at 1, 0.5 and 0, so the first sits where the arc starts.
        for (qsizetype i = 0; i <= last; ++i)
            gradient.setColorAt(1.0 - static_cast<double>(i) / static_cast<double>(last), colors_[i]);
    }
    QPen pen(QBrush(gradient), line, Qt::SolidLine, Qt::RoundCap);
    painter->setPen(pen);
    // Angles in 1/16 degree; negative spans go clockwise.
    const int span = -static_cast<int>(std::lround(arc() * 360.0 * 16.0));
    // The start is twelve o'clock, 90 degrees. An arc of 0.25 gives a span of -1440, a quarter
    // turn clockwise.
    painter->drawArc(circle, 90 * 16, span);
}

}  // namespace corvalen
