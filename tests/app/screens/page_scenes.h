// The pages' screenshot scenes: each page registers its scenes in its own file here
// (tests/app/screens/<page>_screens.cpp) with CORVALEN_PAGE_SCENE, and window_screenshots draws every
// registered scene in the light and the dark scheme, or only those whose name matches its pattern argument.
// A scene makes its own PageFixture, opens it through the PageShot it is handed and saves one picture per
// state as page-<page>-<state>-<scheme>.png.
#pragma once

#include <QQuickWindow>
#include <QSize>
#include <QString>

#include <functional>

#include "support/page_fixture.h"

namespace corvalen::testing {

class PageShot {
  public:
    static constexpr QSize kDefaultSize{1240, 820};
    static constexpr QSize kSmallestSize{980, 640};

    PageShot(QString folder, QString scheme) : folder_(std::move(folder)), scheme_(std::move(scheme)) {}

    // "light" or "dark".
    const QString& scheme() const { return scheme_; }
    int failures() const { return failures_; }

    // Opens the main window over `f` in this scheme at `size`, finishes the splash, shows `route` and waits
    // for the page's first frame. False, with the failure noted, when any of it did not come.
    bool open(PageFixture& f, const QString& route, QSize size = kDefaultSize);
    // Waits for a state of the page's own (an inventory loaded, a sheet open); false, with the failure
    // noted as `what`, after `ms`.
    bool waitFor(const std::function<bool()>& condition, const QString& what, int ms = kTryTimeout);
    // Lets the window draw what just changed, then `ms` more for transitions.
    void settle(PageFixture& f, int ms = 300);

    // Saves the main window as page-<route shown>-<state>-<scheme>.png.
    bool save(PageFixture& f, const QString& state);
    // Saves another window (the Settings window: page "settings", the tray's panel: page "tray").
    bool save(QQuickWindow* window, const QString& page, const QString& state);
    // Saves a picture drawn elsewhere (a dialog of widgets) under the same name.
    bool save(const QImage& picture, const QString& page, const QString& state);

    void fail(const QString& what);

  private:
    QString folder_;
    QString scheme_;
    int failures_ = 0;
};

using PageScene = std::function<void(PageShot&)>;

struct PageSceneRegistration {
    PageSceneRegistration(const char* name, PageScene scene);
};

// Draws every registered scene whose name matches `pattern` (a regular expression, found anywhere in the
// name; all when empty) in the light and the dark scheme into `folder`. Returns the number of failures;
// with a pattern that matches no scene, that counts as one.
int runPageScenes(const QString& folder, const QString& pattern);

}  // namespace corvalen::testing

#define CORVALEN_PAGE_SCENE_JOIN2(a, b) a##b
#define CORVALEN_PAGE_SCENE_JOIN(a, b) CORVALEN_PAGE_SCENE_JOIN2(a, b)
// Registers `scene` (a function taking PageShot&) under `name` ("cleanup", "cleanup-empty", ...).
#define CORVALEN_PAGE_SCENE(name, scene)                                            \
    static const corvalen::testing::PageSceneRegistration CORVALEN_PAGE_SCENE_JOIN( \
        pageSceneRegistration, __COUNTER__)(name, scene);
