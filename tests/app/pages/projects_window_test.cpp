// The Projects page in the real window: a project's Clean asks first, and "Move to Trash" moves its
// node_modules (and its build cache) into the fixture's Trash while its sources and its agent's worktree
// stay; the project stays listed with the worktree alone. Every control Tab reaches has a name, and the
// stale controls are reached from the keyboard.
#include <QAccessible>
#include <QQuickItem>
#include <QtTest/QtTest>

#include <functional>

#include "pages/projects_page.h"
#include "support/app_test.h"
#include "support/page_fixture.h"
#include "support/spoken_name.h"
#include "tool_page_keys.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace projects_window_test {

// The Projects page shown in the window, once it has its inventory; nullptr when it does not come.
ProjectsPage* openProjects(PageFixture& f) {
    if (!f.open() || !f.showPage(QStringLiteral("projects"))) return nullptr;
    ProjectsPage* page = nullptr;
    const bool ready = QTest::qWaitFor(
        [&] { return (page = f.find<ProjectsPage>(QStringLiteral("projectsPage"))) && page->hasInventory(); },
        kTryTimeout);
    return ready ? page : nullptr;
}

class ProjectsWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanMovesOnlyTheRebuildableFolders() {
        PageFixture f;
        ProjectsPage* page = openProjects(f);
        QVERIFY(page);

        QQuickItem* row = nullptr;
        QTRY_VERIFY((row = f.visibleItem(QStringLiteral("project.site"))));
        QQuickItem* clean = WindowFixture::visibleItemBelow(row, QStringLiteral("clean"));
        QVERIFY(clean);
        QVERIFY(f.click(clean));
        QTRY_VERIFY(page->confirmation()->confirming());
        QObject* dialog = f.find<QObject>(QStringLiteral("confirmClean"));
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("opened").toBool());
        QVERIFY(dialog->property("title").toString().startsWith(QStringLiteral("Clean site (")));

        const std::string trash = f.trashFolder() + "/files";
        f.key(Qt::Key_Return);
        QTRY_VERIFY(!page->confirmation()->confirming());
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(f.qpath("code/site/node_modules")), 10'000);
        QTRY_VERIFY(!QFile::exists(f.qpath("code/site/.next")));
        QTRY_VERIFY(QFile::exists(QString::fromStdString(trash + "/node_modules")));
        QVERIFY(QFile::exists(f.qpath("code/site/src/app.tsx")));
        QVERIFY(QFile::exists(f.qpath("code/site/package.json")));
        QVERIFY(QFile::exists(f.qpath(PageFixture::kWorktree)));
        QVERIFY(QFile::exists(f.qpath(PageFixture::kNestedItem)));

        // The project stays with its worktree, which has nothing to clean from here.
        QTRY_VERIFY(!f.model->trash()->isTrashing());
        QTRY_VERIFY((row = f.visibleItem(QStringLiteral("project.site"))));
        clean = WindowFixture::visibleItemBelow(row, QStringLiteral("clean"));
        QVERIFY(clean);
        QTRY_VERIFY(!clean->isEnabled());
    }

    // A right click on a project opens the page's one context menu for that project; Show on Disk Map
    // takes it there.
    void contextMenuActsOnTheRowClicked() {
        PageFixture f;
        ProjectsPage* page = openProjects(f);
        QVERIFY(page);
        QVERIFY(!f.find<QObject>(QStringLiteral("projectMenu")));

        QQuickItem* row = nullptr;
        QTRY_VERIFY(f.visibleItem(QStringLiteral("project.site")));
        QVERIFY(PageFixture::waitForFrame(f.window));
        // Found again after the frame: a late inventory makes the list anew.
        QTRY_VERIFY((row = f.visibleItem(QStringLiteral("project.site"))));
        const QPointF middle = row->mapToScene(QPointF(row->width() / 2, row->height() / 2));
        QTest::mouseClick(f.window, Qt::RightButton, Qt::NoModifier, middle.toPoint());
        QObject* menu = nullptr;
        QTRY_VERIFY((menu = f.find<QObject>(QStringLiteral("projectMenu"))) &&
                    menu->property("opened").toBool());
        QQuickItem* showOnMap = nullptr;
        QTRY_VERIFY((showOnMap = f.visibleItem(QStringLiteral("showOnMap"))));
        QVERIFY(PageFixture::waitForFrame(f.window));
        QVERIFY(f.click(showOnMap));
        QTRY_COMPARE(f.model->routeId(), QStringLiteral("map"));
    }

    void keyboardAndNames() {
        // A project untouched for 200 days besides the fixture's recent ones.
        PageFixture::Options options;
        options.home = [](PageFixture& f) {
            f.tree.file("code/old-api/Cargo.toml", 4)
                .file("code/old-api/target/release/old-api", 1500 * 1024);
            f.setAge("code/old-api", 200);
        };
        PageFixture f(options);
        ProjectsPage* page = openProjects(f);
        QVERIFY(page);
        QVERIFY(PageFixture::waitForFrame(f.window));

        QCOMPARE(tool_page_keys::unnamedControls(f.visibleItem(QStringLiteral("page.projects"))),
                 QStringList());
        QVERIFY(tool_page_keys::tabTo(f, QStringLiteral("staleOnly")));
        f.key(Qt::Key_Space);
        QTRY_VERIFY(page->staleOnly());
        // Return flips the switch as Space does.
        f.key(Qt::Key_Return);
        QTRY_VERIFY(!page->staleOnly());
        f.key(Qt::Key_Return);
        QTRY_VERIFY(page->staleOnly());
        QTRY_COMPARE(page->projects()->rowCount(), 1);
        QVERIFY(tool_page_keys::tabTo(f, QStringLiteral("cleanStale")));
        f.key(Qt::Key_Space);
        QTRY_VERIFY(page->confirmation()->confirming());
        f.key(Qt::Key_Escape);
        QTRY_VERIFY(!page->confirmation()->confirming());
        QVERIFY(QFile::exists(f.qpath("code/old-api/target")));
    }

    // Two projects whose names are not UTF-8 and show alike: each row is read by its own name.
    void namesNotUtf8AreReadApart() {
        const std::string names[] = {"r\xe9sum\xe9", "r\xe8sum\xe8"};
        PageFixture::Options options;
        options.home = [&](PageFixture& f) {
            for (const std::string& name : names)
                f.tree.file("code/" + name + "/Cargo.toml", 4)
                    .file("code/" + name + "/target/release/app", 1500 * 1024);
        };
        PageFixture f(options);
        ProjectsPage* page = openProjects(f);
        QVERIFY(page);
        // What the visible rows are read as (the rows are items of the list, not its objects' children).
        const auto rowNames = [&] {
            QStringList heard;
            const std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
                if (!item || !item->isVisible()) return;
                if (item->objectName().startsWith(QLatin1String("project."))) {
                    if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(item))
                        heard << face->text(QAccessible::Name);
                    return;
                }
                for (QQuickItem* child : item->childItems()) walk(child);
            };
            walk(f.visibleItem(QStringLiteral("page.projects")));
            return heard;
        };
        for (const std::string& name : names)
            QTRY_VERIFY2(rowNames().contains(spokenName(name)),
                         qPrintable(rowNames().join(QLatin1String(" | "))));
    }
};

}  // namespace projects_window_test

using projects_window_test::ProjectsWindowTest;
CORVALEN_APP_TEST(ProjectsWindowTest)

#include "projects_window_test.moc"
