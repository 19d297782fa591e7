#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "fixtures/temp_dir.h"
#include "rules/cleanup_rules.h"
#include "rules/model_stores.h"
#include "rules/tool_probe.h"
#include "support/paths.h"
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
    writeSparseFile(ollama + "/blobs/sha256-" + digits64('2'), 60 * kOneMiB);
    writeFile(manifests + "/library/tiny/latest", modelManifest(R"([{"size":15000000}])"));
    writeFile(
        manifests + "/library/big/exact",
        paddedModelManifest(static_cast<size_t>(ModelStores::kManifestLimit), R"([{"size":1000000000}])"));
    writeFile(manifests + "/library/big/under",
              paddedModelManifest(static_cast<size_t>(ModelStores::kManifestLimit - 1),
                                  R"([{"size":1000000000}])"));
    writeFile(manifests + "/library/shallow", modelManifest(R"([{"size":1000000000}])"));
    writeFile(manifests + "/library/deep/er/latest", modelManifest(R"([{"size":1000000000}])"));
    writeFile(manifests + "/library/linked/latest",
              modelManifest("[" + weightLayerJson('3', 60 * kOneMiB) + "]"));
    symlinkAt(elsewhere + "/linked-blob", ollama + "/blobs/sha256-" + digits64('3'));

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
