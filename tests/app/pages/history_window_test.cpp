// The History page in the real window over the page fixture: the tiles, the timeline with its day headers,
// and Undo on a recent cleanup, which puts the batch's items back from the fixture's Trash.
#include <QAccessible>
#include <QQmlListReference>
#include <QQuickItem>
#include <QtTest/QtTest>

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/folder_sample.h"
#include "analysis/history_entry.h"
#include "app_model.h"
#include "pages/history_page.h"
#include "services/trash_coordinator.h"
#include "support/app_test.h"
#include "support/page_fixture.h"
#include "support/paths.h"
#include "support/preferences.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace history_window_test {

// Scrolls the page so that `item` stands in the middle of it, and waits for a frame.
void scrollTo(PageFixture& f, QQuickItem* item) {
    QQuickItem* page = f.visibleItem(QStringLiteral("page.history"));
    if (!page || !item) return;
    const QPointF at = item->mapToItem(page, QPointF(0, item->height() / 2));
    const double contentY = page->property("contentY").toDouble();
    const double end = std::max(0.0, page->property("contentHeight").toDouble() - page->height());
    page->setProperty("contentY", std::clamp(contentY + at.y() - page->height() / 2, 0.0, end));
    PageFixture::waitForFrame(f.window);
}

// The visible items below `item` whose object names start with one of `prefixes`, in tree order.
void collectRows(QQuickItem* item, const QStringList& prefixes, std::vector<QQuickItem*>& found) {
    if (!item->isVisible()) return;
    for (const QString& prefix : prefixes)
        if (item->objectName().startsWith(prefix)) {
            found.push_back(item);
            return;
        }
    for (QQuickItem* child : item->childItems()) collectRows(child, prefixes, found);
}

QRectF sceneRect(const QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// The row's menu (the one a right click opens) opened, and its item that reads `text`; null when there is
// none.
QQuickItem* openMenuItem(QQuickItem* row, const QString& text) {
    QQmlListReference data(row, "data");
    for (qsizetype i = 0; i < data.count(); ++i) {
        QObject* menu = data.at(i);
        if (!menu || !menu->inherits("QQuickMenu")) continue;
        QMetaObject::invokeMethod(menu, "open");
        QQmlListReference items(menu, "contentData");
        for (qsizetype j = 0; j < items.count(); ++j) {
            auto* item = qobject_cast<QQuickItem*>(items.at(j));
            if (item && item->property("text").toString() == text) return item;
        }
    }
    return nullptr;
}

// Empty when the rows named with any of `prefixes` below the card `card` stand one under the other, each as
// wide as the first, all inside the card; else what is wrong.
QString rowsInPlace(PageFixture& f, const QString& card, const QStringList& prefixes, size_t least) {
    QQuickItem* box = f.visibleItem(card);
    if (!box) return card + QStringLiteral(" not shown");
    std::vector<QQuickItem*> rows;
    collectRows(box, prefixes, rows);
    if (rows.size() < least) return QStringLiteral("%1 rows in %2").arg(rows.size()).arg(card);
    const QRectF inside = sceneRect(box);
    for (size_t i = 0; i < rows.size(); ++i) {
        const QRectF r = sceneRect(rows[i]);
        const QString name = rows[i]->objectName();
        if (r.height() <= 0) return name + QStringLiteral(" has no height");
        if (!inside.contains(r))
            return QStringLiteral("%1 at %2,%3 %4x%5 is outside its card (%6 high)")
                .arg(name)
                .arg(r.x())
                .arg(r.y())
                .arg(r.width())
                .arg(r.height())
                .arg(inside.height());
        if (i == 0) continue;
        const QRectF above = sceneRect(rows[i - 1]);
        if (r.top() < above.bottom() - 0.5)
            return QStringLiteral("%1 starts at %2, above the end of %3 (%4)")
                .arg(name)
                .arg(r.top())
                .arg(rows[i - 1]->objectName())
                .arg(above.bottom());
        if (std::abs(r.left() - above.left()) > 0.5 || std::abs(r.width() - above.width()) > 0.5)
            return QStringLiteral("%1 is %2 wide at %3, %4 %5 wide at %6")
                .arg(name)
                .arg(r.width())
                .arg(r.left())
                .arg(rows[i - 1]->objectName())
                .arg(above.width())
                .arg(above.left());
    }
    return QString();
}

class HistoryWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // The ranges read as words, and are one Tab stop on the chosen range; an arrow chooses the next one.
    void theRangesReadAsWordsAndAreOneTabStop() {
        PageFixture f;
        Preferences().setValue(QStringLiteral("history.range"), QStringLiteral("1M"));
        QVERIFY(f.open());
        QVERIFY(f.showPage(QStringLiteral("history")));
        auto* scope = f.find<HistoryScope>(QStringLiteral("history.scope"));
        QVERIFY(scope);
        const QStringList raws{"1W", "1M", "3M", "6M", "1Y", "All"};
        const QStringList words{"1 week", "1 month", "3 months", "6 months", "1 year", "All time"};
        QStringList names, stops;
        for (const QString& raw : raws) {
            QQuickItem* segment = f.visibleItem(QStringLiteral("range.") + raw);
            QVERIFY2(segment, qPrintable(raw));
            names << QAccessible::queryAccessibleInterface(segment)->text(QAccessible::Name);
            if (segment->activeFocusOnTab()) stops << raw;
        }
        QCOMPARE(names, words);
        QCOMPARE(stops, QStringList{QStringLiteral("1M")});
        f.visibleItem(QStringLiteral("range.1M"))->forceActiveFocus(Qt::TabFocusReason);
        f.key(Qt::Key_Right);
        QTRY_COMPARE(scope->rangeText(), QStringLiteral("3M"));
        QTRY_VERIFY(f.visibleItem(QStringLiteral("range.3M"))->hasActiveFocus());
        QVERIFY(f.visibleItem(QStringLiteral("range.3M"))->activeFocusOnTab());
        QVERIFY(!f.visibleItem(QStringLiteral("range.1M"))->activeFocusOnTab());
    }

    void undoOnATimelineRowPutsTheBatchBack() {
        PageFixture f;
        QVERIFY(f.open());
        QVERIFY(f.showPage(QStringLiteral("history")));
        QTRY_VERIFY(!f.model->trash()->batches().empty());
        // The newest batch: the two files moved yesterday.
        const TrashBatch batch = f.model->trash()->batches().front();
        QCOMPARE(batch.entries.size(), size_t(2));
        for (const JournalEntry& entry : batch.entries) QVERIFY(!exists(entry.path));

        // Every record can be read: nothing is said about them.
        QVERIFY(!f.visibleItem(QStringLiteral("history.recordsProblem")));
        // Four tiles with their figures; the freed tile counts every batch.
        for (int i = 0; i < 4; ++i) QVERIFY(f.visibleItem(QStringLiteral("history.tile%1").arg(i)));
        QQuickItem* freed = f.visibleItem(QStringLiteral("history.tile1"));
        QCOMPARE(freed->property("caption").toString(), QStringLiteral("in 5 cleanups"));

        const QString name = QStringLiteral("history.undo:") + QString::fromStdString(batch.id);
        QQuickItem* undo = nullptr;
        QTRY_VERIFY((undo = f.visibleItem(name)) != nullptr);
        scrollTo(f, undo);
        // Found again after the frame: a journal read lays the timeline out anew.
        QTRY_VERIFY((undo = f.visibleItem(name)) != nullptr);
        QVERIFY(undo->isEnabled());
        QCOMPARE(QAccessible::queryAccessibleInterface(undo)->text(QAccessible::Name),
                 QStringLiteral("Undo"));
        QVERIFY(f.click(undo));
        for (const JournalEntry& entry : batch.entries) QTRY_VERIFY2(exists(entry.path), entry.path.c_str());
        // The batch has left the journal: its row and its Undo are gone.
        QTRY_VERIFY(f.visibleItem(name) == nullptr);
        auto* timeline = f.find<HistoryTimeline>(QStringLiteral("history.timelineModel"));
        QVERIFY(timeline);
        QCOMPARE(timeline->rowOf(QStringLiteral("c") + QString::fromStdString(batch.id)), -1);
    }

    // The growing folders and the timeline list their rows one under the other inside their cards: at the
    // first showing (on all time, and on the past week, where the timeline has no "Show all" below its
    // rows), once the range changed (a new timeline) and at the smallest and a wide window.
    void rowsStandOneUnderTheOther_data() {
        QTest::addColumn<QString>("range");
        QTest::addColumn<QString>("then");
        QTest::addRow("all time") << QStringLiteral("All") << QStringLiteral("1W");
        QTest::addRow("past week") << QStringLiteral("1W") << QStringLiteral("All");
    }
    void rowsStandOneUnderTheOther() {
        QFETCH(QString, range);
        QFETCH(QString, then);
        PageFixture f;
        Preferences().setValue(QStringLiteral("history.range"), range);
        QVERIFY(f.open());
        QVERIFY(f.showPage(QStringLiteral("history")));
        const QString growing = QStringLiteral("history.growing");
        const QString timeline = QStringLiteral("history.timeline");
        const QStringList growingRows{QStringLiteral("trend.")};
        const QStringList timelineRows{QStringLiteral("history.day:"), QStringLiteral("history.event:")};
        const auto check = [&](const char* when) {
            QVERIFY(PageFixture::waitForFrame(f.window));
            QTRY_VERIFY2((rowsInPlace(f, growing, growingRows, 2).isEmpty()),
                         qPrintable(when + QStringLiteral(": ") + rowsInPlace(f, growing, growingRows, 2)));
            QTRY_VERIFY2((rowsInPlace(f, timeline, timelineRows, 4).isEmpty()),
                         qPrintable(when + QStringLiteral(": ") + rowsInPlace(f, timeline, timelineRows, 4)));
        };
        check("shown");
        if (QTest::currentTestFailed()) return;

        auto* scope = f.find<HistoryScope>(QStringLiteral("history.scope"));
        QVERIFY(scope);
        scope->setRangeText(then);
        check("once the range changed");
        if (QTest::currentTestFailed()) return;
        QVERIFY(f.resizeTo(QSize(980, 640)));
        check("at 980x640");
        if (QTest::currentTestFailed()) return;
        QVERIFY(f.resizeTo(QSize(1600, 900)));
        check("at 1600x900");
    }

    // A growing folder's row opens the Disk Map on that folder.
    void aTrendRowShowsItsFolderOnTheMap() {
        PageFixture f;
        QVERIFY(f.open());
        QVERIFY(f.showPage(QStringLiteral("history")));
        const std::string first = f.model->scanner()->growingFolders().front().path;
        QQuickItem* row =
            f.visibleItem(QStringLiteral("trend.") + QString::fromStdString(first).section(u'/', -1));
        QVERIFY(row);
        QVERIFY(f.click(row));
        QTRY_COMPARE(f.model->routeId(), QStringLiteral("map"));
    }

    // Names that are not UTF-8, two of them shown alike (U+FFFD), read apart on the rows a screen reader
    // meets: the growing folders, a scan's biggest change and a cleanup's names. A growing folder's row, and
    // its menu's Reveal, act on that very folder: the map is handed its bytes, the file manager, whose text
    // could not name it, nothing.
    void namesNotUtf8ReadApartAndAreActedOnByTheirBytes() {
        PageFixture f;
        const std::string e9 = f.path("r\xe9sum\xe9"), e8 = f.path("r\xe8sum\xe8"), movies = f.path("Movies");
        std::vector<FolderSample> samples =
            *f.store.load<std::vector<FolderSample>>(Store::File::folderHistory);
        for (FolderSample& sample : samples) {
            sample.sizes[e9] = sample.sizes.at(movies) * 3;
            sample.sizes[e8] = sample.sizes.at(movies) * 3 + 1;
        }
        f.store.save(samples, Store::File::folderHistory);
        std::vector<HistoryEntry> history = *f.store.load<std::vector<HistoryEntry>>(Store::File::history);
        history.back().topChangePath = e8;
        history.back().topChangeDelta = 700 * MB;
        f.store.save(history, Store::File::history);
        const std::string moved = f.path("x\xff.bin");
        writeFile(moved, "data");
        QVERIFY(f.open());
        QVERIFY(f.showPage(QStringLiteral("history")));
        f.model->trash()->trash({{moved, 4}}, TrashService::Origin::userChoice);
        QTRY_VERIFY(f.model->trash()->lastOutcome() && !f.model->trash()->isTrashing());
        const QString batch = QString::fromStdString(f.model->trash()->lastOutcome()->batch);

        const auto spoken = [](QQuickItem* item) {
            return item ? QAccessible::queryAccessibleInterface(item)->text(QAccessible::Name) : QString();
        };
        // The growing folders' rows by what a reader hears first.
        const auto trendRow = [&](const QString& start) -> QQuickItem* {
            std::vector<QQuickItem*> rows;
            if (QQuickItem* card = f.visibleItem(QStringLiteral("history.growing")))
                collectRows(card, {QStringLiteral("trend.")}, rows);
            for (QQuickItem* row : rows)
                if (spoken(row).startsWith(start + QStringLiteral(", "))) return row;
            return nullptr;
        };
        QTRY_VERIFY(trendRow(QStringLiteral("r\\xe9sum\\xe9")) && trendRow(QStringLiteral("r\\xe8sum\\xe8")));
        QCOMPARE(trendRow(QStringLiteral("r\\xe9sum\\xe9"))->property("name"),
                 trendRow(QStringLiteral("r\\xe8sum\\xe8"))->property("name"));
        const QString scan =
            QStringLiteral("history.event:s") +
            QString::number(f.model->scanner()->history().back().date, 'g', QLocale::FloatingPointShortest);
        QTRY_VERIFY(f.visibleItem(scan) && f.visibleItem(QStringLiteral("history.event:c") + batch));
        QVERIFY2(spoken(f.visibleItem(scan)).contains(QStringLiteral("Biggest change: r\\xe8sum\\xe8 (+")),
                 qPrintable(spoken(f.visibleItem(scan))));
        const QString cleanup = spoken(f.visibleItem(QStringLiteral("history.event:c") + batch));
        QVERIFY2(cleanup.contains(QStringLiteral("x\\xff.bin")), qPrintable(cleanup));

        // Each map request as it is made (the map may take it at once).
        std::vector<std::optional<std::string>> asked;
        QObject::connect(f.model.get(), &AppModel::mapFocusRequestChanged, f.model.get(),
                         [&] { asked.push_back(f.model->mapFocusRequest()); });
        QQuickItem* row = trendRow(QStringLiteral("r\\xe8sum\\xe8"));
        scrollTo(f, row);
        QVERIFY(f.click(row));
        QTRY_COMPARE(f.model->routeId(), QStringLiteral("map"));
        QVERIFY(!asked.empty());
        QCOMPARE(asked.front(), std::optional<std::string>(e8));

        // Reveal, from each row's menu: the folder that is UTF-8 is shown, the other is not asked for.
        for (const auto& [start, path] :
             {std::pair{QStringLiteral("Movies"), movies}, std::pair{QStringLiteral("r\\xe9sum\\xe9"), e9}}) {
            QVERIFY(f.showPage(QStringLiteral("history")));
            f.desktop->revealed.clear();
            QTRY_VERIFY((row = trendRow(start)));
            scrollTo(f, row);
            QQuickItem* reveal =
                openMenuItem(row, QCoreApplication::translate("Corvalen", "Reveal in Finder"));
            QVERIFY(reveal);
            QTRY_VERIFY(reveal->isVisible());
            QVERIFY(f.click(reveal));
            const std::vector<QString> expected =
                path == movies ? std::vector<QString>{QString::fromStdString(path)} : std::vector<QString>{};
            if (path == movies) QTRY_VERIFY(!f.desktop->revealed.empty());
            QTRY_VERIFY(!reveal->isVisible());
            QCOMPARE(f.desktop->revealed, expected);
        }
    }

    // A journal that is there but cannot be read is named under the title with what to do.
    void aJournalThatCannotBeReadIsNamed() {
        PageFixture f;
        writeSparseFile(f.store.url(Store::File::journal), Store::kMaxReadBytes + 1);
        QVERIFY(f.open());
        QVERIFY(f.showPage(QStringLiteral("history")));
        QQuickItem* problem = nullptr;
        QTRY_VERIFY((problem = f.visibleItem(QStringLiteral("history.recordsProblem"))) != nullptr);
        const QString text = problem->property("text").toString();
        QVERIFY2(text.startsWith(QStringLiteral("The Undo journal ") +
                                 QString::fromStdString(f.store.url(Store::File::journal))),
                 qPrintable(text));
        QCOMPARE(QAccessible::queryAccessibleInterface(problem)->text(QAccessible::Name), text);
    }

    // The 45-day-old batch has no Undo; "Show all" lists the oldest scans too and goes.
    void showAllAndNoUndoOnOldBatches() {
        PageFixture f;
        QVERIFY(f.open());
        QVERIFY(f.showPage(QStringLiteral("history")));
        QTRY_COMPARE(f.model->trash()->allBatches().size(), size_t(5));
        const QString old = QString::fromStdString(f.model->trash()->allBatches().back().id);
        QTRY_VERIFY(f.visibleItem(QStringLiteral("history.event:c") + old));
        QVERIFY(!f.visibleItem(QStringLiteral("history.undo:") + old));

        const QString oldest =
            QStringLiteral("history.event:s") +
            QString::number(f.model->scanner()->history().front().date, 'g', QLocale::FloatingPointShortest);
        QVERIFY(!f.visibleItem(oldest));
        QQuickItem* more = f.visibleItem(QStringLiteral("history.showAll"));
        QVERIFY(more);
        QCOMPARE(more->property("text").toString(),
                 QStringLiteral("Show all %1 events").arg(f.model->scanner()->history().size() + 5));
        scrollTo(f, more);
        QVERIFY(f.click(more));
        QTRY_VERIFY(!f.visibleItem(QStringLiteral("history.showAll")));
        QTRY_VERIFY(f.visibleItem(oldest));
    }
};

CORVALEN_APP_TEST(HistoryWindowTest)
}  // namespace history_window_test

#include "history_window_test.moc"
