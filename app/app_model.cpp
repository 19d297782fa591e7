/*
 * Holds the state the windows show and connects the scanner, the Trash, the tools and the settings
 * to one another and to QML. The controllers report by signal; the handlers here update hidden_,
 * selection_ and listed_, then recomputeDerived() builds the digest in cleanup_ and
 * updateFigures() refreshes the cached figures and badges. User operations go the other way: shown
 * text is turned into a path key and handed to a controller, whose signals bring the result back.
 * Related changes are bracketed with batchingUpdates_, so that the digest is built once for the
 * group.
 */
#include "app_model.h"

#include <QGuiApplication>
#include <QJSEngine>
#include <QQmlEngine>

#include <algorithm>
#include <utility>

#include "actions/moved_inside.h"
#include "analysis/de_nested_total.h"
#include "analysis/hidden_paths.h"
#include "pipeline/scan_pipeline.h"
#include "platform/utf8.h"
#include "support/raw_values.h"
#include "support/run_in_pool.h"
#include "support/saturating.h"
#include "support/shown_key.h"
#include "support/size_text.h"
#include "support/spoken_name.h"
#include "support/texts.h"
#include "tools/app_uninstaller.h"
#include "views/disk_headline.h"
#include "views/duplicate_keepers.h"
#include "views/theme.h"
#include "views/view_format.h"

namespace corvalen {

namespace {

// The model that create() hands to QML. It is a plain pointer without ownership: setQmlInstance()
// sets it, and the destructor clears it so that create() cannot return a model that is gone.
AppModel* qmlInstance = nullptr;

// An empty optional becomes an empty string, which is how QML sees "no value" for the health and
// for the two Cleanup filters.
template <class E>
QString rawText(const std::optional<E>& value) {
    return value ? utf8Text(rawValue(*value)) : QString();
}

// The order comes from std::set, which iterates by comparing the path strings, so no sorting step
// is needed here. It is not an order by locale.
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

// The initialisers read services_, not the parameter, which has been moved from by then. services_
// must therefore stay declared ahead of home_, store_ and notifier_ in the class, since members
// are initialised in declaration order.
AppModel::AppModel(Services services, Options options, QObject* parent)
    : QObject(parent),
      services_(std::move(services)),
      options_(std::move(options)),
      home_(services_.home()),
      store_(services_.store()),
      notifier_(services_.notificationBus) {
    // The fallback has to be in place before WindowSettings is built below, because that receives
    // the function. A caller that supplies its own function keeps the shared Theme out of it.
    if (!options_.applyAppearance)
        options_.applyAppearance = [](Preferences::Appearance appearance) {
            Theme::instance()->setAppearance(appearance);
        };
    settings_ = std::make_unique<WindowSettings>(options_.applyAppearance);
    // These connections pass a signal of the settings straight on as the model's own, so listeners
    // such as AppDelegate need to know the model alone.
    connect(settings_.get(), &WindowSettings::showMenuBarChanged, this, &AppModel::showMenuBarChanged);
    connect(settings_.get(), &WindowSettings::menuBarShowsFreeChanged, this,
            &AppModel::menuBarShowsFreeChanged);
    connect(settings_.get(), &WindowSettings::hideDockWhenClosedChanged, this,
            &AppModel::hideDockWhenClosedChanged);
    connect(settings_.get(), &WindowSettings::appearanceChanged, this, &AppModel::appearanceChanged);
    connect(settings_.get(), &WindowSettings::whatsNewUnreadChanged, this, &AppModel::whatsNewUnreadChanged);
    // At most two background jobs of the model run at once; further ones wait in the pool's queue.
    // The disk access check and the notification check share it.
    work_.setMaxThreadCount(2);

    updates_ = std::make_unique<UpdateController>(services_);
    // Gives the figures and badges a digest to read until recomputeDerived() builds the first real
    // one.
    cleanup_ = CleanupDigest::empty();
    scanner_ = std::make_unique<ScanController>(services_, options_.scanSeams);
    trash_ = std::make_unique<TrashCoordinator>(services_);
    tools_ = std::make_unique<ToolsStore>(services_, options_.toolsSeams);
    profile_ = std::make_unique<ProfileStore>(store_, services_);
    scheduling_ = std::make_unique<ScheduleController>(services_);
    connect(scheduling_.get(), &ScheduleController::stateChanged, this, &AppModel::scheduleStateChanged);
    connect(scheduling_.get(), &ScheduleController::scheduleChanged, this, &AppModel::scheduleChanged);
    connect(scheduling_.get(), &ScheduleController::inForceChanged, this, &AppModel::scheduleInForceChanged);
    desktop_ = std::make_unique<DesktopActions>(services_.desktop, services_.clipboard, home_);
    connect(desktop_.get(), &DesktopActions::failed, this, &AppModel::showFailure);
    keepSaves_ = std::make_unique<KeepSaves>(store_);
    // The answer to setKeptPath(): a change to the kept paths goes to KeepSaves first and reaches
    // hidden_.kept through this signal, not at the moment of the click.
    connect(keepSaves_.get(), &KeepSaves::saved, this,
            [this](const std::set<std::string>& keep) { setKeep(keep); });
    connect(keepSaves_.get(), &KeepSaves::failed, this, &AppModel::showFailure);
    // The report's large files as the pages show them.
    auto shownLargeFiles = [this]() -> std::optional<std::vector<LargeFile>> {
        // No report gives no value, while a report whose large files are all hidden gives an empty
        // list. The two must stay distinct for the follow-up.
        if (!scanner_->report()) return std::nullopt;
        std::vector<LargeFile> files;
        for (const LargeFile& file : listed_.largeFiles())
            if (!hidden_.contains(file.path)) files.push_back(file);
        return files;
    };
    // The follow-up gets plain pointers to the tools, the Trash and the scanner, so those three
    // have to be created before it.
    followUp_ = std::make_unique<InventoryFollowUp>(tools_.get(), trash_.get(), scanner_.get(), home_,
                                                    std::move(shownLargeFiles));

    // The controllers live inside the model, so their callbacks may hold it plainly.
    trash_->setReportDate([this]() -> std::optional<double> {
        const auto& report = scanner_->report();
        if (!report) return std::nullopt;
        return report->date;
    });
    // The signal below tells of later changes alone; what the coordinator already holds has to be
    // copied once by hand.
    hidden_.removed = trash_->removed();
    connect(trash_.get(), &TrashCoordinator::removedChanged, this, [this] {
        hidden_.removed = trash_->removed();
        emit hiddenChanged();
        recomputeDerived();
    });
    // The moved paths are taken out of a copy that is then set as a whole. Ten moved rows thus
    // cause one selection change, and rows that were not selected cause none.
    connect(trash_.get(), &TrashCoordinator::moved, this, [this](const std::vector<std::string>& moved) {
        std::set<std::string> selection = selection_;
        for (const std::string& path : moved) selection.erase(path);
        setSelection(std::move(selection));
        // Whichever page moved them, apps and leftovers leave the Apps page (its listing outlives the
        // report).
        tools_->forgetAppItems(std::set<std::string>(moved.begin(), moved.end()));
        followUp_->remeasureModels(moved, false);
    });
    // The text is remembered so that the putBack handler can tell whether the notice on screen is
    // still this one or has been replaced by another.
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
    // The order matters: returnRows() puts the rows back into listed_ first, and the duplicate
    // search then reads listed_.largeFiles() with the returned files in it.
    connect(trash_.get(), &TrashCoordinator::restored, this, [this](const std::vector<std::string>& paths) {
        followUp_->remeasureModels(paths, true);
        returnRows(paths);
        followUp_->searchDuplicatesAgain(paths, listed_.largeFiles());
    });
    // Both signals lead to the same method because it declines while an Undo runs. If the journal
    // changes during the Undo, the later undoingChanged gives it another chance to let go of the
    // rows.
    connect(trash_.get(), &TrashCoordinator::allBatchesChanged, this, &AppModel::forgetUnjournaledRows);
    connect(trash_.get(), &TrashCoordinator::undoingChanged, this, &AppModel::forgetUnjournaledRows);
    connect(scanner_.get(), &ScanController::scanEvent, this, &AppModel::handle);
    // A scan is heard as it starts and ends: it runs long, and what shows of it says nothing to a screen
    // reader.
    connect(scanner_.get(), &ScanController::isScanningChanged, this, [this] {
        // scanPublished_ is cleared at the start and set by handle() when a scanned event arrives.
        // For the end to be announced as complete, that event has to come before isScanning turns
        // false.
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
        // With nothing removed, the learnt weight files have no suggestion to shrink, so the
        // digest stands and refreshing the figures is enough.
        if (learnt && !trash_->removedSizes().empty())
            recomputeDerived();
        else
            updateFigures();
    });
    connect(tools_.get(), &ToolsStore::duplicateGroupsChanged, this, &AppModel::updateFigures);
    connect(tools_.get(), &ToolsStore::duplicateKeepersChanged, this, &AppModel::updateFigures);
    connect(tools_.get(), &ToolsStore::appsChanged, this, &AppModel::updateFigures);
    connect(profile_.get(), &ProfileStore::detailsChanged, this, &AppModel::profileChanged);
    updateFigures();

    // Loading starts after the connections above are made. Started earlier, it could emit events
    // or report changes before anything here listens.
    scanner_->load();

    // qGuiApp is null when no GUI application exists, and there is then no activation to follow.
    // Otherwise each return to the foreground runs becameActive(), which picks up changes made
    // elsewhere in the meantime.
    if (options_.followActivation && qGuiApp) {
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive) becameActive();
        });
    }
}

AppModel::~AppModel() {
    // The comparison leaves the pointer alone when another model has been registered since.
    if (qmlInstance == this) qmlInstance = nullptr;
    // The pools first: their answers reach into the controllers.
    work_.waitForDone();
}

void AppModel::setQmlInstance(AppModel* model) {
    qmlInstance = model;
}

AppModel* AppModel::create(QQmlEngine*, QJSEngine*) {
    // An object returned by a QML singleton factory belongs to the engine unless it is marked
    // otherwise. Without this the engine would delete a model that C++ owns. With no instance set,
    // the result is null.
    if (qmlInstance) QJSEngine::setObjectOwnership(qmlInstance, QJSEngine::CppOwnership);
    return qmlInstance;
}

// ---------------------------------------------------------------------------------------------------------
// Events

void AppModel::handle(const ScanEvent& event) {
    // A finished scan and a wipe share one path, since both make the old report's selection, tool
    // results and removed paths invalid. A loaded event keeps the selection.
    switch (event.kind) {
        case ScanEvent::Kind::scanned:
            scanPublished_ = true;
            [[fallthrough]];
        case ScanEvent::Kind::cleared:
            // This comes before clearRemoved() below: it reads hidden_.removed, which that call
            // empties through removedChanged. The flag is true for a wipe and false for a finished
            // scan.
            carryMovedRows(event.kind == ScanEvent::Kind::cleared);
            setSelection({});
            modelFiles_.clear();
            tools_->reset();
            trash_->clearLastOutcome();
            // clearRemoved() comes back through the removedChanged handler, which calls
            // recomputeDerived(). While the flag is set that call returns at once, and the
            // explicit one below builds the digest a single time from the settled state.
            batchingUpdates_ = true;
            trash_->clearRemoved();
            batchingUpdates_ = false;
            recomputeDerived();
            trash_->refresh();
            if (!event.historyProblem.isEmpty()) showFailure(event.historyProblem);
            break;
        case ScanEvent::Kind::loaded:
            // Without a new report the tools' results and the remembered rows still belong to what
            // is shown, so they stay, and just the kept paths and the Trash batches are taken
            // over.
            if (event.newReport) {
                carryMovedRows(false);
                modelFiles_.clear();
                tools_->reset();
                trash_->clearLastOutcome();
            }
            // setKeep() recomputes even for an equal set, and applying the batches can change the
            // removed paths as well. The flag holds those rebuilds back until both inputs are in
            // place.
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

// A failure is told first. Next, a scan that published nothing, or left no report, counts as
// stopped, even when an older report is still on show. After that the text gives the disk headline
// and adds the amount that can be freed if it is above zero.
QString AppModel::scanEndText() const {
    if (scanner_->hasScanError()) return Corvalen::tr("The scan failed.");
    const std::shared_ptr<const ScanReport>& report = scanner_->report();
    if (!scanPublished_ || !report) return Corvalen::tr("Scan stopped.");
    const QString full =
        overview::headline(overview::diskShares(report->disk.used(), report->disk.total).used);
    if (cleanup_.safeTotal <= 0) return Corvalen::tr("Scan complete. %1.").arg(full);
    return Corvalen::tr("Scan complete. %1. You can safely free %2.").arg(full, bytes(cleanup_.safeTotal));
}

// The user may have changed permissions, the schedule or the stored report while another
// application was in front, so the three are looked at again.
void AppModel::becameActive() {
    refreshFullDiskAccess();
    refreshScheduleState();
    scanner_->reloadIfChanged();
}

void AppModel::refreshFullDiskAccess() {
    // Each check takes a number, and its answer counts only if no later check has started. If
    // checks 1 and 2 overlap and 1 answers last, the generation is 2 and answer 1 is dropped. The
    // home path is copied into the job, so the worker does not touch the model.
    const uint64_t generation = ++fullDiskAccessGeneration_;
    runInPool(
        &work_, this, [home = home_] { return ScanPipeline::hasFullDiskAccess(home); },
        [this, generation](bool granted) {
            if (generation == fullDiskAccessGeneration_) setFullDiskAccessNow(granted);
        });
}

// ---------------------------------------------------------------------------------------------------------
// The digest and the figures

void AppModel::recomputeDerived() {
    // Whoever sets the flag has to call this method again after clearing it, since a call made in
    // between is dropped, not queued.
    if (batchingUpdates_) return;
    // What an Undo put back after the report was made stands with the report's own.
    listed_.list(scanner_->report());
    // What moved out of a suggestion (from any page) is no longer in it.
    cleanup_ = CleanupDigest(MovedInside::shrunk(listed_.suggestions(), trash_->removedSizes(), modelFiles_),
                             listed_.largeFiles(), hidden_, services_.clock->now());
    // Emitted without comparing old and new. The selected items are told of too, because the same
    // selection can match other items, or other sizes, in the new digest.
    emit cleanupChanged();
    emit selectedItemsChanged();
    updateFigures();
}

// Recalculates the health, the freed total and the badges and compares them with the copies in
// figures_. It can therefore be connected freely to any signal that might affect them: nothing is
// emitted when the values come out the same. The copy is stored before the signal goes out, so a
// slot reads the new value.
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
    const auto figureOf = [this](Route route) { return badgeFigure(route); };
    QVariantMap badges = RouteBadges::texts(figureOf);
    QVariantMap spokenBadges = RouteBadges::spokenTexts(figureOf);
    // The shown and the spoken texts share one signal, so a change in either one announces both.
    if (badges != figures_.badges || spokenBadges != figures_.spokenBadges) {
        figures_.badges = std::move(badges);
        figures_.spokenBadges = std::move(spokenBadges);
        emit badgesChanged();
    }
}

double AppModel::cleanupTotal() const {
    // The sum goes through addingSaturated() because overflow of a plain signed addition is
    // undefined in C++. The result is a double because QML numbers are doubles, exact for whole
    // numbers up to 2^53.
    return static_cast<double>(addingSaturated(cleanup_.safeTotal, cleanup_.reviewTotal));
}

// Follows the digest's order, not the selection's. A selected path that the digest does not list
// is left out, so the result can be shorter than selection_.
std::vector<CleanupItem> AppModel::selectedItems() const {
    std::vector<CleanupItem> items;
    for (const CleanupItem& item : cleanup_.items)
        if (selection_.count(item.path)) items.push_back(item);
    return items;
}

// Counts as selectedItems() does, without copying the items. With three paths selected and one of
// them absent from the digest, the answer is 2, not selection_.size().
int AppModel::selectedCount() const {
    int count = 0;
    for (const CleanupItem& item : cleanup_.items)
        if (selection_.count(item.path)) ++count;
    return count;
}

// Uses deNestedTotal() rather than a plain sum, since a folder and something inside it can both be
// selected and the inner bytes are already part of the folder's size. The pointers refer into
// cleanup_.items and last for this call only.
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
    // A batch dated exactly like the report counts as after it. With a report at 100 and batches
    // of 5 bytes at 90, 3 at 100 and 4 at 120, the total is 7.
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

// No value means no badge, which differs from a figure of zero. Without a report no route has one,
// not even the routes whose own data is loaded. The flag in Figure is true for a count and false
// for bytes.
std::optional<RouteBadges::Figure> AppModel::badgeFigure(Route route) const {
    const auto& report = scanner_->report();
    if (!report) return std::nullopt;
    const auto size = [](int64_t bytes) { return RouteBadges::Figure{bytes, false}; };
    const auto count = [](size_t n) { return RouteBadges::Figure{static_cast<int64_t>(n), true}; };
    switch (route.value()) {
        case Route::cleanup:
            return size(addingSaturated(cleanup_.safeTotal, cleanup_.reviewTotal));
        case Route::map:
            return size(report->scannedBytes);
        case Route::largeFiles:
            return RouteBadges::Figure{cleanup_.visibleLargeFileCount, true};
        case Route::history:
            return count(scanner_->history().size());
        case Route::aiModels:
            if (std::optional<ModelInventory> models = modelsOnDisk()) return size(models->total());
            return std::nullopt;
        case Route::duplicates:
            // duplicateCards() returns an empty list both when no search has been made and when no
            // card is left to show, so the first case has to be told apart here.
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
    const std::optional<RouteBadges::Figure> figure = badgeFigure(route);
    if (!figure) return std::nullopt;
    return RouteBadges::text(*figure);
}

std::optional<QString> AppModel::spokenBadge(Route route) const {
    const std::optional<RouteBadges::Figure> figure = badgeFigure(route);
    if (!figure) return std::nullopt;
    return RouteBadges::spoken(route, *figure);
}

std::optional<ModelInventory> AppModel::modelsOnDisk() const {
    if (!tools_->modelInventory()) return std::nullopt;
    // The kept part is left empty on purpose: a kept model still takes up space on the disk, while
    // a removed one does not.
    const HiddenPaths moved{{}, hidden_.removed};
    return tools_->modelInventory()->without([&](const std::string& path) { return moved.contains(path); });
}

void AppModel::carryMovedRows(bool wiped) {
    // The removed paths are still those of the report before (the new one's are read after this).
    listed_.carry(HiddenPaths{{}, hidden_.removed}, scanner_->report().get(), wiped);
}

void AppModel::returnRows(const std::vector<std::string>& paths) {
    // When none of the paths belongs to a remembered row, the lists are unchanged and neither the
    // digest nor the projects need rebuilding.
    if (!listed_.putBack(paths)) return;
    recomputeDerived();
    // The projects were read from the suggestions listed then.
    if (tools_->devProjects() || tools_->isLoading(Route::projects)) loadTool(Route::projects, true);
}

void AppModel::forgetUnjournaledRows() {
    // A journal read made while an Undo runs may already lack its batch, whose rows its end still returns:
    // they are let go of once no Undo runs (the read after the last one is shown by then).
    if (!listed_.remembers() || trash_->isUndoingAny()) return;
    // Collects the paths the journal still names. A remembered row outside this set has no batch
    // left that could bring it back.
    HiddenPaths journaled;
    for (const TrashBatch& batch : trash_->allBatches())
        for (const JournalEntry& entry : batch.entries) journaled.removed.insert(entry.path);
    listed_.forget(journaled);
}

std::vector<DuplicateKeepers::Card> AppModel::duplicateCards() const {
    if (!tools_->duplicateGroups()) return {};
    return DuplicateKeepers::cards(*tools_->duplicateGroups(), tools_->duplicateKeepers(), hidden_);
}

// ---------------------------------------------------------------------------------------------------------
// Stored state

void AppModel::setRoute(Route route) {
    if (route == route_) return;
    route_ = route;
    emit routeChanged();
}

void AppModel::setRouteId(const QString& id) {
    // An id that names no route leaves the current page as it is.
    if (std::optional<Route> route = Route::fromRaw(id.toStdString())) setRoute(*route);
}

// The comparison comes first, as in the other setters here, so that setting the same value again
// emits nothing and a two-way QML binding settles. Both signals are needed because the selected
// items derive from the selection.
void AppModel::setSelection(std::set<std::string> selection) {
    if (selection == selection_) return;
    selection_ = std::move(selection);
    emit selectionChanged();
    emit selectedItemsChanged();
}

QStringList AppModel::selectionList() const {
    return sortedList(selection_);
}

// Linux file names are bytes and need not be valid UTF-8, while QString replaces invalid bytes
// with U+FFFD. Text coming back from QML is therefore matched against the items' real paths
// instead of being converted directly.
std::string AppModel::pathKey(const QString& path) const {
    return keyShownAs(path, cleanup_.items,
                      [](const CleanupItem& item) -> const std::string& { return item.path; });
}

// Like pathKey(), but also matches the kept paths, which need not be among the digest's items. The
// list holds pointers into both containers to avoid copying, so neither may change before the
// lookup is done.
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
    // The comparison has to come before the move on the next line. The keep signals go out before
    // the digest is rebuilt, so a slot on them sees the new kept paths with the old cleanup_.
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

void AppModel::setLaunched(bool launched) {
    if (launched == launched_) return;
    launched_ = launched;
    emit launchedChanged();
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
    // Null or undefined from QML withdraws the request; mapFocusRequestValue() gives an invalid
    // QVariant for the same state.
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
    // Text that stands for no Safety value yields no value, which removes the filter instead of
    // keeping the earlier one.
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
    // The kind is set before the text, so that a slot on noticeChanged does not read a failure as
    // a success.
    setNoticeIsSuccess(false);
    setNotice(text);
}

// ---------------------------------------------------------------------------------------------------------
// Operations

void AppModel::toggle(const CleanupItem& item) {
    std::set<std::string> selection = selection_;
    // erase() returns the number of elements it removed: 0 means the path was not selected, and it
    // is added instead.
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
    // Selected items that cannot be moved to the Trash are passed over and stay selected. The
    // selection itself changes when the coordinator reports what was moved.
    for (const CleanupItem& item : selectedItems())
        if (item.trashable) requests.emplace_back(item.path, item.size);
    trash_->trash(std::move(requests), TrashService::Origin::suggestion);
}

// Without an app, the leftovers alone are removed. The work is handed over as a function that
// captures copies, because it runs later and must not depend on the arguments or on the tools'
// lists.
void AppModel::uninstall(const std::optional<InstalledApp>& app, const std::vector<AppLeftover>& leftovers) {
    std::optional<InstalledApp> sized = app;
    bool measured = false;
    if (sized) {
        const auto found = tools_->appSizes().find(sized->path);
        if (found != tools_->appSizes().end()) sized->size = found->second;
        // An entry in appSizes() counts as a measurement even when it is 0. An app without an
        // entry whose listed size is 0 is treated as unmeasured, and its size is worked out inside
        // the job below.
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
        // A path that matches no listed app ends the whole request, leftovers included. An empty
        // path is different: it means there is no app, and the leftovers go ahead.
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
        // A group that names no copy to keep is dropped as a whole, so none of its extras is
        // moved.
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
    // A known key may contain U+FFFD, as a real file name can, so this applies to unknown keys
    // alone. Other unknown paths are accepted, which lets a path outside the digest be kept.
    if (!known && key.find("\xEF\xBF\xBD") != std::string::npos) return;
    setKeptPath(key, kept);
}

// The path leaves the selection whether it is being kept or released. hidden_.kept is not touched
// here: it follows when KeepSaves reports the saved set, and a failed save shows a notice instead.
void AppModel::setKeptPath(const std::string& path, bool kept) {
    std::set<std::string> selection = selection_;
    selection.erase(path);
    setSelection(std::move(selection));
    keepSaves_->set(path, kept);
}

void AppModel::openCleanup(std::optional<Safety> safety, std::optional<CleanupCategory> category) {
    // The filters are set before the route, so the page is already filtered when routeChanged goes
    // out. Missing values clear filters left from an earlier visit.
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
    // The other tools get an empty list. The suggestions are shrunk as for the digest, so a
    // project does not count what has already been moved away.
    if (route == Route::projects)
        items = MovedInside::shrunk(listed_.suggestions(), trash_->removedSizes(), modelFiles_);
    tools_->load(route, scanner_->report(), std::move(items), force);
}

void AppModel::loadTool(const QString& routeId, bool force) {
    if (std::optional<Route> route = Route::fromRaw(routeId.toStdString())) loadTool(*route, force);
}

void AppModel::findDuplicates(const std::optional<std::string>& folder, int64_t minimum) {
    followUp_->findDuplicates(folder, minimum);
}

void AppModel::findDuplicates(const QString& folder, double minimum) {
    findDuplicates(folder.isEmpty() ? std::nullopt : std::optional<std::string>(folder.toStdString()),
                   byteCount(minimum));
}

void AppModel::deleteScanData() {
    // While a scan runs the request is ignored altogether, and the page does not change either.
    if (scanner_->isScanning()) return;
    scanner_->deleteData();
    setRoute(Route::overview);
}

void AppModel::applySchedule(Preferences::Schedule schedule) {
    scheduling_->apply(schedule);
    // Turning the schedule off needs no notifications, so the server is not looked for in that
    // case.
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

void AppModel::openHelp(const std::optional<QString>& topic) {
    // Without a topic the Help page opens on the one chosen last.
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
    // The request is stored before the page changes, so that the map finds it when it opens. A
    // path already requested emits no second signal.
    setMapFocusRequest(path);
    setRoute(Route::map);
}

void AppModel::copy(const QString& text, bool told) {
    desktop_->copy(text);
    if (told) announce(Corvalen::tr("Copied"));
}

void AppModel::reveal(const QString& path) {
    desktop_->reveal(path);
}

void AppModel::revealPath(const std::string& path) {
    desktop_->revealPath(path);
}

void AppModel::copyPath(const std::string& path) {
    desktop_->copyPath(path);
    announce(Corvalen::tr("Copied"));
}

void AppModel::quickLookPath(const std::string& path) {
    // The path has to be absolute and valid UTF-8, because the URL is made by way of a QString:
    // replaced bytes would make it point to a different file name. Other paths leave the current
    // preview as it is.
    if (path.starts_with('/') && platform::isValidUtf8(path))
        setQuickLookURL(QUrl::fromLocalFile(QString::fromStdString(path)));
}

void AppModel::openDataFolder(std::function<void(const QString&)> failed) {
    desktop_->openFolder(dataFolder(), std::move(failed));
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
            // The opener runs before activationRequested on purpose. AppDelegate::comeForward()
            // does nothing while a window of the application has the focus, so a settings window
            // that has just taken it is not covered by the main window.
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
    // The excluded kinds are those for which perform() does nothing, so the two lists have to
    // change together. A kind that is not recognised gives false.
    return which && *which != HelpAction::fullDiskAccess && *which != HelpAction::loginItems &&
           *which != HelpAction::notifications;
}

}  // namespace corvalen
