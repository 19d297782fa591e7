/*
 * Turns a scanned disk tree, project junk and a snapshot of developer tools into cleanup
 * suggestions, and decides whether a single path is of a kind that may be cleaned up. Patterns
 * come from fixed rows and generated editor rows, all placed under the home folder. items() passes
 * its sources through one collector that drops small holdings, keeps the first suggestion for a
 * path and sorts by size, so the order of the sources matters. recognizes() starts from a path
 * alone but uses the same pattern table and name checks, so changing a row affects both.
 */
#include "rules/cleanup_rules.h"

#include "support/saturating.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <unordered_set>

#include "platform/home.h"
#include "rules/model_stores.h"
#include "rules/shell_quote.h"
#include "support/paths.h"

namespace corvalen {

namespace {

using C = CleanupCategory;
constexpr Safety kSafe = Safety::safe;
constexpr Safety kReview = Safety::review;
// A middle dot between spaces, as in "node_modules · site".
constexpr std::string_view kDot = " \u00b7 ";
// Appended to the home folder by both items() and recognizes(), so a suggested simulator is
// checked against the same parent folder.
constexpr std::string_view kDevices = "/Library/Developer/CoreSimulator/Devices";

struct Row {
    // Starts with "/" and is appended to the home folder as it stands. A "*" stands for exactly
    // one whole path component, not for part of a name.
    const char* suffix;
    C category;
    const char* title;
    Safety safety;
    const char* detail;
    // Null means there is no command. Rows are filled by position, so one that sets only
    // `trashable` has to spell out nullptr here first.
    const char* command = nullptr;
    // False makes recognizes() pass over the row, while items() still suggests its path, marked as
    // not trashable.
    bool trashable = true;
};

// The fixed rows in their order: specific rows come before the general "/Library/Caches/*" and
// "/.cache/*" rows, because the first suggestion for a path wins.
const Row kFixedRows[] = {
    {"/Library/Developer/Xcode/DerivedData/*", C::xcode, "DerivedData", kSafe,
     "Build products and indexes for one Xcode project. Xcode rebuilds them on the next build."},
    {"/Library/Developer/Xcode/iOS DeviceSupport/*", C::xcode, "iOS Device Support", kSafe,
     "Debug symbols copied from a connected iPhone/iPad. Copied again when you plug in a device on this OS "
     "version."},
    {"/Library/Developer/Xcode/watchOS DeviceSupport/*", C::xcode, "watchOS Device Support", kSafe,
     "Debug symbols copied from a paired Apple Watch."},
    {"/Library/Developer/Xcode/macOS DeviceSupport/*", C::xcode, "macOS Device Support", kSafe,
     "Debug symbols for remote Mac debugging."},
    {"/Library/Developer/Xcode/Archives/*", C::xcode, "Archives", kReview,
     "Builds you archived for distribution. Keep recent ones if you need their dSYMs to symbolicate "
     "crashes."},
    {"/Library/Developer/Xcode/UserData/Previews", C::xcode, "SwiftUI preview simulators", kSafe,
     "Simulators Xcode creates for SwiftUI previews. Recreated automatically."},
    {"/Library/Developer/Xcode/DocumentationCache", C::xcode, "Documentation cache", kSafe,
     "Downloaded developer documentation."},
    {"/Library/Developer/Xcode/Products", C::xcode, "Xcode Products", kSafe, "Leftover build products."},
    {"/Library/Developer/XCTestDevices", C::simulators, "XCTest clone simulators", kSafe,
     "Simulator clones from parallel UI tests. Recreated when tests run."},
    {"/Library/Developer/CoreSimulator/Caches", C::simulators, "Simulator caches", kSafe,
     "Runtime caches for the iOS Simulator. Rebuilt automatically."},
    {"/.npm/_cacache", C::packageCaches, "npm cache", kSafe,
     "Downloaded npm packages. npm downloads them again on demand.", "npm cache clean --force"},
    {"/Library/pnpm/store", C::packageCaches, "pnpm store", kSafe, "Global pnpm package store.",
     "pnpm store prune"},
    {"/.pnpm-store", C::packageCaches, "pnpm store", kSafe, "Global pnpm package store.", "pnpm store prune"},
    {"/.bun/install/cache", C::packageCaches, "Bun cache", kSafe, "Downloaded Bun packages.",
     "bun pm cache rm"},
    {"/.yarn/berry/cache", C::packageCaches, "Yarn cache", kSafe, "Downloaded Yarn packages.",
     "yarn cache clean"},
    {"/Library/Caches/Yarn", C::packageCaches, "Yarn cache", kSafe, "Downloaded Yarn packages.",
     "yarn cache clean"},
    {"/Library/Caches/ms-playwright", C::packageCaches, "Playwright browsers", kSafe,
     "Browsers downloaded for Playwright tests. `npx playwright install` brings them back."},
    {"/Library/Caches/Homebrew", C::packageCaches, "Homebrew downloads", kSafe,
     "Bottles and source archives Homebrew already installed.", "brew cleanup --prune=all"},
    {"/Library/Caches/CocoaPods", C::packageCaches, "CocoaPods cache", kSafe, "Downloaded pods.",
     "pod cache clean --all"},
    {"/Library/Caches/org.swift.swiftpm", C::packageCaches, "SwiftPM cache", kSafe,
     "Downloaded Swift packages."},
    {"/Library/Caches/go-build", C::packageCaches, "Go build cache", kSafe, "Go build cache.",
     "go clean -cache"},
    {"/go/pkg/mod", C::packageCaches, "Go module cache", kSafe, "Downloaded Go modules.",
     "go clean -modcache"},
    {"/.gradle/caches", C::packageCaches, "Gradle caches", kSafe,
     "Downloaded dependencies and build caches for Gradle / Android."},
    {"/.gradle/wrapper/dists", C::packageCaches, "Gradle distributions", kSafe,
     "Gradle versions downloaded by wrapper scripts."},
    {"/.m2/repository", C::packageCaches, "Maven repository", kSafe, "Downloaded Maven dependencies."},
    {"/.cargo/registry", C::packageCaches, "Cargo registry", kSafe, "Downloaded Rust crates."},
    {"/Library/Caches/pip", C::python, "pip cache", kSafe, "Downloaded Python wheels.", "pip3 cache purge"},
    {"/.cache/pip", C::python, "pip cache", kSafe, "Downloaded Python wheels.", "pip3 cache purge"},
    {"/.cache/uv", C::python, "uv cache", kSafe, "Packages cached by uv.", "uv cache clean"},
    {"/miniconda3/pkgs", C::python, "Conda package cache", kSafe, "Downloaded conda packages.",
     "conda clean --all"},
    {"/anaconda3/pkgs", C::python, "Conda package cache", kSafe, "Downloaded conda packages.",
     "conda clean --all"},
    {"/.cache/huggingface/hub/*", C::aiModels, "Hugging Face", kReview,
     "A model or dataset downloaded by transformers / diffusers. Downloaded again on next use."},
    {"/.lmstudio/models/*/*", C::aiModels, "LM Studio", kReview, "A local LLM downloaded in LM Studio."},
    {"/.cache/torch", C::aiModels, "PyTorch hub cache", kReview, "Model weights cached by torch.hub."},
    {"/.colima", C::containers, "Colima / Docker VM", kReview,
     "The Linux VM disk that runs your containers. The command removes unused images and stopped containers; "
     "it keeps volumes (your databases) unless you add --volumes yourself.",
     "docker system prune -a", false},
    {"/Library/Containers/com.docker.docker", C::containers, "Docker Desktop disk", kReview,
     "Docker Desktop's VM disk. Prune unused images (volumes are kept), then shrink it in Docker \u203a "
     "Settings \u203a Resources.",
     "docker system prune -a", false},
    {"/Library/Group Containers/HUAQ24HBR6.dev.orbstack/data", C::containers, "OrbStack disk", kReview,
     "OrbStack's Linux disk with your containers, images and machines. OrbStack gives freed space back to "
     "macOS by itself; the command removes unused images and stopped containers (volumes are kept).",
     "docker system prune -a", false},
    {"/.local/share/containers/podman/machine", C::containers, "Podman machine disks", kReview,
     "The Linux VM disks Podman runs containers in. The command removes unused images and stopped containers "
     "(volumes are kept); remove a whole machine with podman machine rm.",
     "podman system prune -a", false},
    {"/.android/avd/*", C::containers, "Android emulator", kReview,
     "An Android Virtual Device disk with its installed apps and data."},
    {"/Library/Android/sdk/system-images", C::containers, "Android system images", kReview,
     "Emulator OS images. Remove versions you no longer test on in Android Studio \u203a SDK Manager.",
     nullptr, false},
    {"/Library/Application Support/Claude/vm_bundles", C::containers, "Claude desktop VM", kReview,
     "The VM image Claude Desktop uses for sandboxed tasks. Downloaded again when needed."},
    {"/.codex/sessions", C::agents, "Codex session transcripts", kReview,
     "Saved transcripts of past Codex CLI sessions. Only needed to resume or search old sessions."},
    {"/Library/Caches/*", C::appCaches, "App cache", kSafe,
     "Temporary data an app keeps to load faster. Quit the app first; it rebuilds the cache."},
    {"/.cache/*", C::appCaches, "Tool cache", kSafe, "Cache folder of a command-line tool."},
    {"/Library/Containers/*/Data/Library/Caches", C::appCaches, "Sandboxed app cache", kSafe,
     "Cache inside an App Store app's container. Quit the app first."},
    {"/Library/Logs", C::logs, "Logs", kSafe, "Diagnostic logs written by apps."},
};

// Every editor is combined with every home and folder below: 2 homes, 6 editors and 6 folders make
// 72 rows, placed after the fixed ones.
constexpr const char* kEditors[] = {"Code", "Cursor", "Windsurf", "Antigravity", "Kiro", "Zed"};
// Where the editors keep their caches: the Library on macOS, the XDG config folder on Linux.
constexpr const char* kEditorHomes[] = {"/Library/Application Support/", "/.config/"};
// The last part of a folder ends the title, so "User/workspaceStorage" for "Code" becomes "Code
// workspaceStorage". The mark also selects the detail text in rules().
constexpr std::pair<const char*, Safety> kEditorFolders[] = {
    {"Cache", kSafe},      {"CachedData", kSafe}, {"CachedExtensionVSIXs", kSafe},
    {"Code Cache", kSafe}, {"GPUCache", kSafe},   {"User/workspaceStorage", kReview},
};

// Lower case and without a dot, because isInstaller() lowers the extension before it compares.
constexpr std::string_view kInstallerExtensions[] = {"dmg", "pkg", "iso", "xip", "mpkg"};
// Compared exactly, case included, with the name of the folder directly above "worktrees".
constexpr std::string_view kAgentFolders[] = {".claude", ".codex", ".cursor"};

// Changes A to Z only, whatever the locale, and leaves the bytes of multi-byte characters alone.
std::string asciiLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// The text after the last "." of a name; none for a name that only starts with "." (a hidden file).
std::string_view pathExtension(std::string_view name) {
    size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return {};
    // A name that ends in a dot gives empty text, which matches no installer extension.
    return name.substr(dot + 1);
}

// Goes by the name alone and ignores case: "Tool.PKG" counts, whether it is a file or a folder.
bool isInstaller(std::string_view name) {
    std::string extension = asciiLower(pathExtension(name));
    return std::find(std::begin(kInstallerExtensions), std::end(kInstallerExtensions), extension) !=
           std::end(kInstallerExtensions);
}

bool isAgentFolder(std::string_view name) {
    return std::find(std::begin(kAgentFolders), std::end(kAgentFolders), name) != std::end(kAgentFolders);
}

bool isHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Accepts the 8-4-4-4-12 form in either case: 32 hex digits and 4 dashes, 36 characters in all.
// The dashes therefore fall at indexes 8, 13, 18 and 23.
bool isUUID(std::string_view text) {
    if (text.size() != 36) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? text[i] != '-' : !isHex(text[i])) return false;
    }
    return true;
}

// Line breaks and ASCII control characters; a name holding one would break the copied command line.
bool hasControlOrLineBreak(std::string_view name) {
    // The bytes are read as unsigned on purpose: where char is signed, the bytes of any non-ASCII
    // character would be negative and count as control characters.
    for (unsigned char c : name)
        if (c < 32) return true;
    // These line breaks take several bytes in UTF-8, each of them above 31, so the loop can't
    // catch them.
    return name.find("\u0085") != std::string_view::npos || name.find("\u2028") != std::string_view::npos ||
           name.find("\u2029") != std::string_view::npos;
}

bool isLowercaseLetters(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

std::string titled(std::string_view title, std::string_view name) {
    std::string text(title);
    text += kDot;
    text += name;
    return text;
}

// Whether a match of a model row is a model, by the rule the AI model inventory follows: a hub folder
// without weights (a dataset, a half-finished download) or an LM Studio folder without weight files is none.
bool holdsModel(CleanupRules::ModelFolder folder, const std::string& path) {
    switch (folder) {
        case CleanupRules::ModelFolder::none:
            return true;
        case CleanupRules::ModelFolder::huggingFace:
            return ModelStores::isHuggingFaceModel(path);
        case CleanupRules::ModelFolder::lmStudio:
            return ModelStores::isLMStudioModel(path);
    }
    // Reached only by a value outside the enumerators, which is treated like a row without a model
    // check.
    return true;
}

// The name a wildcard match adds to its row's title.
std::string matchName(const CleanupRules::Rule& rule, std::string_view path) {
    std::string_view name = lastComponent(path);
    if (rule.tidyDerivedData) {
        size_t dash = name.rfind('-');
        if (dash != std::string_view::npos) {
            std::string_view hash = name.substr(dash + 1);
            // Cuts a tail of exactly 28 lowercase letters after the last dash, so "My-App-" plus
            // such a tail becomes "My-App". A plain "My-App" keeps its name, because "App" is not
            // such a tail.
            if (hash.size() == 28 && isLowercaseLetters(hash)) name = name.substr(0, dash);
        }
    }
    if (rule.huggingFaceNames) return huggingFaceName(name);
    if (path.ends_with("/Caches")) {
        auto parts = pathComponents(path);
        // Every sandboxed cache folder is called "Caches", so the container's name is taken
        // instead: in ".../Containers/NAME/Data/Library/Caches" it is the fourth component from
        // the end.
        if (parts.size() >= 4) name = parts[parts.size() - 4];
    }
    return std::string(name);
}

// Collects the suggestions of items(). The first admitted offer for a path wins, so callers offer
// specific sources before general ones. An offer refused for its size doesn't claim its path.
class Admitted {
  public:
    void offer(CleanupItem item) {
        // What it holds decides, shared files included: a tag whose blobs another tag names is still listed.
        int64_t holds = item.size;
        // Saturating, so very large shared files can't overflow the sum and turn it negative,
        // which would drop the item.
        for (const SharedFile& file : item.shared) holds = addingSaturated(holds, file.size);
        if (holds < CleanupRules::kDefaultMinSize) return;
        // The path is copied into the set before the item is moved away on the next line.
        if (!taken_.insert(item.path).second) return;
        items_.push_back(std::move(item));
    }
    // Callable only on an rvalue because it gives the list away; the collector is spent
    // afterwards.
    std::vector<CleanupItem> sorted() && {
        // Largest first. The sort is stable, so items of equal size keep the order in which they
        // were offered. Shared files don't count here, only `size`.
        std::stable_sort(items_.begin(), items_.end(),
                         [](const CleanupItem& a, const CleanupItem& b) { return a.size > b.size; });
        return std::move(items_);
    }

  private:
    std::unordered_set<std::string> taken_;
    std::vector<CleanupItem> items_;
};

// The size is passed separately from the node because it may have been adjusted for hard links, so
// it can differ from what the tree says.
CleanupItem fromRule(const CleanupRules::Rule& rule, std::string path, std::string title, int64_t size,
                     const DiskNode& node) {
    // Filled by position, so a field added to CleanupItem has to be added here at the same place.
    return CleanupItem{
        std::move(path), std::move(title), rule.category,  rule.safety,  size, rule.detail, std::nullopt,
        node.modified,   rule.command,     rule.trashable, std::nullopt, {},   {}};
}

// Walks folders depth first, handing down the parent's name because the test below needs two
// levels at once. Appends to `result` pointers into the tree, which must outlive them.
void visitWorktrees(const DiskNode& node, const std::string& path, std::string_view parentName, int depth,
                    std::vector<CleanupRules::Match>& result) {
    // For "/home/u/app/.claude/worktrees/fix" this holds at "worktrees", whose parent is
    // ".claude", and "fix" is added as a match.
    if (node.name == "worktrees" && isAgentFolder(parentName)) {
        auto entries = CleanupRules::children(node, path);
        result.insert(result.end(), std::make_move_iterator(entries.begin()),
                      std::make_move_iterator(entries.end()));
        // The search ends at this folder, so nothing inside a worktree is reported a second time
        // as a worktree of its own.
        return;
    }
    // Bounds the recursion. The test above comes first, so a fitting "worktrees" folder nine
    // levels below the start is still found, though no deeper folder is visited.
    if (depth > 8) return;
    for (const auto& child : node.children)
        if (child.kind == DiskNode::Kind::folder)
            visitWorktrees(child, joinPath(path, child.name), node.name, depth + 1, result);
}

// Tests for `folder` followed by `rest` without building the joined string. With "/" as rest,
// "/home/u2/x" is not taken to lie in "/home/u". The length test comes first and keeps substr()
// within range.
bool beginsWith(std::string_view path, std::string_view folder, std::string_view rest) {
    return path.size() >= folder.size() + rest.size() && path.starts_with(folder) &&
           path.substr(folder.size()).starts_with(rest);
}

}  // namespace

// The home folder should come without a trailing slash, since what is appended to it starts with
// one. The Trash folder is worked out once, here.
CleanupRules::CleanupRules(std::string home)
    : home(std::move(home)), trashFolder_(platform::dataHome() + "/Trash") {}

// Builds the whole table anew on each call, with the home folder put in front. The order is part
// of the result, since items() lets the first suggestion for a path win.
std::vector<CleanupRules::Rule> CleanupRules::rules() const {
    std::vector<Rule> table;
    table.reserve(std::size(kFixedRows) +
                  std::size(kEditorHomes) * std::size(kEditors) * std::size(kEditorFolders));
    for (const Row& row : kFixedRows) {
        Rule rule;
        rule.pattern = home + row.suffix;
        rule.category = row.category;
        rule.title = row.title;
        rule.safety = row.safety;
        rule.detail = row.detail;
        if (row.command) rule.command = row.command;
        rule.trashable = row.trashable;
        table.push_back(std::move(rule));
    }
    // Adds what a row can't express, matched by the row's own suffix. Changing such a suffix in
    // kFixedRows without changing it here silently loses the extra setting. The editor rows don't
    // exist yet, so they are not affected.
    for (Rule& rule : table) {
        std::string_view suffix = std::string_view(rule.pattern).substr(home.size());
        if (suffix == "/Library/Developer/Xcode/DerivedData/*") rule.tidyDerivedData = true;
        if (suffix == "/.cache/huggingface/hub/*") {
            rule.huggingFaceNames = true;
            rule.modelFolder = ModelFolder::huggingFace;
        }
        if (suffix == "/.lmstudio/models/*/*") rule.modelFolder = ModelFolder::lmStudio;
        // Replaces the rule's default minimum, so session transcripts are suggested only from 200
        // MB upward.
        if (suffix == "/.codex/sessions") rule.minSize = 200 * MB;
        // These folders are covered by more specific rows. For "huggingface" that row lists the
        // entries inside its hub folder, so suggesting the whole folder too would count the same
        // bytes twice.
        if (suffix == "/.cache/*") rule.skip = {"huggingface", "pip", "uv", "torch"};
    }
    for (const char* editorHome : kEditorHomes)
        for (const char* editor : kEditors) {
            for (const auto& [folder, safety] : kEditorFolders) {
                Rule rule;
                rule.pattern = home + editorHome + editor + "/" + folder;
                rule.category = C::appCaches;
                rule.title = std::string(editor) + " " + std::string(lastComponent(folder));
                rule.safety = safety;
                rule.detail = safety == kSafe
                                  ? "Editor cache, rebuilt automatically."
                                  : "Per-workspace editor state. Old workspaces are safe to remove.";
                table.push_back(std::move(rule));
            }
        }
    return table;
}

// The map is built on the first call and then shared, so the returned reference stays valid.
// items() passes over a junk kind that has no entry here.
const std::map<ProjectJunkKind, CleanupRules::ProjectKind>& CleanupRules::projectKinds() {
    using K = ProjectJunkKind;
    static const std::map<ProjectJunkKind, ProjectKind> kinds = {
        {K::nodeModules,
         {C::javascript, "node_modules", kSafe, "Installed npm dependencies. `npm install` restores them."}},
        {K::jsBuild,
         {C::javascript, "JS build cache", kSafe,
          "Framework build output (Next.js, Turbo, Vite\u2026). Rebuilt on the next build."}},
        {K::xcodeDerivedData,
         {C::xcode, "Project DerivedData", kSafe, "An Xcode build folder inside a project."}},
        {K::swiftpm, {C::buildOutput, "SwiftPM .build", kSafe, "Swift Package Manager build folder."}},
        {K::pods, {C::buildOutput, "CocoaPods Pods", kSafe, "Installed pods. `pod install` restores them."}},
        {K::rust,
         {C::buildOutput, "Rust target", kSafe, "Cargo build output. `cargo build` regenerates it."}},
        {K::maven, {C::buildOutput, "Maven target", kSafe, "Maven build output."}},
        {K::gradleBuild, {C::buildOutput, "Gradle build", kSafe, "Gradle / Android build output."}},
        {K::flutterBuild, {C::buildOutput, "Flutter build", kSafe, "Flutter build output."}},
        {K::gradleCache, {C::buildOutput, "Project .gradle", kSafe, "Per-project Gradle cache."}},
        {K::dartTool,
         {C::buildOutput, ".dart_tool", kSafe, "Dart / Flutter tool cache. `flutter pub get` restores it."}},
        {K::pyCache, {C::python, "Python tool cache", kSafe, "mypy / pytest / ruff / tox cache."}},
        {K::venv,
         {C::python, "Virtual environment", kReview,
          "A Python virtualenv. Recreate it with `pip install -r requirements.txt`."}},
    };
    return kinds;
}

// Lists the direct entries, files as well as folders, but leaves out nodes of kind `smaller`. The
// matches point into `node`, so the tree must outlive them and stay unchanged.
std::vector<CleanupRules::Match> CleanupRules::children(const DiskNode& node, std::string_view path) {
    std::vector<Match> matches;
    for (const auto& child : node.children)
        if (child.kind != DiskNode::Kind::smaller) matches.push_back({joinPath(path, child.name), &child});
    return matches;
}

std::vector<CleanupRules::Match> CleanupRules::expand(const DiskNode& root, std::string_view pattern) {
    // Starts at the root of the tree, so patterns have to be absolute.
    std::vector<Match> current{{"/", &root}};
    for (std::string_view component : pathComponents(pattern)) {
        std::vector<Match> next;
        for (const Match& match : current)
            for (const auto& child : match.node->children)
                if (child.kind != DiskNode::Kind::smaller && (component == "*" || child.name == component))
                    next.push_back({joinPath(match.path, child.name), &child});
        current = std::move(next);
        if (current.empty()) break;
    }
    return current;
}

std::vector<CleanupRules::Match> CleanupRules::agentWorktrees(const DiskNode& homeNode) const {
    return agentWorktrees(homeNode, home);
}

// The start folder is given no parent name, so it never counts as a "worktrees" folder itself,
// whatever it is called.
std::vector<CleanupRules::Match> CleanupRules::agentWorktrees(const DiskNode& homeNode,
                                                              std::string_view homePath) {
    std::vector<Match> result;
    visitWorktrees(homeNode, std::string(homePath), "", 0, result);
    return result;
}

// Offers simulators, runtimes, Ollama models, rule matches, project junk, worktrees and installers
// in that order; where two of them name the same path, the earlier one is kept. `links` may be
// null, and sizes are then used as they stand.
std::vector<CleanupItem> CleanupRules::items(const DiskNode& tree,
                                             const std::vector<ProjectJunk>& projectJunk,
                                             const ToolSnapshot& tools, const LinkedFiles* links) const {
    Admitted out;
    // What moving the item at `path`, of `size` in the tree (or as the walk sized it), frees.
    const auto freed = [links](std::string_view path, int64_t size) {
        return links ? links->freeable(path, size) : size;
    };

    for (const auto& device : tools.devices) {
        std::string path = home + std::string(kDevices) + "/" + device.udid;
        const DiskNode* node = tree.node(path);
        // The tools may know a device whose folder isn't in the tree; without a node there is no
        // size to show, so it is left out.
        if (!node) continue;
        out.offer(CleanupItem{
            path,
            titled(device.name, device.runtime),
            C::simulators,
            device.isAvailable ? kReview : kSafe,
            freed(path, node->size),
            device.isAvailable ? "A simulator with the apps and data you installed in it. Xcode can create a "
                                 "fresh one any time."
                               : "Its runtime is no longer installed \u2014 this simulator can't even boot.",
            device.lastBooted,
            node->modified,
            "xcrun simctl delete " + shellQuote(device.udid),
            true,
            std::nullopt,
            {},
            {}});
    }

    for (const auto& runtime : tools.runtimes) {
        // A runtime's size comes from the tool snapshot, not from the tree, and one without a
        // positive size is not offered.
        if (runtime.size < 1) continue;
        out.offer(
            CleanupItem{runtime.path,
                        runtime.name + " Simulator runtime",
                        C::simulators,
                        kReview,
                        runtime.size,
                        "A downloaded Simulator runtime. Keep the one you build against; remove older ones.",
                        runtime.lastUsed,
                        std::nullopt,
                        "xcrun simctl runtime delete " + shellQuote(runtime.identifier),
                        false,
                        std::nullopt,
                        {},
                        {}});
    }

    for (const auto& model : tools.ollama) {
        // The name goes into a command meant to be copied, where a line break would split it. Such
        // a model is left out altogether.
        if (hasControlOrLineBreak(model.name)) continue;
        // Its size is what removing it frees: the blobs another tag names too stay, and count once in totals.
        CleanupItem item{"ollama://" + model.name,
                         "Ollama" + std::string(kDot) + model.name,
                         C::aiModels,
                         kReview,
                         model.freeable,
                         "A local model pulled with Ollama. `ollama pull` downloads it again.",
                         std::nullopt,
                         model.modified,
                         "ollama rm " + shellQuote(model.name),
                         false,
                         std::nullopt,
                         {},
                         {}};
        // Kept apart from `size`, but the collector adds these files when it tests the minimum, so
        // a model whose blobs are all shared can still be listed.
        item.shared = model.shared;
        // A name with control characters is left out of the list, while the shared files above
        // stay complete.
        for (const std::string& other : model.sharedWith)
            if (!hasControlOrLineBreak(other)) item.sharedWith.push_back(other);
        out.offer(std::move(item));
    }

    for (const Rule& rule : rules()) {
        // A pattern with a "*" can match many nodes and adds each match's name to the title. One
        // without it is a single lookup and keeps the row's title.
        if (rule.pattern.find('*') != std::string::npos) {
            for (const Match& match : expand(tree, rule.pattern)) {
                if (!rule.skip.empty() && rule.skip.count(std::string(lastComponent(match.path)))) continue;
                const int64_t size = freed(match.path, match.node->size);
                // The rule's own minimum is tested on the freeable size; the collector's general
                // minimum applies afterwards as well.
                if (size < rule.minSize) continue;
                if (!holdsModel(rule.modelFolder, match.path)) continue;
                std::string title = titled(rule.title, matchName(rule, match.path));
                out.offer(fromRule(rule, match.path, std::move(title), size, *match.node));
            }
        } else {
            const DiskNode* node = tree.node(rule.pattern);
            if (!node) continue;
            const int64_t size = freed(rule.pattern, node->size);
            if (size < rule.minSize) continue;
            out.offer(fromRule(rule, rule.pattern, rule.title, size, *node));
        }
    }

    const auto& kinds = projectKinds();
    for (const auto& junk : projectJunk) {
        // The home folder's ".Trash" and, on this platform, the freedesktop Trash folder.
        if (beginsWith(junk.path, home, "/.Trash/") || beginsWith(junk.path, trashFolder_, "/")) continue;
        auto kind = kinds.find(junk.kind);
        // A kind without an entry has no title or mark to show, so it is passed over.
        if (kind == kinds.end()) continue;
        // The project is the folder that holds the junk: "/home/u/site/node_modules" belongs to
        // "/home/u/site" and is titled "node_modules · site".
        std::string project(parentPath(junk.path));
        out.offer(CleanupItem{junk.path,
                              titled(kind->second.title, lastComponent(project)),
                              kind->second.category,
                              kind->second.safety,
                              freed(junk.path, junk.size),
                              kind->second.detail,
                              std::nullopt,
                              junk.projectModified,
                              std::nullopt,
                              true,
                              project,
                              {},
                              {}});
    }

    // Without the home folder in the tree there is nothing to search for worktrees, and this
    // source adds nothing.
    if (const DiskNode* homeNode = tree.node(home)) {
        for (const Match& match : agentWorktrees(*homeNode)) {
            // Three steps up lead out of the agent's folder: "/home/u/app/.claude/worktrees/fix"
            // gives "/home/u/app".
            std::string_view project = parentPath(parentPath(parentPath(match.path)));
            out.offer(
                CleanupItem{match.path,
                            "Worktree" + std::string(kDot) + std::string(lastComponent(match.path)),
                            C::agents,
                            kReview,
                            freed(match.path, match.node->size),
                            "A git worktree an AI coding agent created for a session. Remove it once its "
                            "branch is merged or abandoned, then run `git worktree prune`.",
                            std::nullopt,
                            match.node->modified,
                            std::nullopt,
                            true,
                            std::string(project),
                            {},
                            {}});
        }
    }

    std::string downloads = home + "/Downloads";
    if (const DiskNode* node = tree.node(downloads)) {
        // Looks at the direct entries only, so an installer in a subfolder of Downloads isn't
        // suggested.
        for (const Match& match : children(*node, downloads)) {
            std::string_view name = lastComponent(match.path);
            if (!isInstaller(name)) continue;
            out.offer(CleanupItem{match.path,
                                  std::string(name),
                                  C::downloads,
                                  kSafe,
                                  freed(match.path, match.node->size),
                                  "An installer you already downloaded.",
                                  std::nullopt,
                                  match.node->modified,
                                  std::nullopt,
                                  true,
                                  std::nullopt,
                                  {},
                                  {}});
        }
    }

    // The move selects the rvalue-only sorted(), which hands over the collected items.
    return std::move(out).sorted();
}

// Decides from the path, and for project junk from what is on disk now, without a scan tree. Sizes
// play no part. The cheap tests on the path come first, and the parent folder is listed only when
// none of them has settled the answer.
bool CleanupRules::recognizes(std::string_view path) const {
    try {
        std::string_view name = lastComponent(path);
        std::string_view parent = parentPath(path);

        auto parts = pathComponents(path);
        // "." and ".." would name another folder than the one a row or a check is about, and no scan
        // ever suggests such a path.
        for (std::string_view part : parts)
            if (part == "." || part == "..") return false;

        // Answers at once for anything directly inside the devices folder: only an entry named
        // like a UUID is a simulator, and no later test may accept another one.
        if (parent == home + std::string(kDevices)) return isUUID(name);

        for (const Rule& rule : rules()) {
            if (!rule.trashable || rule.skip.count(std::string(name))) continue;
            auto pattern = pathComponents(rule.pattern);
            if (pattern.size() != parts.size()) continue;
            bool same = true;
            for (size_t i = 0; same && i < parts.size(); ++i)
                same = pattern[i] == "*" || pattern[i] == parts[i];
            if (same) return true;
        }

        // Also final: an entry directly in Downloads counts only as an installer and never reaches
        // the project test below.
        if (parent == home + "/Downloads") return isInstaller(name);

        // At least three parts are needed, or the two indexes counted from the end would wrap
        // around.
        if (parts.size() >= 3 && parts[parts.size() - 2] == "worktrees" &&
            isAgentFolder(parts[parts.size() - 3]))
            return true;

        // Project junk is accepted only below the home folder. The slash leaves out the home
        // folder itself and neighbours whose names merely start the same way.
        if (!beginsWith(path, home, "/")) return false;
        // The names beside the path are passed to ProjectRules::kind() along with its own. If the
        // parent can't be opened the set stays empty, and the decision rests on the remaining
        // arguments.
        std::unordered_set<std::string> siblings;
        if (DIR* dir = ::opendir(std::string(parent).c_str())) {
            while (dirent* entry = ::readdir(dir)) siblings.insert(entry->d_name);
            ::closedir(dir);
        }
        struct stat st {};
        // A Python virtual environment keeps pyvenv.cfg at its top, so the file tells one apart
        // whatever the folder is called.
        bool isVenv = ::stat((std::string(path) + "/pyvenv.cfg").c_str(), &st) == 0;
        return ProjectRules::kind(name, siblings, path, isVenv, home).has_value();
    } catch (...) {
        // Out of memory while listing a huge folder: not recognised, never a crash in the guard.
        return false;
    }
}

// Turns a hub folder name into the name people know: "models--org--name" becomes "org/name". A
// folder without one of the three prefixes comes back unchanged.
std::string huggingFaceName(std::string_view folder) {
    for (std::string_view kind : {"models--", "datasets--", "spaces--"}) {
        // A bare prefix such as "models--" is passed over too, so the result isn't an empty name.
        if (!folder.starts_with(kind) || folder.size() == kind.size()) continue;
        std::string name(folder.substr(kind.size()));
        // Each "--" shrinks to one "/", so the search goes on right after the slash. Single dashes
        // stay: "models--org--my-model" gives "org/my-model".
        for (size_t at = name.find("--"); at != std::string::npos; at = name.find("--", at + 1))
            name.replace(at, 2, "/");
        return name;
    }
    return std::string(folder);
}

}  // namespace corvalen
