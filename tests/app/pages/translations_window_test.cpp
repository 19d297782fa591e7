// The window in each language Corvalen speaks: the sidebar's page titles come from that language's table,
// and the English table leaves no name of another system or its tools on any page, dialog or menu, the
// Settings window or the tray's panel.
#include <QRegularExpression>
#include <QtTest/QtTest>

#include "apps_home.h"
#include "pages/apps_page.h"
#include "pages/uninstall_sheet.h"
#include "route.h"
#include "services/tools_store.h"
#include "support/app_test.h"
#include "support/kit_lookups.h"
#include "support/kit_texts.h"
#include "support/language_tables.h"
#include "support/other_system_words.h"
#include "support/page_fixture.h"
#include "tools/docker_report.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace translations_window_test {

// What an object attached to `item` says: the text of its tooltip, and the name and description a screen
// reader reads out.
void attachedTexts(QQuickItem* item, QStringList& texts) {
    for (QObject* child : item->children()) {
        if (qobject_cast<QQuickItem*>(child)) continue;
        QList<const char*> properties;
        if (child->inherits("QQuickToolTipAttached"))
            properties = {"text"};
        else if (child->inherits("QQuickAccessibleAttached"))
            properties = {"name", "description"};
        for (const char* property : properties) {
            const QString value = child->property(property).toString();
            if (!value.isEmpty()) texts << value;
        }
    }
}

// Every text a visible item below `item` shows (its `text`, `title`, `placeholderText` and the `help` of
// its tooltip), says through its tooltip or gives a screen reader.
void visibleTexts(QQuickItem* item, QStringList& texts) {
    if (!item || !item->isVisible()) return;
    for (const char* property : {"text", "title", "placeholderText", "help"}) {
        const QVariant value = item->property(property);
        if (value.metaType() == QMetaType::fromType<QString>() && !value.toString().isEmpty())
            texts << value.toString();
    }
    attachedTexts(item, texts);
    for (QQuickItem* child : item->childItems()) visibleTexts(child, texts);
}

// The names of another system and of its tools that the English (Linux) table words away.
QStringList namesOfAnotherSystem(const QStringList& texts) {
    return namingOtherSystem(texts);
}

// The texts of the popups (dialogs, sheets, menus) declared below `root`, each opened once, read and closed
// again; tooltips aside. The popups of the rows of a list are alike: one of them is read. Two dialogs of one
// kind with different titles are two.
QStringList popupTexts(QObject* root) {
    QStringList texts;
    QSet<QString> seen;
    for (QObject* popup : root->findChildren<QObject*>()) {
        if (!popup->inherits("QQuickPopup") || popup->inherits("QQuickToolTip")) continue;
        const QString kind =
            QString::fromLatin1(popup->metaObject()->className()) + u'|' + popup->objectName() + u'|' +
            popup->property("title").toString() + u'|' +
            QString::fromLatin1(popup->parent() ? popup->parent()->metaObject()->className() : "");
        if (seen.contains(kind) || popup->property("visible").toBool()) continue;
        seen.insert(kind);
        QMetaObject::invokeMethod(popup, "open");
        if (!QTest::qWaitFor([popup] { return popup->property("opened").toBool(); }, 3000)) continue;
        const QVariant title = popup->property("title");
        if (title.metaType() == QMetaType::fromType<QString>() && !title.toString().isEmpty())
            texts << title.toString();
        for (const char* part : {"header", "contentItem", "footer"})
            visibleTexts(popup->property(part).value<QQuickItem*>(), texts);
        QMetaObject::invokeMethod(popup, "close");
        (void)QTest::qWaitFor([popup] { return !popup->property("visible").toBool(); }, 3000);
    }
    return texts;
}

// What a window shows, its popups included.
QStringList windowTexts(QQuickWindow* window) {
    QStringList texts;
    visibleTexts(window->contentItem(), texts);
    texts << popupTexts(window->contentItem());
    return texts;
}

// Whether `text` is one of the engine's texts as the "Kit" table has it.
bool isKitKey(const QString& text) {
    static const QSet<QString> keys = [] {
        QSet<QString> all;
        for (const char* key : kitTexts()) all.insert(QString::fromUtf8(key));
        return all;
    }();
    return keys.contains(text);
}

// What one place of the window showed.
struct Shown {
    QString where;
    QStringList texts;
};

// The window over a Linux home with an AppImage that left settings and caches, Docker installed but
// stopped with the disk of its desktop app's machine, and a feed that offers a newer version; walked page
// by page, then the uninstall sheet, the Settings window and the tray's panel.
struct EveryPage {
    PageFixture f{options()};

    static PageFixture::Options options() {
        PageFixture::Options options;
        options.home = [](PageFixture& f) { apps_home::addTessel(f.home); };
        return options;
    }

    bool open() {
        apps_home::readHomeOnly(f.toolsSeams, f.tmp / "system");
        f.toolsSeams.docker = [this](const std::string&) {
            DockerReport report;
            report.cli = "/usr/bin/docker";
            report.disks.push_back({"Docker Desktop", f.path(".docker/desktop/vms/0/data/Docker.raw"),
                                    64'000'000'000, 8'000'000'000, std::nullopt});
            return report;
        };
        f.updateFeed = std::make_shared<FakeUpdateFeed>();
        f.updateFeed->offer("99.0", "9900");
        if (!f.open()) return false;
        return QTest::qWaitFor([this] { return f.model->scanner()->hasReport(); }, kTryTimeout);
    }

    // Where the walk went: every page, the sheet and both windows, or the walk fell short.
    static QStringList places(const QList<Shown>& shown) {
        QStringList all;
        for (const Shown& place : shown) all << place.where;
        return all;
    }
    static QStringList expectedPlaces() {
        QStringList all;
        for (Route route : Route::allCases()) all << route.id();
        return all << QStringLiteral("uninstall") << QStringLiteral("settings") << QStringLiteral("tray");
    }

    QList<Shown> walk() {
        QList<Shown> shown;
        for (Route route : Route::allCases()) {
            if (!f.showPage(route.id())) continue;
            // The inventories a page asks for have come in.
            ToolsStore* tools = f.model->tools();
            if (!QTest::qWaitFor(
                    [&] {
                        return !tools->isLoading(route) && !tools->appsLoading() &&
                               !tools->isSearchingDuplicates();
                    },
                    kTryTimeout))
                continue;
            shown << Shown{route.id(), windowTexts(f.window)};
        }
        // The uninstall sheet names what the app left by its Linux folders.
        if (f.showPage(QStringLiteral("apps"))) {
            if (auto* apps = f.find<AppsPage>(QStringLiteral("appsPage"))) {
                UninstallSheet::Seams seams;
                seams.isRunning = [](const InstalledApp&) { return false; };
                seams.quit = [](const InstalledApp&) {};
                apps->setSheetSeams(seams);
                const QString name =
                    QStringLiteral("app:") + QString::fromStdString(f.path(apps_home::kTessel));
                QQuickItem* row = nullptr;
                (void)QTest::qWaitFor([&] { return (row = f.visibleItem(name)) != nullptr; }, kTryTimeout);
                // Found again after the frame: the list is made anew as the apps' sizes come in.
                if (row && PageFixture::waitForFrame(f.window) &&
                    QTest::qWaitFor([&] { return (row = f.visibleItem(name)) != nullptr; }, kTryTimeout) &&
                    f.click(row) &&
                    QTest::qWaitFor([apps] { return apps->sheet() && !apps->sheet()->searching(); },
                                    kTryTimeout) &&
                    PageFixture::waitForFrame(f.window)) {
                    QStringList sheet;
                    visibleTexts(f.window->contentItem(), sheet);
                    shown << Shown{QStringLiteral("uninstall"), sheet};
                }
            }
        }
        if (QQuickWindow* settings = f.openSettings()) {
            shown << Shown{QStringLiteral("settings"), windowTexts(settings)};
            settings->close();
        }
        if (QQuickWindow* panel = f.openTrayPanel()) {
            shown << Shown{QStringLiteral("tray"), windowTexts(panel)};
            panel->close();
        }
        return shown;
    }
};

// Every text of the window before the first scan, once its welcome is drawn.
bool welcomeTexts(QStringList& texts) {
    PageFixture::Options options;
    options.data = false;
    PageFixture f(options);
    if (!f.open() ||
        !QTest::qWaitFor([&] { return f.visibleItem(QStringLiteral("welcome")) != nullptr; }, kTryTimeout))
        return false;
    if (!PageFixture::waitForFrame(f.window)) return false;
    texts = windowTexts(f.window);
    return true;
}

class TranslationsWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void theSidebarSpeaksTheStoredLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("overview");
        QTest::addRow("de") << "de" << QStringLiteral("Übersicht");
        QTest::addRow("zh_Hans") << "zh_Hans" << QStringLiteral("概览");
        QTest::addRow("ja") << "ja" << QStringLiteral("概要");
        QTest::addRow("tr") << "tr" << QStringLiteral("Genel Bakış");
    }
    void theSidebarSpeaksTheStoredLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, overview);
        LanguageTables tables(language);
        QCOMPARE(tables.loaded, language);
        PageFixture f;
        QVERIFY(f.open());
        QVERIFY(f.showPage(QStringLiteral("overview")));
        QQuickItem* pages = f.visibleItem(QStringLiteral("pages"));
        QVERIFY(pages);
        QStringList shown;
        visibleTexts(pages, shown);
        QVERIFY2(shown.contains(overview), qPrintable(shown.join(u',')));
        for (Route route : Route::allCases()) {
            if (route == Route::profile) continue;  // the profile card, not a row
            QVERIFY2(shown.contains(route.title()), qPrintable(route.title()));
        }
    }

    // In English (Linux) no page, dialog, sheet or menu, the Settings window or the tray's panel names
    // another system or its tools: over a Linux home with an AppImage that left settings and caches, and
    // before the first scan.
    void englishNamesNoOtherSystem() {
        LanguageTables tables(QStringLiteral("en"));
        QCOMPARE(tables.loaded, QStringLiteral("en"));
        QStringList found;
        {
            QStringList welcome;
            QVERIFY(welcomeTexts(welcome));
            QVERIFY2(welcome.contains(QStringLiteral("Scan my computer")), qPrintable(welcome.join(u',')));
            for (const QString& text : namesOfAnotherSystem(welcome))
                found << QStringLiteral("welcome: ") + text;
        }
        EveryPage every;
        QVERIFY(every.open());
        const QList<Shown> shown = every.walk();
        QCOMPARE(EveryPage::places(shown), EveryPage::expectedPlaces());
        for (const Shown& place : shown) {
            if (place.where == QLatin1String("overview")) {
                // A tooltip and a screen reader's name are read with the rest.
                QVERIFY2(place.texts.contains(QStringLiteral("Rescan the disk (Ctrl+R)")),
                         qPrintable(place.texts.join(u',')));
                QVERIFY2(place.texts.contains(QStringLiteral("Pages")), qPrintable(place.texts.join(u',')));
            }
            if (place.where == QLatin1String("uninstall"))
                QVERIFY2(place.texts.contains(QStringLiteral("Settings")),
                         qPrintable(place.texts.join(u',')));
            if (place.where == QLatin1String("settings"))
                QVERIFY(place.texts.contains(QStringLiteral("Show Corvalen in the system tray")));
            for (const QString& text : namesOfAnotherSystem(place.texts))
                found << place.where + QStringLiteral(": ") + text;
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }

    // In each language Corvalen speaks, every text of the engine a page, dialog, sheet or menu, the
    // Settings window or the tray's panel shows has an entry in that language's table: titles and
    // explanations of suggestions, refusals, the parts of System Data, Docker's commands...; and none that
    // has one is shown in English.
    void engineTextsSpeakEachLanguage_data() { translatedLanguageRows(); }
    void engineTextsSpeakEachLanguage() {
        QFETCH(QString, language);
        LanguageTables tables(language);
        QCOMPARE(tables.loaded, language);
        KitLookups lookups;
        EveryPage every;
        QVERIFY(every.open());
        const QList<Shown> shown = every.walk();
        QCOMPARE(EveryPage::places(shown), EveryPage::expectedPlaces());
        QStringList faults;
        for (const Shown& place : shown)
            for (const QString& text : place.texts) {
                const QString entry = tables.entry("Kit", text);
                if (isKitKey(text) && !entry.isEmpty() && entry != text)
                    faults << place.where + QStringLiteral(": shown in English: ") + text;
            }
        for (const QString& key : lookups.withoutEntry(tables)) faults << QStringLiteral("no entry: ") + key;
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // Before the first scan, the welcome speaks each language: its title, its three steps and what they say;
    // no text it shows in English has an entry of its own in that table.
    void theWelcomeSpeaksEachLanguage_data() { translatedLanguageRows(); }
    void theWelcomeSpeaksEachLanguage() {
        QFETCH(QString, language);
        LanguageTables tables(language);
        QCOMPARE(tables.loaded, language);
        QStringList shown;
        QVERIFY(welcomeTexts(shown));
        const QString steps =
            tables.entry("Corvalen", QStringLiteral("Measures every folder — sizes and dates only."));
        QVERIFY(!steps.isEmpty());
        QVERIFY2(shown.contains(steps), qPrintable(shown.join(u',')));
        QStringList english;
        for (const QString& text : shown) {
            const QString entry = tables.entry("Corvalen", text);
            if (!entry.isEmpty() && entry != text) english << text;
        }
        QVERIFY2(english.isEmpty(), qPrintable(english.join(u'\n')));
    }

    // The words the check looks for are found wherever they stand.
    void theCheckFindsEveryName() {
        const QStringList caught = {"Scan my Mac",
                                    "Reveal in Finder",
                                    "Undo (⌘Z)",
                                    "Xcode leftovers",
                                    "Models, simulators, VMs",
                                    "Purgeable",
                                    "Show Corvalen in the menu bar",
                                    "Nothing in your Library",
                                    "Application Support",
                                    "APFS clones",
                                    "Local Time Machine snapshots",
                                    "e.g. iOS developer",
                                    "scripts or Raycast",
                                    "macOS frees this"};
        QCOMPARE(namesOfAnotherSystem(caught), caught);
        const QStringList passed = {"Scan my computer", "Machine learning",  "a library's files",
                                    "Show in Folder",   "Reserved for root", "Tray Icon",
                                    "Studios"};
        QCOMPARE(namesOfAnotherSystem(passed), QStringList());
    }
};

CORVALEN_APP_TEST(TranslationsWindowTest)
}  // namespace translations_window_test

#include "translations_window_test.moc"
