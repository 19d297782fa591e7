// App icons for the Apps page and the Uninstall sheet: the icon a desktop entry's Icon= names (an icon name
// looked up in the desktop's icon theme, or an absolute path to an image file), "application-x-executable"
// when that gives nothing, handed to QML by the image provider "appicons" (`image://appicons/<key>`, see
// source()).
//
// One process-wide cache keyed by the app's path: each app's icon is looked up once, and every later row,
// the sheet's header and every redraw take it from the cache. It holds at most kCapacity apps; once it is
// full a new app is looked up on every request and not stored, so it cannot grow without bound. The cache
// may be asked from any thread (it holds a lock); the provider asks it on Qt Quick's image-loading thread,
// so reading and decoding an icon never holds up the GUI thread. Lookups themselves take one at a time: the
// icon theme's own caches are not made for several threads at once.
#pragma once

#include <QHash>
#include <QIcon>
#include <QImage>
#include <QQuickImageProvider>
#include <QString>

#include <functional>
#include <mutex>

#include "views/file_icons.h"

namespace corvalen {

class AppIconCache {
  public:
    static constexpr int kCapacity = 512;
    // An icon file larger than this is not read.
    static constexpr qint64 kMaxIconBytes = 4 * 1024 * 1024;

    // The icon of a desktop entry's Icon= value; the theme's (or the file's) by default.
    using Lookup = std::function<QIcon(const QString& icon)>;

    explicit AppIconCache(Lookup lookup = iconOf, int capacity = kCapacity);

    // The icon of the app at `path`, whose desktop entry names `icon` (empty: none).
    QIcon icon(const QString& path, const QString& icon);
    int size() const;
    bool contains(const QString& path) const;

    // The icon an Icon= value names: an absolute path is read as an image file (a small regular file only),
    // anything else is a theme name; the generic program icon when that gives nothing.
    static QIcon iconOf(const QString& icon);
    static QIcon fallback();

    // The cache every view shares.
    static AppIconCache& shared();
    // Held while an icon is looked up or drawn (the one lock of the desktop's icon theme).
    std::mutex& lookupMutex() { return iconThemeMutex(); }

  private:
    Lookup lookup_;
    int capacity_;
    mutable std::mutex mutex_;
    QHash<QString, QIcon> icons_;
};

class AppIconProvider : public QQuickImageProvider {
  public:
    static constexpr const char* kId = "appicons";

    AppIconProvider();

    // The image address of an app's icon. Both texts travel hex-encoded, so that no character of a path
    // can change what the address means.
    static QString source(const QString& path, const QString& icon);
    // The app path and the Icon= value an address's id stands for.
    static std::pair<QString, QString> decode(const QString& id);

    // Called on Qt Quick's image-loading thread (the provider forces asynchronous loading).
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

}  // namespace corvalen
