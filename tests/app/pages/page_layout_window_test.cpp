// Layouts that must hold in the running window, not only in a screenshot's first frame: the Overview's
// storage legend after a rescan and through resizes, and the Disk Map's header on the walk down to a long
// folder name and back. The window harness fails any of these tests on a layout warning in the log.
#include <QtQuickTest/quicktest.h>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest/QtTest>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app_model.h"
#include "duplicates_home.h"
#include "fixtures/system_data_tree.h"
#include "map_test_helpers.h"
#include "overview_report.h"
#include "pages/cleanup_page.h"
#include "pages/duplicates_page.h"
#include "pages/map_navigator.h"
#include "route.h"
#include "services/scan_controller.h"
#include "support/app_test.h"
#include "support/language_tables.h"
#include "support/page_fixture.h"
#include "support/preferences.h"
#include "tools/linux_system_data.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace page_layout_window_test {

// The visible items below `item` whose object names start with `prefix`, in tree order.
void collect(QQuickItem* item, const QString& prefix, std::vector<QQuickItem*>& found) {
    if (!item->isVisible()) return;
    if (item->objectName().startsWith(prefix)) found.push_back(item);
    for (QQuickItem* child : item->childItems()) collect(child, prefix, found);
}

QRectF sceneRect(const QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// The child of `cell` whose object name is `name`, or the child made from the Text with that id.
QQuickItem* childNamed(QQuickItem* cell, const QString& name) {
    for (QQuickItem* child : cell->childItems())
        if (child->objectName() == name) return child;
    return nullptr;
}

// The storage legend's cells: in rows of the legend's column count, each one's dot level with its size,
// the label between them, and no cell over another. A failure says which size it was seen at.
void checkLegend(PageFixture& f, const char* when) {
    QQuickItem* legend = f.visibleItem(QStringLiteral("storageLegend"));
    QVERIFY2(legend, when);
    std::vector<QQuickItem*> cells;
    collect(legend, QStringLiteral("legend-"), cells);
    QVERIFY2(!cells.empty(), when);
    const int columns = legend->property("columns").toInt();
    // Room for two cells of 220 and their gap means two columns at least.
    if (legend->width() >= 2 * 220 + 16) QVERIFY2(columns >= 2, when);

    const double top = sceneRect(cells.front()).top();
    int inFirstRow = 0;
    for (QQuickItem* cell : cells)
        if (std::abs(sceneRect(cell).top() - top) < 0.5) ++inFirstRow;
    QVERIFY2(inFirstRow == std::min<int>(columns, static_cast<int>(cells.size())), when);

    for (size_t k = 0; k < cells.size(); ++k) {
        const QRectF cell = sceneRect(cells[k]);
        QVERIFY2(cell.width() > 100, when);
        QVERIFY2(cell.right() <= sceneRect(legend).right() + 0.5, when);
        QQuickItem* size = childNamed(cells[k], QStringLiteral("legendSize"));
        QVERIFY2(size, when);
        const QRectF amount = sceneRect(size);
        QVERIFY2(amount.right() <= cell.right() + 0.5 && amount.top() >= cell.top() - 0.5, when);
        for (QQuickItem* child : cells[k]->childItems()) {
            if (child == size) continue;
            const QRectF r = sceneRect(child);
            // The dot sits on the size's line; the label ends before the size begins.
            if (child->width() <= 12)
                QVERIFY2(std::abs(r.center().y() - amount.center().y()) < 1.5, when);
            else
                QVERIFY2(r.right() <= amount.left() + 0.5 && r.left() >= cell.left(), when);
        }
        for (size_t j = k + 1; j < cells.size(); ++j) QVERIFY2(!cell.intersects(sceneRect(cells[j])), when);
    }
}

constexpr const char* kHeaderRow[] = {"mapTitle",      "mapSize",   "mapShare",
                                      "mapModePicker", "mapReveal", "mapCopyPath"};

std::vector<QQuickItem*> headerRow(PageFixture& f) {
    std::vector<QQuickItem*> row;
    for (const char* name : kHeaderRow)
        if (QQuickItem* item = f.visibleItem(QString::fromLatin1(name))) row.push_back(item);
    return row;
}

// Whether a character of the figure below `item` is still rolling to its new value (its slot's progress
// runs from 0 to 1, past 1 on the spring's overshoot).
bool rolling(const QQuickItem* item) {
    const QVariant progress = item->property("progress");
    if (progress.isValid() && !qFuzzyCompare(progress.toDouble(), 1.0)) return true;
    const QList<QQuickItem*> children = item->childItems();
    return std::any_of(children.begin(), children.end(),
                       [](const QQuickItem* child) { return rolling(child); });
}

// Waits until the header's row stands still: the size rolls to a new folder's figure for half a second and
// the row follows its width. Once no character rolls, the row's next layout (a polish, before the next
// frame) places it for good.
bool waitForStillHeader(PageFixture& f) {
    QQuickItem* size = f.visibleItem(QStringLiteral("mapSize"));
    if (!size || !QTest::qWaitFor([&] { return !rolling(size); }, kTryTimeout)) return false;
    return QQuickTest::qWaitForPolish(f.window, kTryTimeout);
}

// The map header's title row: title, size, share, picker and the folder buttons side by side, none over
// another and none past the header's right edge; the share whole when the row has room for it.
void checkHeader(PageFixture& f, const char* when) {
    QVERIFY2(waitForStillHeader(f), when);
    QQuickItem* header = f.visibleItem(QStringLiteral("mapHeader"));
    QVERIFY2(header, when);
    const QRectF bounds = sceneRect(header);
    const std::vector<QQuickItem*> row = headerRow(f);
    QVERIFY2(row.size() >= 3, when);
    for (size_t k = 0; k < row.size(); ++k) {
        const QRectF r = sceneRect(row[k]);
        QVERIFY2(r.left() >= bounds.left() && r.right() <= bounds.right() - 19.5, when);
        if (k + 1 < row.size()) QVERIFY2(r.right() <= sceneRect(row[k + 1]).left() + 0.5, when);
    }
    QQuickItem* title = f.visibleItem(QStringLiteral("mapTitle"));
    if (title->property("truncated").toBool()) {
        // A cut title leaves no room to spare: it ends where the size begins.
        QQuickItem* size = f.visibleItem(QStringLiteral("mapSize"));
        QVERIFY2(sceneRect(size).left() - sceneRect(title).right() < 12.5, when);
    }
    if (QQuickItem* share = f.visibleItem(QStringLiteral("mapShare"))) {
        // Cut only when the row is full: then only the two gaps around the empty spacer are left before
        // the picker.
        if (share->property("truncated").toBool()) {
            QQuickItem* picker = f.visibleItem(QStringLiteral("mapModePicker"));
            QVERIFY2(sceneRect(picker).left() - sceneRect(share).right() < 24.5, when);
        }
    }
}

class PageLayoutWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void overviewLegendKeepsItsColumns() {
        PageFixture f;
        QVERIFY(f.open());
        QVERIFY(f.showPage(QStringLiteral("overview")));
        // The fixture's saved report fills the legend with more entries than one row holds.
        std::vector<QQuickItem*> cells;
        collect(f.visibleItem(QStringLiteral("storageLegend")), QStringLiteral("legend-"), cells);
        QVERIFY(cells.size() > 4);
        checkLegend(f, "at the first size");
        if (QTest::currentTestFailed()) return;

        const QSize sizes[] = {{980, 640}, {1600, 1000}, {1100, 700}, {980, 640}};
        for (const QSize& size : sizes) {
            QVERIFY(f.resizeTo(size));
            const QByteArray when =
                "at " + QByteArray::number(size.width()) + "x" + QByteArray::number(size.height());
            checkLegend(f, when.constData());
            if (QTest::currentTestFailed()) return;
        }

        // A rescan gives the legend new segments; the columns stay, at any size.
        ScanController* scanner = f.model->scanner();
        QSignalSpy reports(scanner, &ScanController::reportChanged);
        scanner->scan();
        QVERIFY(reports.wait(kTryTimeout) || reports.count() > 0);
        QTRY_VERIFY(!scanner->isScanning());
        QVERIFY(PageFixture::waitForFrame(f.window));
        checkLegend(f, "after a rescan");
        if (QTest::currentTestFailed()) return;
        QVERIFY(f.resizeTo({1600, 1000}));
        checkLegend(f, "after a rescan at 1600x1000");
    }

    // Each page through a scan that ends while it is up, then a shrink to the smallest window and back: the
    // harness fails the test on a layout that keeps laying itself out, or any other warning of the views.
    void everyPageThroughAScanAndAShrink() {
        PageFixture f;
        QVERIFY(f.open());
        ScanController* scanner = f.model->scanner();
        for (Route route : Route::allCases()) {
            QVERIFY2(f.showPage(route.id()), qPrintable(route.id()));
            QSignalSpy reports(scanner, &ScanController::reportChanged);
            scanner->scan();
            QTRY_VERIFY2(reports.count() > 0 && !scanner->isScanning(), qPrintable(route.id()));
            QVERIFY(f.resizeTo({980, 640}));
            QVERIFY(f.resizeTo({1240, 820}));
        }
    }

    // The first scan of a first start: the legend is made for a report that arrives while the page is up.
    void overviewLegendAfterTheFirstScan() {
        PageFixture::Options options;
        options.data = false;
        PageFixture f(options);
        QVERIFY(f.open());
        f.finishSplash();
        ScanController* scanner = f.model->scanner();
        QSignalSpy reports(scanner, &ScanController::reportChanged);
        if (!scanner->isScanning()) scanner->scan();
        QTRY_VERIFY_WITH_TIMEOUT(reports.count() > 0 && !scanner->isScanning(), 4 * kTryTimeout);
        QVERIFY(f.showPage(QStringLiteral("overview")));
        checkLegend(f, "after the first scan");
        if (QTest::currentTestFailed()) return;
        for (const QSize& size : {QSize(980, 640), QSize(1600, 1000)}) {
            QVERIFY(f.resizeTo(size));
            checkLegend(f, "after the first scan and a resize");
            if (QTest::currentTestFailed()) return;
        }
    }

    // At the smallest window size a file in a folder with a long path keeps Kind, Modified and Size in its
    // row (the folder is elided instead, also beside the reason a file cannot move), and a short folder such
    // as ~/Downloads is drawn whole; in every language, whose Kind names are of other lengths.
    void largeFilesRowsAtTheSmallestSize_data() {
        QTest::addColumn<QString>("language");
        QTest::addRow("en") << QStringLiteral("en");
        QTest::addRow("de") << QStringLiteral("de");
        QTest::addRow("ja") << QStringLiteral("ja");
        QTest::addRow("zh_Hans") << QStringLiteral("zh_Hans");
        QTest::addRow("de") << QStringLiteral("de");
    }
    void largeFilesRowsAtTheSmallestSize() {
        QFETCH(QString, language);
        LanguageTables tables(language);
        QCOMPARE(tables.loaded, language);
        PageFixture::Options options;
        std::string deep;
        std::string elsewhere =
            "/var/lib/libvirt/images/an-archive-of-virtual-machines-for-the-autumn-release";
        elsewhere += "/windows-11-build-agent.qcow2";
        options.report = [&deep, elsewhere](ScanReport& report) {
            deep = report.home +
                   "/Projects/an-archive-of-customer-deliverables-for-the-autumn-campaign/"
                   "renders/final-versions-approved-by-the-client/4k/master-copy.mov";
            report.largeFiles.insert(report.largeFiles.begin(), {deep, 900'000'000'000, 1'700'000'000, 0});
            report.largeFiles.insert(report.largeFiles.begin(), {report.home + "/Downloads/ubuntu.iso",
                                                                 899'000'000'000, 1'700'000'000, 0});
            LargeFile outside;
            outside.path = elsewhere;
            outside.size = 901'000'000'000;
            report.largeFiles.insert(report.largeFiles.begin(), outside);
        };
        PageFixture f(options);
        QVERIFY(f.open());
        QVERIFY(f.resizeTo({980, 640}));
        QVERIFY(f.showPage(QStringLiteral("largeFiles")));
        QQuickItem* table = nullptr;
        QTRY_VERIFY((table = f.visibleItem(QStringLiteral("largeFiles.table"))) != nullptr);
        QVERIFY(PageFixture::waitForFrame(f.window));
        std::vector<QQuickItem*> sizes, folders;
        QTRY_VERIFY((collect(table, QStringLiteral("size"), sizes), sizes.size() >= 3));
        collect(table, QStringLiteral("folder"), folders);
        const QRectF bounds = sceneRect(table);
        bool sawDeep = false, sawDownloads = false, sawElsewhere = false;
        for (QQuickItem* size : sizes) {
            const QRectF cell = sceneRect(size);
            QVERIFY2(cell.right() <= bounds.right() + 0.5 && cell.width() > 40,
                     qPrintable(size->property("text").toString()));
            QQuickItem* row = size->parentItem();
            for (const char* name : {"kind", "modified"}) {
                QQuickItem* column = childNamed(row, QString::fromLatin1(name));
                QVERIFY(column);
                QVERIFY2(sceneRect(column).width() > 40 && sceneRect(column).right() <= cell.left() + 0.5,
                         name);
            }
            // Nothing of the name's column runs under Kind.
            const double kindLeft = sceneRect(childNamed(row, QStringLiteral("kind"))).left();
            std::vector<QQuickItem*> texts;
            for (const char* name : {"name", "folder", "refusal"})
                collect(row, QString::fromLatin1(name), texts);
            for (QQuickItem* text : texts)
                QVERIFY2(sceneRect(text).right() <= kindLeft + 0.5,
                         qPrintable(QStringLiteral("%1 %2: %3 past %4")
                                        .arg(text->objectName(), text->property("text").toString())
                                        .arg(sceneRect(text).right())
                                        .arg(kindLeft)));
        }
        for (QQuickItem* folder : folders) {
            const QString text = folder->property("text").toString();
            if (text.startsWith(QLatin1String("~/Projects/an-archive"))) {
                sawDeep = true;
                QVERIFY(folder->property("truncated").toBool());
            }
            if (text.startsWith(QLatin1String("/var/lib/libvirt"))) {
                sawElsewhere = true;
                QVERIFY(folder->property("truncated").toBool());
            }
            if (text == QLatin1String("~/Downloads")) {
                sawDownloads = true;
                QVERIFY2(!folder->property("truncated").toBool(), "~/Downloads is elided");
            }
        }
        QVERIFY(sawDeep && sawDownloads && sawElsewhere);
    }

    // The cleanup days' marks stand inside the usage chart's plot, off the axis labels below it.
    void historyCleanupMarksStayInThePlot() {
        PageFixture f;
        QVERIFY(f.open());
        QVERIFY(f.showPage(QStringLiteral("history")));
        QQuickItem* chart = nullptr;
        QTRY_VERIFY((chart = f.visibleItem(QStringLiteral("usage.chart"))) != nullptr);
        QVERIFY(PageFixture::waitForFrame(f.window));
        std::vector<QQuickItem*> marks;
        QTRY_VERIFY(
            (marks.clear(), collect(chart, QStringLiteral("usage.cleanupMark"), marks), !marks.empty()));
        for (QQuickItem* mark : marks) {
            const QRectF rule = sceneRect(mark->parentItem());
            const QRectF r = sceneRect(mark);
            QVERIFY2(r.bottom() <= rule.bottom() + 0.5 && r.top() >= rule.top() - 0.5,
                     qPrintable(QStringLiteral("%1 below %2").arg(r.bottom()).arg(rule.bottom())));
        }
    }

    // However many recommendations there are, their first row fills the width: a lone card the whole row,
    // two side by side half each, three in the columns that fit; at the smallest window and a wide one, in
    // every language.
    void recommendationsFillTheirRow_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("count");
        for (const char* language : {"en", "de", "ja"})
            for (int count : {1, 2, 3})
                QTest::addRow("%s-%d", language, count) << QString::fromLatin1(language) << count;
    }

    void recommendationsFillTheirRow() {
        QFETCH(QString, language);
        QFETCH(int, count);
        LanguageTables tables(language);
        QCOMPARE(tables.loaded, language);
        PageFixture::Options options;
        options.report = [count](ScanReport& r) {
            overview_report::keepRecommendations(r, static_cast<size_t>(count));
        };
        PageFixture f(options);
        QVERIFY(f.open());
        QVERIFY(f.showPage(QStringLiteral("overview")));
        QCOMPARE(f.model->cleanup().recommendations.size(), static_cast<size_t>(count));
        for (const QSize& size : {QSize(980, 640), QSize(1680, 1000)}) {
            QVERIFY(f.resizeTo(size));
            const QByteArray when = "at " + QByteArray::number(size.width());
            QQuickItem* area = f.visibleItem(QStringLiteral("recommendationsArea"));
            QVERIFY2(area, when);
            std::vector<QQuickItem*> cards;
            collect(area, QStringLiteral("recommendation-"), cards);
            QCOMPARE(cards.size(), static_cast<size_t>(count));
            const QRectF bounds = sceneRect(area);
            const auto columns = static_cast<size_t>(area->property("columns").toInt());
            QVERIFY2(columns >= 1 && columns <= cards.size(), when);
            const QRectF first = sceneRect(cards.front());
            const QRectF lastInRow = sceneRect(cards[columns - 1]);
            QVERIFY2(std::abs(first.left() - bounds.left()) < 0.5, when);
            QVERIFY2(std::abs(lastInRow.right() - bounds.right()) < 0.5, when);
            QVERIFY2(std::abs(lastInRow.top() - first.top()) < 0.5, when);
            for (QQuickItem* card : cards) QVERIFY2(std::abs(card->width() - first.width()) < 0.5, when);
        }
    }

    // Each tool page's title is whole at the smallest window, with the page's inventory and its figure in,
    // and at its full size again at the default one; in English, German and Japanese.
    void toolPageTitlesAreWholeAtTheSmallestSize_data() {
        QTest::addColumn<QString>("language");
        for (const char* language : {"en", "de", "ja"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }

    void toolPageTitlesAreWholeAtTheSmallestSize() {
        QFETCH(QString, language);
        LanguageTables tables(language);
        QCOMPARE(tables.loaded, language);
        PageFixture f;
        // System Data's parts of a Linux machine: the header's figure as wide as a real one.
        f.toolsSeams.systemParts = [report = linuxSystemDataReport(f.home)](const ScanReport&,
                                                                            const LinuxSystemData::Figures&) {
            return LinuxSystemData::parts(report, linuxSystemFigures());
        };
        QVERIFY(f.open());
        QVERIFY(f.resizeTo({980, 640}));
        int headers = 0;
        for (Route route : Route::allCases()) {
            QVERIFY2(f.showPage(route.id()), qPrintable(route.id()));
            QTRY_VERIFY(!f.model->tools()->isLoading(route) && !f.model->tools()->appsLoading());
            QVERIFY(PageFixture::waitForFrame(f.window));
            QVERIFY(PageFixture::waitForFrame(f.window));
            QQuickItem* block = f.visibleItem(QStringLiteral("titleBlock"));
            if (!block) continue;
            ++headers;
            QQuickItem* title = WindowFixture::visibleItemBelow(block, QStringLiteral("title"));
            QVERIFY2(title, qPrintable(route.id()));
            QVERIFY2(!title->property("truncated").toBool(),
                     qPrintable(route.id() + QStringLiteral(": ") + title->property("text").toString()));
            // With room again, at its full size.
            QVERIFY(f.resizeTo({1240, 820}));
            QCOMPARE(title->property("font").value<QFont>().pixelSize(), 26);
            QVERIFY(!title->property("truncated").toBool());
            QVERIFY(f.resizeTo({980, 640}));
        }
        QVERIFY(headers >= 7);
    }

    // A tool page's header takes the height of its subtitle, wrapped or not: the subtitle's last line lies
    // inside the header, and what follows the header on the page starts below it. At the smallest window
    // and a wide one, in English, German and Japanese, on each page's first visit and on Duplicates again
    // after a search, a visit elsewhere and back.
    void toolPageSubtitlesAreNeverCovered_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("size");
        for (const char* language : {"en", "de", "ja"}) {
            QTest::addRow("%s-smallest", language) << QString::fromLatin1(language) << QSize(980, 640);
            QTest::addRow("%s-wide", language) << QString::fromLatin1(language) << QSize(1440, 900);
        }
    }
    void toolPageSubtitlesAreNeverCovered() {
        QFETCH(QString, language);
        QFETCH(QSize, size);
        LanguageTables tables(language);
        QCOMPARE(tables.loaded, language);
        PageFixture::Options options;
        options.home = addCopies;
        PageFixture f(options);
        Preferences().setValue(QString::fromLatin1(DuplicatePageRules::kFolderKey), f.qpath(kCopiesFolder));
        Preferences().setValue(QString::fromLatin1(DuplicatePageRules::kMinimumKey), 1);
        QVERIFY(f.open());
        QVERIFY(f.resizeTo(size));
        int headers = 0;
        const auto check = [&](const QString& when) {
            QVERIFY(PageFixture::waitForFrame(f.window));
            QVERIFY(PageFixture::waitForFrame(f.window));
            QQuickItem* block = f.visibleItem(QStringLiteral("titleBlock"));
            if (!block) return;
            ++headers;
            QQuickItem* subtitle = WindowFixture::visibleItemBelow(block, QStringLiteral("subtitle"));
            QVERIFY2(subtitle, qPrintable(when));
            QQuickItem* header = block->parentItem();
            const QRectF head = sceneRect(header);
            const QRectF text = subtitle->mapRectToScene(
                QRectF(0, 0, subtitle->width(), subtitle->property("contentHeight").toReal()));
            const QString where = QStringLiteral("%1: the subtitle ends at %2, its header at %3 (\"%4\")")
                                      .arg(when)
                                      .arg(text.bottom())
                                      .arg(head.bottom())
                                      .arg(subtitle->property("text").toString());
            QVERIFY2(text.bottom() <= head.bottom() + 0.5, qPrintable(where));
            for (QQuickItem* next : header->parentItem()->childItems()) {
                if (next == header || !next->isVisible() || next->height() <= 0 || next->y() < header->y())
                    continue;
                QVERIFY2(sceneRect(next).top() >= head.bottom() - 0.5,
                         qPrintable(when + QStringLiteral(": ") + next->objectName() +
                                    QStringLiteral(" starts inside the header")));
            }
        };
        for (Route route : Route::allCases()) {
            QVERIFY2(f.showPage(route.id()), qPrintable(route.id()));
            QTRY_VERIFY(!f.model->tools()->isLoading(route) && !f.model->tools()->appsLoading());
            check(route.id());
            if (QTest::currentTestFailed()) return;
        }
        QVERIFY(headers >= 7);

        QVERIFY(f.showPage(QStringLiteral("duplicates")));
        DuplicatesPage* page = nullptr;
        QTRY_VERIFY((page = f.find<DuplicatesPage>(QStringLiteral("duplicatesPage"))) && page->scopeReady());
        QVERIFY(f.click(f.visibleItem(QStringLiteral("duplicates.find"))));
        QTRY_VERIFY_WITH_TIMEOUT(page->stateText() == QLatin1String("results"), 20'000);
        check(QStringLiteral("duplicates after a search"));
        if (QTest::currentTestFailed()) return;
        QVERIFY(f.showPage(QStringLiteral("projects")));
        QVERIFY(PageFixture::waitForFrame(f.window));
        QVERIFY(f.showPage(QStringLiteral("duplicates")));
        check(QStringLiteral("duplicates after a search and back"));
    }

    // A set of copies with a long name at the smallest window: the name keeps room to be read beside the
    // set's figures and "Remove extras" (the byte-check badge goes on a line below it rather than cutting the
    // name to a few letters), and nothing of the set's line stands over another; with room again the badge
    // is back beside the name. In English and German.
    void duplicateSetNamesAtTheSmallestSize_data() {
        QTest::addColumn<QString>("language");
        for (const char* language : {"en", "de"}) QTest::newRow(language) << QString::fromLatin1(language);
    }
    void duplicateSetNamesAtTheSmallestSize() {
        QFETCH(QString, language);
        LanguageTables tables(language);
        QCOMPARE(tables.loaded, language);
        PageFixture f;
        const std::string name = "Holiday in Portugal — the whole trip, uncut and unedited.mov";
        DuplicateGroup set;
        set.hash = "video";
        set.size = 4'260'000'000;
        set.files = {{f.path("Movies/" + name),
                      static_cast<int64_t>(PageFixture::kNow - 300 * PageFixture::kDay), 4'260'000'000},
                     {f.path("Documents/" + name),
                      static_cast<int64_t>(PageFixture::kNow - 40 * PageFixture::kDay), 4'260'000'000}};
        f.toolsSeams.findDuplicates =
            [set](const std::vector<DuplicateFinder::ListedFile>&, const std::optional<std::string>&, int64_t,
                  DuplicateCache*, const CancelToken&, const std::function<void(const DuplicateProgress&)>&) {
                return std::vector<DuplicateGroup>{set};
            };
        makeDirs(f.path("Documents"));
        Preferences().setValue(QString::fromLatin1(DuplicatePageRules::kFolderKey), f.qpath("Documents"));
        QVERIFY(f.open());
        QVERIFY(f.showPage(QStringLiteral("duplicates")));
        DuplicatesPage* page = nullptr;
        QTRY_VERIFY((page = f.find<DuplicatesPage>(QStringLiteral("duplicatesPage"))) && page->scopeReady());
        page->find();
        QTRY_COMPARE(page->stateText(), QStringLiteral("results"));

        const auto check = [&](QSize size, bool beside) {
            QVERIFY(f.resizeTo(size));
            const QString cardName = QStringLiteral("duplicates.set:") + QString::fromStdString(name);
            QTRY_VERIFY(f.visibleItem(cardName));
            QVERIFY(PageFixture::waitForFrame(f.window));
            // Found again after the frame: a late journal read makes the sets anew.
            QQuickItem* card = nullptr;
            QTRY_VERIFY((card = f.visibleItem(cardName)));
            QQuickItem* title = WindowFixture::visibleItemBelow(card, QStringLiteral("title"));
            QVERIFY(title);
            const QRectF named = sceneRect(title);
            const QString seen =
                QStringLiteral("%1 at %2: %3 px").arg(language).arg(size.width()).arg(named.width());
            QVERIFY2(named.width() >= 200, qPrintable(seen));
            for (const char* other : {"count", "byteCheck", "free", "removeExtras"}) {
                QQuickItem* item = WindowFixture::visibleItemBelow(card, QString::fromLatin1(other));
                QVERIFY2(item, other);
                QVERIFY2(!named.intersects(sceneRect(item)),
                         qPrintable(seen + QStringLiteral(" under ") + other));
            }
            const QRectF badge =
                sceneRect(WindowFixture::visibleItemBelow(card, QStringLiteral("byteCheck")));
            QCOMPARE(badge.top() < named.bottom(), beside);
        };
        check({980, 640}, false);
        if (QTest::currentTestFailed()) return;
        check({1600, 1000}, true);
    }

    // In German the Overview's tiles say their captions whole, at the smallest size and a wide one.
    void overviewTileCaptionsInGerman() {
        LanguageTables tables(QStringLiteral("de"));
        QCOMPARE(tables.loaded, QStringLiteral("de"));
        PageFixture::Options options;
        options.report = [](ScanReport& r) { r.disk.reservedForRoot = 5'200'000'000; };
        PageFixture f(options);
        QVERIFY(f.open());
        QVERIFY(f.showPage(QStringLiteral("overview")));
        for (const QSize& size : {QSize(980, 640), QSize(1240, 820), QSize(1600, 1000)}) {
            QVERIFY(f.resizeTo(size));
            for (int i = 0; i < 4; ++i) {
                QQuickItem* tile = f.visibleItem(QStringLiteral("overviewTile%1").arg(i));
                QVERIFY(tile);
                QQuickItem* caption = WindowFixture::visibleItemBelow(tile, QStringLiteral("caption"));
                if (!caption) continue;
                QVERIFY2(!caption->property("truncated").toBool(),
                         qPrintable(QStringLiteral("%1 at %2: %3")
                                        .arg(i)
                                        .arg(size.width())
                                        .arg(caption->property("text").toString())));
            }
        }
    }

    // The tray panel shows all of its sections without being scrolled (a user does not scroll it), also
    // once the usage chart that the history's next scans bring has come while it was open: what gives way
    // is the trend's chart, then recommendations from the last but one, then the trend's card, never the
    // disk, the first recommendation or the "Jump to" shortcuts, and nothing stands behind the actions below.
    void trayPanelShowsEverySectionOnceTheChartComes() {
        PageFixture f;
        const std::vector<HistoryEntry> history =
            f.store.load<std::vector<HistoryEntry>>(Store::File::history)
                .value_or(std::vector<HistoryEntry>{});
        QVERIFY(history.size() >= 3);
        f.store.save(std::vector<HistoryEntry>(history.end() - 1, history.end()), Store::File::history);
        QVERIFY(f.open());
        QVERIFY(!f.model->cleanup().recommendations.empty());
        QQuickWindow* panel = f.openTrayPanel();
        QVERIFY(panel);
        QVERIFY(!WindowFixture::visibleItemBelow(panel->contentItem(), QStringLiteral("menuBarTrend")));
        const auto checkInView = [&](const char* when) {
            QVERIFY(PageFixture::waitForFrame(panel) && PageFixture::waitForFrame(panel));
            QQuickItem* body =
                WindowFixture::visibleItemBelow(panel->contentItem(), QStringLiteral("menuBarBody"));
            QVERIFY2(body, when);
            QCOMPARE(body->property("contentY").toDouble(), 0.0);
            QVERIFY2(!body->property("scrolls").toBool(), when);
            std::vector<QQuickItem*> shown;
            collect(body, QStringLiteral("menuBarJump."), shown);
            QVERIFY2(shown.size() == 6, when);
            for (const char* name : {"menuBarDisk", "menuBarRecommendation0"}) {
                QQuickItem* item = WindowFixture::visibleItemBelow(body, QString::fromLatin1(name));
                QVERIFY2(item, name);
                shown.push_back(item);
            }
            collect(body, QStringLiteral("menuBarTrend"), shown);
            collect(body, QStringLiteral("menuBarRecommendation"), shown);
            const QRectF seen = sceneRect(body);
            for (QQuickItem* item : shown) {
                const QRectF r = sceneRect(item);
                QVERIFY2(r.bottom() <= seen.bottom() + 0.5 && r.top() >= seen.top() - 0.5,
                         qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(when), item->objectName())));
            }
        };
        checkInView("before the chart");
        if (QTest::currentTestFailed()) return;

        // The history of three scans comes in while the panel is open (as a background scan leaves it).
        f.store.save(std::vector<HistoryEntry>(history.end() - 3, history.end()), Store::File::history);
        f.model->scanner()->load();
        QTRY_COMPARE(f.model->scanner()->history().size(), size_t(3));
        checkInView("once the chart came");
        // The trend is a section of its own: it stands, if need be in place of a second recommendation.
        QVERIFY(WindowFixture::visibleItemBelow(panel->contentItem(), QStringLiteral("menuBarTrend")));
    }

    // The tray panel opened while the history had one scan, closed, and opened again once the history has
    // more (from a scan of another process, or from a scan of this one after a first scan that had nothing
    // to compare with): the trend's card shows, its title and the change side by side.
    void trayPanelOpenedAgainOnceTheTrendComes_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("scanHere");
        QTest::addRow("en") << QStringLiteral("en") << false;
        QTest::addRow("ja") << QStringLiteral("ja") << false;
        QTest::addRow("zh_Hans") << QStringLiteral("zh_Hans") << false;
        QTest::addRow("de") << QStringLiteral("de") << false;
        QTest::addRow("en, scanned here") << QStringLiteral("en") << true;
        QTest::addRow("ja, scanned here") << QStringLiteral("ja") << true;
    }
    void trayPanelOpenedAgainOnceTheTrendComes() {
        QFETCH(QString, language);
        QFETCH(bool, scanHere);
        LanguageTables tables(language);
        QCOMPARE(tables.loaded, language);
        PageFixture::Options options;
        // The first scan has nothing to compare with: no change to show until the next.
        if (scanHere) options.report = [](ScanReport& report) { report.changes.reset(); };
        PageFixture f(options);
        const std::vector<HistoryEntry> history =
            f.store.load<std::vector<HistoryEntry>>(Store::File::history)
                .value_or(std::vector<HistoryEntry>{});
        QVERIFY(history.size() >= 3);
        f.store.save(std::vector<HistoryEntry>(history.end() - 1, history.end()), Store::File::history);
        QVERIFY(f.open());
        QQuickWindow* panel = f.openTrayPanel();
        QVERIFY(panel);
        QVERIFY(!WindowFixture::visibleItemBelow(panel->contentItem(), QStringLiteral("menuBarTrend")));
        panel->close();
        QTRY_VERIFY(!panel->isVisible());

        if (scanHere) {
            f.model->scanner()->scan();
            QTRY_VERIFY_WITH_TIMEOUT(
                f.model->scanner()->history().size() == 2 && !f.model->scanner()->isScanning(), 30'000);
        } else {
            // A scan of another process brings the history to three while the panel is closed.
            f.store.save(std::vector<HistoryEntry>(history.end() - 3, history.end()), Store::File::history);
            f.model->scanner()->load();
            QTRY_COMPARE(f.model->scanner()->history().size(), size_t(3));
        }
        for (int opening = 0; opening < 2; ++opening) {
            panel = f.openTrayPanel();
            QVERIFY(panel);
            QVERIFY(PageFixture::waitForFrame(panel) && PageFixture::waitForFrame(panel));
            QQuickItem* trend =
                WindowFixture::visibleItemBelow(panel->contentItem(), QStringLiteral("menuBarTrend"));
            QVERIFY2(trend, "no trend");
            QQuickItem* delta = WindowFixture::visibleItemBelow(trend, QStringLiteral("menuBarDelta"));
            QQuickItem* title = WindowFixture::visibleItemBelow(trend, QStringLiteral("menuBarTrendTitle"));
            QVERIFY(delta && title);
            QVERIFY2(sceneRect(title).right() <= sceneRect(delta).left(),
                     qPrintable(QStringLiteral("title ends at %1, the change starts at %2")
                                    .arg(sceneRect(title).right())
                                    .arg(sceneRect(delta).left())));
            QVERIFY(sceneRect(trend).bottom() >= sceneRect(delta).bottom());
            panel->close();
            QTRY_VERIFY(!panel->isVisible());
        }
    }

    void mapHeaderHoldsOnTheWayToALongNameAndBack() {
        PageFixture f;
        MapNavigator* navigator = map_helpers::shownMap(f);
        QVERIFY(navigator);
        QVERIFY(PageFixture::waitForFrame(f.window));
        checkHeader(f, "at the root");
        if (QTest::currentTestFailed()) return;

        // One level down the share shows in full at the window's first size.
        navigator->zoom(navigator->layout()->indexOf(f.home + "/.cache"), true);
        QTRY_VERIFY(f.visibleItem(QStringLiteral("mapShare")));
        QVERIFY(PageFixture::waitForFrame(f.window));
        checkHeader(f, "at .cache");
        if (QTest::currentTestFailed()) return;
        QVERIFY(!f.visibleItem(QStringLiteral("mapShare"))->property("truncated").toBool());

        // Down to the long name and back up with Escape, the keyboard in the page's list. The fixture's
        // folder holds only a file too small for the map, so the list's Return would not open it: the
        // test zooms as Return does on a folder with more in it.
        const int cache = navigator->focus();
        const int longName = navigator->layout()->indexOf(f.path(PageFixture::kLongNameItem));
        QVERIFY(longName > 0);
        auto* rows = f.visibleItem(QStringLiteral("mapChildRows"));
        QVERIFY(rows);
        for (const QSize& size : {QSize(1240, 820), QSize(980, 640), QSize(1600, 1000)}) {
            QVERIFY(f.resizeTo(size));
            const QByteArray at = QByteArray::number(size.width()) + "x" + QByteArray::number(size.height());
            rows->forceActiveFocus();
            QTRY_VERIFY(rows->hasActiveFocus());
            navigator->zoom(longName, true);
            QTRY_COMPARE(navigator->focus(), longName);
            QVERIFY(PageFixture::waitForFrame(f.window));
            checkHeader(f, ("on the long name at " + at).constData());
            if (QTest::currentTestFailed()) return;
            f.key(Qt::Key_Escape);
            QTRY_COMPARE(navigator->focus(), cache);
            QVERIFY(PageFixture::waitForFrame(f.window));
            checkHeader(f, ("back from the long name at " + at).constData());
            if (QTest::currentTestFailed()) return;
            // Back at .cache the share is whole again wherever the header is wide enough to show it.
            if (QQuickItem* share = f.visibleItem(QStringLiteral("mapShare")))
                QVERIFY(!share->property("truncated").toBool());
            else
                QVERIFY(f.visibleItem(QStringLiteral("mapHeader"))->property("compact").toBool());
        }
    }

    // Settings' drop-downs open inside the Settings window, as wide as their longest choice; the alert a new
    // language asks is its title and its buttons with no empty band between them.
    void settingsDropDownsAndTheReopenAlert() {
        PageFixture f;
        QVERIFY(f.open());
        QVERIFY(f.showPage(QStringLiteral("overview")));
        QQuickWindow* settings = f.openSettings();
        QVERIFY(settings);
        for (const char* name : {"languagePicker", "schedulePicker"}) {
            auto* box = settings->findChild<QQuickItem*>(QString::fromLatin1(name));
            QVERIFY2(box, name);
            auto* popup = box->property("popup").value<QObject*>();
            QVERIFY2(popup, name);
            QMetaObject::invokeMethod(popup, "open");
            QTRY_VERIFY2(popup->property("opened").toBool(), name);
            QVERIFY(PageFixture::waitForFrame(settings));
            auto* surface = popup->property("background").value<QQuickItem*>();
            QVERIFY2(surface, name);
            const QRectF r = sceneRect(surface);
            QVERIFY2(r.left() >= 0 && r.right() <= settings->width(), name);
            QVERIFY2(r.width() >= box->width() - 0.5, name);
            // Every choice whole in its row.
            std::vector<QQuickItem*> rows;
            auto* list = popup->property("contentItem").value<QQuickItem*>();
            QVERIFY2(list, name);
            for (QQuickItem* row : list->property("contentItem").value<QQuickItem*>()->childItems()) {
                auto* content = row->property("contentItem").value<QQuickItem*>();
                if (!content || !row->isVisible()) continue;
                QVERIFY2(content->implicitWidth() <= content->width() + 0.5, name);
            }
            QMetaObject::invokeMethod(popup, "close");
            QTRY_VERIFY2(!popup->property("visible").toBool(), name);
        }

        QObject* choice = nullptr;
        for (QObject* object : settings->findChildren<QObject*>())
            if (QByteArray(object->metaObject()->className()).endsWith("LanguageChoice")) choice = object;
        QVERIFY(choice);
        choice->setProperty("askToReopen", true);
        auto* alert = settings->findChild<QObject*>(QStringLiteral("reopenAlert"));
        QVERIFY(alert);
        QTRY_VERIFY(alert->property("opened").toBool());
        QVERIFY(PageFixture::waitForFrame(settings));
        auto* header = alert->property("header").value<QQuickItem*>();
        auto* footer = alert->property("footer").value<QQuickItem*>();
        QVERIFY(header && footer);
        auto* title = header->findChild<QQuickItem*>(QStringLiteral("dialogTitle"));
        auto* accept = footer->findChild<QQuickItem*>(QStringLiteral("acceptButton"));
        QVERIFY(title && accept);
        // The language it reopens in follows the title, and the buttons follow that line closely.
        auto* message = alert->findChild<QQuickItem*>(QStringLiteral("message"));
        QVERIFY(message && message->isVisible() && !message->property("text").toString().isEmpty());
        QVERIFY(sceneRect(message).top() >= sceneRect(title).bottom());
        QVERIFY(sceneRect(accept).top() - sceneRect(message).bottom() < 44);
        // Closed before the window goes, as a person answers it.
        choice->setProperty("askToReopen", false);
        QTRY_VERIFY(!alert->property("visible").toBool());
    }

    // The reopen alert left up while Settings goes: closed by its window, by Escape's twin Ctrl+W, or with
    // the app quitting under it. Nothing may crash when the engine and its windows are torn down after.
    void settingsGoesWithTheReopenAlertUp_data() {
        QTest::addColumn<int>("how");
        QTest::addRow("the window closed") << 0;
        QTest::addRow("closed, then opened again") << 1;
        QTest::addRow("the app quits under it") << 2;
    }
    void settingsGoesWithTheReopenAlertUp() {
        QFETCH(int, how);
        auto f = std::make_unique<PageFixture>();
        QVERIFY(f->open());
        QVERIFY(f->showPage(QStringLiteral("overview")));
        QQuickWindow* settings = f->openSettings();
        QVERIFY(settings);
        QObject* choice = nullptr;
        for (QObject* object : settings->findChildren<QObject*>())
            if (QByteArray(object->metaObject()->className()).endsWith("LanguageChoice")) choice = object;
        QVERIFY(choice);
        choice->setProperty("askToReopen", true);
        QPointer<QObject> alert = settings->findChild<QObject*>(QStringLiteral("reopenAlert"));
        QVERIFY(alert);
        QTRY_VERIFY(alert->property("opened").toBool());
        QVERIFY(PageFixture::waitForFrame(settings));

        if (how != 2) {
            settings->close();
            QTRY_VERIFY(!settings->isVisible());
            // The question goes with its window: it is not waiting behind it for the next opening.
            QTRY_VERIFY(!alert || !alert->property("visible").toBool());
        }
        if (how == 1) {
            QQuickWindow* again = f->openSettings();
            QVERIFY(again);
            auto* shown = again->findChild<QObject*>(QStringLiteral("reopenAlert"));
            QVERIFY(shown);
            QVERIFY(!shown->property("visible").toBool());
        }
        // The engine and every window it made torn down, as at the end of a run.
        f.reset();
    }

    // Filters that reset the list while it is scrolled, one after another as fast as a person clicks:
    // the view never loses track of a row it was making (the harness fails on the warning).
    void cleanupFiltersWhileScrolled() {
        PageFixture f;
        QVERIFY(f.open());
        QVERIFY(f.showPage(QStringLiteral("cleanup")));
        auto* page = f.find<CleanupPage>(QStringLiteral("cleanup.state"));
        QVERIFY(page);
        auto* list = qobject_cast<QQuickItem*>(f.visibleItem(QStringLiteral("cleanup.list")));
        QVERIFY(list && !page->chipTotals().empty());
        QStringList keys{QString()};
        for (const ChipTotal& chip : page->chipTotals())
            keys.append(QString::fromStdString(std::string(rawValue(chip.category))));
        for (int round = 0; round < 2; ++round) {
            for (const QString& key : keys) {
                const double most = list->property("contentHeight").toDouble() - list->height();
                list->setProperty("contentY", std::max(0.0, most / 2));
                page->chooseChip(key);
                QVERIFY(PageFixture::waitForFrame(f.window));
            }
            for (const QString& safety : {QStringLiteral("safe"), QStringLiteral("review"), QString()}) {
                list->setProperty("contentY", std::max(0.0, list->property("contentHeight").toDouble() / 3));
                page->chooseSafety(safety);
                page->setSearch(round == 0 ? QStringLiteral("cache") : QString());
                QVERIFY(PageFixture::waitForFrame(f.window));
            }
        }
        // Frames enough for any row being made in the background to land.
        for (int frame = 0; frame < 5; ++frame) QVERIFY(PageFixture::waitForFrame(f.window));
    }
};

CORVALEN_APP_TEST(PageLayoutWindowTest)
}  // namespace page_layout_window_test

#include "page_layout_window_test.moc"
