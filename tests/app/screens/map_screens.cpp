// The Disk Map over the page fixture: the rings at the root, three levels down with a hovered arc and its
// share, the blocks with their labels and grandchild blocks, the header at 880 points wide, the child list
// with its bars, and the page at the smallest window size.
#include <QQuickItem>

#include "pages/map_navigator.h"
#include "screens/page_scenes.h"

namespace map_screens {

using namespace corvalen;
using namespace corvalen::testing;

MapNavigator* navigatorOf(PageFixture& f) {
    QQuickItem* page = f.visibleItem(QStringLiteral("page.map"));
    return page ? page->findChild<MapNavigator*>(QStringLiteral("mapNavigator")) : nullptr;
}

// The map shown and its layout adopted.
MapNavigator* openMap(PageShot& shot, PageFixture& f, QSize size = PageShot::kDefaultSize) {
    if (!shot.open(f, QStringLiteral("map"), size)) return nullptr;
    MapNavigator* navigator = navigatorOf(f);
    if (!shot.waitFor([&] { return navigator && navigator->hasLayout(); }, QStringLiteral("the map's layout")))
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
    navigator->setHoverIndex(largestChild(navigator));
    shot.settle(f, 400);
    shot.save(f, QStringLiteral("rings-hover"));

    // Deeper still: the list's bars of a folder of many sizes.
    focusOn(shot, f, navigator, f.path("Library/Caches"));
    shot.save(f, QStringLiteral("children"));
}

void blocks(PageShot& shot) {
    PageFixture f;
    MapNavigator* navigator = openMap(shot, f);
    if (!navigator) return;
    navigator->setModeText(QStringLiteral("blocks"));
    focusOn(shot, f, navigator, f.home);
    shot.save(f, QStringLiteral("blocks"));
    navigator->setHoverIndex(largestChild(navigator));
    shot.settle(f);
    shot.save(f, QStringLiteral("blocks-hover"));
    navigator->setModeText(QStringLiteral("city"));
    shot.settle(f);
    shot.save(f, QStringLiteral("city"));
}

void narrow(PageShot& shot) {
    PageFixture f;
    MapNavigator* navigator = openMap(shot, f);
    if (!navigator) return;
    focusOn(shot, f, navigator, f.path("Library/Caches"));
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

CORVALEN_PAGE_SCENE("map", rings)
CORVALEN_PAGE_SCENE("map-blocks", blocks)
CORVALEN_PAGE_SCENE("map-narrow", narrow)

}  // namespace map_screens
