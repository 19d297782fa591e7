// What Qt Charts' QML types cannot say: gradient brushes and pens on a series and a dashed grid on an axis.
// QML hands the series or axis object; anything else is left alone. GUI thread.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QList>
#include <QObject>
#include <QVariant>
#include <QVariantList>

namespace corvalen {

class ChartPaint : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

  public:
    explicit ChartPaint(QObject* parent = nullptr) : QObject(parent) {}

    // Fills an area series from `top` at its highest point to `bottom` at its lowest.
    Q_INVOKABLE static bool fillDown(QObject* series, const QColor& top, const QColor& bottom);
    // Strokes a line series `width` wide with round caps and joins, from `leading` at its first point to
    // `trailing` at its last.
    Q_INVOKABLE static bool strokeAcross(QObject* series, const QColor& leading, const QColor& trailing,
                                         qreal width);
    // Replaces an XY series' points at once ({x, y} maps; every y is `flatY` when that is a number), so
    // a chart that animates its series moves the old line into the new one.
    Q_INVOKABLE static bool setPoints(QObject* series, const QVariantList& points,
                                      const QVariant& flatY = QVariant());
    // Draws the axis's grid lines `width` wide, dashed `on` then `off` points.
    Q_INVOKABLE static bool dashGrid(QObject* axis, const QColor& color, qreal width, qreal on, qreal off);
};

}  // namespace corvalen
