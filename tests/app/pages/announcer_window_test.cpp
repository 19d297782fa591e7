// The result of a move to the Trash and of its Undo, told to a screen reader in the real window: it waits
// while the Trash's journal is read again (held here until the test lets it go), then until the list made
// anew from it has the focus back, and is told after that, never before.
#include <QFileInfo>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest/QtTest>

#include <algorithm>
#include <functional>
#include <string>

#include "services/trash_coordinator.h"
#include "support/answers.h"
#include "support/app_test.h"
#include "support/fakes.h"
#include "support/page_fixture.h"
#include "views/announcer.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace announcer_window_test {

// What stood when a result was told.
struct AtTelling {
    bool told = false;
    bool reading = false;
    bool batchListed = false;
    QPointer<QQuickItem> focus;
    int focusMoves = 0;
};

class AnnouncerWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void aResultIsToldAfterTheJournalReadAndTheFocus() {
        PageFixture f;
        QVERIFY(f.open());
        QVERIFY(f.showPage(QStringLiteral("cleanup")));
        TrashCoordinator* trash = f.model->trash();
        auto* toast = f.find<QQuickItem>(QStringLiteral("toast"));
        QVERIFY(toast);
        const QList<Announcer*> told = toast->findChildren<Announcer*>();
        QCOMPARE(told.size(), 2);
        int focusMoves = 0;
        QObject watching;
        connect(f.window, &QQuickWindow::activeFocusItemChanged, &watching, [&] { ++focusMoves; });

        // The focus on the npm cache's row, which the move takes out of the list.
        const QString cache = f.qpath(PageFixture::kNpmCache);
        QQuickItem* tick = nullptr;
        QTRY_VERIFY((tick = f.visibleItem(QStringLiteral("cleanup.check:") + cache)));
        tick->forceActiveFocus(Qt::TabFocusReason);
        QVERIFY(tick->hasActiveFocus());
        PageFixture::waitForFrame(f.window);

        // A result, told while the journal read after it is held: told only once it is let go of, after
        // the lists are made from it and the focus has landed.
        std::string batch;
        const auto result = [&](const QString& words, const std::function<void()>& act, bool listed) {
            Gate read;
            trash->setAfterRead([&read] { read.wait(); });
            auto letGo = qScopeGuard([&] {
                read.open();
                trash->setAfterRead({});
                (void)waitForAnswers({trash});
            });
            AtTelling at;
            QObject scope;
            for (Announcer* announcer : told)
                connect(announcer, &Announcer::telling, &scope, [&] {
                    at.told = true;
                    at.reading = trash->refreshing();
                    at.batchListed = std::ranges::any_of(
                        trash->batches(), [&](const TrashBatch& shown) { return shown.id == batch; });
                    at.focus = f.window->activeFocusItem();
                    at.focusMoves = focusMoves;
                });
            act();
            const auto saying = [&] {
                for (QQuickItem* spoken : toast->findChildren<QQuickItem*>(QStringLiteral("announcement")))
                    if (spoken->property("text").toString().startsWith(words)) return true;
                return false;
            };
            QTRY_VERIFY2(saying() && read.waiting() >= 1, qPrintable(words));

            // Another announcement made after it, with nothing to wait for, is told once the window has
            // been quiet for a while: this one is not told by then.
            QQuickItem quiet;
            quiet.setVisible(false);
            quiet.setParentItem(f.window->contentItem());
            Announcer other;
            other.setTarget(&quiet);
            bool otherTold = false;
            connect(&other, &Announcer::telling, &other, [&] { otherTold = true; });
            other.announce();
            QTRY_VERIFY(otherTold);
            QVERIFY2(!at.told, qPrintable(words + QStringLiteral(" was told while the journal was read")));
            QVERIFY(trash->refreshing());

            read.open();
            QTRY_VERIFY2(at.told, qPrintable(words));
            QVERIFY(waitForAnswers({trash, f.model.get()}));
            PageFixture::waitForFrame(f.window);
            PageFixture::waitForFrame(f.window);
            QVERIFY(!at.reading);
            QCOMPARE(at.batchListed, listed);
            QVERIFY2(at.focus && at.focus == f.window->activeFocusItem(),
                     qPrintable(words + QStringLiteral(": the focus moved on after the telling")));
            QCOMPARE(focusMoves, at.focusMoves);
        };

        result(
            QStringLiteral("Moved 1 item"),
            [&] {
                f.model->setSelectionList({cache});
                f.model->trashSelection();
                QTRY_VERIFY(trash->lastOutcome());
                batch = trash->lastOutcome()->batch;
            },
            true);
        if (QTest::currentTestFailed()) return;
        QVERIFY(!QFileInfo::exists(cache));
        result(
            QStringLiteral("Put back _cacache"), [&] { trash->undo(QString::fromStdString(batch)); }, false);
        QVERIFY(QFileInfo::exists(cache));
    }
};

CORVALEN_APP_TEST(AnnouncerWindowTest)

}  // namespace announcer_window_test

#include "announcer_window_test.moc"
