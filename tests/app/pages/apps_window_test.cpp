// The Apps page in the real window over a fixture home with an AppImage, the desktop entry its integration
// wrote and what it left in ~/.config, ~/.cache and ~/.local/share: a click on its row opens the Uninstall
// sheet, which finds the leftovers and ticks the ones found by the app's id; Move to Trash asks, and the
// AppImage, its entry and the ticked leftovers land in the fixture's Trash while the one found by name stays;
// Undo puts them back and the app is listed again. Every control Tab reaches on the page and in the sheet has
// a name.
#include <QPointer>
#include <QQuickItem>
#include <QStyleHints>
#include <QtTest/QtTest>

#include <memory>
#include <mutex>

#include "apps_home.h"
#include "pages/apps_page.h"
#include "support/app_test.h"
#include "support/fakes.h"
#include "support/page_fixture.h"
#include "tool_page_keys.h"

using namespace corvalen;
using namespace corvalen::testing;
using namespace corvalen::testing::apps_home;

namespace apps_window_test {

bool exists(const std::string& path) {
    return QFileInfo::exists(QString::fromStdString(path));
}

// The apps the inventory finds, changed by the test while the page shows them (read on the tools' thread).
struct Listing {
    std::mutex mutex;
    std::vector<InstalledApp> apps;
};

// The delegate a list shows `row` with, or null while it has not made it.
QQuickItem* madeRow(QQuickItem* list, int row) {
    QQuickItem* item = nullptr;
    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, row));
    return item;
}

// A home with Tessel's AppImage and what it left behind.
PageFixture::Options tesselHome() {
    PageFixture::Options options;
    options.home = [](PageFixture& f) { addTessel(f.home); };
    return options;
}

// The Apps page shown over `f`, the system's own apps left out; null when it did not show.
AppsPage* shownApps(PageFixture& f) {
    readHomeOnly(f.toolsSeams, f.tmp / "system");
    if (!f.open() || !f.showPage(QStringLiteral("apps"))) return nullptr;
    return f.find<AppsPage>(QStringLiteral("appsPage"));
}

class AppsWindowTest : public QObject {
    Q_OBJECT

  private slots:
    // The sheet takes the keyboard onto Move to Trash each time it opens, whether the search for what the app
    // left behind has returned by then or returns later (Move to Trash is disabled until it has): the same
    // control every time, told to a screen reader as the sheet opens.
    void theSheetOpensOnMoveToTrashEveryTime() {
        PageFixture f(tesselHome());
        AppsPage* page = shownApps(f);
        QVERIFY(page);
        const QString rowName = QStringLiteral("app:") + f.qpath(kTessel);
        QQuickItem* row = nullptr;
        QTRY_VERIFY(f.visibleItem(rowName));
        QObject* dialog = f.find<QObject>(QStringLiteral("uninstallSheet"));
        QVERIFY(dialog);
        const auto focused = [&] {
            QQuickItem* item = f.window->activeFocusItem();
            return item ? item->objectName() : QString();
        };
        for (const bool late : {false, true, false, true}) {
            auto gate = std::make_shared<Gate>();
            UninstallSheet::Seams seams;
            seams.isRunning = [](const InstalledApp&) { return false; };
            seams.quit = [](const InstalledApp&) {};
            seams.leftovers = [gate, late](const InstalledApp&, const std::string&,
                                           const std::vector<InstalledApp>&) {
                if (late) gate->wait();
                return std::vector<AppLeftover>{};
            };
            page->setSheetSeams(seams);
            QVERIFY(PageFixture::waitForFrame(f.window));
            // Found again each time: the list is made anew as the apps' sizes come in.
            QTRY_VERIFY((row = f.visibleItem(rowName)));
            QVERIFY(f.click(row));
            QTRY_VERIFY(page->sheet());
            QTRY_VERIFY(dialog->property("opened").toBool());
            if (late) {
                QTRY_COMPARE(gate->waiting(), 1);
                QVERIFY(PageFixture::waitForFrame(f.window));
                QVERIFY2(page->sheet()->searching(), "the search returned before the test let it");
                gate->open();
            }
            QTRY_VERIFY(!page->sheet()->searching());
            QTRY_COMPARE(focused(), QStringLiteral("moveApp"));
            f.key(Qt::Key_Escape);
            QTRY_VERIFY(!page->sheet());
            QTRY_VERIFY(!dialog->property("visible").toBool());
        }
    }

    void uninstallAnAppImageAndUndo() {
        PageFixture f(tesselHome());
        AppsPage* page = shownApps(f);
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
        // Found again after the frame: the list is made anew as the apps' sizes come in.
        QTRY_VERIFY((row = f.visibleItem(QStringLiteral("app:") + QString::fromStdString(app))));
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

    // The app whose row has the keyboard goes from the list (uninstalled, or gone meanwhile): the focus
    // lands on the same control of the app now in its place, brought into sight, though the list had not
    // made that row yet (it makes the rows near its sight only, and a list made anew starts from its top);
    // the last app's place is the one before it. A row the list let go of as the user scrolled away from
    // it is no app gone: the list stays where it was scrolled to.
    void theFocusStaysInTheGoneAppsPlace_data() {
        QTest::addColumn<QString>("change");
        QTest::newRow("the next app, not made yet") << "next";
        QTest::newRow("the last app: the one before") << "last";
        QTest::newRow("scrolled away from") << "scrolled";
    }
    void theFocusStaysInTheGoneAppsPlace() {
        QFETCH(QString, change);
        const bool lastApp = change == QLatin1String("last");
        constexpr int kApps = 60;
        PageFixture f;
        auto listing = std::make_shared<Listing>();
        for (int i = 0; i < kApps; ++i) {
            const std::string name = "App " + std::to_string(100 + i).substr(1);
            listing->apps.push_back(
                app(name, f.path("Applications/" + name + ".AppImage"), "org.example.app" + name));
        }
        f.toolsSeams.installedApps = [listing](const std::string&) {
            const std::lock_guard lock(listing->mutex);
            return listing->apps;
        };
        // The first listed is the largest: the list keeps the order made here.
        f.toolsSeams.measure = [](const std::vector<InstalledApp>& apps) {
            std::vector<int64_t> sizes;
            for (const InstalledApp& app : apps)
                sizes.push_back((1000 - std::stoll(app.name.substr(4))) * 1'000'000);
            return sizes;
        };
        f.toolsSeams.orphans = [](const std::string&, const std::vector<InstalledApp>&, int, double) {
            return std::vector<OrphanGroup>{};
        };
        QVERIFY(f.open());
        QVERIFY(f.showPage(QStringLiteral("apps")));
        auto* page = f.find<AppsPage>(QStringLiteral("appsPage"));
        QVERIFY(page);
        QQuickItem* list = f.visibleItem(QStringLiteral("page.apps"));
        QVERIFY(list);
        const auto pathOf = [&](int row) {
            return page->installed()->data(page->installed()->index(row), AppListModel::PathRole).toString();
        };
        QTRY_VERIFY_WITH_TIMEOUT(page->installed()->rowCount() == kApps && !page->loading(), 20'000);
        QTRY_COMPARE(pathOf(0), QString::fromStdString(listing->apps.front().path));
        QTRY_COMPARE(pathOf(kApps - 1), QString::fromStdString(listing->apps.back().path));

        // The row of the app that goes: the last the list made, or the list's last.
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, lastApp ? kApps - 1 : kApps / 3),
                                  Q_ARG(int, 0));
        QVERIFY(PageFixture::waitForFrame(f.window));
        int gone = lastApp ? kApps - 1 : kApps / 3;
        while (!lastApp && madeRow(list, gone + 1)) ++gone;
        QVERIFY(gone + 1 < kApps || lastApp);
        const int after = lastApp ? gone - 1 : gone + 1;
        const QString goneRow = QStringLiteral("app:") + pathOf(gone);
        const QString afterRow = QStringLiteral("app:") + pathOf(after);
        QQuickItem* row = madeRow(list, gone);
        QVERIFY(row);
        QCOMPARE(row->objectName(), goneRow);
        // Gone with its row.
        QPointer<QQuickItem> button = row->findChild<QQuickItem*>(QStringLiteral("appButton"));
        QVERIFY(button);
        button->forceActiveFocus(Qt::OtherFocusReason);
        QVERIFY(button->hasActiveFocus());
        // The page's keeper has seen where the focus is.
        QVERIFY(PageFixture::waitForFrame(f.window));
        const auto inSight = [&](QQuickItem* item) {
            const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            return list->mapRectToScene(QRectF(0, 0, list->width(), list->height())).contains(box);
        };
        // Where the focus is: its row and its own name, and whether the list shows it.
        const auto focused = [&] {
            QQuickItem* item = f.window->activeFocusItem();
            if (!item) return QStringLiteral("nothing");
            QString where = item->objectName();
            for (QQuickItem* at = item->parentItem(); at; at = at->parentItem())
                if (at->objectName().startsWith(QLatin1String("app:"))) {
                    where = at->objectName() + QLatin1Char('/') + where;
                    break;
                }
            return where + (inSight(item) ? QString() : QStringLiteral(" (out of sight)"));
        };

        if (change == QLatin1String("scrolled")) {
            QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, 0), Q_ARG(int, 0));
            QTRY_VERIFY2(!button && f.window->activeFocusItem() && f.window->activeFocusItem() != list,
                         qPrintable(focused()));
            QVERIFY(PageFixture::waitForFrame(f.window));
            QVERIFY(madeRow(list, 0) && inSight(madeRow(list, 0)));
            return;
        }
        {
            const std::lock_guard lock(listing->mutex);
            listing->apps.erase(listing->apps.begin() + gone);
        }
        page->refresh();
        QTRY_VERIFY_WITH_TIMEOUT(page->installed()->rowCount() == kApps - 1 && !page->loading(), 20'000);
        QTRY_COMPARE(focused(), afterRow + QStringLiteral("/appButton"));
    }
};

}  // namespace apps_window_test

using apps_window_test::AppsWindowTest;
CORVALEN_APP_TEST(AppsWindowTest)

#include "apps_window_test.moc"
