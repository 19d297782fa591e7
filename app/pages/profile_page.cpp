#include "pages/profile_page.h"

#include <QStringList>
#include <QVariantMap>

#include <utility>

#include "app_model.h"
#include "support/product.h"
#include "support/raw_values.h"
#include "support/texts.h"

namespace corvalen {

namespace {

bool separatesWords(QChar c) {
    return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space;
}

}  // namespace

ProfilePage::NamePrompt ProfilePage::namePrompt(const QString& accountName) {
    QStringList words;
    QString word;
    for (const QChar c : accountName) {
        if (separatesWords(c)) {
            if (!word.isEmpty()) words << std::exchange(word, QString());
        } else {
            word += c;
        }
    }
    if (!word.isEmpty()) words << word;
    if (words.isEmpty()) return {Corvalen::tr("First name"), QString()};
    const QString first = words.takeFirst();
    return {first, words.join(QLatin1Char(' '))};
}

ProfilePage::ProfilePage(QObject* parent) : QObject(parent) {}

AppModel* ProfilePage::model() const {
    return model_;
}

void ProfilePage::setModel(AppModel* model) {
    if (model == model_) return;
    for (const QMetaObject::Connection& connection : connections_) disconnect(connection);
    connections_.clear();
    model_ = model;
    if (model) {
        ProfileStore* profile = model->profile();
        UpdateController* updates = model->updates();
        connections_ << connect(profile, &ProfileStore::detailsChanged, this, &ProfilePage::headerChanged)
                     << connect(profile, &ProfileStore::photoChanged, this, &ProfilePage::photoChanged)
                     << connect(updates, &UpdateController::availableChanged, this,
                                &ProfilePage::updatesChanged)
                     << connect(updates, &UpdateController::canCheckChanged, this,
                                &ProfilePage::updatesChanged);
    }
    emit modelChanged();
    emit headerChanged();
    emit photoChanged();
    emit updatesChanged();
}

// --- Personal details ---

QString ProfilePage::firstNamePrompt() const {
    return namePrompt(model_ ? model_->profile()->accountName() : QString()).first;
}

QString ProfilePage::lastNamePrompt() const {
    return namePrompt(model_ ? model_->profile()->accountName() : QString()).last;
}

QString ProfilePage::emailPrompt() const {
    return QStringLiteral("name@example.com");
}

QString ProfilePage::rolePrompt() const {
    return Corvalen::tr("e.g. iOS developer, ML engineer");
}

// --- Header ---

QString ProfilePage::name() const {
    return model_ ? model_->profileName() : QString();
}

bool ProfilePage::showsEmail() const {
    return model_ && model_->profileEmail().has_value();
}

QString ProfilePage::email() const {
    return model_ ? model_->profileEmailText() : QString();
}

bool ProfilePage::showsRole() const {
    return model_ && !model_->profile()->role().isEmpty();
}

QString ProfilePage::role() const {
    return model_ ? model_->profile()->role() : QString();
}

// --- Photo ---

bool ProfilePage::hasPhoto() const {
    return model_ && model_->profile()->hasPhoto();
}

QString ProfilePage::choosePhotoText() const {
    return hasPhoto() ? Corvalen::tr("Change Photo…") : Corvalen::tr("Choose Photo…");
}

void ProfilePage::choosePhoto() {
    if (!model_ || !model_->services().photoPicker) return;
    model_->services().photoPicker->choose(this, [this](std::optional<QUrl> picture) {
        if (picture) setPhoto(*picture);
    });
}

void ProfilePage::setPhoto(const QUrl& picture) {
    if (!model_) return;
    // The page may be gone (another route shown) before the photo is made; the store outlives it.
    QPointer<ProfilePage> page(this);
    model_->profile()->setPhotoFrom(picture, [page](std::optional<ProfileStore::PhotoError> error) {
        if (page) page->setPhotoError(error ? ProfileStore::description(*error) : QString());
    });
}

bool ProfilePage::drop(const QList<QUrl>& urls) {
    if (urls.isEmpty()) return false;
    setPhoto(urls.first());
    return true;
}

void ProfilePage::removePhoto() {
    if (model_) model_->profile()->removePhoto();
}

void ProfilePage::setPhotoError(const QString& text) {
    if (text == photoError_) return;
    photoError_ = text;
    emit photoErrorChanged();
}

// --- Appearance ---

QVariantList ProfilePage::themeOptions() const {
    QVariantList options;
    for (const auto& [appearance, raw] : RawValues<Preferences::Appearance>::table)
        options << QVariantMap{
            {QStringLiteral("key"), QString::fromLatin1(raw.data(), qsizetype(raw.size()))},
            {QStringLiteral("title"), Preferences::label(appearance)}};
    return options;
}

// --- Version and Settings ---

QString ProfilePage::versionTitle() const {
    return Corvalen::tr("Corvalen %1").arg(QString::fromStdString(Product::version()));
}

bool ProfilePage::updateAvailable() const {
    return model_ && model_->updates()->available().has_value();
}

QString ProfilePage::versionCaption() const {
    if (!showsUpdateButton()) return {};
    if (const std::optional<QString>& version = model_->updates()->available())
        return Corvalen::tr("Version %1 is available — free, like every update.").arg(*version);
    return Corvalen::tr("Updates are free for life and install in a click.");
}

bool ProfilePage::showsUpdateButton() const {
    return model_ && model_->updates()->hasController();
}

QString ProfilePage::updateButtonText() const {
    return updateAvailable() ? Corvalen::tr("Update Now") : Corvalen::tr("Check for Updates");
}

bool ProfilePage::canCheck() const {
    return model_ && model_->updates()->canCheck();
}

void ProfilePage::checkForUpdates() {
    if (model_) model_->updates()->checkNow();
}

void ProfilePage::openSettings() {
    if (model_) model_->perform(HelpAction::of(HelpAction::settings));
}

}  // namespace corvalen
