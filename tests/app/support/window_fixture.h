// The real main window over a fixture: a small home that scans in a moment, a data folder (empty, or with a
// saved report whose disk figures are fixed), a Trash of its own, and fakes for everything outside the
// process. The app model is built over them and given to QML as `App`; Main.qml is loaded by a fresh engine.
// Used by the window's tests and by the screenshot program.
#pragma once

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QtTest/QTest>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "app_model.h"
#include "entry.h"
#include "fixtures/fixture_tree.h"
#include "fixtures/temp_dir.h"
#include "shell.h"
#include "support/app_fixture.h"
#include "support/settings_folder.h"
#include "support/try_wait.h"

namespace corvalen::testing {

// A scan that publishes one progress report (`done` of `total` while reading `current`) and then waits
// until the test lets it go (or it is stopped).
struct HeldScan {
    std::shared_ptr<std::atomic<bool>> release = std::make_shared<std::atomic<bool>>(false);
    std::string current = "/home/ada/.cache";
    int64_t done = 40;
    int64_t total = 100;

    ScanController::Seams seams() const {
        ScanController::Seams seams;
        seams.run = [release = release, current = current, done = done, total = total](
                        ScanPipeline& pipeline, CancelToken& cancel, double now,
                        const ScanPipeline::ProgressHandler& progress) {
            ScanProgress report;
            report.phase = ScanProgress::Phase::scanning;
            report.done = done;
            report.total = total;
            report.current = current;
            progress(report);
            while (!*release && !cancel.isCancelled())
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return runWithoutToolProbe(pipeline, cancel, now, progress);
        };
        return seams;
    }
};

struct WindowFixture {
    SettingsFolder settings;
    TempDir tmp;
    std::string home = tmp / "home";
    FixtureTree tree{home};
    Store store{tmp / "data/Corvalen"};
    // Stands still at the fixture's making; a saved report is two hours older ("Scanned 2 hours ago").
    std::shared_ptr<FixedClock> clock =
        std::make_shared<FixedClock>(static_cast<double>(QDateTime::currentSecsSinceEpoch()));
    static constexpr double kReportAge = 2 * 3600;
    std::shared_ptr<FakeNotificationBus> notifications = std::make_shared<FakeNotificationBus>();
    std::shared_ptr<FakeDesktopOpener> desktop = std::make_shared<FakeDesktopOpener>();
    // Set before open(): update checks against this feed (none: no update checking at all).
    std::shared_ptr<FakeUpdateFeed> updateFeed;
    std::shared_ptr<FakeClipboard> clipboard = std::make_shared<FakeClipboard>();
    std::unique_ptr<AppModel> model;
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow* window = nullptr;
    // The inventories' engine calls the model's tools store makes (the real ones where empty).
    ToolsStore::Seams toolsSeams;
    // The command-line front end the pages name (empty: the one beside the application).
    QString cliPath;
    // Set before open(): changes the fakes the model is made with (the user manager the schedules talk
    // to, the folder of their units, the application's path, ...).
    std::function<void(Services&)> changeServices;
    // The folder of the release notes What's New shows; none by default.
    QString releaseNotes;

    struct EmptyHome {};

    WindowFixture() : WindowFixture(EmptyHome{}) {
        tree.file(".npm/_cacache/index-v5/aa/bb", 48 * 1024 * 1024)
            .file("code/site/package.json", 100)
            .file("code/site/node_modules/react/index.js", 3 * 1024 * 1024)
            .file(".cache/com.example.AVeryLongApplicationNameThatKeepsGoingAndGoing/cache.db",
                  6 * 1024 * 1024)
            .file("Documents/notes.txt", 5000);
    }
    // A home with nothing in it yet, for fixtures that lay out their own.
    explicit WindowFixture(EmptyHome) { makeDirs(home); }
    ~WindowFixture() {
        if (window) window->close();
        // As the application quits.
        if (engine) Shell::closeWindows(*engine);
        engine.reset();
        model.reset();
    }

    Services services() const {
        Services services = fixtureServices(home, store, clock, tmp.path());
        fakeDesktop(services, tmp.path(), notifications, desktop);
        services.updateFeed = updateFeed;
        services.clipboard = clipboard;
        services.cliPath = cliPath;
        services.releaseNotes = releaseNotes;
        if (changeServices) changeServices(services);
        return services;
    }

    // A saved report of the fixture home, as a scan by another process leaves it two hours ago, with the
    // disk's figures fixed: `total` bytes of which `free` are free.
    bool saveReport(int64_t total = 994'662'584'320, int64_t free = 112'400'000'000) const {
        scanElsewhere(store, home, clock->now() - kReportAge);
        std::optional<ScanReport> report = store.load<ScanReport>(Store::File::report);
        if (!report) return false;
        report->disk.total = total;
        report->disk.free = free;
        report->disk.availableForImportant = free;
        // The reserve of this fixture's disk (the usual 5 %), not of the machine the test runs on.
        report->disk.reservedForRoot = total / 20;
        store.save(*report, Store::File::report);
        return true;
    }

    // The model over the fixture, without a window. `seams`: the scan's run (the quick run by default).
    void makeModel(ScanController::Seams seams = {}) {
        if (updateFeed)
            Preferences().setValue(QStringLiteral("updates.feedURL"),
                                   QStringLiteral("https://example.org/feed.json"));
        if (!seams.run) seams.run = runWithoutToolProbe;
        AppModel::Options options;
        options.scanSeams = std::move(seams);
        options.toolsSeams = toolsSeams;
        options.applyAppearance = [](Preferences::Appearance) {};
        model = std::make_unique<AppModel>(services(), std::move(options));
    }

    // Warnings that mean a layout or a view went wrong even though the window looks right at the moment:
    // a layout that lays itself out again while being laid out, a list view that lost track of a delegate
    // it was making; and any warning of the QML engine (it names the file and line of the view, or the
    // QML type it is about). Any of them in the log fails the running test.
    static void failOnBrokenLayouts() {
        QTest::failOnWarning(QRegularExpression(
            QStringLiteral("Polish loop detected|index out range|\\.qml:\\d+|\\bQML [A-Za-z]\\w*:")));
    }

    // The model over the fixture and the real window on screen.
    bool open(ScanController::Seams seams = {}) {
        failOnBrokenLayouts();
        makeModel(std::move(seams));
        AppModel::setQmlInstance(model.get());
        engine = std::make_unique<QQmlApplicationEngine>();
        if (!Entry::loadMainWindow(*engine)) return false;
        window = qobject_cast<QQuickWindow*>(engine->rootObjects().first());
        if (!window) return false;
        if (holdSplash) stopSplashTimers();
        window->show();
        window->requestActivate();
        return QTest::qWaitForWindowExposed(window, kTryTimeout);
    }

    template <class T = QObject>
    T* find(const QString& name) const {
        return window ? window->findChild<T*>(name) : nullptr;
    }
    // The object that must be there: a missing one ends the test with its name, never a null dereference.
    template <class T = QObject>
    T& found(const QString& name) const {
        T* object = find<T>(name);
        if (!object) qFatal("no object named %s in the window", qPrintable(name));
        return *object;
    }
    // The first item of that name that is visible, through the item tree (pages made by a Loader and
    // popups are items of the tree, not always children of the window's objects).
    QQuickItem* visibleItem(const QString& name) const {
        return window ? visibleItemBelow(treeTop(), name) : nullptr;
    }
    static QQuickItem* visibleItemBelow(QQuickItem* item, const QString& name) {
        if (!item->isVisible()) return nullptr;
        if (item->objectName() == name) return item;
        for (QQuickItem* child : item->childItems()) {
            if (QQuickItem* found = visibleItemBelow(child, name)) return found;
        }
        return nullptr;
    }
    // What finds `item` again once a view made it anew: its own object name and those of the named items
    // it lies in, nearest first (a row's "clean" is told from another row's by the row's name).
    static QStringList namesOf(const QQuickItem* item) {
        QStringList names;
        if (!item || item->objectName().isEmpty()) return names;
        for (; item; item = item->parentItem())
            if (!item->objectName().isEmpty()) names << item->objectName();
        return names;
    }
    // The first visible item whose names (as namesOf gives them) are `names`, or nullptr.
    QQuickItem* visibleItemNamed(const QStringList& names) const {
        if (names.isEmpty()) return nullptr;
        QQuickItem* found = nullptr;
        const std::function<bool(QQuickItem*)> look = [&](QQuickItem* item) {
            if (!item->isVisible()) return false;
            if (item->objectName() == names.front() && namesOf(item) == names) {
                found = item;
                return true;
            }
            for (QQuickItem* child : item->childItems())
                if (look(child)) return true;
            return false;
        };
        if (window) look(treeTop());
        return found;
    }
    // The top of the window's item tree.
    QQuickItem* treeTop() const {
        return window->contentItem()->parentItem() ? window->contentItem()->parentItem()
                                                   : window->contentItem();
    }

    QObject* command(const QString& id) const { return find<QObject>(QStringLiteral("command.") + id); }
    bool commandEnabled(const QString& id) const {
        QObject* action = command(id);
        return action && action->property("enabled").toBool();
    }

    // Set before open(): the splash stays up until a click, Return or finishSplash() ends it, however long
    // the window takes to show on a busy machine (its own timers end it about three seconds after it
    // loads).
    bool holdSplash = false;
    void stopSplashTimers() const {
        QObject* gate = find<QObject>(QStringLiteral("launchGate"));
        QObject* splash = gate ? qvariant_cast<QObject*>(gate->property("item")) : nullptr;
        if (!splash) return;
        for (QObject* timer : splash->findChildren<QObject*>())
            if (timer->inherits("QQmlTimer")) timer->setProperty("running", false);
    }

    // Finishes the splash as a click would.
    void finishSplash() const {
        if (model && !model->launched()) model->setLaunched(true);
    }
    // Shortcuts only fire in the active window, and the tests of other programs share the X server: the
    // window is made active again before each key.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
        if (QGuiApplication::focusWindow() != window) {
            window->requestActivate();
            if (!QTest::qWaitForWindowActive(window, kTryTimeout))
                qWarning("the window under test did not become active");
        }
        QTest::keyClick(window, key, modifiers);
    }
};

}  // namespace corvalen::testing
