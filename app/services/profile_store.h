// What the user tells Corvalen about themselves: first and last name, email and role (cleaned, stored in
// the settings under "profile.details" as JSON) and an optional photo, the file "profile-photo.png" in the
// data folder: always a square sRGB PNG of at most 512 pixels, mode 0600, written atomically.
//
// A chosen picture is read through QImageReader off the GUI thread: at most 40 MiB, never decoded beyond a
// thumbnail of 1024 pixels (and never past an allocation limit), its orientation applied, the centre square
// cropped and scaled down to at most 512 pixels (never enlarged). The stored photo file is read, also off
// the GUI thread, only when it is a regular file of the user's own of at most 40 MiB, not a link; anything
// else simply means no photo. GUI thread.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QImage>
#include <QObject>
#include <QString>
#include <QStringView>
#include <QThreadPool>
#include <QUrl>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/services.h"
#include "storage/store.h"
#include "support/preferences.h"

namespace corvalen {

class ProfileStore final : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString firstName READ firstName WRITE setFirstName NOTIFY detailsChanged)
    Q_PROPERTY(QString lastName READ lastName WRITE setLastName NOTIFY detailsChanged)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY detailsChanged)
    Q_PROPERTY(QString role READ role WRITE setRole NOTIFY detailsChanged)
    // Empty when there is no full name.
    Q_PROPERTY(QString fullName READ fullNameText NOTIFY detailsChanged)
    Q_PROPERTY(QString profileName READ profileName NOTIFY detailsChanged)
    // Empty when there is no email to show.
    Q_PROPERTY(QString profileEmail READ profileEmailText NOTIFY detailsChanged)
    Q_PROPERTY(QString profileInitials READ profileInitials NOTIFY detailsChanged)
    Q_PROPERTY(bool hasPhoto READ hasPhoto NOTIFY photoChanged)
    // Null without a photo.
    Q_PROPERTY(QImage photo READ photo WRITE setPhoto NOTIFY photoChanged)

  public:
    struct Details {
        QString firstName;
        QString lastName;
        QString email;
        QString role;

        bool operator==(const Details&) const = default;
        // Every field cleaned to its limit.
        Details sanitized() const;
    };

    enum class PhotoError { unreadable, tooLarge, notSaved };

    static constexpr qsizetype kNameLimit = 60;
    static constexpr qsizetype kEmailLimit = 254;
    static constexpr qsizetype kRoleLimit = 80;
    // For a chosen picture and the stored photo alike; a file of exactly this size is accepted.
    static constexpr int64_t kMaxPictureBytes = 41'943'040;
    static constexpr int kThumbnailSide = 1024;
    static constexpr int kPhotoSide = 512;
    // The most a decoder may allocate for one picture, in MiB.
    static constexpr int kAllocationLimitMiB = 256;
    // How long quitting waits for a photo reading to end.
    static constexpr int kQuitWaitMs = 3000;
    static constexpr const char* kPhotoFileName = "profile-photo.png";

    // Drops control and format characters (Unicode Cc and Cf: tabs, line breaks, zero-width joiners...)
    // and keeps the first `limit` code points of what is left. Spaces stay.
    static QString clean(QStringView text, qsizetype limit);
    // The user-facing text of a photo error (main table).
    static QString description(PhotoError error);
    // The JSON of stored details, and back; nothing when the bytes are not an object with all four keys as
    // texts.
    static QByteArray encode(const Details& details);
    static std::optional<Details> decode(const QByteArray& json);

    // Over the data folder of `store`: the details are read from the settings now (cleaned, not saved
    // back), the photo file is read in the background (photoLoaded() when done). The photo is read and
    // written only while the folder is trusted (Store::isTrusted). The account's full name comes from
    // `services.accountFullName`, the chooser from `services.photoPicker`.
    ProfileStore(Store store, Services services, QObject* parent = nullptr);
    // Waits for the photo work that runs.
    ~ProfileStore() override;

    // --- Details ---

    const Details& details() const { return details_; }
    // Cleans the value and, when the cleaned value differs from the one held, stores and announces it.
    // detailsChanged() also fires when the value given needed cleaning, so that an editor showing it
    // takes the cleaned text back.
    void setDetails(const Details& details);
    QString firstName() const { return details_.firstName; }
    QString lastName() const { return details_.lastName; }
    QString email() const { return details_.email; }
    QString role() const { return details_.role; }
    void setFirstName(const QString& text);
    void setLastName(const QString& text);
    void setEmail(const QString& text);
    void setRole(const QString& text);

    // The trimmed first name, a blank and the trimmed last name, trimmed again; nothing when empty.
    std::optional<QString> fullName() const;
    QString fullNameText() const { return fullName().value_or(QString()); }
    // The name to show: the full name, else the account's full name, else "You" (localised). Never empty.
    QString profileName() const;
    // The email trimmed of blanks and tabs; nothing when that is empty.
    std::optional<QString> profileEmail() const;
    QString profileEmailText() const { return profileEmail().value_or(QString()); }
    // The upper-cased first characters of at most two words of profileName().
    QString profileInitials() const;
    // The account's full name, as read when the store was made ("" for none).
    const QString& accountName() const { return accountName_; }

    // --- Photo ---

    const QImage& photo() const { return photo_; }
    bool hasPhoto() const { return !photo_.isNull(); }
    // Sets the photo shown, in memory only (no file is touched).
    void setPhoto(const QImage& photo);
    const QString& photoPath() const { return photoPath_; }
    // Whether the photo file read at construction has come back.
    bool isPhotoLoaded() const { return photoLoaded_; }

    using PhotoDone = std::function<void(std::optional<PhotoError>)>;
    // Makes the square photo of the picture at the file URL `picture` and writes it atomically. On success
    // the file and photo() hold the new photo; on an error both stay as they were. `done` and
    // photoFinished() report the outcome on the GUI thread. File work runs one call after the other, in
    // the order of the calls.
    void setPhotoFrom(const QUrl& picture, PhotoDone done);
    Q_INVOKABLE void setPhotoFrom(const QUrl& picture) { setPhotoFrom(picture, {}); }
    // Shows the photo picker; a chosen picture goes to setPhotoFrom(), a cancel does nothing.
    Q_INVOKABLE void choosePhoto();
    // Clears the photo and deletes the photo file in the background (photoRemoved() when done; a missing
    // file or any error is ignored; nothing is deleted through a data folder the store does not trust). A
    // photo still being made when this is called is not shown.
    Q_INVOKABLE void removePhoto();

  signals:
    void detailsChanged();
    void photoChanged();
    void photoLoaded();
    void photoRemoved();
    // The outcome of setPhotoFrom(): an empty text on success, else the error's description.
    void photoFinished(const QString& error);

  private:
    Store store_;
    Services services_;
    Preferences preferences_;
    Details details_;
    QString accountName_;
    QString photoPath_;
    QImage photo_;
    uint64_t photoRevision_ = 0;
    uint64_t removals_ = 0;
    bool photoLoaded_ = false;
    std::unique_ptr<QThreadPool> pool_ = std::make_unique<QThreadPool>();
};

}  // namespace corvalen
