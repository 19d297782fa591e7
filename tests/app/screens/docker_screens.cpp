// The Docker page in its three states: running (usage rows, one of them empty, a Colima disk with its trim
// command and Docker Desktop's disk that trims itself), installed but not running (a Colima disk), and not
// installed (no disks); also while it asks Docker, and running at 980x640.
#include <atomic>
#include <chrono>
#include <thread>

#include "pages/docker_page.h"
#include "screens/page_scenes.h"
#include "support/language_tables.h"
#include "tools/docker_probe.h"

namespace docker_screens {

using namespace corvalen;
using namespace corvalen::testing;

constexpr int64_t GB = 1'000'000'000;

DockerReport::VMDisk colima(const std::string& home) {
    return {"Colima VM (default)", home + "/.colima/_lima/colima/diffdisk", 107'400'000'000, 18'600'000'000,
            "colima ssh -- sudo fstrim -a"};
}

DockerReport::VMDisk desktop(const std::string& home) {
    return {"Docker Desktop", home + "/" + std::string(DockerProbe::dockerDesktopDisk), 68'700'000'000,
            9'300'000'000, std::nullopt};
}

DockerReport running(const std::string& home) {
    DockerReport report;
    report.cli = "/usr/bin/docker";
    report.running = true;
    report.usage = {
        {"Images", 23, 4, 14 * GB + 200'000'000, 9 * GB + 800'000'000},
        {"Containers", 7, 2, 412'000'000, 388'000'000},
        {"Local Volumes", 5, 3, 3 * GB + 100'000'000, 0},
        {"Build Cache", 0, 0, 0, 0},
    };
    report.disks = {colima(home), desktop(home)};
    return report;
}

DockerPage* loaded(PageShot& shot, PageFixture& f) {
    DockerPage* page = nullptr;
    shot.waitFor(
        [&] { return (page = f.find<DockerPage>(QStringLiteral("dockerPage"))) && page->hasReport(); },
        QStringLiteral("docker: no report"));
    return page && page->hasReport() ? page : nullptr;
}

void scrollToEnd(PageFixture& f) {
    if (QQuickItem* scroll = f.visibleItem(QStringLiteral("page.docker"))) {
        const double end = scroll->property("contentHeight").toDouble() - scroll->height();
        scroll->setProperty("contentY", std::max(0.0, end));
    }
}

void runningState(PageShot& shot) {
    PageFixture f;
    f.toolsSeams.docker = [report = running(f.home)](const std::string&) { return report; };
    if (!shot.open(f, QStringLiteral("docker")) || !loaded(shot, f)) return;
    shot.settle(f, 800);
    shot.save(f, QStringLiteral("running"));
    scrollToEnd(f);
    shot.settle(f, 400);
    shot.save(f, QStringLiteral("running-end"));
    f.window->resize(PageShot::kSmallestSize);
    if (QQuickItem* scroll = f.visibleItem(QStringLiteral("page.docker")))
        scroll->setProperty("contentY", 0.0);
    shot.settle(f, 800);
    shot.save(f, QStringLiteral("running-small"));
}

// In German at the smallest window: each command's description on its title's line, or under a title too
// long to leave it room; the commands at the page's end.
void germanSmallest(PageShot& shot) {
    LanguageTables tables(QStringLiteral("de"));
    if (tables.loaded != QStringLiteral("de")) return shot.fail(QStringLiteral("the German tables"));
    PageFixture f;
    f.toolsSeams.docker = [report = running(f.home)](const std::string&) { return report; };
    if (!shot.open(f, QStringLiteral("docker"), PageShot::kSmallestSize) || !loaded(shot, f)) return;
    shot.settle(f, 800);
    shot.save(f, QStringLiteral("de-small"));
    scrollToEnd(f);
    shot.settle(f, 400);
    shot.save(f, QStringLiteral("de-small-end"));
}

void stoppedState(PageShot& shot) {
    PageFixture f;
    f.toolsSeams.docker = [disk = colima(f.home)](const std::string&) {
        DockerReport report;
        report.cli = "/usr/bin/docker";
        report.disks = {disk};
        return report;
    };
    if (!shot.open(f, QStringLiteral("docker"), PageShot::kSmallestSize) || !loaded(shot, f)) return;
    shot.settle(f, 800);
    shot.save(f, QStringLiteral("not-running"));
}

// Asking Docker, then no Docker at all.
void absentState(PageShot& shot) {
    PageFixture f;
    auto release = std::make_shared<std::atomic<bool>>(false);
    f.toolsSeams.docker = [release](const std::string&) {
        while (!*release) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return DockerReport{};
    };
    const bool opened = shot.open(f, QStringLiteral("docker"), PageShot::kSmallestSize);
    if (opened) {
        shot.settle(f, 800);
        shot.save(f, QStringLiteral("loading"));
    }
    *release = true;
    if (!opened || !loaded(shot, f)) return;
    shot.settle(f, 800);
    shot.save(f, QStringLiteral("not-installed"));
}

CORVALEN_PAGE_SCENE("docker", runningState)
CORVALEN_PAGE_SCENE("docker-de", germanSmallest)
CORVALEN_PAGE_SCENE("docker-stopped", stoppedState)
CORVALEN_PAGE_SCENE("docker-absent", absentState)

}  // namespace docker_screens
