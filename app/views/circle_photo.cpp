/*
 * Loads a picture file on a pool thread and paints it, or a picture given directly, inside a
 * circle. setSource() drops the old file picture at once, numbers the request and starts load();
 * the result comes back through a queued call that checks the number before storing it. A given
 * picture hides the file's without stopping its load, so clearing the given one falls back to the
 * file's.
 */
#include "views/circle_photo.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QThreadPool>

#include <algorithm>

namespace corvalen {

CirclePhotoItem::CirclePhotoItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

QImage CirclePhotoItem::load(const QString& path, int side) {
    QImageReader reader(path);
    reader.setAutoTransform(true);
    // Refuse pictures whose decoded size would be absurd before decoding them.
    const QSize size = reader.size();
    // The product is taken in 64 bits so it can't overflow an int; 8192 x 8192 just passes. A
    // format that doesn't tell its size beforehand goes on to be decoded.
    if (size.isValid() && static_cast<qint64>(size.width()) * size.height() > 64LL * 1024 * 1024) return {};
    QImage image = reader.read();
    if (image.isNull()) return {};
    const int square = std::min(image.width(), image.height());
    // 4000 x 3000 is cut to the 3000 square starting at x 500, then scaled down; a smaller picture
    // is never enlarged.
    image = image.copy((image.width() - square) / 2, (image.height() - square) / 2, square, square);
    if (square > side && side > 0)
        image = image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

void CirclePhotoItem::setSource(const QUrl& source) {
    if (source == source_) return;
    source_ = source;
    emit sourceChanged();
    const bool wasReady = ready();
    image_ = {};
    if (wasReady != ready()) emit readyChanged();
    update();
    // Counted up before the return for an empty path, so that clearing the source also outdates a
    // read still running.
    const quint64 generation = ++generation_;
    const QString path = source.isLocalFile()                      ? source.toLocalFile()
                         : source.scheme() == QLatin1String("qrc") ? QLatin1Char(':') + source.path()
                                                                   : QString();
    if (path.isEmpty()) return;
    const int side = 512;
    QPointer<CirclePhotoItem> self(this);
    QThreadPool::globalInstance()->start([self, path, side, generation] {
        QImage image = load(path, side);
        if (image.isNull()) return;
        // Sent to the application object because the item may be gone by now; `self` is looked at
        // only once the call runs on the GUI thread.
        QMetaObject::invokeMethod(
            qApp,
            [self, image = std::move(image), generation]() mutable {
                // The newest source wins; a slower older read is dropped.
                if (!self || self->generation_ != generation) return;
                const bool wasReady = self->ready();
                self->image_ = std::move(image);
                if (!wasReady) emit self->readyChanged();
                self->update();
            },
            Qt::QueuedConnection);
    });
}

void CirclePhotoItem::setImage(const QImage& image) {
    // Copies sharing the same pixel data have the same key, so giving the picture again costs no
    // repaint; pixels aren't compared.
    if (image.cacheKey() == given_.cacheKey() && image.isNull() == given_.isNull()) return;
    const bool wasReady = ready();
    given_ = image;
    emit imageChanged();
    if (wasReady != ready()) emit readyChanged();
    update();
}

void CirclePhotoItem::paint(QPainter* painter) {
    const QImage& image = shown();
    if (image.isNull()) return;
    const double side = std::min(width(), height());
    const QRectF target((width() - side) / 2, (height() - side) / 2, side, side);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath circle;
    circle.addEllipse(target);
    painter->setClipPath(circle);
    // A picture of any shape covers the circle from its centre square.
    const int square = std::min(image.width(), image.height());
    painter->drawImage(
        target, image,
        QRectF((image.width() - square) / 2.0, (image.height() - square) / 2.0, square, square));
}

}  // namespace corvalen
