// The one object every window, the Settings window and the tray extra share, registered as the QML
// singleton `App`. It owns the controllers (scan controller, trash coordinator, tools store, update
// controller, profile store, schedule controller) and the notifier; holds what several pages need at once
// (the route, the cleanup selection, the Keep list, filters handed between pages, the notice, the tray and
// appearance settings, the preview file); derives the cleanup digest and the figures the sidebar and pages
// show; and turns the scan controller's events and the application becoming active into state.
//
// GUI thread only. Nothing here waits on the disk, the bus or a child process: the Full Disk Access check
// runs in the model's pool and comes back by a queued call, dropped when a newer check was started
// meanwhile; the controllers do the same with their own work (the Keep list's saves in KeepSaves). Settings
// are written on the shared settings writer (support/settings_writer.h), in the order they were set.
//
// Assigning a property notifies only when the value changed; the side effects (storing a setting, applying
// the appearance, deriving the digest) run on every assignment.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <QUrl>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "actions/moved_inside.h"
#include "analysis/cleanup_digest.h"
#include "analysis/disk_health.h"
#include "analysis/hidden_paths.h"
#include "help/help_topics.h"
#include "platform/services.h"
#include "route.h"
#include "rules/cleanup_item.h"
#include "services/desktop_actions.h"
#include "services/inventory_follow_up.h"
#include "services/keep_saves.h"
#include "services/notifier.h"
#include "services/profile_store.h"
#include "services/scan_controller.h"
#include "services/schedule_controller.h"
#include "services/scheduler.h"
#include "services/tools_store.h"
#include "services/trash_coordinator.h"
#include "services/update_controller.h"
#include "services/window_settings.h"
#include "storage/store.h"
#include "support/preferences.h"
#include "tools/app_leftover.h"
#include "tools/installed_app.h"
#include "tools/model_inventory.h"
#include "views/duplicate_keepers.h"
#include "views/returned_rows.h"
#include "views/route_badges.h"

class QQmlEngine;
class QJSEngine;

namespace corvalen {

class AppModel final : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(App)
    QML_SINGLETON

    // --- Stored state ---
    // The page shown, by its route id ("overview", "largeFiles", ...); an unknown id is ignored.
    Q_PROPERTY(QString route READ routeId WRITE setRouteId NOTIFY routeChanged)
    // The selected cleanup suggestions' paths, sorted.
    Q_PROPERTY(QStringList selection READ selectionList WRITE setSelectionList NOTIFY selectionChanged)
    // The kept paths, sorted.
    Q_PROPERTY(QStringList keep READ keepList NOTIFY keepChanged)
    // "off", "active", "needsApproval" or "failed"; scheduleMessage says what failed.
    Q_PROPERTY(QString scheduleState READ scheduleStateText NOTIFY scheduleStateChanged)
    Q_PROPERTY(QString scheduleMessage READ scheduleMessage NOTIFY scheduleStateChanged)
    // The stored schedule's raw value ("off", "daily", "weekly").
    Q_PROPERTY(QString schedule READ scheduleText NOTIFY scheduleChanged)
    // What is in force, as the Settings picker shows it: the stored schedule, but "off" where no systemd
    // user session runs (nothing could be written); the chosen one while it is being put in force.
    Q_PROPERTY(QString scheduleInForce READ scheduleInForceText NOTIFY scheduleInForceChanged)
    Q_PROPERTY(bool showMenuBar READ showMenuBar WRITE setShowMenuBar NOTIFY showMenuBarChanged)
    Q_PROPERTY(
        bool menuBarShowsFree READ menuBarShowsFree WRITE setMenuBarShowsFree NOTIFY menuBarShowsFreeChanged)
    Q_PROPERTY(bool hideDockWhenClosed READ hideDockWhenClosed WRITE setHideDockWhenClosed NOTIFY
                   hideDockWhenClosedChanged)
    Q_PROPERTY(bool launched READ launched WRITE setLaunched NOTIFY launchedChanged)
    // The raw value ("system", "light", "dark"); any other text reads as "system".
    Q_PROPERTY(QString appearance READ appearanceText WRITE setAppearanceText NOTIFY appearanceChanged)
    Q_PROPERTY(bool fullDiskAccessNow READ fullDiskAccessNow WRITE setFullDiskAccessNow NOTIFY
                   fullDiskAccessNowChanged)
    // A folder path, or null for none.
    Q_PROPERTY(QVariant mapFocusRequest READ mapFocusRequestValue WRITE setMapFocusRequestValue NOTIFY
                   mapFocusRequestChanged)
    // A Safety / CleanupCategory raw value, or "" for none.
    Q_PROPERTY(
        QString cleanupSafety READ cleanupSafetyText WRITE setCleanupSafetyText NOTIFY cleanupSafetyChanged)
    Q_PROPERTY(QString cleanupCategory READ cleanupCategoryText WRITE setCleanupCategoryText NOTIFY
                   cleanupCategoryChanged)
    Q_PROPERTY(QString helpTopic READ helpTopic WRITE setHelpTopic NOTIFY helpTopicChanged)
    // A file URL, or an empty URL for none.
    Q_PROPERTY(QUrl quickLookURL READ quickLookURL WRITE setQuickLookURL NOTIFY quickLookURLChanged)
    // A text, or null for none.
    Q_PROPERTY(QVariant notice READ noticeValue WRITE setNoticeValue NOTIFY noticeChanged)
    Q_PROPERTY(
        bool noticeIsSuccess READ noticeIsSuccess WRITE setNoticeIsSuccess NOTIFY noticeIsSuccessChanged)
    Q_PROPERTY(bool whatsNewUnread READ whatsNewUnread NOTIFY whatsNewUnreadChanged)

    Q_PROPERTY(corvalen::ScanController* scanner READ scanner CONSTANT)
    Q_PROPERTY(corvalen::TrashCoordinator* trash READ trash CONSTANT)
    Q_PROPERTY(corvalen::ToolsStore* tools READ tools CONSTANT)
    Q_PROPERTY(corvalen::UpdateController* updates READ updates CONSTANT)
    Q_PROPERTY(corvalen::ProfileStore* profile READ profile CONSTANT)
    Q_PROPERTY(QString home READ homeText CONSTANT)
    Q_PROPERTY(QString dataFolder READ dataFolder CONSTANT)

    // --- The cleanup digest (notified on every derivation) ---
    Q_PROPERTY(double safeTotal READ safeTotal NOTIFY cleanupChanged)
    Q_PROPERTY(double reviewTotal READ reviewTotal NOTIFY cleanupChanged)
    // Safe and Review together, as the Cleanup row's badge shows it.
    Q_PROPERTY(double cleanupTotal READ cleanupTotal NOTIFY cleanupChanged)
    Q_PROPERTY(int cleanupCount READ cleanupCount NOTIFY cleanupChanged)
    Q_PROPERTY(int keptCount READ keptCount NOTIFY cleanupChanged)
    Q_PROPERTY(int visibleLargeFileCount READ visibleLargeFileCount NOTIFY cleanupChanged)

    // --- Derived ---
    // The selected visible suggestions: how many, and their size with items inside another selected item
    // counted once.
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY selectedItemsChanged)
    Q_PROPERTY(double selectedBytes READ selectedBytes NOTIFY selectedItemsChanged)
    Q_PROPERTY(double freedSinceScan READ freedSinceScanNumber NOTIFY freedSinceScanChanged)
    // The DiskHealth raw value ("healthy", "getting-full", "critical"), or "" without a report.
    Q_PROPERTY(QString health READ healthText NOTIFY healthChanged)
    // Route id -> badge text, for the routes that show one.
    Q_PROPERTY(QVariantMap badges READ badges NOTIFY badgesChanged)
    // Route id -> the badge as a screen reader reads it, with what it counts ("52 large files").
    Q_PROPERTY(QVariantMap spokenBadges READ spokenBadges NOTIFY badgesChanged)
    Q_PROPERTY(QString profileName READ profileName NOTIFY profileChanged)
    // The trimmed e-mail address, or "" for none.
    Q_PROPERTY(QString profileEmail READ profileEmailText NOTIFY profileChanged)
    Q_PROPERTY(QString profileInitials READ profileInitials NOTIFY profileChanged)
    // Whether links into the system's settings (Full Disk Access, login items, notifications) exist here:
    // never on this platform, and the views hide their buttons.
    Q_PROPERTY(bool systemSettingsLinks READ systemSettingsLinks CONSTANT)

  public:
    // What tests put in instead of the real scan run, the engine's inventories and the application's
    // appearance.
    struct Options {
        ScanController::Seams scanSeams;
        ToolsStore::Seams toolsSeams;
        // Applies an appearance to the whole application; the process's Theme by default.
        std::function<void(Preferences::Appearance)> applyAppearance;
        // Whether the application's did-become-active changes are followed.
        bool followActivation = true;
    };

    // Builds the model over the home folder and data folder of `services` and starts the first load.
    explicit AppModel(Services services, QObject* parent = nullptr);
    AppModel(Services services, Options options, QObject* parent = nullptr);
    ~AppModel() override;

    // The instance QML's `App` stands for; set once by the process (and by test hosts) before QML asks.
    static void setQmlInstance(AppModel* model);
    static AppModel* create(QQmlEngine*, QJSEngine*);

    // --- Stored state (C++) ---
    Route route() const { return route_; }
    void setRoute(Route route);
    QString routeId() const { return route_.id(); }
    void setRouteId(const QString& id);

    const std::set<std::string>& selection() const { return selection_; }
    void setSelection(std::set<std::string> selection);
    QStringList selectionList() const;
    void setSelectionList(const QStringList& paths);

    const std::set<std::string>& keep() const { return hidden_.kept; }
    void setKeep(std::set<std::string> keep);
    QStringList keepList() const;
    // What the pages leave out: the Keep list and the paths moved to the Trash since the report.
    const HiddenPaths& hidden() const { return hidden_; }
    // The tools store's AI model inventory without the models moved to the Trash (their path or a folder
    // above it among the removed paths), as the AI Models page and the sidebar count it; nothing before the
    // first load.
    std::optional<ModelInventory> modelsOnDisk() const;
    // The tools store's duplicate sets as the Duplicates page shows them and the sidebar counts them: without
    // the kept copies and those moved to the Trash (sets left with one copy go; an Undo brings the copies
    // back), each with the copy that stays (the user's choice, else the set's own). Empty before the first
    // search.
    std::vector<DuplicateKeepers::Card> duplicateCards() const;
    // The report's large files and hotspots with those an Undo put back since it was made (ReturnedRows);
    // the pages leave out the hidden ones. Empty without a report.
    const std::vector<LargeFile>& largeFiles() const { return listed_.largeFiles(); }
    const std::vector<Hotspot>& hotspots() const { return listed_.hotspots(); }

    const Scheduler::State& scheduleState() const { return scheduling_->state(); }
    QString scheduleStateText() const { return scheduling_->stateText(); }
    QString scheduleMessage() const { return scheduling_->state().message; }
    QString scheduleText() const { return scheduling_->scheduleText(); }
    Preferences::Schedule scheduleInForce() const { return scheduling_->inForce(); }
    QString scheduleInForceText() const { return scheduling_->inForceText(); }

    // The settings the window, the tray and the look follow (WindowSettings).
    bool showMenuBar() const { return settings_->showMenuBar(); }
    void setShowMenuBar(bool shown) { settings_->setShowMenuBar(shown); }
    bool menuBarShowsFree() const { return settings_->menuBarShowsFree(); }
    void setMenuBarShowsFree(bool shows) { settings_->setMenuBarShowsFree(shows); }
    bool hideDockWhenClosed() const { return settings_->hideDockWhenClosed(); }
    void setHideDockWhenClosed(bool hides) { settings_->setHideDockWhenClosed(hides); }
    bool launched() const { return launched_; }
    void setLaunched(bool launched);

    Preferences::Appearance appearance() const { return settings_->appearance(); }
    void setAppearance(Preferences::Appearance appearance) { settings_->setAppearance(appearance); }
    QString appearanceText() const { return settings_->appearanceText(); }
    void setAppearanceText(const QString& raw) { settings_->setAppearanceText(raw); }

    // The action that opens the Settings window; set by the root window. Not observed.
    void setSettingsOpener(std::function<void()> opener) { settingsOpener_ = std::move(opener); }

    bool fullDiskAccessNow() const { return fullDiskAccessNow_; }
    void setFullDiskAccessNow(bool granted);

    const std::optional<std::string>& mapFocusRequest() const { return mapFocusRequest_; }
    void setMapFocusRequest(std::optional<std::string> path);
    QVariant mapFocusRequestValue() const;
    void setMapFocusRequestValue(const QVariant& path);

    const std::optional<Safety>& cleanupSafety() const { return cleanupSafety_; }
    void setCleanupSafety(std::optional<Safety> safety);
    QString cleanupSafetyText() const;
    void setCleanupSafetyText(const QString& raw);
    const std::optional<CleanupCategory>& cleanupCategory() const { return cleanupCategory_; }
    void setCleanupCategory(std::optional<CleanupCategory> category);
    QString cleanupCategoryText() const;
    void setCleanupCategoryText(const QString& raw);

    const QString& helpTopic() const { return helpTopic_; }
    void setHelpTopic(const QString& id);
    const QUrl& quickLookURL() const { return quickLookURL_; }
    void setQuickLookURL(const QUrl& url);

    const std::optional<QString>& notice() const { return notice_; }
    void setNotice(std::optional<QString> text);
    QVariant noticeValue() const;
    void setNoticeValue(const QVariant& text);
    bool noticeIsSuccess() const { return noticeIsSuccess_; }
    void setNoticeIsSuccess(bool success);
    // Tells a screen reader what a page's action did where nothing shows it as news (announced).
    void announce(const QString& text) { emit announced(text); }

    bool whatsNewUnread() const { return settings_->whatsNewUnread(); }

    ScanController* scanner() const { return scanner_.get(); }
    TrashCoordinator* trash() const { return trash_.get(); }
    ToolsStore* tools() const { return tools_.get(); }
    UpdateController* updates() const { return updates_.get(); }
    ProfileStore* profile() const { return profile_.get(); }
    const Scheduler& scheduler() const { return scheduling_->scheduler(); }
    const Notifier& notifier() const { return notifier_; }
    const Services& services() const { return services_; }
    const std::string& home() const { return home_; }
    QString homeText() const { return QString::fromStdString(home_); }
    const Store& store() const { return store_; }
    QString dataFolder() const { return QString::fromStdString(store_.directory()); }

    // --- The digest ---
    const CleanupDigest& cleanup() const { return cleanup_; }
    // Rebuilds the digest from the current report, the Keep list and the paths moved to the Trash; nothing
    // while an event is being handled (the event derives once at its end).
    void recomputeDerived();
    double safeTotal() const { return static_cast<double>(cleanup_.safeTotal); }
    double reviewTotal() const { return static_cast<double>(cleanup_.reviewTotal); }
    double cleanupTotal() const;
    int cleanupCount() const { return static_cast<int>(cleanup_.items.size()); }
    int keptCount() const { return static_cast<int>(cleanup_.keptItems.size()); }
    int visibleLargeFileCount() const { return static_cast<int>(cleanup_.visibleLargeFileCount); }

    // --- Derived ---
    // The digest's items whose path is selected, in the digest's order.
    std::vector<CleanupItem> selectedItems() const;
    // The path a view names, as the suggestions hold it: the real bytes of a name that is not UTF-8, which
    // the view shows with U+FFFD (keyShownAs).
    std::string pathKey(const QString& path) const;
    // The same among the suggestions and the kept paths.
    std::string keptPathKey(const QString& path) const;
    int selectedCount() const;
    double selectedBytes() const;
    // The space of the trash batches made at or after the report's date; 0 without a report.
    int64_t freedSinceScan() const;
    double freedSinceScanNumber() const { return static_cast<double>(freedSinceScan()); }
    std::optional<DiskHealth> health() const;
    QString healthText() const;
    // The badge of one sidebar row, or none; and the same with what it counts.
    std::optional<QString> badge(Route route) const;
    std::optional<QString> spokenBadge(Route route) const;
    QVariantMap badges() const { return figures_.badges; }
    QVariantMap spokenBadges() const { return figures_.spokenBadges; }
    // The profile store's name, e-mail and initials (with the account's name and "You" as fallbacks).
    QString profileName() const { return profile_->profileName(); }
    std::optional<QString> profileEmail() const { return profile_->profileEmail(); }
    QString profileEmailText() const { return profile_->profileEmailText(); }
    QString profileInitials() const { return profile_->profileInitials(); }
    bool systemSettingsLinks() const { return false; }

    // --- Operations ---
    void toggle(const CleanupItem& item);
    Q_INVOKABLE void toggle(const QString& path);
    Q_INVOKABLE bool isSelected(const QString& path) const;
    Q_INVOKABLE void clearSelection();
    Q_INVOKABLE bool isKept(const QString& path) const;
    bool isKeptPath(const std::string& path) const { return hidden_.kept.contains(path); }
    // Moves the selected suggestions that can be moved to the Trash (those that only carry a command stay).
    Q_INVOKABLE void trashSelection();
    // Moves an app (first, when given) and the chosen leftovers to the Trash in one batch.
    void uninstall(const std::optional<InstalledApp>& app, const std::vector<AppLeftover>& leftovers);
    // The same for the views: the tools store's installed app at `appPath` ("" for none; nothing happens
    // when the store does not list it) and the leftovers as a list of {path, size}, each path a view's key
    // (viewKey).
    Q_INVOKABLE void uninstall(const QString& appPath, const QVariantList& leftovers);
    // Each group: a keeper path and the extra copies (path, size). `done` runs once the move has ended (also
    // when the byte check kept every extra).
    void trashDuplicates(std::vector<TrashCoordinator::DuplicateMove> groups,
                         TrashCoordinator::Completion done = {});
    // For the views: a list of {keeper: path, extras: [{path, size}, ...]}, each path a view's key (viewKey).
    Q_INVOKABLE void trashDuplicates(const QVariantList& groups);
    Q_INVOKABLE void setKept(const QString& path, bool kept);
    // Keeps or no longer keeps the path, by its bytes.
    void setKeptPath(const std::string& path, bool kept);
    void openCleanup(std::optional<Safety> safety, std::optional<CleanupCategory> category);
    // Raw values, "" for none.
    Q_INVOKABLE void openCleanup(const QString& safety, const QString& category = QString());
    void loadTool(Route route, bool force);
    Q_INVOKABLE void loadTool(const QString& routeId, bool force = false);
    void findDuplicates(const std::optional<std::string>& folder, int64_t minimum);
    // "" for the report's large files.
    Q_INVOKABLE void findDuplicates(const QString& folder, double minimum);
    Q_INVOKABLE void deleteScanData();
    void applySchedule(Preferences::Schedule schedule);
    // A raw value; unknown texts are ignored.
    Q_INVOKABLE void applySchedule(const QString& schedule);
    Q_INVOKABLE void markWhatsNewSeen() { settings_->markWhatsNewSeen(); }
    void openHelp(const std::optional<QString>& topic);
    // "" for none: the Help page keeps the topic it showed last.
    Q_INVOKABLE void openHelp(const QString& topic = QString());
    Q_INVOKABLE void showOnMap(const QString& path);
    // The same by the path's bytes, which may not be UTF-8.
    void showOnMap(const std::string& path);
    // Clears the clipboard, then puts `text` on it as plain text, and tells a screen reader so (unless `told`
    // is false: the caller's own window tells it).
    Q_INVOKABLE void copy(const QString& text, bool told = true);
    // Shows the item selected in its folder in the file manager; only for a path that begins with "/".
    // When nothing could show it, the notice says where to look.
    Q_INVOKABLE void reveal(const QString& path);
    // reveal, copy and the preview by a path's bytes. The file manager and the preview take text, which
    // cannot name a file whose path is not UTF-8 (it would name another file, or none): such a file is left
    // alone there. The clipboard gets such a path escaped, as the command writes it (DesktopActions).
    void revealPath(const std::string& path);
    void copyPath(const std::string& path);
    void quickLookPath(const std::string& path);
    // Opens the data folder in the file manager. When nothing could be opened, `failed` gets the text
    // that says where the folder is, to show where the user asked (by default the window's notice).
    void openDataFolder(std::function<void(const QString&)> failed = {});
    Q_INVOKABLE void perform(const corvalen::HelpAction& action);
    // The action of a raw case and its payload (a route id, a topic id); unknown actions do nothing.
    Q_INVOKABLE void perform(const QString& kind, const QString& payload = QString());
    // Whether the action has a counterpart here (links into the system's settings have none).
    Q_INVOKABLE bool canPerform(const QString& kind) const;
    // The app's clock: pages date their texts ("yesterday", "3 months ago") against it, so tests and
    // screenshots with a fixed clock read the same every day.
    const std::shared_ptr<Clock>& clock() const { return services_.clock; }
    // Seconds since 1970 by that clock.
    Q_INVOKABLE double now() const;

    // The application became active: re-checks Full Disk Access and the schedule's state, and reloads the
    // saved state when report.json changed since the last load. Called on every activation, the first one
    // included.
    void becameActive();
    // Reads the state of the stored schedule from systemd again, off the GUI thread, so that a change made
    // by another program shows; also when the Settings window opens (ScheduleController::refresh).
    Q_INVOKABLE void refreshScheduleState() { scheduling_->refresh(); }

  signals:
    void routeChanged();
    void selectionChanged();
    void keepChanged();
    // The Keep list or the moved paths changed.
    void hiddenChanged();
    void scheduleStateChanged();
    void scheduleChanged();
    void scheduleInForceChanged();
    void showMenuBarChanged();
    void menuBarShowsFreeChanged();
    void hideDockWhenClosedChanged();
    void launchedChanged();
    void appearanceChanged();
    void fullDiskAccessNowChanged();
    void mapFocusRequestChanged();
    void cleanupSafetyChanged();
    void cleanupCategoryChanged();
    void helpTopicChanged();
    void quickLookURLChanged();
    void noticeChanged();
    void noticeIsSuccessChanged();
    // What an action did that no toast shows (an Undo that put everything back), for a screen reader.
    void announced(const QString& text);
    void whatsNewUnreadChanged();
    void cleanupChanged();
    void selectedItemsChanged();
    void freedSinceScanChanged();
    void healthChanged();
    void badgesChanged();
    void profileChanged();
    // The Settings window is asked for (after settingsOpener ran, when it is set), and the application
    // should come forward.
    void settingsRequested();
    void activationRequested();

  private:
    void handle(const ScanEvent& event);
    // What a screen reader hears as a scan the user started ends: what it found, or that it failed or
    // stopped.
    QString scanEndText() const;
    // Re-reads health, the space freed since the scan and the badges, and notifies those that changed.
    void updateFigures();
    // A new report is coming in place of the one the digest was made from: the rows of that one which were
    // in the Trash, and so unseen by the new report's scan, are remembered for their Undo.
    void carryMovedRows(bool wiped);
    // An Undo put `paths` back: the remembered rows at or under them are listed again.
    void returnRows(const std::vector<std::string>& paths);
    // Forgets the remembered rows the journal no longer lists (emptied from the Trash, or pruned).
    void forgetUnjournaledRows();
    // What a sidebar row's badge shows; none for a row without a badge.
    std::optional<RouteBadges::Figure> badgeFigure(Route route) const;
    void refreshFullDiskAccess();
    void showFailure(const QString& text);

    Services services_;
    Options options_;

    Route route_ = Route::overview;
    std::set<std::string> selection_;
    HiddenPaths hidden_;
    bool launched_ = false;
    std::function<void()> settingsOpener_;
    bool fullDiskAccessNow_ = false;
    std::optional<std::string> mapFocusRequest_;
    std::optional<Safety> cleanupSafety_;
    std::optional<CleanupCategory> cleanupCategory_;
    QString helpTopic_ = QString::fromLatin1(HelpTopics::kWelcome.data(), HelpTopics::kWelcome.size());
    QUrl quickLookURL_;
    std::optional<QString> notice_;
    bool noticeIsSuccess_ = false;
    // The last problem the Trash reported on the notice line.
    std::optional<QString> trashNotice_;
    std::string home_;
    Store store_;
    CleanupDigest cleanup_;
    // The weight files of the models the inventories of this report listed (MovedInside::remember).
    MovedInside::ModelFiles modelFiles_;
    // The report the digest was last made from, its suggestions, large files and hotspots with those an
    // Undo put back since.
    ReturnedRows listed_;
    bool batchingUpdates_ = false;
    // The running scan has published its report.
    bool scanPublished_ = false;
    // The figures as last notified.
    struct Figures {
        std::optional<DiskHealth> health;
        int64_t freed = 0;
        QVariantMap badges;
        QVariantMap spokenBadges;
    } figures_;

    Notifier notifier_;
    // The newest access check: an older one's answer is dropped.
    uint64_t fullDiskAccessGeneration_ = 0;

    // Destroyed before the state above, and after the pools they may still post to are drained.
    std::unique_ptr<WindowSettings> settings_;
    std::unique_ptr<UpdateController> updates_;
    std::unique_ptr<ProfileStore> profile_;
    std::unique_ptr<ToolsStore> tools_;
    std::unique_ptr<TrashCoordinator> trash_;
    std::unique_ptr<ScanController> scanner_;
    std::unique_ptr<ScheduleController> scheduling_;
    std::unique_ptr<DesktopActions> desktop_;
    std::unique_ptr<InventoryFollowUp> followUp_;
    std::unique_ptr<KeepSaves> keepSaves_;
    // Access checks and the notification server's presence.
    QThreadPool work_;
};

}  // namespace corvalen
