// The Disk Map's 3D city on hand-made layouts: heights, footprints, labels, colours in both appearances,
// the box limit and an empty focus, the accent's state machine, the camera's start and limits, the
// selection card's texts and buttons, and the city's list model over the page fixture (what rebuilds it,
// what only recolours, what a pick means).
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest/QtTest>

#include <cmath>
#include <numbers>

#include "map/sun_color.h"
#include "map_test_helpers.h"
#include "pages/map_city.h"
#include "pages/map_navigator.h"
#include "pages/map_values.h"
#include "support/app_test.h"
#include "support/page_fixture.h"
#include "support/size_text.h"

// Checks the 3D city from its pure functions up to its list model. The early tests feed small
// hand-made layouts or plain numbers to the height, footprint, label, scene, highlight, camera and
// card functions, mostly as data tables whose last columns hold the expected result. The last test
// puts a navigator and the city's model on the page fixture and follows one selection through
// recolouring, picking, an appearance change and a zoom; its steps build on one another, so their
// order matters. The declaration here lets a camera orbit be a column of such a table, and it has
// to stand outside any namespace.
Q_DECLARE_METATYPE(corvalen::CityCamera::Orbit)

using namespace corvalen;
using namespace corvalen::testing;

namespace map_city_test {

using Kind = DiskNode::Kind;

using map_helpers::folder;
using map_helpers::node;

// root: Projects (two files), a long-named file, the smaller items, an empty folder, Zero (a folder of
// empty files).
SunburstLayout city() {
    // The sizes are chosen for round shares: 5000 + 3000 + 2000 make a root of 10000, and the two
    // entries of size 0 add nothing. The scene and card tests rely on these numbers, so a change
    // here moves their expected heights, order and percentages.
    return SunburstLayout(folder(
        "/", {folder("Projects", {node("a.bin", 4000, Kind::file), node("b.bin", 1000, Kind::file)}),
              node("a-name-of-exactly-thirty-chars", 3000, Kind::file), node("smaller", 2000, Kind::smaller),
              node("Empty", 0), folder("Zero", {node("z1", 0, Kind::file), node("z2", 0, Kind::file)})}));
}

// A folder of `count` children of falling sizes.
SunburstLayout wide(int count) {
    // Sizes fall by one from 1000, so no two children tie and all stay above 0 as long as count is
    // at most 1000; 120 children end at 881.
    std::vector<DiskNode> children;
    for (int i = 0; i < count; ++i) children.push_back(node("f" + std::to_string(i), 1000 - i, Kind::file));
    return SunburstLayout(folder("/", std::move(children)));
}

// The arc at `path`; the node of small items is found by its kind (paths never lead to it).
int32_t arcAt(const SunburstLayout& layout, const QString& path) {
    // "/smaller" is a marker of these tests, not a path the layout knows, so it must not reach
    // indexOf.
    if (path != QStringLiteral("/smaller")) return layout.indexOf(path.toStdString());
    for (int32_t i = 0; i < layout.count(); ++i)
        if (layout.arcs()[static_cast<size_t>(i)].kind == Kind::smaller) return i;
    // An index outside the layout, as for a layout without a node of small items.
    return -1;
}

// The pointer goes into scene.boxes, so it holds only while that scene lives unchanged. Null means
// the arc stands nowhere in the city, as an empty child does; callers check before they read
// through it.
const CityBox* boxOf(const CityScene& scene, int32_t index) {
    for (const auto& box : scene.boxes)
        if (box.index == index) return &box;
    return nullptr;
}

// Qt Test runs the private slots; a slot whose name ends in _data fills the table for the slot of
// the same name without the ending, which then runs once for each row and reads its columns with
// QFETCH.
class MapCityTest : public QObject {
    Q_OBJECT

  private slots:
    // The expected heights fit 0.015 + 0.42 * sqrt(size / largest). For 1e4 of 1e6 the ratio is
    // 0.01 and its root 0.1, which gives 0.015 + 0.042 = 0.057. An empty item keeps the base of
    // 0.015, and the largest reaches 0.435.
    void heightsAndFootprints_data() {
        QTest::addColumn<double>("size");
        QTest::addColumn<double>("largest");
        QTest::addColumn<double>("height");
        QTest::newRow("the largest") << 1e6 << 1e6 << 0.435;
        QTest::newRow("1 % of the largest") << 1e4 << 1e6 << 0.057;
        QTest::newRow("empty") << 0.0 << 1e6 << 0.015;
        // A largest of 0 would divide by zero; counted as 1 it makes the ratio 1 / 1, hence the
        // full height.
        QTest::newRow("no largest counts as 1") << 1.0 << 0.0 << 0.435;
    }
    void heightsAndFootprints() {
        QFETCH(double, size);
        QFETCH(double, largest);
        QFETCH(double, height);
        // The table holds doubles so that sizes can be written as 1e6; the function takes whole
        // bytes. The tolerance absorbs floating-point rounding.
        QVERIFY(std::abs(cityHeight(static_cast<int64_t>(size), static_cast<int64_t>(largest)) - height) <
                1e-9);
    }

    // A box is its cell less a gap of 0.008 but never thinner than 0.004: 0.5 gives 0.492 and
    // 0.012 gives exactly 0.004. A cell of 0.001 would come out negative without that floor.
    void footprints_data() {
        QTest::addColumn<double>("side");
        QTest::addColumn<double>("footprint");
        QTest::newRow("a 0.012 cell") << 0.012 << 0.004;
        QTest::newRow("thinner still") << 0.001 << 0.004;
        QTest::newRow("a wide cell keeps a gap") << 0.5 << 0.492;
    }
    void footprints() {
        QFETCH(double, side);
        QFETCH(double, footprint);
        QVERIFY(std::abs(cityFootprint(side) - footprint) < 1e-12);
    }

    // A label needs a rank from 0 to 5 and a width above 0.12. The rows sit right at both limits:
    // rank 5 passes and 6 fails, 0.121 passes and 0.12 itself fails.
    void labels_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("rank");
        QTest::addColumn<double>("width");
        QTest::addColumn<QString>("label");
        const QString thirty = QStringLiteral("a-name-of-exactly-thirty-chars");
        QTest::newRow("30 characters cut to 22")
            << thirty << int(Kind::folder) << 0 << 0.3 << thirty.left(22);
        QTest::newRow("rank 5 wide enough") << "Music" << int(Kind::folder) << 5 << 0.121 << "Music";
        QTest::newRow("rank 6") << "Music" << int(Kind::folder) << 6 << 0.5 << "";
        QTest::newRow("exactly 0.12 wide") << "Music" << int(Kind::folder) << 0 << 0.12 << "";
        // The text comes from the kind here, not from the node's name.
        QTest::newRow("smaller items") << "smaller" << int(Kind::smaller) << 1 << 0.3 << "Smaller items";
        // The limit counts characters, not UTF-16 units. The name is 21 letters and two emoji of
        // two units each; a plain left(22) would keep half of the first emoji, while the expected
        // label keeps it whole and is 23 units long.
        QTest::newRow("no pair cut in half")
            << QStringLiteral("%1%2").arg(QString(21, QLatin1Char('x')),
                                          QStringLiteral("\U0001F600\U0001F600"))
            << int(Kind::file) << 0 << 0.3 << QString(21, QLatin1Char('x')) + QStringLiteral("\U0001F600");
    }
    void labels() {
        QFETCH(QString, name);
        QFETCH(int, kind);
        QFETCH(int, rank);
        QFETCH(double, width);
        QFETCH(QString, label);
        const SunburstLayout layout(folder("/", {node(name.toStdString(), 10, static_cast<Kind>(kind))}));
        // Arc 0 is the root, so its only child is arc 1. Rank and width are passed in by hand,
        // which tests the label rule apart from any placement of boxes.
        QCOMPARE(cityLabel(layout.arcs()[1], rank, width), label);
    }

    void sceneOfAFocus() {
        const SunburstLayout layout = city();
        const CityScene light = cityScene(layout, 0, false);
        const CityScene dark = cityScene(layout, 0, true);

        // Children of size 0 stand nowhere; the rest largest first, in the unit square around the origin.
        QCOMPARE(light.boxes.size(), size_t(3));
        // Projects is the largest child with 5000, so it comes first, ahead of 3000 and 2000.
        QCOMPARE(light.boxes[0].index, layout.indexOf("/Projects"));
        for (const auto& box : light.boxes) {
            // x and z are the middle of a box, so half its width or length is taken off and added
            // to reach its edges.
            QVERIFY(box.x - box.width / 2 >= -0.5 && box.x + box.width / 2 <= 0.5);
            QVERIFY(box.z - box.length / 2 >= -0.5 && box.z + box.length / 2 <= 0.5);
        }
        // Heights are measured against the largest child of the focus, not the focus itself: 5000
        // / 5000 gives the full 0.435, where 5000 / 10000 would give less.
        QVERIFY(std::abs(light.boxes[0].height - 0.435) < 1e-12);
        QCOMPARE(light.boxes[1].label, QStringLiteral("a-name-of-exactly-thir"));

        // Boxes keep their colours across appearances; the smaller items are the light grey in both.
        const RgbColor grey = SunColor::color(0, Kind::smaller, 0, false, false);
        const int32_t smaller = arcAt(layout, QStringLiteral("/smaller"));
        // Both pointers are checked first because the next two lines read through them.
        QVERIFY(boxOf(light, smaller) && boxOf(dark, smaller));
        QCOMPARE(boxOf(light, smaller)->color, qColor(grey));
        QCOMPARE(boxOf(dark, smaller)->color, qColor(grey));
        // Compares by position, so the appearance must not change the order of the boxes either.
        for (size_t i = 0; i < light.boxes.size(); ++i) QCOMPARE(dark.boxes[i].color, light.boxes[i].color);
        QVERIFY(dark.ground != light.ground);
        QVERIFY(dark.labelColor != light.labelColor);

        // A focus without children, or only empty ones, and an index outside the layout: the ground alone.
        QVERIFY(cityScene(layout, layout.indexOf("/Empty"), false).boxes.empty());
        // Zero does have children, but both are of size 0, so this is a different case from the
        // childless Empty above.
        QVERIFY(cityScene(layout, layout.indexOf("/Zero"), false).boxes.empty());
        // count() is the first index past the last arc.
        QVERIFY(cityScene(layout, layout.count(), false).boxes.empty());

        // At most 90 boxes, at most six labels.
        const SunburstLayout many = wide(120);
        const CityScene crowded = cityScene(many, 0, false);
        QCOMPARE(crowded.boxes.size(), size_t(kCityBoxLimit));
        // An upper bound and not an exact count, because a rank under six still needs the width: a
        // square with a ninetieth of the ground's area is only about 0.105 wide, under the 0.12 a
        // label asks for.
        QVERIFY(std::count_if(crowded.boxes.begin(), crowded.boxes.end(),
                              [](const CityBox& b) { return !b.label.isEmpty(); }) <= kCityLabelRanks);
    }

    // Each entry of "changed" lists the arcs whose colour has to be refreshed after the selection
    // at the same place, and "lit" is the arc that carries the accent at the end.
    void highlight_data() {
        QTest::addColumn<QList<int>>("selections");  // -1: none; 99: an arc without a box
        QTest::addColumn<QList<QList<int>>>("changed");
        QTest::addColumn<int>("lit");
        QTest::newRow("select a box") << QList<int>{1} << QList<QList<int>>{{1}} << 1;
        QTest::newRow("the same again changes nothing")
            << QList<int>{1, 1} << QList<QList<int>>{{1}, {}} << 1;
        // Moving the accent touches two boxes: 1 gets its own colour back and 2 is lit.
        QTest::newRow("another box") << QList<int>{1, 2} << QList<QList<int>>{{1}, {1, 2}} << 2;
        QTest::newRow("none") << QList<int>{1, -1} << QList<QList<int>>{{1}, {1}} << -1;
        // Step by step: 1 is lit; 99 has no box, so 1 just loses the accent; then 2 is lit alone.
        // If 1 were still remembered as lit, the last step would wrongly report it again.
        QTest::newRow("no box, then a box: no stale accent")
            << QList<int>{1, 99, 2} << QList<QList<int>>{{1}, {1}, {2}} << 2;
    }
    void highlight() {
        QFETCH(QList<int>, selections);
        QFETCH(QList<QList<int>>, changed);
        QFETCH(int, lit);
        // One object serves all the steps of a row, since what a step changes depends on what the
        // step before left lit.
        CityHighlight h;
        const auto hasBox = [](int32_t i) { return i != 99; };
        for (qsizetype step = 0; step < selections.size(); ++step) {
            const int s = selections[step];
            // The table writes "no selection" as -1, but apply takes an empty optional for it.
            const auto result = h.apply(s < 0 ? std::nullopt : std::optional<int32_t>(s), hasBox);
            QCOMPARE(QList<int>(result.begin(), result.end()), changed[step]);
        }
        QCOMPARE(h.current().value_or(-1), lit);
    }

    // The selected box stands out from its neighbours even where its own colour is the accent's blue.
    void selectionColour_data() {
        // The second column tells whether the accent may be shown as it is or has to give way to
        // another colour.
        QTest::addColumn<QColor>("own");
        QTest::addColumn<bool>("accentItself");
        QTest::newRow("the accent itself") << QColor(0x0a, 0x84, 0xff) << false;
        // This blue differs from the accent by about 0.13, 0.04 and 0.06 in red, green and blue, a
        // distance of about 0.14. That is under the 0.2 asked for below, so the plain accent would
        // not stand out.
        QTest::newRow("a near blue") << QColor(0x2a, 0x7a, 0xf0) << false;
        QTest::newRow("orange") << QColor(0xff, 0x9f, 0x0a) << true;
        QTest::newRow("grey") << QColor::fromRgbF(0.82f, 0.82f, 0.82f) << true;
    }
    void selectionColour() {
        QFETCH(QColor, own);
        QFETCH(bool, accentItself);
        const QColor accent(0x0a, 0x84, 0xff);
        const QColor shown = citySelectionColor(accent, own);
        QCOMPARE(shown == accent, accentItself);
        // Straight-line distance in RGB with channels from 0 to 1, so black and white are about
        // 1.73 apart.
        const auto distance = [](const QColor& a, const QColor& b) {
            return std::hypot(a.redF() - b.redF(), a.greenF() - b.greenF(), a.blueF() - b.blueF());
        };
        QVERIFY2(distance(shown, own) >= 0.2, qPrintable(shown.name()));
    }

    // The cut edges: a closed box whose faces all look outward, inside the box's bounds, the cuts never
    // wider than half the smallest side.
    void chamferedBoxes_data() {
        // The cut is limited to half the smallest side. The tower keeps its 0.005; the slab, 0.004
        // thick, is cut by 0.002; the last row's 3.0 becomes 0.5.
        QTest::addColumn<QVector3D>("size");
        QTest::addColumn<float>("chamfer");
        QTest::newRow("a tower") << QVector3D(0.1f, 0.435f, 0.08f) << 0.005f;
        QTest::newRow("a thin slab") << QVector3D(0.004f, 0.02f, 0.3f) << 0.005f;
        // Without a cut the triangles of the edges and corners shrink to nothing but still count
        // among the vertices.
        QTest::newRow("no cut") << QVector3D(1, 1, 1) << 0.0f;
        QTest::newRow("a cut past the middle") << QVector3D(1, 1, 1) << 3.0f;
    }
    void chamferedBoxes() {
        QFETCH(QVector3D, size);
        QFETCH(float, chamfer);
        const std::vector<chamfered_box::Vertex> vertices = chamfered_box::triangles(size, chamfer);
        // Six faces and twelve cut edges of two triangles each, and eight corners of one: 12 + 24
        // + 8 = 44. The number is the same whatever the size and the cut.
        QCOMPARE(vertices.size(), size_t(44 * 3));
        // The box is centred on the origin, so each coordinate runs from -half to half.
        const QVector3D half = size / 2;
        double volume = 0;
        for (size_t t = 0; t < vertices.size(); t += 3) {
            const QVector3D a = vertices[t].position;
            const QVector3D b = vertices[t + 1].position;
            const QVector3D c = vertices[t + 2].position;
            for (const QVector3D& p : {a, b, c})
                for (int k = 0; k < 3; ++k) QVERIFY(std::fabs(p[k]) <= half[k] + 1e-6f);
            // Counter-clockwise seen from outside: the winding agrees with the normal.
            const QVector3D turn = QVector3D::crossProduct(b - a, c - a);
            // The cross product is twice the triangle's area in length; a triangle shrunk to
            // nothing has no direction to compare and is passed over.
            if (turn.length() > 1e-9f) QVERIFY(QVector3D::dotProduct(turn, vertices[t].normal) > 0);
            // The signed volume of the tetrahedron from the origin to this triangle. Over a closed
            // surface these add up to the enclosed volume, while a triangle turned inward would
            // count against it.
            volume += QVector3D::dotProduct(a, QVector3D::crossProduct(b, c)) / 6.0;
        }
        // Closed and outward: the signed volume is the box's less what the cuts take (at most a little).
        const double full = double(size.x()) * size.y() * size.z();
        // The same limit as the mesh is expected to apply, so the bound below also fits a chamfer
        // that is too large.
        const double cut = std::min<double>(chamfer, std::min({half.x(), half.y(), half.z()}));
        // A slanted cut of depth c takes c * c / 2 for each unit of edge, and four edges run along
        // each axis, so at most 2 * c * c * (x + y + z) is lost. The factor 3 leaves some room
        // above that.
        QVERIFY2(
            volume <= full + 1e-9 && volume >= full - 3 * cut * cut * (size.x() + size.y() + size.z()) - 1e-9,
            qPrintable(QString::number(volume)));
        // Needed for the cut past the middle: there the lower bound is 1 - 3 * 0.25 * 3 = -1.25,
        // which even an inside-out mesh could meet.
        QVERIFY(volume > 0);
    }

    // Pitch is negative when looking down, so kMaxPitch is the limit near the ground and kMinPitch
    // the one near the top. A value beyond a limit becomes the limit itself.
    void camera_data() {
        QTest::addColumn<double>("distance");
        QTest::addColumn<double>("clampedDistance");
        QTest::addColumn<double>("pitch");
        QTest::addColumn<double>("clampedPitch");
        QTest::newRow("inside") << 2.0 << 2.0 << -30.0 << -30.0;
        QTest::newRow("too near, under the ground")
            << 0.1 << CityCamera::kMinDistance << 10.0 << CityCamera::kMaxPitch;
        QTest::newRow("too far, over the top")
            << 50.0 << CityCamera::kMaxDistance << -120.0 << CityCamera::kMinPitch;
    }
    void camera() {
        QFETCH(double, distance);
        QFETCH(double, clampedDistance);
        QFETCH(double, pitch);
        QFETCH(double, clampedPitch);
        QCOMPARE(CityCamera::clampDistance(distance), clampedDistance);
        QCOMPARE(CityCamera::clampPitch(pitch), clampedPitch);
    }

    // An orbit is written as pitch, yaw, distance. One key press turns by 10 degrees or tilts by
    // 5, and one zoom step takes 2 to 1.7.
    void cameraFromTheKeyboard_data() {
        using Orbit = CityCamera::Orbit;
        QTest::addColumn<int>("key");
        QTest::addColumn<Orbit>("before");
        QTest::addColumn<bool>("moves");
        QTest::addColumn<Orbit>("after");
        const Orbit mid{-30, 40, 2};
        QTest::newRow("left") << int(Qt::Key_Left) << mid << true << Orbit{-30, 30, 2};
        // 175 + 10 = 185, which is written as 185 - 360 = -175 to keep the yaw within half a turn.
        QTest::newRow("right past half a turn wraps")
            << int(Qt::Key_Right) << Orbit{-30, 175, 2} << true << Orbit{-30, -175, 2};
        QTest::newRow("up looks more from above") << int(Qt::Key_Up) << mid << true << Orbit{-35, 40, 2};
        // -7 + 5 = -2 would pass the limit, so the pitch stops at kMaxPitch; the key still counts
        // as handled.
        QTest::newRow("down stops above the ground")
            << int(Qt::Key_Down) << Orbit{-7, 40, 2} << true << Orbit{CityCamera::kMaxPitch, 40, 2};
        QTest::newRow("plus zooms in") << int(Qt::Key_Plus) << mid << true << Orbit{-30, 40, 1.7};
        QTest::newRow("= is + without shift") << int(Qt::Key_Equal) << mid << true << Orbit{-30, 40, 1.7};
        QTest::newRow("plus stops at the nearest")
            << int(Qt::Key_Plus) << Orbit{-30, 40, 0.65} << true << Orbit{-30, 40, CityCamera::kMinDistance};
        QTest::newRow("minus stops at the farthest")
            << int(Qt::Key_Minus) << Orbit{-30, 40, 5.5} << true << Orbit{-30, 40, CityCamera::kMaxDistance};
        QTest::newRow("home goes back to the start")
            << int(Qt::Key_Home) << mid << true
            << Orbit{CityCamera::startPitch(), CityCamera::startYaw(), CityCamera::startDistance()};
        // The empty orbit is only a filler: no result is expected, and the test returns before
        // comparing it.
        QTest::newRow("other keys leave it") << int(Qt::Key_Return) << mid << false << Orbit{};
    }
    void cameraFromTheKeyboard() {
        QFETCH(int, key);
        QFETCH(CityCamera::Orbit, before);
        QFETCH(bool, moves);
        QFETCH(CityCamera::Orbit, after);
        const auto next = CityCamera::afterKey(key, before);
        // An empty result means the key is not one of the camera's, which is different from a
        // camera key that has reached its limit.
        QCOMPARE(next.has_value(), moves);
        if (!next) return;
        QVERIFY2(std::abs(next->pitch - after.pitch) < 1e-9, qPrintable(QString::number(next->pitch)));
        QVERIFY2(std::abs(next->yaw - after.yaw) < 1e-9, qPrintable(QString::number(next->yaw)));
        QVERIFY2(std::abs(next->distance - after.distance) < 1e-9,
                 qPrintable(QString::number(next->distance)));
    }

    // From the target to the start is (1, 1.17, 1.5), so the distance is the root of 4.6189, about
    // 2.15, the pitch about -33 degrees and the yaw about 33.7. Turning these back into a position
    // checks all three together.
    void cameraStartsAtItsPlaceAndFitsTheShorterSide() {
        // Distance, pitch and yaw around (0, 0.08, 0) give back (1, 1.25, 1.5).
        const double d = CityCamera::startDistance();
        const double pitch = CityCamera::startPitch() * std::numbers::pi / 180;
        const double yaw = CityCamera::startYaw() * std::numbers::pi / 180;
        QVERIFY(std::abs(d * std::cos(pitch) * std::sin(yaw) - 1) < 1e-9);
        // The minus sign turns a negative pitch into a height above the target, and kTargetY is
        // added because the orbit turns around that point, not the origin.
        QVERIFY(std::abs(-d * std::sin(pitch) + CityCamera::kTargetY - 1.25) < 1e-9);
        QVERIFY(std::abs(d * std::cos(pitch) * std::cos(yaw) - 1.5) < 1e-9);
        // Strictly inside the limits, so clamping leaves the start as it is and the camera can
        // tilt both ways from it.
        QVERIFY(CityCamera::startPitch() > CityCamera::kMinPitch &&
                CityCamera::startPitch() < CityCamera::kMaxPitch);

        // Narrower than tall: the field of view applies horizontally; crossing square flips it.
        QVERIFY(CityCamera::horizontalField(400, 600));
        // A square view counts as not narrower, so only a width below the height switches the
        // field of view.
        QVERIFY(!CityCamera::horizontalField(600, 600));
        QVERIFY(!CityCamera::horizontalField(800, 600));
    }

    // The share is measured against the focus: it reads "of the disk" at the root and otherwise
    // names the focused folder. "open" and "reveal" tell which buttons the card offers.
    void selectionCard_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int64_t>("size");
        QTest::addColumn<QString>("share");
        QTest::addColumn<bool>("open");
        QTest::addColumn<bool>("reveal");
        // The root is 10000; Projects 5000 (a.bin 4000, b.bin 1000).
        QTest::newRow("folder at the root")
            << "/"
            << "/Projects"
            << "Projects" << int64_t(5000) << "50% of the disk" << true << true;
        QTest::newRow("file at the root")
            << "/"
            << "/a-name-of-exactly-thirty-chars"
            << "a-name-of-exactly-thirty-chars" << int64_t(3000) << "30% of the disk" << false << true;
        // The small items are gathered into one node with no path of their own, so there is
        // nothing to open or to reveal.
        QTest::newRow("smaller items: no buttons")
            << "/"
            << "/smaller"
            << "Smaller items" << int64_t(2000) << "20% of the disk" << false << false;
        // b.bin is 1000 of the 5000 in Projects, so 20%; against the whole disk it would be 10%.
        QTest::newRow("share cut towards zero, of the focus")
            << "/Projects"
            << "/Projects/b.bin"
            << "b.bin" << int64_t(1000) << "20% of Projects" << false << true;
        // The focus is its own selection here: 0 / 1 gives 0% instead of a division by zero.
        QTest::newRow("a focus of size 0 divides by 1")
            << "/Zero"
            << "/Zero"
            << "Zero" << int64_t(0) << "0% of Zero" << false << true;
    }
    void selectionCard() {
        QFETCH(QString, focus);
        QFETCH(QString, selected);
        QFETCH(QString, title);
        QFETCH(int64_t, size);
        QFETCH(QString, share);
        QFETCH(bool, open);
        QFETCH(bool, reveal);
        const SunburstLayout layout = city();
        const auto card = mapSelectionCard(layout, arcAt(layout, focus), arcAt(layout, selected));
        // The card is optional and is read through below, so a missing one has to end the test
        // here.
        QVERIFY(card);
        QCOMPARE(card->title, title);
        QCOMPARE(card->size, bytes(size));
        QCOMPARE(card->share, share);
        QCOMPARE(card->open, open);
        QCOMPARE(card->reveal, reveal);
    }

    void noCardOutsideTheLayout() {
        const SunburstLayout layout = city();
        // -1 and count() are the nearest indexes outside the layout on either side; -1 is also
        // what the navigator is given for no selection.
        QVERIFY(!mapSelectionCard(layout, 0, -1));
        QVERIFY(!mapSelectionCard(layout, 0, layout.count()));
    }

    void modelRebuildsOnlyForANewSceneAndRecoloursForTheSelection() {
        PageFixture f;
        QVERIFY(f.openModel());
        MapNavigator navigator;
        navigator.setModel(f.model.get());
        // The layout does not have to be there at once, so the test waits for it; the zoom on the
        // next line reads it.
        QVERIFY(QTest::qWaitFor([&] { return navigator.hasLayout(); }, kTryTimeout));
        navigator.zoom(navigator.layout()->indexOf(f.home), false);
        MapCityModel model;
        // Attached before the navigator is set, so the tester also watches the first build of the
        // rows.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setNavigator(&navigator);
        // At least two boxes are needed, as rows 0 and 1 are both selected below.
        QVERIFY(model.count() > 1);
        // Taken as the starting point, so the checks below count only the builds that come after
        // it.
        const int builds = model.builds();
        // Created after the first build so that it records only the changes made by selecting.
        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        const auto colorOf = [&](int row) {
            return model.data(model.index(row), MapCityModel::ColorRole).value<QColor>();
        };
        const auto arcOf = [&](int row) {
            return model.data(model.index(row), MapCityModel::ArcIndexRole).toInt();
        };
        // Read while nothing is selected; afterwards row 0 would give the selection colour
        // instead.
        const QColor own0 = colorOf(0);

        // Selecting a box lights it alone; the card names it; nothing is built again.
        navigator.select(arcOf(0));
        // The expected colour comes from the box's own colour as well, since a box close to the
        // accent is shown in a different one.
        QCOMPARE(colorOf(0), citySelectionColor(model.accent(), own0));
        QVERIFY(colorOf(0) != own0);
        // Black stands for no glow, so the selected box must have another colour and its neighbour
        // must stay black.
        QVERIFY(model.data(model.index(0), MapCityModel::GlowRole).value<QColor>() != QColor(Qt::black));
        QCOMPARE(model.data(model.index(1), MapCityModel::GlowRole).value<QColor>(), QColor(Qt::black));
        QCOMPARE(changes.size(), 1);
        QVERIFY(model.cardShown());
        QCOMPARE(model.cardTitle(), arcName(navigator.layout()->arcs()[static_cast<size_t>(arcOf(0))]));

        // An arc without a box (the focus itself), then another box: the first gets its colour back.
        navigator.select(navigator.focus());
        // The focus is an arc without a box, so selecting it lights nothing and just takes the
        // accent off row 0.
        QCOMPARE(colorOf(0), own0);
        const QColor own1 = colorOf(1);
        navigator.select(arcOf(1));
        QCOMPARE(colorOf(0), own0);
        QCOMPARE(colorOf(1), citySelectionColor(model.accent(), own1));
        // Three selections so far and not one build: a selection changes colours in the existing
        // rows.
        QCOMPARE(model.builds(), builds);

        // A pick means a box of this scene, nothing else.
        QObject box;
        // The property is the one difference between the two objects, so it decides whether a pick
        // means an arc. An object without it and a null pick both give -1.
        box.setProperty("arcIndex", arcOf(1));
        QObject ground;
        QCOMPARE(model.pickedArc(&box), arcOf(1));
        QCOMPARE(model.pickedArc(&ground), -1);
        QCOMPARE(model.pickedArc(nullptr), -1);

        // The appearance builds the scene again: the ground changes, the boxes keep their colours.
        const QColor ground0 = model.groundColor();
        navigator.select(-1);
        QVERIFY(!model.cardShown());
        navigator.setDark(!navigator.dark());
        // Exactly one build, even though the boxes look the same as before, because the ground's
        // colour belongs to the scene.
        QCOMPARE(model.builds(), builds + 1);
        QVERIFY(model.groundColor() != ground0);
        QCOMPARE(colorOf(0), own0);

        // A zoom builds again and drops the card with the selection.
        navigator.select(arcOf(0));
        QVERIFY(model.cardShown());
        navigator.zoom(arcOf(0), false);
        // One build for the appearance and one for this zoom; clearing and setting the selection
        // in between added none.
        QCOMPARE(model.builds(), builds + 2);
        QVERIFY(!model.cardShown());
        // The accent must go too: the new scene has other boxes, and an arc index kept from the
        // old one could light the wrong thing.
        QCOMPARE(model.highlighted(), -1);
    }
};

CORVALEN_APP_TEST(MapCityTest)
}  // namespace map_city_test

#include "map_city_test.moc"
