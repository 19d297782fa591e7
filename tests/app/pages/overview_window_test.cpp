// The Overview page in the real window over the page fixture: each tile, a recommendation's button and
// the cards' rows lead to their pages with the filters they set, and the Full Disk Access banner (never
// shown on this platform) still works when the permission is forced on.
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest/QtTest>

#include "app_model.h"
#include "support/app_test.h"
#include "support/page_fixture.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace overview_window_test {

// Scrolls the page so that `item` is in sight, then clicks its middle.
bool click(PageFixture& f, QQuickItem* item) {
    if (!item) return false;
    auto* scroll = qobject_cast<QQuickItem*>(f.find<QObject>(QStringLiteral("page.overview")));
    auto* content = scroll ? qvariant_cast<QQuickItem*>(scroll->property("contentItem")) : nullptr;
    if (!content) return false;
    const double top = item->mapToItem(content, QPointF(0, 0)).y();
    const double most = std::max(0.0, scroll->property("contentHeight").toDouble() - scroll->height());
    scroll->setProperty("contentY", std::clamp(top - 80, 0.0, most));
    if (!PageFixture::waitForFrame(f.window)) return false;
    const QPointF middle = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(f.window, Qt::LeftButton, {}, middle.toPoint());
    return true;
}

class OverviewWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void tilesOpenTheirPagesWithTheirFilters() {
        struct Case {
            int tile;
            QString route, safety;
            QString topic;
        } cases[] = {
            {0, "map", "", "welcome"},
            {1, "cleanup", "safe", "welcome"},
            {2, "cleanup", "review", "welcome"},
            {3, "help", "", "overview"},
        };
        PageFixture f;
        QVERIFY(f.open());
        for (const Case& c : cases) {
            f.model->setCleanupSafetyText(QString());
            f.model->setCleanupCategoryText(QStringLiteral("python"));
            f.model->setHelpTopic(QStringLiteral("welcome"));
            QVERIFY(f.showPage(QStringLiteral("overview")));
            QVERIFY(click(f, f.visibleItem(QStringLiteral("overviewTile") + QString::number(c.tile))));
            QTRY_COMPARE(f.model->routeId(), c.route);
            QCOMPARE(f.model->cleanupSafetyText(), c.safety);
            QCOMPARE(f.model->cleanupCategoryText(),
                     c.tile == 1 || c.tile == 2 ? QString() : QStringLiteral("python"));
            QCOMPARE(f.model->helpTopic(), c.topic);
        }
    }

    // Tab reaches the tiles and the cards' rows, and Space or Return runs them as a click would.
    void keyboardReachesTilesAndRows() {
        struct Case {
            QString item;
            Qt::Key key;
            QString route;
        } cases[] = {
            {"overviewTile0", Qt::Key_Space, "map"},
            {"overviewTile3", Qt::Key_Return, "help"},
            {"category-python", Qt::Key_Return, "cleanup"},
            {"hotspot-1", Qt::Key_Space, "map"},
        };
        PageFixture f;
        QVERIFY(f.open());
        for (const Case& c : cases) {
            QVERIFY(f.showPage(QStringLiteral("overview")));
            QQuickItem* focused = nullptr;
            for (int tab = 0; tab < 80 && !(focused && focused->objectName() == c.item); ++tab) {
                f.key(Qt::Key_Tab);
                focused = f.window->activeFocusItem();
            }
            QVERIFY2(focused && focused->objectName() == c.item, qPrintable(c.item));
            f.key(c.key);
            QTRY_COMPARE(f.model->routeId(), c.route);
        }
    }

    void cardsLeadToCleanupAndTheMap() {
        PageFixture f;
        QVERIFY(f.open());
        QVERIFY(f.showPage(QStringLiteral("overview")));
        QVERIFY(!f.model->cleanup().recommendations.empty());
        const Recommendation rec = f.model->cleanup().recommendations.front();
        auto* card = f.visibleItem(QStringLiteral("recommendation-") + QString::fromStdString(rec.id));
        QVERIFY(card);
        QQuickItem* button = nullptr;
        for (QQuickItem* child : card->findChildren<QQuickItem*>())
            if (child->objectName() == QStringLiteral("recommendationButton")) button = child;
        QVERIFY(click(f, button));
        QTRY_COMPARE(f.model->routeId(), QStringLiteral("cleanup"));
        QCOMPARE(f.model->selection(), std::set<std::string>(rec.paths.begin(), rec.paths.end()));

        QVERIFY(f.showPage(QStringLiteral("overview")));
        QVERIFY(click(f, f.visibleItem(QStringLiteral("category-python"))));
        QTRY_COMPARE(f.model->routeId(), QStringLiteral("cleanup"));
        QCOMPARE(f.model->cleanupCategoryText(), QStringLiteral("python"));
        QCOMPARE(f.model->cleanupSafetyText(), QString());

        QVERIFY(f.showPage(QStringLiteral("overview")));
        // The map takes the request as it opens, so it is the request's arrival that shows.
        QSignalSpy focus(f.model.get(), &AppModel::mapFocusRequestChanged);
        QVERIFY(click(f, f.visibleItem(QStringLiteral("hotspot-1"))));
        QTRY_COMPARE(f.model->routeId(), QStringLiteral("map"));
        QVERIFY(focus.count() >= 1);
    }

    void accessBannerWithAForcedPermission() {
        PageFixture::Options options;
        options.report = [](ScanReport& r) { r.disk.fullDiskAccess = false; };
        PageFixture f(options);
        QVERIFY(f.open());
        QVERIFY(f.showPage(QStringLiteral("overview")));
        QVERIFY(!f.visibleItem(QStringLiteral("accessBanner")));  // never on this platform

        // Here the app always reads everything it may; the missing form needs it taken away.
        f.model->setFullDiskAccessNow(false);
        QObject& page = f.found(QStringLiteral("overviewPage"));
        page.setProperty("accessPermission", true);
        QTRY_VERIFY(f.visibleItem(QStringLiteral("bannerLearnMore")));
        QVERIFY(!f.visibleItem(QStringLiteral("bannerOpenSettings")));  // no settings pane to open here
        QVERIFY(!f.visibleItem(QStringLiteral("bannerScanAgain")));

        f.model->setFullDiskAccessNow(true);
        QTRY_VERIFY(f.visibleItem(QStringLiteral("bannerScanAgain")));
        QVERIFY(!f.visibleItem(QStringLiteral("bannerLearnMore")));

        f.model->setFullDiskAccessNow(false);
        QVERIFY(click(f, f.visibleItem(QStringLiteral("bannerLearnMore"))));
        QTRY_COMPARE(f.model->routeId(), QStringLiteral("help"));
        QCOMPARE(f.model->helpTopic(), QStringLiteral("first-scan"));
    }
};

CORVALEN_APP_TEST(OverviewWindowTest)
}  // namespace overview_window_test

#include "overview_window_test.moc"
