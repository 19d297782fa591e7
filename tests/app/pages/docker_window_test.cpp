// The Docker page in the real window: the cards of a running Docker, the "gives space back" line under
// Docker Desktop's disk only, Copy putting a clean-up command on the clipboard (nothing is run), and every
// control Tab reaches named for assistive technology; each command's description on its title's line (or
// under it), never above, in every language at the smallest window and a wide one.
#include <QQuickItem>
#include <QtTest/QtTest>

#include <cmath>

#include "pages/docker_page.h"
#include "pages/overview_rows.h"
#include "support/app_test.h"
#include "support/language_tables.h"
#include "support/page_fixture.h"
#include "tool_page_keys.h"
#include "tools/docker_probe.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace docker_window_test {

// Each test hands the page a prepared DockerReport through the docker seam before the window
// opens, shows the page, waits until the report has arrived, and only then looks up items by
// object name. Lookups below an entry take that entry as their root, so the entry is checked for
// null first.
class DockerWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void runningDockerAndItsCommands() {
        PageFixture f;
        DockerReport report;
        report.cli = "/usr/bin/docker";
        report.running = true;
        report.usage = {{"Images", 3, 1, 2'000'000'000, 500'000'000}};
        // This is a path to a file inside the data folder, so the lookup of this entry further
        // down has to add the same "/data.img".
        std::string orbStack = f.path(std::string(DockerProbe::orbStackData));
        orbStack += "/data.img";
        report.disks = {{"Docker Desktop", f.path(std::string(DockerProbe::dockerDesktopDisk)),
                         60'000'000'000, 8'000'000'000, std::nullopt},
                        {"OrbStack", orbStack, 30'000'000'000, 4'000'000'000, std::nullopt}};
        // The lambda holds its own copy of the report and ignores its argument, so the page shows
        // exactly these figures whatever the machine has installed.
        f.toolsSeams.docker = [report](const std::string&) { return report; };
        QVERIFY(f.open());
        QVERIFY(f.showPage(QStringLiteral("docker")));
        auto* page = f.find<DockerPage>(QStringLiteral("dockerPage"));
        QVERIFY(page);
        // The report may come after the page is shown, so this polls for up to 10 seconds;
        // checking for "loading" earlier could fail.
        QTRY_VERIFY_WITH_TIMEOUT(page->hasReport(), 10'000);
        QVERIFY(PageFixture::waitForFrame(f.window));

        QVERIFY(f.visibleItem(QStringLiteral("usage.Images")));
        QVERIFY(!f.visibleItem(QStringLiteral("loading")));
        // Entries are named by the paths they show, the home folder as "~".
        QQuickItem* desktopEntry = f.visibleItem(
            QStringLiteral("disk.~/") + QString::fromStdString(std::string(DockerProbe::dockerDesktopDisk)));
        QQuickItem* orbStackEntry = f.visibleItem(
            QStringLiteral("disk.~/") + QString::fromStdString(std::string(DockerProbe::orbStackData)) +
            QStringLiteral("/data.img"));
        QVERIFY(desktopEntry && orbStackEntry);
        QVERIFY(PageFixture::visibleItemBelow(desktopEntry, QStringLiteral("givesSpaceBack")));
        // A missing line counts as a pass here, which means something only because the entry
        // itself was found above.
        QVERIFY(!PageFixture::visibleItemBelow(orbStackEntry, QStringLiteral("givesSpaceBack")));
        QVERIFY(!PageFixture::visibleItemBelow(orbStackEntry, QStringLiteral("shrinkCommand")));

        QCOMPARE(tool_page_keys::unnamedControls(f.visibleItem(QStringLiteral("page.docker"))),
                 QStringList());
        QQuickItem* entry = f.visibleItem(QStringLiteral("command.docker builder prune"));
        QVERIFY(entry);
        QQuickItem* copy = PageFixture::visibleItemBelow(entry, QStringLiteral("copy"));
        QVERIFY(copy);
        QVERIFY(f.click(copy));
        // The clipboard text is optional, so "nothing copied yet" differs from an empty string,
        // and the check polls until the click has taken effect.
        QTRY_COMPARE(f.clipboard->text, std::optional<QString>(QStringLiteral("docker builder prune")));
    }

    void commandDescriptionsStartOnTheirTitlesLine_data() {
        QTest::addColumn<QString>("language");
        for (const char* language : {"en", "de", "ja", "tr", "zh_Hans"})
            QTest::addRow("%s", language) << language;
    }
    void commandDescriptionsStartOnTheirTitlesLine() {
        QFETCH(QString, language);
        LanguageTables tables(language);
        // Without this a table that failed to load would let the row pass on text of another
        // language.
        QCOMPARE(tables.loaded, language);
        PageFixture f;
        DockerReport report;
        report.cli = "/usr/bin/docker";
        report.running = true;
        f.toolsSeams.docker = [report](const std::string&) { return report; };
        QVERIFY(f.open());
        QVERIFY(f.showPage(QStringLiteral("docker")));
        auto* page = f.find<DockerPage>(QStringLiteral("dockerPage"));
        QVERIFY(page);
        QTRY_VERIFY_WITH_TIMEOUT(page->hasReport(), 10'000);
        for (const QSize& size : {QSize(980, 640), QSize(1600, 1000)}) {
            f.window->resize(size);
            QTRY_COMPARE(f.window->size(), size);
            // The page is measured only after two frames at the new size, since positions read too
            // early could belong to the old layout.
            QVERIFY(PageFixture::waitForFrame(f.window) && PageFixture::waitForFrame(f.window));
            int entries = 0;
            auto* commands = qobject_cast<OverviewRows*>(page->commands());
            QVERIFY(commands);
            for (int row = 0; row < commands->count(); ++row) {
                const QString command = commands->value(row, QStringLiteral("command")).toString();
                QQuickItem* entry = f.visibleItem(QStringLiteral("command.") + command);
                QVERIFY2(entry, qPrintable(command));
                ++entries;
                QQuickItem* title = PageFixture::visibleItemBelow(entry, QStringLiteral("title"));
                QQuickItem* detail = PageFixture::visibleItemBelow(entry, QStringLiteral("detail"));
                QVERIFY(title && detail);
                // Both rectangles are mapped to the scene because the items' own coordinates need
                // not share an origin.
                const QRectF t = title->mapRectToScene(QRectF(0, 0, title->width(), title->height()));
                const QRectF d = detail->mapRectToScene(QRectF(0, 0, detail->width(), detail->height()));
                const QByteArray where =
                    QStringLiteral("%1 at %2: %3").arg(language).arg(size.width()).arg(command).toUtf8();
                // A title ending at x 180 with a description starting at 190 counts as beside; one
                // starting at 20 must be below.
                if (d.left() >= t.right()) {
                    // Beside the title: its first line on the title's baseline.
                    const double titleBase = t.top() + title->property("baselineOffset").toDouble();
                    // The offset counts from the item's top, so different fonts can still agree:
                    // tops 100 and 102 with offsets 14 and 12 both give 114.
                    const double detailBase = d.top() + detail->property("baselineOffset").toDouble();
                    QVERIFY2(std::abs(titleBase - detailBase) < 1, where.constData());
                } else {
                    // Half a pixel of overlap is allowed for rounding: under a title ending at 40,
                    // a top of 39.6 passes and 39 fails.
                    QVERIFY2(d.top() >= t.bottom() - 0.5, where.constData());
                }
            }
            // An empty or shortened command list would otherwise pass with little or nothing
            // measured.
            QVERIFY(entries >= 4);
        }
    }
};

}  // namespace docker_window_test

using docker_window_test::DockerWindowTest;
CORVALEN_APP_TEST(DockerWindowTest)

#include "docker_window_test.moc"
