// The in-app preview that stands in for Quick Look: for a local file it finds out, off the GUI thread,
// whether it is an image (shown by the view), plain text (its beginning is read) or anything else (its
// name, kind and size are shown). Only what the preview shows is read: at most kTextLimit bytes of a
// text file, nothing of other files. GUI thread; the reading runs in the global pool.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QUrl>

#include <cstdint>

namespace corvalen {

struct PreviewFacts {
    enum class Kind { none, missing, folder, image, text, other };
    Kind kind = Kind::none;
    QString name;
    // The kind's readable name ("PNG image", "plain text document").
    QString kindName;
    int64_t size = 0;
    // The beginning of a text file, as UTF-8 with invalid sequences replaced.
    QString text;
    bool truncated = false;

    // Reads the facts of the file at `path`; blocks on the disk.
    static PreviewFacts read(const QString& path);
};

class FilePreview : public QObject {
    Q_OBJECT
    QML_ELEMENT

    // A file: URL; anything else shows nothing.
    Q_PROPERTY(QUrl url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY factsChanged)
    // "", "missing", "folder", "image", "text" or "other".
    Q_PROPERTY(QString kind READ kind NOTIFY factsChanged)
    Q_PROPERTY(QString name READ name NOTIFY factsChanged)
    Q_PROPERTY(QString kindName READ kindName NOTIFY factsChanged)
    Q_PROPERTY(QString sizeText READ sizeText NOTIFY factsChanged)
    Q_PROPERTY(QString text READ text NOTIFY factsChanged)
    Q_PROPERTY(bool truncated READ truncated NOTIFY factsChanged)

  public:
    static constexpr int64_t kTextLimit = 256 * 1024;

    explicit FilePreview(QObject* parent = nullptr);

    QUrl url() const { return url_; }
    void setUrl(const QUrl& url);
    bool loading() const { return loading_; }
    QString kind() const;
    QString name() const { return facts_.name; }
    QString kindName() const { return facts_.kindName; }
    QString sizeText() const;
    QString text() const { return facts_.text; }
    bool truncated() const { return facts_.truncated; }

  signals:
    void urlChanged();
    void factsChanged();

  private:
    QUrl url_;
    PreviewFacts facts_;
    bool loading_ = false;
    uint64_t generation_ = 0;
};

}  // namespace corvalen
