/*
 * Keeps the application's settings in one QSettings and turns the stored texts and bytes back into
 * Booleans, numbers, enumeration cases and records. Getters check the type of the QVariant they
 * read and answer with nothing or a default when it does not fit. Setters end in a sync, and those
 * that change several keys put the changes together before it. The migration fills only keys that
 * have no value yet, so whatever was stored before it runs wins over the earlier product's value.
 */
#include "support/preferences.h"

#include <QStringList>

#include <cmath>
#include <limits>

#include "support/json_coding.h"
#include "support/product.h"
#include "support/texts.h"

namespace corvalen {

namespace {

// These names are the file format: after a rename, values already stored under the old name are no
// longer found. migratedKeys() spells several of them again and copies under the same name, so the
// two places must agree.
const QString kShowMenuBar = QStringLiteral("menuBar.show");
const QString kShowFree = QStringLiteral("menuBar.showFree");
const QString kHideDock = QStringLiteral("menuBar.hideDock");
const QString kAppearance = QStringLiteral("appearance");
const QString kSchedule = QStringLiteral("schedule");
const QString kNotifications = QStringLiteral("notificationSettings");
const QString kAutopilot = QStringLiteral("autopilot");
const QString kLanguage = QStringLiteral("language");
// Where earlier versions kept the choice, as a list named after another system's key.
const QString kLegacyLanguages = QStringLiteral("AppleLanguages");
const QString kWhatsNewSeen = QStringLiteral("whatsNew.seen");
const QString kProfileDetails = QStringLiteral("profile.details");
const QString kAvailableVersion = QStringLiteral("updates.availableVersion");
const QString kAvailableBuild = QStringLiteral("updates.availableBuild");
const QString kManualChecks = QStringLiteral("updates.manualChecks");
const QString kFeedURL = QStringLiteral("updates.feedURL");
const QString kAutomaticallyChecks = QStringLiteral("updates.automaticallyChecks");
const QString kLastCheck = QStringLiteral("updates.lastCheck");
const QString kSkippedBuild = QStringLiteral("updates.skippedBuild");
const QString kMigrated = QStringLiteral("migrated.velomire");

// A value read back from the file is text; one set by this process may still be the typed value.
std::optional<bool> asBoolean(const QVariant& value) {
    if (value.typeId() == QMetaType::Bool) return value.toBool();
    if (value.typeId() != QMetaType::QString) return std::nullopt;
    const QString text = value.toString();
    // The match is exact: "True", "1" and "yes" give nothing, and the caller's default applies.
    if (text == QLatin1String("true")) return true;
    if (text == QLatin1String("false")) return false;
    return std::nullopt;
}

std::optional<qint64> asInteger(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
            return value.toLongLong();
        case QMetaType::UInt:
        case QMetaType::ULongLong: {
            const qulonglong n = value.toULongLong();
            // A larger unsigned value has no qint64 equivalent and would turn negative in the
            // cast: 9223372036854775808 gives nothing instead of the lowest qint64.
            if (n > static_cast<qulonglong>(std::numeric_limits<qint64>::max())) return std::nullopt;
            return static_cast<qint64>(n);
        }
        case QMetaType::QString: {
            bool ok = false;
            // The fixed base 10 reads "010" as 10 and refuses "0x10". A fraction such as "12.5" or
            // a number out of range also leaves ok false.
            const qint64 n = value.toString().trimmed().toLongLong(&ok, 10);
            if (ok) return n;
            return std::nullopt;
        }
        default:
            return std::nullopt;
    }
}

template <class E>
E enumeration(const QVariant& value) {
    const QString text = value.typeId() == QMetaType::QString ? value.toString() : QString();
    const QByteArray utf8 = text.toUtf8();
    if (auto parsed = fromRaw<E>(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size()))))
        return *parsed;
    // A value that is not text arrives here as an empty string, and unknown text ends here too.
    // The first case is thus the default of every setting read this way, so reordering the cases
    // changes that default.
    return allCases<E>()[0];
}

template <class E>
QString raw(E value) {
    return utf8Text(rawValue(value));
}

// Accepts only a QByteArray, the type storeRecord() writes; INI marks byte arrays, so they keep
// that type when read back. Parsing and conversion share one try block: if either throws, the
// caller gets a default record and never a partly filled one.
template <class Record>
Record record(const QVariant& value) {
    if (value.typeId() != QMetaType::QByteArray) return Record{};
    try {
        const QByteArray bytes = value.toByteArray();
        return json::parse(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())))
            .template get<Record>();
    } catch (const std::exception&) {
        return Record{};
    }
}

}  // namespace

// On Linux the native format is an INI file with the extension .conf. Fallbacks stay on, so
// value() and contains() also look in the organisation's file and the system-wide ones when the
// user's file lacks a key.
Preferences::Preferences()
    : settings_(QSettings::NativeFormat, QSettings::UserScope, kOrganization, kApplication) {}

std::optional<bool> Preferences::boolean(const QString& key) const {
    return asBoolean(settings_.value(key));
}

std::optional<qint64> Preferences::integer(const QString& key) const {
    return asInteger(settings_.value(key));
}

std::optional<QString> Preferences::text(const QString& key) const {
    const QVariant value = settings_.value(key);
    if (value.typeId() != QMetaType::QString) return std::nullopt;
    return value.toString();
}

void Preferences::setValue(const QString& key, const QVariant& value) {
    settings_.setValue(key, value);
    // QSettings would otherwise write at a later moment of its own choosing. The sync also takes
    // in what other processes have changed in the file.
    settings_.sync();
}

// Removes only the user's own entry; a value in a fallback file shows through again afterwards.
void Preferences::remove(const QString& key) {
    settings_.remove(key);
    settings_.sync();
}

bool Preferences::showMenuBar() const {
    return boolean(kShowMenuBar).value_or(true);
}
void Preferences::setShowMenuBar(bool shown) {
    setValue(kShowMenuBar, shown);
}
bool Preferences::menuBarShowsFree() const {
    return boolean(kShowFree).value_or(true);
}
void Preferences::setMenuBarShowsFree(bool shows) {
    setValue(kShowFree, shows);
}

bool Preferences::hidesDock() const {
    // A plain Boolean read: a whole number counts by whether it is zero, anything else reads as false.
    const QVariant value = settings_.value(kHideDock);
    // The Boolean texts are tried first, then numbers: "true" hides, "2" hides because it is not
    // zero, "0" and "yes" do not.
    if (auto flag = asBoolean(value)) return *flag;
    if (auto n = asInteger(value)) return *n != 0;
    return false;
}
void Preferences::setHidesDock(bool hides) {
    setValue(kHideDock, hides);
}

Preferences::Appearance Preferences::appearance() const {
    return enumeration<Appearance>(settings_.value(kAppearance));
}
void Preferences::setAppearance(Appearance appearance) {
    setValue(kAppearance, raw(appearance));
}

Preferences::Schedule Preferences::schedule() const {
    return enumeration<Schedule>(settings_.value(kSchedule));
}
void Preferences::setSchedule(Schedule schedule) {
    setValue(kSchedule, raw(schedule));
}

NotificationSettings Preferences::notifications() const {
    return record<NotificationSettings>(settings_.value(kNotifications));
}

AutopilotSettings Preferences::autopilot() const {
    return record<AutopilotSettings>(settings_.value(kAutopilot));
}

namespace {

// Stores the record as JSON in a QByteArray, because record() turns down any other type. On
// failure the earlier record is removed as well, so it does not live on as if it were the new
// choice.
template <class Record>
void storeRecord(Preferences& preferences, const QString& key, const Record& value) {
    try {
        const std::string bytes = json::dump(Json(value));
        preferences.setValue(key, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    } catch (const std::exception&) {
        // The next read then gives the default record.
        preferences.remove(key);
    }
}

}  // namespace

void Preferences::setNotifications(const NotificationSettings& settings) {
    storeRecord(*this, kNotifications, settings);
}
void Preferences::setAutopilot(const AutopilotSettings& settings) {
    storeRecord(*this, kAutopilot, settings);
}

Preferences::Language Preferences::language() const {
    // Only this file's own value counts: QSettings would otherwise fall back to the organisation's file and
    // the system-wide ones. The plain key, else the list earlier versions wrote.
    QSettings own(settings_.fileName(), QSettings::NativeFormat);
    const QVariant value = own.contains(kLanguage) ? own.value(kLanguage) : own.value(kLegacyLanguages);
    QStringList list;
    if (value.typeId() == QMetaType::QStringList) {
        list = value.toStringList();
    } else if (value.typeId() == QMetaType::QString) {
        // INI writes a list of one text as that text.
        list = {value.toString()};
    }
    // Covers a missing key as well as a value of some other type.
    if (list.isEmpty()) return Language::system;
    // Only the first entry is looked at: a list of "fr" and "de" gives system, not German.
    const QString& first = list.front();
    for (Language language : allCases<Language>()) {
        if (language == Language::system) continue;
        const QString code = raw(language);
        // A code also matches with a suffix after a hyphen: "de-AT" gives de and "zh-Hans-CN"
        // gives zhHans. The hyphen keeps a longer code that merely starts with the same letters
        // from matching. "zh-TW" matches no case and ends as system.
        if (first == code || first.startsWith(code + QLatin1Char('-'))) return language;
    }
    return Language::system;
}

void Preferences::setLanguage(Language language) {
    // This has to happen for `system` too, since language() would otherwise find the old list once
    // the plain key is gone. The sync in remove() or setValue() below writes both changes
    // together.
    settings_.remove(kLegacyLanguages);
    if (language == Language::system) {
        remove(kLanguage);
    } else {
        setValue(kLanguage, raw(language));
    }
}

std::optional<QString> Preferences::whatsNewSeen() const {
    return text(kWhatsNewSeen);
}
void Preferences::setWhatsNewSeen(const QString& version) {
    setValue(kWhatsNewSeen, version);
}

std::optional<QByteArray> Preferences::profileDetails() const {
    const QVariant value = settings_.value(kProfileDetails);
    if (value.typeId() != QMetaType::QByteArray) return std::nullopt;
    return value.toByteArray();
}
void Preferences::setProfileDetails(const QByteArray& json) {
    setValue(kProfileDetails, json);
}

std::optional<QString> Preferences::availableVersion() const {
    return text(kAvailableVersion);
}
std::optional<QString> Preferences::availableBuild() const {
    return text(kAvailableBuild);
}

// Works on settings_ directly because setValue() would sync between the two keys, and a stop at
// that point could leave a new version beside an old build in the file.
void Preferences::setAvailableUpdate(const std::optional<std::pair<QString, QString>>& versionAndBuild) {
    if (versionAndBuild) {
        settings_.setValue(kAvailableVersion, versionAndBuild->first);
        settings_.setValue(kAvailableBuild, versionAndBuild->second);
    } else {
        settings_.remove(kAvailableVersion);
        settings_.remove(kAvailableBuild);
    }
    settings_.sync();
}

void Preferences::removeManualChecks() {
    remove(kManualChecks);
}

std::optional<QString> Preferences::updateFeedAddress() const {
    return text(kFeedURL);
}

bool Preferences::updatesAutomaticallyCheck() const {
    return boolean(kAutomaticallyChecks).value_or(true);
}
void Preferences::setUpdatesAutomaticallyCheck(bool checks) {
    setValue(kAutomaticallyChecks, checks);
}

std::optional<double> Preferences::lastUpdateCheck() const {
    const std::optional<QString> stored = text(kLastCheck);
    if (!stored) return std::nullopt;
    bool ok = false;
    const double seconds = stored->trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(seconds)) return std::nullopt;
    return seconds;
}
// Three decimals keep milliseconds: 1700000000.1236 is stored as "1700000000.124". The 'f' format
// avoids an exponent.
void Preferences::setLastUpdateCheck(double seconds) {
    // Text, so that the value reads back exactly whatever the locale.
    setValue(kLastCheck, QString::number(seconds, 'f', 3));
}

std::optional<QString> Preferences::skippedUpdateBuild() const {
    return text(kSkippedBuild);
}
void Preferences::setSkippedUpdateBuild(const std::optional<QString>& build) {
    if (build) {
        setValue(kSkippedBuild, *build);
    } else {
        remove(kSkippedBuild);
    }
}

// The language and the updates.* keys are not in the list, so the migration leaves them at
// whatever applies here.
const std::array<const char*, 15>& Preferences::migratedKeys() {
    static const std::array<const char*, 15> keys = {
        "schedule",           "autopilot",        "notificationSettings",  "menuBar.show",
        "menuBar.showFree",   "menuBar.hideDock", "cleanup.sort",          "projects.staleDays",
        "projects.staleOnly", "map.mode",         "help.developerDetails", "history.range",
        "profile.details",    "appearance",       "whatsNew.seen",
    };
    return keys;
}

bool Preferences::isMigrated() const {
    return boolean(kMigrated).value_or(false);
}

void Preferences::migrateLegacyDefaults() {
    if (isMigrated()) return;
    QSettings legacy(QSettings::NativeFormat, QSettings::UserScope, kLegacyOrganization, kLegacyApplication);
    // Keeps values from system-wide files from being taken for the user's own earlier settings.
    legacy.setFallbacksEnabled(false);
    if (!legacy.allKeys().isEmpty()) {
        for (const char* name : migratedKeys()) {
            const QString key = QString::fromLatin1(name);
            if (settings_.contains(key)) continue;
            const QVariant value = legacy.value(key);
            // The QVariant is passed on as it was read, so byte arrays keep the type that record()
            // and profileDetails() demand.
            if (value.isValid()) settings_.setValue(key, value);
        }
    }
    // The flag comes last, and its sync writes the copied values along with it. If the process
    // stops before this, the next call starts again and skips the keys that did reach the file.
    setValue(kMigrated, true);
}

QString Preferences::label(Appearance appearance) {
    switch (appearance) {
        case Appearance::system:
            return Corvalen::tr("Automatic");
        case Appearance::light:
            return Corvalen::tr("Light");
        case Appearance::dark:
            return Corvalen::tr("Dark");
    }
    // Reached only by a value outside the enumerators; the caller then gets an empty text.
    return {};
}

QString Preferences::shortLabel(Appearance appearance) {
    if (appearance == Appearance::system) return Corvalen::tr("Auto");
    return label(appearance);
}

QString Preferences::label(Schedule schedule) {
    switch (schedule) {
        case Schedule::off:
            return Corvalen::tr("Off");
        case Schedule::daily:
            return Corvalen::tr("Every day at 10:00");
        case Schedule::weekly:
            return Corvalen::tr("Every Monday at 10:00");
    }
    return {};
}

QString Preferences::name(Language language) {
    switch (language) {
        case Language::system:
            return Corvalen::tr("System (Automatic)");
        case Language::en:
            return QStringLiteral("English");
        case Language::de:
            return QStringLiteral("Deutsch");
        case Language::zhHans:
            return QStringLiteral("简体中文");
        case Language::ja:
            return QStringLiteral("日本語");
        case Language::tr:
            return QStringLiteral("Türkçe");
    }
    return {};
}

// The stored raw value is also the end of the unit's name, so changing "daily" in the RawValues
// table would change both the setting's text and the unit looked for.
std::optional<QString> Preferences::unitName(Schedule schedule) {
    if (schedule == Schedule::off) return std::nullopt;
    return utf8Text(Product::bundleID) + QLatin1Char('.') + raw(schedule);
}

}  // namespace corvalen
