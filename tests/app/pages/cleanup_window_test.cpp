// The Cleanup page in the real window over the page fixture: two suggestions ticked, moved to the fixture's
// Trash after the confirmation, offered back by the toast and the history section, and put back by Undo.
#include <QQuickItem>
#include <QtTest/QtTest>

#include "pages/cleanup_page.h"
#include "support/app_test.h"
#include "support/page_fixture.h"
#include "support/paths.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace cleanup_window_test {

// Scrolls the page's list to `key` and returns the visible item named `name` of that row.
QQuickItem* rowItem(PageFixture& f, const CleanupPage& page, const QString& key, const QString& name) {
    QQuickItem* list = f.visibleItem(QStringLiteral("cleanup.list"));
    const int row = page.rows()->rowOf(key);
    if (!list || row < 0) return nullptr;
    // ListView.Contain
    QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 4));
    QQuickItem* item = nullptr;
    if (!QTest::qWaitFor([&] { return (item = f.visibleItem(name)) != nullptr; }, 5000)) return nullptr;
    PageFixture::waitForFrame(f.window);
    return item;
}

void click(PageFixture& f, QQuickItem* item) {
    const QPointF center = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(f.window, Qt::LeftButton, Qt::NoModifier, center.toPoint());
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
        QVERIFY(page->confirming());
        PageFixture::waitForFrame(f.window);
        click(f, confirm);
        QTRY_VERIFY(!exists(first.toStdString()) && !exists(second.toStdString()));
        QVERIFY(exists(f.trashFolder() + "/files/_cacache"));
        QVERIFY(exists(f.trashFolder() + "/files/" + std::string(lastComponent(second.toStdString()))));
        QTRY_VERIFY(!f.model->trash()->isTrashing());
        QVERIFY(!page->confirming());

        // The toast offers Undo, and the history section lists the batch first.
        QVERIFY(f.model->trash()->lastOutcome());
        const QString batch = QString::fromStdString(f.model->trash()->lastOutcome()->batch);
        QQuickItem* toast = f.find<QQuickItem>(QStringLiteral("toast"));
        QVERIFY(toast);
        QTRY_VERIFY(PageFixture::visibleItemBelow(toast, QStringLiteral("undo")));
        QTRY_COMPARE(page->rows()->rowOf(batch), 1);
        QCOMPARE(page->rows()->rowOf(first), -1);

        // Its own Undo puts both back, and they are listed again.
        QQuickItem* undo = rowItem(f, *page, batch, QStringLiteral("cleanup.undo:") + batch);
        QVERIFY(undo);
        click(f, undo);
        QTRY_VERIFY(exists(first.toStdString()) && exists(second.toStdString()));
        QTRY_COMPARE(page->rows()->rowOf(batch), -1);
        QTRY_VERIFY(page->rows()->rowOf(first) >= 0);
    }
};

CORVALEN_APP_TEST(CleanupWindowTest)

}  // namespace cleanup_window_test

#include "cleanup_window_test.moc"
