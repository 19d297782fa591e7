// Everything the application reaches outside its own process through, in one struct: the real Linux
// implementation by default, a fake wherever a test puts one in. Objects are built over a Services value
// and keep a copy; members are shared, so copies talk to the same services.
//
// Later members (each with its real default): the Trash folder of the desktop opener.
#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <string>

#include "actions/trash_service.h"
#include "actions/trasher.h"
#include "platform/app_launcher.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/desktop_opener.h"
#include "platform/folder_picker.h"
#include "platform/log_sink.h"
#include "platform/notification_bus.h"
#include "platform/photo_picker.h"
#include "platform/systemctl.h"
#include "platform/update_feed.h"
#include "scanning/scan_configuration.h"
#include "storage/store.h"

namespace corvalen {

struct Services {
    // The user's home folder and data folder.
    std::function<std::string()> home;
    std::function<Store()> store;
    std::shared_ptr<Clock> clock;
    // The configuration of a whole-disk scan for a home folder.
    std::function<ScanConfiguration(const std::string& home)> scanConfiguration;
    // Moves items into the user's Trash and back.
    std::shared_ptr<Trasher> trasher;
    // The desktop's notification server.
    std::shared_ptr<NotificationBus> notificationBus;
    // Brings the windowed application forward (from the headless scan).
    std::shared_ptr<AppLauncher> appLauncher;
    // The background log.
    std::shared_ptr<LogSink> log;
    // The application executable, by its absolute path: what scheduled scans start.
    QString appPath;
    // systemd's user manager, and the folder where the user's own units live.
    std::shared_ptr<Systemctl> systemctl;
    QString userUnitFolder;
    // The release feed of the update check.
    std::shared_ptr<UpdateFeed> updateFeed;
    // The browser for web addresses, the file manager for folders. GUI thread.
    std::shared_ptr<DesktopOpener> desktop;
    // The chooser of a profile picture. GUI thread.
    std::shared_ptr<PhotoPicker> photoPicker;
    // The chooser of a folder to search for duplicates. GUI thread.
    std::shared_ptr<FolderPicker> folderPicker;
    // Where Copy puts its text. GUI thread.
    std::shared_ptr<Clipboard> clipboard;
    // The command-line front end, by its absolute path: what the AI assistants' settings start and what
    // the pages show in commands. Empty: the one beside the application (support/app_paths.h).
    QString cliPath;
    // The full name of the user's account (the passwd entry's GECOS name); empty when it has none.
    std::function<QString()> accountFullName;
    // The folder of the release notes that ship with the application; none (empty) shows none.
    QString releaseNotes;
    // The language whose release notes are read where they have been translated ("de"; a subfolder of
    // `releaseNotes`): the interface's. Empty: the English originals.
    QString releaseNotesLanguage;

    // The trash guard over the home folder, the data folder and the trasher (with the trasher's own Trash
    // folder when it is the system one): what every move and every scan's suggestions are judged by.
    // Reads the home folder; any thread.
    TrashService trashService() const;

    // The real services of this machine, read from the environment now. Needs the application object (the
    // notification bus listens on the session bus). `appPath` is the application executable the launcher
    // starts. Scans cover ScanConfiguration::ofTheDisk: the whole disk, or the folder of
    // CORVALEN_TEST_SCAN_ROOT.
    static Services standard(const QString& appPath);
};

}  // namespace corvalen
