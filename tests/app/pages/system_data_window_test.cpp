// The System Data page in the real window: a card per part with its action, "Review in Cleanup" opening
// the Cleanup page on that group, every control Tab reaches named for assistive technology, and the Linux
// parts adding up to the figure in the header with the reserve apart.
#include <QQuickItem>
#include <QtTest/QtTest>

#include "fixtures/system_data_tree.h"
#include "pages/system_data_page.h"
#include "pages/system_data_report.h"
#include "support/app_test.h"
#include "support/language_tables.h"
#include "support/page_fixture.h"
#include "support/size_text.h"
#include "tool_page_keys.h"
#include "tools/linux_system_data.h"
#include "tools/system_data_scanner.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace system_data_window_test {

// The System Data page shown with `parts`, once they are drawn; nullptr when it does not come.
SystemDataPage* shownWith(PageFixture& f, std::vector<SystemDataPart> parts) {
    f.toolsSeams.systemParts = [parts = std::move(parts)](const ScanReport&,
                                                          const LinuxSystemData::Figures&) { return parts; };
    if (!f.open() || !f.showPage(QStringLiteral("systemData"))) return nullptr;
    auto* page = f.find<SystemDataPage>(QStringLiteral("systemDataPage"));
    if (!page || !QTest::qWaitFor([page] { return page->hasParts(); }, 10'000)) return nullptr;
    return PageFixture::waitForFrame(f.window) ? page : nullptr;
}

class SystemDataWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void cardsAndTheCleanupButton() {
        PageFixture f;
        SystemDataPage* page =
            shownWith(f, SystemDataScanner::parts(systemDataReport(f.home), 2, 2'000'000'000));
        QVERIFY(page);

        QCOMPARE(page->parts()->rowCount(), 11);
        QVERIFY(f.visibleItem(QStringLiteral("segment-vms")));
        QVERIFY(!f.visibleItem(QStringLiteral("segment-snapshots")));
        QQuickItem* snapshots = f.visibleItem(QStringLiteral("part.snapshots"));
        QVERIFY(snapshots);
        QVERIFY(PageFixture::visibleItemBelow(snapshots, QStringLiteral("commandBox")));
        QVERIFY(!PageFixture::visibleItemBelow(snapshots, QStringLiteral("size")));
        QCOMPARE(tool_page_keys::unnamedControls(f.visibleItem(QStringLiteral("page.systemData"))),
                 QStringList());

        QQuickItem* logs = f.visibleItem(QStringLiteral("part.logs"));
        QVERIFY(logs);
        QQuickItem* button = PageFixture::visibleItemBelow(logs, QStringLiteral("actionButton"));
        QVERIFY(button);
        QCOMPARE(button->property("text").toString(), QStringLiteral("Review in Cleanup"));
        // The card may lie below the fold: bring it into view first.
        QQuickItem* scroll = f.visibleItem(QStringLiteral("page.systemData"));
        const QPointF at =
            logs->mapToItem(scroll->property("contentItem").value<QQuickItem*>(), QPointF(0, 0));
        scroll->setProperty("contentY", std::max(0.0, at.y() - 40));
        QVERIFY(PageFixture::waitForFrame(f.window));
        QVERIFY(f.click(button));
        QTRY_COMPARE(f.model->route(), Route(Route::cleanup));
        QCOMPARE(f.model->cleanupCategory(), std::optional<CleanupCategory>(CleanupCategory::logs));
        QCOMPARE(f.model->cleanupSafety(), std::optional<Safety>());
    }

    // The Linux parts in the English (Linux) window: the header's figure is "System & shared", which the
    // bar's parts and the remainder make up, the intro speaks of this system, and the reserve has a card
    // of its own below, outside the bar.
    void theLinuxPartsAddUpAndTheReserveStandsApart() {
        LanguageTables tables(QStringLiteral("en"));
        PageFixture f;
        SystemDataPage* page =
            shownWith(f, LinuxSystemData::parts(linuxSystemDataReport(f.home), linuxSystemFigures()));
        QVERIFY(page);

        QCOMPARE(page->headerValue(), bytes(LinuxSystemData::systemAndShared(linuxSystemDataReport(f.home))));
        QCOMPARE(page->headerCaption(), QStringLiteral("System & shared"));
        QVERIFY(f.visibleItem(QStringLiteral("segment-other")));
        QVERIFY(!f.visibleItem(QStringLiteral("segment-reserved")));
        QQuickItem* apart = f.visibleItem(QStringLiteral("apartGrid"));
        QVERIFY(apart);
        QVERIFY(PageFixture::visibleItemBelow(apart, QStringLiteral("part.reserved")));
        QVERIFY(!PageFixture::visibleItemBelow(f.visibleItem(QStringLiteral("partsGrid")),
                                               QStringLiteral("part.reserved")));
        QQuickItem* subtitle = PageFixture::visibleItemBelow(f.visibleItem(QStringLiteral("page.systemData")),
                                                             QStringLiteral("subtitle"));
        QVERIFY(subtitle);
        const QString intro = subtitle->property("text").toString();
        QVERIFY2(
            intro.contains(QStringLiteral("“System & shared”")) && !intro.contains(QStringLiteral("grey")),
            qPrintable(intro));
    }
};

}  // namespace system_data_window_test

using system_data_window_test::SystemDataWindowTest;
CORVALEN_APP_TEST(SystemDataWindowTest)

#include "system_data_window_test.moc"
