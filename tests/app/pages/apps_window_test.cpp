// The Apps page in the real window over a fixture home with an AppImage, the desktop entry its integration
// wrote and what it left in ~/.config, ~/.cache and ~/.local/share: a click on its row opens the Uninstall
// sheet, which finds the leftovers and ticks the ones found by the app's id; Move to Trash asks, and the
// AppImage, its entry and the ticked leftovers land in the fixture's Trash while the one found by name stays;
// Undo puts them back and the app is listed again. Every control Tab reaches on the page and in the sheet has
// a name.
#include <QQuickItem>
#include <QStyleHints>
#include <QtTest/QtTest>

#include "apps_home.h"
#include "pages/apps_page.h"
#include "support/app_test.h"
#include "support/page_fixture.h"
#include "tool_page_keys.h"

using namespace corvalen;
using namespace corvalen::testing;
using namespace corvalen::testing::apps_home;

namespace apps_window_test {

bool exists(const std::string& path) {
    return QFileInfo::exists(QString::fromStdString(path));
}

class AppsWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void uninstallAnAppImageAndUndo() {
        PageFixture::Options options;
        options.home = [](PageFixture& f) { addTessel(f.home); };
        PageFixture f(options);
        readHomeOnly(f.toolsSeams, f.tmp / "system");
        QVERIFY(f.open());
        QVERIFY(f.showPage(QStringLiteral("apps")));
        auto* page = f.find<AppsPage>(QStringLiteral("appsPage"));
        QVERIFY(page);
        // The test's own processes are never looked into or asked to quit.
        UninstallSheet::Seams seams;
        seams.isRunning = [](const InstalledApp&) { return false; };
        seams.quit = [](const InstalledApp&) {};
        page->setSheetSeams(seams);
        QTRY_VERIFY_WITH_TIMEOUT(page->hasOrphans(), 20'000);

        const std::string app = f.path(kTessel);
        QQuickItem* row = nullptr;
        QTRY_VERIFY((row = f.visibleItem(QStringLiteral("app:") + QString::fromStdString(app))));
        QVERIFY(PageFixture::waitForFrame(f.window));
        QCOMPARE(tool_page_keys::unnamedControls(f.visibleItem(QStringLiteral("page.apps"))), QStringList());
        QVERIFY(f.click(row));
        QTRY_VERIFY(page->sheet());
        UninstallSheet* sheet = page->sheet();
        QObject* dialog = f.find<QObject>(QStringLiteral("uninstallSheet"));
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("opened").toBool());
        QTRY_VERIFY(!sheet->searching());
        QCOMPARE(sheet->chosen(), (std::set<std::string>{f.path(kTesselConfig), f.path(kTesselCache)}));
        QVERIFY(PageFixture::waitForFrame(f.window));
        QQuickItem* move = f.visibleItem(QStringLiteral("moveApp"));
        QVERIFY(move);
        QTRY_VERIFY(move->isEnabled());
        QCOMPARE(tool_page_keys::unnamedControls(dialog->property("contentItem").value<QQuickItem*>()),
                 QStringList());

        QVERIFY(f.click(move));
        QObject* confirm = f.find<QObject>(QStringLiteral("confirmUninstall"));
        QVERIFY(confirm);
        QTRY_VERIFY(confirm->property("opened").toBool());
        // The desktop entry goes with the app: listed in the sheet, counted and named in the question.
        QVERIFY(f.visibleItem(QStringLiteral("companion:") + f.qpath(kTesselEntry)));
        QCOMPARE(confirm->property("title").toString(),
                 QStringLiteral("Move Tessel and 3 items to the Trash?"));
        QQuickItem* listing = f.visibleItem(QStringLiteral("listing"));
        QVERIFY(listing);
        QVERIFY(listing->property("text").toString().contains(QStringLiteral("org.example.tessel.desktop")));
        QVERIFY(PageFixture::waitForFrame(f.window));
        f.key(Qt::Key_Return);

        QTRY_VERIFY_WITH_TIMEOUT(!exists(app), 10'000);
        QTRY_VERIFY(!exists(f.path(kTesselEntry)));
        QTRY_VERIFY(!exists(f.path(kTesselConfig)) && !exists(f.path(kTesselCache)));
        QVERIFY(exists(f.path(kTesselData)));
        QVERIFY(exists(f.trashFolder() + "/files/Tessel-2.4.1-x86_64.AppImage"));
        QVERIFY(exists(f.trashFolder() + "/files/org.example.tessel.desktop"));
        QVERIFY(exists(f.trashFolder() + "/files/org.example.tessel"));
        QTRY_VERIFY(!page->sheet());
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QTRY_VERIFY(!f.model->trash()->isTrashing());
        QTRY_COMPARE(page->installed()->rowCount(), 1);  // Krita of the standard home stays

        // Undo from the toast puts every moved item back.
        QQuickItem* toast = f.find<QQuickItem>(QStringLiteral("toast"));
        QVERIFY(toast);
        QQuickItem* undo = nullptr;
        QTRY_VERIFY((undo = PageFixture::visibleItemBelow(toast, QStringLiteral("undo"))));
        QVERIFY(PageFixture::waitForFrame(f.window));
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
        QVERIFY(f.click(undo));
        QTRY_VERIFY_WITH_TIMEOUT(exists(app), 10'000);
        QTRY_VERIFY(exists(f.path(kTesselEntry)) && exists(f.path(kTesselConfig)) &&
                    exists(f.path(kTesselCache)));
        // The page, its header and the sidebar follow the Undo: the app is listed again.
        QTRY_COMPARE_WITH_TIMEOUT(page->installed()->rowCount(), 2, 10'000);
        QTRY_VERIFY(f.visibleItem(QStringLiteral("app:") + QString::fromStdString(app)));
        QTRY_COMPARE(f.model->badges().value(QStringLiteral("apps")).toString(), QStringLiteral("2"));
    }
};

}  // namespace apps_window_test

using apps_window_test::AppsWindowTest;
CORVALEN_APP_TEST(AppsWindowTest)

#include "apps_window_test.moc"
