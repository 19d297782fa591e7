#include "services/tools_store.h"

namespace corvalen {

struct ToolsStore::ProgressRelay {};
struct ToolsStore::SearchResult {};

ToolsStore::ToolsStore(Services services, QObject* parent)
    : ToolsStore(std::move(services), Seams{}, parent) {}

ToolsStore::ToolsStore(Services services, Seams seams, QObject* parent)
    : QObject(parent),
      services_(std::move(services)),
      seams_(std::move(seams)),
      home_(services_.home()),
      store_(services_.store()),
      appsHome_(home_) {}

ToolsStore::~ToolsStore() = default;

void ToolsStore::setDuplicateScope(DuplicateScope scope) {
    duplicateScope_ = std::move(scope);
}
void ToolsStore::setAppsHome(std::string home) {
    appsHome_ = std::move(home);
}
void ToolsStore::setAppsTab(AppsTab tab) {
    appsTab_ = tab;
}
void ToolsStore::setAppsSelected(std::optional<InstalledApp> app) {
    appsSelected_ = std::move(app);
}
void ToolsStore::reset() {}
void ToolsStore::load(Route, std::shared_ptr<const ScanReport>, std::vector<CleanupItem>, bool,
                      std::function<void()>) {}
void ToolsStore::findDuplicates(const std::string&, int64_t) {}
void ToolsStore::findDuplicatesInFolder(const QString&, qint64) {}
void ToolsStore::findDuplicates(const std::vector<LargeFile>&) {}
void ToolsStore::stopDuplicates() {}
void ToolsStore::loadApps(bool) {}
void ToolsStore::forgetAppItems(const std::set<std::string>&) {}
void ToolsStore::forgetDuplicates(const std::set<std::string>&) {}

}  // namespace corvalen
