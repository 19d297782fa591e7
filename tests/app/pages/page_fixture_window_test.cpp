// The real window over the page fixture: every route's page is shown and drawn, and so are the Settings
// window and the tray's panel. The pages that move (a hovered card, a chip, a new range, a selected box)
// draw no frames once their motion is over.
#include <QPointer>
#include <QTimer>
#include <QtTest/QtTest>

#include "pages/history_models.h"
#include "pages/map_city.h"
#include "pages/map_navigator.h"
#include "pages/projects_page.h"
#include "route.h"
#include "support/app_test.h"
#include "support/frames.h"
#include "support/page_fixture.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace page_fixture_window_test {

// The first shown item, in the visual tree under `item`, whose object name starts with `prefix`.
QQuickItem* shownWithPrefix(QQuickItem* item, const QString& prefix) {
    if (!item || !item->isVisible()) return nullptr;
    if (item->objectName().startsWith(prefix) && item->width() > 0) return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = shownWithPrefix(child, prefix)) return found;
    return nullptr;
}
QQuickItem* shownWithPrefix(const PageFixture& f, const QString& prefix) {
    return shownWithPrefix(f.window->contentItem(), prefix);
}

class PageFixtureWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void everyPageShowsOverTheFixture() {
        PageFixture f;
        QVERIFY(f.open());
        QTRY_VERIFY(f.model->scanner()->hasReport());
        for (Route route : Route::allCases()) QVERIFY2(f.showPage(route.id()), qPrintable(route.id()));

        QQuickWindow* settings = f.openSettings();
        QVERIFY(settings);
        settings->close();
        QQuickWindow* panel = f.openTrayPanel();
        QVERIFY(panel);
        panel->close();
    }

    // A list made anew during a click's waits (a journal read, a digest) takes the clicked row along: the
    // click goes to the same control of the row made in its place, not to the first control of that name
    // (every project has a Clean).
    void aClickGoesToItsControlInTheRowMadeAnew() {
        PageFixture f;
        QVERIFY(f.open());
        QVERIFY(f.showPage(QStringLiteral("projects")));
        auto* page = f.find<ProjectsPage>(QStringLiteral("projectsPage"));
        QVERIFY(page);
        QTRY_VERIFY_WITH_TIMEOUT(page->hasInventory(), 10'000);
        QQuickItem* row = nullptr;
        QTRY_VERIFY((row = f.visibleItem(QStringLiteral("project.engine"))));
        QQuickItem* clean = WindowFixture::visibleItemBelow(row, QStringLiteral("clean"));
        QVERIFY(clean && clean->isEnabled());
        QVERIFY(f.visibleItem(QStringLiteral("clean")) != clean);
        const QPointer<QQuickItem> made(clean);
        // The list is filtered and shown whole again while the click waits.
        QTimer::singleShot(0, page, [page] {
            page->setStaleOnly(true);
            page->setStaleOnly(false);
        });
        QVERIFY(f.click(clean));
        QVERIFY2(!made, "the row was not made anew");
        QTRY_VERIFY(page->confirmation()->confirming());
        QObject* dialog = nullptr;
        QTRY_VERIFY((dialog = f.find<QObject>(QStringLiteral("confirmClean"))) &&
                    dialog->property("opened").toBool());
        QVERIFY2(dialog->property("title").toString().startsWith(QStringLiteral("Clean engine (")),
                 qPrintable(dialog->property("title").toString()));
        f.key(Qt::Key_Escape);
        QTRY_VERIFY(!page->confirmation()->confirming());
    }

    // A tooltip whose delay runs while its page is left never opens: opened for an item no longer in a
    // window, the popup would find no window to open in (the harness fails on that warning).
    void aTooltipOfAPageLeftDoesNotOpen() {
        constexpr int kBadgeTipDelay = 600;  // HistoryUsageChart.qml's badge
        PageFixture f;
        QVERIFY(f.open());
        QTRY_VERIFY(f.model->scanner()->hasReport());
        QVERIFY(f.showPage(QStringLiteral("history")));
        QQuickItem* badge = nullptr;
        QTRY_VERIFY((badge = f.visibleItem(QStringLiteral("usage.badge"))) != nullptr);
        QVERIFY(PageFixture::waitForFrame(f.window));
        auto* look = f.find<QObject>(QStringLiteral("toolTipLook"));
        QVERIFY(look);
        const auto tip = [look] { return look->property("tip").value<QObject*>(); };
        // The pointer rests on the badge: its tooltip waits out its delay.
        QTest::mouseMove(f.window,
                         badge->mapToScene(QPointF(badge->width() / 2, badge->height() / 2)).toPoint());
        QTRY_VERIFY(tip() && tip()->property("parent").value<QQuickItem*>() == badge);
        QVERIFY(!tip()->property("visible").toBool());
        QVERIFY(f.showPage(QStringLiteral("overview")));
        // Until after the tooltip's delay had run out: a timer started later with a longer interval fires
        // after the tooltip's own.
        bool later = false;
        QTimer::singleShot(kBadgeTipDelay + 200, [&later] { later = true; });
        QTRY_VERIFY(later);
        QVERIFY(!tip()->property("visible").toBool());
    }

    void pagesStopDrawingWhenTheirMotionEnds_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("mapMode");
        QTest::addRow("overview") << "overview"
                                  << "";
        QTest::addRow("cleanup") << "cleanup"
                                 << "";
        QTest::addRow("map rings") << "map"
                                   << "rings";
        QTest::addRow("map city") << "map"
                                  << "city";
        QTest::addRow("history") << "history"
                                 << "";
    }
    void pagesStopDrawingWhenTheirMotionEnds() {
        QFETCH(QString, route);
        QFETCH(QString, mapMode);
        PageFixture f;
        QVERIFY(f.open());
        QTRY_VERIFY(f.model->scanner()->hasReport());
        QVERIFY(f.showPage(route));

        if (route == QLatin1String("overview")) {
            // The pointer stays on a recommendation card: its glow and lift end, the card stays lit.
            QQuickItem* card = nullptr;
            QTRY_VERIFY((card = shownWithPrefix(f, QStringLiteral("recommendation-"))) != nullptr);
            const QPointF centre = card->mapToScene(QPointF(card->width() / 2, 20));
            QTest::mouseMove(f.window, centre.toPoint());
        } else if (route == QLatin1String("cleanup")) {
            QQuickItem* chip = nullptr;
            QTRY_VERIFY((chip = shownWithPrefix(f, QStringLiteral("cleanup.chip:"))) != nullptr);
            QVERIFY(f.click(chip));
        } else if (route == QLatin1String("map")) {
            auto* navigator = f.find<MapNavigator>(QStringLiteral("mapNavigator"));
            QVERIFY(navigator);
            QTRY_VERIFY_WITH_TIMEOUT(navigator->hasLayout(), kTryTimeout);
            navigator->setModeText(mapMode);
            QTRY_VERIFY(f.visibleItem(mapMode == QLatin1String("city") ? QStringLiteral("mapCity")
                                                                       : QStringLiteral("mapRings")));
            if (mapMode != QLatin1String("city")) {
                // Into the home folder: the rings zoom and the header's size rolls to the new figure.
                const int home = navigator->layout()->indexOf(f.home);
                QVERIFY(home > 0);
                navigator->zoom(home, true);
                QCOMPARE(navigator->focus(), home);
            } else {
                // The largest box selected, as a click would.
                auto* city = f.find<MapCityModel>(QStringLiteral("mapCityModel"));
                QVERIFY(city);
                QTRY_VERIFY(city->rowCount() > 0);
                navigator->select(city->data(city->index(0), MapCityModel::ArcIndexRole).toInt());
                QTRY_COMPARE(city->highlighted(),
                             city->data(city->index(0), MapCityModel::ArcIndexRole).toInt());
            }
        } else if (route == QLatin1String("history")) {
            auto* scope = f.find<HistoryScope>(QStringLiteral("history.scope"));
            QVERIFY(scope);
            scope->setRangeText(QStringLiteral("3M"));
            QVERIFY(PageFixture::waitForFrame(f.window));
            scope->setRangeText(QStringLiteral("All"));
        }

        QStringList dirtied;
        const int frames = framesOnceSettled(f.window, &dirtied);
        QVERIFY2(frames <= 1, qPrintable(QStringLiteral("%1 frames in two idle seconds; dirtied: %2")
                                             .arg(frames)
                                             .arg(dirtied.join(QStringLiteral("; ")))));
    }
};

CORVALEN_APP_TEST(PageFixtureWindowTest)
}  // namespace page_fixture_window_test

#include "page_fixture_window_test.moc"
