// What counts as a local AI model in the stores of Ollama, LM Studio and the Hugging Face cache below a home
// folder: weight files, Hugging Face model folders, Ollama manifests and the blobs they name. The AI model
// inventory, the tool probe's Ollama listing and the cleanup rules all decide by these functions, so the AI
// Models page and the Cleanup list name the same models. Only listings, file status and Ollama's small
// manifests are read; nothing is written and nothing throws. Any thread, several at once.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/shared_file.h"

namespace corvalen::ModelStores {

inline constexpr int64_t kSmallestWeightFile = 52'428'800;  // 50 MiB: smaller files and layers are no weights
inline constexpr int64_t kManifestLimit = 1'048'576;        // manifests of this size or more are not read
inline constexpr int kManifestDepth = 4;                    // registry/namespace/model/tag below "manifests"
inline constexpr int kLMStudioDepth = 3;                    // folder levels searched below a model folder

inline constexpr std::string_view kWeightDigestPrefix = "sha256:";
inline constexpr std::string_view kHuggingFacePrefix = "models--";

// Compared with the lower-cased extension of a file name.
inline constexpr std::array<std::string_view, 9> weightExtensions = {
    "gguf", "safetensors", "bin", "pt", "pth", "ckpt", "mlx", "npz", "onnx",
};

// The stores' folders below `home` (absolute, no trailing "/").
std::string ollamaRoot(const std::string& home);       // home/.ollama/models
std::string lmStudioRoot(const std::string& home);     // home/.lmstudio/models
std::string huggingFaceRoot(const std::string& home);  // home/.cache/huggingface/hub

// One weight file: its absolute path, its size in bytes and, where the store names files by their SHA-256
// (Ollama layers, Hugging Face blobs), "sha256:" and the hexadecimal digest.
struct WeightFile {
    std::string path;
    int64_t size = 0;
    std::optional<std::string> digest;
    bool operator==(const WeightFile&) const = default;
};

// True when the lower-cased extension of `name` (the text after its last ".") is a weight extension.
bool isWeightName(std::string_view name);

// True for a name of a folder in the Hugging Face hub that may hold a model ("models--" and more).
bool isHuggingFaceEntry(std::string_view name);

// True for "sha256:" and 64 lower-case hexadecimal digits, the only digests that name an Ollama blob (the
// digest becomes a path, so "sha256:../../x" must name nothing).
bool isWeightDigest(std::string_view digest);

// The names in a folder (links to it followed), without those that begin with ".", sorted by their Unicode
// scalars with canonically equivalent names equal (equal ones by their bytes). Empty when the folder
// cannot be listed.
std::vector<std::string> children(const std::string& path);

// The same for a store's root folder, except that a link in its place is not followed (a store linked to
// "/" lists nothing).
std::vector<std::string> storeChildren(const std::string& root);

// LM Studio's weight files: regular files (links not followed) of at least 50 MiB with a weight extension
// in `folder` and in its subfolders up to `depth` levels below it, depth first in the order of children().
std::vector<WeightFile> weightFiles(const std::string& folder, int depth = kLMStudioDepth);

// A Hugging Face model folder's weight files: the entries of its "blobs" folder of at least 50 MiB (links
// followed), in the order of children(); a blob named by 64 hexadecimal digits gets that digest.
std::vector<WeightFile> huggingFaceWeights(const std::string& modelFolder);

// Whether a folder is a model: a Hugging Face hub entry named "models--…" with weight files, or an LM Studio
// model folder (root/publisher/model) with weight files. The folder's place is the caller's to know.
bool isHuggingFaceModel(const std::string& modelFolder);
bool isLMStudioModel(const std::string& modelFolder);

// One Ollama manifest that is read as a model.
struct OllamaManifest {
    std::string path;                 // the manifest file
    std::string model, tag;           // its last two folder names
    std::string name;                 // model:tag, or namespace/model:tag outside "library"
    int64_t size = 0;                 // every layer's size (negative ones as 0), summed with saturation
    std::vector<WeightFile> weights;  // layers of at least 50 MiB with a blob digest, at their blob paths
    std::vector<std::string> blobs;   // every blob it names (config and layers), each once, in order
    int64_t modified = 0;             // the manifest's modification time, whole seconds since 1970
};

// The manifests exactly four folders below home/.ollama/models/manifests (registry, namespace, model, tag):
// regular files (never through a link) under 1 MiB that hold a JSON object whose "layers" is an array of
// objects. In name order along the way; a missing store, or one whose manifests folder is a link, gives
// nothing.
std::vector<OllamaManifest> ollamaManifests(const std::string& home);

// What each of several holders (Ollama tags, models) takes on disk when some of them name the same files:
// a file is one (device, inode), links followed, and weighs its allocated bytes; a missing file weighs
// nothing, whatever a manifest claims.
struct Holding {
    int64_t size = 0;      // its files, each once
    int64_t freeable = 0;  // its files that no other holder names and no link outside its paths keeps
    std::vector<SharedFile> shared;  // its files that another holder names too, in the order named
    std::vector<size_t> sharedWith;  // those other holders, by index, in the order met
    bool operator==(const Holding&) const = default;
};
std::vector<Holding> holdings(const std::vector<std::vector<std::string>>& files);

// The Ollama manifests' holdings (the blobs of each, in the order of `manifests`).
std::vector<Holding> ollamaHoldings(const std::vector<OllamaManifest>& manifests);

}  // namespace corvalen::ModelStores
