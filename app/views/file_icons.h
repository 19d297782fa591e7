// File-type icons for every view that lists files: the desktop icon theme's icon of the MIME type a file
// name extension gives (QMimeDatabase by name, then QIcon::fromTheme with the type's icon and its generic
// icon), handed to QML by the image provider "fileicons" (`image://fileicons/<key>`, see source()).
//
// One process-wide cache keyed by the lower-cased extension ("" for a file without one) holds at most
// kCapacity icons; entries are never replaced or dropped, and once it is full a new extension is looked up
// on every request and not stored, so a listing of many odd extensions cannot grow it without bound.
// The cache may be asked from any thread (it holds a lock); the provider asks it on Qt Quick's
// image-loading thread, so the MIME database and the icon theme are read off the GUI thread. Theme lookups
// and drawing take iconThemeMutex(), shared with the app icons: the theme's own caches are not made for
// several threads at once.
#pragma once

#include <QHash>
#include <QIcon>
#include <QImage>
#include <QQuickImageProvider>
#include <QString>
#include <QStringView>

#include <functional>
#include <mutex>

namespace corvalen {

// Held while the desktop icon theme is asked for an icon or one of its icons is drawn.
std::mutex& iconThemeMutex();

class FileIconCache {
  public:
    static constexpr int kCapacity = 256;

    // The icon of an extension's key; the theme's by default.
    using Lookup = std::function<QIcon(const QString& key)>;

    explicit FileIconCache(Lookup lookup = themeIcon, int capacity = kCapacity);

    // The icon of `extension` (any case, without its dot).
    QIcon icon(const QString& extension);
    // How many keys are stored, and whether one is.
    int size() const;
    bool contains(const QString& extension) const;

    // The key of an extension: the extension lower-cased.
    static QString key(const QString& extension) { return extension.toLower(); }
    // The theme's icon for a key, uncached; a plain file's icon when the theme has nothing for it.
    static QIcon themeIcon(const QString& key);

    // The cache every view shares.
    static FileIconCache& shared();

  private:
    Lookup lookup_;
    int capacity_;
    mutable std::mutex mutex_;
    QHash<QString, QIcon> icons_;
};

// The extension of a path's last component: the text after its last ".", empty when it has none or ends
// with the dot.
QString fileExtension(QStringView path);

class FileIconProvider : public QQuickImageProvider {
  public:
    static constexpr const char* kId = "fileicons";

    // Forces asynchronous loading: every request comes on Qt Quick's image-loading thread.
    FileIconProvider();

    // The image address of an extension's icon, for an Image's source. The key travels hex-encoded, so
    // that no character of a file name can change what the address means.
    static QString source(const QString& extension);
    // The extension an address's id stands for.
    static QString extensionOf(const QString& id);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

}  // namespace corvalen
