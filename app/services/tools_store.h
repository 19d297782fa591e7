// The inventories of the tool pages: local AI models, code projects with their git state, Docker's usage,
// the parts of System Data, duplicate files, installed apps with their sizes and the leftovers of removed
// apps. Each page's inventory is computed off the GUI thread at most once per report (unless forced); one
// duplicate search runs at a time, with throttled progress and Stop; the apps load in stages (the list,
// then sizes 8 apps at a time, then the leftovers of removed apps); apps and leftovers moved to the Trash
// leave the lists. The duplicate sets stay as found: the pages leave out what moved (HiddenPaths), so that
// an Undo brings it back.
//
// Lives on the GUI thread, where all its state changes. Workers capture values only and hand back their
// result by a queued call. Every page load takes a generation number of its page: a result publishes only
// while its load is still the newest one of that page (a forced reload or a reset() supersedes older loads,
// so an old report's inventory never overwrites a newer one). Duplicate progress passes a ProgressThrottle
// and a queued update is dropped unless its cancel token is still the running search's.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QThreadPool>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "model/report_rows.h"
#include "pipeline/scan_report.h"
#include "platform/services.h"
#include "route.h"
#include "rules/cleanup_item.h"
#include "scanning/cancel_token.h"
#include "services/progress_throttle.h"
#include "storage/store.h"
#include "support/relay.h"
#include "tools/dev_project.h"
#include "tools/docker_report.h"
#include "tools/duplicate_finder.h"
#include "tools/duplicate_group.h"
#include "tools/duplicate_progress.h"
#include "tools/duplicate_search.h"
#include "tools/installed_app.h"
#include "tools/linux_system_data.h"
#include "tools/model_inventory.h"
#include "tools/orphan_group.h"
#include "tools/system_data_part.h"

namespace corvalen {

// A duplicate search's progress as QML sees it. `valid` is false for the empty value that stands for none.
class DuplicateProgressValue {
    Q_GADGET
    QML_VALUE_TYPE(duplicateProgress)
    Q_PROPERTY(bool valid READ valid CONSTANT)
    Q_PROPERTY(double hashedBytes READ hashedBytesNumber CONSTANT)
    Q_PROPERTY(double totalBytes READ totalBytesNumber CONSTANT)
    Q_PROPERTY(bool listing READ listing CONSTANT)
    Q_PROPERTY(double listedFiles READ listedFilesNumber CONSTANT)
    Q_PROPERTY(double fraction READ fraction CONSTANT)

  public:
    DuplicateProgressValue() = default;
    explicit DuplicateProgressValue(const std::optional<DuplicateProgress>& progress) : progress_(progress) {}

    bool valid() const { return progress_.has_value(); }
    bool listing() const { return progress_ && progress_->listedFiles.has_value(); }
    double fraction() const { return progress_ ? progress_->fraction() : 0; }
    const std::optional<DuplicateProgress>& progress() const { return progress_; }

    bool operator==(const DuplicateProgressValue&) const = default;

  private:
    double hashedBytesNumber() const { return progress_ ? static_cast<double>(progress_->hashedBytes) : 0; }
    double totalBytesNumber() const { return progress_ ? static_cast<double>(progress_->totalBytes) : 0; }
    double listedFilesNumber() const {
        return progress_ && progress_->listedFiles ? static_cast<double>(*progress_->listedFiles) : 0;
    }

    std::optional<DuplicateProgress> progress_;
};

class ToolsStore final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool hasModelInventory READ hasModelInventory NOTIFY modelInventoryChanged)
    Q_PROPERTY(bool hasDevProjects READ hasDevProjects NOTIFY devProjectsChanged)
    Q_PROPERTY(bool hasDocker READ hasDocker NOTIFY dockerChanged)
    Q_PROPERTY(bool hasSystemParts READ hasSystemParts NOTIFY systemPartsChanged)
    Q_PROPERTY(bool hasDuplicateGroups READ hasDuplicateGroups NOTIFY duplicateGroupsChanged)
    Q_PROPERTY(bool isSearchingDuplicates READ isSearchingDuplicates NOTIFY duplicateProgressChanged)
    Q_PROPERTY(corvalen::DuplicateProgressValue duplicateProgress READ duplicateProgressValue NOTIFY
                   duplicateProgressChanged)
    Q_PROPERTY(bool duplicateListTruncated READ duplicateListTruncated NOTIFY duplicateListTruncatedChanged)
    Q_PROPERTY(QString appsHome READ appsHomeText WRITE setAppsHomeText NOTIFY appsHomeChanged)
    Q_PROPERTY(corvalen::ToolsStore::AppsTab appsTab READ appsTab WRITE setAppsTab NOTIFY appsTabChanged)
    Q_PROPERTY(bool hasApps READ hasApps NOTIFY appsChanged)
    Q_PROPERTY(bool hasOrphans READ hasOrphans NOTIFY orphansChanged)
    Q_PROPERTY(bool appsLoading READ appsLoading NOTIFY appsLoadingChanged)

  public:
    enum class AppsTab { installed, leftovers };
    Q_ENUM(AppsTab)

    // What a duplicate search looks at: one folder, for files of at least `minimum` bytes, or the report's
    // large files.
    struct DuplicateScope {
        enum class Kind { largeFiles, folder };
        Kind kind = Kind::largeFiles;
        std::string folder;   // only for `folder`
        int64_t minimum = 0;  // only for `folder`

        static DuplicateScope largeFiles() { return {}; }
        static DuplicateScope inFolder(std::string folder, int64_t minimum) {
            return {Kind::folder, std::move(folder), minimum};
        }
        bool isFolder() const { return kind == Kind::folder; }
        bool operator==(const DuplicateScope& other) const {
            return kind == other.kind &&
                   (kind == Kind::largeFiles || (folder == other.folder && minimum == other.minimum));
        }
    };

    static constexpr int kGitLimit = 40;
    static constexpr int64_t kListingLimit = DuplicateSearch::kListingLimit;
    static constexpr int64_t kLargeFilesMinimum = DuplicateSearch::kReportMinimum;
    static constexpr size_t kSizeBatch = 8;
    static constexpr int kOrphanQuietDays = 14;

    // The engine's inventories, put in one struct so that tests can put in their own. Every member runs on
    // a pool thread; each empty member is the engine's operation.
    struct Seams {
        std::function<ModelInventory(const std::string& home)> aiModels;
        std::function<std::vector<DevProject>(const std::vector<CleanupItem>& items)> projects;
        std::function<std::vector<DevProject>(std::vector<DevProject> projects, int limit)> withGit;
        std::function<DockerReport(const std::string& home)> docker;
        // What System Data needs from the system, then the parts of a report with it.
        std::function<LinuxSystemData::Figures()> systemFigures;
        std::function<std::vector<SystemDataPart>(const ScanReport& report,
                                                  const LinuxSystemData::Figures& figures)>
            systemParts;
        // The duplicate search's two steps (DuplicateSearch::Steps).
        decltype(DuplicateSearch::Steps::list) listFiles;
        decltype(DuplicateSearch::Steps::find) findDuplicates;
        // Why a move would refuse each copy found (DuplicateSearch::Options::unmovable): by default the
        // trash guard of the services, but for sets a test hands in (findDuplicates), taken as they are.
        decltype(DuplicateSearch::Options::unmovable) unmovable;
        std::function<std::vector<InstalledApp>(const std::string& home)> installedApps;
        // The bytes each app takes, in order (AppUninstaller::measure).
        std::function<std::vector<int64_t>(const std::vector<InstalledApp>& apps)> measure;
        std::function<std::vector<OrphanGroup>(
            const std::string& home, const std::vector<InstalledApp>& installed, int quietDays, double now)>
            orphans;
        // The most files a folder search lists.
        int64_t listingLimit = kListingLimit;
        ProgressThrottle::Clock monotonic = ProgressThrottle::steadySeconds;
    };

    // Over the home folder, data folder (the duplicate hash cache) and clock of `services`, read once now.
    explicit ToolsStore(Services services, QObject* parent = nullptr);
    ToolsStore(Services services, Seams seams, QObject* parent = nullptr);
    // Cancels a running duplicate search; waits for the pools' work to end.
    ~ToolsStore() override;

    // --- State (GUI thread); an inventory that is nothing has not been loaded ---

    const std::optional<ModelInventory>& modelInventory() const { return modelInventory_; }
    const std::optional<std::vector<DevProject>>& devProjects() const { return devProjects_; }
    const std::optional<DockerReport>& docker() const { return docker_; }
    const std::optional<std::vector<SystemDataPart>>& systemParts() const { return systemParts_; }
    const std::optional<std::vector<DuplicateGroup>>& duplicateGroups() const { return duplicateGroups_; }
    // Present exactly while a duplicate search runs.
    const std::optional<DuplicateProgress>& duplicateProgress() const { return duplicateProgress_; }
    // The running search's token; Stop cancels it.
    const std::shared_ptr<CancelToken>& duplicateCancel() const { return duplicateCancel_; }
    // The number of the newest search started (0: none yet), as duplicatesFound tells it.
    uint64_t duplicateSearchNumber() const { return duplicateSearches_; }
    // What the running or last search looks at.
    const DuplicateScope& duplicateScope() const { return duplicateScope_; }
    // What the search whose groups these are looked at: a search stopped leaves the groups of the one
    // before, found in another scope. Told by duplicateScopeChanged.
    const DuplicateScope& duplicateGroupsScope() const { return duplicateGroupsScope_; }
    bool duplicateListTruncated() const { return duplicateListTruncated_; }
    // The copy the user chose to keep, by set hash. A choice outlives the searches and the moves: a set
    // with the same hash found later keeps it.
    const std::map<std::string, std::string>& duplicateKeepers() const { return duplicateKeepers_; }
    const std::string& home() const { return home_; }
    const std::string& appsHome() const { return appsHome_; }
    AppsTab appsTab() const { return appsTab_; }
    const std::optional<InstalledApp>& appsSelected() const { return appsSelected_; }
    const std::optional<std::vector<InstalledApp>>& apps() const { return apps_; }
    const std::map<std::string, int64_t>& appSizes() const { return appSizes_; }
    const std::optional<std::vector<OrphanGroup>>& orphans() const { return orphans_; }
    bool appsLoading() const { return appsLoading_; }

    bool hasModelInventory() const { return modelInventory_.has_value(); }
    bool hasDevProjects() const { return devProjects_.has_value(); }
    bool hasDocker() const { return docker_.has_value(); }
    bool hasSystemParts() const { return systemParts_.has_value(); }
    bool hasDuplicateGroups() const { return duplicateGroups_.has_value(); }
    bool isSearchingDuplicates() const { return duplicateProgress_.has_value(); }
    DuplicateProgressValue duplicateProgressValue() const {
        return DuplicateProgressValue(duplicateProgress_);
    }
    bool hasApps() const { return apps_.has_value(); }
    bool hasOrphans() const { return orphans_.has_value(); }
    QString appsHomeText() const { return QString::fromStdString(appsHome_); }

    // --- Settings of the pages ---

    void setDuplicateScope(DuplicateScope scope);
    // Keeps `path` of the set with this hash.
    void setDuplicateKeeper(const std::string& hash, const std::string& path);
    void setAppsHome(std::string home);
    void setAppsHomeText(const QString& home) { setAppsHome(home.toStdString()); }
    void setAppsTab(AppsTab tab);
    void setAppsSelected(std::optional<InstalledApp> app);

    // --- Operations (GUI thread) ---

    // Cancels a running duplicate search and forgets the page inventories (the apps stay).
    Q_INVOKABLE void reset();
    // Loads the inventory of `route`'s page for `report` (nothing: no report) and the report's cleanup
    // items, unless it is already loaded (or loading) for that report and `force` is false. `done` runs on
    // the GUI thread once the inventory is published, right away when there was nothing to do, and not at
    // all when a newer load of the page superseded this one.
    void load(Route route, std::shared_ptr<const ScanReport> report, std::vector<CleanupItem> items,
              bool force, std::function<void()> done = {});
    // True while the newest load of `route`'s page has yet to publish its inventory.
    bool isLoading(Route route) const;
    // Starts a duplicate search of `folder` for files of at least `minimum` bytes; nothing while one runs.
    void findDuplicates(const std::string& folder, int64_t minimum);
    Q_INVOKABLE void findDuplicatesInFolder(const QString& folder, qint64 minimum);
    // Starts a duplicate search among the report's large files; nothing while one runs. Their sizes are
    // taken off the GUI thread, as the search lists them (DuplicateSearch::listedLargeFiles).
    void findDuplicates(std::vector<LargeFile> files);
    // Stops the running duplicate search; the groups of the previous search stay.
    Q_INVOKABLE void stopDuplicates();
    // Lists the installed apps (unless listed already and `force` is false), then their sizes, then the
    // leftovers of removed apps; nothing while a load runs.
    Q_INVOKABLE void loadApps(bool force = false);
    // Drops apps and leftovers at these paths or inside them (they were moved to the Trash, from any page);
    // a listing under way is made again once it ends.
    void forgetAppItems(const std::set<std::string>& paths);
    // Some of these paths came back from the Trash: when apps or leftovers that forgetAppItems dropped are
    // among them, or they went while no listing was there to drop them from, the apps are listed again
    // (once the load that runs has ended), sizes known kept.
    void appItemsRestored(const std::vector<std::string>& paths);

  signals:
    void modelInventoryChanged();
    void devProjectsChanged();
    void dockerChanged();
    void systemPartsChanged();
    void duplicateGroupsChanged();
    void duplicateProgressChanged();
    void duplicateScopeChanged();
    void duplicateListTruncatedChanged();
    void duplicateKeepersChanged();
    // The duplicate search `search` (duplicateSearchNumber) ended and published its groups (a stopped one
    // publishes nothing), once the progress is gone.
    void duplicatesFound(quint64 search);
    void appsHomeChanged();
    void appsTabChanged();
    void appsSelectedChanged();
    void appsChanged();
    void appSizesChanged();
    void orphansChanged();
    void appsLoadingChanged();

  private:
    void runDuplicates(DuplicateScope scope, std::vector<LargeFile> largeFiles);
    void finishDuplicates(const std::shared_ptr<CancelToken>& token, uint64_t search,
                          const DuplicateSearch::Result& result);
    void applyDuplicateProgress(const std::shared_ptr<CancelToken>& token, const DuplicateProgress& progress);
    bool isCurrent(Route route, uint64_t generation) const;
    void measureApps(std::shared_ptr<const std::vector<InstalledApp>> apps, size_t from, std::string home);
    void findOrphans(std::shared_ptr<const std::vector<InstalledApp>> apps, std::string home);
    void setDuplicateProgress(std::optional<DuplicateProgress> progress);
    void setAppsLoading(bool loading);

    Services services_;
    Seams seams_;
    std::string home_;
    Store store_;

    std::optional<ModelInventory> modelInventory_;
    std::optional<std::vector<DevProject>> devProjects_;
    std::optional<DockerReport> docker_;
    std::optional<std::vector<SystemDataPart>> systemParts_;
    std::optional<std::vector<DuplicateGroup>> duplicateGroups_;
    std::optional<DuplicateProgress> duplicateProgress_;
    std::shared_ptr<CancelToken> duplicateCancel_;
    uint64_t duplicateSearches_ = 0;
    // Per page: the report date its inventory was loaded for (nothing inside: no report), and the number
    // of its newest load.
    std::map<Route::Case, std::optional<double>> loadedFor_;
    std::array<uint64_t, Route::kCount> generations_{};
    // Per page: the number of the newest load that has published (or was dropped by a reset).
    std::array<uint64_t, Route::kCount> published_{};
    DuplicateScope duplicateScope_;
    DuplicateScope duplicateGroupsScope_;
    bool duplicateListTruncated_ = false;
    std::map<std::string, std::string> duplicateKeepers_;
    std::string appsHome_;
    AppsTab appsTab_ = AppsTab::installed;
    std::optional<InstalledApp> appsSelected_;
    std::optional<std::vector<InstalledApp>> apps_;
    std::map<std::string, int64_t> appSizes_;
    std::optional<std::vector<OrphanGroup>> orphans_;
    bool appsLoading_ = false;
    // Apps and leftovers dropped after a move, and whether a listing should follow the one that runs.
    std::set<std::string> forgottenAppItems_;
    bool appsAgain_ = false;

    std::shared_ptr<Relay<ToolsStore>> relay_;
    // Declared last: destroyed first, so their work ends while everything it reports to still exists.
    QThreadPool inventories_;  // user-initiated: page inventories, the app list
    QThreadPool background_;   // utility, low priority: the duplicate search, app sizes, orphans
};

}  // namespace corvalen

Q_DECLARE_METATYPE(corvalen::DuplicateProgressValue)
