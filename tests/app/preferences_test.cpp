// The settings register: every key read from what a settings file can hold (missing, ill-typed, valid),
// the language list of the application's own file, and the one-time copy of the earlier settings.
#include <QtTest/QtTest>

#include "support/app_test.h"
#include "support/metatypes.h"
#include "support/preferences.h"
#include "support/settings_folder.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace preferences_test {

// The file as INI with one [General] line per entry.
void store(const SettingsFolder& folder, const QString& path, const QString& lines) {
    // QSettings reads keys in the [General] section without a group prefix, so schedule=daily in
    // this file answers to the plain key schedule. The lines go in exactly as given, so several
    // entries have to come already joined by newlines.
    folder.write(path, QStringLiteral("[General]\n") + lines + QLatin1Char('\n'));
}

// Marks a key that has no line in the file, and in the expected columns an accessor that returns
// nothing. An empty string could not serve for this, because a key stored with an empty value is a
// case of its own, as in the row "appearance empty".
const QString kMissing = QStringLiteral("<missing>");

// One INI entry without a line end. The value is written raw, so the tables carry their own INI
// quoting and escapes. For kMissing the result is empty, which leaves a blank line in the file and
// the key unset.
QString line(const QString& key, const QString& value) {
    return value == kMissing ? QString() : key + QLatin1Char('=') + value;
}

// Qt Test calls a slot once for each row that its _data twin adds. Preferences is given no path,
// so each test that uses stored values makes its SettingsFolder before the first Preferences.
class PreferencesTest : public QObject {
    Q_OBJECT

  private slots:
    void booleans_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("expected");
        // These two keys are on by default, and of the values below only the bare word false turns
        // them off. A value of another type or spelling falls back to true.
        for (const char* key : {"menuBar.show", "menuBar.showFree"}) {
            QTest::addRow("%s missing", key) << key << kMissing << true;
            QTest::addRow("%s false", key) << key << "false" << false;
            QTest::addRow("%s true", key) << key << "true" << true;
            // The file holds "no" in quotes, which QSettings strips, so the reader sees the text
            // no. It is not the word false and therefore leaves the setting on.
            QTest::addRow("%s text", key) << key << "\"no\"" << true;
            // The digit 0 does not count as false here, although QVariant::toBool would turn the
            // text 0 into false.
            QTest::addRow("%s number", key) << key << "0" << true;
            // QSettings splits an unquoted value at its commas, so this arrives as a string list
            // and not as text. The default holds even though both entries say false.
            QTest::addRow("%s list", key) << key << "false, false" << true;
            // The @ByteArray prefix makes QSettings return bytes instead of a string. The type
            // alone rules the value out, whatever the bytes spell.
            QTest::addRow("%s bytes", key) << key << "@ByteArray(false)" << true;
        }
        // This key is off by default, so the doubtful values fall the other way: true and 1 switch
        // it on, while 0 and other text leave it off.
        QTest::addRow("hideDock missing") << "menuBar.hideDock" << kMissing << false;
        QTest::addRow("hideDock true") << "menuBar.hideDock"
                                       << "true" << true;
        QTest::addRow("hideDock false") << "menuBar.hideDock"
                                        << "false" << false;
        QTest::addRow("hideDock one") << "menuBar.hideDock"
                                      << "1" << true;
        QTest::addRow("hideDock zero") << "menuBar.hideDock"
                                       << "0" << false;
        // QVariant::toBool would read the text yes as true, so this row shows that the accessor
        // applies a stricter rule of its own.
        QTest::addRow("hideDock text") << "menuBar.hideDock"
                                       << "yes" << false;
        QTest::addRow("migrated missing") << "migrated.velomire" << kMissing << false;
        // A text other than true does not count as a finished migration.
        QTest::addRow("migrated text") << "migrated.velomire"
                                       << "done" << false;
        QTest::addRow("migrated true") << "migrated.velomire"
                                       << "true" << true;
    }
    void booleans() {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(bool, expected);
        SettingsFolder folder;
        store(folder, folder.appFile(), line(key, stored));
        Preferences preferences;
        // The last branch takes every key not named above it, so a new key in the table needs its
        // own branch here or it would be checked against isMigrated().
        const bool read = key == QLatin1String("menuBar.show")       ? preferences.showMenuBar()
                          : key == QLatin1String("menuBar.showFree") ? preferences.menuBarShowsFree()
                          : key == QLatin1String("menuBar.hideDock") ? preferences.hidesDock()
                                                                     : preferences.isMigrated();
        QCOMPARE(read, expected);
    }

    void booleansWrittenReadBackAfterReopening() {
        SettingsFolder folder;
        {
            // The writer's scope ends before anything is checked, so the values below come from a
            // second object and not from the one that set them.
            Preferences preferences;
            // Each of the three values is the opposite of what a missing key gives (true, true and
            // false), so a write that got lost would show in the comparisons below.
            preferences.setShowMenuBar(false);
            preferences.setMenuBarShowsFree(false);
            preferences.setHidesDock(true);
        }
        QVERIFY(folder.read(folder.appFile()).contains(QLatin1String("menuBar.show=false")));
        Preferences preferences;
        QCOMPARE(preferences.showMenuBar(), false);
        QCOMPARE(preferences.menuBarShowsFree(), false);
        QCOMPARE(preferences.hidesDock(), true);
    }

    void enumerations_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        // Two different enumerations share this table, so the expected value is held as an int.
        QTest::addColumn<int>("expected");
        using A = Preferences::Appearance;
        using S = Preferences::Schedule;
        QTest::addRow("appearance missing") << "appearance" << kMissing << int(A::system);
        QTest::addRow("appearance dark") << "appearance"
                                         << "dark" << int(A::dark);
        QTest::addRow("appearance light") << "appearance"
                                          << "light" << int(A::light);
        // The match is case-sensitive: Dark is an unknown word and gives the default, not the dark
        // appearance.
        QTest::addRow("appearance Dark") << "appearance"
                                         << "Dark" << int(A::system);
        // The key is present but its text is empty. That ends in the same default as a key that is
        // absent.
        QTest::addRow("appearance empty") << "appearance"
                                          << "" << int(A::system);
        // A list is refused as a whole; its first entry, dark, is not picked out. The language key
        // differs in this, since there the first entry of a list counts.
        QTest::addRow("appearance list") << "appearance"
                                         << "dark, light" << int(A::system);
        QTest::addRow("appearance bytes") << "appearance"
                                          << "@ByteArray(dark)" << int(A::system);
        QTest::addRow("schedule missing") << "schedule" << kMissing << int(S::off);
        QTest::addRow("schedule daily") << "schedule"
                                        << "daily" << int(S::daily);
        QTest::addRow("schedule weekly") << "schedule"
                                         << "weekly" << int(S::weekly);
        QTest::addRow("schedule hourly") << "schedule"
                                         << "hourly" << int(S::off);
        // Numbers are not taken as positions in the enumeration, so 1 does not select a schedule.
        QTest::addRow("schedule number") << "schedule"
                                         << "1" << int(S::off);
    }
    void enumerations() {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(int, expected);
        SettingsFolder folder;
        store(folder, folder.appFile(), line(key, stored));
        Preferences preferences;
        // Any key other than appearance is read as the schedule. Once both are ints the compiler
        // can no longer catch a mix-up, so a third key would need its own branch.
        const int read =
            key == QLatin1String("appearance") ? int(preferences.appearance()) : int(preferences.schedule());
        QCOMPARE(read, expected);
    }

    void enumerationsStoreTheirRawValues() {
        SettingsFolder folder;
        {
            Preferences preferences;
            preferences.setAppearance(Preferences::Appearance::dark);
            preferences.setSchedule(Preferences::Schedule::weekly);
        }
        const QString file = folder.read(folder.appFile());
        // The file holds words and not enumerator numbers, so reordering the enumerators would
        // leave stored choices valid. Renaming one of these words would make existing files read
        // as the default.
        QVERIFY2(file.contains(QLatin1String("appearance=dark")), qPrintable(file));
        QVERIFY2(file.contains(QLatin1String("schedule=weekly")), qPrintable(file));
        Preferences preferences;
        QCOMPARE(preferences.appearance(), Preferences::Appearance::dark);
        QCOMPARE(preferences.schedule(), Preferences::Schedule::weekly);
    }

    void notificationSettings_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<qint64>("lowSpaceBytes");
        QTest::addColumn<double>("cooldownDays");
        // The expected defaults come from a default-constructed record, so the table follows when
        // a default changes.
        const NotificationSettings defaults;
        QTest::addRow("missing") << kMissing << qint64(defaults.lowSpaceBytes) << defaults.cooldownDays;
        // The type is right, since these are bytes, but they do not parse as JSON. The result is
        // the default record.
        QTest::addRow("not json") << "@ByteArray(not json)" << qint64(defaults.lowSpaceBytes)
                                  << defaults.cooldownDays;
        // Each escaped quote reaches the file as a backslash and a quote, which QSettings reads
        // back as a plain quote. The JSON is then {"lowSpaceBytes":5}: the field it names becomes
        // 5 and the absent ones keep their defaults.
        QTest::addRow("some fields") << "@ByteArray({\\\"lowSpaceBytes\\\":5})" << qint64(5)
                                     << defaults.cooldownDays;
        // An absent field is filled in, but a field of the wrong type discards the whole record.
        // The valid 5 is lost together with the bad cooldownDays, and lowSpaceBytes is back at its
        // default.
        QTest::addRow("a field of the wrong type")
            << "\"@ByteArray({\\\"lowSpaceBytes\\\":5,\\\"cooldownDays\\\":\\\"soon\\\"})\""
            << qint64(defaults.lowSpaceBytes) << defaults.cooldownDays;
        // This is valid JSON, but a record has to be an object, so the array gives the defaults.
        QTest::addRow("an array") << "\"@ByteArray([1,2])\"" << qint64(defaults.lowSpaceBytes)
                                  << defaults.cooldownDays;
        // JSON as plain text is not the stored data.
        QTest::addRow("text") << "\"{\\\"lowSpaceBytes\\\":5}\"" << qint64(defaults.lowSpaceBytes)
                              << defaults.cooldownDays;
        QTest::addRow("all fields")
            << "\"@ByteArray({\\\"enabled\\\":false,\\\"lowSpaceFraction\\\":0.5,\\\"lowSpaceBytes\\\":7,"
               "\\\"growthBytes\\\":8,\\\"reclaimableBytes\\\":9,\\\"reclaimableStep\\\":10,"
               "\\\"cooldownDays\\\":2})\""
            << qint64(7) << 2.0;
    }
    void notificationSettings() {
        QFETCH(QString, stored);
        QFETCH(qint64, lowSpaceBytes);
        QFETCH(double, cooldownDays);
        SettingsFolder folder;
        store(folder, folder.appFile(), line(QStringLiteral("notificationSettings"), stored));
        // The record is copied out of a temporary Preferences, so it stays valid after that object
        // is gone at the end of the statement.
        const NotificationSettings read = Preferences().notifications();
        QCOMPARE(qint64(read.lowSpaceBytes), lowSpaceBytes);
        QCOMPARE(read.cooldownDays, cooldownDays);
        // Whatever failed, the rest is the whole default record.
        if (lowSpaceBytes == qint64(NotificationSettings{}.lowSpaceBytes))
            QCOMPARE(read, NotificationSettings{});
    }

    void autopilot_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<qint64>("minAgeDays");
        QTest::addRow("missing") << kMissing << false << qint64(30);
        // With only one field there is no comma, so the value needs no outer quotes. The absent
        // minAgeDays becomes 30.
        QTest::addRow("enabled only") << "@ByteArray({\\\"enabled\\\":true})" << true << qint64(30);
        // Qt quotes a value with a comma in it, which would otherwise read as a list.
        QTest::addRow("both") << "\"@ByteArray({\\\"enabled\\\":true,\\\"minAgeDays\\\":7})\"" << true
                              << qint64(7);
        // As with the notification record, one bad field drops the good one too: minAgeDays reads
        // as 30 and not as the stored 7.
        QTest::addRow("wrong type") << "\"@ByteArray({\\\"enabled\\\":\\\"yes\\\",\\\"minAgeDays\\\":7})\""
                                    << false << qint64(30);
        // The JSON breaks off in the middle of true. Nothing is salvaged from it, so enabled stays
        // false.
        QTest::addRow("damaged") << "@ByteArray({\\\"enabled\\\":tr)" << false << qint64(30);
        // A bare 7 arrives as text and not as bytes, so it is not taken for a minimum age.
        QTest::addRow("number") << "7" << false << qint64(30);
    }
    void autopilot() {
        QFETCH(QString, stored);
        QFETCH(bool, enabled);
        QFETCH(qint64, minAgeDays);
        SettingsFolder folder;
        store(folder, folder.appFile(), line(QStringLiteral("autopilot"), stored));
        const AutopilotSettings read = Preferences().autopilot();
        QCOMPARE(read.enabled, enabled);
        QCOMPARE(qint64(read.minAgeDays), minAgeDays);
    }

    void recordsRoundTripAsJsonData() {
        SettingsFolder folder;
        // Three fields are changed and the others keep their defaults. The comparison of whole
        // records at the end therefore covers both kinds.
        NotificationSettings notifications;
        notifications.enabled = false;
        notifications.growthBytes = 123;
        notifications.lowSpaceFraction = 0.25;
        const AutopilotSettings autopilot{true, 12};
        {
            Preferences preferences;
            preferences.setNotifications(notifications);
            preferences.setAutopilot(autopilot);
        }
        // The @ByteArray form matters because the readers refuse the same JSON stored as plain
        // text. The quote before it is there because the two fields are separated by a comma.
        QVERIFY(folder.read(folder.appFile()).contains(QLatin1String("autopilot=\"@ByteArray({")));
        Preferences preferences;
        QCOMPARE(preferences.notifications(), notifications);
        QCOMPARE(preferences.autopilot(), autopilot);
    }

    void language_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<Preferences::Language>("expected");
        using L = Preferences::Language;
        QTest::addRow("missing") << kMissing << L::system;
        QTest::addRow("en") << "en" << L::en;
        // The unquoted comma makes this a list, of which only the first entry is used. The part of
        // de-CH before the dash selects German.
        QTest::addRow("de-CH, later entries unread") << "de-CH, ja" << L::de;
        QTest::addRow("zh-Hans-CN") << "zh-Hans-CN" << L::zhHans;
        // Chinese is matched together with its script: zh-Hans-CN above selects zhHans, while
        // zh-Hant-TW matches nothing and falls back to the system language.
        QTest::addRow("zh-Hant-TW") << "zh-Hant-TW" << L::system;
        QTest::addRow("ja") << "ja" << L::ja;
        QTest::addRow("tr-TR") << "tr-TR" << L::tr;
        // The search does not move on to a later entry. The first one, fr, has no match, so the
        // result is the system language although de follows.
        QTest::addRow("french first") << "fr, de" << L::system;
        // A code has to be the whole entry or be followed by a dash. Otherwise english would pass
        // for en.
        QTest::addRow("a prefix without a dash") << "english" << L::system;
        // QSettings writes an empty string list as @Invalid(), so this is a key that is present
        // but holds no entry.
        QTest::addRow("empty list") << "@Invalid()" << L::system;
        QTest::addRow("bytes") << "@ByteArray(de)" << L::system;
    }
    // The plain key, and the list an earlier version wrote, read alike.
    void language() {
        QFETCH(QString, stored);
        QFETCH(Preferences::Language, expected);
        for (const QString& key : {QStringLiteral("language"), QStringLiteral("AppleLanguages")}) {
            // The folder is made anew for each key, so a value stored under language cannot answer
            // for AppleLanguages in the second turn.
            SettingsFolder folder;
            store(folder, folder.appFile(), line(key, stored));
            QCOMPARE(Preferences().language(), expected);
        }
    }

    void languageCountsOnlyInTheApplicationsOwnFile() {
        SettingsFolder folder;
        // Both spellings of the key are placed in the shared file, so neither of them may be
        // picked up through the fallback.
        store(folder, folder.organizationFile(), QStringLiteral("language=de\nAppleLanguages=de"));
        Preferences preferences;
        QCOMPARE(preferences.language(), Preferences::Language::system);
        // The organisation-wide file does count for other keys: QSettings falls back to it.
        store(folder, folder.organizationFile(), QStringLiteral("appearance=dark"));
        QCOMPARE(Preferences().appearance(), Preferences::Appearance::dark);
    }

    // The choice goes under a plain key of this file, never under another system's name.
    void languageWrite() {
        SettingsFolder folder;
        Preferences preferences;
        preferences.setLanguage(Preferences::Language::ja);
        // The line end right after ja shows that a single text was written and not the start of a
        // list.
        QVERIFY(folder.read(folder.appFile()).contains(QLatin1String("language=ja\n")));
        QCOMPARE(preferences.settings().value(QStringLiteral("language")).toString(), QStringLiteral("ja"));
        QCOMPARE(Preferences().language(), Preferences::Language::ja);
        preferences.setLanguage(Preferences::Language::zhHans);
        QCOMPARE(Preferences().language(), Preferences::Language::zhHans);
        preferences.setLanguage(Preferences::Language::system);
        // The system choice is stored as the absence of the key, so that a missing key and this
        // choice cannot differ. The search is case-sensitive and looks for the plain lower-case
        // key.
        QVERIFY(!folder.read(folder.appFile()).contains(QLatin1String("language")));
        QCOMPARE(Preferences().language(), Preferences::Language::system);

        // An earlier version's list is read until a choice replaces it; the choice wins, the list goes.
        store(folder, folder.appFile(), QStringLiteral("AppleLanguages=de"));
        QCOMPARE(Preferences().language(), Preferences::Language::de);
        Preferences().setLanguage(Preferences::Language::tr);
        QCOMPARE(Preferences().language(), Preferences::Language::tr);
        QVERIFY(!folder.read(folder.appFile()).contains(QLatin1String("AppleLanguages")));
        store(folder, folder.appFile(), QStringLiteral("AppleLanguages=de"));
        // Choosing the system language has to remove the earlier list as well. With just the plain
        // key gone, the list would be read again and bring German back.
        Preferences().setLanguage(Preferences::Language::system);
        QCOMPARE(Preferences().language(), Preferences::Language::system);
        QVERIFY(!folder.read(folder.appFile()).contains(QLatin1String("AppleLanguages")));
    }

    void texts_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected");  // kMissing: none
        QTest::addRow("missing") << kMissing << kMissing;
        QTest::addRow("version") << "0.1.0"
                                 << "0.1.0";
        // The quotes keep the comma inside one string, so this is a text, while the same
        // characters without quotes in the next row are a list and give nothing.
        QTest::addRow("quoted with a comma") << "\"1, 2\""
                                             << "1, 2";
        QTest::addRow("list") << "1, 2" << kMissing;
        QTest::addRow("bytes") << "@ByteArray(0.1.0)" << kMissing;
    }
    void texts() {
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        SettingsFolder folder;
        // The same stored value goes under three keys, so each row checks three accessors against
        // one rule. For the missing row the file has blank lines in their place.
        store(folder, folder.appFile(),
              line(QStringLiteral("whatsNew.seen"), stored) + QLatin1Char('\n') +
                  line(QStringLiteral("updates.availableVersion"), stored) + QLatin1Char('\n') +
                  line(QStringLiteral("updates.availableBuild"), stored));
        Preferences preferences;
        for (const std::optional<QString>& read :
             {preferences.whatsNewSeen(), preferences.availableVersion(), preferences.availableBuild()}) {
            // A missing value turns into the marker here, so an accessor that returned an empty
            // string instead of nothing would fail the row.
            QCOMPARE(read.value_or(kMissing), expected);
        }
    }

    void updatesAndProfileKeys() {
        SettingsFolder folder;
        store(folder, folder.appFile(), QStringLiteral("updates.manualChecks=3\nprofile.details=\"{}\""));
        Preferences preferences;
        QVERIFY(!preferences.profileDetails());  // text, not data
        preferences.setProfileDetails(QByteArrayLiteral("{\"fullName\":\"Ann\"}"));
        // Version and build are handed over as a pair and land under two keys, which the accessors
        // below read separately.
        preferences.setAvailableUpdate(std::pair{QStringLiteral("1.2"), QStringLiteral("120")});
        preferences.setWhatsNewSeen(QStringLiteral("0.1.0"));
        preferences.removeManualChecks();
        {
            // The first object is still alive at this point. QSettings objects for the same file
            // share their changes within a process, so the second one sees them without a
            // reopening of the first.
            Preferences reopened;
            QCOMPARE(reopened.profileDetails().value_or(QByteArray()),
                     QByteArrayLiteral("{\"fullName\":\"Ann\"}"));
            QCOMPARE(reopened.availableVersion().value_or(QString()), QStringLiteral("1.2"));
            QCOMPARE(reopened.availableBuild().value_or(QString()), QStringLiteral("120"));
            QCOMPARE(reopened.whatsNewSeen().value_or(QString()), QStringLiteral("0.1.0"));
            QVERIFY(!reopened.settings().contains(QStringLiteral("updates.manualChecks")));
        }
        // Passing no update clears both keys at once, so a build number cannot outlive the version
        // it belongs to.
        preferences.setAvailableUpdate(std::nullopt);
        Preferences reopened;
        QVERIFY(!reopened.availableVersion());
        QVERIFY(!reopened.availableBuild());
    }

    // One key is read both as an integer and as a Boolean. At most one of the two accepts a given
    // value: 90 is no Boolean, and true is not the number 1.
    void pageKeys_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("integer");  // kMissing: none
        QTest::addColumn<QString>("boolean");
        QTest::addRow("missing") << kMissing << kMissing << kMissing;
        QTest::addRow("90") << "90"
                            << "90" << kMissing;
        QTest::addRow("negative") << "-5"
                                  << "-5" << kMissing;
        // A fraction is refused and not rounded or cut, so 1.5 gives neither 1 nor 2.
        QTest::addRow("fraction") << "1.5" << kMissing << kMissing;
        QTest::addRow("words") << "ninety" << kMissing << kMissing;
        // The value has 20 digits, while the largest signed 64-bit integer, 9223372036854775807,
        // has 19. It is refused and not clamped to that limit.
        QTest::addRow("beyond 64 bits") << "99999999999999999999" << kMissing << kMissing;
        QTest::addRow("true") << "true" << kMissing << "true";
        QTest::addRow("false") << "false" << kMissing << "false";
    }
    void pageKeys() {
        QFETCH(QString, stored);
        QFETCH(QString, integer);
        QFETCH(QString, boolean);
        SettingsFolder folder;
        store(folder, folder.appFile(), line(QStringLiteral("projects.staleDays"), stored));
        Preferences preferences;
        const auto number = preferences.integer(QStringLiteral("projects.staleDays"));
        // Both optionals are turned into text, with the marker for an empty one, so one column can
        // state either a value or its absence.
        QCOMPARE(number ? QString::number(*number) : kMissing, integer);
        const auto flag = preferences.boolean(QStringLiteral("projects.staleDays"));
        QCOMPARE(flag ? QString(*flag ? "true" : "false") : kMissing, boolean);
    }

    void migrationCopiesOnceAndNeverOverwrites() {
        SettingsFolder folder;
        // The earlier file mixes three kinds of keys: ones to be copied, such as schedule; ones on
        // the copy list but already set elsewhere, such as appearance; and ones not on the list at
        // all, such as duplicates.minimumMB.
        store(folder, folder.legacyFile(),
              QStringLiteral("schedule=daily\nappearance=light\nmenuBar.show=maybe\nmenuBar.hideDock=true\n"
                             "autopilot=@ByteArray({\\\"enabled\\\":true})\nprojects.staleDays=45\n"
                             "AppleLanguages=de\nduplicates.minimumMB=10\nupdates.availableVersion=9\n"
                             "history.range=1M"));
        store(folder, folder.appFile(), QStringLiteral("appearance=dark"));
        // A value in a file QSettings falls back to counts as set as well.
        store(folder, folder.organizationFile(), QStringLiteral("history.range=All"));
        Preferences preferences;
        preferences.migrateLegacyDefaults();

        Preferences after;
        QVERIFY(after.isMigrated());
        QCOMPARE(after.schedule(), Preferences::Schedule::daily);
        // The application's own dark was there first, so the earlier light does not replace it.
        QCOMPARE(after.appearance(), Preferences::Appearance::dark);
        QCOMPARE(after.hidesDock(), true);
        // The earlier record names only enabled, so after the copy the 30 days still come from the
        // default.
        QCOMPARE(after.autopilot(), (AutopilotSettings{true, 30}));
        QCOMPARE(after.integer(QStringLiteral("projects.staleDays")).value_or(0), qint64(45));
        // Copied unchanged, then read by its own rule: a text under a Boolean key reads as true.
        QCOMPARE(after.text(QStringLiteral("menuBar.show")).value_or(QString()), QStringLiteral("maybe"));
        QCOMPARE(after.showMenuBar(), true);
        // The raw text of the file is searched because an accessor would not do: history.range
        // would still be answered from the organisation-wide file, even though nothing was copied.
        const QString own = folder.read(folder.appFile());
        for (const char* notCopied :
             {"AppleLanguages", "duplicates.minimumMB", "updates.availableVersion", "history.range"})
            QVERIFY2(!own.contains(QLatin1String(notCopied)), notCopied);

        // Once done, never again: a later change of the earlier file is not looked at.
        store(folder, folder.legacyFile(), QStringLiteral("schedule=weekly\nmap.mode=city"));
        // Removing the copied schedule makes room for a second copy. If the migration ran again,
        // weekly would arrive here; the default shows that it did not.
        after.remove(QStringLiteral("schedule"));
        Preferences().migrateLegacyDefaults();
        Preferences again;
        QCOMPARE(again.schedule(), Preferences::Schedule::off);
        // This key is on the copy list and was never set, so only the finished flag keeps the
        // value in the earlier file from being copied.
        QVERIFY(!again.text(QStringLiteral("map.mode")));
    }

    void migrationSetsItsFlagWithoutAnEarlierFile_data() {
        QTest::addColumn<QString>("earlier");  // kMissing: no file at all
        QTest::addRow("no file") << kMissing;
        // An empty string differs from the marker, so this row does create the file, with nothing
        // in it, while the row above leaves it out.
        QTest::addRow("an empty file") << QString();
    }
    void migrationSetsItsFlagWithoutAnEarlierFile() {
        QFETCH(QString, earlier);
        SettingsFolder folder;
        if (earlier != kMissing) folder.write(folder.legacyFile(), earlier);
        Preferences().migrateLegacyDefaults();
        QVERIFY(Preferences().isMigrated());
        // The flag is set even when there was nothing to copy. Without it, a file that turns up
        // later would still be taken over, which the next step rules out.
        QVERIFY(folder.read(folder.appFile()).contains(QLatin1String("migrated.velomire=true")));
        // The earlier file appearing later changes nothing.
        store(folder, folder.legacyFile(), QStringLiteral("schedule=daily"));
        Preferences().migrateLegacyDefaults();
        QCOMPARE(Preferences().schedule(), Preferences::Schedule::off);
    }

    void migratedKeysInOrder() {
        const auto& keys = Preferences::migratedKeys();
        QStringList list;
        for (const char* key : keys) list << QString::fromLatin1(key);
        // Comparing lists checks the order as well as the content, so a key added to, removed from
        // or moved within the migration has to be changed here too. The language keys are not
        // among them, so an earlier language choice is not carried over.
        QCOMPARE(list,
                 (QStringList{"schedule", "autopilot", "notificationSettings", "menuBar.show",
                              "menuBar.showFree", "menuBar.hideDock", "cleanup.sort", "projects.staleDays",
                              "projects.staleOnly", "map.mode", "help.developerDetails", "history.range",
                              "profile.details", "appearance", "whatsNew.seen"}));
    }

    void displayTexts() {
        using A = Preferences::Appearance;
        using S = Preferences::Schedule;
        using L = Preferences::Language;
        QCOMPARE(Preferences::label(A::system), QStringLiteral("Automatic"));
        // The short label differs from the full one for the automatic appearance.
        QCOMPARE(Preferences::shortLabel(A::system), QStringLiteral("Auto"));
        QCOMPARE(Preferences::shortLabel(A::dark), QStringLiteral("Dark"));
        QCOMPARE(Preferences::label(A::light), QStringLiteral("Light"));
        QCOMPARE(Preferences::label(S::off), QStringLiteral("Off"));
        QCOMPARE(Preferences::label(S::daily), QStringLiteral("Every day at 10:00"));
        QCOMPARE(Preferences::label(S::weekly), QStringLiteral("Every Monday at 10:00"));
        QCOMPARE(Preferences::name(L::system), QStringLiteral("System (Automatic)"));
        // Languages are shown under their own names and not in English, so users can find theirs
        // whatever language is set.
        QCOMPARE(Preferences::name(L::zhHans), QStringLiteral("简体中文"));
        QCOMPARE(Preferences::name(L::tr), QStringLiteral("Türkçe"));
        // With the schedule off there is no unit to name, so callers have to handle an empty
        // result.
        QVERIFY(!Preferences::unitName(S::off));
        // The name ends in the same word that is stored for the schedule, here daily.
        QCOMPARE(Preferences::unitName(S::daily).value_or(QString()),
                 QStringLiteral("com.morvex.Corvalen.daily"));
        QCOMPARE(Preferences::unitName(S::weekly).value_or(QString()),
                 QStringLiteral("com.morvex.Corvalen.weekly"));
    }
};

CORVALEN_APP_TEST(PreferencesTest)
}  // namespace preferences_test

#include "preferences_test.moc"
