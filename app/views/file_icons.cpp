/*
 * Finds the icon for a file name's extension and draws it for an image request. source() packs the
 * extension into an address; requestImage() unpacks it, asks the shared cache and draws at the
 * requested size, and the cache calls its lookup on a miss. Two locks are in play: the cache's own
 * guards its table, the theme's guards lookups and drawing, and neither is taken here while the
 * other is held.
 */
#include "views/file_icons.h"

#include <QApplication>
#include <QMimeDatabase>
#include <QMimeType>
#include <QStyle>

namespace corvalen {

namespace {

constexpr int kDefaultSide = 32;

QIcon plainFileIcon() {
    QIcon icon = QIcon::fromTheme(QStringLiteral("text-x-generic"));
    if (icon.isNull()) icon = QIcon::fromTheme(QStringLiteral("application-octet-stream"));
    // Without an icon theme (a bare session) the style still draws a file.
    if (icon.isNull()) {
        // The cast gives null when the application is not a QApplication, and the icon then stays
        // null.
        if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
            icon = app->style()->standardIcon(QStyle::SP_FileIcon);
    }
    return icon;
}

}  // namespace

std::mutex& iconThemeMutex() {
    static std::mutex mutex;
    return mutex;
}

FileIconCache::FileIconCache(Lookup lookup, int capacity) : lookup_(std::move(lookup)), capacity_(capacity) {}

QIcon FileIconCache::icon(const QString& extension) {
    const QString k = key(extension);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (auto it = icons_.constFind(k); it != icons_.constEnd()) return *it;
    }
    // Looked up with the cache's lock released, so a slow theme does not hold up callers whose
    // icon is stored.
    QIcon icon;
    {
        std::lock_guard<std::mutex> theme(iconThemeMutex());
        icon = lookup_(k);
    }
    std::lock_guard<std::mutex> lock(mutex_);
    // Another caller may have stored it meanwhile; the first stored stays.
    if (auto it = icons_.constFind(k); it != icons_.constEnd()) return *it;
    if (icons_.size() < capacity_) icons_.insert(k, icon);
    return icon;
}

int FileIconCache::size() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<int>(icons_.size());
}

bool FileIconCache::contains(const QString& extension) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return icons_.contains(key(extension));
}

QIcon FileIconCache::themeIcon(const QString& key) {
    static const QMimeDatabase database;
    // The made-up name "file.png" stands for the key "png"; matching by extension alone opens no
    // file.
    const QMimeType type =
        key.isEmpty()
            ? database.mimeTypeForName(QStringLiteral("application/octet-stream"))
            : database.mimeTypeForFile(QStringLiteral("file.") + key, QMimeDatabase::MatchExtension);
    QIcon icon = QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName()));
    return icon.isNull() ? plainFileIcon() : icon;
}

FileIconCache& FileIconCache::shared() {
    static FileIconCache cache;
    return cache;
}

QString fileExtension(QStringView path) {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QStringView name = path.mid(slash + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // In "/a.b/c" the dot belongs to the folder, so there is no extension; "x.tar.gz" gives "gz"
    // and ".profile" gives "profile".
    if (dot < 0) return {};
    return name.mid(dot + 1).toString();
}

FileIconProvider::FileIconProvider()
    : QQuickImageProvider(QQuickImageProvider::Image, QQuickImageProvider::ForceAsynchronousImageLoading) {}

QString FileIconProvider::source(const QString& extension) {
    return QStringLiteral("image://%1/x%2")
        .arg(QLatin1String(kId), QString::fromLatin1(FileIconCache::key(extension).toUtf8().toHex()));
}

QString FileIconProvider::extensionOf(const QString& id) {
    // The "x" keeps the id of the empty extension from being empty.
    return QString::fromUtf8(QByteArray::fromHex(id.mid(1).toLatin1()));
}

QImage FileIconProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    // Each side falls back by itself: a request of 48 by 0 asks for 48 by 32.
    const QSize wanted(requestedSize.width() > 0 ? requestedSize.width() : kDefaultSide,
                       requestedSize.height() > 0 ? requestedSize.height() : kDefaultSide);
    const QIcon icon = FileIconCache::shared().icon(extensionOf(id));
    QImage image;
    {
        // Drawing a theme icon reads and decodes its file: one at a time, as the lookups.
        std::lock_guard<std::mutex> theme(iconThemeMutex());
        image = icon.pixmap(wanted).toImage();
    }
    // The size drawn, which may differ from the one wanted.
    if (size) *size = image.size();
    return image;
}

}  // namespace corvalen
