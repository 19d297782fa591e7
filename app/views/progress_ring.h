// The ring of scan progress: a track and an arc drawn with a conical gradient that starts at twelve
// o'clock and grows clockwise. The arc never shows less than 2 % of the circle, so a scan that has just
// started still shows a sliver. GUI thread only.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QList>
#include <QQuickPaintedItem>

namespace corvalen {

class ProgressRingItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(ProgressRingPainter)

    Q_PROPERTY(double fraction READ fraction WRITE setFraction NOTIFY fractionChanged)
    // The share of the circle the arc covers: the fraction, at least 0.02 and at most 1.
    Q_PROPERTY(double arc READ arc NOTIFY fractionChanged)
    Q_PROPERTY(double lineWidth READ lineWidth WRITE setLineWidth NOTIFY lookChanged)
    Q_PROPERTY(QColor trackColor READ trackColor WRITE setTrackColor NOTIFY lookChanged)
    // Evenly spaced around the full turn, starting where the arc starts; the last should repeat the first.
    Q_PROPERTY(QList<QColor> colors READ colors WRITE setColors NOTIFY lookChanged)

  public:
    explicit ProgressRingItem(QQuickItem* parent = nullptr);

    double fraction() const { return fraction_; }
    void setFraction(double fraction);
    double arc() const;
    double lineWidth() const { return lineWidth_; }
    void setLineWidth(double width);
    QColor trackColor() const { return trackColor_; }
    void setTrackColor(const QColor& color);
    QList<QColor> colors() const { return colors_; }
    void setColors(const QList<QColor>& colors);

    void paint(QPainter* painter) override;

  signals:
    void fractionChanged();
    void lookChanged();

  private:
    double fraction_ = 0;
    double lineWidth_ = 3;
    QColor trackColor_ = QColor(128, 128, 128, 51);
    QList<QColor> colors_;
};

}  // namespace corvalen
