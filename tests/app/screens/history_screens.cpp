// History's range picker and charts over the page fixture: the used-space chart with its cleanups and a
// selected scan's popover, the clutter chart, and the growing-folders card in each of its states.
#include <QQmlProperty>

#include "analysis/folder_sample.h"
#include "analysis/history_entry.h"
#include "pages/history_models.h"
#include "screens/page_scenes.h"
#include "services/preferences.h"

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
    std::vector<HistoryEntry> history = f.store.load<std::vector<HistoryEntry>>(Store::File::history).value_or(
        std::vector<HistoryEntry>{});
    std::vector<FolderSample> samples =
        f.store.load<std::vector<FolderSample>>(Store::File::folderHistory).value_or(std::vector<FolderSample>{});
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
    std::vector<FolderSample> samples =
        f.store.load<std::vector<FolderSample>>(Store::File::folderHistory).value_or(std::vector<FolderSample>{});
    if (samples.size() < 3) return shot.fail(QStringLiteral("fixture folder history"));
    for (FolderSample& sample : samples) sample.sizes = samples.back().sizes;
    f.store.save(samples, Store::File::folderHistory);
    if (!shot.open(f, QStringLiteral("history"))) return;
    scrollToEnd(shot, f);
    shot.save(f, QStringLiteral("stable"));
}

CORVALEN_PAGE_SCENE("history", charts)
CORVALEN_PAGE_SCENE("history-collecting", collecting)
CORVALEN_PAGE_SCENE("history-stable", stable)

}  // namespace history_screens
