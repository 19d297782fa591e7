#include "support/kit_texts.h"

#include <QtGlobal>

namespace corvalen {

namespace {

const char* const kTexts[] = {
    // Cleanup categories.
    QT_TRANSLATE_NOOP("Kit", "Xcode"),
    QT_TRANSLATE_NOOP("Kit", "Simulators"),
    QT_TRANSLATE_NOOP("Kit", "JavaScript & Node"),
    QT_TRANSLATE_NOOP("Kit", "Python"),
    QT_TRANSLATE_NOOP("Kit", "AI models"),
    QT_TRANSLATE_NOOP("Kit", "Docker, VMs & emulators"),
    QT_TRANSLATE_NOOP("Kit", "AI agent leftovers"),
    QT_TRANSLATE_NOOP("Kit", "Package manager caches"),
    QT_TRANSLATE_NOOP("Kit", "Build output"),
    QT_TRANSLATE_NOOP("Kit", "App caches"),
    QT_TRANSLATE_NOOP("Kit", "Logs"),
    QT_TRANSLATE_NOOP("Kit", "Downloads"),
    QT_TRANSLATE_NOOP("Kit", "Other"),
    // Kinds of an app's leftovers.
    QT_TRANSLATE_NOOP("Kit", "Application Support"),
    QT_TRANSLATE_NOOP("Kit", "Caches"),
    QT_TRANSLATE_NOOP("Kit", "Preferences"),
    QT_TRANSLATE_NOOP("Kit", "Container (app data)"),
    QT_TRANSLATE_NOOP("Kit", "Shared container"),
    QT_TRANSLATE_NOOP("Kit", "Saved window state"),
    QT_TRANSLATE_NOOP("Kit", "Web data"),
    QT_TRANSLATE_NOOP("Kit", "Login item (launch agent)"),
    // Why the trash service left an item in place.
    QT_TRANSLATE_NOOP("Kit", "Invalid path"),
    QT_TRANSLATE_NOOP("Kit", "No longer exists"),
    QT_TRANSLATE_NOOP("Kit", "Path changed since the scan — rescan first"),
    QT_TRANSLATE_NOOP("Kit", "Not an app"),
    QT_TRANSLATE_NOOP("Kit", "Not one of the app's own items"),
    QT_TRANSLATE_NOOP("Kit", "Protected folder"),
    QT_TRANSLATE_NOOP("Kit", "Already in the Trash"),
    QT_TRANSLATE_NOOP("Kit", "Personal data — Corvalen never touches it"),
    QT_TRANSLATE_NOOP("Kit", "Contains personal data — Corvalen never touches it"),
    QT_TRANSLATE_NOOP(
        "Kit",
        "On another disk — Corvalen cleans your home folder on this Mac. Use Finder for external drives"),
    QT_TRANSLATE_NOOP("Kit", "Outside your home folder — use the command shown, or Finder"),
    QT_TRANSLATE_NOOP("Kit", "Not a recognised cleanup item — rescan first"),
    QT_TRANSLATE_NOOP("Kit", "You chose to keep this"),
    QT_TRANSLATE_NOOP("Kit", "Part of a git repository's history"),
    QT_TRANSLATE_NOOP("Kit", "Looks like a key or password file — Corvalen never touches it"),
    QT_TRANSLATE_NOOP("Kit", "Moved to the Trash, but macOS didn't say where — use Finder's Put Back"),
    QT_TRANSLATE_NOOP("Kit", "Moved, but couldn't record it for Undo (%1). Use Finder's Put Back if needed."),
    QT_TRANSLATE_NOOP("Kit", "Changed while moving — left in place. Rescan and try again."),
    QT_TRANSLATE_NOOP("Kit", "Not moved — the Undo journal can't be read"),
    QT_TRANSLATE_NOOP("Kit", "No longer in the Trash"),
    QT_TRANSLATE_NOOP("Kit", "A different item has that name in the Trash"),
    QT_TRANSLATE_NOOP("Kit", "Not in your Trash"),
    QT_TRANSLATE_NOOP("Kit", "Original location isn't allowed"),
    QT_TRANSLATE_NOOP("Kit", "Something already exists at the original location"),
    QT_TRANSLATE_NOOP("Kit", "Original folder moved or was replaced"),
    // Why a scan or the deletion of scan data cannot start now.
    QT_TRANSLATE_NOOP("Kit",
                      "A scan is already running (the app or a scheduled scan). Try again in a minute."),
    // Why an app may not be uninstalled.
    QT_TRANSLATE_NOOP("Kit", "Only apps in Applications can be removed"),
    QT_TRANSLATE_NOOP("Kit", "That's Corvalen — remove it in Finder if you want to"),
    QT_TRANSLATE_NOOP("Kit", "Part of macOS"),
    QT_TRANSLATE_NOOP("Kit", "Installed with Flatpak — remove it with flatpak uninstall"),
    QT_TRANSLATE_NOOP("Kit", "Installed with Snap — remove it with snap remove"),
    QT_TRANSLATE_NOOP("Kit", "Part of the system — remove it with your package manager"),
    // Who moved a batch, when not the app itself ("Zadiridur" is a name and stays as it is).
    QT_TRANSLATE_NOOP("Kit", "AI agent"),
    // Notification texts, the patterns of those with figures or names included.
    QT_TRANSLATE_NOOP("Kit", "Caches and build output that rebuild themselves."),
    QT_TRANSLATE_NOOP("Kit", "Only %1 free on your Mac"),
    QT_TRANSLATE_NOOP("Kit", "Your disk is %1% full."),
    QT_TRANSLATE_NOOP("Kit", "Your disk is %1% full. You can safely free %2 right now."),
    QT_TRANSLATE_NOOP("Kit", "Your disk grew %1"),
    QT_TRANSLATE_NOOP("Kit", "Used space grew by %1 since the last scan."),
    QT_TRANSLATE_NOOP("Kit", "Used space grew by %1 since the last scan. Biggest change: %2 (+%3)."),
    QT_TRANSLATE_NOOP("Kit", "%1 of safe cleanup available"),
    QT_TRANSLATE_NOOP("Kit", "Mostly %1 (%2). Caches and build output that rebuild themselves."),
    // File kinds ("Other", "Caches" and "Simulators" are above).
    QT_TRANSLATE_NOOP("Kit", "Videos"),
    QT_TRANSLATE_NOOP("Kit", "Photos & images"),
    QT_TRANSLATE_NOOP("Kit", "Music & audio"),
    QT_TRANSLATE_NOOP("Kit", "Archives & installers"),
    QT_TRANSLATE_NOOP("Kit", "Disk images"),
    QT_TRANSLATE_NOOP("Kit", "AI models & data"),
    QT_TRANSLATE_NOOP("Kit", "Documents"),
    QT_TRANSLATE_NOOP("Kit", "Databases"),
    QT_TRANSLATE_NOOP("Kit", "Code, dependencies & builds"),
    QT_TRANSLATE_NOOP("Kit", "App bundles"),
    // Storage areas ("AI models", "App caches" and "Downloads" are above).
    QT_TRANSLATE_NOOP("Kit", "Applications"),
    QT_TRANSLATE_NOOP("Kit", "Xcode & simulators"),
    QT_TRANSLATE_NOOP("Kit", "Code projects"),
    QT_TRANSLATE_NOOP("Kit", "Package caches"),
    QT_TRANSLATE_NOOP("Kit", "Docker & VMs"),
    QT_TRANSLATE_NOOP("Kit", "Desktop & Documents"),
    QT_TRANSLATE_NOOP("Kit", "Photos, music & video"),
    QT_TRANSLATE_NOOP("Kit", "App data"),
    QT_TRANSLATE_NOOP("Kit", "Trash"),
    QT_TRANSLATE_NOOP("Kit", "Other in home folder"),
    QT_TRANSLATE_NOOP("Kit", "System & shared"),
    // Docker's clean-up commands: titles and details.
    QT_TRANSLATE_NOOP("Kit", "Stopped containers"),
    QT_TRANSLATE_NOOP("Kit", "Removes containers that aren't running."),
    QT_TRANSLATE_NOOP("Kit", "Build cache"),
    QT_TRANSLATE_NOOP("Kit", "Cached build layers; rebuilt on the next build."),
    QT_TRANSLATE_NOOP("Kit", "Unused images"),
    QT_TRANSLATE_NOOP("Kit", "Images no container uses. Pulled again when needed."),
    QT_TRANSLATE_NOOP("Kit", "Unused volumes"),
    QT_TRANSLATE_NOOP("Kit", "⚠︎ Volumes can hold databases — only if you're sure."),
    QT_TRANSLATE_NOOP("Kit", "Podman: unused images and containers"),
    QT_TRANSLATE_NOOP("Kit", "The same clean-up for Podman. Volumes are kept."),
    // The parts of System Data: titles, details and hints.
    QT_TRANSLATE_NOOP("Kit", "macOS itself"),
    QT_TRANSLATE_NOOP("Kit",
                      "The sealed, read-only system volume. Nothing to clean — it is what macOS needs to "
                      "run."),
    QT_TRANSLATE_NOOP("Kit", "Purgeable space"),
    QT_TRANSLATE_NOOP(
        "Kit",
        "Space macOS can reclaim on demand: iCloud files kept offline, caches and local snapshots. "
        "It's counted as used but frees itself when needed."),
    QT_TRANSLATE_NOOP("Kit", "Local Time Machine snapshots"),
    QT_TRANSLATE_NOOP(
        "Kit",
        "Hourly snapshots Time Machine keeps on this disk while the backup drive is away. macOS "
        "deletes them as space runs low; you can thin them now."),
    QT_TRANSLATE_NOOP("Kit", "Virtual memory (swap)"),
    QT_TRANSLATE_NOOP(
        "Kit",
        "Memory macOS moved to disk because RAM was full. It shrinks after a restart, or when you "
        "quit memory-hungry apps."),
    QT_TRANSLATE_NOOP("Kit", "Restart the Mac to reset it"),
    QT_TRANSLATE_NOOP("Kit", "Simulator runtimes"),
    QT_TRANSLATE_NOOP("Kit",
                      "iOS, watchOS and visionOS Simulator system images downloaded by Xcode. Often 8–10 GB "
                      "each."),
    QT_TRANSLATE_NOOP("Kit", "Downloaded system assets"),
    QT_TRANSLATE_NOOP(
        "Kit",
        "Fonts, voices, Apple Intelligence and dictionary data macOS downloads as needed. Managed "
        "by macOS."),
    QT_TRANSLATE_NOOP("Kit", "Caches and temporary files"),
    QT_TRANSLATE_NOOP("Kit", "App and system caches plus per-user temporary files. They rebuild themselves."),
    QT_TRANSLATE_NOOP("Kit", "Logs and diagnostics"),
    QT_TRANSLATE_NOOP("Kit", "Logs, crash reports and diagnostic data."),
    QT_TRANSLATE_NOOP("Kit", "App data in your Library"),
    QT_TRANSLATE_NOOP("Kit",
                      "Settings, databases and downloads apps keep in ~/Library (Application Support, "
                      "Containers, Group Containers). The biggest share of System Data on most Macs — "
                      "explore it on the Disk Map."),
    QT_TRANSLATE_NOOP("Kit", "Explore ~/Library on the Disk Map"),
    QT_TRANSLATE_NOOP("Kit", "iPhone and iPad backups"),
    QT_TRANSLATE_NOOP("Kit",
                      "Local device backups made by Finder. Delete old ones in Finder › your device › "
                      "Manage Backups."),
    QT_TRANSLATE_NOOP("Kit", "Finder › device › Manage Backups"),
    QT_TRANSLATE_NOOP("Kit", "Virtual machine disks"),
    QT_TRANSLATE_NOOP(
        "Kit",
        "Docker, Colima, OrbStack, Podman, Android emulators and other VMs store whole disks as "
        "single big files."),
    // The parts of System Data on Linux: titles, details, hints and notes.
    QT_TRANSLATE_NOOP("Kit", "System caches"),
    QT_TRANSLATE_NOOP("Kit",
                      "Packages the package manager downloaded and other caches the system keeps in "
                      "/var/cache. They are fetched or rebuilt when needed."),
    QT_TRANSLATE_NOOP("Kit", "Clear it with your package manager's clean command"),
    QT_TRANSLATE_NOOP("Kit", "Logs and the journal"),
    QT_TRANSLATE_NOOP("Kit",
                      "System logs and the systemd journal in /var/log. The journal limits its own size; you "
                      "can shrink it now."),
    QT_TRANSLATE_NOOP("Kit", "Crash reports and core dumps"),
    QT_TRANSLATE_NOOP("Kit",
                      "Memory images and reports saved when programs crashed, in /var/lib/systemd/coredump "
                      "and /var/crash. coredumpctl list shows which programs they came from."),
    QT_TRANSLATE_NOOP("Kit", "Temporary files"),
    QT_TRANSLATE_NOOP("Kit",
                      "Files programs left in /tmp and /var/tmp. The system empties /tmp when it starts and "
                      "removes old files from /var/tmp after a while."),
    QT_TRANSLATE_NOOP("Kit", "Swap"),
    QT_TRANSLATE_NOOP("Kit",
                      "Swap files on the scanned disk: space the system sets aside to move memory out of RAM "
                      "when it runs short. It stays taken whether it is in use or not."),
    QT_TRANSLATE_NOOP("Kit", "%1 in use"),
    QT_TRANSLATE_NOOP("Kit", "Not in use right now"),
    QT_TRANSLATE_NOOP("Kit", "Flatpak runtimes"),
    QT_TRANSLATE_NOOP("Kit",
                      "Apps and the runtimes they share, installed with Flatpak for everyone in "
                      "/var/lib/flatpak. Runtimes no app uses any more can go."),
    QT_TRANSLATE_NOOP("Kit", "Snap revisions"),
    QT_TRANSLATE_NOOP("Kit",
                      "Snap packages in /var/lib/snapd. After an update Snap keeps the previous revision of "
                      "each package, disabled."),
    QT_TRANSLATE_NOOP("Kit", "Containers and VMs"),
    QT_TRANSLATE_NOOP("Kit",
                      "Images, containers and volumes of Docker and Podman, and the disks of libvirt "
                      "machines, kept for the whole system in /var/lib."),
    QT_TRANSLATE_NOOP("Kit", "Kernels and modules"),
    QT_TRANSLATE_NOOP("Kit",
                      "Installed Linux kernels in /boot and their modules. Keep the running kernel and the "
                      "one before it; older ones can go."),
    QT_TRANSLATE_NOOP("Kit", "Remove old kernels with sudo apt autoremove"),
    QT_TRANSLATE_NOOP("Kit", "Remove old kernels with sudo dnf remove --oldinstallonly"),
    QT_TRANSLATE_NOOP("Kit", "Remove kernel packages you no longer boot with sudo pacman -R"),
    QT_TRANSLATE_NOOP("Kit", "Remove old kernels with your package manager"),
    QT_TRANSLATE_NOOP("Kit", "Other system files"),
    QT_TRANSLATE_NOOP(
        "Kit",
        "Programs and libraries in /usr, software in /opt and everything else outside your home "
        "folder that no part above names."),
    QT_TRANSLATE_NOOP("Kit", "Reserved for root"),
    QT_TRANSLATE_NOOP("Kit",
                      "Blocks the file system keeps back for the administrator, so the system still works "
                      "when the disk is full. They are neither used nor free for you; tune2fs -m sets how "
                      "many."),
    QT_TRANSLATE_NOOP("Kit", "Held back from you"),
    QT_TRANSLATE_NOOP("Kit",
                      "Free blocks of the file system you can't write to, more than the usable size of the "
                      "disk: not the usual reserve for root but a limit set for this machine, such as a "
                      "quota. They are neither used nor free for you."),
    QT_TRANSLATE_NOOP("Kit", "Needs administrator rights to measure"),
    QT_TRANSLATE_NOOP("Kit", "Part of it needs administrator rights to measure"),
};

}  // namespace

std::span<const char* const> kitTexts() {
    return kTexts;
}

}  // namespace corvalen
