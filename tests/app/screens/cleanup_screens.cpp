// The Cleanup page over the page fixture: the top of the list with the recent batches (the Zadiridur one
// among them) and a collapsed group; two ticked rows with the action bar and an opened row with its command;
// the confirmation; the Kept view with nothing kept; and the ticked state at the smallest window size.
#include <QQuickItem>

#include <algorithm>

#include "pages/cleanup_page.h"
#include "screens/page_scenes.h"

namespace cleanup_screens {

using namespace corvalen;
using namespace corvalen::testing;

CleanupPage* cleanupState(PageFixture& f) {
    return f.find<CleanupPage>(QStringLiteral("cleanup.state"));
}

// Scrolls the list so that `key`'s row is at its top.
void scrollTo(PageFixture& f, CleanupPage& page, const QString& key) {
    if (QQuickItem* list = f.visibleItem(QStringLiteral("cleanup.list")))
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, page.rows()->rowOf(key)),
                                  Q_ARG(int, 0));
}

void report(PageShot& shot) {
    PageFixture f;
    if (!shot.open(f, QStringLiteral("cleanup"))) return;
    CleanupPage* page = cleanupState(f);
    if (!page) return shot.fail(QStringLiteral("the Cleanup page's state"));
    if (!shot.waitFor([&] { return f.model->trash()->batches().size() == 4; },
                      QStringLiteral("the recent batches")))
        return;
    // Groups below the recent batches, the second one collapsed.
    page->setSearch(QStringLiteral("cache"));
    const std::vector<CleanupGroup> groups = page->groups();
    if (groups.size() < 3) return shot.fail(QStringLiteral("three groups of caches"));
    page->toggleCollapsed(QString::fromLatin1(rawValue(groups[1].category)));
    shot.settle(f);
    scrollTo(f, *page, QString::fromLatin1(rawValue(groups[0].category)));
    shot.settle(f);
    shot.save(f, QStringLiteral("groups"));
}

void selected(PageShot& shot) {
    PageFixture f;
    if (!shot.open(f, QStringLiteral("cleanup"))) return;
    CleanupPage* page = cleanupState(f);
    if (!page) return shot.fail(QStringLiteral("the Cleanup page's state"));
    // Both ticks in view: npm's cache and the next row of its group.
    const QString npm = f.qpath(PageFixture::kNpmCache);
    const std::vector<CleanupGroup> groups = page->groups();
    const auto group = std::find_if(groups.begin(), groups.end(), [](const CleanupGroup& g) {
        return g.category == CleanupCategory::packageCaches;
    });
    if (group == groups.end() || group->items.size() < 2)
        return shot.fail(QStringLiteral("two package caches"));
    page->toggle(npm);
    for (const CleanupItem* item : group->items)
        if (item->path != npm.toStdString()) {
            page->toggle(QString::fromStdString(item->path));
            break;
        }
    page->toggleExpanded(npm);
    shot.settle(f);
    scrollTo(f, *page, QStringLiteral("packageCaches"));
    shot.settle(f);
    shot.save(f, QStringLiteral("selected"));

    f.window->resize(PageShot::kSmallestSize);
    shot.settle(f);
    scrollTo(f, *page, QStringLiteral("packageCaches"));
    shot.settle(f);
    shot.save(f, QStringLiteral("selected-small"));

    page->askToMove();
    shot.settle(f, 500);
    shot.save(f, QStringLiteral("confirm-small"));
}

void top(PageShot& shot) {
    PageFixture f;
    if (!shot.open(f, QStringLiteral("cleanup"))) return;
    if (!shot.waitFor([&] { return f.model->trash()->batches().size() == 4; },
                      QStringLiteral("the recent batches")))
        return;
    shot.settle(f);
    shot.save(f, QStringLiteral("report"));
    f.window->resize(PageShot::kSmallestSize);
    shot.settle(f);
    shot.save(f, QStringLiteral("report-small"));
}

void keptEmpty(PageShot& shot) {
    PageFixture f;
    if (!shot.open(f, QStringLiteral("cleanup"))) return;
    CleanupPage* page = cleanupState(f);
    if (!page) return shot.fail(QStringLiteral("the Cleanup page's state"));
    f.model->setKept(f.qpath(PageFixture::kKeptItem), false);
    if (!shot.waitFor([&] { return f.model->keep().empty(); }, QStringLiteral("the Keep list emptied")))
        return;
    page->setShowKept(true);
    shot.settle(f);
    shot.save(f, QStringLiteral("kept-empty"));
}

// A move done: the toast with its buttons, then with the keyboard in it (F6).
void moved(PageShot& shot) {
    PageFixture f;
    if (!shot.open(f, QStringLiteral("cleanup"))) return;
    CleanupPage* page = cleanupState(f);
    if (!page) return shot.fail(QStringLiteral("the Cleanup page's state"));
    page->toggle(f.qpath(PageFixture::kNpmCache));
    f.model->trashSelection();
    if (!shot.waitFor([&] { return f.model->trash()->hasLastOutcome(); },
                      QStringLiteral("the move's outcome")))
        return;
    shot.settle(f, 600);
    shot.save(f, QStringLiteral("moved"));
    f.key(Qt::Key_F6);
    shot.settle(f);
    shot.save(f, QStringLiteral("moved-toast-focused"));
}

// Two tags of one Ollama model share its weights: each names the other instead of a size it would not free,
// and the group counts the weights once; a third model frees its own.
void sharedWeights(PageShot& shot) {
    PageFixture::Options options;
    options.report = [](ScanReport& report) {
        const std::string detail = "A local model pulled with Ollama. `ollama pull` downloads it again.";
        const auto tag = [&](const std::string& name, int64_t frees, std::vector<SharedFile> shared,
                             std::vector<std::string> with) {
            return CleanupItem{"ollama://" + name,
                               "Ollama \u00b7 " + name,
                               CleanupCategory::aiModels,
                               Safety::review,
                               frees,
                               detail,
                               std::nullopt,
                               PageFixture::kNow - 3 * 86'400.0,
                               "ollama rm " + name,
                               false,
                               std::nullopt,
                               std::move(shared),
                               std::move(with)};
        };
        const SharedFile weights{"/home/ollama/blobs/sha256-dde5", 2'019'393'189, 2};
        report.items.push_back(tag("llama3.2:latest", 0, {weights}, {"llama3.2:3b"}));
        report.items.push_back(tag("llama3.2:3b", 0, {weights}, {"llama3.2:latest"}));
        report.items.push_back(tag("qwen2.5:0.5b", 397'821'319, {}, {}));
    };
    PageFixture f(options);
    if (!shot.open(f, QStringLiteral("cleanup"))) return;
    CleanupPage* page = cleanupState(f);
    if (!page) return shot.fail(QStringLiteral("the Cleanup page's state"));
    page->setSearch(QStringLiteral("Ollama"));
    shot.settle(f);
    shot.save(f, QStringLiteral("ollama-shared"));
}

CORVALEN_PAGE_SCENE("cleanup", top)
CORVALEN_PAGE_SCENE("cleanup-ollama", sharedWeights)
CORVALEN_PAGE_SCENE("cleanup-moved", moved)
CORVALEN_PAGE_SCENE("cleanup-groups", report)
CORVALEN_PAGE_SCENE("cleanup-selected", selected)
CORVALEN_PAGE_SCENE("cleanup-kept", keptEmpty)

}  // namespace cleanup_screens
