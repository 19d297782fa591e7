// The Overview and Cleanup pages in German and Japanese (light), to look at for cut or overflowing texts,
// at the default size and the smallest, and Cleanup with suggestions opened and a move to confirm; and every
// page, Settings and the tray's panel in German, to read whether the chosen language reaches the dates,
// sizes and help too.
#include <QQuickItem>

#include "fixtures/system_data_tree.h"
#include "pages/cleanup_page.h"
#include "pages/duplicates_home.h"
#include "pages/duplicates_page.h"
#include "pages/map_navigator.h"
#include "pages/map_test_helpers.h"
#include "route.h"
#include "screens/page_scenes.h"
#include "support/language_tables.h"
#include "support/preferences.h"
#include "tools/docker_report.h"
#include "tools/linux_system_data.h"

namespace languages_screens {

using namespace corvalen;
using namespace corvalen::testing;

// Takes four pictures, each of the two pages at each of the two sizes. A fresh fixture is built
// for each one, so nothing opened or scrolled in one picture carries over into the next.
void inLanguage(PageShot& shot, const QString& language) {
    // In another colour scheme the scene ends here without failing and saves no picture.
    if (shot.scheme() != QStringLiteral("light")) return;
    // Declared outside the loops, so it outlives each fixture built below and the language stays
    // in place until the last window is gone.
    LanguageTables tables(language);
    // Stops the scene rather than saving pictures named after a language that was not loaded.
    if (tables.loaded != language) return shot.fail(QStringLiteral("the tables of ") + language);
    for (const char* route : {"overview", "cleanup"}) {
        for (const QSize size : {PageShot::kDefaultSize, PageShot::kSmallestSize}) {
            PageFixture f;
            if (!shot.open(f, QString::fromLatin1(route), size)) return;
            shot.settle(f);
            // For German this gives "de" at the default size and "de-smallest" at the smallest, so
            // the two sizes of a page keep separate names.
            const QString state =
                language + (size == PageShot::kSmallestSize ? QStringLiteral("-smallest") : QString());
            shot.save(f, state);
        }
    }
}

// Cleanup in `language` with the project's suggestions opened (explanations with a command in them) near
// the top, and the confirmation of a move of more items than it lists.
void cleanupOpened(PageShot& shot, const QString& language) {
    if (shot.scheme() != QStringLiteral("light")) return;
    LanguageTables tables(language);
    if (tables.loaded != language) return shot.fail(QStringLiteral("the tables of ") + language);
    PageFixture f;
    if (!shot.open(f, QStringLiteral("cleanup"))) return;
    auto* page = f.find<CleanupPage>(QStringLiteral("cleanup.state"));
    if (!page) return shot.fail(QStringLiteral("the Cleanup page's state"));
    // The closing slash limits the prefix test to paths inside the project: with "/home/app/", a
    // neighbour such as "/home/app-old/x" does not match.
    const QString project = f.qpath(PageFixture::kProject) + QLatin1Char('/');
    // The first opened path in the page's own order, which the list is scrolled to further down.
    QString first;
    // Counted across all groups: if the first group has three items that can be moved, the other
    // five come from later groups.
    int ticked = 0;
    for (const CleanupGroup& group : page->groups())
        for (const CleanupItem* item : group.items) {
            const QString path = QString::fromStdString(item->path);
            if (path.startsWith(project) || path == f.qpath(PageFixture::kNpmCache)) {
                page->toggleExpanded(path);
                if (first.isEmpty()) first = path;
            }
            // Ticking is independent of opening, so an item can be both. Items that cannot go to
            // the Trash are passed over without using up one of the eight.
            if (ticked < 8 && item->trashable) {
                page->toggle(path);
                ++ticked;
            }
        }
    if (first.isEmpty()) return shot.fail(QStringLiteral("the project's suggestions"));
    // The opened rows change the height of the list, so it is laid out anew before a position in
    // it is asked for.
    shot.settle(f);
    // The list is positioned by row, so the path is turned into its row first. The last argument,
    // 0, is ListView.Beginning, which puts that row at the top of the view.
    if (QQuickItem* list = f.visibleItem(QStringLiteral("cleanup.list")))
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, page->rows()->rowOf(first)),
                                  Q_ARG(int, 0));
    shot.settle(f);
    shot.save(f, language + QStringLiteral("-opened"));
    // Only asks: the confirmation is still open when the picture is taken and is never accepted,
    // so nothing is moved.
    page->askToMove();
    shot.settle(f, 500);
    shot.save(f, language + QStringLiteral("-confirm"));
}

// One fixture serves all the pages in turn, so what an earlier page loaded is still there for the
// later ones.
void everyPage(PageShot& shot, const QString& language) {
    if (shot.scheme() != QStringLiteral("light")) return;
    LanguageTables tables(language);
    if (tables.loaded != language) return shot.fail(QStringLiteral("the tables of ") + language);
    PageFixture f;
    f.updateFeed = std::make_shared<FakeUpdateFeed>();
    if (!shot.open(f, QStringLiteral("overview"))) return;
    // Goes by the app's own list of routes, so a newly added page is pictured without a change
    // here.
    for (Route route : Route::allCases()) {
        if (!f.showPage(route.id())) return shot.fail(QStringLiteral("no page ") + route.id());
        // The inventories a page asks for come in.
        shot.settle(f, 800);
        shot.save(f, QStringLiteral("in-") + language);
    }
    // Settings and the tray's panel are windows of their own. Each is therefore waited for by its
    // own frame, not by settling the fixture, and is saved under a name given here.
    if (QQuickWindow* settings = f.openSettings()) {
        PageFixture::waitForFrame(settings);
        shot.save(settings, QStringLiteral("settings"), QStringLiteral("in-") + language);
        settings->close();
    }
    if (QQuickWindow* panel = f.openTrayPanel()) {
        PageFixture::waitForFrame(panel);
        shot.save(panel, QStringLiteral("tray"), QStringLiteral("in-") + language);
        panel->close();
    }
}

// The tool pages' headers whose subtitles wrap, at the smallest window and a wide one: Docker under its
// "not running" banner, Projects, Apps, and Duplicates after a search, a visit elsewhere and back.
void toolHeaders(PageShot& shot, const QString& language) {
    // There is no check of the scheme here, unlike in the scenes above, so these headers are
    // pictured in whichever scheme the shot has.
    LanguageTables tables(language);
    if (tables.loaded != language) return shot.fail(QStringLiteral("the tables of ") + language);
    for (const QSize size : {PageShot::kSmallestSize, QSize(1440, 900)}) {
        PageFixture::Options options;
        options.home = addCopies;
        PageFixture f(options);
        // Only the client's path is filled in and the rest of the report keeps its defaults, which
        // brings up the banner whatever Docker the machine itself has.
        f.toolsSeams.docker = [](const std::string&) {
            DockerReport report;
            report.cli = "/usr/bin/docker";
            return report;
        };
        // The folder and the minimum are stored before the window opens, so the Duplicates page
        // starts out with them.
        Preferences().setValue(QString::fromLatin1(DuplicatePageRules::kFolderKey), f.qpath(kCopiesFolder));
        Preferences().setValue(QString::fromLatin1(DuplicatePageRules::kMinimumKey), 1);
        if (!shot.open(f, QStringLiteral("docker"), size)) return;
        const QString state =
            QStringLiteral("header-") + language +
            (size == PageShot::kSmallestSize ? QStringLiteral("-smallest") : QStringLiteral("-wide"));
        // Duplicates comes last, so it is the page on show when its search is started below.
        for (const char* route : {"docker", "projects", "apps", "duplicates"}) {
            if (!f.showPage(QString::fromLatin1(route))) return shot.fail(QStringLiteral("no page ") + route);
            shot.settle(f, 800);
            shot.save(f, state);
        }
        DuplicatesPage* page = f.find<DuplicatesPage>(QStringLiteral("duplicatesPage"));
        if (!page ||
            !shot.waitFor([&] { return page->scopeReady(); }, QStringLiteral("the duplicates scope")))
            return;
        page->find();
        // The search itself is not replaced in this scene, so it really reads the copies and gets
        // a longer limit than the other waits.
        if (!shot.waitFor([&] { return page->stateText() == QLatin1String("results"); },
                          QStringLiteral("the duplicates' results"), 20'000))
            return;
        f.showPage(QStringLiteral("projects"));
        shot.settle(f, 300);
        f.showPage(QStringLiteral("duplicates"));
        shot.settle(f, 800);
        shot.save(f, state + QStringLiteral("-searched"));
    }
}

// German at the smallest window: the Disk Map's centre and hint, and System Data's parts held back.
void germanSmallest(PageShot& shot) {
    LanguageTables tables(QStringLiteral("de"));
    if (tables.loaded != QStringLiteral("de")) return shot.fail(QStringLiteral("the German tables"));
    PageFixture f;
    // The report is built once from the fixture's home, when the lambda is made. The arguments of
    // each call are ignored in favour of fixed figures, so the parts do not depend on the machine.
    f.toolsSeams.systemParts = [report = linuxSystemDataReport(f.home)](const ScanReport&,
                                                                        const LinuxSystemData::Figures&) {
        return LinuxSystemData::parts(report, linuxSystemFigures());
    };
    if (!shot.open(f, QStringLiteral("map"), PageShot::kSmallestSize)) return;
    MapNavigator* navigator = map_helpers::navigatorOf(f);
    // A missing navigator is tested inside the wait, so it ends as a failed wait and is never
    // dereferenced.
    if (!shot.waitFor([&] { return navigator && navigator->hasLayout(); },
                      QStringLiteral("the map's layout")))
        return;
    // The largest folder hovered: the centre gives its share of the disk.
    const auto children = navigator->layout()->sizedChildren(navigator->focus(), 1);
    // With nothing sized under the focus there is no front element to take, and the map is
    // pictured without a hover.
    if (!children.empty()) navigator->setHoverIndex(children.front());
    shot.settle(f, 800);
    shot.save(f, QStringLiteral("de-smallest"));
    if (!f.showPage(QStringLiteral("systemData"))) return shot.fail(QStringLiteral("no System Data"));
    shot.settle(f, 800);
    if (QQuickItem* scroll = f.visibleItem(QStringLiteral("page.systemData"))) {
        // Content of 1400 in a view of 600 scrolls to 800; content of 500 would give -100, which
        // is raised to 0 below.
        const double end = scroll->property("contentHeight").toDouble() - scroll->height();
        scroll->setProperty("contentY", std::max(0.0, end));
    }
    shot.settle(f, 400);
    shot.save(f, QStringLiteral("de-smallest-end"));
}

// A scene takes only the shot, so small lambdas supply the language; germanSmallest has its
// language built in and is registered directly.
CORVALEN_PAGE_SCENE("languages-de", [](PageShot& shot) { inLanguage(shot, QStringLiteral("de")); })
CORVALEN_PAGE_SCENE("languages-ja", [](PageShot& shot) { inLanguage(shot, QStringLiteral("ja")); })
CORVALEN_PAGE_SCENE("languages-cleanup-opened-de",
                    [](PageShot& shot) { cleanupOpened(shot, QStringLiteral("de")); })
CORVALEN_PAGE_SCENE("languages-cleanup-opened-ja",
                    [](PageShot& shot) { cleanupOpened(shot, QStringLiteral("ja")); })
CORVALEN_PAGE_SCENE("languages-headers-en", [](PageShot& shot) { toolHeaders(shot, QStringLiteral("en")); })
CORVALEN_PAGE_SCENE("languages-headers-de", [](PageShot& shot) { toolHeaders(shot, QStringLiteral("de")); })
CORVALEN_PAGE_SCENE("languages-headers-ja", [](PageShot& shot) { toolHeaders(shot, QStringLiteral("ja")); })
CORVALEN_PAGE_SCENE("languages-smallest-de", germanSmallest)
CORVALEN_PAGE_SCENE("languages-every-page-de", [](PageShot& shot) { everyPage(shot, QStringLiteral("de")); })

}  // namespace languages_screens
