// The Disk Map's 3D city in the real window over the page fixture: a click on a box picks it through the
// 3D view and the selection card names it, a click on the empty ground clears it, a double click goes one
// level down.
#include <QQuickItem>
#include <QVector3D>
#include <QtTest/QtTest>

#include "pages/map_city.h"
#include "pages/map_navigator.h"
#include "pages/map_values.h"
#include "support/app_test.h"
#include "support/page_fixture.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace map_city_window_test {

MapNavigator* navigatorOf(PageFixture& f) {
    QQuickItem* page = f.visibleItem(QStringLiteral("page.map"));
    return page ? page->findChild<MapNavigator*>(QStringLiteral("mapNavigator")) : nullptr;
}

// The window point where the 3D view shows the centre of the top of `box`.
QPoint topOf(QQuickItem* view, const CityBox& box) {
    QVector3D at;
    QMetaObject::invokeMethod(view, "mapFrom3DScene", Q_RETURN_ARG(QVector3D, at),
                              Q_ARG(QVector3D, QVector3D(float(box.x * 100), float(box.height * 100 - 0.5),
                                                         float(box.z * 100))));
    return view->mapToScene(QPointF(at.x(), at.y())).toPoint();
}

class MapCityWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void pickSelectsAndADoubleClickOpens() {
        PageFixture f;
        QVERIFY(f.open());
        QVERIFY(f.showPage(QStringLiteral("map")));
        MapNavigator* navigator = navigatorOf(f);
        QVERIFY(navigator);
        QTRY_VERIFY(navigator->hasLayout());
        navigator->setModeText(QStringLiteral("city"));
        const int32_t home = navigator->layout()->indexOf(f.home);
        navigator->zoom(home, false);
        QQuickItem* view = nullptr;
        QTRY_VERIFY((view = f.visibleItem(QStringLiteral("mapCity"))));
        auto* city = view->parentItem()->findChild<MapCityModel*>(QStringLiteral("mapCityModel"));
        QVERIFY(city && city->count() > 0);
        QVERIFY(QTest::qWaitForWindowExposed(f.window));

        // The largest child: a folder the fixture fills.
        const CityBox box = city->scene().boxes.front();
        QVERIFY(navigator->opens(box.index));
        // Let the view draw its first frames: picking works on the scene it synced.
        QTest::qWait(500);
        QTest::mouseClick(f.window, Qt::LeftButton, Qt::NoModifier, topOf(view, box));
        QTRY_COMPARE(navigator->selectedIndex(), box.index);
        QQuickItem* card = f.visibleItem(QStringLiteral("mapCityCard"));
        QVERIFY(card);
        QQuickItem* title = f.visibleItem(QStringLiteral("mapCityCardTitle"));
        QVERIFY(title);
        QCOMPARE(title->property("text").toString(),
                 arcName(navigator->layout()->arcs()[static_cast<size_t>(box.index)]));

        // Beside the ground: nothing picked, no selection, no card.
        QTest::mouseClick(f.window, Qt::LeftButton, Qt::NoModifier, view->mapToScene(QPointF(4, 4)).toPoint());
        QTRY_COMPARE(navigator->selectedIndex(), -1);
        QTRY_VERIFY(!card->isVisible());

        // A double click opens the box one level down.
        QTest::qWait(600);
        QTest::mouseDClick(f.window, Qt::LeftButton, Qt::NoModifier, topOf(view, box));
        QTRY_COMPARE(navigator->focus(), box.index);
    }
};

CORVALEN_APP_TEST(MapCityWindowTest)
}  // namespace map_city_window_test

#include "map_city_window_test.moc"
