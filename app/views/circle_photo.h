// A picture filling a circle: scaled to cover it without distortion, the overflow cut away. The picture is
// `image` when one is given (the profile store's photo, already in memory), else the file `source`, read
// and scaled on a worker; until then (or when it cannot be read) nothing is drawn and `ready` is false.
// GUI thread only.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QImage>
#include <QQuickPaintedItem>
#include <QUrl>
#include <QVariant>

namespace corvalen {

class CirclePhotoItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(CirclePhoto)

    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    // A QImage; anything else (null, undefined) is none.
    Q_PROPERTY(QVariant image READ imageValue WRITE setImageValue NOTIFY imageChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)

  public:
    explicit CirclePhotoItem(QQuickItem* parent = nullptr);

    QUrl source() const { return source_; }
    void setSource(const QUrl& source);
    QImage image() const { return given_; }
    void setImage(const QImage& image);
    QVariant imageValue() const { return given_.isNull() ? QVariant() : QVariant(given_); }
    void setImageValue(const QVariant& value) { setImage(value.value<QImage>()); }
    bool ready() const { return !shown().isNull(); }

    void paint(QPainter* painter) override;

    // The picture at `path` cropped to its centre square and scaled to at most `side` pixels; a null
    // image when it cannot be read. Any thread.
    static QImage load(const QString& path, int side);

  signals:
    void sourceChanged();
    void readyChanged();
    void imageChanged();

  private:
    const QImage& shown() const { return given_.isNull() ? image_ : given_; }

    QUrl source_;
    QImage image_;
    QImage given_;
    quint64 generation_ = 0;
};

}  // namespace corvalen
