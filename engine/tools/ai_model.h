// One local AI model as a local AI tool keeps it (Ollama, LM Studio or the Hugging Face cache), with its
// weight files. Plain values built by AIModelScanner and never stored. Any thread.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rules/shared_file.h"
#include "support/raw_values.h"

namespace corvalen {

struct AIModel {
    enum class Source { ollama, lmStudio, huggingFace };

    // One weight file of a model.
    struct File {
        std::string path;  // absolute
        int64_t size = 0;  // bytes
        // "sha256:" and the hexadecimal digest where the tool names its files by their SHA-256 (Ollama
        // layers, Hugging Face blobs); absent for LM Studio files.
        std::optional<std::string> digest;

        bool operator==(const File&) const = default;
    };

    std::string name;  // model:tag or namespace/model:tag (Ollama), publisher/model, organisation/name
    Source source = Source::ollama;
    std::string path;         // the model's folder; "ollama://" + name for Ollama (no file-system path)
    std::vector<File> files;  // in the order they were found; may be empty for an Ollama model
    int64_t size = 0;         // bytes, summed with saturation; an Ollama model's blobs on disk, each once
    std::string format;       // "GGUF", "MLX", "Safetensors", "ONNX" or "Weights"
    std::optional<std::string> quantization;  // "Q4_K_M", "4-bit", "BF16", ...
    std::optional<std::string> parameters;    // "8B", "1.5B", "270M", ...
    std::optional<int64_t> lastUsed;          // seconds since 1970
    // What removing this model alone frees: its size less the files that other models hold too (the
    // blobs another Ollama tag names), which `shared` lists and a total counts once; `sharedWith` holds
    // the other models' names.
    int64_t freeable = 0;
    std::vector<SharedFile> shared;
    std::vector<std::string> sharedWith;

    // The source's raw value, ":" and the name ("Ollama:llama3:8b"); how copies of duplicated weights name
    // their model.
    std::string id() const;
    // "ollama rm " and the shell-quoted name for an Ollama model, for the user to copy; nothing otherwise.
    std::optional<std::string> command() const;

    bool operator==(const AIModel&) const = default;
};

template <>
struct RawValues<AIModel::Source> {
    static constexpr std::array<std::pair<AIModel::Source, std::string_view>, 3> table = {{
        {AIModel::Source::ollama, "Ollama"},
        {AIModel::Source::lmStudio, "LM Studio"},
        {AIModel::Source::huggingFace, "Hugging Face"},
    }};
};

size_t hashValue(const AIModel::File& file);
size_t hashValue(const AIModel& model);

}  // namespace corvalen
