// The What's New page in the real window: cards newest first with only the running version's marked, the
// banner whose Update Now is reached and pressed from the keyboard, names for assistive technology, the
// notes' markup shown as text, and the empty state; every showing clears the sidebar's unread mark.
#include <QAccessible>
#include <QQuickItem>
#include <QtTest/QtTest>

#include "support/app_paths.h"
#include "support/app_test.h"
#include "support/language_tables.h"
#include "support/page_fixture.h"
#include "support/product.h"
#include "support/release_notes.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace whats_new_window_test {

const QString kRunning = QString::fromStdString(Product::version());

void writeNotes(const std::string& folder) {
    writeFile(folder + "/99.0.0.html", "<h2>Later</h2><ul><li>not yet</li></ul>");
    writeFile(folder + "/" + Product::version() + ".html",
              "<h2>This one</h2><p>An <b>intro</b>.</p>"
              "<ul><li>See [the notes](https://example.org) &lt;img "
              "src=x&gt;</li><li><code>corvalen</code></li></ul>");
    writeFile(folder + "/0.0.1.html", "<h2>First</h2><ul><li>old</li></ul>");
}

QString accessibleName(QQuickItem* item) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(item);
    return face ? face->text(QAccessible::Name) : QString();
}

// The visible items below `item` whose name is `name`, or starts with it when it ends in a dot, in tree
// order.
QList<QQuickItem*> visibleNamed(QQuickItem* item, const QString& name) {
    QList<QQuickItem*> found;
    if (!item->isVisible()) return found;
    const QString own = item->objectName();
    if (name.endsWith(QLatin1Char('.')) ? own.startsWith(name) : own == name) found.append(item);
    for (QQuickItem* child : item->childItems()) found += visibleNamed(child, name);
    return found;
}

class WhatsNewWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void showsTheNotesAndTheBanner() {
        PageFixture f;
        const std::string folder = f.tmp / "release-notes";
        writeNotes(folder);
        f.releaseNotes = QString::fromStdString(folder);
        f.updateFeed = std::make_shared<FakeUpdateFeed>();
        Preferences().setAvailableUpdate(std::pair(QStringLiteral("99.0"), QStringLiteral("99.0.0")));
        QVERIFY(f.open());
        QVERIFY(f.model->whatsNewUnread());
        QVERIFY(f.showPage(QStringLiteral("whatsNew")));
        QVERIFY(!f.model->whatsNewUnread());
        QQuickItem* page = f.visibleItem(QStringLiteral("page.whatsNew"));
        QVERIFY(page);
        QTRY_VERIFY(f.visibleItem(QStringLiteral("release.") + kRunning));

        // Newest first, and only the running version's card carries "This version".
        const QList<QQuickItem*> cards = visibleNamed(page, QStringLiteral("release."));
        QStringList order;
        QStringList marked;
        for (QQuickItem* card : cards) {
            const QString version = card->objectName().mid(8);
            order.append(version);
            if (!visibleNamed(card, QStringLiteral("thisVersion")).isEmpty()) marked.append(version);
            QCOMPARE(accessibleName(card),
                     version + QLatin1Char(' ') + card->property("headline").toString());
        }
        QCOMPARE(order, (QStringList{QStringLiteral("99.0.0"), kRunning, QStringLiteral("0.0.1")}));
        for (int i = 1; i < cards.size(); ++i)
            QVERIFY(cards[i - 1]->mapToScene({}).y() < cards[i]->mapToScene({}).y());
        QCOMPARE(marked, QStringList{kRunning});

        // The notes' own markup is text: no link, no image.
        QQuickItem* current = f.visibleItem(QStringLiteral("release.") + kRunning);
        const QList<QQuickItem*> items = visibleNamed(current, QStringLiteral("item"));
        QCOMPARE(items.size(), 2);
        QCOMPARE(accessibleName(items[0]),
                 QStringLiteral("See [the notes](https://example.org) <img src=x>"));
        QCOMPARE(accessibleName(items[1]), QStringLiteral("corvalen"));
        QCOMPARE(accessibleName(visibleNamed(current, QStringLiteral("intro")).value(0)),
                 QStringLiteral("An intro."));

        // The banner names the newer release; Tab reaches Update Now, which asks for a check.
        QQuickItem* banner = f.visibleItem(QStringLiteral("updateBanner"));
        QVERIFY(banner);
        QCOMPARE(f.visibleItem(QStringLiteral("updateText"))->property("text").toString(),
                 QStringLiteral("Corvalen 99.0 is available"));
        QQuickItem* updateNow = f.visibleItem(QStringLiteral("updateNow"));
        QVERIFY(updateNow);
        QCOMPARE(accessibleName(updateNow), QStringLiteral("Update Now"));
        for (int i = 0; i < 60 && f.window->activeFocusItem() != updateNow; ++i) f.key(Qt::Key_Tab);
        QCOMPARE(f.window->activeFocusItem(), updateNow);
        const int fetches = f.updateFeed->fetches;
        f.key(Qt::Key_Return);
        QTRY_COMPARE(f.updateFeed->fetches, fetches + 1);
    }

    // In each language of the interface, What's New reads the notes that ship with Corvalen in that language.
    void readsTheBundledNotesInTheInterfacesLanguage_data() {
        QTest::addColumn<QString>("language");
        for (const char* language : {"de", "ja", "tr", "zh_Hans"}) QTest::newRow(language) << language;
    }
    void readsTheBundledNotesInTheInterfacesLanguage() {
        QFETCH(QString, language);
        LanguageTables tables(language);
        QCOMPARE(tables.loaded, language);
        PageFixture f;
        // The notes as they lie beside the application.
        const QString folder = AppPaths::releaseNotesFolder(QStringLiteral(CORVALEN_APP_PATH));
        f.releaseNotes = folder;
        f.changeServices = [&](Services& services) { services.releaseNotesLanguage = tables.loaded; };
        const auto headline = [&](const QString& subfolder) {
            const std::string text = readFile(
                QFile::encodeName(folder + subfolder + QLatin1Char('/') + kRunning + QStringLiteral(".html"))
                    .toStdString());
            return text.empty()
                       ? QString()
                       : QString::fromStdString(ReleaseNotes::parse(text, kRunning.toStdString()).headline);
        };
        const QString translated = headline(QLatin1Char('/') + language);
        QVERIFY(!translated.isEmpty());
        QVERIFY(translated != headline(QString()));

        QVERIFY(f.open());
        QVERIFY(f.showPage(QStringLiteral("whatsNew")));
        QQuickItem* card = nullptr;
        QTRY_VERIFY((card = f.visibleItem(QStringLiteral("release.") + kRunning)));
        QCOMPARE(card->property("headline").toString(), translated);
        QCOMPARE(accessibleName(card), kRunning + QLatin1Char(' ') + translated);
    }

    void showsTheEmptyStateWithoutNotes() {
        PageFixture f;
        QVERIFY(f.open());
        QVERIFY(f.model->whatsNewUnread());
        QVERIFY(f.showPage(QStringLiteral("whatsNew")));
        QTRY_VERIFY(f.visibleItem(QStringLiteral("empty")));
        QVERIFY(!f.model->whatsNewUnread());
        QVERIFY(!f.visibleItem(QStringLiteral("updateBanner")));
        QVERIFY(visibleNamed(f.visibleItem(QStringLiteral("page.whatsNew")), QStringLiteral("release."))
                    .isEmpty());
    }
};

CORVALEN_APP_TEST(WhatsNewWindowTest)
}  // namespace whats_new_window_test

#include "whats_new_window_test.moc"
