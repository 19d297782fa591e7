/*
 * Casts the object QML hands over to the Qt Charts class it needs, then applies a brush, pen or
 * point list to it. Each method returns false and changes nothing when the cast fails.
 */
#include "views/view_charts.h"

#include <QAbstractAxis>
#include <QAreaSeries>
#include <QLinearGradient>
#include <QPen>
#include <QVariantMap>
#include <QXYSeries>

namespace corvalen {

bool ChartPaint::fillDown(QObject* series, const QColor& top, const QColor& bottom) {
    auto* area = qobject_cast<QAreaSeries*>(series);
    if (!area) return false;
    // Relative to the filled shape, so the gradient follows the data as the range changes.
    QLinearGradient gradient(0, 0, 0, 1);
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    area->setBrush(gradient);
    return true;
}

bool ChartPaint::strokeAcross(QObject* series, const QColor& leading, const QColor& trailing, qreal width) {
    auto* line = qobject_cast<QXYSeries*>(series);
    if (!line) return false;
    // Runs from left to right over the bounding box of what is drawn, x from 0 to 1, so the
    // colours follow position and not the order of the points.
    QLinearGradient gradient(0, 0, 1, 0);
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setColorAt(0, leading);
    gradient.setColorAt(1, trailing);
    QPen pen(QBrush(gradient), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    line->setPen(pen);
    return true;
}

bool ChartPaint::setPoints(QObject* series, const QVariantList& points, const QVariant& flatY) {
    auto* xy = qobject_cast<QXYSeries*>(series);
    if (!xy) return false;
    bool flat = false;
    // An invalid variant, the default, leaves `flat` false, and each point then keeps its own y. A
    // missing x or y reads as 0.
    const double y = flatY.toDouble(&flat);
    QList<QPointF> list;
    list.reserve(points.size());
    for (const QVariant& point : points) {
        const QVariantMap map = point.toMap();
        list.append(QPointF(map.value(QStringLiteral("x")).toDouble(),
                            flat ? y : map.value(QStringLiteral("y")).toDouble()));
    }
    // One replace() signals once for the whole list, where appending would signal for each point.
    xy->replace(list);
    return true;
}

bool ChartPaint::dashGrid(QObject* axis, const QColor& color, qreal width, qreal on, qreal off) {
    auto* target = qobject_cast<QAbstractAxis*>(axis);
    // The width divides the dash lengths below, so it must be above zero. On 4 and off 2 at width
    // 0.5 become 8 and 4.
    if (!target || width <= 0) return false;
    // Flat caps keep the dashes to their length; round or square ones would reach into the gaps.
    QPen pen(color, width, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    // Dash lengths are in units of the pen's width.
    pen.setDashPattern({on / width, off / width});
    target->setGridLinePen(pen);
    return true;
}

}  // namespace corvalen
