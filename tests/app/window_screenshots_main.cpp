// window_screenshots OUTPUT_FOLDER: the real main window over fixture data folders and fake services, in
// the states a person should look at, each saved in the light and the dark scheme: the splash mid-way, the
// first-run welcome with an empty data folder, the split view with a saved report (at the smallest size
// and at the default one), a rescan with its banner and toolbar progress, the "Scan problem" alert, and a
// move to the Trash with its note and toast. Home, settings and data are temporary folders.
#include <QApplication>
#include <QDir>
#include <QtQml/QQmlExtensionPlugin>

#include <atomic>
#include <cstdio>
#include <functional>
#include <thread>

#include "entry.h"
#include "screens/tool_pages_screens.h"
#include "support/error.h"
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
    auto release = std::make_shared<std::atomic<bool>>(false);
    ScanController::Seams seams;
    seams.run = [release](ScanPipeline& pipeline, CancelToken& cancel, double now,
                          const ScanPipeline::ProgressHandler& progress) {
        ScanProgress report;
        report.phase = ScanProgress::Phase::scanning;
        report.done = 612;
        report.total = 1000;
        report.current =
            "/home/ada/Library/Caches/com.example.AVeryLongApplicationNameThatKeepsGoingAndGoing/"
            "blobs/sha256/0f4e1d8c";
        progress(report);
        while (!*release && !cancel.isCancelled()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return runWithoutToolProbe(pipeline, cancel, now, progress);
    };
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
    if (!f.saveReport(994'662'584'320, 960'000'000'000) || !shot.open(f)) return shot.fail("moved: no window");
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

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: window_screenshots OUTPUT_FOLDER\n");
        return 2;
    }
    TempDir root;
    isolateUserFolders(root.path());

    QApplication app(argc, argv);
    Entry::nameApplication();
    Entry::prepareLook();
    Theme* theme = Theme::instance();
    Shooter shot{QString::fromLocal8Bit(argv[1]), QString(), 0};
    QDir().mkpath(shot.folder);

    for (const char* scheme : {"light", "dark"}) {
        shot.scheme = QString::fromLatin1(scheme);
        theme->setAppearance(shot.scheme);
        splash(shot);
        welcome(shot);
        report(shot);
        rescan(shot);
        scanProblem(shot);
        moved(shot);
        shot.failures += shootToolPages(shot.folder, shot.scheme);
    }
    Theme::flushSettings();
    return shot.failures == 0 ? 0 : 1;
}
