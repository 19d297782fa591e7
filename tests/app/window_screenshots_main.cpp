// window_screenshots OUTPUT_FOLDER [PAGE_SCENE_PATTERN | --window]: the real main window over fixture data
// folders and fake services, in the states a person should look at, each saved in the light and the dark
// scheme: the splash mid-way, the first-run welcome with an empty data folder, the split view with a saved
// report (at the smallest size and at the default one), a rescan with its banner and toolbar progress, the
// "Scan problem" alert, a move to the Trash with its note and toast, the first scan, the Edit menu with its
// Undo count, a long notice, About, a tooltip, the update check's dialogs and the Settings window over the
// main window; then the pages' scenes. Home, settings and data are temporary folders.
#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QtQml/QQmlExtensionPlugin>

#include <atomic>
#include <cstdio>
#include <functional>
#include <thread>

#include "entry.h"
#include "screens/page_scenes.h"
#include "support/error.h"
#include "support/translations.h"
#include "support/window_fixture.h"
#include "views/theme.h"

Q_IMPORT_QML_PLUGIN(CorvalenPlugin)

using namespace corvalen;
using namespace corvalen::testing;

namespace {

void settle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool waitFor(const std::function<bool()>& condition, int ms = 30'000) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > ms) return false;
        settle(20);
    }
    return true;
}

struct Shooter {
    QString folder;
    QString scheme;
    int failures = 0;

    void save(const WindowFixture& f, const QString& name) {
        const QImage picture = f.window->grabWindow();
        const QString path = QStringLiteral("%1/window-%2-%3.png").arg(folder, name, scheme);
        if (picture.isNull() || !picture.save(path)) {
            std::fprintf(stderr, "window_screenshots: could not save %s\n", qPrintable(path));
            ++failures;
            return;
        }
        std::printf("%s\n", qPrintable(path));
    }
    // The window over the fixture, its appearance switch showing this scheme.
    bool open(WindowFixture& f, ScanController::Seams seams = {}) const {
        if (!f.open(std::move(seams))) return false;
        f.model->setAppearanceText(scheme);
        return true;
    }
    void fail(const char* what) {
        std::fprintf(stderr, "window_screenshots: %s (%s)\n", what, qPrintable(scheme));
        ++failures;
    }
};

// The smallest window the user can make.
void smallest(const WindowFixture& f) {
    f.window->resize(980, 640);
}

void splash(Shooter& shot) {
    WindowFixture f;
    if (!shot.open(f)) return shot.fail("splash: no window");
    smallest(f);
    settle(1800);
    shot.save(f, QStringLiteral("splash"));
}

void welcome(Shooter& shot) {
    WindowFixture f;
    if (!shot.open(f)) return shot.fail("welcome: no window");
    smallest(f);
    f.finishSplash();
    settle(1200);
    shot.save(f, QStringLiteral("welcome"));
}

void report(Shooter& shot) {
    WindowFixture f;
    if (!f.saveReport() || !shot.open(f)) return shot.fail("report: no window");
    if (!waitFor([&] { return f.model->scanner()->hasReport(); })) return shot.fail("report: no report");
    f.finishSplash();
    smallest(f);
    f.model->setRouteId(QStringLiteral("cleanup"));
    settle(1200);
    shot.save(f, QStringLiteral("report-small"));
    f.window->resize(1240, 820);
    f.model->setRouteId(QStringLiteral("whatsNew"));
    settle(800);
    shot.save(f, QStringLiteral("report"));
}

void rescan(Shooter& shot) {
    WindowFixture f;
    HeldScan held;
    held.done = 612;
    held.total = 1000;
    held.current =
        "/home/ada/.cache/com.example.AVeryLongApplicationNameThatKeepsGoingAndGoing/"
        "blobs/sha256/0f4e1d8c";
    const ScanController::Seams seams = held.seams();
    const auto release = held.release;
    // The critical disk's light breathes in the header meanwhile.
    if (!f.saveReport(994'662'584'320, 31'000'000'000) || !shot.open(f, seams))
        return shot.fail("rescan: no window");
    if (!waitFor([&] { return f.model->scanner()->hasReport(); })) return shot.fail("rescan: no report");
    f.finishSplash();
    smallest(f);
    f.model->scanner()->scan();
    if (!waitFor([&] { return f.model->scanner()->progress().has_value(); }))
        return shot.fail("rescan: no progress");
    settle(1500);
    shot.save(f, QStringLiteral("rescan"));
    *release = true;
    waitFor([&] { return !f.model->scanner()->isScanning(); });
}

void scanProblem(Shooter& shot) {
    WindowFixture f;
    ScanController::Seams seams;
    seams.run = [](ScanPipeline&, CancelToken&, double,
                   const ScanPipeline::ProgressHandler&) -> PipelineResult {
        throw Error("Corvalen could not read the disk: the file system of / did not answer in time.", 5);
    };
    if (!f.saveReport() || !shot.open(f, seams)) return shot.fail("scan problem: no window");
    if (!waitFor([&] { return f.model->scanner()->hasReport(); }))
        return shot.fail("scan problem: no report");
    f.finishSplash();
    smallest(f);
    f.model->scanner()->scan();
    if (!waitFor([&] { return f.model->scanner()->hasScanError(); }))
        return shot.fail("scan problem: no error");
    settle(1000);
    shot.save(f, QStringLiteral("scan-problem"));
}

void moved(Shooter& shot) {
    WindowFixture f;
    if (!f.saveReport(994'662'584'320, 960'000'000'000) || !shot.open(f))
        return shot.fail("moved: no window");
    if (!waitFor([&] { return f.model->scanner()->hasReport(); })) return shot.fail("moved: no report");
    f.finishSplash();
    smallest(f);
    f.model->setRouteId(QStringLiteral("largeFiles"));
    f.model->trash()->trash({{f.home + "/.npm/_cacache/index-v5/aa/bb", 48 * 1024 * 1024},
                             {f.home + "/Documents/notes.txt", 5000}},
                            TrashService::Origin::userChoice);
    if (!waitFor([&] { return f.model->trash()->hasLastOutcome(); })) return shot.fail("moved: no outcome");
    settle(1000);
    shot.save(f, QStringLiteral("moved"));
}

void firstScan(Shooter& shot) {
    WindowFixture f;
    HeldScan held;
    held.done = 120;
    held.total = 1000;
    held.current = "/home/ada/Music";
    const ScanController::Seams seams = held.seams();
    const auto release = held.release;
    if (!shot.open(f, seams)) return shot.fail("first scan: no window");
    f.finishSplash();
    smallest(f);
    f.model->scanner()->scan();
    if (!waitFor([&] { return f.model->scanner()->progress().has_value(); }))
        return shot.fail("first scan: no progress");
    settle(1500);
    shot.save(f, QStringLiteral("first-scan"));
    *release = true;
    waitFor([&] { return !f.model->scanner()->isScanning(); });
}

// The window with a saved report, past the splash, at the smallest size.
bool openReport(Shooter& shot, WindowFixture& f) {
    if (!f.saveReport() || !shot.open(f)) return false;
    if (!waitFor([&] { return f.model->scanner()->hasReport(); })) return false;
    f.finishSplash();
    smallest(f);
    return true;
}

// A report and a move to the Trash behind the popups of the next pictures.
bool movedBefore(Shooter& shot, WindowFixture& f) {
    if (!openReport(shot, f)) return false;
    f.model->trash()->trash({{f.home + "/.npm/_cacache/index-v5/aa/bb", 48 * 1024 * 1024},
                             {f.home + "/Documents/notes.txt", 5000},
                             {f.home + "/code/site/package.json", 100}},
                            TrashService::Origin::userChoice);
    return waitFor([&] { return f.model->trash()->hasLastOutcome(); });
}

void editMenu(Shooter& shot) {
    WindowFixture f;
    if (!movedBefore(shot, f)) return shot.fail("edit menu: no move");
    f.model->trash()->clearLastOutcome();
    settle(500);
    f.key(Qt::Key_E, Qt::AltModifier);
    settle(800);
    shot.save(f, QStringLiteral("edit-menu"));
}

void longNotice(Shooter& shot) {
    WindowFixture f;
    if (!openReport(shot, f)) return shot.fail("notice: no window");
    f.model->setNoticeIsSuccess(false);
    f.model->setNotice(QStringLiteral(
        "Restored 1, but 1 couldn't be put back. Restore it from the Trash in the file manager, or move it "
        "back by hand: another item now stands where it was "
        "(~/.cache/com.example.AVeryLongApplication"
        "NameThatKeepsGoingAndGoing/cache.db)."));
    settle(1200);
    shot.save(f, QStringLiteral("long-notice"));
}

void about(Shooter& shot) {
    WindowFixture f;
    if (!openReport(shot, f)) return shot.fail("about: no window");
    settle(1000);
    QMetaObject::invokeMethod(f.command("about"), "trigger");
    settle(800);
    shot.save(f, QStringLiteral("about"));
}

void tooltip(Shooter& shot) {
    WindowFixture f;
    if (!openReport(shot, f)) return shot.fail("tooltip: no window");
    settle(800);
    QQuickItem* scan = f.visibleItem(QStringLiteral("scanNow"));
    if (!scan) return shot.fail("tooltip: no Scan Now");
    // The shared tooltip, shown over the button as the pointer resting on it would.
    QObject* look = f.find<QObject>(QStringLiteral("toolTipLook"));
    if (!look) return shot.fail("tooltip: no tooltip look");
    auto* tip = qvariant_cast<QObject*>(look->property("tip"));
    if (!tip) return shot.fail("tooltip: no shared tooltip");
    const QPoint centre = scan->mapToScene(QPointF(scan->width() / 2, scan->height() / 2)).toPoint();
    QTest::mouseMove(f.window, centre - QPoint(20, 0));
    settle(100);
    QTest::mouseMove(f.window, centre);
    settle(1500);
    // Where the pointer cannot hover, shown as hovering would show it.
    if (!tip->property("visible").toBool()) {
        tip->setProperty("parent", QVariant::fromValue(scan));
        tip->setProperty("text", scan->property("help"));
        QMetaObject::invokeMethod(tip, "open");
        settle(800);
    }
    shot.save(f, QStringLiteral("tooltip"));
}

void updateDialogs(Shooter& shot) {
    WindowFixture f;
    f.updateFeed = std::make_shared<FakeUpdateFeed>();
    f.updateFeed->offer("2.4", "999999");
    if (!shot.open(f)) return shot.fail("update: no window");
    f.finishSplash();
    smallest(f);
    f.model->updates()->checkNow();
    settle(1000);
    shot.save(f, QStringLiteral("update-offer"));
    f.key(Qt::Key_Escape);
    f.clock->set(f.clock->now() + 61);
    f.updateFeed->fail(QStringLiteral("Host example.org not found"));
    f.model->updates()->checkNow();
    settle(1000);
    shot.save(f, QStringLiteral("update-failed"));
}

// The Settings window where it opens, drawn over the main window as the desktop would show them.
void settingsOver(Shooter& shot) {
    WindowFixture f;
    if (!openReport(shot, f)) return shot.fail("settings: no window");
    f.window->resize(1240, 820);
    f.window->setPosition(0, 0);
    settle(300);
    QMetaObject::invokeMethod(f.window, "openSettings");
    QQuickWindow* settings = nullptr;
    waitFor([&] {
        for (QWindow* w : QGuiApplication::topLevelWindows())
            if (w->objectName() == QLatin1String("settings") && w->isVisible())
                settings = qobject_cast<QQuickWindow*>(w);
        return settings != nullptr;
    });
    if (!settings) return shot.fail("settings: no settings window");
    settle(1500);
    QImage picture = f.window->grabWindow();
    const QImage front = settings->grabWindow();
    {
        QPainter painter(&picture);
        painter.fillRect(picture.rect(), QColor(0, 0, 0, 40));
        const QPoint at = settings->position() - f.window->position();
        painter.fillRect(QRect(at + QPoint(3, 6), front.size()), QColor(0, 0, 0, 60));
        painter.drawImage(at, front);
        // The frame the desktop would draw around it.
        painter.setPen(QColor(128, 128, 128, 160));
        painter.drawRect(QRect(at, front.size()).adjusted(-1, -1, 0, 0));
    }
    settings->close();
    const QString path = QStringLiteral("%1/window-settings-%2.png").arg(shot.folder, shot.scheme);
    if (!picture.save(path)) return shot.fail("settings: could not save");
    std::printf("%s\n", qPrintable(path));
}

}  // namespace

int main(int argc, char** argv) {
    // No pattern: every picture. A pattern: only the page scenes it matches (a page's pictures redrawn
    // quickly, or one group of ctest's). "--window": only the window's own states.
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: window_screenshots OUTPUT_FOLDER [PAGE_SCENE_PATTERN | --window]\n");
        return 2;
    }
    const QString only = argc == 3 ? QString::fromLocal8Bit(argv[2]) : QString();
    const bool windowOnly = only == QLatin1String("--window");
    TempDir root;
    isolateUserFolders(root.path());
    isolateLocale();

    QApplication app(argc, argv);
    Entry::nameApplication();
    Entry::prepareLook();
    // What a user reads: the English (Linux) table, loaded as Corvalen loads it for an English locale (the
    // language scenes put theirs above it).
    installTranslations(QLocale(QLocale::English, QLocale::UnitedStates));
    Theme* theme = Theme::instance();
    Shooter shot{QString::fromLocal8Bit(argv[1]), QString(), 0};
    QDir().mkpath(shot.folder);
    if (argc == 3 && !windowOnly) {
        const int failures = runPageScenes(shot.folder, only);
        Theme::flushSettings();
        return failures == 0 ? 0 : 1;
    }

    for (const char* scheme : {"light", "dark"}) {
        shot.scheme = QString::fromLatin1(scheme);
        theme->setAppearance(shot.scheme);
        splash(shot);
        welcome(shot);
        report(shot);
        rescan(shot);
        scanProblem(shot);
        moved(shot);
        firstScan(shot);
        editMenu(shot);
        longNotice(shot);
        about(shot);
        tooltip(shot);
        updateDialogs(shot);
        settingsOver(shot);
    }
    if (!windowOnly) shot.failures += runPageScenes(shot.folder, QString());
    Theme::flushSettings();
    return shot.failures == 0 ? 0 : 1;
}
