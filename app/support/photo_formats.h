// Which picture formats a profile photo may come in: every format Qt reads but the vector ones, whose
// reader follows the files and addresses a picture names (another picture would end up inside the photo,
// and a FIFO named there would block the reading for good). The photo chooser offers these, and the
// profile store reads only these. Any thread.
#pragma once

#include <QByteArray>

namespace corvalen {

// `format` as QImageReader names it ("png", "svg", ...), in any case.
bool isPhotoFormat(const QByteArray& format);

// A MIME type's images are photos when Qt reads it with photo formats alone.
bool isPhotoMimeType(const QByteArray& mimeType);

}  // namespace corvalen
