#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "agent/inventory_records.h"
#include "analysis/cleanup_summary.h"
#include "analysis/de_nested_total.h"
#include "fixtures/temp_dir.h"
#include "rules/cleanup_rules.h"
#include "rules/model_stores.h"
#include "rules/tool_probe.h"
#include "support/paths.h"
#include "support/saturating.h"
#include "tools/ai_model_scanner.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace {

constexpr int64_t kWeightFloor = ModelStores::kSmallestWeightFile;
constexpr int64_t kOneMiB = 1'048'576;

std::string digits64(char digit) {
    return std::string(64, digit);
}

std::string modelManifest(const std::string& layers) {
    return R"({"schemaVersion":2,"layers":)" + layers + "}";
}

std::string weightLayerJson(char digit, int64_t size) {
    return R"({"digest":"sha256:)" + digits64(digit) + R"(","size":)" + std::to_string(size) + "}";
}

// A manifest padded with spaces to an exact byte count.
std::string paddedModelManifest(size_t bytes, const std::string& layers) {
    std::string text = modelManifest(layers);
    text.insert(text.size() - 1, bytes - text.size(), ' ');
    return text;
}

void symlinkAt(const std::string& target, const std::string& path) {
    makeDirs(std::string(parentPath(path)));
    ASSERT_EQ(::symlink(target.c_str(), path.c_str()), 0) << path;
}

// The folder tree a scan of `home` leaves, with every file at its length (links count nothing and are not
// followed), so that sparse fixtures stand for full-size model files. Its root stands for "/".
DiskNode scannedFolder(const std::string& path, std::string name) {
    DiskNode node(std::move(name), 0, 0, 0, DiskNode::Kind::folder, {});
    DIR* dir = ::opendir(path.c_str());
    if (!dir) return node;
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir))
        if (std::string_view(entry->d_name) != "." && std::string_view(entry->d_name) != "..")
            names.emplace_back(entry->d_name);
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    for (const auto& child : names) {
        const std::string at = path + "/" + child;
        struct stat st {};
        if (::lstat(at.c_str(), &st) != 0) continue;
        if (S_ISDIR(st.st_mode)) {
            node.children.push_back(scannedFolder(at, child));
        } else {
            const int64_t size = S_ISREG(st.st_mode) ? st.st_size : 0;
            node.children.emplace_back(child, size, 1, 0, DiskNode::Kind::file, std::vector<DiskNode>{});
        }
        node.size += node.children.back().size;
    }
    return node;
}

DiskNode scannedTree(const std::string& home) {
    DiskNode node = scannedFolder(home, std::string(lastComponent(home)));
    const auto parts = pathComponents(home);
    for (size_t i = parts.size() - 1; i-- > 0;) {
        DiskNode parent(std::string(parts[i]), node.size, 0, 0, DiskNode::Kind::folder, {});
        parent.children.push_back(std::move(node));
        node = std::move(parent);
    }
    DiskNode root("/", node.size, 0, 0, DiskNode::Kind::folder, {});
    root.children.push_back(std::move(node));
    return root;
}

enum class StoreKind { huggingFace, lmStudio, ollama };

// One fixture folder of a store and whether it holds a model.
struct ModelCase {
    const char* what;
    StoreKind store;
    std::string folder;  // below the store's root; for Ollama the manifest below "manifests"
    std::string name;    // the model's name (Ollama) or the AI Models name
    bool isModel;
};

}  // namespace

// Every fixture folder gets one verdict: the model stores' rule, the AI Models inventory, the tool probe's
// Ollama listing and the Cleanup suggestions built from the probe and the scanned tree all agree on it.
TEST(ModelStores, TheRuleAndItsThreeCallersAgree) {
    TempDir dir;
    const std::string home = dir / "home";
    const std::string hub = ModelStores::huggingFaceRoot(home);
    const std::string lms = ModelStores::lmStudioRoot(home);
    const std::string ollama = ModelStores::ollamaRoot(home);
    const std::string manifests = ollama + "/manifests/registry.ollama.ai";
    const std::string elsewhere = dir / "elsewhere";

    // Hugging Face: weights are blobs of at least 50 MiB in a "models--" folder; links are followed.
    writeSparseFile(hub + "/models--acme--big/blobs/" + digits64('a'), 60 * kOneMiB);
    writeFileOfSize(hub + "/models--acme--big/snapshots/main/config.json", 600);
    writeSparseFile(hub + "/models--acme--exact/blobs/" + digits64('b'), kWeightFloor);
    writeSparseFile(hub + "/models--acme--under/blobs/" + digits64('c'), kWeightFloor - 1);
    writeSparseFile(hub + "/models--acme--small/blobs/" + digits64('d'), 20 * kOneMiB);
    writeSparseFile(hub + "/models--acme--small/blobs/" + digits64('e'), 20 * kOneMiB);
    writeSparseFile(hub + "/datasets--acme--squad/blobs/" + digits64('f'), 60 * kOneMiB);
    writeSparseFile(elsewhere + "/linked-blob", 60 * kOneMiB);
    symlinkAt(elsewhere + "/linked-blob", hub + "/models--acme--linked/blobs/" + digits64('1'));
    writeFileOfSize(hub + "/models--acme--linked/snapshots/main/tokenizer.json", kOneMiB);

    // LM Studio: weight files by extension, at least 50 MiB, up to three levels down, never through a
    // link.
    writeSparseFile(lms + "/pub/Over-7B/model.gguf", kWeightFloor);
    writeSparseFile(lms + "/pub/Under-7B/model.gguf", kWeightFloor - 1);
    writeSparseFile(lms + "/pub/Text-7B/model.txt", 60 * kOneMiB);
    writeSparseFile(lms + "/pub/Deep-7B/a/b/c/d/model.gguf", 60 * kOneMiB);
    writeSparseFile(lms + "/pub/Level3-7B/a/b/c/model.safetensors", 60 * kOneMiB);
    symlinkAt(elsewhere + "/linked-blob", lms + "/pub/Linked-7B/model.gguf");
    writeFileOfSize(lms + "/pub/Linked-7B/README.md", kOneMiB);

    // Ollama: manifests exactly four levels down and under 1 MiB; blobs named by their digest.
    writeFile(manifests + "/library/llama3/8b",
              modelManifest("[" + weightLayerJson('2', 60 * kOneMiB) + "]"));
    // Blobs hold a little on disk (the suggestions count that, not the manifests' claims).
    writeFileOfSize(ollama + "/blobs/sha256-" + digits64('2'), kOneMiB);
    writeFile(manifests + "/library/tiny/latest",
              modelManifest("[" + weightLayerJson('4', 15'000'000) + "]"));
    writeFileOfSize(ollama + "/blobs/sha256-" + digits64('4'), kOneMiB);
    writeFile(
        manifests + "/library/big/exact",
        paddedModelManifest(static_cast<size_t>(ModelStores::kManifestLimit), R"([{"size":1000000000}])"));
    writeFile(manifests + "/library/big/under",
              paddedModelManifest(static_cast<size_t>(ModelStores::kManifestLimit - 1),
                                  "[" + weightLayerJson('5', 1'000'000'000) + "]"));
    writeFileOfSize(ollama + "/blobs/sha256-" + digits64('5'), kOneMiB);
    writeFile(manifests + "/library/shallow", modelManifest(R"([{"size":1000000000}])"));
    writeFile(manifests + "/library/deep/er/latest", modelManifest(R"([{"size":1000000000}])"));
    writeFile(manifests + "/library/linked/latest",
              modelManifest("[" + weightLayerJson('3', 60 * kOneMiB) + "]"));
    writeFileOfSize(elsewhere + "/ollama-blob", kOneMiB);
    symlinkAt(elsewhere + "/ollama-blob", ollama + "/blobs/sha256-" + digits64('3'));

    const ModelCase cases[] = {
        {"hub model with a 60 MiB blob", StoreKind::huggingFace, "models--acme--big", "acme/big", true},
        {"hub blob of exactly 50 MiB", StoreKind::huggingFace, "models--acme--exact", "acme/exact", true},
        {"hub blob one byte under 50 MiB", StoreKind::huggingFace, "models--acme--under", "acme/under",
         false},
        {"hub model of small files only", StoreKind::huggingFace, "models--acme--small", "acme/small", false},
        {"hub dataset", StoreKind::huggingFace, "datasets--acme--squad", "acme/squad", false},
        {"hub blob that is a link", StoreKind::huggingFace, "models--acme--linked", "acme/linked", true},
        {"LM Studio file of exactly 50 MiB", StoreKind::lmStudio, "pub/Over-7B", "pub/Over-7B", true},
        {"LM Studio file one byte under", StoreKind::lmStudio, "pub/Under-7B", "pub/Under-7B", false},
        {"LM Studio file of another kind", StoreKind::lmStudio, "pub/Text-7B", "pub/Text-7B", false},
        {"LM Studio file four levels down", StoreKind::lmStudio, "pub/Deep-7B", "pub/Deep-7B", false},
        {"LM Studio file three levels down", StoreKind::lmStudio, "pub/Level3-7B", "pub/Level3-7B", true},
        {"LM Studio weights through a link", StoreKind::lmStudio, "pub/Linked-7B", "pub/Linked-7B", false},
        {"Ollama manifest with a weight blob", StoreKind::ollama, "library/llama3/8b", "llama3:8b", true},
        {"Ollama 15 MB model without weights", StoreKind::ollama, "library/tiny/latest", "tiny:latest", true},
        {"Ollama manifest of exactly 1 MiB", StoreKind::ollama, "library/big/exact", "big:exact", false},
        {"Ollama manifest one byte under 1 MiB", StoreKind::ollama, "library/big/under", "big:under", true},
        {"Ollama file three levels down", StoreKind::ollama, "library/shallow",
         "registry.ollama.ai/library:shallow", false},
        {"Ollama file five levels down", StoreKind::ollama, "library/deep/er/latest", "deep/er:latest",
         false},
        {"Ollama blob that is a link", StoreKind::ollama, "library/linked/latest", "linked:latest", true},
    };

    const ModelInventory inventory = AIModelScanner::scan(home);
    std::set<std::string> inventoryIds;
    for (const auto& model : inventory.models) inventoryIds.insert(model.id());

    ToolSnapshot tools;
    tools.ollama = ToolProbe::ollamaModels(home);
    std::set<std::string> probed;
    for (const auto& model : tools.ollama) probed.insert(model.name);

    std::set<std::string> ruled;
    for (const auto& manifest : ModelStores::ollamaManifests(home)) ruled.insert(manifest.name);

    std::set<std::string> suggested;
    for (const auto& item : CleanupRules(home).items(scannedTree(home), {}, tools))
        if (item.category == CleanupCategory::aiModels) suggested.insert(item.path);

    std::set<std::string> expectedIds, expectedSuggestions;
    for (const ModelCase& c : cases) {
        SCOPED_TRACE(c.what);
        bool byRule = false;
        std::string id, suggestion;
        switch (c.store) {
            case StoreKind::huggingFace:
                byRule = ModelStores::isHuggingFaceModel(hub + "/" + c.folder);
                id = "Hugging Face:" + c.name;
                suggestion = hub + "/" + c.folder;
                break;
            case StoreKind::lmStudio:
                byRule = ModelStores::isLMStudioModel(lms + "/" + c.folder);
                id = "LM Studio:" + c.name;
                suggestion = lms + "/" + c.folder;
                break;
            case StoreKind::ollama:
                byRule = ruled.count(c.name) > 0;
                id = "Ollama:" + c.name;
                suggestion = "ollama://" + c.name;
                EXPECT_EQ(probed.count(c.name) > 0, c.isModel) << "tool probe";
                break;
        }
        EXPECT_EQ(byRule, c.isModel) << "rule";
        EXPECT_EQ(inventoryIds.count(id) > 0, c.isModel) << "AI Models";
        EXPECT_EQ(suggested.count(suggestion) > 0, c.isModel) << "Cleanup";
        if (c.isModel) {
            expectedIds.insert(id);
            expectedSuggestions.insert(suggestion);
        }
    }
    // Nothing else is a model anywhere (the PyTorch cache and the like are not in this home).
    EXPECT_EQ(inventoryIds, expectedIds);
    EXPECT_EQ(suggested, expectedSuggestions);
    EXPECT_EQ(ruled, probed);
}

// The parts of the rule that the table above reaches only through a whole store.
TEST(ModelStores, NamesDigestsAndBlobs) {
    for (const auto& [name, weight] : std::vector<std::pair<std::string, bool>>{{"model.gguf", true},
                                                                                {"model.GGUF", true},
                                                                                {"m.safetensors", true},
                                                                                {"m.npz", true},
                                                                                {"model.gguf.part", false},
                                                                                {"gguf", false},
                                                                                {"model.", false},
                                                                                {"README.md", false}})
        EXPECT_EQ(ModelStores::isWeightName(name), weight) << name;

    EXPECT_TRUE(ModelStores::isHuggingFaceEntry("models--acme--m"));
    EXPECT_FALSE(ModelStores::isHuggingFaceEntry("Models--acme--m"));
    EXPECT_FALSE(ModelStores::isHuggingFaceEntry("datasets--acme--d"));

    EXPECT_TRUE(ModelStores::isWeightDigest("sha256:" + digits64('a')));
    EXPECT_FALSE(ModelStores::isWeightDigest("sha256:" + digits64('A')));
    EXPECT_FALSE(ModelStores::isWeightDigest("sha512:" + digits64('a')));
    EXPECT_FALSE(ModelStores::isWeightDigest("sha256:../../" + digits64('a').substr(6)));

    // Hub blobs: a name of 64 hexadecimal digits (either case) is the digest; other names count without.
    TempDir dir;
    const std::string folder = dir / "models--acme--m";
    writeSparseFile(folder + "/blobs/" + digits64('A'), kWeightFloor);
    writeSparseFile(folder + "/blobs/" + digits64('b') + ".incomplete", kWeightFloor);
    writeSparseFile(folder + "/blobs/.hidden", kWeightFloor);
    EXPECT_EQ(ModelStores::huggingFaceWeights(folder),
              (std::vector<ModelStores::WeightFile>{
                  {folder + "/blobs/" + digits64('A'), kWeightFloor, "sha256:" + digits64('A')},
                  {folder + "/blobs/" + digits64('b') + ".incomplete", kWeightFloor, std::nullopt}}));
    // The same folder under another name is no hub model.
    symlinkAt(folder, dir / "datasets--acme--m");
    EXPECT_FALSE(ModelStores::isHuggingFaceModel(dir / "datasets--acme--m"));

    // Ollama: a weight layer names its blob by the digest, present or not; a layer under 50 MiB, or with
    // another digest, only adds to the size.
    const std::string home = dir / "home";
    writeFile(ModelStores::ollamaRoot(home) + "/manifests/r/jane/coder/7b",
              modelManifest("[" + weightLayerJson('c', kWeightFloor) + "," +
                            weightLayerJson('d', kWeightFloor - 1) +
                            R"(,{"digest":"md5:x","size":1},{"size":-4}])"));
    const auto found = ModelStores::ollamaManifests(home);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].name, "jane/coder:7b");
    EXPECT_EQ(found[0].size, 2 * kWeightFloor);
    EXPECT_EQ(found[0].weights, (std::vector<ModelStores::WeightFile>{
                                    {ModelStores::ollamaRoot(home) + "/blobs/sha256-" + digits64('c'),
                                     kWeightFloor, "sha256:" + digits64('c')}}));
}

namespace {

// Bytes a file holds on disk (links followed), as the holdings count it.
int64_t onDisk(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? static_cast<int64_t>(st.st_blocks) * 512 : 0;
}

std::string digestJson(char digit, int64_t claimed) {
    return R"({"digest":"sha256:)" + digits64(digit) + R"(","size":)" + std::to_string(claimed) + "}";
}

// A manifest with a config blob and layers, each (digit, the size it claims).
std::string pulledManifest(char config, const std::vector<std::pair<char, int64_t>>& layers) {
    std::string list;
    for (const auto& [digit, claimed] : layers)
        list += (list.empty() ? "" : ",") + digestJson(digit, claimed);
    return R"({"schemaVersion":2,"config":)" + digestJson(config, 400) + R"(,"layers":[)" + list + "]}";
}

}  // namespace

// `ollama pull llama3.2` and `ollama pull llama3.2:3b` leave two manifests naming one weight blob, and a
// third tag may build on the same weights. A blob is on the disk once: the AI Models total, the probe's
// listing, the suggestions' total and the agents' total count it once, at what it holds on disk (never
// what a manifest claims); a tag promises only what removing it frees and names the tags that keep the
// rest. A blob no manifest that can be read names is nobody's to share; one hard-linked elsewhere stays.
TEST(ModelStores, ABlobThatSeveralTagsNameCountsOnce) {
    TempDir dir;
    const std::string home = dir / "home";
    const std::string ollama = ModelStores::ollamaRoot(home);
    const std::string library = ollama + "/manifests/registry.ollama.ai/library";
    const auto blob = [&](char digit) { return ollama + "/blobs/sha256-" + digits64(digit); };
    constexpr int64_t kClaimed = 2'019'377'376;  // what the manifests say the weights weigh

    writeFileOfSize(blob('1'), 3 * kOneMiB);  // the weights
    writeFileOfSize(blob('2'), 1500);         // a template
    writeFileOfSize(blob('c'), 400);          // the config the two pulls share
    writeFile(library + "/llama3.2/latest", pulledManifest('c', {{'1', kClaimed}, {'2', 1500}}));
    writeFile(library + "/llama3.2/3b", pulledManifest('c', {{'1', kClaimed}, {'2', 1500}}));
    // A third tag on the same weights, with an adapter and a config of its own.
    writeFileOfSize(blob('3'), kOneMiB);
    writeFileOfSize(blob('d'), 400);
    writeFile(library + "/mine/latest", pulledManifest('d', {{'1', kClaimed}, {'3', kOneMiB}}));
    // Alone on its blob, which claims far more than it holds; a damaged manifest names the blob as well.
    writeFileOfSize(blob('4'), 2 * kOneMiB);
    writeFile(library + "/solo/2", R"({"layers":[)" + digestJson('4', 9'000'000'000) + "]}");
    writeFile(library + "/solo/damaged", R"({"layers":[)" + digestJson('4', 9'000'000'000));
    // A blob that is missing holds nothing; one hard-linked into a backup stays when the tag goes.
    writeFile(library + "/gone/1", R"({"layers":[)" + digestJson('5', 3'000'000'000) + "]}");
    writeFileOfSize(blob('6'), kOneMiB);
    makeDirs(home + "/backup");
    ASSERT_EQ(::link(blob('6').c_str(), (home + "/backup/weights.gguf").c_str()), 0);
    writeFile(library + "/linked/1", R"({"layers":[)" + digestJson('6', kOneMiB) + "]}");

    const int64_t weights = onDisk(blob('1')), shared = weights + onDisk(blob('2')) + onDisk(blob('c'));
    const int64_t mine = weights + onDisk(blob('3')) + onDisk(blob('d'));
    struct Expected {
        std::string name;
        int64_t size, freeable;
        std::vector<std::string> sharedWith;
    };
    const std::vector<Expected> expected = {
        {"gone:1", 0, 0, {}},
        {"linked:1", onDisk(blob('6')), 0, {}},
        {"llama3.2:3b", shared, 0, {"llama3.2:latest", "mine:latest"}},
        {"llama3.2:latest", shared, 0, {"llama3.2:3b", "mine:latest"}},
        {"mine:latest", mine, mine - weights, {"llama3.2:3b", "llama3.2:latest"}},
        {"solo:2", onDisk(blob('4')), onDisk(blob('4')), {}},
    };
    const int64_t everything = shared + (mine - weights) + onDisk(blob('4')) + onDisk(blob('6'));
    // What removing every tag frees: all but the hard-linked blob.
    const int64_t freeable = everything - onDisk(blob('6'));

    // The AI Models inventory: per model, and the total with each blob once, for all and for the source.
    const ModelInventory inventory = AIModelScanner::scan(home);
    ASSERT_EQ(inventory.models.size(), expected.size());
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.name);
        const auto model = std::find_if(inventory.models.begin(), inventory.models.end(),
                                        [&](const AIModel& m) { return m.name == e.name; });
        ASSERT_NE(model, inventory.models.end());
        EXPECT_EQ(model->size, e.size);
        EXPECT_EQ(model->freeable, e.freeable);
        EXPECT_EQ(model->sharedWith, e.sharedWith);
    }
    EXPECT_EQ(inventory.total(), everything);
    EXPECT_EQ(ModelInventory::heldOnce(inventory.models, AIModel::Source::ollama), everything);
    EXPECT_TRUE(inventory.duplicates.empty());
    EXPECT_EQ(InventoryRecords::aiModelsJSON(inventory).at("total_bytes"), everything);

    // The probe's listing says the same, largest first.
    ToolSnapshot tools;
    tools.ollama = ToolProbe::ollamaModels(home);
    ASSERT_EQ(tools.ollama.size(), expected.size());
    for (size_t i = 1; i < tools.ollama.size(); ++i)
        EXPECT_GE(tools.ollama[i - 1].size, tools.ollama[i].size);
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.name);
        const auto model = std::find_if(tools.ollama.begin(), tools.ollama.end(),
                                        [&](const OllamaModel& m) { return m.name == e.name; });
        ASSERT_NE(model, tools.ollama.end());
        EXPECT_EQ(model->size, e.size);
        EXPECT_EQ(model->freeable, e.freeable);
        EXPECT_EQ(model->sharedWith, e.sharedWith);
        EXPECT_EQ(Json(*model).get<OllamaModel>(), *model);
    }

    // The suggestions: each tag at what removing it frees, the shared blobs once in every total. A tag
    // that frees nothing and shares nothing, or holds nothing, is no suggestion.
    const std::vector<CleanupItem> items = CleanupRules(home).items(scannedTree(home), {}, tools);
    std::vector<std::tuple<std::string, int64_t, std::vector<std::string>>> listed;
    for (const CleanupItem& item : items)
        if (item.category == CleanupCategory::aiModels)
            listed.emplace_back(item.path, item.size, item.sharedWith);
    using Listed = std::tuple<std::string, int64_t, std::vector<std::string>>;
    EXPECT_EQ(listed, (std::vector<Listed>{
                          {"ollama://solo:2", onDisk(blob('4')), {}},
                          {"ollama://mine:latest", mine - weights, {"llama3.2:3b", "llama3.2:latest"}},
                          {"ollama://llama3.2:3b", 0, {"llama3.2:latest", "mine:latest"}},
                          {"ollama://llama3.2:latest", 0, {"llama3.2:3b", "mine:latest"}},
                      }));
    EXPECT_EQ(deNestedTotal(std::span<const CleanupItem>(items)), freeable);
    const CleanupSummary summary(items, std::set<std::string>{});
    EXPECT_EQ(addingSaturated(summary.safe, summary.review), freeable);
    // A tag on the Keep list stays on the disk: the blobs it names are freed by no other tag.
    const CleanupSummary keptOne(items, std::set<std::string>{"ollama://llama3.2:3b"});
    EXPECT_EQ(addingSaturated(keptOne.safe, keptOne.review), onDisk(blob('4')) + mine - weights);
    const CleanupSummary keptAll(
        items,
        std::set<std::string>{"ollama://llama3.2:3b", "ollama://llama3.2:latest", "ollama://mine:latest"});
    EXPECT_EQ(addingSaturated(keptAll.safe, keptAll.review), onDisk(blob('4')));
    // The record keeps what it shares through the report file.
    for (const CleanupItem& item : items) EXPECT_EQ(Json(item).get<CleanupItem>(), item) << item.path;
}
