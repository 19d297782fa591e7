// The window in each language Corvalen speaks: the sidebar's page titles come from that language's table,
// and the English table leaves no name of another system on any page, the Settings window or the tray's
// panel.
#include <QRegularExpression>
#include <QtTest/QtTest>

#include "route.h"
#include "support/app_test.h"
#include "support/language_tables.h"
#include "support/page_fixture.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace translations_window_test {

// Every text a visible item below `item` shows (its `text`, `title` and `placeholderText`).
void visibleTexts(QQuickItem* item, QStringList& texts) {
    if (!item || !item->isVisible()) return;
    for (const char* property : {"text", "title", "placeholderText"}) {
        const QVariant value = item->property(property);
        if (value.metaType() == QMetaType::fromType<QString>() && !value.toString().isEmpty())
            texts << value.toString();
    }
    for (QQuickItem* child : item->childItems()) visibleTexts(child, texts);
}

QStringList namesOfAnotherSystem(QQuickWindow* window) {
    static const QRegularExpression other(QStringLiteral("\\bMac\\b|Macintosh|macOS|Finder|⌘"));
    QStringList texts;
    visibleTexts(window->contentItem(), texts);
    QStringList found;
    for (const QString& text : texts)
        if (other.match(text).hasMatch()) found << text;
    return found;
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

    void englishNamesNoOtherSystem() {
        LanguageTables tables(QStringLiteral("en"));
        QCOMPARE(tables.loaded, QStringLiteral("en"));
        PageFixture f;
        QVERIFY(f.open());
        QTRY_VERIFY(f.model->scanner()->hasReport());
        QStringList found;
        for (Route route : Route::allCases()) {
            QVERIFY2(f.showPage(route.id()), qPrintable(route.id()));
            for (const QString& text : namesOfAnotherSystem(f.window))
                found << route.id() + QStringLiteral(": ") + text;
        }
        QQuickWindow* settings = f.openSettings();
        QVERIFY(settings);
        for (const QString& text : namesOfAnotherSystem(settings))
            found << QStringLiteral("settings: ") + text;
        settings->close();
        QQuickWindow* panel = f.openTrayPanel();
        QVERIFY(panel);
        for (const QString& text : namesOfAnotherSystem(panel)) found << QStringLiteral("tray: ") + text;
        panel->close();
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }
};

CORVALEN_APP_TEST(TranslationsWindowTest)
}  // namespace translations_window_test

#include "translations_window_test.moc"
