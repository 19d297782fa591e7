// Large Files over the page fixture: the table with its icons and subtitle, the Kind menu open, one row
// selected with the bar, the confirmation for five files, a search that finds nothing, and the page at
// the smallest window size.
#include <QDir>
#include <QIcon>
#include <QQuickItem>
#include <QtTest/QtTest>

#include "pages/large_files_page.h"
#include "screens/page_scenes.h"
#include "support/language_tables.h"

namespace large_files_screens {

using namespace corvalen;
using namespace corvalen::testing;

// A session without a desktop (the test display) names no icon theme, and every file gets the plain file
// icon. For the pictures the icons come from an installed desktop theme, as on a desktop; the process's
// theme is put back afterwards.
class DesktopIcons {
  public:
    DesktopIcons() : before_(QIcon::themeName()) {
        if (!before_.isEmpty() && before_ != QLatin1String("hicolor")) return;
        for (const QString& folder : QIcon::themeSearchPaths()) {
            if (QDir(folder + QStringLiteral("/Adwaita")).exists()) {
                QIcon::setThemeName(QStringLiteral("Adwaita"));
                return;
            }
        }
    }
    ~DesktopIcons() { QIcon::setThemeName(before_); }
    DesktopIcons(const DesktopIcons&) = delete;
    DesktopIcons& operator=(const DesktopIcons&) = delete;

  private:
    QString before_;
};

// The page shown in the window, and its state; null (and the scene failed) when either is missing.
LargeFilesPage* openPage(PageShot& shot, PageFixture& f) {
    if (!shot.open(f, QStringLiteral("largeFiles"))) return nullptr;
    auto* page = f.find<LargeFilesPage>(QStringLiteral("largeFiles.state"));
    if (!page) shot.fail(QStringLiteral("large files: no page state"));
    return page;
}

// A file whose name and folder are longer than any column, to show both elided.
PageFixture::Options withLongName() {
    PageFixture::Options options;
    options.home = [](PageFixture& f) {
        f.tree.file(
            "Movies/Exports/Client Work/2025 Spring Campaign Final Renders/"
            "Spring Campaign Hero Film - Director's Cut - Master ProRes 4444 XQ (Do Not Delete).mov",
            2900 * 1024);
    };
    return options;
}

void table(PageShot& shot) {
    DesktopIcons icons;
    PageFixture f(withLongName());
    if (!shot.open(f, QStringLiteral("largeFiles"))) return;
    shot.settle(f, 500);
    shot.save(f, QStringLiteral("table"));
    f.window->resize(PageShot::kSmallestSize);
    shot.settle(f);
    shot.save(f, QStringLiteral("table-small"));
}

void kindMenu(PageShot& shot) {
    DesktopIcons icons;
    PageFixture f;
    if (!shot.open(f, QStringLiteral("largeFiles"))) return;
    QQuickItem* button = f.visibleItem(QStringLiteral("largeFiles.kind"));
    if (!button) return shot.fail(QStringLiteral("large files: no Kind button"));
    const QPointF center = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
    QTest::mouseClick(f.window, Qt::LeftButton, Qt::NoModifier, center.toPoint());
    QObject* menu = f.find<QObject>(QStringLiteral("largeFiles.kindMenu"));
    if (!shot.waitFor([menu] { return menu && menu->property("opened").toBool(); },
                      QStringLiteral("Kind menu")))
        return;
    shot.settle(f, 400);
    shot.save(f, QStringLiteral("kind-menu"));
}

void selected(PageShot& shot) {
    DesktopIcons icons;
    PageFixture f;
    LargeFilesPage* page = openPage(shot, f);
    if (!page) return;
    page->clickRow(1);
    shot.settle(f, 500);
    shot.save(f, QStringLiteral("selected"));
    f.window->resize(PageShot::kSmallestSize);
    shot.settle(f, 500);
    shot.save(f, QStringLiteral("selected-small"));
}

void confirmFive(PageShot& shot) {
    DesktopIcons icons;
    PageFixture f;
    LargeFilesPage* page = openPage(shot, f);
    if (!page) return;
    page->clickRow(0);
    page->clickRow(4, Qt::ShiftModifier);
    page->askToMoveSelection();
    QObject* dialog = f.find<QObject>(QStringLiteral("largeFiles.confirm"));
    if (!shot.waitFor([dialog] { return dialog && dialog->property("opened").toBool(); },
                      QStringLiteral("confirmation")))
        return;
    shot.settle(f, 400);
    shot.save(f, QStringLiteral("confirm"));
}

void empty(PageShot& shot) {
    DesktopIcons icons;
    PageFixture f;
    LargeFilesPage* page = openPage(shot, f);
    if (!page) return;
    QQuickItem* search = f.visibleItem(QStringLiteral("largeFiles.search"));
    if (!search) return shot.fail(QStringLiteral("large files: no search field"));
    search->setProperty("text", QStringLiteral("holiday slides"));
    page->setSearch(QStringLiteral("holiday slides"));
    shot.settle(f, 400);
    shot.save(f, QStringLiteral("empty"));
}

// At the smallest window in `language`: long folders, one of them beside the reason it cannot move, elided
// before the Kind column.
void smallestIn(PageShot& shot, const QString& language) {
    DesktopIcons icons;
    LanguageTables tables(language);
    if (tables.loaded != language) return shot.fail(QStringLiteral("the tables of ") + language);
    PageFixture::Options options = withLongName();
    options.report = [](ScanReport& report) {
        LargeFile elsewhere;
        elsewhere.path =
            std::string("/var/lib/libvirt/images/an-archive-of-virtual-machines-for-the-autumn-release");
        elsewhere.path += "/windows-11-build-agent.qcow2";
        elsewhere.size = 9'000'000'000;
        elsewhere.modified = 1'700'000'000;
        report.largeFiles.insert(report.largeFiles.begin(), elsewhere);
    };
    PageFixture f(options);
    if (!shot.open(f, QStringLiteral("largeFiles"), PageShot::kSmallestSize)) return;
    shot.settle(f, 500);
    shot.save(f, QStringLiteral("small-") + language);
}

CORVALEN_PAGE_SCENE("largeFiles", table)
CORVALEN_PAGE_SCENE("largeFiles-de", [](PageShot& shot) { smallestIn(shot, QStringLiteral("de")); })
CORVALEN_PAGE_SCENE("largeFiles-ja", [](PageShot& shot) { smallestIn(shot, QStringLiteral("ja")); })
CORVALEN_PAGE_SCENE("largeFiles-kind-menu", kindMenu)
CORVALEN_PAGE_SCENE("largeFiles-selected", selected)
CORVALEN_PAGE_SCENE("largeFiles-confirm", confirmFive)
CORVALEN_PAGE_SCENE("largeFiles-empty", empty)

}  // namespace large_files_screens
