// The application's texts of engine types (leftover kinds, recommendations) through the two tables, and
// the help links' actions the app model works with.
#include <QtTest/QtTest>

#include "analysis/recommendation.h"
#include "help/help_topics.h"
#include "support/app_test.h"
#include "support/engine_texts.h"
#include "support/kit_texts.h"
#include "support/metatypes.h"
#include "support/test_translator.h"
#include "support/texts.h"
#include "tools/app_leftover.h"
#include "tools/linux_apps.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace engine_texts_test {

Recommendation recommendation(Recommendation::Kind kind, CleanupCategory category, size_t paths) {
    Recommendation r;
    r.kind = kind;
    r.category = category;
    r.paths.assign(paths, "/home/dev/x");
    return r;
}

class EngineTextsTest : public QObject {
    Q_OBJECT

  private slots:
    void leftoverKinds_data() {
        QTest::addColumn<LeftoverKind>("kind");
        QTest::addColumn<QString>("english");
        QTest::addRow("support") << LeftoverKind::support << "Application Support";
        QTest::addRow("caches") << LeftoverKind::caches << "Caches";
        QTest::addRow("preferences") << LeftoverKind::preferences << "Preferences";
        QTest::addRow("containers") << LeftoverKind::containers << "Container (app data)";
        QTest::addRow("groupContainers") << LeftoverKind::groupContainers << "Shared container";
        QTest::addRow("savedState") << LeftoverKind::savedState << "Saved window state";
        QTest::addRow("logs") << LeftoverKind::logs << "Logs";
        QTest::addRow("webData") << LeftoverKind::webData << "Web data";
        QTest::addRow("launchAgents") << LeftoverKind::launchAgents << "Login item (launch agent)";
    }
    void leftoverKinds() {
        QFETCH(LeftoverKind, kind);
        QFETCH(QString, english);
        // Without an entry the English text shows.
        QCOMPARE(localized(kind), english);
        QStringList keys;
        for (const char* text : kitTexts()) keys << QString::fromUtf8(text);
        QVERIFY2(keys.contains(english), qPrintable(english));
        TestTranslator translator;
        const QByteArray key = english.toUtf8();
        translator.add("Kit", key.constData(), {QStringLiteral("übersetzt"), {}});
        QCOMPARE(localized(kind), QStringLiteral("übersetzt"));
    }

    // Every reason an app may not be uninstalled reaches the Apps page through "Kit".
    void appRefusalsAreKitKeys() {
        QStringList keys;
        for (const char* text : kitTexts()) keys << QString::fromUtf8(text);
        const std::string_view refusals[] = {
            LinuxApps::kFlatpakRefusal,
            LinuxApps::kSnapRefusal,
            LinuxApps::kPackageRefusal,
            "Only apps in Applications can be removed",
            "That's Corvalen — remove it in Finder if you want to",
            "Part of macOS",
            "Not an app",
            "No longer exists",
        };
        for (std::string_view refusal : refusals) {
            const QString english = QString::fromUtf8(refusal.data(), static_cast<qsizetype>(refusal.size()));
            QVERIFY2(keys.contains(english), qPrintable(english));
        }
        TestTranslator translator;
        translator.add("Kit", LinuxApps::kSnapRefusal.data(), {QStringLiteral("Mit Snap installiert"), {}});
        QCOMPARE(kitText(LinuxApps::kSnapRefusal), QStringLiteral("Mit Snap installiert"));
    }

    void recommendationTexts() {
        const auto safe = recommendation(Recommendation::Kind::safe, CleanupCategory::xcode, 3);
        const auto stale = recommendation(Recommendation::Kind::stale, CleanupCategory::downloads, 12);
        QCOMPARE(localizedTitle(safe), QStringLiteral("Clear Xcode"));
        QCOMPARE(localizedTitle(stale), QStringLiteral("Downloads unused for 6+ months"));
        QCOMPARE(localizedDetail(safe),
                 QString::fromUtf8("3 items that rebuild automatically — nothing to lose."));
        QCOMPARE(localizedDetail(stale),
                 QStringLiteral("12 items you haven't touched in half a year. Check, then remove."));
        // English keeps the plural for one item; only a table gives other forms.
        QCOMPARE(localizedDetail(recommendation(Recommendation::Kind::safe, CleanupCategory::python, 1)),
                 QString::fromUtf8("1 items that rebuild automatically — nothing to lose."));

        // The label goes through "Kit", the sentence through the main table, where the label may move.
        TestTranslator translator;
        translator.add("Kit", "Downloads", {QStringLiteral("Downloads (de)"), {}});
        translator.add("Corvalen", "%1 unused for 6+ months",
                       {QStringLiteral("Seit 6 Monaten unbenutzt: %1"), {}});
        translator.add("Corvalen", "%lld items that rebuild automatically — nothing to lose.",
                       {QStringLiteral("%lld Objekte"), QStringLiteral("%lld Objekt")});
        QCOMPARE(localizedTitle(stale), QStringLiteral("Seit 6 Monaten unbenutzt: Downloads (de)"));
        QCOMPARE(localizedTitle(safe), QStringLiteral("Clear Xcode"));
        QCOMPARE(localizedDetail(safe), QStringLiteral("3 Objekte"));
        QCOMPARE(localizedDetail(recommendation(Recommendation::Kind::safe, CleanupCategory::python, 1)),
                 QStringLiteral("1 Objekt"));
    }

    void helpActionsFromTheirTexts_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("argument");
        QTest::addColumn<std::optional<HelpAction>>("action");
        using A = HelpAction;
        QTest::addRow("scan") << "scan"
                              << "" << std::optional(A::of(A::scan));
        QTest::addRow("fullDiskAccess") << "fullDiskAccess"
                                        << "" << std::optional(A::of(A::fullDiskAccess));
        QTest::addRow("settings") << "settings"
                                  << "" << std::optional(A::of(A::settings));
        QTest::addRow("loginItems") << "loginItems"
                                    << "" << std::optional(A::of(A::loginItems));
        QTest::addRow("notifications") << "notifications"
                                       << "" << std::optional(A::of(A::notifications));
        QTest::addRow("openDataFolder") << "openDataFolder"
                                        << "" << std::optional(A::of(A::openDataFolder));
        QTest::addRow("go") << "go"
                            << "largeFiles" << std::optional(A::goTo(Route::largeFiles));
        QTest::addRow("topic") << "topic"
                               << "first-scan" << std::optional(A::showTopic("first-scan"));
        QTest::addRow("go to no page") << "go"
                                       << "LargeFiles" << std::optional<A>();
        QTest::addRow("a topic without an id") << "topic"
                                               << "" << std::optional<A>();
        QTest::addRow("an unknown kind") << "open"
                                         << "" << std::optional<A>();
        QTest::addRow("a kind in capitals") << "Scan"
                                            << "" << std::optional<A>();
    }
    void helpActionsFromTheirTexts() {
        QFETCH(QString, kind);
        QFETCH(QString, argument);
        QFETCH(std::optional<HelpAction>, action);
        QCOMPARE(HelpAction::fromRaw(kind, argument), action);
    }

    void helpActionsCompareByCaseAndPayload() {
        QVERIFY(HelpAction::goTo(Route::map) != HelpAction::goTo(Route::history));
        QVERIFY(HelpAction::showTopic("faq") != HelpAction::showTopic("cli"));
        QVERIFY(HelpAction::showTopic("faq") == HelpAction::showTopic("faq"));
        const HelpAction go = HelpAction::goTo(Route::map);
        QCOMPARE(go.routeId(), QStringLiteral("map"));
        QCOMPARE(HelpAction::of(HelpAction::scan).routeId(), QString());
        QCOMPARE(HelpAction::of(HelpAction::scan).topic(), QString());
    }
};

CORVALEN_APP_TEST(EngineTextsTest)
}  // namespace engine_texts_test

#include "engine_texts_test.moc"
