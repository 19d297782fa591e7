// Apps for the Apps page's tests and pictures: an AppImage in the fixture home with the desktop entry its
// integration wrote and what it left in ~/.config, ~/.cache and ~/.local/share; inventory calls that read
// only the fixture's folders (no system place of this machine); and made-up listings (apps of every
// source, leftover groups of removed apps) for the pictures.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fixtures/temp_dir.h"
#include "services/tools_store.h"
#include "tools/app_uninstaller.h"
#include "tools/linux_apps.h"

namespace corvalen::testing::apps_home {

// Relative to the home folder.
inline constexpr const char* kTessel = "Applications/Tessel-2.4.1-x86_64.AppImage";
inline constexpr const char* kTesselEntry = ".local/share/applications/org.example.tessel.desktop";
inline constexpr const char* kTesselConfig = ".config/org.example.tessel";
inline constexpr const char* kTesselCache = ".cache/org.example.tessel";
inline constexpr const char* kTesselData = ".local/share/Tessel";  // by name, may hold documents: not ticked

inline void addTessel(const std::string& home) {
    const std::string app = home + "/" + kTessel;
    writeFileOfSize(app, 300'000);
    writeFile(home + "/" + kTesselEntry, "[Desktop Entry]\nType=Application\nName=Tessel\nExec=\"" + app +
                                             "\" %U\nIcon=org.example.tessel\nX-AppImage-Version=2.4.1\n");
    writeFileOfSize(home + "/" + kTesselConfig + "/settings.json", 30'000);
    writeFileOfSize(home + "/" + kTesselCache + "/blobs/1", 20'000);
    writeFileOfSize(home + "/" + kTesselData + "/notes.md", 50'000);
}

// The inventory's calls over the home alone: the system places are an empty folder beside it.
inline void readHomeOnly(ToolsStore::Seams& seams, const std::string& empty) {
    AppUninstaller::Roots roots;
    roots.applications = empty + "/Applications";
    roots.system = empty;
    seams.installedApps = [roots](const std::string& home) {
        return AppUninstaller::installedApps(home, false, roots);
    };
    seams.measure = [roots](const std::vector<InstalledApp>& apps) {
        return AppUninstaller::measure(apps, roots);
    };
    seams.orphans = [roots](const std::string& home, const std::vector<InstalledApp>& installed,
                            int quietDays, double now) {
        return AppUninstaller::orphans(home, installed, quietDays, now, AppUninstaller::launchServicesKnows,
                                       roots);
    };
}

inline InstalledApp app(std::string name, std::string path, std::string id,
                        std::optional<std::string> version = {}, std::optional<double> lastUsed = {},
                        std::optional<std::string> refusal = {}, AppSource source = AppSource::appImage) {
    InstalledApp app;
    app.name = std::move(name);
    app.path = std::move(path);
    app.bundleID = std::move(id);
    app.version = std::move(version);
    app.lastUsed = lastUsed;
    app.refusal = std::move(refusal);
    app.source = source;
    return app;
}

inline AppLeftover leftover(std::string path, LeftoverKind kind, int64_t size, bool byName = false,
                            bool documents = false) {
    AppLeftover item;
    item.path = std::move(path);
    item.kind = kind;
    item.size = size;
    item.matchedByName = byName;
    item.mayHoldDocuments = documents;
    return item;
}

// A group of an app's leftovers; `id` as its folders spell it, grouped in lower case as the engine does.
inline OrphanGroup group(std::string id, std::vector<AppLeftover> items, double lastModified) {
    OrphanGroup group;
    group.bundleID = id;
    for (char& c : group.bundleID)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (group.bundleID != id) group.spelledID = std::move(id);
    group.leftovers = std::move(items);
    group.lastModified = lastModified;
    return group;
}

}  // namespace corvalen::testing::apps_home
