/*
 * Takes pictures of the tray's panel with a report, with a short history, before the launch has
 * finished, without data and during a scan. Each scene builds its own fixture, opens the main
 * window, then opens the panel from it and saves the panel's window under "tray". What the panel
 * reads from the store is written before the window opens, while the launch flag and the running
 * scan are changed on the live model once the panel is there.
 */
#include "screens/page_scenes.h"
#include "support/language_tables.h"

namespace menu_bar_screens {
using namespace corvalen;
using namespace corvalen::testing;

void withReport(PageShot& shot) {
    PageFixture f;
    if (!shot.open(f, QStringLiteral("overview"))) return;
    QQuickWindow* panel = f.openTrayPanel();
    if (!panel) return shot.fail(QStringLiteral("tray: no panel"));
    shot.save(panel, QStringLiteral("tray"), QStringLiteral("report"));
}

// Three scans so far: the usage chart has come, and every section still stands in view (the end shot shows
// that there is nothing more below).
void threeScans(PageShot& shot) {
    PageFixture f;
    std::vector<HistoryEntry> history =
        f.store.load<std::vector<HistoryEntry>>(Store::File::history).value_or(std::vector<HistoryEntry>{});
    // A history that cannot be loaded counts as empty and fails here too. The check also keeps
    // end() - 3 below inside the vector.
    if (history.size() < 3) return shot.fail(QStringLiteral("tray: fixture history"));
    // Keeps the last three entries: of ten, the first seven go; of exactly three, none.
    history.erase(history.begin(), history.end() - 3);
    // Saved before the window opens, so that the model starts with the short history.
    f.store.save(history, Store::File::history);
    if (!shot.open(f, QStringLiteral("overview"))) return;
    QQuickWindow* panel = f.openTrayPanel();
    if (!panel) return shot.fail(QStringLiteral("tray: no panel"));
    shot.save(panel, QStringLiteral("tray"), QStringLiteral("three-scans"));
    QQuickItem* body = WindowFixture::visibleItemBelow(panel->contentItem(), QStringLiteral("menuBarBody"));
    if (!body) return shot.fail(QStringLiteral("tray: no body"));
    // Scrolls to the very end: content 900 high in a body of 700 gives 200. Content that fits
    // gives a negative number, which becomes 0.
    body->setProperty("contentY", std::max(0.0, body->property("contentHeight").toDouble() - body->height()));
    PageFixture::waitForFrame(panel);
    QTest::qWait(300);
    shot.save(panel, QStringLiteral("tray"), QStringLiteral("three-scans-end"));
}

// Three scans with the Japanese tables: the trend stays beside the first recommendation as in English.
void threeScansInJapanese(PageShot& shot) {
    // Declared before the fixture, so the tables are in place when the window is built and are
    // destroyed after it.
    LanguageTables tables(QStringLiteral("ja"));
    if (tables.loaded != QStringLiteral("ja")) return shot.fail(QStringLiteral("tray: the Japanese tables"));
    PageFixture f;
    std::vector<HistoryEntry> history =
        f.store.load<std::vector<HistoryEntry>>(Store::File::history).value_or(std::vector<HistoryEntry>{});
    if (history.size() < 3) return shot.fail(QStringLiteral("tray: fixture history"));
    history.erase(history.begin(), history.end() - 3);
    f.store.save(history, Store::File::history);
    if (!shot.open(f, QStringLiteral("overview"))) return;
    QQuickWindow* panel = f.openTrayPanel();
    if (!panel) return shot.fail(QStringLiteral("tray: no panel"));
    PageFixture::waitForFrame(panel);
    shot.save(panel, QStringLiteral("tray"), QStringLiteral("three-scans-ja"));
}

void starting(PageShot& shot) {
    PageFixture f;
    if (!shot.open(f, QStringLiteral("overview"))) return;
    QQuickWindow* panel = f.openTrayPanel();
    if (!panel) return shot.fail(QStringLiteral("tray: no panel"));
    // As before the main window's launch has finished.
    f.model->setLaunched(false);
    // The flag changes while the panel is already open, so a new frame is needed for the picture
    // to show it.
    PageFixture::waitForFrame(panel);
    shot.save(panel, QStringLiteral("tray"), QStringLiteral("starting"));
}

void noReport(PageShot& shot) {
    PageFixture::Options options;
    options.data = false;
    PageFixture f(options);
    // The first start shows the welcome instead of a page; the panel needs only the window's model.
    if (!f.open()) return shot.fail(QStringLiteral("tray: no window"));
    // The window is opened through the fixture and not through shot.open(), so the scene sets the
    // colour scheme itself.
    f.model->setAppearanceText(shot.scheme());
    QQuickWindow* panel = f.openTrayPanel();
    if (!panel) return shot.fail(QStringLiteral("tray: no panel"));
    shot.save(panel, QStringLiteral("tray"), QStringLiteral("no-report"));
}

void scanning(PageShot& shot) {
    // Declared before the fixture, so that it outlives the window whose scan uses its seams. The
    // long path shows how the panel fits a name wider than itself.
    HeldScan held;
    held.current = "/home/ada/.cache/com.example.AVeryLongApplicationNameThatKeepsGoing/data";
    PageFixture f;
    if (!f.open(held.seams())) return shot.fail(QStringLiteral("tray: no window"));
    f.model->setAppearanceText(shot.scheme());
    if (!f.showPage(QStringLiteral("overview"))) return shot.fail(QStringLiteral("tray: no page"));
    QQuickWindow* panel = f.openTrayPanel();
    if (!panel) return shot.fail(QStringLiteral("tray: no panel"));
    f.model->scanner()->scan();
    // Progress has a value only once the scan has reported something, and the panel needs that to
    // show more than an idle state.
    if (!shot.waitFor([&] { return f.model->scanner()->progress().has_value(); },
                      QStringLiteral("tray: scan")))
        return;
    PageFixture::waitForFrame(panel);
    QTest::qWait(400);
    shot.save(panel, QStringLiteral("tray"), QStringLiteral("scanning"));
    *held.release = true;
    // The hold is lifted before the stop, so the scan is free to end while the fixture and the
    // held state still exist.
    f.model->scanner()->stop();
}

CORVALEN_PAGE_SCENE("tray-report", withReport)
CORVALEN_PAGE_SCENE("tray-three-scans", threeScans)
CORVALEN_PAGE_SCENE("tray-three-scans-ja", threeScansInJapanese)
CORVALEN_PAGE_SCENE("tray-starting", starting)
CORVALEN_PAGE_SCENE("tray-no-report", noReport)
CORVALEN_PAGE_SCENE("tray-scanning", scanning)
}  // namespace menu_bar_screens
