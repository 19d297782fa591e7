#include "support/page_fixture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QStyleHints>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <utility>
#include <vector>

#include "actions/trash_service.h"
#include "analysis/analysis.h"
#include "analysis/cleanup_summary.h"
#include "analysis/folder_sample.h"
#include "analysis/history_entry.h"
#include "analysis/snapshot.h"
#include "fixtures/system_data_tree.h"
#include "rules/cleanup_rules.h"
#include "shell.h"
#include "storage/keep_list.h"
#include "support/paths.h"
#include "tools/docker_report.h"

namespace corvalen::testing {

namespace {

constexpr int64_t KiB = 1024;

struct HomeFile {
    const char* path;
    int64_t kib;  // a multiple of 4, so the allocated size is exact
    double age;   // days before the clock
};

// The standard home. Every suggestion is at least 512 KiB (the rules' smallest), every large file at least
// 100 KiB (the scaled large-file limit).
const HomeFile kHomeFiles[] = {
    // Cleanup suggestions, Safe and Review, in many categories.
    {".npm/_cacache/content-v2/sha512/3f/a1/9c0e2d", 1400, 2},
    {".npm/_cacache/index-v5/aa/bb/7d41", 300, 2},
    {".gradle/caches/modules-2/files-2.1/org.jetbrains.kotlin/kotlin-compiler-embeddable-2.0.0.jar", 900, 40},
    {".cache/pip/http-v2/a/b/c/wheel-body", 700, 9},
    {".cache/huggingface/hub/models--meta-llama--Llama-3.2-3B-Instruct/blobs/"
     "model-00001-of-00002.safetensors",
     2600, 70},
    {".cache/huggingface/hub/models--meta-llama--Llama-3.2-3B-Instruct/blobs/config.json", 4, 70},
    {".cache/huggingface/hub/datasets--rajpurkar--squad/blobs/train.parquet", 600, 120},
    {".cache/torch/hub/checkpoints/resnet50-0676ba61.pth", 652, 200},
    {".android/avd/Pixel_8_API_35.avd/userdata-qemu.img", 1500, 15},
    {".colima/default/diffdisk", 2200, 1},
    {".cargo/registry/cache/index.crates.io-6f17d22bba15001f/tokio-1.38.0/tokio-1.38.0.crate", 900, 5},
    {".m2/repository/org/springframework/spring-core/6.1.8/spring-core-6.1.8.jar", 700, 102},
    {"go/pkg/mod/cache/download/golang.org/x/tools/@v/v0.22.0.zip", 800, 25},
    {".cache/mesa_shader_cache/index", 100, 11},
    {".cache/mesa_shader_cache/0f/9a8b7c", 500, 1},
    {".cache/com.example.AVeryLongApplicationNameThatKeepsGoingAndGoingUntilTheRowRunsOutOfRoom/cache.db",
     700, 3},
    {".cache/mozilla/firefox/k3j9x2ab.default-release/cache2/entries/5B1C", 1100, 1},
    {".cache/thumbnails/large/8f3e.png", 560, 4},
    {".config/Code/CachedData/1a2b3c/chrome.bin", 600, 6},
    {".config/Code/User/workspaceStorage/5f6e7d/state.vscdb", 700, 33},
    {"Downloads/ubuntu-24.04.2-desktop-amd64.iso", 2000, 95},
    {"Downloads/Zoom-Installer.pkg", 560, 150},
    // Projects: build output, an agent's worktree with its own dependencies inside.
    {"code/site/package.json", 4, 3},
    {"code/site/src/app.tsx", 40, 3},
    {"code/site/node_modules/next/dist/compiled/next-server.js", 1100, 20},
    {"code/site/node_modules/react/index.js", 200, 20},
    {"code/site/.next/cache/webpack/client.pack", 1040, 3},
    {"code/site/.claude/worktrees/feature-login/package.json", 4, 8},
    {"code/site/.claude/worktrees/feature-login/src/login.tsx", 100, 8},
    {"code/site/.claude/worktrees/feature-login/node_modules/left-pad/index.js", 1040, 8},
    {"code/engine/Cargo.toml", 4, 12},
    {"code/engine/target/debug/engine", 1300, 12},
    {"code/ml-lab/train.py", 8, 60},
    {"code/ml-lab/.venv/pyvenv.cfg", 4, 60},
    {"code/ml-lab/.venv/lib/python3.12/site-packages/torch/lib/libtorch_cpu.so", 1200, 60},
    {"code/ml-lab/data/embeddings.npy", 400, 61},
    {"code/mobile/build.gradle", 4, 140},
    {"code/mobile/build/outputs/apk/debug/app-debug.apk", 800, 140},
    // Large files of many kinds, and files too small to be large.
    {"Movies/Family Holiday 2024 (4K).mp4", 1600, 200},
    {"Movies/Conference Talk - Scaling the Build.mkv", 900, 410},
    {"Pictures/Raw/DSC_0420.nef", 300, 380},
    {"Pictures/Panorama - Dolomites.psd", 452, 500},
    {"Pictures/Phone/IMG_2231.heic", 48, 12},
    {"Pictures/Phone/IMG_2232.heic", 48, 12},
    {"Pictures/Phone/IMG_2233.heic", 48, 12},
    {"Pictures/Phone/IMG_2234.heic", 48, 11},
    {"Pictures/Phone/IMG_2235.heic", 48, 11},
    {"Pictures/Phone/IMG_2236.heic", 48, 11},
    {"Pictures/Phone/IMG_2237.heic", 48, 10},
    {"Pictures/Phone/IMG_2238.heic", 48, 10},
    {"Music/Live at the Roundhouse.flac", 352, 800},
    {"Music/podcast-episode-112.mp3", 120, 30},
    {"Music/Albums/Northern Lights/01 Aurora.flac", 88, 600},
    {"Music/Albums/Northern Lights/02 Borealis.flac", 92, 600},
    {"Music/Albums/Northern Lights/03 Polar Night.flac", 96, 600},
    {"Music/Albums/Northern Lights/04 Midnight Sun.flac", 84, 600},
    {"Music/Albums/Harbour Songs/01 Low Tide.mp3", 40, 700},
    {"Music/Albums/Harbour Songs/02 Fog Horn.mp3", 44, 700},
    {"Music/Albums/Harbour Songs/03 Lighthouse.mp3", 36, 700},
    {"Documents/Backups/photos-2023.tar.gz", 800, 520},
    {"Documents/Annual Report 2024 - final version with all appendices, the board's notes and a title that "
     "keeps going.pdf",
     252, 75},
    {"Documents/notes.txt", 8, 1},
    {"Documents/Taxes/2024 Return.pdf", 60, 58},
    {".local/share/Mailspring/edgehill.db", 320, 0.5},
    {"VMs/windows-11-dev.qcow2", 3000, 35},
    {"Applications/Krita-5.2.6-x86_64.AppImage", 300, 90},
    {".local/share/Steam/steamapps/common/Hades/Content/Audio/Desktop/Music.bank", 1200, 64},
    {".var/app/org.telegram.desktop/data/TelegramDesktop/tdata/user_data/media_cache/0", 1100, 2},
    {".ollama/models/blobs/sha256-6a0746a1ec1aef3e7ec53868f220ff6e389f6f8ef87a01d77c96807de94ca2aa", 1900,
     44},
};

// What earlier moves to the Trash took away: each batch's items are laid out, then moved on its day.
struct EarlierMove {
    const char* path;     // what moved
    const char* content;  // the file inside a moved folder, "" when a file moved
    int64_t kib;
};
struct EarlierBatch {
    double daysAgo;
    std::optional<std::string> label;
    TrashService::Origin origin;
    std::vector<EarlierMove> moves;
};

const std::vector<EarlierBatch>& earlierBatches() {
    using O = TrashService::Origin;
    static const std::vector<EarlierBatch> batches = {
        {45, std::nullopt, O::userChoice, {{"Downloads/debian-12.5.0-amd64-netinst.iso", "", 652}}},
        {20,
         std::string("AI agent"),
         O::suggestion,
         {{"code/old-prototype/node_modules", "lodash/lodash.js", 700}}},
        {12,
         std::string("Zadiridur"),
         O::suggestion,
         {{".cache/go-build", "3f/3f2a", 520},
          {".cache/google-chrome", "Default/Cache/Cache_Data/data_1", 900},
          {".cache/JetBrains", "IntelliJIdea2024.1/caches/content.dat", 600}}},
        {6,
         std::nullopt,
         O::suggestion,
         {{".cache/spotify", "Data/4c/4c1e", 600}, {".cache/yarn", "v6/npm-lodash-4.17.21", 552}}},
        {1,
         std::nullopt,
         O::userChoice,
         {{"Movies/screen-recording-2025-06-10.mov", "", 700}, {"Downloads/old-backup.zip", "", 300}}},
    };
    return batches;
}

std::string fileOf(const EarlierMove& move) {
    return *move.content ? std::string(move.path) + "/" + move.content : std::string(move.path);
}

void scaleTree(DiskNode& node) {
    node.size *= PageFixture::kScale;
    for (DiskNode& child : node.children) scaleTree(child);
}

bool isSameOrBelow(const std::string& path, const std::string& folder) {
    return path == folder ||
           (path.size() > folder.size() && path.starts_with(folder) && path[folder.size()] == '/');
}

// Changes a folder picture as if `path` held `delta` more bytes: the folder and every folder holding it move
// by `delta`, what lies inside it in proportion. A folder that would fall to nothing leaves the picture.
void moveFolder(SizeMap& sizes, const std::string& path, int64_t delta) {
    const auto at = sizes.find(path);
    const int64_t before = at == sizes.end() ? 0 : at->second;
    const double factor = before > 0 ? static_cast<double>(before + delta) / static_cast<double>(before) : 0;
    for (auto it = sizes.begin(); it != sizes.end();) {
        if (it->first != path && isSameOrBelow(it->first, path)) {
            it->second = static_cast<int64_t>(std::llround(static_cast<double>(it->second) * factor));
        } else if (isSameOrBelow(path, it->first)) {
            it->second += delta;
        }
        it = it->second > 0 ? std::next(it) : sizes.erase(it);
    }
    if (at == sizes.end() && delta > 0) sizes[path] = delta;
}

}  // namespace

PageFixture::PageFixture(Options options) : WindowFixture(EmptyHome{}) {
    clock->set(kNow);
    // What the inventories would ask of this machine answers the same everywhere.
    toolsSeams.docker = [](const std::string&) { return DockerReport{}; };
    toolsSeams.systemFigures = [] { return linuxSystemFigures(); };
    layOutHome();
    if (options.home) options.home(*this);
    if (options.data) moveEarlierBatches();
    applyAges();
    if (options.data) writeData(options);
}

void PageFixture::layOutHome() {
    for (const HomeFile& file : kHomeFiles) {
        tree.file(file.path, file.kib * KiB);
        setAge(file.path, file.age);
        // A model file has its scaled length, as what counts as a model weighs lengths (50 MiB and more),
        // while the scan still counts its few allocated bytes.
        if (std::string_view(file.path).ends_with(".safetensors") &&
            ::truncate(path(file.path).c_str(), file.kib * KiB * kScale) != 0)
            qFatal("page fixture: cannot lengthen %s", file.path);
    }
    for (const EarlierBatch& batch : earlierBatches()) {
        for (const EarlierMove& move : batch.moves) tree.file(fileOf(move), move.kib * KiB);
    }
    tree.file("code/old-prototype/package.json", 4 * KiB);
}

void PageFixture::moveEarlierBatches() const {
    CleanupRules rules(home);
    TrashService service(
        home, store, std::make_shared<SystemTrasher>(trashFolder()),
        [rules](std::string_view path) { return rules.recognizes(path); }, trashFolder());
    for (const EarlierBatch& batch : earlierBatches()) {
        std::vector<TrashService::Item> items;
        for (const EarlierMove& move : batch.moves)
            items.push_back({path(move.path), move.kib * KiB * kScale, batch.origin});
        const TrashOutcome outcome = service.trash(items, batch.label, kNow - batch.daysAgo * kDay);
        if (outcome.moved.size() != items.size())
            qFatal("page fixture: an earlier move to the Trash failed: %s",
                   outcome.failed.empty() ? "" : outcome.failed.front().reason.c_str());
    }
}

void PageFixture::applyAges() const {
    // The nearest dated folder (or the file itself) gives each entry its age; the rest are 30 days old.
    auto ageOf = [this](const std::string& relative) {
        for (std::string at = relative;; at = std::string(parentPath(at))) {
            if (auto it = ages_.find(at); it != ages_.end()) return it->second;
            if (at.find('/') == std::string::npos) return 30.0;
        }
    };
    auto date = [](double age) {
        const double seconds = kNow - age * kDay;
        timespec time{};
        time.tv_sec = static_cast<time_t>(seconds);
        return time;
    };
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(home, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        const std::string relative = it->path().string().substr(home.size() + 1);
        const timespec times[2] = {date(ageOf(relative)), date(ageOf(relative))};
        ::utimensat(AT_FDCWD, it->path().c_str(), times, AT_SYMLINK_NOFOLLOW);
    }
    const timespec times[2] = {date(1), date(1)};
    ::utimensat(AT_FDCWD, home.c_str(), times, AT_SYMLINK_NOFOLLOW);
}

void PageFixture::writeData(const Options& options) const {
    KeepList(store).set(path(kKeptItem), true);

    // A real scan of the home, its limits scaled down as its bytes will be scaled up.
    ScanConfiguration configuration(home, std::nullopt, home);
    configuration.minNodeSize /= kScale;
    configuration.largeFileThreshold /= kScale;
    ScanPipeline pipeline(store, configuration, NotificationSettings{}, false, ScanTrigger::manual);
    pipeline.volume = [](const std::string&, const std::string&) {
        DiskInfo disk;
        disk.volumeName = "System";
        disk.total = kDiskTotal;
        disk.free = kDiskFree;
        disk.availableForImportant = kDiskFree;
        disk.dataVolumeUsed = kDiskTotal - kDiskFree;
        disk.fullDiskAccess = true;
        // The usual 5 % of the file system kept back for root.
        disk.reservedForRoot = 52'400'000'000;
        return disk;
    };
    CancelToken cancel;
    runWithoutToolProbe(pipeline, cancel, kScanned);
    std::optional<ScanReport> scanned = store.load<ScanReport>(Store::File::report);
    if (!scanned) qFatal("page fixture: the scan of the fixture home saved no report");
    ScanReport report = std::move(*scanned);

    scaleTree(report.tree);
    report.scannedBytes *= kScale;
    for (CleanupItem& item : report.items) item.size *= kScale;
    for (LargeFile& file : report.largeFiles) file.size *= kScale;
    for (TypeTotal& total : report.types) total.size *= kScale;
    for (Bucket& bucket : report.buckets) bucket.size *= kScale;
    report.duration = 14.2;
    const Analysis analysis(home);
    report.hotspots =
        analysis.hotspots(report.tree, ScanPipeline::kHotspotLimit, ScanPipeline::kHotspotMinimum);

    // Thirty scans over three months, every three days or so; the last one is this report's.
    constexpr int kScans = 30;
    auto daysAgo = [](int scan) {
        return scan == kScans - 1 ? 0.0 : 3 + (kScans - 2 - scan) * 3.0 + (scan % 3) * 0.1;
    };
    const double previousDate = report.date - daysAgo(kScans - 2) * kDay;

    // The folder picture of this scan, and the previous scan's: what the changes since then are made of.
    // The scan counts the picture's depth from "/"; the fixture keeps as many levels below its home as a
    // scan keeps below a home at /tmp/corvalen-test-XXXXXX/home, so the pictures, the changes and the
    // growing folders are the same wherever TMPDIR puts the home.
    constexpr int64_t kUsualHomeDepth = 3;
    const int64_t depth =
        ScanPipeline::kSnapshotDepth - kUsualHomeDepth + static_cast<int64_t>(pathComponents(home).size());
    const SizeMap sizes = Analysis::snapshot(report.tree, ScanPipeline::kSnapshotMinimum, depth);
    const int64_t used = kDiskTotal - kDiskFree;
    SizeMap previous = sizes;
    moveFolder(previous, path(".cache/huggingface/hub/models--meta-llama--Llama-3.2-3B-Instruct/blobs"),
               -1900 * MB);
    moveFolder(previous, path("Movies/Family Holiday 2024 (4K).mp4"), -1600 * MB);
    moveFolder(previous, path("code/engine/target"), -1300 * MB);
    moveFolder(previous, path(".cache/mozilla"), 2400 * MB);
    moveFolder(previous, path("Downloads/debian-vm"), 3100 * MB);
    const int64_t usedDelta = 3'400'000'000;
    report.changes = ChangeSummary{
        previousDate, usedDelta,
        analysis.changes(previous, sizes, {}, ScanPipeline::kChangeMinimum, ScanPipeline::kChangeLimit)};

    if (options.report) options.report(report);
    store.save(report, Store::File::report);
    store.save(Snapshot{report.date, used, sizes, {}}, Store::File::snapshot);

    // The disk fills by about 0.35 GB a day; the moves to the Trash free some of it, the suggestions grow
    // back between them. The big folders grow towards today's sizes, the model and the videos fastest.
    const CleanupSummary summary(report.items, KeepList(store).paths());
    const std::string topPaths[] = {path(".cache/huggingface/hub"), path("Movies"), path(".cache/mozilla")};
    const FolderSample last = FolderSample::fromSnapshot(
        report.date, sizes, ScanPipeline::kFolderSampleMinimum, ScanPipeline::kFolderSampleLimit);
    std::vector<HistoryEntry> history;
    std::vector<FolderSample> samples;
    for (int scan = 0; scan < kScans; ++scan) {
        const bool isLast = scan == kScans - 1;
        const double age = daysAgo(scan);
        HistoryEntry entry;
        entry.date = report.date - age * kDay;
        int64_t entryUsed = used;
        if (!isLast) {
            const double sincePrevious = age - daysAgo(kScans - 2);
            entryUsed -= usedDelta + static_cast<int64_t>(sincePrevious * 350'000'000);
            for (const EarlierBatch& batch : earlierBatches())
                if (batch.daysAgo < age && batch.daysAgo > daysAgo(kScans - 2))
                    for (const EarlierMove& move : batch.moves) entryUsed += move.kib * KiB * kScale;
        }
        entry.used = entryUsed;
        entry.free = kDiskTotal - entryUsed;
        const double share = 0.55 + 0.45 * std::fmod(age, 13.0) / 13.0;
        entry.reclaimableSafe =
            isLast ? summary.safe : static_cast<int64_t>(static_cast<double>(summary.safe) * share);
        entry.reclaimableReview =
            isLast ? summary.review
                   : static_cast<int64_t>(static_cast<double>(summary.review) * (1.2 - share / 3));
        entry.trigger = isLast || scan % 5 == 0 ? ScanTrigger::manual : ScanTrigger::scheduled;
        if (isLast && report.changes) {
            if (auto top = report.changes->topChange()) {
                entry.topChangePath = top->path;
                entry.topChangeDelta = top->delta;
            }
        } else if (scan % 4 != 3) {
            entry.topChangePath = topPaths[scan % 3];
            entry.topChangeDelta = (scan % 3 == 2 ? -1 : 1) * (400 + 37 * scan) * MB;
        }
        history.push_back(entry);

        FolderSample sample = last;
        sample.date = entry.date;
        for (const char* growing : {".cache/huggingface/hub/models--meta-llama--Llama-3.2-3B-Instruct",
                                    "Movies", "VMs", "code/site/node_modules", ".npm/_cacache"}) {
            auto it = last.sizes.find(path(growing));
            if (it == last.sizes.end()) continue;
            moveFolder(sample.sizes, it->first,
                       -static_cast<int64_t>(static_cast<double>(it->second) * 0.6 * age / 90.0));
        }
        samples.push_back(std::move(sample));
    }
    store.save(history, Store::File::history);
    store.save(samples, Store::File::folderHistory);
}

ScanReport PageFixture::savedReport() const {
    return store.load<ScanReport>(Store::File::report).value_or(ScanReport{});
}

bool PageFixture::openModel(ScanController::Seams seams) {
    makeModel(std::move(seams));
    if (!store.load<ScanReport>(Store::File::report)) return true;
    return QTest::qWaitFor([this] { return model->scanner()->hasReport(); }, kTryTimeout);
}

bool PageFixture::waitForFrame(QQuickWindow* window, int ms) {
    if (!window) return false;
    // frameSwapped comes from the render thread: a spy connected directly could be called there while
    // it is being destroyed here. A queued call to a local object is dropped with the object instead.
    bool swapped = false;
    QObject receiver;
    QObject::connect(
        window, &QQuickWindow::frameSwapped, &receiver, [&swapped] { swapped = true; }, Qt::QueuedConnection);
    // An update asked for before the window is exposed is dropped, so it is asked for again while waiting.
    QElapsedTimer asked;
    asked.start();
    window->update();
    return QTest::qWaitFor(
        [&] {
            if (!swapped && asked.hasExpired(1000)) {
                window->update();
                asked.restart();
            }
            return swapped;
        },
        ms);
}

bool PageFixture::click(QQuickItem* item) {
    if (!item || !window) return false;
    // A list laid out again during the waits below (a journal read, a digest) remakes its rows: the click
    // goes to the same control of the row made in its place then, never to the one that is gone.
    const QPointer<QQuickItem> held(item);
    const QStringList names = namesOf(item);
    if (!waitForFrame(window)) return false;
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100);
    if (!held && !(item = visibleItemNamed(names))) return false;
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    if (!QRectF(0, 0, window->width(), window->height()).contains(centre)) return false;
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    return true;
}

namespace {

// Whether some part of the page below `item` is still being made between frames (an asynchronous Loader).
bool stillMaking(const QQuickItem* item) {
    if (item->inherits("QQuickLoader") && item->property("status").toInt() == 2) return true;
    // A page that makes its rows after its first frame has not made them yet.
    if (item->inherits("corvalen::AfterFirstFrame") && !item->property("passed").toBool()) return true;
    for (const QQuickItem* child : item->childItems())
        if (stillMaking(child)) return true;
    return false;
}

}  // namespace

bool PageFixture::resizeTo(QSize size, int frames) {
    window->resize(size);
    if (!QTest::qWaitFor([&] { return window->size() == size; }, kTryTimeout)) return false;
    for (int frame = 0; frame < frames; ++frame)
        if (!waitForFrame(window)) return false;
    return true;
}

bool PageFixture::showPage(const QString& route) {
    if (!model || !window) return false;
    finishSplash();
    model->setRouteId(route);
    QObject* loader = find<QObject>(QStringLiteral("page"));
    QObject* content = find<QObject>(QStringLiteral("content"));
    QObject* gate = find<QObject>(QStringLiteral("launchGate"));
    const QString name = QStringLiteral("page.") + route;
    // The page in place and made, and the splash faded out completely.
    const bool shown = QTest::qWaitFor(
        [&] {
            auto* page = loader ? qvariant_cast<QQuickItem*>(loader->property("item")) : nullptr;
            return page && page->objectName() == name && page->isVisible() && page->width() > 0 &&
                   !stillMaking(page) && (!content || content->property("opacity").toDouble() >= 1) &&
                   (!gate || !gate->property("active").toBool());
        },
        kTryTimeout);
    return shown && waitForFrame(window);
}

namespace {

QQuickWindow* shownWindow(const QString& name) {
    QQuickWindow* found = nullptr;
    const bool shown = QTest::qWaitFor(
        [&] {
            for (QWindow* w : QGuiApplication::topLevelWindows())
                if (w->objectName() == name && w->isVisible()) found = qobject_cast<QQuickWindow*>(w);
            return found != nullptr;
        },
        kTryTimeout);
    if (!shown) qWarning("the window %s was not shown within %d ms", qPrintable(name), kTryTimeout);
    return shown ? found : nullptr;
}

// A failed wait says which step it was, so a failure on a loaded machine can be told from a fault.
bool made(QQuickWindow* window, const char* child) {
    if (QTest::qWaitFor([&] { return window->findChild<QObject*>(QLatin1String(child)) != nullptr; },
                        kTryTimeout))
        return true;
    qWarning("%s was not made in the window %s within %d ms", child, qPrintable(window->objectName()),
             kTryTimeout);
    return false;
}

bool framed(QQuickWindow* window) {
    if (PageFixture::waitForFrame(window)) return true;
    qWarning("the window %s drew no frame within %d ms", qPrintable(window->objectName()), kTryTimeout);
    return false;
}

}  // namespace

QQuickWindow* PageFixture::openSettings() {
    if (!window) return nullptr;
    finishSplash();
    QMetaObject::invokeMethod(window, "openSettings");
    QQuickWindow* settings = shownWindow(QStringLiteral("settings"));
    return settings && made(settings, "settingsForm") && framed(settings) ? settings : nullptr;
}

QQuickWindow* PageFixture::openTrayPanel() {
    if (!window) return nullptr;
    finishSplash();
    emit Shell::instance()->panelRequested();
    QQuickWindow* panel = shownWindow(QStringLiteral("trayPanel"));
    return panel && made(panel, "menuBarView") && framed(panel) ? panel : nullptr;
}

}  // namespace corvalen::testing
