// The Cleanup page in the real window over the page fixture: two suggestions ticked, moved to the fixture's
// Trash after the confirmation, offered back by the toast and the history section, and put back by Undo.
#include <QAccessible>
#include <QQuickItem>
#include <QtTest/QtTest>

#include <algorithm>

#include "pages/cleanup_page.h"
#include "support/app_test.h"
#include "support/engine_texts.h"
#include "support/page_fixture.h"
#include "support/paths.h"
#include "support/size_text.h"
#include "support/texts.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace cleanup_window_test {

// Scrolls the page's list to `key` and returns the visible item named `name` of that row.
QQuickItem* rowItem(PageFixture& f, const CleanupPage& page, const QString& key, const QString& name) {
    QQuickItem* list = f.visibleItem(QStringLiteral("cleanup.list"));
    const int row = page.rows()->rowOf(key);
    if (!list || row < 0) return nullptr;
    // ListView.Center: clear of the action bar that the first tick brings up below the list
    QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 1));
    QQuickItem* item = nullptr;
    if (!QTest::qWaitFor([&] { return (item = f.visibleItem(name)) != nullptr; }, kTryTimeout))
        return nullptr;
    PageFixture::waitForFrame(f.window);
    // Found again: a list laid out again meanwhile remakes its rows.
    return f.visibleItem(name);
}

void click(PageFixture& f, QQuickItem* item) {
    const QPointF center = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(f.window, Qt::LeftButton, Qt::NoModifier, center.toPoint());
}

bool isInside(const QQuickItem* item, const QQuickItem* ancestor) {
    for (; item; item = item->parentItem())
        if (item == ancestor) return true;
    return false;
}

QString accessibleName(QQuickItem* item) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(item);
    return face ? face->text(QAccessible::Name) : QString();
}

class CleanupWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void tickTwoMoveThemAndUndo() {
        PageFixture f;
        QVERIFY(f.open());
        QVERIFY(f.showPage(QStringLiteral("cleanup")));
        auto* page = f.find<CleanupPage>(QStringLiteral("cleanup.state"));
        QVERIFY(page);

        const QString first = f.qpath(PageFixture::kNpmCache);
        const QString second = f.qpath(PageFixture::kLongNameItem);
        for (const QString& path : {first, second}) {
            QQuickItem* box = rowItem(f, *page, path, QStringLiteral("cleanup.check:") + path);
            QVERIFY2(box, qPrintable(path));
            click(f, box);
            QTRY_VERIFY(f.model->isSelected(path));
            // The tick is the box's own click: the row stays closed.
            QVERIFY(!page->rows()->isExpanded(path.toStdString()));
        }
        QCOMPARE(f.model->selection().size(), size_t(2));

        // The bar's Move to Trash asks first; confirming moves both into the fixture's Trash.
        QQuickItem* move = f.visibleItem(QStringLiteral("cleanup.move"));
        QVERIFY(move);
        QVERIFY(move->isEnabled());
        click(f, move);
        QQuickItem* confirm = nullptr;
        QTRY_VERIFY((confirm = f.visibleItem(QStringLiteral("acceptButton"))) != nullptr);
        QVERIFY(page->confirmation()->confirming());
        PageFixture::waitForFrame(f.window);
        click(f, confirm);
        QTRY_VERIFY(!exists(first.toStdString()) && !exists(second.toStdString()));
        QVERIFY(exists(f.trashFolder() + "/files/_cacache"));
        QVERIFY(exists(f.trashFolder() + "/files/" + std::string(lastComponent(second.toStdString()))));
        QTRY_VERIFY(!f.model->trash()->isTrashing());
        QVERIFY(!page->confirmation()->confirming());

        // The toast offers Undo, and the history section lists the batch first.
        QVERIFY(f.model->trash()->lastOutcome());
        const QString batch = QString::fromStdString(f.model->trash()->lastOutcome()->batch);
        QQuickItem* toast = f.find<QQuickItem>(QStringLiteral("toast"));
        QVERIFY(toast);
        QTRY_VERIFY(PageFixture::visibleItemBelow(toast, QStringLiteral("undo")));
        QTRY_COMPARE(page->rows()->rowOf(batch), 1);
        QCOMPARE(page->rows()->rowOf(first), -1);

        // Its own Undo puts both back, and they are listed again. The row can leave the view while the
        // click waits (the journal read after the move lays the list out again; the focus the move left
        // scrolls the list to its new place): brought into view again until the press lands on it.
        const QString undoName = QStringLiteral("cleanup.undo:") + batch;
        bool pressed = false;
        QTRY_VERIFY(pressed || (pressed = [&] {
                        QQuickItem* undo = rowItem(f, *page, batch, undoName);
                        return undo && undo->isEnabled() && f.click(undo);
                    }()));
        QTRY_VERIFY(exists(first.toStdString()) && exists(second.toStdString()));
        QTRY_COMPARE(page->rows()->rowOf(batch), -1);
        QTRY_VERIFY(page->rows()->rowOf(first) >= 0);
    }

    // Every row's "More" opens the page's one actions menu, made on the first press and filled with the
    // entries of the row it was opened for: Keep keeps that row, not the one the menu showed before.
    void oneMenuServesEveryRow() {
        PageFixture f;
        QVERIFY(f.open());
        QVERIFY(f.showPage(QStringLiteral("cleanup")));
        auto* page = f.find<CleanupPage>(QStringLiteral("cleanup.state"));
        QVERIFY(page);
        QQuickItem* list = f.visibleItem(QStringLiteral("cleanup.list"));
        QVERIFY(list);
        QVERIFY(!list->parentItem()->findChild<QObject*>(QStringLiteral("cleanup.menu")));

        const QString npm = f.qpath(PageFixture::kNpmCache);
        const QString other = f.qpath(PageFixture::kLongNameItem);
        QQuickItem* more = rowItem(f, *page, npm, QStringLiteral("cleanup.more:") + npm);
        QVERIFY(more);
        click(f, more);
        QObject* menu = nullptr;
        QTRY_VERIFY((menu = f.find<QObject>(QStringLiteral("cleanup.menu"))) &&
                    menu->property("opened").toBool());
        QCOMPARE(menu->property("key").toString(), npm);
        QTRY_VERIFY(f.visibleItem(QStringLiteral("cleanup.menu.copyCommand")));  // npm's cache has a command
        f.key(Qt::Key_Escape);
        QTRY_VERIFY(!menu->property("visible").toBool());

        more = rowItem(f, *page, other, QStringLiteral("cleanup.more:") + other);
        QVERIFY(more);
        click(f, more);
        QTRY_VERIFY(menu->property("opened").toBool());
        QCOMPARE(menu->property("key").toString(), other);
        QCOMPARE(f.window->findChildren<QObject*>(QStringLiteral("cleanup.menu")).size(), 1);
        QQuickItem* keep = nullptr;
        QTRY_VERIFY((keep = f.visibleItem(QStringLiteral("cleanup.menu.keep"))) && keep->isEnabled());
        PageFixture::waitForFrame(f.window);
        click(f, keep);
        QTRY_COMPARE(page->rows()->rowOf(other), -1);
        QVERIFY(page->rows()->rowOf(npm) >= 0);
    }

    // The Sort menu is made the first time Sort is pressed, opens under the button, and choosing an order
    // sorts the page.
    void sortMenuOpensUnderItsButtonAndSorts() {
        PageFixture f;
        QVERIFY(f.open());
        QVERIFY(f.showPage(QStringLiteral("cleanup")));
        auto* page = f.find<CleanupPage>(QStringLiteral("cleanup.state"));
        QVERIFY(page);
        const QString name = CleanupPage::sortOptions().at(1);
        QVERIFY(page->sortText() != name);
        QVERIFY(!f.find<QObject>(QStringLiteral("cleanup.sort:") + name));

        QQuickItem* sort = f.visibleItem(QStringLiteral("cleanup.sort"));
        QVERIFY(sort);
        PageFixture::waitForFrame(f.window);
        click(f, sort);
        QQuickItem* entry = nullptr;
        QTRY_VERIFY((entry = f.visibleItem(QStringLiteral("cleanup.sort:") + name)) != nullptr);
        const QPointF below = sort->mapToScene(QPointF(0, sort->height()));
        QVERIFY(entry->mapToScene(QPointF(0, 0)).y() >= below.y());
        PageFixture::waitForFrame(f.window);
        click(f, entry);
        QTRY_COMPARE(page->sortText(), name);
    }

    // Tab walks every control of the page, each shown and named: the toolbar, the summary and its chips (the
    // last one beyond the strip's edge), the history's Undo, a group's Select all, every row's tick, details
    // and menu (the rows below the list's end come into view as the focus reaches them), the command's Copy
    // and the bar.
    void tabReachesEveryControlAndEachHasAName() {
        PageFixture f;
        QVERIFY(f.open());
        QVERIFY(f.showPage(QStringLiteral("cleanup")));
        auto* page = f.find<CleanupPage>(QStringLiteral("cleanup.state"));
        QVERIFY(page);
        QTRY_VERIFY(!f.model->trash()->batches().empty());
        const QString npm = f.qpath(PageFixture::kNpmCache);
        page->toggle(npm);
        page->toggleExpanded(npm);
        QVERIFY(PageFixture::waitForFrame(f.window));
        // The opened row shows its own command (its details once read another object's row).
        QQuickItem* command = nullptr;
        QTRY_VERIFY((command = f.visibleItem(QStringLiteral("cleanup.command"))));
        QCOMPARE(command->property("command").toString(), QStringLiteral("npm cache clean --force"));

        QQuickItem* root = f.visibleItem(QStringLiteral("page.cleanup"));
        QQuickItem* search = f.visibleItem(QStringLiteral("cleanup.search"));
        QVERIFY(root && search);
        search->forceActiveFocus(Qt::TabFocusReason);
        QTRY_VERIFY(search->hasActiveFocus());

        QStringList names;
        for (int step = 0; step < 1000; ++step) {
            f.key(Qt::Key_Tab);
            QQuickItem* focused = f.window->activeFocusItem();
            QVERIFY(focused);
            if (focused == search) break;
            if (!isInside(focused, root)) continue;
            const QString name = accessibleName(focused);
            QVERIFY2(focused->isVisible() && focused->isEnabled(),
                     qPrintable(focused->objectName() + " " + name));
            QVERIFY2(!name.trimmed().isEmpty(),
                     qPrintable(QStringLiteral("no name: ") + focused->objectName() + " " +
                                focused->metaObject()->className()));
            names.append(name);
        }
        QVERIFY2(names.size() > 1, "Tab leaves the page's first control");
        for (const QString& expected :
             // The safety choices are one radio group: one stop, on the chosen "All".
             {QStringLiteral("Sort"), QStringLiteral("All"), page->keptTitle(), page->cleanAllSafeTitle(),
              QStringLiteral("Undo"), QStringLiteral("Select all"), QStringLiteral("Select npm cache"),
              QStringLiteral("Hide details"), QStringLiteral("Show details"), QStringLiteral("More"),
              QStringLiteral("Copy"), QStringLiteral("Clear"), page->moveTitle()}) {
            // A row's buttons say whose they are after what they show ("More: npm cache").
            QVERIFY2(std::any_of(names.begin(), names.end(),
                                 [&](const QString& name) {
                                     return name == expected || name.startsWith(expected + QLatin1Char(':'));
                                 }),
                     qPrintable(expected + " not reached: " + names.join(" | ")));
        }
        // The last row of the list and the last chip lie beyond the edges at first.
        const std::vector<CleanupGroup> groups = page->groups();
        QVERIFY(!groups.empty() && !page->chipTotals().empty());
        const ChipTotal& lastChip = page->chipTotals().back();
        for (const QString& expected :
             {QStringLiteral("Select ") + kitText(groups.back().items.back()->title),
              localized(lastChip.category) + " " + bytes(lastChip.total)})
            QVERIFY2(names.contains(expected), qPrintable(expected + " not reached: " + names.join(" | ")));
    }
};

CORVALEN_APP_TEST(CleanupWindowTest)

}  // namespace cleanup_window_test

#include "cleanup_window_test.moc"
