/*
 * Turns an app's path and icon text into an image for QML. The address built by source() comes
 * back to requestImage() as an id, which is decoded, resolved to a QIcon through the shared cache
 * and drawn at the wanted size. The cache's own mutex guards its map and the icon theme mutex
 * guards lookups and drawing; this code takes them one after the other, never nested.
 */
#include "pages/app_icons.h"

#include <QApplication>
#include <QImage>
#include <QStyle>

#include "platform/small_files.h"

namespace corvalen {

namespace {

constexpr int kDefaultSide = 64;

}  // namespace

AppIconCache::AppIconCache(Lookup lookup, int capacity) : lookup_(std::move(lookup)), capacity_(capacity) {}

// The map's lock is released during the slow lookup, so requests for cached apps need not wait for
// it. Two threads may therefore look up the same new path; the second check lets the first stored
// icon win. The path alone is the key, so `icon` matters only on a miss.
QIcon AppIconCache::icon(const QString& path, const QString& icon) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (auto it = icons_.constFind(path); it != icons_.constEnd()) return *it;
    }
    QIcon found;
    {
        std::lock_guard<std::mutex> lookup(iconThemeMutex());
        found = lookup_(icon);
        if (found.isNull()) found = fallback();
    }
    std::lock_guard<std::mutex> lock(mutex_);
    if (auto it = icons_.constFind(path); it != icons_.constEnd()) return *it;
    if (icons_.size() < capacity_) icons_.insert(path, found);
    return found;
}

int AppIconCache::size() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<int>(icons_.size());
}

bool AppIconCache::contains(const QString& path) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return icons_.contains(path);
}

// Gives a null icon on failure; icon() then puts the fallback in its place.
QIcon AppIconCache::iconOf(const QString& icon) {
    if (icon.startsWith(QLatin1Char('/'))) {
        const std::optional<std::string> bytes = platform::readSmallFile(
            icon.toStdString(), static_cast<size_t>(kMaxIconBytes), platform::Links::follow);
        if (bytes) {
            const QImage image = QImage::fromData(QByteArray::fromStdString(*bytes));
            if (!image.isNull()) return QIcon(QPixmap::fromImage(image));
        }
        return {};
    }
    // A name with a path separator is no theme name.
    if (icon.isEmpty() || icon.contains(QLatin1Char('/'))) return {};
    return QIcon::fromTheme(icon);
}

QIcon AppIconCache::fallback() {
    QIcon icon = QIcon::fromTheme(QStringLiteral("application-x-executable"));
    // Without an icon theme (a bare session) the style still draws a program.
    if (icon.isNull()) {
        if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
            icon = app->style()->standardIcon(QStyle::SP_DesktopIcon);
    }
    return icon;
}

AppIconCache& AppIconCache::shared() {
    static AppIconCache cache;
    return cache;
}

AppIconProvider::AppIconProvider()
    : QQuickImageProvider(QQuickImageProvider::Image, QQuickImageProvider::ForceAsynchronousImageLoading) {}

QString AppIconProvider::source(const QString& path, const QString& icon) {
    // The "x" keeps the id from being empty.
    return QStringLiteral("image://%1/x%2.%3")
        .arg(QLatin1String(kId), QString::fromLatin1(path.toUtf8().toHex()),
             QString::fromLatin1(icon.toUtf8().toHex()));
}

std::pair<QString, QString> AppIconProvider::decode(const QString& id) {
    const QString body = id.mid(1);
    const qsizetype dot = body.indexOf(QLatin1Char('.'));
    const QString path = dot < 0 ? body : body.left(dot);
    const QString icon = dot < 0 ? QString() : body.mid(dot + 1);
    return {QString::fromUtf8(QByteArray::fromHex(path.toLatin1())),
            QString::fromUtf8(QByteArray::fromHex(icon.toLatin1()))};
}

QImage AppIconProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    // Each side falls back on its own: a request of 32 by 0 becomes 32 by 64.
    const QSize wanted(requestedSize.width() > 0 ? requestedSize.width() : kDefaultSide,
                       requestedSize.height() > 0 ? requestedSize.height() : kDefaultSide);
    const auto [path, icon] = decode(id);
    // Must come before the lock below: icon() takes the same non-recursive mutex on a miss and
    // would deadlock.
    const QIcon found = AppIconCache::shared().icon(path, icon);
    QImage image;
    {
        // Drawing an icon from the theme reads and decodes its file: one at a time, as the lookups.
        std::lock_guard<std::mutex> lookup(AppIconCache::shared().lookupMutex());
        image = found.pixmap(wanted).toImage();
    }
    // The drawn size is reported, since a pixmap can be smaller than `wanted`.
    if (size) *size = image.size();
    return image;
}

}  // namespace corvalen
