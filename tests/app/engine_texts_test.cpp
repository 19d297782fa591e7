// The application's texts of engine types (leftover kinds, recommendations) through the two tables, and
// the help links' actions the app model works with.
#include <QtTest/QtTest>

#include <map>

#include "analysis/recommendation.h"
#include "help/help_topics.h"
#include "rules/cleanup_rules.h"
#include "support/app_test.h"
#include "support/engine_texts.h"
#include "support/kit_lookups.h"
#include "support/kit_texts.h"
#include "support/language_tables.h"
#include "support/metatypes.h"
#include "support/paths.h"
#include "support/test_translator.h"
#include "support/texts.h"
#include "tools/app_leftover.h"
#include "tools/linux_apps.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace engine_texts_test {

// Puts a folder of `size` bytes at an absolute path below a root that stands for "/".
void put(DiskNode& root, std::string_view path, int64_t size) {
    DiskNode* current = &root;
    for (std::string_view part : pathComponents(path)) {
        auto found = std::find_if(current->children.begin(), current->children.end(),
                                  [&](const DiskNode& child) { return child.name == part; });
        if (found == current->children.end()) {
            current->children.emplace_back(std::string(part), 0, 0, 0, DiskNode::Kind::folder,
                                           std::vector<DiskNode>{});
            found = current->children.end() - 1;
        }
        current = &*found;
    }
    current->size = size;
}

// A suggestion of every kind the engine makes, over a home with a folder for each of its rules (a name in
// place of each "*"), a project folder of each kind, an agent's worktree, an installer and what the
// developer tools list.
std::vector<CleanupItem> everyKindOfSuggestion() {
    const std::string home = "/home/dev";
    constexpr int64_t kSize = 500'000'000;
    DiskNode root("/", 0, 0, 0, DiskNode::Kind::folder, {});
    const CleanupRules rules(home);
    for (const CleanupRules::Rule& rule : rules.rules()) {
        std::string path = rule.pattern;
        for (size_t at; (at = path.find('*')) != std::string::npos;) path.replace(at, 1, "some-name");
        put(root, path, kSize);
    }
    put(root, home + "/.codex/worktrees/a1/project", kSize);
    put(root, home + "/Downloads/tool-setup.iso", kSize);
    std::vector<ProjectJunk> junk;
    for (ProjectJunkKind kind : allCases<ProjectJunkKind>())
        junk.push_back({home + "/code/my-project/" + std::string(rawValue(kind)), kSize, 0, kind});
    ToolSnapshot tools;
    tools.ollama.push_back({"llama3:8b", kSize, 0, kSize, {}, {}});
    tools.runtimes.push_back(
        {"com.apple.CoreSimulator.SimRuntime.iOS-17-5", "iOS 17.5", "/Library/x", kSize, {}});
    const std::string device = "00000000-0000-0000-0000-000000000001";
    put(root, home + "/Library/Developer/CoreSimulator/Devices/" + device, kSize);
    tools.devices.push_back({device, "iPhone 15", "iOS 17.5", false, {}});
    return rules.items(root, junk, tools);
}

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
        QTest::addColumn<QString>("shown");
        QTest::addRow("support") << LeftoverKind::support << "Application Support"
                                 << "App data";
        QTest::addRow("caches") << LeftoverKind::caches << "Caches"
                                << "Caches";
        QTest::addRow("preferences") << LeftoverKind::preferences << "Preferences"
                                     << "Settings";
        QTest::addRow("containers") << LeftoverKind::containers << "Container (app data)"
                                    << "Flatpak or Snap data";
        QTest::addRow("groupContainers") << LeftoverKind::groupContainers << "Shared container"
                                         << "Shared container";
        QTest::addRow("savedState") << LeftoverKind::savedState << "Saved window state"
                                    << "App state";
        QTest::addRow("logs") << LeftoverKind::logs << "Logs"
                              << "Logs";
        QTest::addRow("webData") << LeftoverKind::webData << "Web data"
                                 << "Web data";
        QTest::addRow("launchAgents") << LeftoverKind::launchAgents << "Login item (launch agent)"
                                      << "Autostart entry";
    }
    void leftoverKinds() {
        QFETCH(LeftoverKind, kind);
        QFETCH(QString, english);
        QFETCH(QString, shown);
        // Without an entry the English text shows, in this build's words for it.
        QCOMPARE(localized(kind), shown);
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

    // Every title and explanation a suggestion can have is read in each language Corvalen speaks, the
    // names the engine put in kept: none is left in English for want of an entry.
    void suggestionsSpeakEachLanguage_data() { translatedLanguageRows(); }
    void suggestionsSpeakEachLanguage() {
        QFETCH(QString, language);
        LanguageTables tables(language);
        QCOMPARE(tables.loaded, language);
        KitLookups lookups;
        const std::vector<CleanupItem> items = everyKindOfSuggestion();
        QVERIFY(items.size() > 40);
        for (const CleanupItem& item : items) {
            const QString title = localizedTitle(item);
            QVERIFY2(!kitText(item.detail).isEmpty(), item.path.c_str());
            // The name the engine put after "·" is the user's, as it is.
            if (const size_t dot = item.title.find(" \u00b7 "); dot != std::string::npos)
                QVERIFY2(title.endsWith(QString::fromStdString(item.title.substr(dot))), qPrintable(title));
        }
        // An installer's title is its file's name: never looked up.
        QVERIFY(!lookups.keys().contains(QStringLiteral("tool-setup.iso")));
        const QStringList missing = lookups.withoutEntry(tables);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
    }

    // A text the engine filled in is read by the most specific key it fits, its names and figures kept as
    // they are; a text that fits none stays as it is.
    void filledTextsAreReadByTheirKey_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::addRow("a name") << "Rust target · rust-cli"
                                << "Rust-target-Ordner · rust-cli";
        QTest::addRow("a name holding the separator") << "Rust target · a · b"
                                                      << "Rust-target-Ordner · a · b";
        QTest::addRow("a name holding a placeholder") << "Rust target · %2x"
                                                      << "Rust-target-Ordner · %2x";
        QTest::addRow("an empty name") << "Rust target · "
                                       << "Rust-target-Ordner · ";
        QTest::addRow("the most specific key") << "Code Code Cache"
                                               << "Code Code-Cache";
        QTest::addRow("a less specific key") << "Cursor Cache"
                                             << "Cursor-Cache";
        QTest::addRow("two texts put in") << "Can't lock /d/scan.lock: No such file"
                                          << "/d/scan.lock kann nicht gesperrt werden: No such file";
        QTest::addRow("a text a key ends in") << "target · x"
                                              << "target · x";
        QTest::addRow("no key") << "Rust targets · x"
                                << "Rust targets · x";
    }
    void filledTextsAreReadByTheirKey() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        TestTranslator translator;
        translator.add("Kit", "Rust target · %1", {QStringLiteral("Rust-target-Ordner · %1"), {}});
        translator.add("Kit", "%1 Cache", {QStringLiteral("%1-Cache"), {}});
        translator.add("Kit", "%1 Code Cache", {QStringLiteral("%1 Code-Cache"), {}});
        translator.add("Kit", "Can't lock %1: %2", {QStringLiteral("%1 kann nicht gesperrt werden: %2"), {}});
        const QByteArray bytes = text.toUtf8();
        QCOMPARE(kitText(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size()))), shown);
    }

    // Every key of "Kit" reads its own text, filled in: where a less specific key fits that text too ("%1
    // Cache" fits "x Code Cache"), the one it was made from wins, wherever the two stand in the table, and
    // the text's names stay as they are. Each translation carries its key's number, so a text read by
    // another key shows which.
    void everyKeyReadsItsOwnText() {
        TestTranslator translator;
        std::map<std::string, QString> marked;
        for (const char* key : kitTexts()) {
            if (marked.contains(key)) continue;
            const QString mark = QStringLiteral("[%1] ").arg(marked.size());
            marked[key] = mark;
            translator.add("Kit", key, {mark + QString::fromUtf8(key), {}});
        }
        int patterns = 0;
        QStringList wrong;
        for (const auto& [key, mark] : marked) {
            // Each placeholder filled with a name of its own that no key holds.
            std::string text = key;
            bool filled = false;
            for (size_t at = 0; (at = text.find('%', at)) != std::string::npos;) {
                if (at + 1 < text.size() && text[at + 1] >= '1' && text[at + 1] <= '9') {
                    const std::string name = std::string("<name ") + text[at + 1] + ">";
                    text.replace(at, 2, name);
                    at += name.size();
                    filled = true;
                } else {
                    ++at;
                }
            }
            patterns += filled ? 1 : 0;
            const QString expected = mark + QString::fromStdString(text);
            const QString shown = kitText(std::string_view(text));
            if (shown != expected) wrong << QStringLiteral("%1\n    read as %2").arg(expected, shown);
        }
        QVERIFY(patterns > 50);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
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
