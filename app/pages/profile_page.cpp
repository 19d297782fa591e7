/*
 * Gives QML the profile page's texts and states and passes its clicks on to the profile store, the
 * update controller and the model. The getters read the model at each call; the page itself keeps
 * only the last photo error. attach() ties the model's signals to one signal each for header,
 * photo and updates. A picture, picked or dropped, goes through setPhoto() to the store, whose
 * callback reports the outcome through setPhotoError().
 */
#include "pages/profile_page.h"

#include <QPointer>
#include <QStringList>
#include <QVariantMap>

#include <utility>

#include "app_model.h"
#include "support/product.h"
#include "support/raw_values.h"
#include "support/texts.h"

namespace corvalen {

namespace {

// The tab is named because Unicode classes it as a control character, not a space. Line breaks are
// control characters too and stay part of a word, while a no-break space separates.
bool separatesWords(QChar c) {
    return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space;
}

}  // namespace

// The first word becomes the first name and the rest, joined by single spaces, the last name: "One
// Two Three" gives "One" and "Two Three". Empty words are dropped, so runs of spaces and spaces at
// either end do not matter. A single word leaves the last name empty, and a name without words
// gives the generic prompt.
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
    // The last word has no separator after it, so the loop leaves it here.
    if (!word.isEmpty()) words << word;
    if (words.isEmpty()) return {Corvalen::tr("First name"), QString()};
    const QString first = words.takeFirst();
    return {first, words.join(QLatin1Char(' '))};
}

ProfilePage::ProfilePage(QObject* parent) : ModelPage(parent) {}

void ProfilePage::attach(AppModel* model) {
    if (model) {
        ProfileStore* profile = model->profile();
        UpdateController* updates = model->updates();
        watch(profile, &ProfileStore::detailsChanged, this, &ProfilePage::headerChanged);
        watch(profile, &ProfileStore::photoChanged, this, &ProfilePage::photoChanged);
        watch(updates, &UpdateController::availableChanged, this, &ProfilePage::updatesChanged);
        watch(updates, &UpdateController::canCheckChanged, this, &ProfilePage::updatesChanged);
    }
    // Emitted for a null model too, so that QML drops the values of an earlier one.
    emit headerChanged();
    emit photoChanged();
    emit updatesChanged();
}

// --- Personal details ---

QString ProfilePage::firstNamePrompt() const {
    return namePrompt(model() ? model()->profile()->accountName() : QString()).first;
}

QString ProfilePage::lastNamePrompt() const {
    return namePrompt(model() ? model()->profile()->accountName() : QString()).last;
}

QString ProfilePage::emailPrompt() const {
    return QStringLiteral("name@example.com");
}

QString ProfilePage::rolePrompt() const {
    return Corvalen::tr("e.g. iOS developer, ML engineer");
}

// --- Header ---

QString ProfilePage::name() const {
    return model() ? model()->profileName() : QString();
}

bool ProfilePage::showsEmail() const {
    return model() && model()->profileEmail().has_value();
}

QString ProfilePage::email() const {
    return model() ? model()->profileEmailText() : QString();
}

bool ProfilePage::showsRole() const {
    return model() && !model()->profile()->role().isEmpty();
}

QString ProfilePage::role() const {
    return model() ? model()->profile()->role() : QString();
}

// --- Photo ---

bool ProfilePage::hasPhoto() const {
    return model() && model()->profile()->hasPhoto();
}

QString ProfilePage::choosePhotoText() const {
    return hasPhoto() ? Corvalen::tr("Change Photo…") : Corvalen::tr("Choose Photo…");
}

void ProfilePage::choosePhoto() {
    if (!model() || !model()->services().photoPicker) return;
    model()->services().photoPicker->choose(this, [this](std::optional<QUrl> picture) {
        // No picture leaves the photo and any error text as they are.
        if (picture) setPhoto(*picture);
    });
}

void ProfilePage::setPhoto(const QUrl& picture) {
    if (!model()) return;
    // The page may be gone (another route shown) before the photo is made; the store outlives it.
    QPointer<ProfilePage> page(this);
    model()->profile()->setPhotoFrom(picture, [page](std::optional<ProfileStore::PhotoError> error) {
        // Success passes an empty text, which clears the error of an earlier attempt.
        if (page) page->setPhotoError(error ? ProfileStore::description(*error) : QString());
    });
}

// Only the first of several files is used. True means the drop was taken, not that the photo was
// made; a failure shows up later as the photo error.
bool ProfilePage::drop(const QList<QUrl>& urls) {
    if (urls.isEmpty()) return false;
    setPhoto(urls.first());
    return true;
}

void ProfilePage::removePhoto() {
    if (model()) model()->profile()->removePhoto();
}

void ProfilePage::setPhotoError(const QString& text) {
    if (text == photoError_) return;
    photoError_ = text;
    emit photoErrorChanged();
}

// --- Appearance ---

QVariantList ProfilePage::themeOptions() const {
    QVariantList options;
    // The table's order is the order of the options. The length is passed along with the
    // characters, so the raw name needs no terminator.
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
    return model() && model()->updates()->available().has_value();
}

QString ProfilePage::versionCaption() const {
    // Also covers a missing model, which the lines below dereference.
    if (!showsUpdateButton()) return {};
    if (const std::optional<QString>& version = model()->updates()->available())
        return Corvalen::tr("Version %1 is available — free, like every update.").arg(*version);
    return Corvalen::tr("Updates are free for life and install in a click.");
}

bool ProfilePage::showsUpdateButton() const {
    return model() && model()->updates()->hasController();
}

QString ProfilePage::updateButtonText() const {
    return updateAvailable() ? Corvalen::tr("Update Now") : Corvalen::tr("Check for Updates");
}

bool ProfilePage::canCheck() const {
    return model() && model()->updates()->canCheck();
}

void ProfilePage::checkForUpdates() {
    if (model()) model()->updates()->checkNow();
}

void ProfilePage::openSettings() {
    if (model()) model()->perform(HelpAction::of(HelpAction::settings));
}

}  // namespace corvalen
