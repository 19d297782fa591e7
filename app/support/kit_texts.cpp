/*
 * Holds the English source texts of the "Kit" translation context in one constant table and hands
 * out a read-only view of it. The macros around the entries do nothing at run time: they let Qt's
 * extraction tool find each literal and leave the untranslated text in the array. The table
 * therefore has two uses, as input for the translation files and as a list the program can walk
 * through kitTexts. Nothing is translated here, and nothing changes after the program starts.
 */
#include "support/kit_texts.h"

#include <QtGlobal>

namespace corvalen {

namespace {

// Each entry is a lookup key as well as a text, so a change to one dash, full stop or capital
// makes a new key, and Qt shows English until that key is translated. "Go build cache" and "Go
// build cache." are two keys, a title and its explanation. Literals split over several lines join
// into one key, so the space at a break belongs to it. A text used in several groups stands once,
// as the notes on "Other" and "Caches" say. Numbered markers stand for inserted values and must
// survive translation: with 91, "%1% full" reads "91% full", the second percent sign being
// literal.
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
    QT_TRANSLATE_NOOP("Kit", "Path too long to move to the Trash"),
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
    QT_TRANSLATE_NOOP("Kit", "Changed while moving — left in place. Rescan and try again."),
    QT_TRANSLATE_NOOP("Kit",
                      "Changed while moving and couldn't be put back — it's in the Trash. Use Finder's Put "
                      "Back if needed."),
    QT_TRANSLATE_NOOP("Kit", "Not moved — the Undo journal can't be read"),
    QT_TRANSLATE_NOOP("Kit", "Not moved — couldn't record it for Undo (%1)"),
    QT_TRANSLATE_NOOP("Kit", "Nothing was put back — the Undo journal in %1 can't be changed (%2)"),
    QT_TRANSLATE_NOOP("Kit",
                      "Not moved — another Corvalen is changing the Undo journal. Try again in a moment."),
    QT_TRANSLATE_NOOP(
        "Kit",
        "Nothing was put back — another Corvalen is changing the Undo journal. Try again in a moment."),
    // Record files that are there but cannot be read, with what to do.
    QT_TRANSLATE_NOOP(
        "Kit",
        "The Undo journal %1 can't be read, so nothing can be moved to the Trash or put back. Move "
        "the file out of the data folder to start a new journal; the items it lists stay in the "
        "Trash."),
    QT_TRANSLATE_NOOP(
        "Kit",
        "The scan history %1 can't be read, so scans aren't added to it. Move the file out of the "
        "data folder to start a new history."),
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
    QT_TRANSLATE_NOOP("Kit", "macOS frees this by itself"),
    // Cleanup suggestions: titles and explanations. The name a title ends in after "·" (a project's, a
    // cache's, a model's) is the user's and stays as it is.
    QT_TRANSLATE_NOOP("Kit", "DerivedData · %1"),
    QT_TRANSLATE_NOOP(
        "Kit", "Build products and indexes for one Xcode project. Xcode rebuilds them on the next build."),
    QT_TRANSLATE_NOOP("Kit", "iOS Device Support · %1"),
    QT_TRANSLATE_NOOP(
        "Kit",
        "Debug symbols copied from a connected iPhone/iPad. Copied again when you plug in a device "
        "on this OS version."),
    QT_TRANSLATE_NOOP("Kit", "watchOS Device Support · %1"),
    QT_TRANSLATE_NOOP("Kit", "Debug symbols copied from a paired Apple Watch."),
    QT_TRANSLATE_NOOP("Kit", "macOS Device Support · %1"),
    QT_TRANSLATE_NOOP("Kit", "Debug symbols for remote Mac debugging."),
    QT_TRANSLATE_NOOP("Kit", "Archives · %1"),
    QT_TRANSLATE_NOOP("Kit",
                      "Builds you archived for distribution. Keep recent ones if you need their dSYMs to "
                      "symbolicate crashes."),
    QT_TRANSLATE_NOOP("Kit", "SwiftUI preview simulators"),
    QT_TRANSLATE_NOOP("Kit", "Simulators Xcode creates for SwiftUI previews. Recreated automatically."),
    QT_TRANSLATE_NOOP("Kit", "Documentation cache"),
    QT_TRANSLATE_NOOP("Kit", "Downloaded developer documentation."),
    QT_TRANSLATE_NOOP("Kit", "Xcode Products"),
    QT_TRANSLATE_NOOP("Kit", "Leftover build products."),
    QT_TRANSLATE_NOOP("Kit", "XCTest clone simulators"),
    QT_TRANSLATE_NOOP("Kit", "Simulator clones from parallel UI tests. Recreated when tests run."),
    QT_TRANSLATE_NOOP("Kit", "Simulator caches"),
    QT_TRANSLATE_NOOP("Kit", "Runtime caches for the iOS Simulator. Rebuilt automatically."),
    QT_TRANSLATE_NOOP("Kit", "npm cache"),
    QT_TRANSLATE_NOOP("Kit", "Downloaded npm packages. npm downloads them again on demand."),
    QT_TRANSLATE_NOOP("Kit", "pnpm store"),
    QT_TRANSLATE_NOOP("Kit", "Global pnpm package store."),
    QT_TRANSLATE_NOOP("Kit", "Bun cache"),
    QT_TRANSLATE_NOOP("Kit", "Downloaded Bun packages."),
    QT_TRANSLATE_NOOP("Kit", "Yarn cache"),
    QT_TRANSLATE_NOOP("Kit", "Downloaded Yarn packages."),
    QT_TRANSLATE_NOOP("Kit", "Playwright browsers"),
    QT_TRANSLATE_NOOP("Kit",
                      "Browsers downloaded for Playwright tests. `npx playwright install` brings them back."),
    QT_TRANSLATE_NOOP("Kit", "Homebrew downloads"),
    QT_TRANSLATE_NOOP("Kit", "Bottles and source archives Homebrew already installed."),
    QT_TRANSLATE_NOOP("Kit", "CocoaPods cache"),
    QT_TRANSLATE_NOOP("Kit", "Downloaded pods."),
    QT_TRANSLATE_NOOP("Kit", "SwiftPM cache"),
    QT_TRANSLATE_NOOP("Kit", "Downloaded Swift packages."),
    QT_TRANSLATE_NOOP("Kit", "Go build cache"),
    QT_TRANSLATE_NOOP("Kit", "Go build cache."),
    QT_TRANSLATE_NOOP("Kit", "Go module cache"),
    QT_TRANSLATE_NOOP("Kit", "Downloaded Go modules."),
    QT_TRANSLATE_NOOP("Kit", "Gradle caches"),
    QT_TRANSLATE_NOOP("Kit", "Downloaded dependencies and build caches for Gradle / Android."),
    QT_TRANSLATE_NOOP("Kit", "Gradle distributions"),
    QT_TRANSLATE_NOOP("Kit", "Gradle versions downloaded by wrapper scripts."),
    QT_TRANSLATE_NOOP("Kit", "Maven repository"),
    QT_TRANSLATE_NOOP("Kit", "Downloaded Maven dependencies."),
    QT_TRANSLATE_NOOP("Kit", "Cargo registry"),
    QT_TRANSLATE_NOOP("Kit", "Downloaded Rust crates."),
    QT_TRANSLATE_NOOP("Kit", "pip cache"),
    QT_TRANSLATE_NOOP("Kit", "Downloaded Python wheels."),
    QT_TRANSLATE_NOOP("Kit", "uv cache"),
    QT_TRANSLATE_NOOP("Kit", "Packages cached by uv."),
    QT_TRANSLATE_NOOP("Kit", "Conda package cache"),
    QT_TRANSLATE_NOOP("Kit", "Downloaded conda packages."),
    QT_TRANSLATE_NOOP("Kit", "Hugging Face · %1"),
    QT_TRANSLATE_NOOP(
        "Kit", "A model or dataset downloaded by transformers / diffusers. Downloaded again on next use."),
    QT_TRANSLATE_NOOP("Kit", "LM Studio · %1"),
    QT_TRANSLATE_NOOP("Kit", "A local LLM downloaded in LM Studio."),
    QT_TRANSLATE_NOOP("Kit", "PyTorch hub cache"),
    QT_TRANSLATE_NOOP("Kit", "Model weights cached by torch.hub."),
    QT_TRANSLATE_NOOP("Kit", "Colima / Docker VM"),
    QT_TRANSLATE_NOOP(
        "Kit",
        "The Linux VM disk that runs your containers. The command removes unused images and stopped "
        "containers; it keeps volumes (your databases) unless you add --volumes yourself."),
    QT_TRANSLATE_NOOP("Kit", "Docker Desktop disk"),
    QT_TRANSLATE_NOOP("Kit",
                      "Docker Desktop's VM disk. Prune unused images (volumes are kept), then shrink it in "
                      "Docker › Settings › Resources."),
    QT_TRANSLATE_NOOP("Kit", "OrbStack disk"),
    QT_TRANSLATE_NOOP(
        "Kit",
        "OrbStack's Linux disk with your containers, images and machines. OrbStack gives freed "
        "space back to macOS by itself; the command removes unused images and stopped containers "
        "(volumes are kept)."),
    QT_TRANSLATE_NOOP("Kit", "Podman machine disks"),
    QT_TRANSLATE_NOOP(
        "Kit",
        "The Linux VM disks Podman runs containers in. The command removes unused images and "
        "stopped containers (volumes are kept); remove a whole machine with podman machine rm."),
    QT_TRANSLATE_NOOP("Kit", "Android emulator · %1"),
    QT_TRANSLATE_NOOP("Kit", "An Android Virtual Device disk with its installed apps and data."),
    QT_TRANSLATE_NOOP("Kit", "Android system images"),
    QT_TRANSLATE_NOOP("Kit",
                      "Emulator OS images. Remove versions you no longer test on in Android Studio › SDK "
                      "Manager."),
    QT_TRANSLATE_NOOP("Kit", "Claude desktop VM"),
    QT_TRANSLATE_NOOP("Kit",
                      "The VM image Claude Desktop uses for sandboxed tasks. Downloaded again when needed."),
    QT_TRANSLATE_NOOP("Kit", "Codex session transcripts"),
    QT_TRANSLATE_NOOP("Kit",
                      "Saved transcripts of past Codex CLI sessions. Only needed to resume or search old "
                      "sessions."),
    QT_TRANSLATE_NOOP("Kit", "App cache · %1"),
    QT_TRANSLATE_NOOP(
        "Kit", "Temporary data an app keeps to load faster. Quit the app first; it rebuilds the cache."),
    QT_TRANSLATE_NOOP("Kit", "Tool cache · %1"),
    QT_TRANSLATE_NOOP("Kit", "Cache folder of a command-line tool."),
    QT_TRANSLATE_NOOP("Kit", "Sandboxed app cache · %1"),
    QT_TRANSLATE_NOOP("Kit", "Cache inside an App Store app's container. Quit the app first."),
    QT_TRANSLATE_NOOP("Kit", "Diagnostic logs written by apps."),
    // Editors' caches, after the editor's name ("Cursor CachedData"); the folder's own names stay.
    QT_TRANSLATE_NOOP("Kit", "%1 Cache"),
    QT_TRANSLATE_NOOP("Kit", "%1 CachedData"),
    QT_TRANSLATE_NOOP("Kit", "%1 CachedExtensionVSIXs"),
    QT_TRANSLATE_NOOP("Kit", "%1 Code Cache"),
    QT_TRANSLATE_NOOP("Kit", "%1 GPUCache"),
    QT_TRANSLATE_NOOP("Kit", "%1 workspaceStorage"),
    QT_TRANSLATE_NOOP("Kit", "Editor cache, rebuilt automatically."),
    QT_TRANSLATE_NOOP("Kit", "Per-workspace editor state. Old workspaces are safe to remove."),
    // Simulators, local models, agents' worktrees and installers.
    QT_TRANSLATE_NOOP(
        "Kit",
        "A simulator with the apps and data you installed in it. Xcode can create a fresh one any "
        "time."),
    QT_TRANSLATE_NOOP("Kit", "Its runtime is no longer installed — this simulator can't even boot."),
    QT_TRANSLATE_NOOP("Kit", "%1 Simulator runtime"),
    QT_TRANSLATE_NOOP("Kit",
                      "A downloaded Simulator runtime. Keep the one you build against; remove older ones."),
    QT_TRANSLATE_NOOP("Kit", "Ollama · %1"),
    QT_TRANSLATE_NOOP("Kit", "A local model pulled with Ollama. `ollama pull` downloads it again."),
    QT_TRANSLATE_NOOP("Kit", "Worktree · %1"),
    QT_TRANSLATE_NOOP("Kit",
                      "A git worktree an AI coding agent created for a session. Remove it once its branch is "
                      "merged or abandoned, then run `git worktree prune`."),
    QT_TRANSLATE_NOOP("Kit", "An installer you already downloaded."),
    // Projects' dependency and build folders, after the project's name.
    QT_TRANSLATE_NOOP("Kit", "node_modules · %1"),
    QT_TRANSLATE_NOOP("Kit", "Installed npm dependencies. `npm install` restores them."),
    QT_TRANSLATE_NOOP("Kit", "JS build cache · %1"),
    QT_TRANSLATE_NOOP("Kit", "Framework build output (Next.js, Turbo, Vite…). Rebuilt on the next build."),
    QT_TRANSLATE_NOOP("Kit", "Project DerivedData · %1"),
    QT_TRANSLATE_NOOP("Kit", "An Xcode build folder inside a project."),
    QT_TRANSLATE_NOOP("Kit", "SwiftPM .build · %1"),
    QT_TRANSLATE_NOOP("Kit", "Swift Package Manager build folder."),
    QT_TRANSLATE_NOOP("Kit", "CocoaPods Pods · %1"),
    QT_TRANSLATE_NOOP("Kit", "Installed pods. `pod install` restores them."),
    QT_TRANSLATE_NOOP("Kit", "Rust target · %1"),
    QT_TRANSLATE_NOOP("Kit", "Cargo build output. `cargo build` regenerates it."),
    QT_TRANSLATE_NOOP("Kit", "Maven target · %1"),
    QT_TRANSLATE_NOOP("Kit", "Maven build output."),
    QT_TRANSLATE_NOOP("Kit", "Gradle build · %1"),
    QT_TRANSLATE_NOOP("Kit", "Gradle / Android build output."),
    QT_TRANSLATE_NOOP("Kit", "Flutter build · %1"),
    QT_TRANSLATE_NOOP("Kit", "Flutter build output."),
    QT_TRANSLATE_NOOP("Kit", "Project .gradle · %1"),
    QT_TRANSLATE_NOOP("Kit", "Per-project Gradle cache."),
    QT_TRANSLATE_NOOP("Kit", ".dart_tool · %1"),
    QT_TRANSLATE_NOOP("Kit", "Dart / Flutter tool cache. `flutter pub get` restores it."),
    QT_TRANSLATE_NOOP("Kit", "Python tool cache · %1"),
    QT_TRANSLATE_NOOP("Kit", "mypy / pytest / ruff / tox cache."),
    QT_TRANSLATE_NOOP("Kit", "Virtual environment · %1"),
    QT_TRANSLATE_NOOP("Kit", "A Python virtualenv. Recreate it with `pip install -r requirements.txt`."),
    // Connecting an assistant: why it did not happen, a file's path (%1) and the fault (%2) put in.
    QT_TRANSLATE_NOOP("Kit", "Couldn't read %1 — %2. Add the entry by hand — use Copy."),
    QT_TRANSLATE_NOOP("Kit", "%1 %2. Add the entry by hand — use Copy."),
    QT_TRANSLATE_NOOP("Kit", "Couldn't write %1 — %2."),
    QT_TRANSLATE_NOOP("Kit",
                      "Corvalen's location %1 isn't UTF-8 text, so it can't be written into an assistant's "
                      "settings. Move Corvalen to a folder whose name is UTF-8 text."),
    QT_TRANSLATE_NOOP("Kit", "%1 changed while Corvalen was editing it. Try again."),
    QT_TRANSLATE_NOOP("Kit", "The claude command wasn't found. Copy the command and run it in Terminal."),
    QT_TRANSLATE_NOOP("Kit", "%1 didn't succeed. Copy the command and run it in Terminal."),
    QT_TRANSLATE_NOOP("Kit", "it isn't valid JSON"),
    QT_TRANSLATE_NOOP("Kit", "it isn't UTF-8 text"),
    QT_TRANSLATE_NOOP("Kit", "it isn't valid TOML"),
    QT_TRANSLATE_NOOP("Kit", "it's a folder"),
    QT_TRANSLATE_NOOP("Kit", "it's a FIFO"),
    QT_TRANSLATE_NOOP("Kit", "it's a device"),
    QT_TRANSLATE_NOOP("Kit", "it's a socket"),
    QT_TRANSLATE_NOOP("Kit", "it isn't a regular file"),
    QT_TRANSLATE_NOOP("Kit", "it's larger than 64 MiB"),
    QT_TRANSLATE_NOOP("Kit", "it's a link that loops"),
    QT_TRANSLATE_NOOP("Kit", "it's a link to a missing file"),
    QT_TRANSLATE_NOOP("Kit", "permission denied"),
    QT_TRANSLATE_NOOP("Kit", "has comments, and rewriting it would drop them"),
    QT_TRANSLATE_NOOP("Kit", "is read-only, and Corvalen leaves protected files alone"),
    QT_TRANSLATE_NOOP("Kit", "its extended attributes can't be kept"),
    QT_TRANSLATE_NOOP("Kit", "has a key twice, and rewriting it would keep only one"),
    QT_TRANSLATE_NOOP("Kit", "has %1 that isn't an object, and rewriting it would replace it"),
    QT_TRANSLATE_NOOP("Kit", "has a Corvalen marker without its pair, so it was edited by hand"),
    QT_TRANSLATE_NOOP("Kit", "sets its MCP servers with dotted keys or an inline table"),
    QT_TRANSLATE_NOOP("Kit", "would hold the mcp_servers.corvalen table twice"),
    QT_TRANSLATE_NOOP("Kit", "has other hard links, and rewriting it would separate them"),
    QT_TRANSLATE_NOOP("Kit", "%1 is a file, not a folder"),
    // Why a scan could not run: the data folder, its lock (a path and the system's own description).
    QT_TRANSLATE_NOOP("Kit", "Can't create the Corvalen data folder %1: %2"),
    QT_TRANSLATE_NOOP("Kit", "The Corvalen data folder is a symbolic link: %1"),
    QT_TRANSLATE_NOOP("Kit", "The Corvalen data folder isn't a folder: %1"),
    QT_TRANSLATE_NOOP("Kit", "The Corvalen data folder isn't owned by you: %1"),
    QT_TRANSLATE_NOOP("Kit", "Can't write to the Corvalen data folder %1: %2"),
    QT_TRANSLATE_NOOP("Kit", "Can't open %1: %2"),
    QT_TRANSLATE_NOOP("Kit", "Can't lock %1: %2"),
    QT_TRANSLATE_NOOP("Kit", "The scan failed for an unknown reason."),
};

}  // namespace

// The view stays valid for the whole run, because the array and its literals have static storage,
// and threads can read it at the same time since nothing writes to it. Callers get the keys in
// table order, patterns with their %1 markers unfilled. Patterns can overlap: "Cursor Code Cache"
// fits "%1 Code Cache" with "Cursor" and also "%1 Cache" with "Cursor Code", so code that matches
// finished texts against this list has to decide which pattern wins and can't rely on a single
// fit.
std::span<const char* const> kitTexts() {
    // The span takes its length from the array's type, so an added entry is included without a
    // count to update, and there is no null pointer at the end to stop at. Callers must loop by
    // the span's size.
    return kTexts;
}

}  // namespace corvalen
