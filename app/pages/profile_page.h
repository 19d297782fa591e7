// The Profile page's state and rules: the name fields' placeholders from the account's full name, the
// header's lines, the photo buttons and the last photo error, the version row and the way to Settings.
// Every field edits the profile store directly (App.profile), which cleans and saves it at once; the page
// keeps only the last photo error, which lives as long as the page: set by the outcome of a photo this
// page chose or was handed, kept by a removal or an edit, cleared by the next photo that works. GUI thread.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>

#include <optional>

#include "pages/model_page.h"

namespace corvalen {

class AppModel;

class ProfilePage : public corvalen::ModelPage {
    Q_OBJECT
    QML_ELEMENT

    // The placeholders of "First name" and "Last name".
    Q_PROPERTY(QString firstNamePrompt READ firstNamePrompt NOTIFY modelChanged)
    Q_PROPERTY(QString lastNamePrompt READ lastNamePrompt NOTIFY modelChanged)
    Q_PROPERTY(QString emailPrompt READ emailPrompt CONSTANT)
    Q_PROPERTY(QString rolePrompt READ rolePrompt CONSTANT)

    // The header: the name always, the e-mail and the role only when there is one.
    Q_PROPERTY(QString name READ name NOTIFY headerChanged)
    Q_PROPERTY(bool showsEmail READ showsEmail NOTIFY headerChanged)
    Q_PROPERTY(QString email READ email NOTIFY headerChanged)
    Q_PROPERTY(bool showsRole READ showsRole NOTIFY headerChanged)
    Q_PROPERTY(QString role READ role NOTIFY headerChanged)

    Q_PROPERTY(bool hasPhoto READ hasPhoto NOTIFY photoChanged)
    // "Choose Photo…" without a photo, "Change Photo…" with one; "Remove Photo" shows only with one.
    Q_PROPERTY(QString choosePhotoText READ choosePhotoText NOTIFY photoChanged)
    // The text of the last failed photo change; "" for none.
    Q_PROPERTY(QString photoError READ photoError NOTIFY photoErrorChanged)

    // {key, title} for each appearance, in the theme switch's order.
    Q_PROPERTY(QVariantList themeOptions READ themeOptions CONSTANT)

    // "Corvalen 1.2".
    Q_PROPERTY(QString versionTitle READ versionTitle CONSTANT)
    // The line under it: the newer version (in red) or that updates are free; "" without update checking.
    Q_PROPERTY(QString versionCaption READ versionCaption NOTIFY updatesChanged)
    Q_PROPERTY(bool updateAvailable READ updateAvailable NOTIFY updatesChanged)
    // Whether update checking is set up at all; without it the row has no caption and no button.
    Q_PROPERTY(bool showsUpdateButton READ showsUpdateButton NOTIFY modelChanged)
    Q_PROPERTY(QString updateButtonText READ updateButtonText NOTIFY updatesChanged)
    Q_PROPERTY(bool canCheck READ canCheck NOTIFY updatesChanged)

  public:
    struct NamePrompt {
        QString first;
        QString last;
        bool operator==(const NamePrompt&) const = default;
    };

    // The placeholders for an account's full name: its first word ("First name" when it has none), then
    // the other words joined with single blanks ("" when there are none). Words are split at blanks.
    static NamePrompt namePrompt(const QString& accountName);

    explicit ProfilePage(QObject* parent = nullptr);

    QString firstNamePrompt() const;
    QString lastNamePrompt() const;
    QString emailPrompt() const;
    QString rolePrompt() const;

    QString name() const;
    bool showsEmail() const;
    QString email() const;
    // The role as stored, blanks and all: a role of blanks still takes its line.
    bool showsRole() const;
    QString role() const;

    bool hasPhoto() const;
    QString choosePhotoText() const;
    const QString& photoError() const { return photoError_; }

    QVariantList themeOptions() const;

    QString versionTitle() const;
    QString versionCaption() const;
    bool updateAvailable() const;
    bool showsUpdateButton() const;
    QString updateButtonText() const;
    bool canCheck() const;

    // Shows the photo picker; a chosen picture goes to setPhoto(), a cancel does nothing.
    Q_INVOKABLE void choosePhoto();
    // Hands the picture to the profile store; its outcome sets photoError (each picture on its own, in the
    // order the outcomes arrive).
    Q_INVOKABLE void setPhoto(const QUrl& picture);
    // Files dropped on the avatar: the first is used, the others ignored. False (not accepted) for none.
    Q_INVOKABLE bool drop(const QList<QUrl>& urls);
    // Deletes the photo file and shows the initials again; the photo error stays.
    Q_INVOKABLE void removePhoto();
    Q_INVOKABLE void checkForUpdates();
    // The Settings window, and the application brought forward.
    Q_INVOKABLE void openSettings();

  signals:
    void headerChanged();
    void photoChanged();
    void photoErrorChanged();
    void updatesChanged();

  private:
    void attach(AppModel* model) override;
    void setPhotoError(const QString& text);

    QString photoError_;
};

}  // namespace corvalen
