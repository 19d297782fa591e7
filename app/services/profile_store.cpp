#include "services/profile_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QColorSpace>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QMetaObject>

#include <algorithm>
#include <cerrno>
#include <utility>
#include <variant>

#include "support/atomic_file.h"
#include "support/json_coding.h"
#include "support/photo_formats.h"
#include "support/run_in_pool.h"
#include "support/settings_writer.h"
#include "support/texts.h"
#include "support/view_texts.h"

namespace corvalen {

// The store clears away the photo's stale temporaries by the names it knows.
static_assert(std::find(Store::kOtherFiles.begin(), Store::kOtherFiles.end(),
                        std::string_view(ProfileStore::kPhotoFileName)) != Store::kOtherFiles.end());

namespace {

using PhotoError = ProfileStore::PhotoError;

// Reads one whole file from an open descriptor, refusing to go past `limit` bytes.
std::optional<QByteArray> readAll(int fd, int64_t limit) {
    QByteArray bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        if (n == 0) return bytes;
        if (bytes.size() + n > limit) return std::nullopt;
        bytes.append(buffer, n);
    }
}

bool isVector(const QImageReader& reader) {
    const QByteArray format = reader.format();
    return !format.isEmpty() && !isPhotoFormat(format);
}

QImage decode(QIODevice* device) {
    QImageReader reader(device);
    if (isVector(reader)) return {};
    reader.setAllocationLimit(ProfileStore::kAllocationLimitMiB);
    reader.setAutoTransform(true);
    return reader.read();
}

// The stored photo file, only when it is a regular file of the user's own of at most the limit (the
// status of the path itself, never of what a link points to); else nothing.
QImage readPhoto(const Store& store, const std::string& path) {
    if (!store.isTrusted()) return {};
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) return {};
    if (!S_ISREG(status.st_mode) || status.st_uid != getuid()) return {};
    if (status.st_size > ProfileStore::kMaxPictureBytes) return {};
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return {};
    // What was opened must be what was checked: a file swapped in between is not read.
    struct stat opened {};
    std::optional<QByteArray> bytes;
    if (::fstat(fd, &opened) == 0 && opened.st_dev == status.st_dev && opened.st_ino == status.st_ino)
        bytes = readAll(fd, ProfileStore::kMaxPictureBytes);
    ::close(fd);
    if (!bytes) return {};
    QBuffer buffer(&*bytes);
    if (!buffer.open(QIODevice::ReadOnly)) return {};
    return decode(&buffer);
}

// The picture decoded at most kThumbnailSide on its longer side, its orientation applied; null when it is
// no image the readers know or would take more than the allocation limit.
QImage thumbnail(QIODevice* device) {
    QImageReader reader(device);
    if (isVector(reader)) return {};
    reader.setAllocationLimit(ProfileStore::kAllocationLimitMiB);
    reader.setAutoTransform(true);
    const QSize full = reader.size();
    const int longer = std::max(full.width(), full.height());
    if (full.isValid() && longer > ProfileStore::kThumbnailSide) {
        // The longer side goes to the limit whichever way the picture is turned; readers that can
        // (JPEG) decode straight at the smaller size.
        const double factor = double(ProfileStore::kThumbnailSide) / longer;
        reader.setScaledSize(
            QSize(std::max(1, qRound(full.width() * factor)), std::max(1, qRound(full.height() * factor))));
    }
    QImage image = reader.read();
    if (image.isNull()) return {};
    if (std::max(image.width(), image.height()) > ProfileStore::kThumbnailSide)
        image = image.scaled(ProfileStore::kThumbnailSide, ProfileStore::kThumbnailSide, Qt::KeepAspectRatio,
                             Qt::SmoothTransformation);
    return image;
}

// The centre square of the picture, at most kPhotoSide pixels, in sRGB with premultiplied alpha.
QImage squarePhoto(QImage image) {
    if (image.width() < 1 || image.height() < 1) return {};
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return {};
    const QColorSpace srgb(QColorSpace::SRgb);
    if (image.colorSpace().isValid() && image.colorSpace() != srgb) image.convertToColorSpace(srgb);
    const int side = std::min(image.width(), image.height());
    QImage square = image.copy((image.width() - side) / 2, (image.height() - side) / 2, side, side);
    const int out = std::min(side, ProfileStore::kPhotoSide);
    if (out != side) square = square.scaled(out, out, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    square = square.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (square.isNull() || square.width() != out || square.height() != out) return {};
    square.setColorSpace(srgb);
    return square;
}

struct NewPhoto {
    QImage image;
    std::optional<PhotoError> error;
};

// Reads the chosen picture, makes the square photo and writes it atomically with mode 0600.
NewPhoto makePhoto(const QString& picture, const Store& store, const std::string& target) {
    const QByteArray path = QFile::encodeName(picture);
    struct stat status {};
    if (path.isEmpty() || ::stat(path.constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return {{}, PhotoError::unreadable};
    if (status.st_size > ProfileStore::kMaxPictureBytes) return {{}, PhotoError::tooLarge};
    // Not blocking on open: what was checked a moment ago may have become a FIFO.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return {{}, PhotoError::unreadable};
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        return {{}, PhotoError::unreadable};
    }
    if (opened.st_size > ProfileStore::kMaxPictureBytes) {
        ::close(fd);
        return {{}, PhotoError::tooLarge};
    }
    // Only the chosen file is read, whole and within the limit, before anything decodes it.
    std::optional<QByteArray> bytes = readAll(fd, ProfileStore::kMaxPictureBytes);
    ::close(fd);
    if (!bytes) return {{}, PhotoError::unreadable};
    QBuffer file(&*bytes);
    if (!file.open(QIODevice::ReadOnly)) return {{}, PhotoError::unreadable};
    const QImage square = squarePhoto(thumbnail(&file));
    file.close();
    if (square.isNull()) return {{}, PhotoError::unreadable};

    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(square)) return {{}, PhotoError::unreadable};

    if (!store.isTrusted()) return {{}, PhotoError::notSaved};
    try {
        AtomicFile::write(std::string_view(png.constData(), static_cast<size_t>(png.size())), target, 0600);
    } catch (const std::exception&) {
        return {{}, PhotoError::notSaved};
    }
    return {square, std::nullopt};
}

bool isBlank(QChar c) {
    return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space;
}

}  // namespace

// --- Details ---

QString ProfileStore::clean(QStringView text, qsizetype limit) {
    const QList<uint> points = text.toUcs4();
    QList<uint> kept;
    kept.reserve(std::min(points.size(), std::max<qsizetype>(limit, 0)));
    for (const uint point : points) {
        if (kept.size() >= limit) break;
        const QChar::Category category = QChar::category(char32_t(point));
        if (category == QChar::Other_Control || category == QChar::Other_Format) continue;
        kept.append(point);
    }
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(kept.constData()), kept.size());
}

ProfileStore::Details ProfileStore::Details::sanitized() const {
    return {clean(firstName, kNameLimit), clean(lastName, kNameLimit), clean(email, kEmailLimit),
            clean(role, kRoleLimit)};
}

QString ProfileStore::description(PhotoError error) {
    switch (error) {
        case PhotoError::unreadable:
            return Corvalen::tr("That file isn't an image Corvalen can read.");
        case PhotoError::tooLarge:
            return Corvalen::tr("That image is too large. Choose one under 40 MB.");
        case PhotoError::notSaved:
            return Corvalen::tr(
                "Corvalen couldn't save the photo. Check that your disk isn't full, then try again.");
    }
    return {};
}

QByteArray ProfileStore::encode(const Details& details) {
    Json j = Json::object();
    j["firstName"] = details.firstName.toStdString();
    j["lastName"] = details.lastName.toStdString();
    j["email"] = details.email.toStdString();
    j["role"] = details.role.toStdString();
    return QByteArray::fromStdString(json::dump(j));
}

std::optional<ProfileStore::Details> ProfileStore::decode(const QByteArray& bytes) {
    try {
        const Json j = json::parse(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
        auto field = [&](std::string_view key) { return QString::fromStdString(json::string(j, key)); };
        return Details{field("firstName"), field("lastName"), field("email"), field("role")};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

ProfileStore::ProfileStore(Store store, Services services, QObject* parent)
    : QObject(parent),
      store_(std::move(store)),
      services_(std::move(services)),
      photoPath_(QString::fromStdString(store_.directory() + "/" + kPhotoFileName)) {
    // One file operation at a time, in the order asked for: a removal never overtakes a write before it.
    pool_->setMaxThreadCount(1);
    if (auto stored = preferences_.profileDetails()) {
        if (auto decoded = decode(*stored)) details_ = decoded->sanitized();
    }
    if (services_.accountFullName) accountName_ = services_.accountFullName();

    const uint64_t revision = photoRevision_;
    runInPool(
        pool_.get(), this,
        [store = store_, path = photoPath_.toStdString()] { return readPhoto(store, path); },
        [this, revision](const QImage& image) {
            photoLoaded_ = true;
            // A photo set meanwhile is newer than the file read at the start.
            if (photoRevision_ == revision && !image.isNull()) setPhoto(image);
            emit photoLoaded();
        });
}

ProfileStore::~ProfileStore() {
    // A photo reading that does not end must not keep the application from quitting: after the time limit
    // its thread is left to the end of the process (the pool is let go, never waited for again).
    if (!pool_->waitForDone(kQuitWaitMs)) (void)pool_.release();
}

void ProfileStore::setDetails(const Details& details) {
    const Details cleaned = details.sanitized();
    if (cleaned == details_) {
        // An editor that showed the uncleaned text takes the held one back.
        if (cleaned != details) emit detailsChanged();
        return;
    }
    details_ = cleaned;
    // On the settings writer: the GUI thread never waits on the settings file, whatever the typing pace.
    writeSettings(
        [json = encode(details_)](Preferences& preferences) { preferences.setProfileDetails(json); });
    emit detailsChanged();
}

void ProfileStore::setFirstName(const QString& text) {
    Details changed = details_;
    changed.firstName = text;
    setDetails(changed);
}

void ProfileStore::setLastName(const QString& text) {
    Details changed = details_;
    changed.lastName = text;
    setDetails(changed);
}

void ProfileStore::setEmail(const QString& text) {
    Details changed = details_;
    changed.email = text;
    setDetails(changed);
}

void ProfileStore::setRole(const QString& text) {
    Details changed = details_;
    changed.role = text;
    setDetails(changed);
}

std::optional<QString> ProfileStore::fullName() const {
    const QString name =
        (details_.firstName.trimmed() + QLatin1Char(' ') + details_.lastName.trimmed()).trimmed();
    if (name.isEmpty()) return std::nullopt;
    return name;
}

QString ProfileStore::profileName() const {
    if (auto name = fullName()) return *name;
    if (!accountName_.isEmpty()) return accountName_;
    return Corvalen::tr("You");
}

std::optional<QString> ProfileStore::profileEmail() const {
    const QString& email = details_.email;
    qsizetype begin = 0;
    qsizetype end = email.size();
    while (begin < end && isBlank(email[begin])) ++begin;
    while (end > begin && isBlank(email[end - 1])) --end;
    if (begin == end) return std::nullopt;
    return email.mid(begin, end - begin);
}

QString ProfileStore::profileInitials() const {
    return initials(profileName());
}

// --- Photo ---

void ProfileStore::setPhoto(const QImage& photo) {
    ++photoRevision_;
    const bool changed = photo_.isNull() != photo.isNull() || photo_.cacheKey() != photo.cacheKey();
    photo_ = photo;
    if (changed) emit photoChanged();
}

void ProfileStore::setPhotoFrom(const QUrl& picture, PhotoDone done) {
    auto finish = [this, done = std::move(done)](std::optional<PhotoError> error) {
        if (done) done(error);
        emit photoFinished(error ? description(*error) : QString());
    };
    if (!picture.isLocalFile()) {
        // Reported like every other outcome: after the call returns.
        QMetaObject::invokeMethod(
            this, [finish] { finish(PhotoError::unreadable); }, Qt::QueuedConnection);
        return;
    }
    const uint64_t removals = removals_;
    runInPool(
        pool_.get(), this,
        [path = picture.toLocalFile(), store = store_, target = photoPath_.toStdString()] {
            return makePhoto(path, store, target);
        },
        [this, finish, removals](const NewPhoto& result) {
            // A removal asked for meanwhile has deleted the file after it was written: it stays removed.
            if (!result.error && removals == removals_) setPhoto(result.image);
            finish(result.error);
        });
}

void ProfileStore::choosePhoto() {
    if (!services_.photoPicker) return;
    services_.photoPicker->choose(this, [this](std::optional<QUrl> picture) {
        if (picture) setPhotoFrom(*picture, {});
    });
}

void ProfileStore::removePhoto() {
    ++removals_;
    runInPool(
        pool_.get(), this,
        [store = store_, path = QFile::encodeName(photoPath_)] {
            // Through a data folder that is a link or someone else's, the file there is not ours to delete.
            if (store.isTrusted()) (void)::unlink(path.constData());
        },
        [this] { emit photoRemoved(); });
    if (!photo_.isNull()) setPhoto(QImage());
}

}  // namespace corvalen
