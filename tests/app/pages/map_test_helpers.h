// Small helpers shared by the Disk Map's tests and screenshot scenes: hand-made trees and the map page's
// navigator in a shown window.
#pragma once

#include <QQuickItem>
#include <QtTest/QtTest>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/disk_node.h"
#include "pages/map_navigator.h"
#include "support/page_fixture.h"

namespace corvalen::testing::map_helpers {

inline DiskNode node(std::string name, int64_t size, DiskNode::Kind kind = DiskNode::Kind::folder,
                     std::vector<DiskNode> children = {}) {
    return DiskNode(std::move(name), size, 1, 0, kind, std::move(children));
}

// A folder whose own size is the sum of its children's.
inline DiskNode folder(std::string name, std::vector<DiskNode> children) {
    int64_t size = 0;
    for (const auto& child : children) size += child.size;
    return node(std::move(name), size, DiskNode::Kind::folder, std::move(children));
}

// The navigator of the shown map page, or none.
inline MapNavigator* navigatorOf(PageFixture& f) {
    QQuickItem* page = f.visibleItem(QStringLiteral("page.map"));
    return page ? page->findChild<MapNavigator*>(QStringLiteral("mapNavigator")) : nullptr;
}

// Opens the window on the map page and waits for its layout: the navigator, or none when that fails.
inline MapNavigator* shownMap(PageFixture& f) {
    if (!f.open() || !f.showPage(QStringLiteral("map"))) return nullptr;
    MapNavigator* navigator = navigatorOf(f);
    if (!navigator || !QTest::qWaitFor([navigator] { return navigator->hasLayout(); }, kTryTimeout))
        return nullptr;
    return navigator;
}

}  // namespace corvalen::testing::map_helpers
