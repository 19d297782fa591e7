// The History page over the page fixture: the header, the tiles and the used-space chart with its cleanups
// and a selected scan's popover, the clutter chart and the growing-folders card in each of their states,
// the timeline with its days and Undo, before and after switching the range; one scan; no history at all;
// records and files that cannot be read.
#include <QQmlProperty>
#include <QtTest/QtTest>

#include <algorithm>

#include "actions/journal_entry.h"
#include "analysis/folder_sample.h"
#include "analysis/history_entry.h"
#include "pages/history_models.h"
#include "screens/page_scenes.h"
#include "support/preferences.h"

namespace history_screens {

using namespace corvalen;
using namespace corvalen::testing;

// Scrolls the page to its end, so that the cards under the usage chart show.
void scrollToEnd(PageShot& shot, PageFixture& f) {
    QQuickItem* page = f.visibleItem(QStringLiteral("page.history"));
    if (!page) return shot.fail(QStringLiteral("history page"));
    const double end = std::max(0.0, page->property("contentHeight").toDouble() - page->height());
    page->setProperty("contentY", end);
    shot.settle(f);
}

void charts(PageShot& shot) {
    PageFixture f;
    if (!shot.open(f, QStringLiteral("history"))) return;
    shot.save(f, QStringLiteral("charts"));

    QQuickItem* card = f.visibleItem(QStringLiteral("history.usage"));
    auto* chart = card ? qobject_cast<UsageChartModel*>(card->property("chart").value<QObject*>()) : nullptr;
    if (!chart) return shot.fail(QStringLiteral("usage chart"));
    chart->pointAt(0.62);
    shot.settle(f);
    shot.save(f, QStringLiteral("selection"));
    chart->pointAt(0.995);
    shot.settle(f);
    shot.save(f, QStringLiteral("selection-edge"));
    chart->clearSelection();

    scrollToEnd(shot, f);
    shot.save(f, QStringLiteral("cards"));

    f.window->resize(PageShot::kSmallestSize);
    shot.settle(f);
    shot.save(f, QStringLiteral("charts-small"));
    scrollToEnd(shot, f);
    shot.save(f, QStringLiteral("cards-small"));
}

// One old scan, the range on the past week, two folder samples: every empty state at once.
void collecting(PageShot& shot) {
    PageFixture f;
    std::vector<HistoryEntry> history =
        f.store.load<std::vector<HistoryEntry>>(Store::File::history).value_or(std::vector<HistoryEntry>{});
    std::vector<FolderSample> samples = f.store.load<std::vector<FolderSample>>(Store::File::folderHistory)
                                            .value_or(std::vector<FolderSample>{});
    if (history.empty() || samples.size() < 2) return shot.fail(QStringLiteral("fixture history"));
    history.resize(1);
    samples.resize(2);
    f.store.save(history, Store::File::history);
    f.store.save(samples, Store::File::folderHistory);
    Preferences().setValue(QStringLiteral("history.range"), QStringLiteral("1W"));
    if (!shot.open(f, QStringLiteral("history"))) return;
    shot.save(f, QStringLiteral("collecting"));
    scrollToEnd(shot, f);
    shot.save(f, QStringLiteral("collecting-cards"));
}

// Enough samples, none growing.
void stable(PageShot& shot) {
    PageFixture f;
    std::vector<FolderSample> samples = f.store.load<std::vector<FolderSample>>(Store::File::folderHistory)
                                            .value_or(std::vector<FolderSample>{});
    if (samples.size() < 3) return shot.fail(QStringLiteral("fixture folder history"));
    for (FolderSample& sample : samples) sample.sizes = samples.back().sizes;
    f.store.save(samples, Store::File::folderHistory);
    if (!shot.open(f, QStringLiteral("history"))) return;
    scrollToEnd(shot, f);
    shot.save(f, QStringLiteral("stable"));
}

// Scrolls the page so that the item named `name` starts at the top.
void scrollToItem(PageShot& shot, PageFixture& f, const QString& name) {
    QQuickItem* page = f.visibleItem(QStringLiteral("page.history"));
    QQuickItem* item = f.visibleItem(name);
    if (!page || !item) return shot.fail(name);
    const double top = item->mapToItem(page, QPointF(0, 0)).y() + page->property("contentY").toDouble() - 12;
    const double end = std::max(0.0, page->property("contentHeight").toDouble() - page->height());
    page->setProperty("contentY", std::clamp(top, 0.0, end));
    shot.settle(f);
}

void setRange(PageShot& shot, PageFixture& f, const QString& raw) {
    auto* scope = f.find<HistoryScope>(QStringLiteral("history.scope"));
    if (!scope) return shot.fail(QStringLiteral("history scope"));
    scope->setRangeText(raw);
    shot.settle(f);
}

// The whole page: top, timeline and its end, then the range on three months and on the past week, and
// the same at the smallest window.
void page(PageShot& shot) {
    PageFixture f;
    if (!shot.open(f, QStringLiteral("history"))) return;
    shot.save(f, QStringLiteral("page"));
    scrollToItem(shot, f, QStringLiteral("history.timeline"));
    shot.save(f, QStringLiteral("timeline"));
    scrollToEnd(shot, f);
    shot.save(f, QStringLiteral("timeline-end"));

    setRange(shot, f, QStringLiteral("3M"));
    if (QQuickItem* pageItem = f.visibleItem(QStringLiteral("page.history")))
        pageItem->setProperty("contentY", 0);
    shot.settle(f);
    shot.save(f, QStringLiteral("quarter"));
    setRange(shot, f, QStringLiteral("1W"));
    if (QQuickItem* pageItem = f.visibleItem(QStringLiteral("page.history")))
        pageItem->setProperty("contentY", 0);
    shot.settle(f);
    shot.save(f, QStringLiteral("week"));
    scrollToItem(shot, f, QStringLiteral("history.timeline"));
    shot.save(f, QStringLiteral("week-timeline"));

    setRange(shot, f, QStringLiteral("All"));
    f.window->resize(PageShot::kSmallestSize);
    if (QQuickItem* pageItem = f.visibleItem(QStringLiteral("page.history")))
        pageItem->setProperty("contentY", 0);
    shot.settle(f);
    shot.save(f, QStringLiteral("page-small"));
    scrollToItem(shot, f, QStringLiteral("history.timeline"));
    shot.save(f, QStringLiteral("timeline-small"));
}

// A move made an hour after the last scan: the chart runs on to it, its arrow at the end, and pointing at
// the arrow says what went; on the past week, then at the smallest window.
void movedAfterTheLastScan(PageShot& shot) {
    PageFixture f;
    Preferences().setValue(QStringLiteral("history.range"), QStringLiteral("1W"));
    if (!shot.open(f, QStringLiteral("history"))) return;
    const std::vector<HistoryEntry>& history = f.model->scanner()->history();
    if (history.empty()) return shot.fail(QStringLiteral("fixture history"));
    f.clock->set(history.back().date + 3 * 3600);
    const LargeFile file = f.savedReport().largeFiles.front();
    f.model->trash()->trashFiles({file});
    if (!shot.waitFor([&] { return f.model->trash()->removed().contains(file.path); },
                      QStringLiteral("history: the move")))
        return;
    for (const QSize size : {PageShot::kDefaultSize, PageShot::kSmallestSize}) {
        f.window->resize(size);
        shot.settle(f, 600);
        scrollToItem(shot, f, QStringLiteral("history.usage"));
        std::vector<QQuickItem*> marks;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (!item->isVisible()) return;
            if (item->objectName() == QLatin1String("usage.cleanupMark")) marks.push_back(item);
            for (QQuickItem* child : item->childItems()) walk(child);
        };
        walk(f.window->contentItem());
        if (marks.empty()) return shot.fail(QStringLiteral("history: no cleanup mark"));
        QQuickItem* newest = *std::max_element(marks.begin(), marks.end(), [](QQuickItem* a, QQuickItem* b) {
            return a->mapToScene(QPointF()).x() < b->mapToScene(QPointF()).x();
        });
        QTest::mouseMove(f.window,
                         newest->mapToScene(QPointF(newest->width() / 2, newest->height() / 2)).toPoint());
        shot.settle(f, 900);
        shot.save(f, size == PageShot::kSmallestSize ? QStringLiteral("moved-after-scan-small")
                                                     : QStringLiteral("moved-after-scan"));
    }
}

// One scan in the whole history.
void single(PageShot& shot) {
    PageFixture f;
    std::vector<HistoryEntry> history =
        f.store.load<std::vector<HistoryEntry>>(Store::File::history).value_or(std::vector<HistoryEntry>{});
    if (history.empty()) return shot.fail(QStringLiteral("fixture history"));
    history.erase(history.begin(), history.end() - 1);
    f.store.save(history, Store::File::history);
    if (!shot.open(f, QStringLiteral("history"))) return;
    shot.save(f, QStringLiteral("single"));
    scrollToItem(shot, f, QStringLiteral("history.timeline"));
    shot.save(f, QStringLiteral("single-timeline"));
}

// A report but no history: no scans recorded, no folder samples, nothing moved to the Trash.
void empty(PageShot& shot) {
    PageFixture f;
    f.store.save(std::vector<HistoryEntry>{}, Store::File::history);
    f.store.save(std::vector<FolderSample>{}, Store::File::folderHistory);
    f.store.save(std::vector<JournalEntry>{}, Store::File::journal);
    if (!shot.open(f, QStringLiteral("history"))) return;
    shot.save(f, QStringLiteral("empty"));
    scrollToEnd(shot, f);
    shot.save(f, QStringLiteral("empty-end"));
    f.window->resize(PageShot::kSmallestSize);
    shot.settle(f);
    scrollToEnd(shot, f);
    shot.save(f, QStringLiteral("empty-small"));
}

// Four more scans within a quarter of an hour, two hours before the fixture's now (on the day something
// was moved to the Trash); with `only`, the history is those scans alone.
bool addMorning(PageShot& shot, PageFixture& f, bool only) {
    std::vector<HistoryEntry> history =
        f.store.load<std::vector<HistoryEntry>>(Store::File::history).value_or(std::vector<HistoryEntry>{});
    if (history.size() < 2) {
        shot.fail(QStringLiteral("fixture history"));
        return false;
    }
    HistoryEntry morning = history.back();
    if (only) history.clear();
    for (double minutes : {3.0, 7.0, 12.0, 16.0}) {
        morning.date = PageFixture::kNow - 7200 + minutes * 60;
        morning.used += 150'000'000;
        history.push_back(morning);
    }
    f.store.save(history, Store::File::history);
    return true;
}

// The used-space chart on each band of its axis: the past week (weekdays), three months (month and day),
// all time (month and year), and a morning's scans alone (hours, the axis ending at the last scan).
void bands(PageShot& shot) {
    {
        PageFixture f;
        if (!addMorning(shot, f, false)) return;
        Preferences().setValue(QStringLiteral("history.range"), QStringLiteral("All"));
        if (!shot.open(f, QStringLiteral("history"))) return;
        for (const char* range : {"1W", "3M", "All"}) {
            setRange(shot, f, QString::fromLatin1(range));
            shot.settle(f, 900);
            scrollToItem(shot, f, QStringLiteral("history.usage"));
            shot.save(f, QStringLiteral("band-") + QString::fromLatin1(range).toLower());
        }
    }
    PageFixture f;
    if (!addMorning(shot, f, true)) return;
    if (!shot.open(f, QStringLiteral("history"))) return;
    shot.settle(f, 900);
    scrollToItem(shot, f, QStringLiteral("history.usage"));
    shot.save(f, QStringLiteral("band-hours"));
}

// Records that cannot be read: a damaged entry in the history, and a journal and a history over the read
// limit, named under the title; at the smallest window too.
void unreadable(PageShot& shot) {
    {
        PageFixture f;
        const std::string history = f.store.url(Store::File::history);
        std::string bytes = readFile(history);
        if (bytes.size() < 2) return shot.fail(QStringLiteral("fixture history"));
        bytes.insert(bytes.size() - 1, ",{\"date\":");
        writeFile(history, bytes);
        if (!shot.open(f, QStringLiteral("history"))) return;
        shot.save(f, QStringLiteral("unreadable-records"));
    }
    PageFixture f;
    writeSparseFile(f.store.url(Store::File::history), Store::kMaxReadBytes + 1);
    writeSparseFile(f.store.url(Store::File::journal), Store::kMaxReadBytes + 1);
    if (!shot.open(f, QStringLiteral("history"))) return;
    shot.save(f, QStringLiteral("unreadable-files"));
    f.window->resize(PageShot::kSmallestSize);
    shot.settle(f);
    shot.save(f, QStringLiteral("unreadable-files-small"));
}

CORVALEN_PAGE_SCENE("history", charts)
CORVALEN_PAGE_SCENE("history-moved-after-scan", movedAfterTheLastScan)
CORVALEN_PAGE_SCENE("history-bands", bands)
CORVALEN_PAGE_SCENE("history-page", page)
CORVALEN_PAGE_SCENE("history-single", single)
CORVALEN_PAGE_SCENE("history-empty", empty)
CORVALEN_PAGE_SCENE("history-collecting", collecting)
CORVALEN_PAGE_SCENE("history-stable", stable)
CORVALEN_PAGE_SCENE("history-unreadable", unreadable)

}  // namespace history_screens
