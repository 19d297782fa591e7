// Keyboard and assistive-technology checks over a shown page, shared by the tool pages' window tests.
#pragma once

#include <QAccessible>
#include <QQuickItem>
#include <QStringList>

#include "support/page_fixture.h"

namespace corvalen::testing::tool_page_keys {

// The visible controls below `root` that Tab reaches but that have no accessible name (by their object
// names, or their class where they have none).
inline QStringList unnamedControls(QQuickItem* root) {
    QStringList unnamed;
    if (!root || !root->isVisible()) return unnamed;
    if (root->activeFocusOnTab()) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(root);
        if (!accessible || accessible->text(QAccessible::Name).trimmed().isEmpty())
            unnamed.append(root->objectName().isEmpty() ? QString::fromLatin1(root->metaObject()->className())
                                                        : root->objectName());
    }
    for (QQuickItem* child : root->childItems()) unnamed += unnamedControls(child);
    return unnamed;
}

// Presses Tab until the item named `name` has the keyboard focus; false when a full round of the window's
// focus chain never reached it.
inline bool tabTo(PageFixture& f, const QString& name) {
    QQuickItem* start = nullptr;
    for (int presses = 0; presses < 500; ++presses) {
        f.key(Qt::Key_Tab);
        QQuickItem* focused = f.window->activeFocusItem();
        if (focused && focused->objectName() == name) return true;
        if (!start) {
            start = focused;
        } else if (focused == start) {
            return false;
        }
    }
    return false;
}

}  // namespace corvalen::testing::tool_page_keys
