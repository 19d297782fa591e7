/*
 * Checks how CleanupRules turns a disk tree, a list of project junk and a tool snapshot into
 * cleanup items, and how it recognizes a single path without them. Most tests build a tree in
 * memory with rootNode and put, run it through itemsOf and look results up by path with find or
 * found. Tests of model folders and of the path gate use a temporary home instead, since those
 * answers depend on real files. The table tests pin rows by position, so adding or moving a rule
 * means updating their numbers.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "fixtures/found.h"
#include "fixtures/projections.h"

#include <algorithm>
#include <set>

#include "fixtures/temp_dir.h"
#include "rules/cleanup_rules.h"
#include "rules/shell_quote.h"
#include "support/paths.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace {

const std::string kHome = "/Users/a";
const std::string kDot = " \u00b7 ";

// Puts a node at an absolute path below a root that stands for "/", making folders on the way.
DiskNode& put(DiskNode& root, std::string_view path, int64_t size, int64_t modified = 0,
              DiskNode::Kind kind = DiskNode::Kind::folder) {
    // Folders made on the way get size 0 and sizes are not added up, so a test must put every
    // folder it wants measured. The reference returned points into the parent's children, so use
    // it before adding a sibling, which may move it.
    DiskNode* current = &root;
    for (auto part : pathComponents(path)) {
        auto it = std::find_if(current->children.begin(), current->children.end(), [&](const DiskNode& c) {
            return c.name == part && c.kind != DiskNode::Kind::smaller;
        });
        if (it == current->children.end()) {
            current->children.emplace_back(std::string(part), 0, 0, 0, DiskNode::Kind::folder,
                                           std::vector<DiskNode>{});
            // The address is taken after the insertion because growing the children may move them.
            current = &current->children.back();
        } else {
            current = &*it;
        }
    }
    // A node that already exists is overwritten but keeps its children. Tests rely on this to turn
    // a folder into a bundle, or to get back a node they have already filled.
    current->size = size;
    current->modified = modified;
    current->kind = kind;
    return *current;
}

DiskNode rootNode() {
    return DiskNode("/", 0, 0, 0, DiskNode::Kind::folder, {});
}

// The home is fixed to kHome here, so tests that need files on the disk call CleanupRules with
// their own home instead.
std::vector<CleanupItem> itemsOf(const DiskNode& tree, const std::vector<ProjectJunk>& junk = {},
                                 const ToolSnapshot& tools = {}) {
    return CleanupRules(kHome).items(tree, junk, tools);
}

// The pointer leads into the caller's vector and is valid only as long as that vector is. Null
// means no item has exactly this path.
const CleanupItem* find(const std::vector<CleanupItem>& items, std::string_view path) {
    for (const auto& item : items)
        if (item.path == path) return &item;
    return nullptr;
}

// The item at `path`; the test fails (by an exception, never a null dereference) when there is none.
const CleanupItem& found(const std::vector<CleanupItem>& items, std::string_view path) {
    // The namespace is spelled out because this function hides the fixture's function of the same
    // name.
    return corvalen::testing::found(find(items, path), "item at " + std::string(path));
}

std::vector<std::string> titles(const std::vector<CleanupItem>& items) {
    return corvalen::testing::projected(items, &CleanupItem::title);
}

}  // namespace

TEST(CleanupRulesTable, Invariants) {
    auto rules = CleanupRules("/H").rules();
    // Indexes into rules count from 0, but the row lists and pairs further down count from 1, so
    // row 36 is rules[35].
    ASSERT_EQ(rules.size(), 118u);
    EXPECT_EQ(rules.front().pattern, "/H/Library/Developer/Xcode/DerivedData/*");
    // The editors' caches in the Library, then the same in the XDG config folder of a Linux home.
    EXPECT_EQ(rules[81].pattern, "/H/Library/Application Support/Zed/User/workspaceStorage");
    // Index 81 is the last editor row of the Library and 82 the first of the XDG folder. A row
    // added earlier in the table shifts both.
    EXPECT_EQ(rules[82].pattern, "/H/.config/Code/Cache");
    EXPECT_EQ(rules[82].title, "Code Cache");
    EXPECT_EQ(rules.back().pattern, "/H/.config/Zed/User/workspaceStorage");
    EXPECT_EQ(rules.back().title, "Zed workspaceStorage");
    EXPECT_EQ(rules.back().safety, Safety::review);
    EXPECT_EQ(rules.back().category, CleanupCategory::appCaches);
    EXPECT_EQ(rules[49].pattern, "/H/Library/Application Support/Code/Code Cache");
    // The title is the editor's name followed by the cache folder's name, hence the doubled word
    // for the folder \"Code Cache\" of Code.
    EXPECT_EQ(rules[49].title, "Code Code Cache");
    EXPECT_EQ(rules[52].title, "Cursor Cache");

    std::vector<size_t> notTrashable, withSkip, ownMinSize, tidy;
    for (size_t i = 0; i < rules.size(); ++i) {
        const auto& r = rules[i];
        EXPECT_TRUE(r.pattern.starts_with("/H/")) << i;
        // Each list collects the rows that depart from the default in one property, so a new
        // exception has to be entered here on purpose.
        if (!r.trashable) notTrashable.push_back(i + 1);
        if (!r.skip.empty()) withSkip.push_back(i + 1);
        if (r.minSize != CleanupRules::kDefaultMinSize) ownMinSize.push_back(i + 1);
        if (r.tidyDerivedData) tidy.push_back(i + 1);
    }
    // Rows 35 to 38 cannot go to the trash but carry a command to run instead. Row 40, checked as
    // rules[39], has neither way.
    EXPECT_EQ(notTrashable, (std::vector<size_t>{35, 36, 37, 38, 40}));
    for (size_t row : {35, 36, 37, 38}) EXPECT_TRUE(rules[row - 1].command) << row;
    EXPECT_FALSE(rules[39].command);
    EXPECT_EQ(withSkip, (std::vector<size_t>{44}));
    EXPECT_EQ(rules[43].skip, (std::set<std::string>{"huggingface", "pip", "uv", "torch"}));
    EXPECT_EQ(ownMinSize, (std::vector<size_t>{42}));
    // This is 200 * 1024 * 1024 bytes, the limit that the SizeBoundaries test meets from both
    // sides with .codex/sessions.
    EXPECT_EQ(rules[41].minSize, 209'715'200);
    EXPECT_EQ(tidy, (std::vector<size_t>{1}));

    // Rows that share everything but the pattern.
    for (auto [a, b] : {std::pair{12, 13}, {15, 16}, {27, 28}, {30, 31}}) {
        // Both rows are copied, so the pattern can be made equal without touching the table. After
        // that the whole rows are compared, and a property changed in only one of the two shows
        // up.
        auto x = rules[a - 1], y = rules[b - 1];
        EXPECT_NE(x.pattern, y.pattern);
        y.pattern = x.pattern;
        EXPECT_EQ(x, y) << a << " " << b;
    }

    // A row that can make the same path as a general row comes before it.
    auto index = [&](std::string_view suffix) {
        for (size_t i = 0; i < rules.size(); ++i)
            if (rules[i].pattern == "/H" + std::string(suffix)) return i;
        // A missing pattern has to fail by itself: the size returned is larger than every index,
        // so a missing general row would otherwise pass the comparisons below.
        ADD_FAILURE() << suffix;
        return rules.size();
    };
    // The order matters because the first candidate for a path is kept. With the general row
    // first, Homebrew's folder would be titled as a plain app cache and lose its own command.
    for (auto suffix : {"/Library/Caches/Yarn", "/Library/Caches/ms-playwright", "/Library/Caches/Homebrew",
                        "/Library/Caches/CocoaPods", "/Library/Caches/org.swift.swiftpm",
                        "/Library/Caches/go-build", "/Library/Caches/pip"})
        EXPECT_LT(index(suffix), index("/Library/Caches/*")) << suffix;
    for (auto suffix : {"/.cache/pip", "/.cache/uv", "/.cache/torch"})
        EXPECT_LT(index(suffix), index("/.cache/*")) << suffix;

    EXPECT_NE(rules[35].detail.find("Docker \u203a Settings \u203a Resources"), std::string::npos);
}

TEST(CleanupRulesTable, ProjectKinds) {
    const auto& kinds = CleanupRules::projectKinds();
    EXPECT_EQ(kinds.size(), 13u);
    // Going through the enum, not the map, makes a kind added without an entry fail here.
    for (auto kind : allCases<ProjectJunkKind>()) {
        ASSERT_TRUE(kinds.count(kind)) << rawValue(kind);
        // Comparing two booleans checks both directions: a virtual environment needs review, and
        // no other kind does.
        EXPECT_EQ(kinds.at(kind).safety == Safety::review, kind == ProjectJunkKind::venv) << rawValue(kind);
    }
    EXPECT_EQ(kinds.at(ProjectJunkKind::jsBuild).detail,
              "Framework build output (Next.js, Turbo, Vite\u2026). Rebuilt on the next build.");
    // Equal addresses show that one table is shared between calls, not built anew for each.
    EXPECT_EQ(&kinds, &CleanupRules::projectKinds());
}

TEST(ShellQuote, Table) {
    // Text made only of plain characters stays as it is, and the rest is put in single quotes,
    // including the empty string, which would otherwise vanish as an argument. A single quote
    // inside ends the quoted run, adds an escaped quote and opens a new run, so it's becomes
    // 'it'\\''s'. A letter outside ASCII also leads to quoting.
    struct Case {
        std::string in, out;
    } cases[] = {
        {"abc-1.2_x", "abc-1.2_x"},
        {"a:b/c@d%e+f=g,h", "a:b/c@d%e+f=g,h"},
        {"", "''"},
        {"it's", "'it'\\''s'"},
        {"two words", "'two words'"},
        {"caf\u00e9", "'caf\u00e9'"},
        {"$(rm -rf ~)", "'$(rm -rf ~)'"},
        {"a;b", "'a;b'"},
        {"line\nbreak", "'line\nbreak'"},
        {"'", "''\\'''"},
        {"~", "'~'"},
        {"*", "'*'"},
    };
    for (const auto& c : cases) EXPECT_EQ(shellQuote(c.in), c.out) << c.in;
}

TEST(CleanupRulesItems, SpecificRowWinsAndSkipSet) {
    // The model folder must hold a model on the disk, as the AI Models page counts one.
    TempDir dir;
    // The tree's paths use the real temporary folder, so that a path in the tree and the model
    // file on the disk agree.
    const std::string home = dir.path();
    writeSparseFile(home + "/.cache/huggingface/hub/models--org--m/blobs/weights", 60 * MB);
    DiskNode tree = rootNode();
    put(tree, home + "/Library/Caches/Homebrew", GB);
    put(tree, home + "/Library/Caches/com.example.app", 3 * MB);
    // The folder is large enough to be suggested, yet it must not be: its models are offered one
    // by one, and offering the parent too would count their bytes twice.
    put(tree, home + "/.cache/huggingface", 2 * GB);
    put(tree, home + "/.cache/huggingface/hub/models--org--m", GB);
    put(tree, home + "/.cache/pip", 5 * MB);
    put(tree, home + "/.cache/torch", 6 * MB);
    put(tree, home + "/.cache/yarn", 7 * MB);
    auto items = CleanupRules(home).items(tree, {}, {});

    const auto* brew = find(items, home + "/Library/Caches/Homebrew");
    ASSERT_TRUE(brew);
    EXPECT_EQ(brew->title, "Homebrew downloads");
    EXPECT_EQ(brew->command, "brew cleanup --prune=all");
    EXPECT_EQ(found(items, home + "/Library/Caches/com.example.app").title,
              "App cache" + kDot + "com.example.app");
    EXPECT_FALSE(find(items, home + "/.cache/huggingface"));
    EXPECT_EQ(found(items, home + "/.cache/huggingface/hub/models--org--m").title,
              "Hugging Face" + kDot + "org/m");
    EXPECT_EQ(found(items, home + "/.cache/pip").title, "pip cache");
    EXPECT_EQ(found(items, home + "/.cache/torch").title, "PyTorch hub cache");
    EXPECT_EQ(found(items, home + "/.cache/yarn").title, "Tool cache" + kDot + "yarn");
    // Seven paths were put in the tree and only the huggingface folder itself is left out.
    EXPECT_EQ(items.size(), 6u);
}

TEST(CleanupRulesItems, TitleNames) {
    // The alphabet and two more letters make 28, the length of the suffix that is cut from a
    // DerivedData name. The cases around it show that a dash and exactly 28 lowercase letters are
    // needed: 27 or 29 letters, a capital or a digit leave the name whole. Only that last part is
    // cut, so My-App keeps its own dash.
    const std::string hash28 = "abcdefghijklmnopqrstuvwxyzab";
    struct Case {
        std::string folder, name;
    } cases[] = {
        {"App-" + hash28, "App"},
        {"My-App-" + hash28, "My-App"},
        {"App-" + hash28.substr(0, 27), "App-" + hash28.substr(0, 27)},
        {"App-" + hash28 + "c", "App-" + hash28 + "c"},
        {"App-" + hash28.substr(0, 27) + "Q", "App-" + hash28.substr(0, 27) + "Q"},
        {"App-" + hash28.substr(0, 27) + "7", "App-" + hash28.substr(0, 27) + "7"},
        {"-" + hash28, ""},
        {"NoHash", "NoHash"},
    };
    DiskNode tree = rootNode();
    for (const auto& c : cases) put(tree, kHome + "/Library/Developer/Xcode/DerivedData/" + c.folder, MB);
    // Only the DerivedData row tidies names.
    put(tree, kHome + "/Library/Developer/Xcode/Archives/App-" + hash28, MB);
    // The star of this row stands in the middle of its pattern, so the title takes the name found
    // there, com.vendor.App, and not the last part of the path, Caches.
    put(tree, kHome + "/Library/Containers/com.vendor.App/Data/Library/Caches", MB);
    auto items = itemsOf(tree);
    for (const auto& c : cases) {
        const auto* item = find(items, kHome + "/Library/Developer/Xcode/DerivedData/" + c.folder);
        ASSERT_TRUE(item) << c.folder;
        // For the folder with nothing before its dash the name is empty, and the title ends with
        // the separator.
        EXPECT_EQ(item->title, "DerivedData" + kDot + c.name);
        EXPECT_EQ(item->category, CleanupCategory::xcode);
    }
    EXPECT_EQ(found(items, kHome + "/Library/Developer/Xcode/Archives/App-" + hash28).title,
              "Archives" + kDot + "App-" + hash28);
    EXPECT_EQ(found(items, kHome + "/Library/Containers/com.vendor.App/Data/Library/Caches").title,
              "Sandboxed app cache" + kDot + "com.vendor.App");

    // An LM Studio model folder is named by itself (it must hold a weight file on the disk).
    TempDir dir;
    const std::string home = dir.path();
    writeSparseFile(home + "/.lmstudio/models/lmstudio-community/Qwen-7B/qwen.gguf", 60 * MB);
    DiskNode lmStudio = rootNode();
    put(lmStudio, home + "/.lmstudio/models/lmstudio-community/Qwen-7B", MB);
    EXPECT_EQ(found(CleanupRules(home).items(lmStudio, {}, {}),
                    home + "/.lmstudio/models/lmstudio-community/Qwen-7B")
                  .title,
              "LM Studio" + kDot + "Qwen-7B");
}

// A Hugging Face cache folder is named by the repository it holds, as the AI Models page names it.
TEST(CleanupRulesItems, HuggingFaceRepositories) {
    // The kind in front is dropped and the double dash between owner and name becomes a slash,
    // while single dashes stay. A repository without an owner keeps just its name. With nothing
    // after the prefix, or no prefix, the folder name is returned unchanged.
    const std::pair<std::string, std::string> cases[] = {
        {"models--meta-llama--Llama-3.1-8B", "meta-llama/Llama-3.1-8B"},
        {"datasets--acme--reviews", "acme/reviews"},
        {"spaces--acme--demo", "acme/demo"},
        {"models--gpt2", "gpt2"},
        {"models--", "models--"},
        {"version.txt", "version.txt"},
    };
    for (const auto& [folder, name] : cases) EXPECT_EQ(huggingFaceName(folder), name) << folder;
    TempDir dir;
    const std::string home = dir.path();
    const std::string folder = home + "/.cache/huggingface/hub/models--meta-llama--Llama-3.1-8B";
    writeSparseFile(folder + "/blobs/weights", 60 * MB);
    DiskNode tree = rootNode();
    put(tree, folder, MB);
    EXPECT_EQ(found(CleanupRules(home).items(tree, {}, {}), folder).title,
              "Hugging Face" + kDot + "meta-llama/Llama-3.1-8B");
}

TEST(CleanupRulesItems, SizeBoundaries) {
    DiskNode tree = rootNode();
    // The default minimum is inclusive: 524,288 bytes are enough and one byte less is not. The
    // same limit is checked for a starred row, for rows naming one folder, and for installers in
    // Downloads.
    put(tree, kHome + "/Library/Caches/exact", 524'288);
    put(tree, kHome + "/Library/Caches/under", 524'287);
    put(tree, kHome + "/Library/Logs", 524'288);
    put(tree, kHome + "/.npm/_cacache", 524'287);
    put(tree, kHome + "/Downloads/Small.dmg", 100, 0, DiskNode::Kind::file);
    auto items = itemsOf(tree);
    EXPECT_TRUE(find(items, kHome + "/Library/Caches/exact"));
    EXPECT_FALSE(find(items, kHome + "/Library/Caches/under"));
    EXPECT_TRUE(find(items, kHome + "/Library/Logs"));
    EXPECT_FALSE(find(items, kHome + "/.npm/_cacache"));
    EXPECT_FALSE(find(items, kHome + "/Downloads/Small.dmg"));

    // This row has its own limit of 200 MB, so 150 MB is not suggested although it is far above
    // the default.
    for (auto [size, suggested] :
         {std::pair{150 * MB, false}, {200 * MB - 1, false}, {200 * MB, true}, {250 * MB, true}}) {
        DiskNode t = rootNode();
        put(t, kHome + "/.codex/sessions", size);
        auto found = itemsOf(t);
        EXPECT_EQ(find(found, kHome + "/.codex/sessions") != nullptr, suggested) << size;
    }
}

TEST(CleanupRulesItems, ToolSources) {
    const std::string udid = "0A1B2C3D-0000-4000-8000-00000000000A";
    const std::string gone = "0A1B2C3D-0000-4000-8000-00000000000B";
    const std::string missing = "0A1B2C3D-0000-4000-8000-00000000000C";
    std::string devices = kHome + "/Library/Developer/CoreSimulator/Devices/";
    DiskNode tree = rootNode();
    // Size and modification time of a simulator come from the tree, 4 MB and 111 here, while its
    // name, runtime and last use come from the tool.
    put(tree, devices + udid, 4 * MB, 111);
    put(tree, devices + gone, 2 * MB, 222);
    ToolSnapshot tools;
    // The four records are a usable simulator, one whose runtime is gone, one with no folder in
    // the tree, which gives no item, and a repeat of the first under another name.
    tools.devices = {{udid, "iPhone 15", "iOS 17.5", true, 1000},
                     {gone, "iPad", "iOS 16.0", false, std::nullopt},
                     {missing, "Missing", "iOS 17.5", true, std::nullopt},
                     {udid, "Duplicate", "iOS 17.5", true, std::nullopt}};
    // Runtimes lie outside the home and are not in the tree, so their size is taken from the
    // snapshot. One of size 0 is dropped.
    tools.runtimes = {{"com.apple.CoreSimulator.SimRuntime.iOS-17-5", "iOS 17.5",
                       "/Library/Developer/CoreSimulator/Volumes/iOS_21F79", 8 * GB, 500},
                      {"empty", "iOS 1", "/empty", 0, std::nullopt}};
    // A model's name becomes part of a command to copy. One with a space is quoted, while one with
    // a line break or the line separator U+2028 gives no item.
    tools.ollama = {{"llama3:8b", 5 * GB, 77, 5 * GB, {}, {}},
                    {"jane/coder:7b q", 3 * GB, 78, 3 * GB, {}, {}},
                    {"bad\nname", 3 * GB, 79, 3 * GB, {}, {}},
                    {"bad\u2028name", 3 * GB, 80, 3 * GB, {}, {}}};
    auto items = itemsOf(tree, {}, tools);

    const auto* device = find(items, devices + udid);
    ASSERT_TRUE(device);
    // The whole item is compared, so a later record for the same path that replaced the title or
    // the last use would show up.
    EXPECT_EQ(*device,
              (CleanupItem{devices + udid,
                           "iPhone 15" + kDot + "iOS 17.5",
                           CleanupCategory::simulators,
                           Safety::review,
                           4 * MB,
                           "A simulator with the apps and data you installed in it. Xcode can create a fresh "
                           "one any time.",
                           1000,
                           111,
                           "xcrun simctl delete " + udid,
                           true,
                           std::nullopt,
                           {},
                           {}}));
    const auto* unavailable = find(items, devices + gone);
    ASSERT_TRUE(unavailable);
    EXPECT_EQ(unavailable->safety, Safety::safe);
    EXPECT_EQ(unavailable->detail,
              "Its runtime is no longer installed \u2014 this simulator can't even boot.");
    EXPECT_FALSE(find(items, devices + missing));

    const auto* runtime = find(items, "/Library/Developer/CoreSimulator/Volumes/iOS_21F79");
    ASSERT_TRUE(runtime);
    EXPECT_EQ(runtime->title, "iOS 17.5 Simulator runtime");
    EXPECT_EQ(runtime->command, "xcrun simctl runtime delete com.apple.CoreSimulator.SimRuntime.iOS-17-5");
    EXPECT_FALSE(runtime->trashable);
    EXPECT_EQ(runtime->lastUsed, 500);
    EXPECT_FALSE(runtime->modified);
    EXPECT_FALSE(find(items, "/empty"));

    const auto* model = find(items, "ollama://llama3:8b");
    ASSERT_TRUE(model);
    EXPECT_EQ(model->title, "Ollama" + kDot + "llama3:8b");
    EXPECT_EQ(model->command, "ollama rm llama3:8b");
    EXPECT_EQ(model->modified, 77);
    EXPECT_FALSE(model->trashable);
    EXPECT_EQ(model->category, CleanupCategory::aiModels);
    EXPECT_EQ(found(items, "ollama://jane/coder:7b q").command, "ollama rm 'jane/coder:7b q'");
    EXPECT_FALSE(find(items, "ollama://bad\nname"));
    EXPECT_FALSE(find(items, "ollama://bad\u2028name"));

    // The device listed twice keeps its first candidate.
    EXPECT_EQ(
        std::count_if(items.begin(), items.end(), [&](const auto& i) { return i.path == devices + udid; }),
        1);
    // Two simulators, one runtime and two models remain.
    EXPECT_EQ(items.size(), 5u);
}

TEST(CleanupRulesItems, ProjectJunk) {
    // Setting the data folder makes .local/share/Trash under this home the trash, whatever the
    // environment of the test run says.
    ScopedEnv dataHome("XDG_DATA_HOME", "/Users/a/.local/share");
    DiskNode tree = rootNode();
    // Seven entries give three items: two lie in a trash folder, one repeats an earlier path and
    // one is only 1000 bytes. The repeat is larger, yet the first entry's 300 MB are kept.
    std::vector<ProjectJunk> junk = {
        {kHome + "/code/app/node_modules", 300 * MB, 1234, ProjectJunkKind::nodeModules},
        {kHome + "/code/tool/.venv", 40 * MB, 99, ProjectJunkKind::venv},
        {kHome + "/code/rs/target", MB, 5, ProjectJunkKind::rust},
        {kHome + "/.Trash/old/node_modules", 300 * MB, 1, ProjectJunkKind::nodeModules},
        {kHome + "/.local/share/Trash/files/old/target", 300 * MB, 1, ProjectJunkKind::rust},
        {kHome + "/code/app/node_modules", 900 * MB, 1, ProjectJunkKind::nodeModules},
        {kHome + "/code/tiny/target", 1000, 1, ProjectJunkKind::rust},
    };
    auto items = itemsOf(tree, junk);
    ASSERT_EQ(items.size(), 3u);
    // Items come largest first, 300, 40 and 1 MB, which the indexes below rely on. The project is
    // the folder that holds the junk.
    EXPECT_EQ(items[0], (CleanupItem{kHome + "/code/app/node_modules",
                                     "node_modules" + kDot + "app",
                                     CleanupCategory::javascript,
                                     Safety::safe,
                                     300 * MB,
                                     "Installed npm dependencies. `npm install` restores them.",
                                     std::nullopt,
                                     1234,
                                     std::nullopt,
                                     true,
                                     kHome + "/code/app",
                                     {},
                                     {}}));
    EXPECT_EQ(items[1].title, "Virtual environment" + kDot + "tool");
    EXPECT_EQ(items[1].safety, Safety::review);
    EXPECT_EQ(items[1].category, CleanupCategory::python);
    EXPECT_EQ(items[2].title, "Rust target" + kDot + "rs");
    EXPECT_EQ(items[2].category, CleanupCategory::buildOutput);
    EXPECT_EQ(items[2].project, kHome + "/code/rs");
}

TEST(CleanupRulesItems, AgentWorktreesAndDownloads) {
    DiskNode tree = rootNode();
    put(tree, kHome + "/code/app/.claude/worktrees/feature", 2 * MB, 42);
    put(tree, kHome + "/code/app/.codex/worktrees/fix.txt", 2 * MB, 0, DiskNode::Kind::file);
    // Without the leading dot the folder is not an agent's, so its worktrees are ordinary folders.
    put(tree, kHome + "/code/app/claude/worktrees/nodot", 2 * MB);
    // "worktrees" nine levels below home is found; ten levels is not.
    put(tree, kHome + "/1/2/3/4/5/6/7/.cursor/worktrees/deep", 2 * MB);
    put(tree, kHome + "/1/2/3/4/5/6/7/8/.cursor/worktrees/deeper", 2 * MB);
    // A bundle is not entered.
    put(tree, kHome + "/Tool.app/.claude/worktrees/inside", 2 * MB);
    // This finds the folder made by the line above and changes only its own values, so the
    // worktree still lies beneath it when the bundle is met.
    put(tree, kHome + "/Tool.app", 2 * MB, 0, DiskNode::Kind::bundle);
    DiskNode& smallerHolder = put(tree, kHome + "/code/app/.claude/worktrees", 2 * MB);
    smallerHolder.children.emplace_back("", 9 * MB, 3, 0, DiskNode::Kind::smaller, std::vector<DiskNode>{});

    // The extension is compared without regard to case and must be the last one. A name that is
    // only .pkg has no extension, and only files directly in Downloads count, not those in a
    // folder below.
    put(tree, kHome + "/Downloads/Setup.DMG", 3 * MB, 7, DiskNode::Kind::file);
    put(tree, kHome + "/Downloads/notes.dmg.txt", 3 * MB, 0, DiskNode::Kind::file);
    put(tree, kHome + "/Downloads/.pkg", 3 * MB, 0, DiskNode::Kind::file);
    put(tree, kHome + "/Downloads/tools.iso", 3 * MB, 0, DiskNode::Kind::file);
    put(tree, kHome + "/Downloads/nested/inner.dmg", 3 * MB, 0, DiskNode::Kind::file);
    auto items = itemsOf(tree);

    const auto* feature = find(items, kHome + "/code/app/.claude/worktrees/feature");
    ASSERT_TRUE(feature);
    EXPECT_EQ(feature->title, "Worktree" + kDot + "feature");
    // The project is the folder that holds .claude, two levels above the worktree.
    EXPECT_EQ(feature->project, kHome + "/code/app");
    EXPECT_EQ(feature->modified, 42);
    EXPECT_EQ(feature->category, CleanupCategory::agents);
    EXPECT_EQ(feature->safety, Safety::review);
    EXPECT_TRUE(find(items, kHome + "/code/app/.codex/worktrees/fix.txt"));
    EXPECT_FALSE(find(items, kHome + "/code/app/claude/worktrees/nodot"));
    EXPECT_TRUE(find(items, kHome + "/1/2/3/4/5/6/7/.cursor/worktrees/deep"));
    EXPECT_FALSE(find(items, kHome + "/1/2/3/4/5/6/7/8/.cursor/worktrees/deeper"));
    EXPECT_FALSE(find(items, kHome + "/Tool.app/.claude/worktrees/inside"));

    const auto* installer = find(items, kHome + "/Downloads/Setup.DMG");
    ASSERT_TRUE(installer);
    EXPECT_EQ(installer->title, "Setup.DMG");
    EXPECT_EQ(installer->category, CleanupCategory::downloads);
    EXPECT_EQ(installer->safety, Safety::safe);
    EXPECT_EQ(installer->modified, 7);
    EXPECT_TRUE(find(items, kHome + "/Downloads/tools.iso"));
    EXPECT_FALSE(find(items, kHome + "/Downloads/notes.dmg.txt"));
    EXPECT_FALSE(find(items, kHome + "/Downloads/.pkg"));
    EXPECT_FALSE(find(items, kHome + "/Downloads/nested/inner.dmg"));
    // Three worktrees and two installers; the count also catches an item for the node of small
    // files, which has no name to look up.
    EXPECT_EQ(items.size(), 5u);
}

TEST(CleanupRulesItems, OrderAndUniqueness) {
    const std::string udid = "11111111-2222-3333-4444-555555555555";
    DiskNode tree = rootNode();
    put(tree, kHome + "/Library/Logs", 4 * MB);
    put(tree, kHome + "/Library/Developer/CoreSimulator/Devices/" + udid, 4 * MB);
    put(tree, kHome + "/Library/Caches/big", 9 * MB);
    put(tree, kHome + "/Library/Caches/Homebrew", 4 * MB);
    ToolSnapshot tools;
    tools.devices = {{udid, "Watch", "watchOS 10.2", true, std::nullopt}};
    std::vector<ProjectJunk> junk = {
        {kHome + "/Library/Logs", 50 * MB, 0, ProjectJunkKind::pyCache},           // path already taken
        {kHome + "/Library/Caches/big/target", 6 * MB, 0, ProjectJunkKind::rust},  // nested: kept
    };
    auto items = itemsOf(tree, junk, tools);
    // Largest first: 9 MB, 6 MB, then three of 4 MB. Those three are in the order of neither their
    // titles, their paths nor their insertion into the tree, so a sort that shuffles ties breaks
    // this test.
    std::vector<std::string> expected = {
        "App cache" + kDot + "big",
        "Rust target" + kDot + "big",
        "Watch" + kDot + "watchOS 10.2",
        "Homebrew downloads",
        "Logs",
    };
    EXPECT_EQ(titles(items), expected);
    std::set<std::string> paths;
    for (const auto& item : items) EXPECT_TRUE(paths.insert(item.path).second) << item.path;
    // The size tells which candidate was kept: the rule's 4 MB, not the 50 MB from the junk list,
    // which would also have moved Logs to the top.
    EXPECT_EQ(found(items, kHome + "/Library/Logs").size, 4 * MB);
}

TEST(CleanupRulesMatching, ExpandChildrenAndSmallerNodes) {
    DiskNode tree = rootNode();
    put(tree, "/x/a/leaf", 1);
    put(tree, "/x/b/leaf", 2);
    put(tree, "/x/b/other", 3);
    put(tree, "/x/*/leaf", 4);
    // The put only fetches the existing folder, and the node of small files is hung below it. It
    // has no usable path, so a star must pass over it.
    put(tree, "/x", 0).children.emplace_back("", 9, 1, 0, DiskNode::Kind::smaller, std::vector<DiskNode>{});

    auto paths = [](const std::vector<CleanupRules::Match>& matches) {
        std::vector<std::string> result;
        for (const auto& m : matches) result.push_back(m.path);
        return result;
    };
    // A folder really named * is matched once, like its neighbours, and matches follow the order
    // of the children in the tree.
    EXPECT_EQ(paths(CleanupRules::expand(tree, "/x/*/leaf")),
              (std::vector<std::string>{"/x/a/leaf", "/x/b/leaf", "/x/*/leaf"}));
    EXPECT_EQ(paths(CleanupRules::expand(tree, "/x/*/*")).size(), 4u);
    // Index 1 is /x/b/leaf, which was put with size 2, so path and node belong together.
    EXPECT_EQ(CleanupRules::expand(tree, "/x/*/leaf")[1].node->size, 2);
    EXPECT_TRUE(CleanupRules::expand(tree, "/nothing/*").empty());
    EXPECT_EQ(paths(CleanupRules::children(*tree.node("/x"), "/x")),
              (std::vector<std::string>{"/x/a", "/x/b", "/x/*"}));
    // Below the root the result must be /x, without a doubled slash.
    EXPECT_EQ(paths(CleanupRules::children(tree, "/")), (std::vector<std::string>{"/x"}));
}

TEST(CleanupRulesGate, Recognizes) {
    TempDir dir;
    // The home is a folder inside the temporary one, which leaves room beside it for a project
    // outside the home.
    const std::string home = dir.path() + "/home";
    makeDirs(home);
    // A node_modules folder counts only with a package.json beside it, which the bare project
    // lacks. A virtual environment is known by the pyvenv.cfg inside it, whatever its name.
    writeFile(home + "/code/app/package.json", "{}");
    makeDirs(home + "/code/app/node_modules");
    makeDirs(home + "/code/bare/node_modules");
    writeFile(home + "/code/py/env/pyvenv.cfg", "home = /usr/bin\n");
    makeDirs(home + "/code/py/plain");
    // This target has its Cargo.toml beside it and is refused all the same, because it lies in
    // Downloads.
    writeFile(home + "/Downloads/Cargo.toml", "");
    makeDirs(home + "/Downloads/target");
    writeFile(dir.path() + "/outside/package.json", "{}");
    makeDirs(dir.path() + "/outside/node_modules");

    CleanupRules rules(home);
    // Many of the accepted paths do not exist on the disk: the table's rows are matched by path
    // alone, and only project folders need their marker files. A simulator folder needs a full
    // UUID, in which small letters are accepted, but 11 digits in the last group or a letter g are
    // not. Parts named . or .. are refused even where the path would lead back to an accepted
    // folder, since a star could otherwise take .. for a name and reach the parent. The home
    // itself and the root are refused too.
    struct Case {
        std::string path;
        bool recognized;
    } cases[] = {
        {home + "/Library/Developer/CoreSimulator/Devices/0A1B2C3D-4E5F-6789-ABCD-ef0123456789", true},
        {home + "/Library/Developer/CoreSimulator/Devices/not-a-uuid", false},
        {home + "/Library/Developer/CoreSimulator/Devices/0A1B2C3D-4E5F-6789-ABCD-ef012345678", false},
        {home + "/Library/Developer/CoreSimulator/Devices/0A1B2C3D-4E5F-6789-ABCD-ef012345678g", false},
        {home + "/Library/Developer/CoreSimulator/Caches", true},
        {home + "/Library/Caches/com.example.app", true},
        {home + "/Library/Caches/com.example.app/sub", false},
        {home + "/Library/Caches/Homebrew", true},
        {home + "/.colima", false},
        {home + "/Library/Android/sdk/system-images", false},
        {home + "/.android/avd/Pixel.avd", true},
        {home + "/.cache/huggingface", false},
        {home + "/.cache/go-build", true},
        {home + "/.codex/sessions", true},
        {home + "/Library/Application Support/Code/Cache", true},
        {home + "/Library/Application Support/Zed/User/workspaceStorage", true},
        {home + "/.config/Code/CachedData", true},
        {home + "/.config/Code/User/workspaceStorage", true},
        {home + "/.config/Code/User/settings.json", false},
        {home + "/Library/Developer/Xcode/DerivedData/App-abc", true},
        {home + "/Library/Containers/com.x/Data/Library/Caches", true},
        {home + "/Downloads/Setup.DMG", true},
        {home + "/Downloads/readme.txt", false},
        {home + "/Downloads/target", false},
        {home + "/code/app/.claude/worktrees/feature", true},
        {home + "/code/app/claude/worktrees/feature", false},
        {home + "/code/app/node_modules", true},
        {home + "/code/bare/node_modules", false},
        {home + "/code/py/env", true},
        {home + "/code/py/plain", false},
        {home + "/code/py/missing", false},
        {dir.path() + "/outside/node_modules", false},
        {home + "/Library/Caches/..", false},
        {home + "/Library/Caches/.", false},
        {home + "/code/app/.claude/worktrees/..", false},
        {home + "/code/app/node_modules/../node_modules", false},
        {home, false},
        {"/", false},
    };
    for (const auto& c : cases) EXPECT_EQ(rules.recognizes(c.path), c.recognized) << c.path;
}
