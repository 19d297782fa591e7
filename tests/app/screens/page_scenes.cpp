/*
 * Gathers named scene functions during static initialization and later draws the chosen ones in
 * the light and the dark scheme as PNG files. Registration objects fill one shared registry;
 * runPageScenes walks it, hands each scene a fresh PageShot and adds up the failures noted there.
 * A scene has to open its fixture before it can save the main window.
 */
#include "screens/page_scenes.h"

#include <QDir>
#include <QEventLoop>
#include <QRegularExpression>
#include <QTimer>

#include <cstdio>
#include <map>
#include <string>

#include "views/theme.h"

namespace corvalen::testing {

namespace {

struct Registry {
    std::map<std::string, PageScene> scenes;
    std::vector<std::string> duplicates;
};

// Built on the first call, so registrations in other files can use it whatever order their statics
// are initialized in.
Registry& registry() {
    static Registry registry;
    return registry;
}

void wait(int ms) {
    // A nested event loop instead of a sleep: the window goes on handling events and drawing while
    // the time passes.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace

PageSceneRegistration::PageSceneRegistration(const char* name, PageScene scene) {
    // emplace keeps the first scene of a name; a repeat is only noted here and becomes a failure
    // in runPageScenes.
    if (!registry().scenes.emplace(name, std::move(scene)).second) registry().duplicates.push_back(name);
}

bool PageShot::open(PageFixture& f, const QString& route, QSize size) {
    if (!f.open()) {
        fail(route + QStringLiteral(": no window"));
        return false;
    }
    f.model->setAppearanceText(scheme_);
    f.window->resize(size);
    if (!f.showPage(route)) {
        fail(route + QStringLiteral(": the page was not shown"));
        return false;
    }
    settle(f);
    return true;
}

bool PageShot::waitFor(const std::function<bool()>& condition, const QString& what, int ms) {
    if (QTest::qWaitFor(condition, ms)) return true;
    fail(what);
    return false;
}

void PageShot::settle(PageFixture& f, int ms) {
    PageFixture::waitForFrame(f.window);
    wait(ms);
}

bool PageShot::save(PageFixture& f, const QString& state) {
    if (!f.model || !f.window) {
        fail(state + QStringLiteral(": no window to save"));
        return false;
    }
    return save(f.window, f.model->routeId(), state);
}

bool PageShot::save(QQuickWindow* window, const QString& page, const QString& state) {
    // Without a window the null image makes the overload below note the failure.
    return save(window ? window->grabWindow() : QImage(), page, state);
}

bool PageShot::save(const QImage& picture, const QString& page, const QString& state) {
    // Page "profile", state "filled" in dark gives page-profile-filled-dark.png; a repeated state
    // overwrites the earlier picture.
    const QString path = QStringLiteral("%1/page-%2-%3-%4.png").arg(folder_, page, state, scheme_);
    if (picture.isNull() || !picture.save(path)) {
        fail(QStringLiteral("could not save ") + path);
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    std::fflush(stdout);
    return true;
}

void PageShot::fail(const QString& what) {
    std::fprintf(stderr, "window_screenshots: %s (%s)\n", qPrintable(what), qPrintable(scheme_));
    ++failures_;
}

int runPageScenes(const QString& folder, const QString& pattern) {
    int failures = 0;
    // Counted whatever the pattern selects.
    for (const std::string& name : registry().duplicates) {
        std::fprintf(stderr, "window_screenshots: two page scenes are named %s\n", name.c_str());
        ++failures;
    }
    const QRegularExpression matcher(pattern);
    if (!matcher.isValid()) {
        std::fprintf(stderr, "window_screenshots: not a pattern: %s\n", qPrintable(pattern));
        return failures + 1;
    }
    QDir().mkpath(folder);
    int matched = 0;
    for (const char* scheme : {"light", "dark"}) {
        Theme::instance()->setAppearance(QString::fromLatin1(scheme));
        for (const auto& [name, scene] : registry().scenes) {
            if (!matcher.match(QString::fromStdString(name)).hasMatch()) continue;
            ++matched;
            PageShot shot(folder, QString::fromLatin1(scheme));
            scene(shot);
            failures += shot.failures();
        }
    }
    // An empty pattern matches every name, so no match then means an empty registry, which is no
    // failure.
    if (matched == 0 && !pattern.isEmpty()) {
        std::fprintf(stderr, "window_screenshots: no page scene matches %s\n", qPrintable(pattern));
        ++failures;
    }
    return failures;
}

}  // namespace corvalen::testing
