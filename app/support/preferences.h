// Typed access to the application's settings: one QSettings file (INI, $XDG_CONFIG_HOME/morvex/Corvalen.conf)
// read and written through one accessor per key of the register below, each with the value that applies
// when the key is missing or holds something of the wrong type. INI hands every plain value back as text,
// so the readers turn texts into Booleans, numbers and enumeration cases themselves; nothing here reports
// an error.
//
// Register (key: stored as; when missing or unreadable):
//   menuBar.show, menuBar.showFree   Boolean; true (also for a value that is not a Boolean)
//   menuBar.hideDock                 Boolean; false
//   appearance                       text, an Appearance raw value; system (also for any other text)
//   schedule                         text, a Schedule raw value; off (also for any other text)
//   notificationSettings, autopilot  JSON bytes of the engine record; the default record, whole
//   language                         text, a Language raw value, in this file only; system. Read from the
//                                    list "AppleLanguages" of earlier versions while it is missing; a
//                                    choice replaces that list.
//   whatsNew.seen                    text (a product version); none
//   profile.details                  JSON bytes of the profile; none
//   updates.availableVersion/Build   text; none (no newer version known)
//   updates.manualChecks             removed at every start of the update controller
//   updates.feedURL                  text, the https address of the release feed; none (no update checks).
//                                    Packagers may set it in the system-wide file ($XDG_CONFIG_DIRS).
//   updates.automaticallyChecks      Boolean; true
//   updates.lastCheck                number, seconds since 1970 of the last successful check; none
//   updates.skippedBuild             text, the build the user chose to skip; none
//   migrated.velomire                Boolean; false
// Keys of single pages (cleanup.sort, projects.staleDays, projects.staleOnly, map.mode,
// help.developerDetails, history.range, duplicates.folder, duplicates.minimumMB) are read with the generic
// boolean/integer/text readers; their defaults belong to the pages.
//
// A Preferences object owns one QSettings: use each object on one thread (objects on several threads may
// share the file).
#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QVariant>

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "actions/autopilot_settings.h"
#include "notify/notification_settings.h"
#include "support/raw_values.h"

namespace corvalen {

class Preferences {
  public:
    enum class Appearance { system, light, dark };
    enum class Schedule { off, daily, weekly };
    enum class Language { system, en, de, zhHans, ja, tr };

    static constexpr const char* kOrganization = "morvex";
    static constexpr const char* kApplication = "Corvalen";
    // Where the product kept its settings under its earlier name.
    static constexpr const char* kLegacyOrganization = "tarnwick";
    static constexpr const char* kLegacyApplication = "Velomire";

    // The application's settings of the current user.
    Preferences();

    QSettings& settings() { return settings_; }

    bool showMenuBar() const;
    void setShowMenuBar(bool shown);
    bool menuBarShowsFree() const;
    void setMenuBarShowsFree(bool shows);
    bool hidesDock() const;
    void setHidesDock(bool hides);

    Appearance appearance() const;
    void setAppearance(Appearance appearance);
    Schedule schedule() const;
    void setSchedule(Schedule schedule);

    NotificationSettings notifications() const;
    void setNotifications(const NotificationSettings& settings);
    AutopilotSettings autopilot() const;
    void setAutopilot(const AutopilotSettings& settings);

    // The interface language chosen in the application; takes effect at the next start. Only the value in
    // this settings file counts, never one inherited from elsewhere.
    Language language() const;
    // Stores the choice under the plain key (and drops an earlier version's list); `system` removes it, so
    // the desktop's languages apply again.
    void setLanguage(Language language);

    std::optional<QString> whatsNewSeen() const;
    void setWhatsNewSeen(const QString& version);

    std::optional<QByteArray> profileDetails() const;
    void setProfileDetails(const QByteArray& json);

    // The newer release the last update check found; both texts or none.
    std::optional<QString> availableVersion() const;
    std::optional<QString> availableBuild() const;
    void setAvailableUpdate(const std::optional<std::pair<QString, QString>>& versionAndBuild);
    void removeManualChecks();
    std::optional<QString> updateFeedAddress() const;
    bool updatesAutomaticallyCheck() const;
    void setUpdatesAutomaticallyCheck(bool checks);
    // Only finite numbers count.
    std::optional<double> lastUpdateCheck() const;
    void setLastUpdateCheck(double seconds);
    std::optional<QString> skippedUpdateBuild() const;
    void setSkippedUpdateBuild(const std::optional<QString>& build);

    // Copies the earlier product's settings once: the fixed list of keys, each only when no value is set
    // here (in this file or any file QSettings falls back to) and the earlier file holds one, unchanged.
    // Sets "migrated.velomire" afterwards, also when there was nothing to copy, and never runs again.
    void migrateLegacyDefaults();
    bool isMigrated() const;

    // Generic typed reads: nothing when the key is missing or its value is not of the type. A Boolean is
    // "true" or "false"; an integer is a whole number in range; a text is a plain text (not a list).
    std::optional<bool> boolean(const QString& key) const;
    std::optional<qint64> integer(const QString& key) const;
    std::optional<QString> text(const QString& key) const;
    // Stores and writes the value to the file at once.
    void setValue(const QString& key, const QVariant& value);
    void remove(const QString& key);

    // Localised display texts.
    static QString label(Appearance appearance);
    static QString shortLabel(Appearance appearance);
    static QString label(Schedule schedule);
    // The name of a language in that language; "System (Automatic)" is localised.
    static QString name(Language language);
    // The base name of the systemd user units that run a schedule ("com.morvex.Corvalen.daily"); none for
    // `off`.
    static std::optional<QString> unitName(Schedule schedule);

    // The fifteen keys the migration copies, in order.
    static const std::array<const char*, 15>& migratedKeys();

  private:
    QSettings settings_;
};

template <>
struct RawValues<Preferences::Appearance> {
    static constexpr std::array<std::pair<Preferences::Appearance, std::string_view>, 3> table = {{
        {Preferences::Appearance::system, "system"},
        {Preferences::Appearance::light, "light"},
        {Preferences::Appearance::dark, "dark"},
    }};
};

template <>
struct RawValues<Preferences::Schedule> {
    static constexpr std::array<std::pair<Preferences::Schedule, std::string_view>, 3> table = {{
        {Preferences::Schedule::off, "off"},
        {Preferences::Schedule::daily, "daily"},
        {Preferences::Schedule::weekly, "weekly"},
    }};
};

template <>
struct RawValues<Preferences::Language> {
    static constexpr std::array<std::pair<Preferences::Language, std::string_view>, 6> table = {{
        {Preferences::Language::system, "system"},
        {Preferences::Language::en, "en"},
        {Preferences::Language::de, "de"},
        {Preferences::Language::zhHans, "zh-Hans"},
        {Preferences::Language::ja, "ja"},
        {Preferences::Language::tr, "tr"},
    }};
};

}  // namespace corvalen
