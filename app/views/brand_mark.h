// The brand mark of the launch splash: a faint track ring, three coloured arcs, a fourth arc (the freed
// piece) that slides out to the upper right with a glow, and a heartbeat line in the middle. How far it is
// drawn is a function of one progress value (BrandMarkLook::at); the painted item blends between the look
// of an earlier progress and the look of its current one, so that a jump from 0 to 1 under an animation
// draws every part in together. GUI thread only; the look functions are pure.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QPointF>
#include <QQuickPaintedItem>

#include <array>

namespace corvalen {

struct BrandMarkLook {
    struct Arc {
        double start;  // degrees, 0 at the rightmost point, clockwise on screen
        double end;
        QColor from;
        QColor to;
    };
    // The three arcs that grow in turn, and the freed piece.
    static const std::array<Arc, 3>& segments();
    static const Arc& freedPiece();
    // The heartbeat line's points as fractions of its frame (x from the left, y from the top).
    static const std::array<QPointF, 8>& pulsePoints();

    // How far each arc is drawn (0 … 1) and whether it shows.
    std::array<double, 3> segmentTrim{};
    std::array<double, 3> segmentOpacity{};
    // The freed piece's slide, opacity and glow (0 … 1).
    double freed = 0;
    // How much of the heartbeat line is drawn (0 … 1).
    double pulse = 0;

    // The look at `progress` (clamped into 0 … 1; not-a-number counts as 0).
    static BrandMarkLook at(double progress);
    // Each value `t` of the way from `a` to `b`.
    static BrandMarkLook blend(const BrandMarkLook& a, const BrandMarkLook& b, double t);

    bool operator==(const BrandMarkLook&) const = default;
};

class BrandMarkItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(BrandMarkPainter)

    // The progress whose look is drawn once `mix` reaches 1, and the one it starts from at `mix` 0.
    Q_PROPERTY(double progress READ progress WRITE setProgress NOTIFY lookChanged)
    Q_PROPERTY(double from READ from WRITE setFrom NOTIFY lookChanged)
    Q_PROPERTY(double mix READ mix WRITE setMix NOTIFY lookChanged)

  public:
    explicit BrandMarkItem(QQuickItem* parent = nullptr);

    double progress() const { return progress_; }
    void setProgress(double progress);
    double from() const { return from_; }
    void setFrom(double from);
    double mix() const { return mix_; }
    void setMix(double mix);

    BrandMarkLook look() const;
    void paint(QPainter* painter) override;

  signals:
    void lookChanged();

  private:
    void set(double& field, double value);

    double progress_ = 0;
    double from_ = 0;
    double mix_ = 1;
};

}  // namespace corvalen
