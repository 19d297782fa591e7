// The local AI model inventory: the models that Ollama, LM Studio and the Hugging Face cache keep below the
// user's home folder, read from their folder layouts and Ollama's small manifests, and the weight files
// that two or more models hold as separate identical copies. Only listings, file status and manifests are
// read, plus three 1 MiB pieces of the few files that may be stored twice; nothing is written, no tool is
// run and nothing is remembered between calls. Files are opened without following a link and without
// blocking. Nothing here throws or reports: whatever cannot be read is passed over. Any thread, several at
// once (the compiled patterns are made once and only read).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/model_stores.h"
#include "tools/ai_model.h"
#include "tools/model_duplicate.h"
#include "tools/model_inventory.h"

namespace corvalen::AIModelScanner {

// What a weight file, a model folder and a manifest are is the model stores' rule, shared with the cleanup
// rules and the tool probe.
inline constexpr int64_t kSmallestWeightFile = ModelStores::kSmallestWeightFile;
inline constexpr int64_t kManifestLimit = ModelStores::kManifestLimit;
inline constexpr int64_t kSmallestDuplicate = 104'857'600;  // 100 MiB: smaller files are never compared
inline constexpr int kLMStudioDepth = ModelStores::kLMStudioDepth;

inline constexpr std::string_view kWeightDigestPrefix = ModelStores::kWeightDigestPrefix;
inline constexpr std::string_view kOllamaPathPrefix = "ollama://";
inline constexpr std::string_view kHuggingFacePrefix = ModelStores::kHuggingFacePrefix;
inline constexpr auto weightExtensions = ModelStores::weightExtensions;

// The three quantization patterns, tried in this order, and the parameter-count pattern (ICU syntax).
inline constexpr std::array<std::string_view, 3> quantPatterns = {
    R"((?i)\b(IQ\d_[A-Z0-9]+|Q\d_K(?:_[SMLX]{1,2})?|Q\d_\d)\b)",
    R"((?i)(\d{1,2})[-_ ]?bit\b)",
    R"((?i)\b(bf16|fp16|f16|fp32|f32|fp8)\b)",
};
inline constexpr std::string_view paramPattern =
    R"((?i)(?<![A-Za-z0-9.])(\d+(?:\.\d+)?)\s?([BM])(?![A-Za-z]))";

// Every model of the three tools below `home` (absolute, no trailing "/"), largest first (equal sizes in
// the order Ollama, LM Studio, Hugging Face, each in its reader's order), and the weights stored twice
// among them. A store's root folder (the manifests, LM Studio's models, the Hugging Face hub) that is a
// symbolic link is not followed: it lists nothing.
ModelInventory scan(const std::string& home);

// The models of Ollama's manifests (home + "/.ollama/models/manifests/registry/namespace/model/tag"),
// ordered by the names along the way. A layer is a weight file when it has at least 50 MiB and a digest of
// "sha256:" and 64 lower-case hexadecimal digits; the model's size is the sum of all its layers.
std::vector<AIModel> ollama(const std::string& home);

// The models of LM Studio (home + "/.lmstudio/models/publisher/model"), in publisher, then model order; a
// folder without weight files is no model.
std::vector<AIModel> lmStudio(const std::string& home);

// The models of the Hugging Face cache (home + "/.cache/huggingface/hub/models--*"), in folder name order;
// a folder whose "blobs" hold no file of at least 50 MiB is no model.
std::vector<AIModel> huggingFace(const std::string& home);

// Weight files of at least 100 MiB that two or more models hold as separate files of equal size and equal
// fingerprint, largest `wasted` first (equal `wasted` in the order they were found: by the first listing of
// their size, then of their fingerprint). A path
// listed by several models, or one file reached through several hard links, counts once, for the first
// model that lists it. Reads three 1 MiB pieces of each file that another model matches in size.
std::vector<ModelDuplicate> duplicates(const std::vector<AIModel>& models);

// The names in a folder (links to it followed), without those that begin with ".", sorted by their Unicode
// scalars with canonically equivalent names equal (equal ones by their bytes). Empty when the folder
// cannot be listed.
std::vector<std::string> children(const std::string& path);

// The regular files (links not followed) of at least 50 MiB with a weight extension in `folder` and in
// its subfolders up to `depth` levels below it, depth first in the order of children().
std::vector<AIModel::File> weightFiles(const std::string& folder, int depth);

// The format of the names joined with spaces, a space and `dir`, lower-cased: "GGUF" for ".gguf", then
// "MLX" for "mlx", "Safetensors" for ".safetensors", "ONNX" for ".onnx", else "Weights".
std::string formatOf(const std::vector<std::string>& names, std::string_view dir);

// The label of the first quantization pattern that matches `text` ("Q4_K_M", "4-bit", "FP16"), or nothing.
std::optional<std::string> quantization(std::string_view text);

// The leftmost parameter count in `text` ("8B", "1.5B", "270M"), or nothing.
std::optional<std::string> parameters(std::string_view text);

}  // namespace corvalen::AIModelScanner
