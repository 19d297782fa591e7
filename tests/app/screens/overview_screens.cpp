// The Overview over the page fixture: a report with history, changes, ten file kinds, four
// recommendations and fifteen hotspots of which one is kept, at the default size and at the smallest,
// scrolled to each part of the page; and the page right after a first scan.
#include <QQuickItem>
#include <QTest>

#include <algorithm>

#include "pages/overview_report.h"
#include "screens/page_scenes.h"
#include "support/language_tables.h"
#include "support/paths.h"

namespace overview_screens {

using namespace corvalen;
using namespace corvalen::testing;

// Shows the page from `item`'s top (the top of the page when there is none).
void scrollTo(PageFixture& f, const QString& item) {
    auto* scroll = qobject_cast<QQuickItem*>(f.find<QObject>(QStringLiteral("page.overview")));
    auto* content = scroll ? qvariant_cast<QQuickItem*>(scroll->property("contentItem")) : nullptr;
    QQuickItem* target = item.isEmpty() ? nullptr : f.visibleItem(item);
    if (!content) return;
    const double most = std::max(0.0, scroll->property("contentHeight").toDouble() - scroll->height());
    const double top = target ? target->mapToItem(content, QPointF(0, 0)).y() - 16 : 0;
    scroll->setProperty("contentY", std::clamp(top, 0.0, most));
}

QQuickItem* firstRecommendation(QQuickItem* item) {
    if (!item->isVisible()) return nullptr;
    if (item->objectName().startsWith(QStringLiteral("recommendation-"))) return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = firstRecommendation(child)) return found;
    return nullptr;
}

PageFixture::Options richReport() {
    PageFixture::Options options;
    options.report = [](ScanReport& r) {
        // The ext4 default: 5 % of the disk kept for root.
        r.disk.reservedForRoot = 52'400'000'000;
        // Ten kinds, so that the donut shows nine and counts all ten.
        const FileKind kinds[] = {FileKind::video,      FileKind::models, FileKind::dev,
                                  FileKind::diskImages, FileKind::images, FileKind::archives,
                                  FileKind::audio,      FileKind::caches, FileKind::documents,
                                  FileKind::databases};
        const int64_t sizes[] = {182, 141, 118, 96, 64, 41, 27, 18, 9, 3};
        r.types.clear();
        for (size_t i = 0; i < std::size(kinds); ++i)
            r.types.push_back({kinds[i], sizes[i] * 1'000'000'000, int64_t(40 + 17 * i)});
        // Fifteen hotspots, largest first; the fixture's kept item among them.
        const std::string home = r.home;
        const char* places[] = {"VMs/windows-11-dev.qcow2",
                                ".cache/huggingface/hub",
                                "Movies",
                                ".colima",
                                ".ollama/models",
                                "Downloads",
                                "code/site/node_modules",
                                ".cargo/registry",
                                ".local/share/Steam/steamapps",
                                PageFixture::kLongNameItem,
                                "code/ml-lab/.venv",
                                "Music",
                                PageFixture::kKeptItem,
                                ".android/avd",
                                "Documents/Backups"};
        r.hotspots.clear();
        for (size_t i = 0; i < std::size(places); ++i)
            r.hotspots.push_back(
                {joinPath(home, places[i]), int64_t(61'000'000'000 / (i + 1) + 1'100'000'000), false});
    };
    return options;
}

void report(PageShot& shot) {
    PageFixture f(richReport());
    if (!shot.open(f, QStringLiteral("overview"))) return;
    if (f.model->cleanup().recommendations.size() != 4) shot.fail(QStringLiteral("four recommendations"));
    shot.save(f, QStringLiteral("report"));
    // The pointer on the first recommendation: its glow, lift and brighter edge. The cards are made by a
    // Repeater inside the page's Loader, so they are found through the item tree, not the object tree.
    if (QQuickItem* card = firstRecommendation(f.window->contentItem())) {
        scrollTo(f, card->objectName());
        shot.settle(f);
        const QPointF point = card->mapToScene(QPointF(card->width() / 2, 30));
        QTest::mouseMove(f.window, point.toPoint());
        shot.settle(f, 600);
        if (!card->property("hovered").toBool()) shot.fail(QStringLiteral("hovered recommendation"));
        shot.save(f, QStringLiteral("card-hovered"));
        QTest::mouseMove(f.window, QPoint(2, 2));
        shot.settle(f);
    } else {
        shot.fail(QStringLiteral("recommendation card"));
    }
    for (const auto& [state, item] :
         {std::pair{"report-tiles", "overviewTiles"}, std::pair{"report-cards", "changesCard"},
          std::pair{"report-end", "hotspotsCard"}}) {
        scrollTo(f, QString::fromLatin1(item));
        shot.settle(f);
        shot.save(f, QString::fromLatin1(state));
    }
    f.window->resize(PageShot::kSmallestSize);
    for (const auto& [state, item] :
         {std::pair{"small", ""}, std::pair{"small-tiles", "overviewTiles"},
          std::pair{"small-types", "typesCard"}, std::pair{"small-end", "hotspotsCard"}}) {
        shot.settle(f);
        scrollTo(f, QString::fromLatin1(item));
        shot.settle(f);
        shot.save(f, QString::fromLatin1(state));
    }
}

// Wide enough for the legend beside the donut.
void wide(PageShot& shot) {
    PageFixture f(richReport());
    if (!shot.open(f, QStringLiteral("overview"), QSize(1680, 1000))) return;
    scrollTo(f, QStringLiteral("changesCard"));
    shot.settle(f);
    shot.save(f, QStringLiteral("wide-cards"));
}

// The first scan of a machine: no summary of changes and one scan in the history.
void firstScan(PageShot& shot) {
    PageFixture::Options options;
    options.report = [](ScanReport& r) { r.changes.reset(); };
    PageFixture f(options);
    auto history =
        f.store.load<std::vector<HistoryEntry>>(Store::File::history).value_or(std::vector<HistoryEntry>{});
    if (!history.empty()) f.store.save(std::vector<HistoryEntry>{history.back()}, Store::File::history);
    if (!shot.open(f, QStringLiteral("overview"))) return;
    scrollTo(f, QStringLiteral("changesCard"));
    shot.settle(f);
    shot.save(f, QStringLiteral("first-scan"));
}

// One, two and three recommendations, at the smallest size and the default one.
void recommendations(PageShot& shot) {
    for (size_t count : {1, 2, 3}) {
        PageFixture::Options options;
        options.report = [count](ScanReport& r) { overview_report::keepRecommendations(r, count); };
        PageFixture f(options);
        if (!shot.open(f, QStringLiteral("overview"), PageShot::kSmallestSize)) return;
        if (f.model->cleanup().recommendations.size() != count)
            shot.fail(QStringLiteral("%1 recommendations").arg(count));
        shot.save(f, QStringLiteral("recommendations-%1-small").arg(count));
        f.window->resize(PageShot::kDefaultSize);
        shot.settle(f);
        shot.save(f, QStringLiteral("recommendations-%1").arg(count));
    }
    // A lone card in German and Japanese, at the smallest size.
    if (shot.scheme() != QStringLiteral("light")) return;
    for (const QString& language : {QStringLiteral("de"), QStringLiteral("ja")}) {
        LanguageTables tables(language);
        if (tables.loaded != language) return shot.fail(QStringLiteral("the tables of ") + language);
        PageFixture::Options options;
        options.report = [](ScanReport& r) { overview_report::keepRecommendations(r, 1); };
        PageFixture f(options);
        if (!shot.open(f, QStringLiteral("overview"), PageShot::kSmallestSize)) return;
        shot.save(f, QStringLiteral("recommendations-1-small-") + language);
    }
}

CORVALEN_PAGE_SCENE("overview", report)
CORVALEN_PAGE_SCENE("overview-recommendations", recommendations)
CORVALEN_PAGE_SCENE("overview-wide", wide)
CORVALEN_PAGE_SCENE("overview-first-scan", firstScan)

}  // namespace overview_screens
