// The Disk Map in the real window over the page fixture: the rings drawn and zoomed by a click, Escape and
// Ctrl+Up going up, the blocks' hover outline and click, the stored mode, Show on Disk Map from another page,
// and a long child list that makes delegates only for the rows in sight.
#include <QQuickItem>
#include <QtTest/QtTest>

#include "map_test_helpers.h"
#include "pages/map_blocks_item.h"
#include "pages/map_navigator.h"
#include "pages/map_rings_item.h"
#include "support/app_test.h"
#include "support/page_fixture.h"
#include "support/preferences.h"
#include "support/settings_writer.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace map_window_test {

using map_helpers::folder;
using map_helpers::navigatorOf;
using map_helpers::shownMap;

template <class T>
T* itemOf(PageFixture& f, const QString& name) {
    return qobject_cast<T*>(f.visibleItem(name));
}

// The window point `distance` above the centre of `item`.
QPoint aboveCentre(QQuickItem* item, double distance) {
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2 - distance)).toPoint();
}

void click(PageFixture& f, QPoint at) {
    QTest::mouseClick(f.window, Qt::LeftButton, Qt::NoModifier, at);
}

class MapWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void ringsZoomAndGoUp() {
        PageFixture f;
        MapNavigator* navigator = shownMap(f);
        QVERIFY(navigator);
        auto* rings = itemOf<MapRingsItem>(f, QStringLiteral("mapRings"));
        QVERIFY(rings);
        QTRY_VERIFY(rings->drawnArcs() > 0);

        // The root holds one folder all round: a click in ring 1 opens it, then its only child, and so on.
        const RingGeometry g = RingGeometry::of(rings->width(), rings->height());
        for (int depth = 1; depth <= 3; ++depth) {
            click(f, aboveCentre(rings, g.hole + g.ring / 2));
            QTRY_COMPARE(navigator->layout()->arcs()[static_cast<size_t>(navigator->focus())].depth, depth);
        }
        const int32_t third = navigator->focus();
        // The click gave the page the keyboard: Escape goes up, and so does Ctrl+Up.
        f.key(Qt::Key_Escape);
        QTRY_COMPARE(navigator->layout()->arcs()[static_cast<size_t>(navigator->focus())].depth, 2);
        f.key(Qt::Key_Up, Qt::ControlModifier);
        QTRY_COMPARE(navigator->layout()->arcs()[static_cast<size_t>(navigator->focus())].depth, 1);
        // The hole goes up too, and the header's chips zoom.
        click(f, aboveCentre(rings, 0));
        QTRY_COMPARE(navigator->focus(), 0);
        navigator->zoom(third, false);
        // The path's chips stand in their places once drawn.
        QVERIFY(PageFixture::waitForFrame(f.window));
        QQuickItem* firstChip = f.visibleItem(QStringLiteral("mapChip.0"));
        QVERIFY(firstChip);
        click(f, firstChip->mapToScene(QPointF(firstChip->width() / 2, firstChip->height() / 2)).toPoint());
        QTRY_COMPARE(navigator->focus(), 0);
        // At the root the Up button is disabled, Escape is taken and changes nothing.
        QQuickItem* up = f.visibleItem(QStringLiteral("mapUp"));
        QVERIFY(up && !up->isEnabled());
        f.key(Qt::Key_Escape);
        QCOMPARE(navigator->focus(), 0);
    }

    void blocksAndTheStoredMode() {
        PageFixture f;
        MapNavigator* navigator = shownMap(f);
        QVERIFY(navigator);
        navigator->zoom(navigator->layout()->indexOf(f.home), false);

        QQuickItem* segment = f.visibleItem(QStringLiteral("mapMode.blocks"));
        QVERIFY(segment);
        click(f, segment->mapToScene(QPointF(segment->width() / 2, segment->height() / 2)).toPoint());
        QTRY_COMPARE(navigator->mode(), MapMode::blocks);
        flushSettings();
        QCOMPARE(Preferences().text(QStringLiteral("map.mode")),
                 std::optional<QString>(QStringLiteral("blocks")));

        // The view is made in the background: point only once the loader is done and has sized it, or the
        // tiles are read at a size the layout is about to change.
        QQuickItem* visualization = f.visibleItem(QStringLiteral("mapVisualization"));
        QVERIFY(visualization);
        QTRY_COMPARE(visualization->property("status").toInt(), 1);  // Loader.Ready
        auto* blocks = itemOf<MapBlocksItem>(f, QStringLiteral("mapBlocks"));
        QVERIFY(blocks);
        auto* view = qvariant_cast<QQuickItem*>(visualization->property("item"));
        QVERIFY(view);
        QTRY_VERIFY(qFuzzyCompare(view->width(), visualization->width()) &&
                    qFuzzyCompare(view->height(), visualization->height()));
        // Laid out when the same place on screen survives a frame.
        QTRY_VERIFY([&] {
            const QRectF before = blocks->mapRectToScene(blocks->boundingRect());
            return PageFixture::waitForFrame(f.window) && !before.isEmpty() &&
                   before == blocks->mapRectToScene(blocks->boundingRect());
        }());
        QTRY_VERIFY(!blocks->tiles().empty());
        // Pointing at the largest tile outlines it; a click opens it.
        const BlockTile tile = blocks->tiles().front();
        const int layouts = blocks->cache().layouts();
        const QPoint inside = blocks->mapToScene(tile.rect.center()).toPoint();
        QTest::mouseMove(f.window, inside - QPoint(3, 0));
        QTest::mouseMove(f.window, inside);
        QTRY_COMPARE(navigator->hoverIndex(), tile.index);
        QTRY_VERIFY(blocks->hasOutline());
        QVERIFY(f.visibleItem(QStringLiteral("mapBlocksOutline")));
        QCOMPARE(blocks->cache().layouts(), layouts);  // a hover lays nothing out again
        click(f, inside);
        QVERIFY(navigator->opens(tile.index));
        QTRY_COMPARE(navigator->focus(), tile.index);
        // The zoom dropped the opened tile's hover; the pointer may only hover a tile of the new picture.
        const int hovered = navigator->hoverIndex();
        QVERIFY(hovered == -1 ||
                navigator->layout()->arcs()[static_cast<size_t>(hovered)].parent == tile.index);

        // The city mode shows the 3D view.
        QQuickItem* city = f.visibleItem(QStringLiteral("mapMode.city"));
        click(f, city->mapToScene(QPointF(city->width() / 2, city->height() / 2)).toPoint());
        QTRY_VERIFY(f.visibleItem(QStringLiteral("mapCity")));
    }

    void showOnMapFromAnotherPage() {
        PageFixture f;
        QVERIFY(f.open());
        QVERIFY(f.showPage(QStringLiteral("largeFiles")));
        f.model->showOnMap(f.qpath(".cache"));
        QTRY_VERIFY(f.visibleItem(QStringLiteral("page.map")));
        MapNavigator* navigator = navigatorOf(f);
        QVERIFY(navigator);
        QTRY_COMPARE(navigator->path(navigator->focus()), f.qpath(".cache"));
        QCOMPARE(f.model->mapFocusRequest(), std::nullopt);
        // The header may still be in the making when the navigator has arrived.
        QQuickItem* title = nullptr;
        QTRY_VERIFY((title = f.visibleItem(QStringLiteral("mapTitle"))));
        QTRY_COMPARE(title->property("text").toString(), QStringLiteral(".cache"));
    }

    // A path longer than the header is wide: Tab from Up goes along its chips in the path's order, every one
    // of them, the volume's first and the focused folder's last.
    void tabFollowsThePathInOrder() {
        PageFixture::Options options;
        options.report = [](ScanReport& report) {
            DiskNode deep("a file at the bottom", 1'048'576, 1, 0, DiskNode::Kind::file, {});
            for (int level = 9; level >= 1; --level)
                deep = folder("a rather long folder name, level " + std::to_string(level), {std::move(deep)});
            report.tree.size += deep.size;
            report.tree.children.push_back(std::move(deep));
        };
        PageFixture f(options);
        MapNavigator* navigator = shownMap(f);
        QVERIFY(navigator);
        std::string path;
        for (int level = 1; level <= 9; ++level)
            path += "/a rather long folder name, level " + std::to_string(level);
        const int32_t bottom = navigator->layout()->indexOf(path);
        QVERIFY(bottom > 0);
        navigator->zoom(bottom, false);
        QQuickItem* up = nullptr;
        QTRY_VERIFY((up = f.visibleItem(QStringLiteral("mapUp"))) && up->isEnabled());
        QVERIFY(PageFixture::waitForFrame(f.window));
        up->forceActiveFocus(Qt::TabFocusReason);
        QStringList reached;
        for (int step = 0; step < 10; ++step) {
            f.key(Qt::Key_Tab);
            QQuickItem* focused = f.window->activeFocusItem();
            reached << (focused ? focused->objectName() : QStringLiteral("nothing"));
        }
        QStringList path10;
        for (int chip = 0; chip <= 9; ++chip) path10 << QStringLiteral("mapChip.%1").arg(chip);
        QCOMPARE(reached, path10);
    }

    void aLongListMakesOnlyTheRowsInSight() {
        PageFixture::Options options;
        // A folder of 4,000 entries, as a folder whose children are all kept.
        options.report = [](ScanReport& report) {
            DiskNode many("Many", 0, 0, 0, DiskNode::Kind::folder, {});
            for (int k = 0; k < 4000; ++k) {
                const int64_t size = (4000 - k) * int64_t(1'048'576);
                many.children.emplace_back("entry-" + std::to_string(k), size, 1, 0, DiskNode::Kind::file,
                                           std::vector<DiskNode>{});
                many.size += size;
            }
            report.tree.size += many.size;
            report.tree.children.push_back(std::move(many));
        };
        PageFixture f(options);
        QVERIFY(f.open());
        QVERIFY(f.showPage(QStringLiteral("map")));
        MapNavigator* navigator = navigatorOf(f);
        QTRY_VERIFY(navigator && navigator->hasLayout());
        navigator->zoom(navigator->layout()->indexOf("/Many"), false);
        QCOMPARE(navigator->childList()->count(), 4000);
        QCOMPARE(navigator->childList()->countText(), QStringLiteral("4000 items"));

        auto* list = qobject_cast<QQuickItem*>(f.visibleItem(QStringLiteral("mapChildRows")));
        QVERIFY(list);
        QVERIFY(PageFixture::waitForFrame(f.window));
        auto delegates = [&] {
            int shown = 0;
            auto* content = list->property("contentItem").value<QQuickItem*>();
            for (QQuickItem* child : content->childItems()) shown += child->isVisible();
            return shown;
        };
        const int inSight = static_cast<int>(list->height() / 44) + 2;
        QVERIFY2(delegates() <= inSight, qPrintable(QString::number(delegates())));
        QVERIFY(delegates() > 3);
        list->setProperty("contentY", 44 * 200);
        QVERIFY(PageFixture::waitForFrame(f.window));
        QVERIFY2(delegates() <= inSight, qPrintable(QString::number(delegates())));
    }
};

CORVALEN_APP_TEST(MapWindowTest)
}  // namespace map_window_test

#include "map_window_test.moc"
