/*
 * Accepts a picture format unless its lowercased name is empty, svg or svgz, and a MIME type only
 * when all its formats pass.
 */
#include "support/photo_formats.h"

#include <QImageReader>

namespace corvalen {

bool isPhotoFormat(const QByteArray& format) {
    const QByteArray name = format.toLower();
    return !name.isEmpty() && name != "svg" && name != "svgz";
}

bool isPhotoMimeType(const QByteArray& mimeType) {
    const QList<QByteArray> formats = QImageReader::imageFormatsForMimeType(mimeType);
    // Without this, a type Qt cannot read would pass the empty loop.
    if (formats.isEmpty()) return false;
    for (const QByteArray& format : formats)
        if (!isPhotoFormat(format)) return false;
    return true;
}

}  // namespace corvalen
