#include "services/tools_store.h"

#include <QMetaObject>
#include <QThread>

#include <algorithm>
#include <mutex>
#include <utility>

#include "agent/duplicate_search.h"
#include "analysis/hidden_paths.h"
#include "support/run_in_pool.h"
#include "tools/ai_model_scanner.h"
#include "tools/app_uninstaller.h"
#include "tools/docker_probe.h"
#include "tools/project_scanner.h"

namespace corvalen {

namespace {

// Assigns and notifies only when the value changes.
template <class T, class Signal>
void assign(ToolsStore* store, T& field, T value, Signal signal) {
    if (field == value) return;
    field = std::move(value);
    emit(store->*signal)();
}

}  // namespace

ToolsStore::ToolsStore(Services services, QObject* parent)
    : ToolsStore(std::move(services), Seams{}, parent) {}

ToolsStore::ToolsStore(Services services, Seams seams, QObject* parent)
    : QObject(parent),
      services_(std::move(services)),
      seams_(std::move(seams)),
      home_(services_.home()),
      store_(services_.store()),
      appsHome_(home_),
      relay_(std::make_shared<Relay<ToolsStore>>(this)) {
    if (!seams_.aiModels)
        seams_.aiModels = [](const std::string& home) { return AIModelScanner::scan(home); };
    if (!seams_.projects) seams_.projects = [](const auto& items) { return ProjectScanner::projects(items); };
    if (!seams_.withGit) {
        seams_.withGit = [](std::vector<DevProject> projects, int limit) {
            return ProjectScanner::withGit(std::move(projects), limit);
        };
    }
    if (!seams_.docker) seams_.docker = [](const std::string& home) { return DockerProbe::collect(home); };
    if (!seams_.systemFigures) seams_.systemFigures = [] { return LinuxSystemData::figures(); };
    if (!seams_.systemParts) {
        seams_.systemParts = [](const ScanReport& report, const LinuxSystemData::Figures& figures) {
            return LinuxSystemData::parts(report, figures);
        };
    }
    if (!seams_.installedApps) {
        seams_.installedApps = [](const std::string& home) {
            return AppUninstaller::installedApps(home, false);
        };
    }
    if (!seams_.measure)
        seams_.measure = [](const std::vector<InstalledApp>& apps) { return AppUninstaller::measure(apps); };
    if (!seams_.orphans) {
        seams_.orphans = [](const std::string& home, const std::vector<InstalledApp>& installed,
                            int quietDays,
                            double now) { return AppUninstaller::orphans(home, installed, quietDays, now); };
    }
    if (!seams_.monotonic) seams_.monotonic = ProgressThrottle::steadySeconds;
    if (!seams_.unmovable && !seams_.findDuplicates) {
        // A copy the Trash could never take stays, and is not counted as space. The guard reads the home
        // folder: made where the search runs.
        seams_.unmovable = [services = services_](const std::vector<std::string>& paths) {
            return DuplicateSearch::refusedBy(services.trashService())(paths);
        };
    }

    inventories_.setMaxThreadCount(4);
    // The duplicate search holds one thread for long; sizes and orphans go on beside it.
    background_.setMaxThreadCount(3);
    background_.setThreadPriority(QThread::LowPriority);
}

ToolsStore::~ToolsStore() {
    if (duplicateCancel_) duplicateCancel_->cancel();
    relay_->unhook();
}

// ---------------------------------------------------------------------------------------------------------
// Settings of the pages

void ToolsStore::setDuplicateScope(DuplicateScope scope) {
    assign(this, duplicateScope_, std::move(scope), &ToolsStore::duplicateScopeChanged);
}

void ToolsStore::setDuplicateKeeper(const std::string& hash, const std::string& path) {
    auto [at, added] = duplicateKeepers_.try_emplace(hash, path);
    if (!added) {
        if (at->second == path) return;
        at->second = path;
    }
    emit duplicateKeepersChanged();
}

void ToolsStore::setAppsHome(std::string home) {
    assign(this, appsHome_, std::move(home), &ToolsStore::appsHomeChanged);
}

void ToolsStore::setAppsTab(AppsTab tab) {
    assign(this, appsTab_, tab, &ToolsStore::appsTabChanged);
}

void ToolsStore::setAppsSelected(std::optional<InstalledApp> app) {
    assign(this, appsSelected_, std::move(app), &ToolsStore::appsSelectedChanged);
}

// ---------------------------------------------------------------------------------------------------------
// Page inventories

bool ToolsStore::isCurrent(Route route, uint64_t generation) const {
    return generations_[static_cast<size_t>(route.value())] == generation;
}

bool ToolsStore::isLoading(Route route) const {
    const auto index = static_cast<size_t>(route.value());
    return generations_[index] != published_[index];
}

void ToolsStore::load(Route route, std::shared_ptr<const ScanReport> report, std::vector<CleanupItem> items,
                      bool force, std::function<void()> done) {
    const std::optional<double> stamp = report ? std::optional<double>(report->date) : std::nullopt;
    auto known = loadedFor_.find(route.value());
    if (!force && known != loadedFor_.end() && known->second == stamp) {
        if (done) done();
        return;
    }
    // Recorded before the work, so that a second call for this report while it loads does nothing.
    loadedFor_[route.value()] = stamp;
    const uint64_t generation = ++generations_[static_cast<size_t>(route.value())];
    auto publish = [this, route, generation, done = std::move(done)](auto apply) {
        // A newer load of this page (a forced one, or one after a reset) publishes instead.
        if (!isCurrent(route, generation)) return;
        published_[static_cast<size_t>(route.value())] = generation;
        apply();
        if (done) done();
    };

    // The page's inventory read in the pool and published into `field`, unless a newer load came since.
    auto loadInto = [this, &publish](auto work, auto& field, auto changed) {
        using Value = std::invoke_result_t<decltype(work)&>;
        runInPool(&inventories_, this, std::move(work), [this, publish, &field, changed](const Value& value) {
            publish([&] { assign(this, field, std::optional<Value>(value), changed); });
        });
    };
    switch (route.value()) {
        case Route::aiModels:
            loadInto([scan = seams_.aiModels, home = home_] { return scan(home); }, modelInventory_,
                     &ToolsStore::modelInventoryChanged);
            return;
        case Route::projects: {
            // Quick and without files: the page shows the projects before their git state is read.
            std::vector<DevProject> projects = seams_.projects(items);
            assign(this, devProjects_, std::optional<std::vector<DevProject>>(projects),
                   &ToolsStore::devProjectsChanged);
            loadInto(
                [withGit = seams_.withGit, projects = std::move(projects)]() mutable {
                    return withGit(std::move(projects), kGitLimit);
                },
                devProjects_, &ToolsStore::devProjectsChanged);
            return;
        }
        case Route::docker:
            loadInto([collect = seams_.docker, home = home_] { return collect(home); }, docker_,
                     &ToolsStore::dockerChanged);
            return;
        case Route::systemData:
            if (!report) break;
            loadInto([report, figures = seams_.systemFigures,
                      parts = seams_.systemParts] { return parts(*report, figures()); },
                     systemParts_, &ToolsStore::systemPartsChanged);
            return;
        default:
            break;
    }
    publish([] {});
}

void ToolsStore::reset() {
    if (duplicateCancel_) duplicateCancel_->cancel();
    duplicateCancel_.reset();
    setDuplicateProgress(std::nullopt);
    assign(this, duplicateGroups_, std::optional<std::vector<DuplicateGroup>>(),
           &ToolsStore::duplicateGroupsChanged);
    assign(this, modelInventory_, std::optional<ModelInventory>(), &ToolsStore::modelInventoryChanged);
    assign(this, devProjects_, std::optional<std::vector<DevProject>>(), &ToolsStore::devProjectsChanged);
    assign(this, docker_, std::optional<DockerReport>(), &ToolsStore::dockerChanged);
    assign(this, systemParts_, std::optional<std::vector<SystemDataPart>>(), &ToolsStore::systemPartsChanged);
    loadedFor_.clear();
    // Loads still running belong to the report being replaced.
    for (uint64_t& generation : generations_) ++generation;
    published_ = generations_;
}

// ---------------------------------------------------------------------------------------------------------
// The duplicate search

void ToolsStore::findDuplicates(const std::string& folder, int64_t minimum) {
    runDuplicates(DuplicateScope::inFolder(folder, minimum), {});
}

void ToolsStore::findDuplicatesInFolder(const QString& folder, qint64 minimum) {
    findDuplicates(folder.toStdString(), minimum);
}

void ToolsStore::findDuplicates(std::vector<LargeFile> files) {
    runDuplicates(DuplicateScope::largeFiles(), std::move(files));
}

void ToolsStore::stopDuplicates() {
    if (duplicateCancel_) duplicateCancel_->cancel();
}

void ToolsStore::runDuplicates(DuplicateScope scope, std::vector<LargeFile> largeFiles) {
    // One search at a time; a second request is not queued.
    if (duplicateProgress_) return;
    auto token = std::make_shared<CancelToken>();
    duplicateCancel_ = token;
    const uint64_t search = ++duplicateSearches_;
    DuplicateSearch::Request request;
    if (scope.isFolder()) {
        // The folder the user picked is searched wherever it is, resolved off the GUI thread.
        request.folder = scope.folder;
        request.minimum = scope.minimum;
        request.folders = DuplicateSearch::Folders::any;
    }
    setDuplicateScope(std::move(scope));
    setDuplicateProgress(DuplicateProgress{0, 0, request.folder ? std::optional<int64_t>(0) : std::nullopt});

    auto throttle = std::make_shared<ProgressThrottle>(seams_.monotonic);
    DuplicateSearch::Options options;
    options.steps = {seams_.listFiles, seams_.findDuplicates, seams_.listingLimit};
    // Listing counts are few (one per 2,000 files): they all pass.
    options.progress = [relay = relay_, token, throttle](const DuplicateProgress& progress) {
        if (!progress.listedFiles && !throttle->pass(true)) return;
        relay->post([token, progress](ToolsStore* store) { store->applyDuplicateProgress(token, progress); });
    };
    options.unmovable = seams_.unmovable;
    auto work = [token, request = std::move(request), options = std::move(options), store = store_,
                 home = home_, largeFiles = std::move(largeFiles)]() mutable {
        options.cancel = token.get();
        // Also after a Stop while hashing the cache is saved: what was hashed is not hashed again.
        return DuplicateSearch::search(
            request, store, home, [&] { return DuplicateSearch::listedLargeFiles(largeFiles); }, options);
    };
    runInPool(&background_, this, std::move(work),
              [this, token, search](const DuplicateSearch::Result& result) {
                  finishDuplicates(token, search, result);
              });
}

void ToolsStore::finishDuplicates(const std::shared_ptr<CancelToken>& token, uint64_t search,
                                  const DuplicateSearch::Result& result) {
    // A stopped search publishes nothing: the previous groups stay, with the scope they were found in.
    const bool found = !token->isCancelled();
    if (found) {
        assign(this, duplicateGroupsScope_, duplicateScope_, &ToolsStore::duplicateScopeChanged);
        assign(this, duplicateGroups_, std::optional<std::vector<DuplicateGroup>>(result.groups),
               &ToolsStore::duplicateGroupsChanged);
        assign(this, duplicateListTruncated_, result.truncated, &ToolsStore::duplicateListTruncatedChanged);
    }
    // After reset() a newer search may hold the token and progress: they are its own.
    if (duplicateCancel_ == token) {
        setDuplicateProgress(std::nullopt);
        duplicateCancel_.reset();
    }
    if (found) emit duplicatesFound(search);
}

void ToolsStore::applyDuplicateProgress(const std::shared_ptr<CancelToken>& token,
                                        const DuplicateProgress& progress) {
    // An update of a finished, stopped or replaced search is dropped.
    if (!duplicateCancel_ || duplicateCancel_ != token) return;
    setDuplicateProgress(progress);
}

void ToolsStore::setDuplicateProgress(std::optional<DuplicateProgress> progress) {
    assign(this, duplicateProgress_, std::move(progress), &ToolsStore::duplicateProgressChanged);
}

// ---------------------------------------------------------------------------------------------------------
// Apps

void ToolsStore::loadApps(bool force) {
    if (!force && apps_) return;
    if (appsLoading_) return;
    setAppsLoading(true);
    std::string home = appsHome_;
    runInPool(
        &inventories_, this, [list = seams_.installedApps, home] { return list(home); },
        [this, home](const std::vector<InstalledApp>& apps) {
            // The list shows before any size is known.
            assign(this, apps_, std::optional<std::vector<InstalledApp>>(apps), &ToolsStore::appsChanged);
            measureApps(std::make_shared<const std::vector<InstalledApp>>(apps), 0, home);
        });
}

void ToolsStore::measureApps(std::shared_ptr<const std::vector<InstalledApp>> apps, size_t from,
                             std::string home) {
    if (from >= apps->size()) {
        findOrphans(std::move(apps), std::move(home));
        return;
    }
    const size_t to = std::min(apps->size(), from + kSizeBatch);
    runInPool(
        &background_, this,
        [measure = seams_.measure, apps, from, to] {
            const std::vector<InstalledApp> batch(apps->begin() + static_cast<ptrdiff_t>(from),
                                                  apps->begin() + static_cast<ptrdiff_t>(to));
            const std::vector<int64_t> measured = measure(batch);
            std::vector<std::pair<std::string, int64_t>> sizes;
            for (size_t i = 0; i < batch.size(); ++i)
                sizes.emplace_back(batch[i].path, i < measured.size() ? measured[i] : 0);
            return sizes;
        },
        [this, apps, to, home = std::move(home)](const std::vector<std::pair<std::string, int64_t>>& sizes) {
            for (const auto& [path, size] : sizes) {
                auto [at, added] = appSizes_.try_emplace(path, size);
                if (!added && at->second == size) continue;
                at->second = size;
                emit appSizesChanged();
            }
            measureApps(apps, to, home);
        });
}

void ToolsStore::findOrphans(std::shared_ptr<const std::vector<InstalledApp>> apps, std::string home) {
    runInPool(
        &background_, this,
        [orphans = seams_.orphans, apps = std::move(apps), home = std::move(home),
         now = services_.clock->now()] { return orphans(home, *apps, kOrphanQuietDays, now); },
        [this](const std::vector<OrphanGroup>& orphans) {
            assign(this, orphans_, std::optional<std::vector<OrphanGroup>>(orphans),
                   &ToolsStore::orphansChanged);
            setAppsLoading(false);
            // An Undo while this listing ran may have come too late for it.
            if (std::exchange(appsAgain_, false)) loadApps(true);
        });
}

void ToolsStore::setAppsLoading(bool loading) {
    assign(this, appsLoading_, loading, &ToolsStore::appsLoadingChanged);
}

// ---------------------------------------------------------------------------------------------------------
// Forgetting what went to the Trash

void ToolsStore::appItemsRestored(const std::vector<std::string>& paths) {
    bool ours = false;
    for (const std::string& path : paths) ours = forgottenAppItems_.erase(path) > 0 || ours;
    if (!ours || !apps_) return;
    if (appsLoading_) {
        appsAgain_ = true;
        return;
    }
    loadApps(true);
}

void ToolsStore::forgetAppItems(const std::set<std::string>& paths) {
    if (paths.empty()) return;
    // A listing made later cannot see what went, nor can one under way that read the disk before: the
    // moved paths are noted, so that their Undo lists the apps again; one under way lists them again when
    // it ends, without what went.
    if ((!apps_ && !orphans_) || appsLoading_) forgottenAppItems_.insert(paths.begin(), paths.end());
    if (appsLoading_) appsAgain_ = true;
    if (!apps_ && !orphans_) return;
    // A moved folder takes along the apps and leftovers inside it; the moved path is noted, so that its Undo
    // lists them again.
    const HiddenPaths moved{{}, paths};
    const auto gone = [&](const std::string& path) {
        const std::string* by = moved.removedAt(path);
        if (by) forgottenAppItems_.insert(*by);
        return by != nullptr;
    };
    if (apps_) {
        std::vector<InstalledApp> kept = *apps_;
        std::erase_if(kept, [&](const InstalledApp& app) { return gone(app.path); });
        assign(this, apps_, std::optional<std::vector<InstalledApp>>(std::move(kept)),
               &ToolsStore::appsChanged);
    }
    if (orphans_) {
        std::vector<OrphanGroup> kept = *orphans_;
        for (OrphanGroup& group : kept)
            std::erase_if(group.leftovers, [&](const AppLeftover& item) { return gone(item.path); });
        std::erase_if(kept, [](const OrphanGroup& group) { return group.leftovers.empty(); });
        assign(this, orphans_, std::optional<std::vector<OrphanGroup>>(std::move(kept)),
               &ToolsStore::orphansChanged);
    }
}

}  // namespace corvalen
