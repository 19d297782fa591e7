// What a move to the Trash or an Undo asks of the tools store's inventories, which were read from the disk
// as it was: the AI models are measured again when a part of one moved or came back, and a duplicate search
// that could not see a copy in the Trash runs again once an Undo puts that copy back. GUI thread.
#pragma once

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "model/report_rows.h"
#include "scanning/cancel_token.h"

namespace corvalen {

class ScanController;
class ToolsStore;
class TrashCoordinator;

class InventoryFollowUp final : public QObject {
    Q_OBJECT
  public:
    // The report's large files as the pages show them (those an Undo put back included, the hidden ones left
    // out), or none without a report.
    using ShownLargeFiles = std::function<std::optional<std::vector<LargeFile>>()>;

    // The controllers outlive this object. `home`: where the AI model stores are.
    InventoryFollowUp(ToolsStore* tools, TrashCoordinator* trash, ScanController* scanner, std::string home,
                      ShownLargeFiles shownLargeFiles, QObject* parent = nullptr);

    // Starts a duplicate search of `folder` for files of at least `minimum` bytes, or of the shown large
    // files when there is no folder.
    void findDuplicates(const std::optional<std::string>& folder, int64_t minimum);

    // Measures the AI models again when one of `paths` (moved, or put back when `restored`) changed what the
    // listed models hold, or comes back to where the inventory looks while the listing lacks it: only the
    // disk can tell by how much.
    void remeasureModels(const std::vector<std::string>& paths, bool restored);
    // An Undo put `paths` back: when the duplicate search shown (or under way) started while one was in the
    // Trash, within its scope (`listedLargeFiles` for the large files' scope), the search runs again over
    // the same scope (after the one under way).
    void searchDuplicatesAgain(const std::vector<std::string>& paths,
                               const std::vector<LargeFile>& listedLargeFiles);

  private:
    // Searches the scope of the duplicates shown again.
    void findDuplicatesAgain();

    ToolsStore* tools_;
    TrashCoordinator* trash_;
    ScanController* scanner_;
    std::string home_;
    ShownLargeFiles shownLargeFiles_;
    // What was in the Trash as the newest duplicate search started; the token of a search under way that an
    // Undo wants made again once it ends.
    std::set<std::string> awayAtDuplicateSearch_;
    std::shared_ptr<CancelToken> searchAgainAfter_;
};

}  // namespace corvalen
