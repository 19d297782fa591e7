// The Disk Map over the page fixture: the rings at the root, three levels down with the pointer on an arc and
// its share, the blocks with their labels and grandchild blocks, the header at 880 points wide, the child
// list with its bars, long names in the chips, the title and the list, an empty disk, the map still being
// built, the page at the smallest window size, and the 3D city at the root, with a selected box and its
// card, in a window taller than wide, and in the smallest window.
#include <QQuickItem>
#include <QtTest/QtTest>

#include <cmath>
#include <numbers>

#include "pages/map_blocks_item.h"
#include "pages/map_city.h"
#include "pages/map_navigator.h"
#include "pages/map_test_helpers.h"
#include "screens/page_scenes.h"

namespace map_screens {

using namespace corvalen;
using namespace corvalen::testing;

using map_helpers::navigatorOf;

// The map shown and its layout adopted.
MapNavigator* openMap(PageShot& shot, PageFixture& f, QSize size = PageShot::kDefaultSize) {
    if (!shot.open(f, QStringLiteral("map"), size)) return nullptr;
    MapNavigator* navigator = navigatorOf(f);
    if (!shot.waitFor([&] { return navigator && navigator->hasLayout(); },
                      QStringLiteral("the map's layout")))
        return nullptr;
    return navigator;
}

// Zooms without animation and lets the page draw.
void focusOn(PageShot& shot, PageFixture& f, MapNavigator* navigator, const std::string& path) {
    navigator->zoom(navigator->layout()->indexOf(path), false);
    shot.settle(f, 400);
}

// The largest child of the focused folder.
int32_t largestChild(MapNavigator* navigator) {
    const auto children = navigator->layout()->sizedChildren(navigator->focus(), 1);
    return children.empty() ? -1 : children.front();
}

// Puts the real pointer on `local` of `item`, so the page hovers what is there as it would for a person.
void pointAt(PageShot& shot, PageFixture& f, QQuickItem* item, QPointF local) {
    const QPoint at = item->mapToScene(local).toPoint();
    QTest::mouseMove(f.window, at - QPoint(2, 0));
    QTest::mouseMove(f.window, at);
    shot.settle(f);
}

// The middle of a child of the focused arc in ring 1 of the rings item.
void pointAtRing(PageShot& shot, PageFixture& f, MapNavigator* navigator, int32_t child) {
    QQuickItem* rings = f.visibleItem(QStringLiteral("mapRings"));
    if (!rings || child < 0) {
        shot.fail(QStringLiteral("no rings or no child to point at"));
        return;
    }
    const auto& arc = navigator->layout()->arcs()[static_cast<size_t>(child)];
    const RingGeometry g = RingGeometry::of(rings->width(), rings->height());
    const RingWindow& w = navigator->window();
    const double angle = ((arc.x0 + arc.x1) / 2 - w.x0) / (w.x1 - w.x0) * 2 * std::numbers::pi;
    const double distance = g.hole + g.ring * 0.5;
    pointAt(shot, f, rings,
            {g.centre.x() + distance * std::sin(angle), g.centre.y() - distance * std::cos(angle)});
    if (navigator->hoverIndex() != child) shot.fail(QStringLiteral("the pointer did not hover the arc"));
}

void rings(PageShot& shot) {
    PageFixture f;
    MapNavigator* navigator = openMap(shot, f);
    if (!navigator) return;
    shot.settle(f);
    shot.save(f, QStringLiteral("rings"));

    // Three levels below the volume (the home), the pointer on its largest folder.
    const auto chain = navigator->layout()->ancestors(navigator->layout()->indexOf(f.home));
    if (chain.size() < 4) {
        shot.fail(QStringLiteral("the home is not three levels down"));
        return;
    }
    navigator->zoom(chain[3], false);
    shot.settle(f, 400);
    pointAtRing(shot, f, navigator, largestChild(navigator));
    shot.save(f, QStringLiteral("rings-hover"));

    // Deeper still: the list's bars of a folder of many sizes.
    focusOn(shot, f, navigator, f.path(".cache"));
    shot.save(f, QStringLiteral("children"));
}

void blocks(PageShot& shot) {
    PageFixture f;
    MapNavigator* navigator = openMap(shot, f);
    if (!navigator) return;
    navigator->setModeText(QStringLiteral("blocks"));
    focusOn(shot, f, navigator, f.home);
    shot.save(f, QStringLiteral("blocks"));
    auto* blocks = qobject_cast<MapBlocksItem*>(f.visibleItem(QStringLiteral("mapBlocks")));
    if (!blocks || blocks->tiles().empty()) {
        shot.fail(QStringLiteral("no tiles to point at"));
        return;
    }
    pointAt(shot, f, blocks, blocks->tiles().front().rect.center());
    shot.save(f, QStringLiteral("blocks-hover"));
    navigator->setModeText(QStringLiteral("city"));
    shot.settle(f);
    shot.save(f, QStringLiteral("city"));
}

void narrow(PageShot& shot) {
    PageFixture f;
    MapNavigator* navigator = openMap(shot, f);
    if (!navigator) return;
    focusOn(shot, f, navigator, f.path(".cache"));
    // The window made as wide as it takes for the header to be 880 points wide: compact, labels folded.
    QQuickItem* header = f.visibleItem(QStringLiteral("mapHeader"));
    for (int step = 0; header && step < 3 && header->width() != 880; ++step) {
        f.window->resize(f.window->width() + 880 - static_cast<int>(header->width()), f.window->height());
        shot.settle(f);
    }
    shot.save(f, QStringLiteral("header-880"));

    f.window->resize(PageShot::kSmallestSize);
    shot.settle(f, 400);
    shot.save(f, QStringLiteral("small"));
    navigator->setModeText(QStringLiteral("blocks"));
    shot.settle(f, 400);
    shot.save(f, QStringLiteral("small-blocks"));
}

// Folders with long names, for the chips to run out of room (the report's tree stops a few levels below
// the home, so the chain stays short).
constexpr const char* kLongChain =
    "Quarterly Reports and Presentations of the Northern Division/Final Versions Approved by the Board";

void longNames(PageShot& shot) {
    PageFixture::Options options;
    options.home = [](PageFixture& f) {
        const std::string folder = kLongChain;
        f.tree
            .file(folder + "/Appendix With Every Table And Figure Of The Year In Full Resolution.pdf",
                  2'000'000)
            .file(folder + "/Minutes of the Extraordinary General Meeting Held in the Spring.docx", 1'500'000)
            .file(folder + "/short.txt", 1'200'000);
    };
    PageFixture f(options);
    MapNavigator* navigator = openMap(shot, f, PageShot::kSmallestSize);
    if (!navigator) return;
    focusOn(shot, f, navigator, f.path(kLongChain));
    shot.save(f, QStringLiteral("long-names"));
    focusOn(shot, f, navigator, f.path(".cache"));
    navigator->setModeText(QStringLiteral("blocks"));
    shot.settle(f, 400);
    shot.save(f, QStringLiteral("long-names-blocks"));
}

// A scan that found nothing below the volume: no rings, no tiles, an empty list.
void emptyDisk(PageShot& shot) {
    PageFixture::Options options;
    options.report = [](ScanReport& report) {
        report.tree.children.clear();
        report.tree.size = 0;
    };
    PageFixture f(options);
    MapNavigator* navigator = openMap(shot, f);
    if (!navigator) return;
    shot.settle(f);
    shot.save(f, QStringLiteral("empty"));
    navigator->setModeText(QStringLiteral("blocks"));
    shot.settle(f, 400);
    shot.save(f, QStringLiteral("empty-blocks"));
    navigator->setModeText(QStringLiteral("city"));
    shot.settle(f, 600);
    shot.save(f, QStringLiteral("empty-city"));
}

// The 3D city at the root, its largest box selected with its card, then in a window taller than wide and in
// the smallest one.
void cityView(PageShot& shot) {
    PageFixture f;
    MapNavigator* navigator = openMap(shot, f);
    if (!navigator) return;
    navigator->setModeText(QStringLiteral("city"));
    shot.settle(f, 800);
    shot.save(f, QStringLiteral("city"));

    QQuickItem* view = f.visibleItem(QStringLiteral("mapCity"));
    auto* city =
        view ? view->parentItem()->findChild<MapCityModel*>(QStringLiteral("mapCityModel")) : nullptr;
    if (!city || city->count() == 0) {
        shot.fail(QStringLiteral("the city has no boxes"));
        return;
    }
    navigator->select(city->scene().boxes.front().index);
    shot.settle(f, 400);
    shot.save(f, QStringLiteral("city-selected"));

    focusOn(shot, f, navigator, f.home);
    f.window->resize(PageShot::kSmallestSize.width(), 1000);
    shot.settle(f, 600);
    shot.save(f, QStringLiteral("city-portrait"));

    // The smallest window, with a box of the home folder and its card.
    f.window->resize(PageShot::kSmallestSize);
    navigator->select(largestChild(navigator));
    shot.settle(f, 600);
    shot.save(f, QStringLiteral("city-small"));
}

CORVALEN_PAGE_SCENE("map", rings)
CORVALEN_PAGE_SCENE("map-blocks", blocks)
CORVALEN_PAGE_SCENE("map-narrow", narrow)
CORVALEN_PAGE_SCENE("map-long-names", longNames)
CORVALEN_PAGE_SCENE("map-empty", emptyDisk)
CORVALEN_PAGE_SCENE("map-city", cityView)

}  // namespace map_screens
