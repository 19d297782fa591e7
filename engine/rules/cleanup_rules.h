// The cleanup rule table for one home folder, the suggestions it makes from a scanned tree, and the
// trash gate that asks whether a path on the live disk is still such a suggestion.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "model/disk_node.h"
#include "rules/cleanup_item.h"
#include "rules/tool_snapshot.h"
#include "scanning/linked_files.h"
#include "scanning/project_rules.h"

namespace corvalen {

class CleanupRules {
  public:
    static constexpr int64_t kDefaultMinSize = 524'288;  // 512 KiB

    // Which store's model folders a row matches (ModelStores decides what a model is).
    enum class ModelFolder : uint8_t { none, huggingFace, lmStudio };

    // One row of the table. `pattern` is home + a suffix; a component that is exactly "*" stands for any
    // one name. A path whose last component is in `skip` is not matched by the row.
    struct Rule {
        std::string pattern;
        CleanupCategory category = CleanupCategory::other;
        std::string title;
        Safety safety = Safety::safe;
        std::string detail;
        std::optional<std::string> command;
        bool trashable = true;
        std::set<std::string> skip;
        bool tidyDerivedData = false;   // drop Xcode's "-" + 28-letter hash from the name in the title
        bool huggingFaceNames = false;  // name a Hugging Face cache folder by its repository in the title
        // A match is suggested only when the model stores' rule finds a model there, on the live disk.
        ModelFolder modelFolder = ModelFolder::none;
        int64_t minSize = kDefaultMinSize;
        bool operator==(const Rule&) const = default;
    };

    // What a kind of project build output is called and how it is judged.
    struct ProjectKind {
        CleanupCategory category = CleanupCategory::other;
        std::string title;
        Safety safety = Safety::safe;
        std::string detail;
        bool operator==(const ProjectKind&) const = default;
    };

    // A node of the tree and the absolute path at which it stands. Points into the tree it came from.
    struct Match {
        std::string path;
        const DiskNode* node = nullptr;
    };

    // `home` is the user's home folder, absolute, without a trailing "/".
    explicit CleanupRules(std::string home);

    std::string home;

    // The 82 rows for `home`: 46 fixed rows, then six rows for each of six code editors. Built afresh on
    // every call; read it once. Any thread.
    std::vector<Rule> rules() const;

    // One entry for every ProjectJunkKind; built once per process. Any thread.
    static const std::map<ProjectJunkKind, ProjectKind>& projectKinds();

    // The scan's suggestions from the tree (its root stands for "/"), the project build output the walk
    // found and what the tool probes reported: every path at most once (the first candidate of at least
    // 512 KiB wins), sorted largest first with equal sizes in the order they were made. With `links` (the
    // scan's hard-linked files), an item found in the tree or by the walk is as big as what moving it frees:
    // a file with a link outside it does not count, and the row minimums apply to that size. Reads the
    // disk only for the model folders of the Hugging Face and LM Studio rows, which are suggested only when
    // they hold a model as the AI Models page counts one (ModelStores). Any thread.
    std::vector<CleanupItem> items(const DiskNode& tree, const std::vector<ProjectJunk>& projectJunk,
                                   const ToolSnapshot& tools, const LinkedFiles* links = nullptr) const;

    // Whether the absolute path has the shape of a trashable suggestion of these rules, judged on the live
    // disk (it lists the path's parent folder and tests for one file), not on a report. Sizes do not
    // matter. Never throws; any thread.
    bool recognizes(std::string_view path) const;

    // The matches of a pattern in the tree whose root stands for "/", in children order; `smaller` nodes
    // are never matched. Pure; any thread.
    static std::vector<Match> expand(const DiskNode& root, std::string_view pattern);

    // One match per child of `node` that is not a `smaller` node, at the join of `path` and its name.
    static std::vector<Match> children(const DiskNode& node, std::string_view path);

    // The entries of every "worktrees" folder directly inside ".claude", ".codex" or ".cursor", searched
    // through folders at most nine levels below the home folder. `homeNode` is the tree's node for
    // `home`. Pure; any thread.
    std::vector<Match> agentWorktrees(const DiskNode& homeNode) const;
    static std::vector<Match> agentWorktrees(const DiskNode& homeNode, std::string_view homePath);

  private:
    // The freedesktop Trash folder (where ".Trash" of the home folder stands on this platform).
    std::string trashFolder_;
};

// The repository a Hugging Face cache folder holds: "models--owner--name" gives "owner/name", and so do
// "datasets--" and "spaces--" folders; any other name stays as it is.
std::string huggingFaceName(std::string_view folder);

}  // namespace corvalen
