// The Disk Map's drawing rules on small hand-made layouts: the rings' geometry, the visible-arc walk and the
// hit test, the hole's texts, the squarified layout, the blocks' tiles, draw plan, hit test and outline, the
// header, the child rows and the accessible element.
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest/QtTest>

#include <cmath>
#include <numbers>

#include "map/sun_color.h"
#include "map_test_helpers.h"
#include "pages/map_accessibility.h"
#include "pages/map_blocks.h"
#include "pages/map_children.h"
#include "pages/map_header.h"
#include "pages/map_ring_mesh.h"
#include "pages/map_rings.h"
#include "pages/map_values.h"
#include "pages/squarify.h"
#include "support/app_test.h"
#include "support/size_text.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace map_geometry_test {

using Kind = DiskNode::Kind;
constexpr double kPi = std::numbers::pi;

using map_helpers::folder;
using map_helpers::node;

// The index of the arc at `path` ("/A/A1").
int32_t at(const SunburstLayout& layout, const char* path) {
    return layout.indexOf(path);
}

// root 10000: A 5000 (A1 3000, A2 2000), E 0 (no width, at half the circle), B 3000 (a file), C 1999, D 1
// (too thin to draw).
SunburstLayout small() {
    return SunburstLayout(folder("/", {folder("A", {node("A1", 3000), node("A2", 2000)}), node("E", 0),
                                       node("B", 3000, Kind::file), node("C", 1999), node("D", 1)}));
}

// A chain of folders seven deep below the root, each holding the next.
SunburstLayout chain() {
    DiskNode deepest = node("L7", 100);
    for (int level = 6; level >= 1; --level)
        deepest = folder("L" + std::to_string(level), {std::move(deepest)});
    return SunburstLayout(folder("/", {std::move(deepest)}));
}

// A point `distance` from the centre of a W x H area, `turn` of the way round clockwise from twelve o'clock.
QPointF polar(double width, double height, double distance, double turn) {
    const double angle = turn * 2 * kPi;
    return {width / 2 + distance * std::sin(angle), height / 2 - distance * std::cos(angle)};
}

std::vector<int32_t> drawnIndexes(const SunburstLayout& layout, const RingWindow& window, int32_t focus,
                                  std::optional<int32_t> only = std::nullopt) {
    std::vector<RingArc> arcs;
    visibleRingArcs(layout, window, RingGeometry::of(1000, 1000), focus, only, arcs);
    std::vector<int32_t> indexes;
    for (const RingArc& arc : arcs) indexes.push_back(arc.index);
    return indexes;
}

const RingArc* drawn(const std::vector<RingArc>& arcs, int32_t index) {
    for (const RingArc& arc : arcs)
        if (arc.index == index) return &arc;
    return nullptr;
}

bool near(const QRectF& a, const QRectF& b) {
    return std::abs(a.x() - b.x()) < 1e-9 && std::abs(a.y() - b.y()) < 1e-9 &&
           std::abs(a.width() - b.width()) < 1e-9 && std::abs(a.height() - b.height()) < 1e-9;
}

QString rectText(const QRectF& r) {
    return QStringLiteral("(%1, %2, %3, %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

class MapGeometryTest : public QObject {
    Q_OBJECT

  private slots:
    // --- Rings ---

    void ringGeometry() {
        const RingGeometry g = RingGeometry::of(400, 300);
        QCOMPARE(g.centre, QPointF(200, 150));
        QCOMPARE(g.outer, 146.0);
        QCOMPARE(g.hole, 36.5);
        QVERIFY(std::abs(g.ring - 21.9) < 1e-12);
    }

    void ringHitTest_data() {
        QTest::addColumn<int>("focus");
        QTest::addColumn<double>("distance");
        QTest::addColumn<double>("turn");
        QTest::addColumn<QString>("expected");  // a path, "hole" or "none"

        // At the root, window (0, 1, 0), in a 400 x 300 area: hole radius 36.5, rings 21.9 wide, R 146.
        QTest::newRow("centre") << 0 << 0.0 << 0.0 << "hole";
        QTest::newRow("inside the hole") << 0 << 30.0 << 0.3 << "hole";
        QTest::newRow("outside the rings") << 0 << 150.0 << 0.0 << "none";
        QTest::newRow("above: the window's start") << 0 << 45.0 << 0.0 << "/A";
        QTest::newRow("right: a quarter of the way") << 0 << 45.0 << 0.25 << "/A";
        QTest::newRow("below, a little past half way") << 0 << 45.0 << 0.55 << "/B";
        QTest::newRow("ring 2 of A") << 0 << 60.0 << 0.4 << "/A/A2";
        QTest::newRow("ring 2 over a file") << 0 << 60.0 << 0.6 << "none";
        QTest::newRow("too thin to draw, still hit") << 0 << 45.0 << 0.99995 << "/D";
        QTest::newRow("deeper than the tree") << 0 << 140.0 << 0.1 << "none";
        // Focused on A: its span is stretched to the full turn.
        QTest::newRow("zoomed: hole") << 1 << 10.0 << 0.0 << "hole";
        QTest::newRow("zoomed: ring 1 above") << 1 << 45.0 << 0.0 << "/A/A1";
        QTest::newRow("zoomed: ring 1 left") << 1 << 45.0 << 0.75 << "/A/A2";
        QTest::newRow("zoomed: ring 2 below a leaf") << 1 << 60.0 << 0.75 << "none";
    }

    void ringHitTest() {
        QFETCH(int, focus);
        QFETCH(double, distance);
        QFETCH(double, turn);
        QFETCH(QString, expected);
        const SunburstLayout layout = small();
        const RingWindow window = RingWindow::of(layout.arcs()[static_cast<size_t>(focus)]);
        const std::optional<int32_t> hit =
            ringHit(layout, polar(400, 300, distance, turn), 400, 300, window, focus);
        const QString got = !hit                ? QStringLiteral("none")
                            : *hit == kRingHole ? QStringLiteral("hole")
                                                : QString::fromStdString(layout.path(*hit));
        QCOMPARE(got, expected);
    }

    void ringHitNeverFindsAnEmptySpan() {
        const SunburstLayout layout = small();
        const int32_t e = at(layout, "/E");
        QCOMPARE(layout.arcs()[static_cast<size_t>(e)].x0, 0.5);
        QCOMPARE(layout.arcs()[static_cast<size_t>(e)].x1, 0.5);
        // Straight up is the window's start: exactly E's place, and yet B is found.
        const auto hit = ringHit(layout, polar(400, 300, 45, 0), 400, 300, RingWindow{0.5, 1, 0}, 0);
        QCOMPARE(hit, std::optional<int32_t>(at(layout, "/B")));
        // A folder of size 0 holding something: its window has no width, and nothing in it is found.
        const SunburstLayout odd(
            folder("/", {node("full", 10), node("hollow", 0, Kind::folder, {node("x", 5)})}));
        const int32_t hollow = odd.indexOf("/hollow");
        QCOMPARE(odd.arcs()[static_cast<size_t>(hollow)].end, hollow + 2);
        const RingWindow none = RingWindow::of(odd.arcs()[static_cast<size_t>(hollow)]);
        QCOMPARE(ringHit(odd, polar(400, 300, 45, 0.2), 400, 300, none, hollow), std::nullopt);
        QCOMPARE(ringHit(odd, polar(400, 300, 10, 0.2), 400, 300, none, hollow),
                 std::optional<int32_t>(kRingHole));
        std::vector<RingArc> arcs;
        visibleRingArcs(odd, none, RingGeometry::of(400, 300), hollow, std::nullopt, arcs);
        QVERIFY(arcs.empty());
    }

    void ringWalkCullsAndPlacesArcs() {
        const SunburstLayout layout = small();
        const int32_t a = at(layout, "/A"), a1 = at(layout, "/A/A1"), a2 = at(layout, "/A/A2");
        const int32_t b = at(layout, "/B"), c = at(layout, "/C");
        // The root is the hole; D is thinner than the minimum angle; E has no width.
        QCOMPARE(drawnIndexes(layout, RingWindow(), 0), (std::vector<int32_t>{a, a1, a2, b, c}));
        // Zoomed on A: A itself is the hole, only its children are drawn.
        QCOMPARE(drawnIndexes(layout, RingWindow::of(layout.arcs()[static_cast<size_t>(a)]), a),
                 (std::vector<int32_t>{a1, a2}));
        // The hover layer walks the hovered subtree only.
        QCOMPARE(drawnIndexes(layout, RingWindow(), 0, a), (std::vector<int32_t>{a, a1, a2}));
        QCOMPARE(drawnIndexes(layout, RingWindow(), 0, 99), std::vector<int32_t>{});

        std::vector<RingArc> arcs;
        const RingGeometry g = RingGeometry::of(1000, 1000);
        visibleRingArcs(layout, RingWindow(), g, 0, std::nullopt, arcs);
        const RingArc* ringOne = drawn(arcs, a);
        const RingArc* ringTwo = drawn(arcs, a2);
        QVERIFY(ringOne && ringTwo);
        QCOMPARE(ringOne->inner, g.hole);
        QCOMPARE(ringOne->outer, g.hole + g.ring);
        QCOMPARE(ringOne->a0, 0.0);
        QCOMPARE(ringOne->a1, kPi);
        QCOMPARE(ringOne->level, 0);
        QCOMPARE(ringTwo->inner, g.hole + g.ring);
        QCOMPARE(ringTwo->level, 1);
        QVERIFY(ringOne->outlined);
        QVERIFY(std::abs(drawn(arcs, b)->position - 0.65) < 1e-12);
    }

    void ringWalkDepthAndThinArcs() {
        // Rings 1 to 5 only: depths 6 and 7 are not drawn at the root.
        const SunburstLayout deep = chain();
        QCOMPARE(drawnIndexes(deep, RingWindow(), 0), (std::vector<int32_t>{1, 2, 3, 4, 5}));

        // Between 0.003 and 0.01 radians: filled without an outline; under 0.003 nothing of its subtree.
        const double total = 2 * kPi / 0.005;  // a child of size 1 is 0.005 radians wide
        const SunburstLayout thin(
            folder("/", {node("big", static_cast<int64_t>(total) - 1), folder("slim", {node("inside", 1)})}));
        std::vector<RingArc> arcs;
        visibleRingArcs(thin, RingWindow(), RingGeometry::of(1000, 1000), 0, std::nullopt, arcs);
        const RingArc* slim = drawn(arcs, thin.indexOf("/slim"));
        QVERIFY(slim && !slim->outlined);
        QVERIFY(drawn(arcs, thin.indexOf("/big"))->outlined);
        const SunburstLayout thinner(
            folder("/", {node("big", 10'000'000), folder("slim", {node("inside", 1)})}));
        QCOMPARE(drawnIndexes(thinner, RingWindow(), 0), std::vector<int32_t>{thinner.indexOf("/big")});
    }

    void ringWalkWhileTheWindowMoves() {
        const SunburstLayout deep = chain();
        const RingGeometry g = RingGeometry::of(1000, 1000);
        std::vector<RingArc> arcs;
        // Zooming out from depth 2 to 1: the arc of depth 2 grows from the hole outwards.
        visibleRingArcs(deep, RingWindow{0, 1, 1.5}, g, 1, std::nullopt, arcs);
        const RingArc* entering = drawn(arcs, 2);
        QVERIFY(entering);
        QCOMPARE(entering->inner, g.hole);
        QCOMPARE(entering->outer, g.hole + g.ring * 0.5);
        // Until its outer edge passes half a point beyond the hole, it is not drawn.
        visibleRingArcs(deep, RingWindow{0, 1, 1.995}, g, 1, std::nullopt, arcs);
        QVERIFY(!drawn(arcs, 2));
        QVERIFY(drawn(arcs, 3));

        // Colours follow the focus, not the window: past the focus's end they wrap round the wheel,
        // before its start they keep their (negative) place, which counts as the wheel's start.
        const SunburstLayout layout = small();
        const int32_t a = at(layout, "/A"), a2 = at(layout, "/A/A2");
        visibleRingArcs(layout, RingWindow(), g, a, std::nullopt, arcs);
        QVERIFY(std::abs(drawn(arcs, at(layout, "/B"))->position - 0.3) < 1e-12);
        visibleRingArcs(layout, RingWindow(), g, a2, std::nullopt, arcs);
        QVERIFY(std::abs(drawn(arcs, at(layout, "/A/A1"))->position - -0.75) < 1e-12);
        QCOMPARE(SunColor::color(-0.75, Kind::folder, 0, false, false),
                 SunColor::color(0, Kind::folder, 0, false, false));
    }

    void ringMeshCoversTheArcs() {
        // Each drawn arc adds triangles; an outlined arc more than a plain one; the hover layer's colours are
        // the highlight's.
        const SunburstLayout layout = small();
        std::vector<RingArc> arcs;
        const RingGeometry g = RingGeometry::of(1000, 1000);
        visibleRingArcs(layout, RingWindow(), g, 0, std::nullopt, arcs);
        RingMesh mesh;
        buildRingMesh(arcs, g, false, false, 1, mesh);
        QVERIFY(!mesh.indices.empty());
        QCOMPARE(mesh.indices.size() % 3, size_t(0));
        for (uint32_t i : mesh.indices) QVERIFY(i < mesh.vertices.size());
        // Every vertex lies in the rings' disc, just outside the hole at the least.
        for (const RingVertex& v : mesh.vertices) {
            const double d = std::hypot(v.x - g.centre.x(), v.y - g.centre.y());
            QVERIFY2(d >= g.hole - 1 && d <= g.outer + 1, qPrintable(QString::number(d)));
        }
        // The fill's opaque core carries the palette colour, premultiplied at full opacity.
        const RgbColor colour = SunColor::color(arcs.front().position, arcs.front().kind, 0, false, true);
        RingMesh hover;
        buildRingMesh({arcs.front()}, g, false, true, 1, hover);
        bool found = false;
        for (const RingVertex& v : hover.vertices)
            found |= v.a == 255 && v.r == static_cast<uint8_t>(colour.red * 255 + 0.5) &&
                     v.g == static_cast<uint8_t>(colour.green * 255 + 0.5);
        QVERIFY(found);
    }

    void centreLabel_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("hover");  // "" for none
        QTest::addColumn<QString>("title");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("note");

        QTest::newRow("root") << "/"
                              << ""
                              << "Disk" << qint64(10000) << "click a ring";
        QTest::newRow("three levels down") << "/U/ann/Lib"
                                           << ""
                                           << "Lib" << qint64(800) << "↑ click to go back";
        QTest::newRow("hovering half the disk") << "/"
                                                << "/U"
                                                << "U" << qint64(5000) << "50% of disk";
        QTest::newRow("hovering inside a folder") << "/U/ann/Lib"
                                                  << "/U/ann/Lib/Caches"
                                                  << "Caches" << qint64(600) << "75% of Lib";
        QTest::newRow("hovering the folded items") << "/U/ann/Lib"
                                                   << "smaller"
                                                   << "Smaller items" << qint64(200) << "25% of Lib";
        QTest::newRow("hovering the volume") << "/U"
                                             << "root"
                                             << "Disk" << qint64(10000) << "200% of U";
    }

    void centreLabel() {
        QFETCH(QString, focus);
        QFETCH(QString, hover);
        QFETCH(QString, title);
        QFETCH(qint64, size);
        QFETCH(QString, note);
        DiskNode smaller = node("", 200, Kind::smaller);
        const SunburstLayout layout(folder(
            "/", {folder("U", {folder("ann", {folder("Lib", {node("Caches", 600), smaller}), node("x", 200)}),
                               node("y", 4000)}),
                  node("V", 5000)}));
        const int32_t f = layout.indexOf(focus.toStdString());
        std::optional<int32_t> h;
        if (hover == QLatin1String("smaller"))
            h = layout.count() - 4;  // Lib's folded items, after Caches
        else if (hover == QLatin1String("root"))
            h = 0;
        else if (!hover.isEmpty())
            h = layout.indexOf(hover.toStdString());
        if (hover == QLatin1String("smaller"))
            QCOMPARE(layout.arcs()[static_cast<size_t>(*h)].kind, Kind::smaller);
        const RingCenterLabel label = ringCenterLabel(layout, f, h, QStringLiteral("Disk"));
        QCOMPARE(label.title, title);
        QCOMPARE(label.size, bytes(size));
        QCOMPARE(label.note, note);
    }

    void centreLabelClampsAStaleHover() {
        const SunburstLayout layout = small();
        const RingCenterLabel label = ringCenterLabel(layout, 0, 500, QStringLiteral("Disk"));
        QCOMPARE(label.title, QStringLiteral("D"));  // the last arc
        const RingCenterFonts fonts = RingCenterFonts::of(920);
        QCOMPARE(fonts.title, 20.0);
        // The hole's diameter (0.25 x (920 / 2 - 4) x 2 = 228) less the margin.
        QCOMPARE(fonts.width, 216.0);
        QCOMPARE(RingCenterFonts::of(300).note, 10.0);
    }

    // --- The squarified layout ---

    void squarify_data() {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QRectF>("area");
        QTest::addColumn<QList<QRectF>>("expected");

        QTest::newRow("the classic example") << QList<double>{6, 6, 4, 3, 2, 2, 1} << QRectF(0, 0, 6, 4)
                                             << QList<QRectF>{{0, 0, 3, 2},
                                                              {0, 2, 3, 2},
                                                              {3, 0, 12.0 / 7, 7.0 / 3},
                                                              {3 + 12.0 / 7, 0, 9.0 / 7, 7.0 / 3},
                                                              {3, 7.0 / 3, 1.2, 5.0 / 3},
                                                              {4.2, 7.0 / 3, 1.2, 5.0 / 3},
                                                              {5.4, 7.0 / 3, 0.6, 5.0 / 3}};
        QTest::newRow("two equal values: one column")
            << QList<double>{1, 1} << QRectF(0, 0, 2, 2) << QList<QRectF>{{0, 0, 2, 1}, {0, 1, 2, 1}};
        QTest::newRow("one value fills the rectangle")
            << QList<double>{7} << QRectF(10, 20, 30, 5) << QList<QRectF>{{10, 20, 30, 5}};
        QTest::newRow("nothing") << QList<double>{} << QRectF(0, 0, 6, 4) << QList<QRectF>{};
        QTest::newRow("values summing to 0")
            << QList<double>{0, 0} << QRectF(0, 0, 6, 4) << QList<QRectF>{QRectF(), QRectF()};
        QTest::newRow("no width") << QList<double>{3, 1} << QRectF(0, 0, 0, 4)
                                  << QList<QRectF>{QRectF(), QRectF()};
        QTest::newRow("no height") << QList<double>{3} << QRectF(5, 5, 4, 0) << QList<QRectF>{QRectF()};
    }

    void squarify() {
        QFETCH(QList<double>, values);
        QFETCH(QRectF, area);
        QFETCH(QList<QRectF>, expected);
        const std::vector<QRectF> got =
            Squarify::layout(std::vector<double>(values.begin(), values.end()), area);
        QCOMPARE(got.size(), static_cast<size_t>(expected.size()));
        for (qsizetype i = 0; i < expected.size(); ++i)
            QVERIFY2(near(got[static_cast<size_t>(i)], expected[i]),
                     qPrintable(QStringLiteral("%1: %2 for %3")
                                    .arg(i)
                                    .arg(rectText(got[static_cast<size_t>(i)]), rectText(expected[i]))));
    }

    // --- Blocks ---

    void tilesAndTheirColours() {
        // 200 children: the 160 largest become tiles, largest first, laid out inside a 2-point margin.
        std::vector<DiskNode> children;
        for (int k = 0; k < 200; ++k) children.push_back(node("c" + std::to_string(k), 1000 - k));
        children.push_back(node("empty", 0));
        const SunburstLayout layout(folder("/", std::move(children)));
        const std::vector<BlockTile> tiles = blockTiles(layout, 0, QSizeF(800, 600), false);
        QCOMPARE(tiles.size(), size_t(160));
        QCOMPARE(tiles.front().index, layout.indexOf("/c0"));
        QCOMPARE(tiles.back().index, layout.indexOf("/c159"));
        double area = 0;
        for (const BlockTile& tile : tiles) {
            QVERIFY(QRectF(2, 2, 796, 596).adjusted(-1e-9, -1e-9, 1e-9, 1e-9).contains(tile.rect));
            area += tile.rect.width() * tile.rect.height();
        }
        QVERIFY(std::abs(area - 796.0 * 596) < 1e-3);
        // Rank 1 sits at 3/9 x 0.8464 on the wheel; rank 10 repeats rank 0.
        QCOMPARE(tiles[1].color, qColor(SunColor::color(3.0 / 9 * 0.8464, Kind::folder, 0, false, false)));
        QCOMPARE(tiles[10].color, tiles[0].color);
        QCOMPARE(blockTiles(layout, 0, QSizeF(800, 600), true)[0].color,
                 qColor(SunColor::color(0, Kind::folder, 0, true, false)));
        // A focus without children of size above 0 has no tiles.
        QVERIFY(blockTiles(layout, layout.indexOf("/c3"), QSizeF(800, 600), false).empty());
    }

    void drawPlanThresholds() {
        // Hand-placed tiles over one layout: a folder with grandchildren, a file, the folded items.
        std::vector<DiskNode> grand;
        grand.push_back(node("g-big", 900));
        grand.push_back(node("g-small", 100));
        const SunburstLayout layout(folder(
            "/", {folder("F", std::move(grand)), node("G", 500, Kind::file), node("", 200, Kind::smaller)}));
        const int32_t f = layout.indexOf("/F"), g = layout.indexOf("/G"), s = layout.count() - 1;
        BlockTileCache cache;
        auto plan = [&](int32_t index, QRectF rect) {
            const std::vector<BlockTile> tiles{{index, rect, QColor(Qt::red)}};
            BlockDrawPlan result = blockDrawPlan(layout, tiles, cache);
            cache.clear();
            return result;
        };

        // Inset to 1 point or less: not drawn.
        QVERIFY(plan(f, QRectF(0, 0, 4, 400)).tiles.empty());
        // 80 x 50 inside its inset: labels but no header band, so the name sits over the blocks.
        BlockDrawPlan p = plan(f, QRectF(0, 0, 83, 53));
        QCOMPARE(p.tiles.size(), size_t(1));
        QCOMPARE(p.tiles[0].shape.rect, QRectF(1.5, 1.5, 80, 50));
        QCOMPARE(p.tiles[0].shape.radius, 8.0);
        QVERIFY(!p.tiles[0].blocks.empty());
        QCOMPARE(p.tiles[0].blocks[0].rect.y(), 1.5 + 3 + 1);  // no band: the blocks start at the top
        QCOMPARE(p.tiles[0].labels.size(), size_t(2));
        QCOMPARE(p.tiles[0].labels[0].text, QStringLiteral("F"));
        QCOMPARE(p.tiles[0].labels[0].rect, QRectF(9.5, 6.5, 64, 16));
        QCOMPARE(p.tiles[0].labels[1].text, bytes(1000));
        // 100 x 100: a 34-point band above the blocks; the big block carries labels, the small one not.
        p = plan(f, QRectF(0, 0, 203, 103));
        QCOMPARE(p.tiles[0].blocks[0].rect.y(), 1.5 + 34 + 3 + 1);
        QCOMPARE(p.tiles[0].blocks[0].labels.size(), size_t(2));
        QCOMPARE(p.tiles[0].blocks[0].labels[0].text, QStringLiteral("g-big"));
        QVERIFY(p.tiles[0].blocks[1].labels.empty());
        // 70 wide: no labels (the tests are strict); a file never shows blocks.
        QVERIFY(plan(f, QRectF(0, 0, 73, 203)).tiles[0].labels.empty());
        p = plan(g, QRectF(0, 0, 400, 300));
        QVERIFY(p.tiles[0].blocks.empty());
        QCOMPARE(p.tiles[0].labels[0].text, QStringLiteral("G"));
        // The folded items are named.
        QCOMPARE(plan(s, QRectF(0, 0, 400, 300)).tiles[0].labels[0].text, QStringLiteral("Smaller items"));
        // A small corner radius for a narrow tile: a quarter of its shorter side.
        QCOMPARE(plan(g, QRectF(0, 0, 23, 300)).tiles[0].shape.radius, 5.0);
    }

    void tileHitAndOutline() {
        const SunburstLayout layout(folder("/", {node("a", 3), node("", 1, Kind::smaller)}));
        const std::vector<BlockTile> tiles{{1, QRectF(0, 0, 10, 10), Qt::red},
                                           {2, QRectF(10, 0, 4, 4), Qt::blue}};
        QCOMPARE(blockAt(tiles, QPointF(0, 0)), std::optional<int32_t>(1));   // minimum edges are inside
        QCOMPARE(blockAt(tiles, QPointF(10, 5)), std::nullopt);               // maximum edges outside
        QCOMPARE(blockAt(tiles, QPointF(10, 0)), std::optional<int32_t>(2));  // a tile too small to draw
        QCOMPARE(blockAt({}, QPointF(1, 1)), std::nullopt);

        const auto outline = blockOutline(layout, tiles, 1);
        QVERIFY(outline);
        QCOMPARE(outline->rect, QRectF(1.5, 1.5, 7, 7));
        QCOMPARE(outline->radius, 1.75);
        QCOMPARE(outline->tooltip, QStringLiteral("a — %1").arg(bytes(3)));
        // The folded-away items are named in the tooltip as on their tile.
        QCOMPARE(blockOutline(layout, tiles, 2)->tooltip, QStringLiteral("Smaller items — %1").arg(bytes(1)));
        QVERIFY(!blockOutline(layout, tiles, 0));
        QVERIFY(!blockOutline(layout, tiles, std::nullopt));
    }

    void tileCache() {
        const SunburstLayout layout(folder("/", {folder("a", {node("a1", 5), node("a2", 5)}), node("b", 3)}));
        BlockTileCache cache;
        cache.tiles(layout, 0, QSizeF(400, 300), false);
        const auto& grand = cache.grand(layout, 1, QRectF(0, 0, 100, 100));
        QCOMPARE(grand.size(), size_t(2));
        cache.tiles(layout, 0, QSizeF(400, 300), false);
        QCOMPARE(cache.layouts(), 1);
        // The memo answers for the same tile whatever rectangle is asked for, until the tiles change.
        QCOMPARE(cache.grand(layout, 1, QRectF(0, 0, 10, 10))[0].rect, QRectF(0, 0, 100, 50));
        cache.tiles(layout, 0, QSizeF(400, 301), false);
        QCOMPARE(cache.layouts(), 2);
        QCOMPARE(cache.grand(layout, 1, QRectF(0, 0, 10, 10))[0].rect, QRectF(0, 0, 10, 5));
        cache.tiles(layout, 0, QSizeF(400, 301), true);
        QCOMPARE(cache.layouts(), 3);
        // Another layout (another stamp) with the same focus, size and scheme is laid out again.
        const SunburstLayout rescanned(folder("/", {node("a", 9), node("b", 3)}));
        QCOMPARE(cache.tiles(rescanned, 0, QSizeF(400, 301), true).size(), size_t(2));
        QCOMPARE(cache.layouts(), 4);
    }

    // --- The header ---

    void header() {
        const SunburstLayout layout(folder(
            "/",
            {folder("Users", {folder("ann", {folder("Library", {node("Caches", 600)}), node("x", 400)})}),
             node("other", 9000)}));
        MapHeader root = mapHeader(layout, 0, QStringLiteral("Macintosh HD"));
        QCOMPARE(root.chips.size(), size_t(1));
        QCOMPARE(root.chips[0].title, QStringLiteral("Macintosh HD"));
        QCOMPARE(root.chips[0].symbol, QStringLiteral("internaldrive.fill"));
        QVERIFY(root.chips[0].current);
        QCOMPARE(root.chips[0].tooltip, QStringLiteral("Macintosh HD"));
        QCOMPARE(root.title, QStringLiteral("Macintosh HD"));
        QCOMPARE(root.size, bytes(10000));
        QVERIFY(root.share.isEmpty());
        QVERIFY(!root.folderActions);

        MapHeader deep = mapHeader(layout, layout.indexOf("/Users/ann/Library"), QStringLiteral("Disk"));
        QStringList titles, symbols, tips;
        int current = 0;
        for (const MapChip& chip : deep.chips) {
            titles << chip.title;
            symbols << chip.symbol;
            tips << chip.tooltip;
            current += chip.current;
        }
        QCOMPARE(titles, (QStringList{"Disk", "Users", "ann", "Library"}));
        QCOMPARE(symbols, (QStringList{"internaldrive.fill", "folder", "folder", "folder.fill"}));
        QCOMPARE(tips, (QStringList{"Go to Disk", "Go to Users", "Go to ann", "Library"}));
        QCOMPARE(current, 1);
        QVERIFY(deep.chips.back().current);
        QCOMPARE(deep.chips.front().index, 0);
        QCOMPARE(deep.title, QStringLiteral("Library"));
        QCOMPARE(deep.share, QStringLiteral("6% of everything scanned"));
        QVERIFY(deep.folderActions);

        QVERIFY(MapHeader::compact(899));
        QVERIFY(!MapHeader::compact(900));
    }

    void shareOfEverythingScanned_data() {
        QTest::addColumn<qint64>("part");
        QTest::addColumn<QString>("share");
        QTest::newRow("half") << qint64(500) << "50% of everything scanned";
        QTest::newRow("0.5 % rounds up") << qint64(5) << "1% of everything scanned";
        QTest::newRow("0.4 % rounds down") << qint64(4) << "0% of everything scanned";
        QTest::newRow("all of it") << qint64(1000) << "100% of everything scanned";
    }

    void shareOfEverythingScanned() {
        QFETCH(qint64, part);
        QFETCH(QString, share);
        const SunburstLayout layout(folder("/", {folder("f", {node("x", part)}), node("rest", 1000 - part)}));
        QCOMPARE(mapHeader(layout, 1, QStringLiteral("Disk")).share, share);
    }

    // --- The child rows ---

    void childRows() {
        DiskNode smaller = node("", 1, Kind::smaller);
        const SunburstLayout layout(folder("/", {node("A", 5), folder("B", {node("b", 9)}),
                                                 node("C", 9, Kind::file), node("Z", 0), smaller}));
        const MapChildRows rows = mapChildRows(layout, 0, MapMode::rings, false);
        QStringList names;
        QList<double> fractions;
        for (const MapChildRow& row : rows.rows) {
            names << row.name;
            fractions << row.fraction;
        }
        // Larger first, equal sizes in tree order; the folded items are named; nothing is left out.
        QCOMPARE(names, (QStringList{"B", "C", "A", "Smaller items", "Z"}));
        QCOMPARE(fractions[0], 1.0);
        QCOMPARE(fractions[1], 1.0);
        QCOMPARE(fractions[2], 5.0 / 9);
        QCOMPARE(rows.count, int64_t(5));
        QCOMPARE(rows.maxSize, int64_t(9));
        QCOMPARE(childBarWidth(fractions[4], 200), 3.0);  // a child of size 0 still shows a sliver
        QCOMPARE(childBarWidth(fractions[2], 180), 100.0);

        const MapChildRow& b = rows.rows[0];
        const MapChildRow& c = rows.rows[1];
        const MapChildRow& s = rows.rows[3];
        QVERIFY(b.opens && !b.isFile && b.hasMenu);
        QCOMPARE(b.symbol, QStringLiteral("folder.fill"));
        QVERIFY(!c.opens && c.isFile && c.hasMenu);
        QCOMPARE(c.symbol, QStringLiteral("doc.fill"));
        QVERIFY(!s.opens && !s.isFile && !s.hasMenu);
        QCOMPARE(s.symbol, QStringLiteral("ellipsis.circle.fill"));
        QCOMPARE(b.accessibleName, QStringLiteral("B, %1").arg(bytes(9)));

        // A focus without children: no rows, and a widest bar of 1.
        const MapChildRows none = mapChildRows(layout, layout.indexOf("/A"), MapMode::rings, false);
        QVERIFY(none.rows.empty());
        QCOMPARE(none.count, int64_t(0));
        QCOMPARE(none.maxSize, int64_t(1));
    }

    void childRowColours() {
        // 170 children: in the rings by position; outside the rings by rank among the 160 largest, the
        // others by position again.
        std::vector<DiskNode> children;
        for (int k = 0; k < 170; ++k) children.push_back(node("c" + std::to_string(k), 1000 - k));
        const SunburstLayout layout(folder("/", std::move(children)));
        const auto& arcs = layout.arcs();
        const MapChildRows rings = mapChildRows(layout, 0, MapMode::rings, true);
        const MapChildRows blocks = mapChildRows(layout, 0, MapMode::blocks, true);
        const MapChildRows city = mapChildRows(layout, 0, MapMode::city, true);
        const auto position = [&](const MapChildRow& row, bool dark) {
            return qColor(
                SunColor::color(SunColor::anglePosition(arcs[static_cast<size_t>(row.index)], arcs[0]),
                                Kind::folder, 0, dark, false));
        };
        QCOMPARE(rings.rows[1].color, position(rings.rows[1], true));
        QCOMPARE(blocks.rows[1].color,
                 qColor(SunColor::color(SunColor::rankPosition(1), Kind::folder, 0, true, false)));
        // The city colours with the light rules in either scheme.
        QCOMPARE(city.rows[1].color,
                 qColor(SunColor::color(SunColor::rankPosition(1), Kind::folder, 0, false, false)));
        QCOMPARE(blocks.rows[10].color, blocks.rows[0].color);
        QCOMPARE(blocks.rows[165].color, position(blocks.rows[165], true));
    }

    void manyChildren() {
        std::vector<DiskNode> children;
        for (int k = 0; k < 4000; ++k) children.push_back(node("c" + std::to_string(k), 1 + k % 97));
        const SunburstLayout layout(folder("/", std::move(children)));
        const MapChildRows rows = mapChildRows(layout, 0, MapMode::rings, false);
        QCOMPARE(rows.count, int64_t(4000));
        QCOMPARE(rows.rows.size(), MapChildRows::kMaxRows);
        for (size_t k = 1; k < rows.rows.size(); ++k)
            QVERIFY(layout.arcs()[static_cast<size_t>(rows.rows[k - 1].index)].size >=
                    layout.arcs()[static_cast<size_t>(rows.rows[k].index)].size);
    }

    void childModel() {
        const SunburstLayout layout(folder("/", {node("A", 5), node("B", 9), node("C", 9)}));
        MapChildModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setRows(mapChildRows(layout, 0, MapMode::rings, false));
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.countText(), QStringLiteral("3 items"));
        const int b = layout.indexOf("/B"), c = layout.indexOf("/C");
        QCOMPARE(model.data(model.index(0), MapChildModel::ArcIndexRole).toInt(), b);

        // Hovering changes the highlight role of the rows it concerns, and nothing else.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        model.setHighlight(b, std::nullopt);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed[0][0].toModelIndex().row(), 0);
        QCOMPARE(changed[0][2].value<QList<int>>(), QList<int>{MapChildModel::HighlightedRole});
        model.setHighlight(c, std::nullopt);
        QCOMPARE(changed.size(), 3);
        model.setHighlight(c, std::nullopt);
        QCOMPARE(changed.size(), 3);
        // The selected row stays highlighted whatever is hovered.
        model.setHighlight(b, c);
        QVERIFY(model.data(model.index(0), MapChildModel::HighlightedRole).toBool());
        QVERIFY(model.data(model.index(1), MapChildModel::HighlightedRole).toBool());
        QVERIFY(!model.data(model.index(2), MapChildModel::HighlightedRole).toBool());
        QCOMPARE(resets.size(), 0);
    }

    // --- Accessibility ---

    void accessibleElement() {
        std::vector<DiskNode> children;
        for (int k = 0; k < 38; ++k)
            children.push_back(folder("f" + std::to_string(k), {node("x", 100 + k)}));
        children.push_back(node("leaf", 5000));
        children.push_back(node("", 4000, Kind::smaller));
        const SunburstLayout layout(folder("/", {folder("Library", std::move(children))}));
        const int32_t library = layout.indexOf("/Library");

        const MapAccessibility access = mapAccessibility(layout, library);
        QCOMPARE(access.label, QStringLiteral("Disk map of Library, %1").arg(bytes(layout.arcs()[1].size)));
        QCOMPARE(access.hint, QStringLiteral("Contains 40 items, biggest first."));
        QCOMPARE(access.children.size(), size_t(25));
        QCOMPARE(access.children[0].label, QStringLiteral("leaf, %1").arg(bytes(5000)));
        QVERIFY(!access.children[0].enabled);
        QVERIFY(access.children[0].hint.isEmpty());
        QCOMPARE(access.children[1].label, QStringLiteral("Smaller items, %1").arg(bytes(4000)));
        QCOMPARE(access.children[2].label, QStringLiteral("f37, %1").arg(bytes(137)));
        QVERIFY(access.children[2].enabled);
        QCOMPARE(access.children[2].hint, QStringLiteral("Opens this folder on the map"));

        const MapAccessibility root = mapAccessibility(layout, 0);
        QCOMPARE(root.label, QStringLiteral("Disk map of your disk, %1").arg(bytes(layout.arcs()[0].size)));
        QCOMPARE(root.hint, QStringLiteral("Contains 1 items, biggest first."));
        const MapAccessibility leaf = mapAccessibility(layout, layout.indexOf("/Library/leaf"));
        QVERIFY(leaf.hint.isEmpty());
        QVERIFY(leaf.children.empty());
    }
};

CORVALEN_APP_TEST(MapGeometryTest)
}  // namespace map_geometry_test

#include "map_geometry_test.moc"
