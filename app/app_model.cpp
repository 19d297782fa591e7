#include "app_model.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QJSEngine>
#include <QPointer>
#include <QQmlEngine>

#include <algorithm>
#include <utility>

#include "analysis/de_nested_total.h"
#include "analysis/hidden_paths.h"
#include "notify/format.h"
#include "pipeline/scan_pipeline.h"
#include "platform/utf8.h"
#include "rules/model_stores.h"
#include "storage/keep_list.h"
#include "support/paths.h"
#include "support/product.h"
#include "support/raw_values.h"
#include "support/run_in_pool.h"
#include "support/saturating.h"
#include "support/settings_writer.h"
#include "support/shown_key.h"
#include "support/size_text.h"
#include "support/spoken_name.h"
#include "support/texts.h"
#include "tools/app_uninstaller.h"
#include "views/disk_headline.h"
#include "views/duplicate_keepers.h"
#include "views/moved_inside.h"
#include "views/theme.h"
#include "views/view_format.h"

namespace corvalen {

namespace {

AppModel* qmlInstance = nullptr;

template <class E>
QString rawText(const std::optional<E>& value) {
    return value ? utf8Text(rawValue(*value)) : QString();
}

QStringList sortedList(const std::set<std::string>& paths) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(paths.size()));
    for (const std::string& path : paths) list.append(QString::fromStdString(path));
    return list;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Construction

AppModel::AppModel(Services services, QObject* parent) : AppModel(std::move(services), Options{}, parent) {}

AppModel::AppModel(Services services, Options options, QObject* parent)
    : QObject(parent),
      services_(std::move(services)),
      options_(std::move(options)),
      home_(services_.home()),
      store_(services_.store()),
      scheduler_(services_),
      notifier_(services_.notificationBus) {
    // The settings mirrors; assigning the first values runs no side effect (the appearance is applied
    // at launch by the application itself).
    {
        const Preferences preferences;
        showMenuBar_ = preferences.showMenuBar();
        menuBarShowsFree_ = preferences.menuBarShowsFree();
        hideDockWhenClosed_ = preferences.hidesDock();
        appearance_ = preferences.appearance();
        schedule_ = preferences.schedule();
        scheduleInForce_ = schedule_;
        const std::optional<QString> seen = preferences.whatsNewSeen();
        whatsNewUnread_ = !seen || *seen != QString::fromStdString(Product::version());
    }
    if (!options_.applyAppearance)
        options_.applyAppearance = [](Preferences::Appearance appearance) {
            Theme::instance()->setAppearance(appearance);
        };
    work_.setMaxThreadCount(2);
    keepSaves_.setMaxThreadCount(1);
    schedules_.setMaxThreadCount(1);

    updates_ = std::make_unique<UpdateController>(services_);
    cleanup_ = CleanupDigest::empty();
    scanner_ = std::make_unique<ScanController>(services_, options_.scanSeams);
    trash_ = std::make_unique<TrashCoordinator>(services_);
    tools_ = std::make_unique<ToolsStore>(services_, options_.toolsSeams);
    profile_ = std::make_unique<ProfileStore>(store_, services_);

    // The controllers live inside the model, so their callbacks may hold it plainly.
    trash_->setReportDate([this]() -> std::optional<double> {
        const auto& report = scanner_->report();
        if (!report) return std::nullopt;
        return report->date;
    });
    hidden_.removed = trash_->removed();
    connect(trash_.get(), &TrashCoordinator::removedChanged, this, [this] {
        hidden_.removed = trash_->removed();
        emit hiddenChanged();
        recomputeDerived();
    });
    connect(trash_.get(), &TrashCoordinator::moved, this, [this](const std::vector<std::string>& moved) {
        std::set<std::string> selection = selection_;
        for (const std::string& path : moved) selection.erase(path);
        setSelection(std::move(selection));
        // Whichever page moved them, apps and leftovers leave the Apps page (its listing outlives the
        // report).
        tools_->forgetAppItems(std::set<std::string>(moved.begin(), moved.end()));
        remeasureModels(moved, false);
    });
    connect(trash_.get(), &TrashCoordinator::notice, this, [this](const QString& text) {
        trashNotice_ = text;
        showFailure(text);
    });
    connect(trash_.get(), &TrashCoordinator::putBack, this, [this](const QString& text) {
        // An earlier failure of the Trash's would read as this Undo's.
        if (notice_ && notice_ == trashNotice_ && !noticeIsSuccess_) setNotice(std::nullopt);
        emit announced(text);
    });
    connect(trash_.get(), &TrashCoordinator::restored, tools_.get(), &ToolsStore::appItemsRestored);
    connect(trash_.get(), &TrashCoordinator::restored, this, [this](const std::vector<std::string>& paths) {
        remeasureModels(paths, true);
        returnRows(paths);
        searchDuplicatesAgain(paths);
    });
    connect(trash_.get(), &TrashCoordinator::allBatchesChanged, this, &AppModel::forgetUnjournaledRows);
    connect(scanner_.get(), &ScanController::scanEvent, this, &AppModel::handle);
    // A scan is heard as it starts and ends: it runs long, and what shows of it says nothing to a screen
    // reader.
    connect(scanner_.get(), &ScanController::isScanningChanged, this, [this] {
        if (scanner_->isScanning()) {
            scanPublished_ = false;
            emit announced(Corvalen::tr("Scan started."));
        } else {
            emit announced(scanEndText());
        }
    });
    connect(scanner_.get(), &ScanController::deleteRefused, this, &AppModel::showFailure);

    // Inputs of the figures the sidebar and pages show.
    connect(scanner_.get(), &ScanController::reportChanged, this, &AppModel::updateFigures);
    connect(scanner_.get(), &ScanController::historyChanged, this, &AppModel::updateFigures);
    connect(trash_.get(), &TrashCoordinator::batchesChanged, this, &AppModel::updateFigures);
    connect(tools_.get(), &ToolsStore::modelInventoryChanged, this, [this] {
        // An Ollama model's suggestion loses the weight files that went; only the inventory names them.
        const bool learnt =
            tools_->modelInventory() && MovedInside::remember(modelFiles_, *tools_->modelInventory());
        if (learnt && !trash_->removedSizes().empty())
            recomputeDerived();
        else
            updateFigures();
    });
    connect(tools_.get(), &ToolsStore::duplicateGroupsChanged, this, &AppModel::updateFigures);
    // Queued: the store ends a search only after telling that it ended.
    connect(
        tools_.get(), &ToolsStore::duplicateProgressChanged, this,
        [this] {
            if (tools_->isSearchingDuplicates() || !searchAgainAfter_) return;
            const std::shared_ptr<CancelToken> ended = std::exchange(searchAgainAfter_, nullptr);
            if (!ended->isCancelled() && tools_->duplicateGroups()) findDuplicatesAgain();
        },
        Qt::QueuedConnection);
    connect(tools_.get(), &ToolsStore::duplicateKeepersChanged, this, &AppModel::updateFigures);
    connect(tools_.get(), &ToolsStore::appsChanged, this, &AppModel::updateFigures);
    connect(profile_.get(), &ProfileStore::detailsChanged, this, &AppModel::profileChanged);
    updateFigures();

    scanner_->load();

    if (options_.followActivation && qGuiApp) {
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive) becameActive();
        });
    }
}

AppModel::~AppModel() {
    if (qmlInstance == this) qmlInstance = nullptr;
    // The pools first: their answers reach into the controllers.
    work_.waitForDone();
    keepSaves_.waitForDone();
    schedules_.waitForDone();
}

void AppModel::setQmlInstance(AppModel* model) {
    qmlInstance = model;
}

AppModel* AppModel::create(QQmlEngine*, QJSEngine*) {
    if (qmlInstance) QJSEngine::setObjectOwnership(qmlInstance, QJSEngine::CppOwnership);
    return qmlInstance;
}

// ---------------------------------------------------------------------------------------------------------
// Events

void AppModel::handle(const ScanEvent& event) {
    switch (event.kind) {
        case ScanEvent::Kind::scanned:
            scanPublished_ = true;
            [[fallthrough]];
        case ScanEvent::Kind::cleared:
            carryMovedRows(event.kind == ScanEvent::Kind::cleared);
            setSelection({});
            modelFiles_.clear();
            tools_->reset();
            trash_->clearLastOutcome();
            batchingUpdates_ = true;
            trash_->clearRemoved();
            batchingUpdates_ = false;
            recomputeDerived();
            trash_->refresh();
            if (!event.historyProblem.isEmpty()) showFailure(event.historyProblem);
            break;
        case ScanEvent::Kind::loaded:
            if (event.newReport) {
                carryMovedRows(false);
                modelFiles_.clear();
                tools_->reset();
                trash_->clearLastOutcome();
            }
            batchingUpdates_ = true;
            setKeep(event.keep);
            trash_->apply(event.batches);
            batchingUpdates_ = false;
            recomputeDerived();
            refreshFullDiskAccess();
            refreshScheduleState();
            break;
        case ScanEvent::Kind::folderChanged:
            trash_->refresh();
            break;
    }
}

QString AppModel::scanEndText() const {
    if (scanner_->hasScanError()) return Corvalen::tr("The scan failed.");
    const std::shared_ptr<const ScanReport>& report = scanner_->report();
    if (!scanPublished_ || !report) return Corvalen::tr("Scan stopped.");
    const QString full =
        overview::headline(overview::truncatedPercent(report->disk.used(), report->disk.total));
    if (cleanup_.safeTotal <= 0) return Corvalen::tr("Scan complete. %1.").arg(full);
    return Corvalen::tr("Scan complete. %1. You can safely free %2.").arg(full, bytes(cleanup_.safeTotal));
}

void AppModel::becameActive() {
    refreshFullDiskAccess();
    refreshScheduleState();
    scanner_->reloadIfChanged();
}

void AppModel::refreshFullDiskAccess() {
    const uint64_t generation = ++fullDiskAccessGeneration_;
    runInPool(
        &work_, this, [home = home_] { return ScanPipeline::hasFullDiskAccess(home); },
        [this, generation](bool granted) {
            if (generation == fullDiskAccessGeneration_) setFullDiskAccessNow(granted);
        });
}

Preferences::Schedule AppModel::scheduleInForce() const {
    // Where no systemd user session runs, nothing was written and no schedule runs, whatever is stored; while
    // a choice is being put in force, it stands. (Other failures keep showing the choice beside their
    // message: picking it again is the way to try again.)
    if (scheduleApplying_ == 0 && scheduleState_.which == Scheduler::State::Case::failed &&
        scheduleState_.noUserSession)
        return Preferences::Schedule::off;
    return schedule_;
}

QString AppModel::scheduleInForceText() const {
    return utf8Text(rawValue(scheduleInForce()));
}

void AppModel::updateScheduleInForce() {
    const Preferences::Schedule now = scheduleInForce();
    if (now == scheduleInForce_) return;
    scheduleInForce_ = now;
    emit scheduleInForceChanged();
}

uint64_t AppModel::nextScheduleGeneration() {
    const uint64_t generation = ++scheduleGeneration_;
    scheduleLatest_->store(generation);
    return generation;
}

void AppModel::refreshScheduleState() {
    const uint64_t generation = nextScheduleGeneration();
    const Preferences::Schedule schedule = schedule_;
    runInPool(
        &schedules_, this,
        [scheduler = scheduler_, schedule, generation,
         latest = scheduleLatest_]() -> std::optional<Scheduler::State> {
            // Activations come in bursts; only the newest read is worth a call of systemctl.
            if (latest->load() != generation) return std::nullopt;
            return scheduler.state(schedule);
        },
        [this, generation](const std::optional<Scheduler::State>& state) {
            if (!state || generation != scheduleGeneration_) return;
            if (*state == scheduleState_) return;
            scheduleState_ = *state;
            emit scheduleStateChanged();
            updateScheduleInForce();
        });
}

// ---------------------------------------------------------------------------------------------------------
// The digest and the figures

void AppModel::recomputeDerived() {
    if (batchingUpdates_) return;
    // What an Undo put back after the report was made stands with the report's own.
    listed_.list(scanner_->report());
    // What moved out of a suggestion (from any page) is no longer in it.
    cleanup_ = CleanupDigest(MovedInside::shrunk(listed_.suggestions(), trash_->removedSizes(), modelFiles_),
                             listed_.largeFiles(), hidden_, services_.clock->now());
    emit cleanupChanged();
    emit selectedItemsChanged();
    updateFigures();
}

void AppModel::updateFigures() {
    const std::optional<DiskHealth> health = this->health();
    if (health != figures_.health) {
        figures_.health = health;
        emit healthChanged();
    }
    const int64_t freed = freedSinceScan();
    if (freed != figures_.freed) {
        figures_.freed = freed;
        emit freedSinceScanChanged();
    }
    QVariantMap badges = computeBadges();
    QVariantMap spokenBadges = computeSpokenBadges();
    if (badges != figures_.badges || spokenBadges != figures_.spokenBadges) {
        figures_.badges = std::move(badges);
        figures_.spokenBadges = std::move(spokenBadges);
        emit badgesChanged();
    }
}

double AppModel::cleanupTotal() const {
    return static_cast<double>(addingSaturated(cleanup_.safeTotal, cleanup_.reviewTotal));
}

std::vector<CleanupItem> AppModel::selectedItems() const {
    std::vector<CleanupItem> items;
    for (const CleanupItem& item : cleanup_.items)
        if (selection_.count(item.path)) items.push_back(item);
    return items;
}

int AppModel::selectedCount() const {
    int count = 0;
    for (const CleanupItem& item : cleanup_.items)
        if (selection_.count(item.path)) ++count;
    return count;
}

double AppModel::selectedBytes() const {
    std::vector<const CleanupItem*> items;
    for (const CleanupItem& item : cleanup_.items)
        if (selection_.count(item.path)) items.push_back(&item);
    return static_cast<double>(deNestedTotal(std::span<const CleanupItem* const>(items)));
}

int64_t AppModel::freedSinceScan() const {
    const auto& report = scanner_->report();
    if (!report) return 0;
    int64_t total = 0;
    for (const TrashBatch& batch : trash_->batches())
        if (batch.date >= report->date) total = addingSaturated(total, batch.size);
    return total;
}

std::optional<DiskHealth> AppModel::health() const {
    const auto& report = scanner_->report();
    if (!report) return std::nullopt;
    return diskHealth(report->disk);
}

QString AppModel::healthText() const {
    return rawText(health());
}

std::optional<AppModel::BadgeFigure> AppModel::badgeFigure(Route route) const {
    const auto& report = scanner_->report();
    if (!report) return std::nullopt;
    const auto size = [](int64_t bytes) { return BadgeFigure{bytes, false}; };
    const auto count = [](size_t n) { return BadgeFigure{static_cast<int64_t>(n), true}; };
    switch (route.value()) {
        case Route::cleanup:
            return size(addingSaturated(cleanup_.safeTotal, cleanup_.reviewTotal));
        case Route::map:
            return size(report->scannedBytes);
        case Route::largeFiles:
            return BadgeFigure{cleanup_.visibleLargeFileCount, true};
        case Route::history:
            return count(scanner_->history().size());
        case Route::aiModels:
            if (std::optional<ModelInventory> models = modelsOnDisk()) return size(models->total());
            return std::nullopt;
        case Route::duplicates:
            if (!tools_->duplicateGroups()) return std::nullopt;
            return size(DuplicateKeepers::toFree(duplicateCards()));
        case Route::apps:
            if (!tools_->apps()) return std::nullopt;
            return count(tools_->apps()->size());
        default:
            return std::nullopt;
    }
}

std::optional<QString> AppModel::badge(Route route) const {
    const std::optional<BadgeFigure> figure = badgeFigure(route);
    if (!figure) return std::nullopt;
    return figure->isCount ? countText(QT_TRANSLATE_N_NOOP("Corvalen", "%lld"), figure->value)
                           : bytes(figure->value);
}

std::optional<QString> AppModel::spokenBadge(Route route) const {
    const std::optional<BadgeFigure> figure = badgeFigure(route);
    if (!figure) return std::nullopt;
    switch (route.value()) {
        case Route::cleanup:
            return Corvalen::tr("%1 to clean up").arg(bytes(figure->value));
        case Route::map:
            return Corvalen::tr("%1 scanned").arg(bytes(figure->value));
        case Route::largeFiles:
            return countText(QT_TRANSLATE_N_NOOP("Corvalen", "%lld large files"), figure->value);
        case Route::history:
            return countText(QT_TRANSLATE_N_NOOP("Corvalen", "%lld scans"), figure->value);
        case Route::aiModels:
            return Corvalen::tr("%1 in AI models").arg(bytes(figure->value));
        case Route::duplicates:
            return Corvalen::tr("%1 in extra copies").arg(bytes(figure->value));
        case Route::apps:
            return countText(QT_TRANSLATE_N_NOOP("Corvalen", "%lld apps"), figure->value);
        default:
            return badge(route);
    }
}

std::optional<ModelInventory> AppModel::modelsOnDisk() const {
    if (!tools_->modelInventory()) return std::nullopt;
    const HiddenPaths moved{{}, hidden_.removed};
    return tools_->modelInventory()->without([&](const std::string& path) { return moved.contains(path); });
}

void AppModel::remeasureModels(const std::vector<std::string>& paths, bool restored) {
    const bool loading = tools_->isLoading(Route::aiModels);
    if (!tools_->modelInventory() && !loading) return;
    static const std::vector<AIModel> none;
    const std::vector<AIModel>& models = tools_->modelInventory() ? tools_->modelInventory()->models : none;
    // A part of a listed model: inside its folder, or one of its weight files or a folder above one (Ollama
    // keeps its layers outside any model's folder). A model moved whole is left out (or shown again)
    // without measuring.
    const auto holds = [&](const std::string& path) {
        return std::ranges::any_of(models, [&](const AIModel& model) {
            if (isSameOrInside(model.path, path)) return false;
            return isSameOrInside(path, model.path) ||
                   std::ranges::any_of(model.files, [&](const AIModel::File& file) {
                       return isSameOrInside(file.path, path);
                   });
        });
    };
    // Where the inventory looks for models.
    const std::string stores[] = {ModelStores::ollamaRoot(home_), ModelStores::lmStudioRoot(home_),
                                  ModelStores::huggingFaceRoot(home_)};
    const auto inStores = [&](const std::string& path) {
        return std::ranges::any_of(stores, [&](const std::string& store) {
            return isSameOrInside(path, store) || isSameOrInside(store, path);
        });
    };
    // A listing read while the path was in the Trash (after a rescan, or made after the move) lists nothing
    // at or below it; one read while it was there still does, and shows it again as it is.
    const auto unseen = [&](const std::string& path) {
        return inStores(path) && std::ranges::none_of(models, [&](const AIModel& model) {
                   return isSameOrInside(model.path, path);
               });
    };
    // A listing under way may have read the disk before the move or the Undo.
    const bool changed = std::ranges::any_of(paths, [&](const std::string& path) {
        return holds(path) || (loading && inStores(path)) || (restored && unseen(path));
    });
    if (changed) loadTool(Route::aiModels, true);
}

void AppModel::carryMovedRows(bool wiped) {
    // The removed paths are still those of the report before (the new one's are read after this).
    listed_.carry(HiddenPaths{{}, hidden_.removed}, scanner_->report().get(), wiped);
}

void AppModel::returnRows(const std::vector<std::string>& paths) {
    if (!listed_.putBack(paths)) return;
    recomputeDerived();
    // The projects were read from the suggestions listed then.
    if (tools_->devProjects() || tools_->isLoading(Route::projects)) loadTool(Route::projects, true);
}

void AppModel::forgetUnjournaledRows() {
    if (!listed_.remembers()) return;
    HiddenPaths journaled;
    for (const TrashBatch& batch : trash_->allBatches())
        for (const JournalEntry& entry : batch.entries) journaled.removed.insert(entry.path);
    listed_.forget(journaled);
}

std::vector<DuplicateKeepers::Card> AppModel::duplicateCards() const {
    if (!tools_->duplicateGroups()) return {};
    return DuplicateKeepers::cards(*tools_->duplicateGroups(), tools_->duplicateKeepers(), hidden_);
}

QVariantMap AppModel::computeBadges() const {
    QVariantMap map;
    for (const Route& route : Route::allCases())
        if (std::optional<QString> text = badge(route)) map.insert(route.id(), *text);
    return map;
}

QVariantMap AppModel::computeSpokenBadges() const {
    QVariantMap map;
    for (const Route& route : Route::allCases())
        if (std::optional<QString> text = spokenBadge(route)) map.insert(route.id(), *text);
    return map;
}

// ---------------------------------------------------------------------------------------------------------
// Stored state

void AppModel::setRoute(Route route) {
    if (route == route_) return;
    route_ = route;
    emit routeChanged();
}

void AppModel::setRouteId(const QString& id) {
    if (std::optional<Route> route = Route::fromRaw(id.toStdString())) setRoute(*route);
}

void AppModel::setSelection(std::set<std::string> selection) {
    if (selection == selection_) return;
    selection_ = std::move(selection);
    emit selectionChanged();
    emit selectedItemsChanged();
}

QStringList AppModel::selectionList() const {
    return sortedList(selection_);
}

std::string AppModel::pathKey(const QString& path) const {
    return keyShownAs(path, cleanup_.items,
                      [](const CleanupItem& item) -> const std::string& { return item.path; });
}

std::string AppModel::keptPathKey(const QString& path) const {
    std::vector<const std::string*> known;
    known.reserve(cleanup_.items.size() + hidden_.kept.size());
    for (const CleanupItem& item : cleanup_.items) known.push_back(&item.path);
    for (const std::string& kept : hidden_.kept) known.push_back(&kept);
    return keyShownAs(path, known, [](const std::string* entry) -> const std::string& { return *entry; });
}

void AppModel::setSelectionList(const QStringList& paths) {
    std::set<std::string> selection;
    for (const QString& path : paths) selection.insert(pathKey(path));
    setSelection(std::move(selection));
}

void AppModel::setKeep(std::set<std::string> keep) {
    const bool changed = keep != hidden_.kept;
    hidden_.kept = std::move(keep);
    if (changed) {
        emit keepChanged();
        emit hiddenChanged();
    }
    // Also for an equal set.
    recomputeDerived();
}

QStringList AppModel::keepList() const {
    return sortedList(hidden_.kept);
}

QString AppModel::scheduleStateText() const {
    switch (scheduleState_.which) {
        case Scheduler::State::Case::failed:
            return QStringLiteral("failed");
        case Scheduler::State::Case::off:
            return QStringLiteral("off");
        case Scheduler::State::Case::active:
            return QStringLiteral("active");
        case Scheduler::State::Case::needsApproval:
            return QStringLiteral("needsApproval");
    }
    return QStringLiteral("off");
}

QString AppModel::scheduleText() const {
    return utf8Text(rawValue(schedule_));
}

void AppModel::writeSetting(std::function<void(Preferences&)> write) {
    writeSettings(std::move(write));
}

void AppModel::setShowMenuBar(bool shown) {
    writeSetting([shown](Preferences& preferences) { preferences.setShowMenuBar(shown); });
    if (shown == showMenuBar_) return;
    showMenuBar_ = shown;
    emit showMenuBarChanged();
}

void AppModel::setMenuBarShowsFree(bool shows) {
    writeSetting([shows](Preferences& preferences) { preferences.setMenuBarShowsFree(shows); });
    if (shows == menuBarShowsFree_) return;
    menuBarShowsFree_ = shows;
    emit menuBarShowsFreeChanged();
}

void AppModel::setHideDockWhenClosed(bool hides) {
    writeSetting([hides](Preferences& preferences) { preferences.setHidesDock(hides); });
    if (hides == hideDockWhenClosed_) return;
    hideDockWhenClosed_ = hides;
    emit hideDockWhenClosedChanged();
}

void AppModel::setLaunched(bool launched) {
    if (launched == launched_) return;
    launched_ = launched;
    emit launchedChanged();
}

void AppModel::setAppearance(Preferences::Appearance appearance) {
    // Stored and applied on every assignment, equal or not.
    writeSetting([appearance](Preferences& preferences) { preferences.setAppearance(appearance); });
    options_.applyAppearance(appearance);
    if (appearance == appearance_) return;
    appearance_ = appearance;
    emit appearanceChanged();
}

QString AppModel::appearanceText() const {
    return utf8Text(rawValue(appearance_));
}

void AppModel::setAppearanceText(const QString& raw) {
    setAppearance(
        fromRaw<Preferences::Appearance>(raw.toStdString()).value_or(Preferences::Appearance::system));
}

void AppModel::setFullDiskAccessNow(bool granted) {
    if (granted == fullDiskAccessNow_) return;
    fullDiskAccessNow_ = granted;
    emit fullDiskAccessNowChanged();
}

void AppModel::setMapFocusRequest(std::optional<std::string> path) {
    if (path == mapFocusRequest_) return;
    mapFocusRequest_ = std::move(path);
    emit mapFocusRequestChanged();
}

QVariant AppModel::mapFocusRequestValue() const {
    return mapFocusRequest_ ? QVariant(QString::fromStdString(*mapFocusRequest_)) : QVariant();
}

void AppModel::setMapFocusRequestValue(const QVariant& path) {
    if (path.isNull() || !path.isValid()) {
        setMapFocusRequest(std::nullopt);
        return;
    }
    setMapFocusRequest(path.toString().toStdString());
}

void AppModel::setCleanupSafety(std::optional<Safety> safety) {
    if (safety == cleanupSafety_) return;
    cleanupSafety_ = safety;
    emit cleanupSafetyChanged();
}

QString AppModel::cleanupSafetyText() const {
    return rawText(cleanupSafety_);
}

void AppModel::setCleanupSafetyText(const QString& raw) {
    setCleanupSafety(fromRaw<Safety>(raw.toStdString()));
}

void AppModel::setCleanupCategory(std::optional<CleanupCategory> category) {
    if (category == cleanupCategory_) return;
    cleanupCategory_ = category;
    emit cleanupCategoryChanged();
}

QString AppModel::cleanupCategoryText() const {
    return rawText(cleanupCategory_);
}

void AppModel::setCleanupCategoryText(const QString& raw) {
    setCleanupCategory(fromRaw<CleanupCategory>(raw.toStdString()));
}

void AppModel::setHelpTopic(const QString& id) {
    if (id == helpTopic_) return;
    helpTopic_ = id;
    emit helpTopicChanged();
}

void AppModel::setQuickLookURL(const QUrl& url) {
    if (url == quickLookURL_) return;
    quickLookURL_ = url;
    emit quickLookURLChanged();
}

void AppModel::setNotice(std::optional<QString> text) {
    if (text == notice_) return;
    notice_ = std::move(text);
    emit noticeChanged();
}

QVariant AppModel::noticeValue() const {
    return notice_ ? QVariant(*notice_) : QVariant();
}

void AppModel::setNoticeValue(const QVariant& text) {
    if (text.isNull() || !text.isValid()) {
        setNotice(std::nullopt);
        return;
    }
    setNotice(text.toString());
}

void AppModel::setNoticeIsSuccess(bool success) {
    if (success == noticeIsSuccess_) return;
    noticeIsSuccess_ = success;
    emit noticeIsSuccessChanged();
}

void AppModel::showFailure(const QString& text) {
    setNoticeIsSuccess(false);
    setNotice(text);
}

// ---------------------------------------------------------------------------------------------------------
// Operations

void AppModel::toggle(const CleanupItem& item) {
    std::set<std::string> selection = selection_;
    if (!selection.erase(item.path)) selection.insert(item.path);
    setSelection(std::move(selection));
}

void AppModel::toggle(const QString& path) {
    std::set<std::string> selection = selection_;
    const std::string key = pathKey(path);
    if (!selection.erase(key)) selection.insert(key);
    setSelection(std::move(selection));
}

bool AppModel::isSelected(const QString& path) const {
    return selection_.count(pathKey(path)) > 0;
}

void AppModel::clearSelection() {
    setSelection({});
}

bool AppModel::isKept(const QString& path) const {
    return isKeptPath(keptPathKey(path));
}

void AppModel::trashSelection() {
    std::vector<std::pair<std::string, int64_t>> requests;
    for (const CleanupItem& item : selectedItems())
        if (item.trashable) requests.emplace_back(item.path, item.size);
    trash_->trash(std::move(requests), TrashService::Origin::suggestion);
}

void AppModel::uninstall(const std::optional<InstalledApp>& app, const std::vector<AppLeftover>& leftovers) {
    std::optional<InstalledApp> sized = app;
    bool measured = false;
    if (sized) {
        const auto found = tools_->appSizes().find(sized->path);
        if (found != tools_->appSizes().end()) sized->size = found->second;
        measured = found != tools_->appSizes().end() || sized->size > 0;
    }
    // The journal and the freed total record what the app takes: one listed without sizes and not measured
    // yet is measured now, off the GUI thread, with the files installed beside it.
    auto requests = [sized, measured, leftovers] {
        std::vector<TrashCoordinator::Item> items;
        if (sized) {
            InstalledApp app = *sized;
            if (!measured) app.size = AppUninstaller::measure({app}).front();
            for (auto& [path, size] : AppUninstaller::removalItems(app))
                items.push_back({std::move(path), size, TrashService::Origin::application});
        }
        for (const AppLeftover& leftover : leftovers)
            items.push_back({leftover.path, leftover.size, TrashService::Origin::appLeftover});
        return items;
    };
    trash_->trashPrepared(std::move(requests));
}

void AppModel::uninstall(const QString& appPath, const QVariantList& leftovers) {
    std::optional<InstalledApp> app;
    if (!appPath.isEmpty()) {
        const std::string path = keyedPath(appPath);
        for (const InstalledApp& installed : tools_->apps().value_or(std::vector<InstalledApp>{}))
            if (installed.path == path) app = installed;
        if (!app) return;
    }
    std::vector<AppLeftover> items;
    for (const QVariant& entry : leftovers) {
        const QVariantMap map = entry.toMap();
        AppLeftover leftover;
        leftover.path = keyedPath(map.value(QStringLiteral("path")).toString());
        leftover.size = byteCount(map.value(QStringLiteral("size")).toDouble());
        if (!leftover.path.empty()) items.push_back(std::move(leftover));
    }
    uninstall(app, items);
}

void AppModel::trashDuplicates(std::vector<TrashCoordinator::DuplicateMove> groups,
                               TrashCoordinator::Completion done) {
    trash_->trashDuplicates(std::move(groups), std::move(done));
}

void AppModel::trashDuplicates(const QVariantList& groups) {
    std::vector<TrashCoordinator::DuplicateMove> requests;
    for (const QVariant& entry : groups) {
        const QVariantMap group = entry.toMap();
        TrashCoordinator::DuplicateMove request;
        request.keeper = keyedPath(group.value(QStringLiteral("keeper")).toString());
        if (request.keeper.empty()) continue;
        for (const QVariant& extraEntry : group.value(QStringLiteral("extras")).toList()) {
            const QVariantMap extra = extraEntry.toMap();
            const std::string path = keyedPath(extra.value(QStringLiteral("path")).toString());
            if (path.empty()) continue;
            request.extras.emplace_back(path, byteCount(extra.value(QStringLiteral("size")).toDouble()));
        }
        requests.push_back(std::move(request));
    }
    trashDuplicates(std::move(requests));
}

void AppModel::setKept(const QString& path, bool kept) {
    const std::string key = keptPathKey(path);
    // A text with U+FFFD that stands for no one known name (or for several) names nothing to keep.
    const bool known =
        hidden_.kept.contains(key) || std::any_of(cleanup_.items.begin(), cleanup_.items.end(),
                                                  [&](const CleanupItem& item) { return item.path == key; });
    if (!known && key.find("\xEF\xBF\xBD") != std::string::npos) return;
    setKeptPath(key, kept);
}

void AppModel::setKeptPath(const std::string& path, bool kept) {
    std::set<std::string> selection = selection_;
    selection.erase(path);
    setSelection(std::move(selection));
    struct Saved {
        std::optional<std::set<std::string>> keep;
        QString error;
    };
    runInPool(
        &keepSaves_, this,
        [store = store_, path, kept] {
            Saved saved;
            try {
                saved.keep = KeepList(store).set(path, kept);
            } catch (const std::exception& error) {
                saved.error = QString::fromUtf8(error.what());
            } catch (...) {
                saved.error = QStringLiteral("unknown error");
            }
            return saved;
        },
        [this](const Saved& saved) {
            if (saved.keep) {
                setKeep(*saved.keep);
                return;
            }
            showFailure(Corvalen::tr("Couldn't save your Keep list: ") + saved.error);
        });
}

void AppModel::openCleanup(std::optional<Safety> safety, std::optional<CleanupCategory> category) {
    setCleanupSafety(safety);
    setCleanupCategory(category);
    setRoute(Route::cleanup);
}

void AppModel::openCleanup(const QString& safety, const QString& category) {
    openCleanup(fromRaw<Safety>(safety.toStdString()), fromRaw<CleanupCategory>(category.toStdString()));
}

void AppModel::loadTool(Route route, bool force) {
    // The projects hold every suggestion listed, hidden ones too: the page leaves those out, and an Undo or
    // a path no longer kept shows them again.
    std::vector<CleanupItem> items;
    if (route == Route::projects)
        items = MovedInside::shrunk(listed_.suggestions(), trash_->removedSizes(), modelFiles_);
    tools_->load(route, scanner_->report(), std::move(items), force);
}

void AppModel::loadTool(const QString& routeId, bool force) {
    if (std::optional<Route> route = Route::fromRaw(routeId.toStdString())) loadTool(*route, force);
}

void AppModel::findDuplicates(const std::optional<std::string>& folder, int64_t minimum) {
    // The search cannot see what is in the Trash as it starts: an Undo of it searches again.
    if (!tools_->isSearchingDuplicates()) {
        awayAtDuplicateSearch_ = trash_->removed();
        for (const TrashBatch& batch : trash_->allBatches())
            for (const JournalEntry& entry : batch.entries) awayAtDuplicateSearch_.insert(entry.path);
    }
    if (folder) {
        tools_->findDuplicates(*folder, minimum);
        return;
    }
    if (!scanner_->report()) return;
    std::vector<LargeFile> files;
    for (const LargeFile& file : listed_.largeFiles())
        if (!hidden_.contains(file.path)) files.push_back(file);
    tools_->findDuplicates(std::move(files));
}

void AppModel::searchDuplicatesAgain(const std::vector<std::string>& paths) {
    const ToolsStore::DuplicateScope scope = tools_->duplicateScope();
    const auto inScope = [&](const std::string& path) {
        if (scope.isFolder()) return isSameOrInside(path, scope.folder) || isSameOrInside(scope.folder, path);
        return std::ranges::any_of(listed_.largeFiles(),
                                   [&](const LargeFile& file) { return isSameOrInside(file.path, path); });
    };
    bool unseen = false;
    for (const std::string& path : paths)
        if (awayAtDuplicateSearch_.erase(path) > 0 && inScope(path)) unseen = true;
    if (!unseen) return;
    if (tools_->isSearchingDuplicates()) {
        // Once the search under way ends, unless it is stopped.
        searchAgainAfter_ = tools_->duplicateCancel();
        return;
    }
    if (tools_->duplicateGroups()) findDuplicatesAgain();
}

void AppModel::findDuplicatesAgain() {
    const ToolsStore::DuplicateScope scope = tools_->duplicateScope();
    findDuplicates(scope.isFolder() ? std::optional<std::string>(scope.folder) : std::nullopt, scope.minimum);
}

void AppModel::findDuplicates(const QString& folder, double minimum) {
    findDuplicates(folder.isEmpty() ? std::nullopt : std::optional<std::string>(folder.toStdString()),
                   byteCount(minimum));
}

void AppModel::deleteScanData() {
    if (scanner_->isScanning()) return;
    scanner_->deleteData();
    setRoute(Route::overview);
}

void AppModel::applySchedule(Preferences::Schedule schedule) {
    writeSetting([schedule](Preferences& preferences) { preferences.setSchedule(schedule); });
    if (schedule != schedule_) {
        schedule_ = schedule;
        emit scheduleChanged();
    }
    const uint64_t generation = nextScheduleGeneration();
    scheduleApplying_ = generation;
    updateScheduleInForce();
    runInPool(
        &schedules_, this, [scheduler = scheduler_, schedule] { return scheduler.apply(schedule); },
        [this, generation](const Scheduler::State& state) {
            if (generation == scheduleApplying_) scheduleApplying_ = 0;
            if (generation == scheduleGeneration_ && state != scheduleState_) {
                scheduleState_ = state;
                emit scheduleStateChanged();
            }
            updateScheduleInForce();
        });
    if (schedule != Preferences::Schedule::off) {
        // Asking for permission here means finding a notification server (which the bus may start on
        // demand); the answer is not used.
        runInPool(
            &work_, this, [notifier = notifier_] { return notifier.isAllowed(); }, [](bool) {});
    }
}

void AppModel::applySchedule(const QString& schedule) {
    if (std::optional<Preferences::Schedule> value = fromRaw<Preferences::Schedule>(schedule.toStdString()))
        applySchedule(*value);
}

void AppModel::markWhatsNewSeen() {
    const QString version = QString::fromStdString(Product::version());
    writeSetting([version](Preferences& preferences) { preferences.setWhatsNewSeen(version); });
    if (!whatsNewUnread_) return;
    whatsNewUnread_ = false;
    emit whatsNewUnreadChanged();
}

void AppModel::openHelp(const std::optional<QString>& topic) {
    if (topic) setHelpTopic(*topic);
    setRoute(Route::help);
}

void AppModel::openHelp(const QString& topic) {
    openHelp(topic.isEmpty() ? std::nullopt : std::optional<QString>(topic));
}

void AppModel::showOnMap(const QString& path) {
    showOnMap(path.toStdString());
}

void AppModel::showOnMap(const std::string& path) {
    setMapFocusRequest(path);
    setRoute(Route::map);
}

void AppModel::copy(const QString& text) {
    if (services_.clipboard) services_.clipboard->copy(text);
}

void AppModel::reveal(const QString& path) {
    if (!path.startsWith(QLatin1Char('/')) || !services_.desktop) return;
    services_.desktop->reveal(path, folderNotice(QFileInfo(path).absolutePath()));
}

void AppModel::revealPath(const std::string& path) {
    if (platform::isValidUtf8(path)) reveal(QString::fromStdString(path));
}

void AppModel::copyPath(const std::string& path) {
    copy(platform::isValidUtf8(path) ? QString::fromStdString(path) : viewKey(path));
}

void AppModel::quickLookPath(const std::string& path) {
    if (path.starts_with('/') && platform::isValidUtf8(path))
        setQuickLookURL(QUrl::fromLocalFile(QString::fromStdString(path)));
}

std::function<void(bool)> AppModel::folderNotice(const QString& folder,
                                                 std::function<void(const QString&)> failed) {
    QPointer<AppModel> self(this);
    return [self, folder, failed = std::move(failed)](bool opened) {
        if (opened || !self) return;
        const QString where = QString::fromStdString(Format::shortPath(folder.toStdString(), self->home()));
        const QString text =
            Corvalen::tr("Couldn't open the folder. Open %1 in your file manager.").arg(where);
        if (failed) return failed(text);
        self->setNoticeIsSuccess(false);
        self->setNotice(text);
    };
}

void AppModel::openDataFolder(std::function<void(const QString&)> failed) {
    if (services_.desktop)
        services_.desktop->openFolder(dataFolder(), folderNotice(dataFolder(), std::move(failed)));
}

void AppModel::perform(const HelpAction& action) {
    switch (action.kind()) {
        case HelpAction::go:
            setRoute(action.route());
            break;
        case HelpAction::topicLink:
            setHelpTopic(action.topic());
            break;
        case HelpAction::scan:
            scanner_->scan();
            setRoute(Route::overview);
            break;
        case HelpAction::settings:
            if (settingsOpener_) settingsOpener_();
            emit settingsRequested();
            emit activationRequested();
            break;
        case HelpAction::openDataFolder:
            openDataFolder();
            break;
        case HelpAction::fullDiskAccess:
        case HelpAction::loginItems:
        case HelpAction::notifications:
            // No system settings pane to open here; the views hide these links.
            break;
    }
}

void AppModel::perform(const QString& kind, const QString& payload) {
    if (std::optional<HelpAction> action = HelpAction::fromRaw(kind, payload)) perform(*action);
}

double AppModel::now() const {
    return services_.clock ? services_.clock->now() : 0;
}

bool AppModel::canPerform(const QString& kind) const {
    const std::optional<HelpAction::Kind> which = fromRaw<HelpAction::Kind>(kind.toStdString());
    return which && *which != HelpAction::fullDiskAccess && *which != HelpAction::loginItems &&
           *which != HelpAction::notifications;
}

}  // namespace corvalen
