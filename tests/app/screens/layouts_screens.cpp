// Layouts in the states a first frame does not show: after resizes, a rescan and a walk down the map and
// back; the sidebar's Trash note, the Settings window's pop-ups open, the tray's panel, the Cleanup chips
// cut at the edge, long help topic names, the reopen alert, and the blocks' labels on light tiles. Each at
// the smallest window and after a resize.
#include <QQuickItem>

#include "app_model.h"
#include "pages/cleanup_page.h"
#include "pages/map_navigator.h"
#include "screens/page_scenes.h"
#include "services/scan_controller.h"
#include "services/trash_coordinator.h"

namespace layouts_screens {

using namespace corvalen;
using namespace corvalen::testing;

// The navigator is looked up below the visible map page, so the result is null when that page is
// not on show or has no such child; callers test it before use.
MapNavigator* navigatorOf(PageFixture& f) {
    QQuickItem* page = f.visibleItem(QStringLiteral("page.map"));
    return page ? page->findChild<MapNavigator*>(QStringLiteral("mapNavigator")) : nullptr;
}

// The windowing system may apply a resize later than the call, so the new size is waited for
// first. The page then gets 600 ms to lay itself out, and the next picture does not catch it
// halfway.
void resizeTo(PageShot& shot, PageFixture& f, QSize size) {
    f.window->resize(size);
    shot.waitFor([&] { return f.window->size() == size; }, QStringLiteral("the window's new size"));
    shot.settle(f, 600);
}

// One window goes from smallest to 1600 x 1000 and back to smallest, with a new scan in between.
// Each layout starts from what the previous size left behind, which a fresh window for each size
// would not show.
void overview(PageShot& shot) {
    PageFixture f;
    if (!shot.open(f, QStringLiteral("overview"), PageShot::kSmallestSize)) return;
    shot.settle(f);
    shot.save(f, QStringLiteral("layout-smallest"));
    resizeTo(shot, f, {1600, 1000});
    shot.save(f, QStringLiteral("layout-resized"));
    ScanController* scanner = f.model->scanner();
    scanner->scan();
    // The start is waited for before the end: right after scan() the flag may still be false, and
    // the second wait alone could then pass before the scan had begun.
    shot.waitFor([&] { return scanner->isScanning(); }, QStringLiteral("a rescan"));
    shot.waitFor([&] { return !scanner->isScanning(); }, QStringLiteral("the rescan's end"));
    resizeTo(shot, f, PageShot::kSmallestSize);
    shot.save(f, QStringLiteral("layout-rescanned-smallest"));
}

void map(PageShot& shot) {
    PageFixture f;
    if (!shot.open(f, QStringLiteral("map"))) return;
    MapNavigator* navigator = navigatorOf(f);
    if (!navigator || !shot.waitFor([&] { return navigator->hasLayout(); }, QStringLiteral("the map")))
        return;
    // Both indexes are positions in the layout held now. They are looked up once and reused for
    // both sizes and for the blocks, as this scene starts no scan that would bring another tree.
    const int32_t longName = navigator->layout()->indexOf(f.path(PageFixture::kLongNameItem));
    const int32_t cache = navigator->layout()->indexOf(f.path(".cache"));
    // The window opened at the default size, so the first pass needs no resize and its pictures
    // get no suffix; the second pass shrinks the window and adds "-smallest".
    for (const QSize size : {PageShot::kDefaultSize, PageShot::kSmallestSize}) {
        const QString suffix = size == PageShot::kSmallestSize ? QStringLiteral("-smallest") : QString();
        if (size != PageShot::kDefaultSize) resizeTo(shot, f, size);
        // These zooms are animated, unlike the ones for the blocks below, so each gets 900 ms to
        // finish before its picture.
        navigator->zoom(cache, true);
        shot.settle(f, 900);
        shot.save(f, QStringLiteral("layout-cache") + suffix);
        navigator->zoom(longName, true);
        shot.settle(f, 900);
        shot.save(f, QStringLiteral("layout-long-name") + suffix);
        // This step goes up from wherever the two zooms left the focus, so the order of the three
        // steps decides what the picture shows.
        navigator->goUp();
        shot.settle(f, 900);
        shot.save(f, QStringLiteral("layout-back") + suffix);
    }
    // The blocks of the home: light tiles carry dark labels.
    navigator->setModeText(QStringLiteral("blocks"));
    // The loop left the window at its smallest. The zoom goes straight to the home, and the
    // settling inside resizeTo() covers the new mode, the new focus and the new size together.
    navigator->zoom(navigator->layout()->indexOf(f.home), false);
    resizeTo(shot, f, PageShot::kDefaultSize);
    shot.save(f, QStringLiteral("layout-blocks"));
    navigator->zoom(cache, false);
    shot.settle(f, 600);
    shot.save(f, QStringLiteral("layout-blocks-cache"));
}

void sidebarTrashNote(PageShot& shot) {
    PageFixture f;
    if (!shot.open(f, QStringLiteral("overview"), PageShot::kSmallestSize)) return;
    // The note is brought up by a request to the model's Trash coordinator, not by setting a
    // property of the sidebar, so it is waited for before the picture.
    f.model->trash()->trash({{f.path("Documents/notes.txt"), 5000}}, TrashService::Origin::userChoice);
    if (!shot.waitFor([&] { return f.visibleItem(QStringLiteral("trashNote")) != nullptr; },
                      QStringLiteral("the Trash note")))
        return;
    shot.settle(f, 800);
    shot.save(f, QStringLiteral("layout-trash-note"));
}

void settingsDropDowns(PageShot& shot) {
    PageFixture f;
    if (!shot.open(f, QStringLiteral("overview"), PageShot::kSmallestSize)) return;
    // Settings is a window of its own, so its pictures name the window, and frames are awaited on
    // it and not on the main one.
    QQuickWindow* settings = f.openSettings();
    if (!settings) return shot.fail(QStringLiteral("no Settings window"));
    for (const char* name : {"languagePicker", "schedulePicker"}) {
        QObject* box = settings->findChild<QObject*>(QString::fromLatin1(name));
        if (!box) return shot.fail(QStringLiteral("no ") + QString::fromLatin1(name));
        auto* popup = box->property("popup").value<QObject*>();
        if (popup) QMetaObject::invokeMethod(popup, "open");
        // The pop-up may be null, so the condition tests it first and then simply stays false.
        // "opened" is read because a Qt Quick pop-up sets it only after its enter transition.
        shot.waitFor([&] { return popup && popup->property("opened").toBool(); },
                     QStringLiteral("open pop-up"));
        PageFixture::waitForFrame(settings);
        QTest::qWait(300);
        shot.save(settings, QStringLiteral("settings"),
                  QStringLiteral("layout-open-") + QString::fromLatin1(name));
        // Closed before the next picker opens, so that the two lists do not share a picture.
        if (popup) QMetaObject::invokeMethod(popup, "close");
        PageFixture::waitForFrame(settings);
    }
    // The alert a new language asks, closed again before the window goes.
    QObject* choice = nullptr;
    for (QObject* object : settings->findChildren<QObject*>()) {
        // The class name in a meta-object includes the namespace, so only its end is compared; the
        // first match is taken.
        if (QString::fromLatin1(object->metaObject()->className())
                .endsWith(QStringLiteral("LanguageChoice"))) {
            choice = object;
            break;
        }
    }
    if (!choice) return shot.fail(QStringLiteral("no language choice"));
    // The flag raises the alert directly, without a language being picked in the drop-down.
    choice->setProperty("askToReopen", true);
    QTest::qWait(400);
    PageFixture::waitForFrame(settings);
    shot.save(settings, QStringLiteral("settings"), QStringLiteral("layout-reopen"));
    choice->setProperty("askToReopen", false);
    QTest::qWait(300);
    PageFixture::waitForFrame(settings);
}

// The same panel is taken twice: first at the size it opens with, then 420 high at an unchanged
// width, so only the lack of height differs between the pictures.
void tray(PageShot& shot) {
    PageFixture f;
    if (!shot.open(f, QStringLiteral("overview"))) return;
    QQuickWindow* panel = f.openTrayPanel();
    if (!panel) return shot.fail(QStringLiteral("tray: no panel"));
    shot.save(panel, QStringLiteral("tray"), QStringLiteral("layout-whole"));
    // A short screen: the body scrolls, and says so.
    panel->resize(panel->width(), 420);
    PageFixture::waitForFrame(panel);
    QTest::qWait(300);
    shot.save(panel, QStringLiteral("tray"), QStringLiteral("layout-short"));
}

void cleanupChips(PageShot& shot) {
    PageFixture f;
    if (!shot.open(f, QStringLiteral("cleanup"), PageShot::kSmallestSize)) return;
    shot.settle(f);
    shot.save(f, QStringLiteral("layout-chips-smallest"));
    if (QQuickItem* chips = f.visibleItem(QStringLiteral("cleanup.chips"))) {
        // Moves the row 160 to the left, so that chips are cut at its start as well. Without a
        // visible row this picture is left out and the scene goes on.
        chips->setProperty("contentX", 160);
        shot.settle(f);
        shot.save(f, QStringLiteral("layout-chips-scrolled"));
    }
    // The row's scroll offset is not put back first, so this picture shows what becomes of it when
    // the window grows.
    resizeTo(shot, f, {1600, 1000});
    shot.save(f, QStringLiteral("layout-chips-resized"));
}

void help(PageShot& shot) {
    PageFixture f;
    if (!shot.open(f, QStringLiteral("help"), PageShot::kSmallestSize)) return;
    // "faq" has to stay last: the topic is not set again after the loop, and the resized picture
    // is named after it.
    for (const char* topic : {"schedule", "first-scan", "faq"}) {
        f.model->setHelpTopic(QString::fromLatin1(topic));
        shot.settle(f, 600);
        shot.save(f, QStringLiteral("layout-") + QString::fromLatin1(topic));
    }
    resizeTo(shot, f, {1600, 1000});
    shot.save(f, QStringLiteral("layout-faq-resized"));
}

// The "layout-" prefix keeps these names apart from scenes such as "overview" and "map", which
// show the same pages.
CORVALEN_PAGE_SCENE("layout-overview", overview)
CORVALEN_PAGE_SCENE("layout-map", map)
CORVALEN_PAGE_SCENE("layout-trash-note", sidebarTrashNote)
CORVALEN_PAGE_SCENE("layout-settings", settingsDropDowns)
CORVALEN_PAGE_SCENE("layout-tray", tray)
CORVALEN_PAGE_SCENE("layout-cleanup", cleanupChips)
CORVALEN_PAGE_SCENE("layout-help", help)
}  // namespace layouts_screens
