#include "services/inventory_follow_up.h"

#include <algorithm>
#include <utility>

#include "route.h"
#include "rules/model_stores.h"
#include "services/scan_controller.h"
#include "services/tools_store.h"
#include "services/trash_coordinator.h"
#include "support/paths.h"

namespace corvalen {

InventoryFollowUp::InventoryFollowUp(ToolsStore* tools, TrashCoordinator* trash, ScanController* scanner,
                                     std::string home, ShownLargeFiles shownLargeFiles, QObject* parent)
    : QObject(parent),
      tools_(tools),
      trash_(trash),
      scanner_(scanner),
      home_(std::move(home)),
      shownLargeFiles_(std::move(shownLargeFiles)) {
    // Queued: the store ends a search only after telling that it ended.
    connect(
        tools_, &ToolsStore::duplicateProgressChanged, this,
        [this] {
            if (tools_->isSearchingDuplicates() || !searchAgainAfter_) return;
            const std::shared_ptr<CancelToken> ended = std::exchange(searchAgainAfter_, nullptr);
            if (!ended->isCancelled() && tools_->duplicateGroups()) findDuplicatesAgain();
        },
        Qt::QueuedConnection);
}

void InventoryFollowUp::findDuplicates(const std::optional<std::string>& folder, int64_t minimum) {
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
    if (std::optional<std::vector<LargeFile>> files = shownLargeFiles_())
        tools_->findDuplicates(std::move(*files));
}

void InventoryFollowUp::searchDuplicatesAgain(const std::vector<std::string>& paths,
                                              const std::vector<LargeFile>& listedLargeFiles) {
    const ToolsStore::DuplicateScope scope = tools_->duplicateScope();
    const auto inScope = [&](const std::string& path) {
        if (scope.isFolder()) return isSameOrInside(path, scope.folder) || isSameOrInside(scope.folder, path);
        return std::ranges::any_of(listedLargeFiles,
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

void InventoryFollowUp::findDuplicatesAgain() {
    const ToolsStore::DuplicateScope scope = tools_->duplicateScope();
    findDuplicates(scope.isFolder() ? std::optional<std::string>(scope.folder) : std::nullopt, scope.minimum);
}

void InventoryFollowUp::remeasureModels(const std::vector<std::string>& paths, bool restored) {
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
    // The models' listing takes no suggestions.
    if (changed) tools_->load(Route::aiModels, scanner_->report(), {}, true);
}

}  // namespace corvalen
