/*
 * Gathers what a preview shows of one file and publishes it to the view. setUrl() clears the old
 * facts, starts PreviewFacts::read() in the global pool and takes the result back in a callback,
 * which keeps it only while its generation is the current one. read() leaves opening the file to
 * the last and returns at the first kind that fits.
 */
#include "views/file_preview.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeDatabase>
#include <QStringDecoder>
#include <QThreadPool>

#include "support/run_in_pool.h"
#include "support/size_text.h"

namespace corvalen {

PreviewFacts PreviewFacts::read(const QString& path) {
    PreviewFacts facts;
    const QFileInfo info(path);
    facts.name = info.fileName();
    // A link whose target is gone counts as missing too, as exists() follows links.
    if (!info.exists()) {
        facts.kind = Kind::missing;
        return facts;
    }
    if (info.isDir()) {
        facts.kind = Kind::folder;
        facts.kindName = QMimeDatabase().mimeTypeForName(QStringLiteral("inode/directory")).comment();
        return facts;
    }
    facts.size = info.size();
    // By name first: nothing of a file is read unless it is shown.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension);
    facts.kindName = type.comment();
    // Pipes, sockets and devices stop here, before an open that could block.
    if (!info.isFile()) {
        facts.kind = Kind::other;
        return facts;
    }
    // Asked before text, since some image types, such as SVG, also inherit from plain text.
    if (QImageReader::supportedMimeTypes().contains(type.name().toLatin1())) {
        facts.kind = Kind::image;
        return facts;
    }
    if (type.inherits(QStringLiteral("text/plain"))) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            facts.kind = Kind::other;
            return facts;
        }
        const QByteArray bytes = file.read(FilePreview::kTextLimit);
        facts.truncated = file.size() > bytes.size();
        // The limit may cut a character in half; the decoder holds back those last bytes and adds
        // no replacement sign.
        QStringDecoder decode(QStringDecoder::Utf8);
        facts.text = decode(bytes);
        facts.kind = Kind::text;
        return facts;
    }
    facts.kind = Kind::other;
    return facts;
}

FilePreview::FilePreview(QObject* parent) : QObject(parent) {}

void FilePreview::setUrl(const QUrl& url) {
    if (url == url_) return;
    url_ = url;
    emit urlChanged();
    // Counted up for non-local addresses as well, so a read still running for the earlier file is
    // dropped: started as 1, it finds 2 when it ends.
    const uint64_t generation = ++generation_;
    facts_ = PreviewFacts();
    if (!url.isLocalFile()) {
        loading_ = false;
        emit factsChanged();
        return;
    }
    loading_ = true;
    facts_.name = QFileInfo(url.toLocalFile()).fileName();
    emit factsChanged();
    runInPool(
        QThreadPool::globalInstance(), this, [path = url.toLocalFile()] { return PreviewFacts::read(path); },
        [this, generation](const PreviewFacts& facts) {
            if (generation != generation_) return;
            facts_ = facts;
            loading_ = false;
            emit factsChanged();
        });
}

QString FilePreview::kind() const {
    switch (facts_.kind) {
        case PreviewFacts::Kind::none:
            return {};
        case PreviewFacts::Kind::missing:
            return QStringLiteral("missing");
        case PreviewFacts::Kind::folder:
            return QStringLiteral("folder");
        case PreviewFacts::Kind::image:
            return QStringLiteral("image");
        case PreviewFacts::Kind::text:
            return QStringLiteral("text");
        case PreviewFacts::Kind::other:
            return QStringLiteral("other");
    }
    return {};
}

QString FilePreview::sizeText() const {
    // The size is still 0 for these, which would read as an empty file.
    if (facts_.kind == PreviewFacts::Kind::none || facts_.kind == PreviewFacts::Kind::missing ||
        facts_.kind == PreviewFacts::Kind::folder)
        return {};
    return bytes(facts_.size);
}

}  // namespace corvalen
