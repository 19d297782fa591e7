// The Disk Map's 3D city in the real window over the page fixture: a click on a box picks it through the
// 3D view and the selection card names it, a click on its label reaches it too, a click beside the ground
// clears it, a double click goes one level down; the keyboard orbits and zooms the camera, also right after
// a click on the city; the city's scene is drawn once out of sight before its first showing.
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QVector3D>
#include <QtTest/QtTest>

#include <memory>

#include "map_test_helpers.h"
#include "pages/map_city.h"
#include "pages/map_navigator.h"
#include "pages/map_values.h"
#include "support/app_test.h"
#include "support/page_fixture.h"
#include "tool_page_keys.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace map_city_window_test {

using map_helpers::shownMap;

// The window point where the 3D view shows the centre of the top of `box`.
QPoint topOf(QQuickItem* view, const CityBox& box) {
    QVector3D at;
    QMetaObject::invokeMethod(
        view, "mapFrom3DScene", Q_RETURN_ARG(QVector3D, at),
        Q_ARG(QVector3D, QVector3D(float(box.x * 100), float(box.height * 100 - 0.5), float(box.z * 100))));
    return view->mapToScene(QPointF(at.x(), at.y())).toPoint();
}

// The label drawn for the box of `arc` below `item` (a repeater's items are children of its parent item
// only).
QQuickItem* labelOf(QQuickItem* item, int32_t arc) {
    if (item->objectName() == QStringLiteral("mapCityLabel") && item->property("arcIndex").toInt() == arc)
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* label = labelOf(child, arc)) return label;
    return nullptr;
}

QVector3D vectorOf(QObject* object, const char* name) {
    return object->property(name).value<QVector3D>();
}

// The city shown at the top of the map, its 3D view and the node its camera orbits; nulls when it does not
// show.
struct ShownCity {
    MapNavigator* navigator = nullptr;
    QQuickItem* view = nullptr;
    QObject* origin = nullptr;
    QObject* camera = nullptr;
};
ShownCity shownCity(PageFixture& f) {
    ShownCity city;
    city.navigator = shownMap(f);
    if (!city.navigator) return city;
    city.navigator->setModeText(QStringLiteral("city"));
    if (!QTest::qWaitFor([&] { return (city.view = f.visibleItem(QStringLiteral("mapCity"))) != nullptr; },
                         kTryTimeout))
        return city;
    city.origin = city.view->findChild<QObject*>(QStringLiteral("mapCityOrigin"));
    city.camera = city.view->findChild<QObject*>(QStringLiteral("mapCityCamera"));
    return city;
}

class MapCityWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void pickSelectsAndADoubleClickOpens() {
        PageFixture f;
        MapNavigator* navigator = shownMap(f);
        QVERIFY(navigator);
        navigator->setModeText(QStringLiteral("city"));
        const int32_t home = navigator->layout()->indexOf(f.home);
        navigator->zoom(home, false);
        QQuickItem* view = nullptr;
        QTRY_VERIFY((view = f.visibleItem(QStringLiteral("mapCity"))));
        auto* city = view->parentItem()->findChild<MapCityModel*>(QStringLiteral("mapCityModel"));
        QVERIFY(city);
        // The kept scene follows this page's navigator (and so its focus) once the view that shows it is
        // complete, which under load comes after the view is in sight.
        QTRY_VERIFY(city->navigator() == navigator && city->count() > 0);
        QVERIFY(QTest::qWaitForWindowExposed(f.window, kTryTimeout));

        // The largest child: a folder the fixture fills.
        const CityBox box = city->scene().boxes.front();
        QVERIFY(navigator->opens(box.index));
        // Picking works on the scene the view has synced, which on a loaded machine can take a few frames:
        // click again until it has (each try waits longer than a double click).
        for (int attempt = 0; attempt < 10; ++attempt) {
            QTest::qWait(500);
            QTest::mouseClick(f.window, Qt::LeftButton, Qt::NoModifier, topOf(view, box));
            if (QTest::qWaitFor([&] { return navigator->selectedIndex() == box.index; }, 1000)) break;
        }
        QCOMPARE(navigator->selectedIndex(), box.index);
        QQuickItem* card = f.visibleItem(QStringLiteral("mapCityCard"));
        QVERIFY(card);
        QQuickItem* title = f.visibleItem(QStringLiteral("mapCityCardTitle"));
        QVERIFY(title);
        QCOMPARE(title->property("text").toString(),
                 arcName(navigator->layout()->arcs()[static_cast<size_t>(box.index)]));

        // Every control of the city and its card has a name.
        QCOMPARE(tool_page_keys::unnamedControls(view->parentItem()), QStringList());

        // Beside the ground: nothing picked, no selection, no card.
        QTest::mouseClick(f.window, Qt::LeftButton, Qt::NoModifier,
                          view->mapToScene(QPointF(4, 4)).toPoint());
        QTRY_COMPARE(navigator->selectedIndex(), -1);
        QTRY_VERIFY(!card->isVisible());

        // A click on the box's label reaches the box: the label's foot stands on the box's top.
        QQuickItem* label = labelOf(view->parentItem(), box.index);
        QVERIFY(!box.label.isEmpty());
        QVERIFY(label && label->isVisible());
        const QPointF foot(label->width() / 2, label->height() - 3);
        QVERIFY(label->contains(foot));
        QTest::qWait(600);
        QTest::mouseClick(f.window, Qt::LeftButton, Qt::NoModifier, label->mapToScene(foot).toPoint());
        QTRY_COMPARE(navigator->selectedIndex(), box.index);
        QTest::mouseClick(f.window, Qt::LeftButton, Qt::NoModifier,
                          view->mapToScene(QPointF(4, 4)).toPoint());
        QTRY_COMPARE(navigator->selectedIndex(), -1);

        // A double click opens the box one level down.
        QTest::qWait(600);
        QTest::mouseDClick(f.window, Qt::LeftButton, Qt::NoModifier, topOf(view, box));
        QTRY_COMPARE(navigator->focus(), box.index);
    }

    void theKeyboardMovesTheCamera() {
        PageFixture f;
        const auto [navigator, view, origin, camera] = shownCity(f);
        QVERIFY(view && origin && camera);
        const QVector3D start = vectorOf(origin, "eulerRotation");
        const double distance = camera->property("z").toDouble();

        QVERIFY(tool_page_keys::tabTo(f, QStringLiteral("mapCity")));
        f.key(Qt::Key_Left);
        QCOMPARE(vectorOf(origin, "eulerRotation").y(), start.y() - float(CityCamera::kKeyYawStep));
        f.key(Qt::Key_Up);
        QCOMPARE(vectorOf(origin, "eulerRotation").x(), start.x() - float(CityCamera::kKeyPitchStep));
        f.key(Qt::Key_Plus);
        QVERIFY(camera->property("z").toDouble() < distance);
        f.key(Qt::Key_Home);
        QVERIFY(qFuzzyCompare(vectorOf(origin, "eulerRotation"), start));
        QVERIFY(std::abs(camera->property("z").toDouble() - distance) < 1e-3);
    }

    // A click on the city hands it the keyboard at once: the arrows orbit without a walk with Tab first,
    // and the focus ring stays away (it marks focus from the keyboard).
    void theCityOrbitsWithTheArrowsRightAfterAClick() {
        PageFixture f;
        const auto [navigator, view, origin, camera] = shownCity(f);
        QVERIFY(view && origin);
        QVERIFY(PageFixture::waitForFrame(f.window));
        QVERIFY(!view->hasActiveFocus());

        // A corner of the view, beside the ground: nothing is picked, the click only lands on the city.
        QVERIFY(f.window->isActive() || QTest::qWaitForWindowActive(f.window, kTryTimeout));
        QTest::mouseClick(f.window, Qt::LeftButton, Qt::NoModifier,
                          view->mapToScene(QPointF(6, 6)).toPoint());
        QTRY_VERIFY(view->hasActiveFocus());
        QCOMPARE(navigator->selectedIndex(), -1);
        QQuickItem* ring = nullptr;
        for (QQuickItem* item : view->parentItem()->findChildren<QQuickItem*>()) {
            if (item->inherits("QQuickRectangle") && item->property("shown").isValid() &&
                item->property("control").value<QQuickItem*>() == view)
                ring = item;
        }
        QVERIFY(ring);
        QVERIFY(!ring->isVisible());

        const QVector3D start = vectorOf(origin, "eulerRotation");
        f.key(Qt::Key_Right);
        QCOMPARE(vectorOf(origin, "eulerRotation").y(), start.y() + float(CityCamera::kKeyYawStep));
        f.key(Qt::Key_Down);
        QCOMPARE(vectorOf(origin, "eulerRotation").x(),
                 float(CityCamera::clampPitch(start.x() + CityCamera::kKeyPitchStep)));
    }

    // The city's scene is made once and kept while the map is left, by another page or another mode: it
    // is hidden and lets go of the old page meanwhile, and it comes back as the same scene, for the new
    // page's navigator, its camera at the start again.
    void theCityIsKeptBetweenVisits_data() {
        QTest::addColumn<bool>("byRoute");
        QTest::newRow("another page") << true;
        QTest::newRow("another mode") << false;
    }
    void theCityIsKeptBetweenVisits() {
        QFETCH(bool, byRoute);
        PageFixture f;
        const auto [navigator, view, origin, camera] = shownCity(f);
        QVERIFY(view && origin && camera);
        auto* city = view->parentItem()->findChild<MapCityModel*>(QStringLiteral("mapCityModel"));
        QVERIFY(city);
        QTRY_VERIFY(city->count() > 0);
        const QVector3D start = vectorOf(origin, "eulerRotation");
        const double distance = camera->property("z").toDouble();
        QMetaObject::invokeMethod(view, "forceActiveFocus");
        f.key(Qt::Key_Left);
        f.key(Qt::Key_Plus);
        QVERIFY(vectorOf(origin, "eulerRotation") != start);
        const QPointer<QQuickItem> kept = view;

        if (byRoute)
            QVERIFY(f.showPage(QStringLiteral("history")));
        else
            navigator->setModeText(QStringLiteral("rings"));
        QTRY_VERIFY(!f.visibleItem(QStringLiteral("mapCity")));
        QVERIFY(kept);
        QVERIFY(!kept->isVisible());
        if (byRoute) QTRY_VERIFY(!city->navigator());

        MapNavigator* next = navigator;
        if (byRoute) {
            QVERIFY(f.showPage(QStringLiteral("map")));
            QTRY_VERIFY((next = map_helpers::navigatorOf(f)) != nullptr);
        }
        next->setModeText(QStringLiteral("city"));
        QQuickItem* shown = nullptr;
        QTRY_VERIFY((shown = f.visibleItem(QStringLiteral("mapCity"))) != nullptr);
        QCOMPARE(shown, kept.data());
        QCOMPARE(city->navigator(), next);
        QTRY_VERIFY(city->count() > 0);
        QVERIFY(qFuzzyCompare(vectorOf(origin, "eulerRotation"), start));
        QVERIFY(std::abs(camera->property("z").toDouble() - distance) < 1e-3);
    }

    // Once the window stands still, the city's scene is made and drawn out of sight before any page shows
    // it, then hidden; the Disk Map's city takes that scene as its page is made, without waiting for a
    // frame, and shows the page's own boxes, not the stand-ins it was drawn with. A warm-up that finds the
    // scene shown by a page leaves it there.
    void theCityIsDrawnBeforeItsFirstShowing() {
        PageFixture f;
        MapNavigator* navigator = shownMap(f);
        QVERIFY(navigator);
        QCOMPARE(navigator->modeText(), QStringLiteral("rings"));
        QQuickItem* warmup = nullptr;
        QTRY_VERIFY((warmup = f.visibleItem(QStringLiteral("mapCityWarmup"))) != nullptr);
        QTRY_VERIFY(warmup->property("warmed").toBool());
        QVERIFY(!warmup->property("item").value<QQuickItem*>());
        auto* view = f.window->contentItem()->findChild<QQuickItem*>(QStringLiteral("mapCity"));
        QVERIFY(view);
        QVERIFY(!view->parentItem()->isVisible());
        const QPointer<QQuickItem> scene = view->parentItem();

        navigator->setModeText(QStringLiteral("city"));
        // The view is made asynchronously, so its host is in the window before it is complete: the scene is
        // taken as the view completes.
        QQuickItem* loader = f.visibleItem(QStringLiteral("mapVisualization"));
        QVERIFY(loader);
        QQuickItem* host = nullptr;
        QTRY_VERIFY(loader->property("status").toInt() == 1 &&
                    (host = f.visibleItem(QStringLiteral("mapCityHost"))) != nullptr);
        QCOMPARE(host->property("item").value<QQuickItem*>(), scene.data());
        QTRY_COMPARE(f.visibleItem(QStringLiteral("mapCity")), view);
        QVERIFY(!scene->property("warming").toBool());
        auto* city = scene->findChild<MapCityModel*>(QStringLiteral("mapCityModel"));
        QVERIFY(city);
        QCOMPARE(city->navigator(), navigator);
        QTRY_VERIFY(city->count() > 0);

        QQmlComponent late(qmlEngine(host));
        late.setData("import Corvalen\nKeptItem { key: \"mapCity\"; warmUp: true; source: \"" +
                         host->property("source").toUrl().toString().toUtf8() + "\" }",
                     QUrl());
        std::unique_ptr<QObject> made(late.create());
        auto* lateWarmup = qobject_cast<QQuickItem*>(made.get());
        QVERIFY2(lateWarmup, qPrintable(late.errorString()));
        lateWarmup->setParentItem(f.window->contentItem());
        QTRY_VERIFY(lateWarmup->property("warmed").toBool());
        QCOMPARE(host->property("item").value<QQuickItem*>(), scene.data());
        QVERIFY(view->isVisible());
        QVERIFY(f.visibleItem(QStringLiteral("mapCity")) == view);
    }
};

CORVALEN_APP_TEST(MapCityWindowTest)
}  // namespace map_city_window_test

#include "map_city_window_test.moc"
