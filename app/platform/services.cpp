/*
 * Puts the real services together and derives the trash guard from whatever the struct holds at
 * that moment. Since trashService() goes through the members, a replaced home, store or trasher
 * shapes the guard as well.
 */
#include "platform/services.h"

#include "actions/system_trasher.h"
#include "platform/account_name.h"
#include "platform/home.h"
#include "rules/cleanup_rules.h"
#include "support/app_paths.h"
#include "support/translations.h"

namespace corvalen {

TrashService Services::trashService() const {
    // One reading of the home folder serves both the rules and the guard. It is moved away in the
    // return, so the rules must be built before that.
    std::string folder = home();
    CleanupRules rules(folder);
    // The gate owns its rules, because it is called after this method has returned.
    TrashService::TrashGate gate = [rules = std::move(rules)](std::string_view path) {
        return rules.recognizes(path);
    };
    // The guard's idea of the Trash must be the folder the trasher moves into.
    if (auto* system = dynamic_cast<SystemTrasher*>(trasher.get()))
        return TrashService(std::move(folder), store(), trasher, std::move(gate), system->trashFolder());
    // Any other trasher, a null one included, fails the cast and ends up here without a Trash
    // folder being passed.
    return TrashService(std::move(folder), store(), trasher, std::move(gate));
}

Services Services::standard(const QString& appPath) {
    Services services;
    // Home and store are looked up on each call, not fixed here.
    services.home = [] { return platform::homeDirectory(); };
    services.store = [] { return Store::standard(); };
    services.clock = std::make_shared<SystemClock>();

    services.scanConfiguration = [](const std::string& home) { return ScanConfiguration::ofTheDisk(home); };

    services.trasher = std::make_shared<SystemTrasher>();
    // Made on the calling thread, which is where its signals are then delivered.
    services.notificationBus = std::make_shared<DBusNotificationBus>();
    services.appLauncher = std::make_shared<BusAppLauncher>(appPath);
    services.log = std::make_shared<SyslogSink>();
    services.appPath = appPath;
    services.systemctl = std::make_shared<ProcessSystemctl>();
    services.userUnitFolder = Systemctl::standardUnitFolder();
    services.updateFeed = std::make_shared<NetworkUpdateFeed>();
    services.desktop = std::make_shared<SystemDesktopOpener>();
    services.photoPicker = std::make_shared<DialogPhotoPicker>();
    services.folderPicker = std::make_shared<DialogFolderPicker>();
    services.clipboard = std::make_shared<SystemClipboard>();
    // Qualified, because the plain name would find the struct's own member first.
    services.accountFullName = [] { return corvalen::accountFullName(); };
    services.releaseNotes = AppPaths::releaseNotesFolder(appPath);
    services.releaseNotesLanguage = installedLanguage();
    return services;
}

}  // namespace corvalen
