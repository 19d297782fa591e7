/*
 * Builds the inventory by turning what ModelStores finds on disk into AIModel values. Each of the
 * three readers fills in names, sizes and files, takes the labels from names through formatOf,
 * quantization and parameters, and dates the model by its files' access times. scan joins the
 * readers' lists, looks for duplicates in that order and only then sorts by size. No state is kept
 * between calls.
 */
#include "tools/ai_model_scanner.h"

#include "rules/cleanup_rules.h"

#include <sys/stat.h>

#include <algorithm>

#include "support/paths.h"
#include "support/saturating.h"

namespace corvalen::AIModelScanner {

namespace {

// Whole seconds since 1970, cut toward zero.
int64_t wholeSeconds(const struct timespec& time) {
    int64_t seconds = static_cast<int64_t>(time.tv_sec);
    // tv_nsec counts forward from tv_sec, so 1.5 s before 1970 is stored as -2 s and 500,000,000
    // ns; adding one gives -1, where tv_sec alone would give -2.
    if (seconds < 0 && time.tv_nsec > 0) ++seconds;
    return seconds;
}

std::optional<struct stat> statusFollowingLinks(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return st;
}

// The newest access time of the files whose status can be taken (links followed), or nothing.
std::optional<int64_t> newestAccess(const std::vector<AIModel::File>& files) {
    std::optional<int64_t> newest;
    for (const auto& file : files)
        if (const auto st = statusFollowingLinks(file.path)) {
            const int64_t time = wholeSeconds(st->st_atim);
            // The first time read is taken whatever its value, so a time of zero or before 1970
            // still counts as known.
            if (!newest || time > *newest) newest = time;
        }
    return newest;
}

std::string joinedNames(const std::vector<AIModel::File>& files) {
    std::string text;
    for (const auto& file : files) {
        if (!text.empty()) text += ' ';
        text += lastComponent(file.path);
    }
    return text;
}

std::vector<AIModel::File> modelFiles(std::vector<ModelStores::WeightFile> weights) {
    std::vector<AIModel::File> files;
    files.reserve(weights.size());
    for (auto& weight : weights)
        files.push_back({std::move(weight.path), weight.size, std::move(weight.digest)});
    return files;
}

AIModel ollamaModel(ModelStores::OllamaManifest manifest, ModelStores::Holding held) {
    AIModel result;
    result.name = std::move(manifest.name);
    result.source = AIModel::Source::ollama;
    // The manifest's name has been moved out by now, so this line and the quantization below read
    // result.name.
    result.path = std::string(kOllamaPathPrefix) + result.name;
    result.files = modelFiles(std::move(manifest.weights));
    result.size = held.size;
    result.freeable = held.freeable;
    result.shared = std::move(held.shared);
    result.format = "GGUF";
    result.quantization = quantization(result.name);
    // Built from model and tag alone, so a namespace cannot supply the count. In "llama3:8b" the 3
    // follows a letter and is passed over, and the 8 after the colon gives "8B".
    result.parameters = parameters(manifest.model + ":" + manifest.tag);
    result.lastUsed = newestAccess(result.files);
    // Reached when the model has no weight files or none of them gives a status.
    if (!result.lastUsed) result.lastUsed = manifest.modified;
    return result;
}

}  // namespace

std::vector<std::string> children(const std::string& path) {
    return ModelStores::children(path);
}

std::vector<AIModel::File> weightFiles(const std::string& folder, int depth) {
    return modelFiles(ModelStores::weightFiles(folder, depth));
}

std::vector<AIModel> ollama(const std::string& home) {
    std::vector<ModelStores::OllamaManifest> manifests = ModelStores::ollamaManifests(home);
    std::vector<ModelStores::Holding> held = ModelStores::ollamaHoldings(manifests);
    // sharedWith holds indexes into manifests, and the loop below moves each manifest away. With
    // models 0 and 1 sharing a blob, manifest 0 is already emptied when model 1 needs its name, so
    // the names are copied first.
    std::vector<std::string> names;
    for (const auto& manifest : manifests) names.push_back(manifest.name);
    std::vector<AIModel> models;
    for (size_t i = 0; i < manifests.size(); ++i) {
        std::vector<std::string> with;
        for (const size_t other : held[i].sharedWith) with.push_back(names[other]);
        models.push_back(ollamaModel(std::move(manifests[i]), std::move(held[i])));
        models.back().sharedWith = std::move(with);
    }
    return models;
}

std::vector<AIModel> lmStudio(const std::string& home) {
    const std::string root = ModelStores::lmStudioRoot(home);
    std::vector<AIModel> models;
    for (const auto& publisher : ModelStores::storeChildren(root)) {
        for (const auto& folderName : children(root + "/" + publisher)) {
            const std::string folder = root + "/" + publisher + "/" + folderName;
            auto files = weightFiles(folder, kLMStudioDepth);
            if (files.empty()) continue;
            AIModel model;
            model.name = publisher + "/" + folderName;
            model.source = AIModel::Source::lmStudio;
            model.path = folder;
            model.size = saturatedSum(files, [](const AIModel::File& file) { return file.size; });
            // Sharing is worked out for Ollama alone; here the whole size counts as freeable, and
            // shared and sharedWith stay empty.
            model.freeable = model.size;
            std::vector<std::string> paths;
            for (const auto& file : files) paths.push_back(file.path);
            // Whole paths are passed, so a publisher such as "mlx-community" makes .safetensors
            // files "MLX", which formatOf tests first.
            model.format = formatOf(paths, folder);
            // Each pattern is tried on the whole text before the next one, so a folder "Foo-4bit"
            // holding "foo-Q8_0.gguf" gives "Q8_0", not "4-bit".
            model.quantization = quantization(folderName + " " + joinedNames(files));
            model.parameters = parameters(folderName);
            model.lastUsed = newestAccess(files);
            model.files = std::move(files);
            models.push_back(std::move(model));
        }
    }
    return models;
}

std::vector<AIModel> huggingFace(const std::string& home) {
    const std::string root = ModelStores::huggingFaceRoot(home);
    std::vector<AIModel> models;
    for (const auto& entry : ModelStores::storeChildren(root)) {
        if (!ModelStores::isHuggingFaceEntry(entry)) continue;
        const std::string folder = root + "/" + entry;
        auto files = modelFiles(ModelStores::huggingFaceWeights(folder));
        if (files.empty()) continue;

        AIModel model;
        model.name = huggingFaceName(entry);
        model.source = AIModel::Source::huggingFace;
        model.path = folder;
        // Blobs are named by their digest and carry no extension, so the format is read from the
        // names directly inside each snapshot folder.
        std::vector<std::string> snapshotNames;
        const std::string snapshots = folder + "/snapshots";
        for (const auto& snapshot : children(snapshots))
            for (auto& item : children(snapshots + "/" + snapshot)) snapshotNames.push_back(std::move(item));
        model.format = formatOf(snapshotNames, folder);
        model.size = saturatedSum(files, [](const AIModel::File& file) { return file.size; });
        model.freeable = model.size;
        model.quantization = quantization(model.name);
        model.parameters = parameters(model.name);
        model.lastUsed = newestAccess(files);
        // Without any access time, the modification time of the refs folder stands in; if that has
        // no status either, lastUsed stays empty.
        if (!model.lastUsed)
            if (const auto refs = statusFollowingLinks(folder + "/refs"))
                model.lastUsed = wholeSeconds(refs->st_mtim);
        model.files = std::move(files);
        models.push_back(std::move(model));
    }
    return models;
}

ModelInventory scan(const std::string& home) {
    std::vector<AIModel> joined = ollama(home);
    for (auto* reader : {&lmStudio, &huggingFace}) {
        auto models = reader(home);
        joined.insert(joined.end(), std::make_move_iterator(models.begin()),
                      std::make_move_iterator(models.end()));
    }
    ModelInventory inventory;
    // The joined order decides which model keeps a file listed twice and the order of the copies.
    inventory.duplicates = duplicates(joined);
    // Moved only after duplicates has read the list.
    inventory.models = std::move(joined);
    // The sort must be stable: models of equal size then stay in the order Ollama, LM Studio,
    // Hugging Face, each in its reader's order.
    std::stable_sort(inventory.models.begin(), inventory.models.end(),
                     [](const AIModel& a, const AIModel& b) { return a.size > b.size; });
    return inventory;
}

}  // namespace corvalen::AIModelScanner
