/*
 * Builds model stores in temporary home folders, runs AIModelScanner over them and checks the
 * models, labels, sizes and duplicates it reports. Helpers lay down Ollama manifests and blobs,
 * and files for LM Studio and Hugging Face, many of them sparse, so that sizes of many megabytes
 * cost little disk. The scan tests go through a whole home, while most duplicate tests hand lists
 * of models straight to duplicates(), with file contents chosen by a seed. File times have to be
 * set after a file's last write. Tests that touch the disk make their own temporary folder, so
 * none depends on another.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "fixtures/content_files.h"
#include "fixtures/fixture_tree.h"
#include "fixtures/projections.h"
#include "fixtures/temp_dir.h"
#include "fixtures/units.h"
#include "platform/file_names.h"
#include "support/json_coding.h"
#include "support/saturating.h"
#include "tools/ai_model_scanner.h"
#include "tools/file_facts.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace {

using corvalen::testing::MiB;

using Source = AIModel::Source;

std::string digest(char digit) {
    return "sha256:" + std::string(64, digit);
}

// A sparse file of `size` bytes whose only data are the three 1 MiB pieces a fingerprint reads, filled
// from `seed`; `extraAt` also writes one differing byte there (outside the pieces).
void piecesFile(const std::string& path, int64_t size, uint64_t seed, std::optional<int64_t> extraAt = {}) {
    // The path must contain a slash: without one, rfind gives npos and the whole path would be
    // made as a folder.
    makeDirs(path.substr(0, path.rfind('/')));
    const int fd = ::open(path.c_str(), O_CREAT | O_TRUNC | O_WRONLY | O_CLOEXEC, 0644);
    if (fd < 0 || ::ftruncate(fd, size) != 0) throw std::runtime_error("cannot make " + path);
    // For 120 MiB the pieces start at 0, 59.5 MiB and 119 MiB. The max keeps the middle offset
    // from going negative, but the last one would for a size under 1 MiB and pwrite would refuse
    // it, so size must be at least 1 MiB.
    const int64_t offsets[] = {0, std::max<int64_t>(size / 2, MiB / 2) - MiB / 2, size - MiB};
    for (int i = 0; i < 3; ++i) {
        // Each seed owns three consecutive numbers, seed 1 has 3 to 5 and seed 2 has 6 to 8, so no
        // two pieces are made from the same number.
        const std::string piece = pseudoRandomBytes(MiB, seed * 3 + static_cast<uint64_t>(i));
        if (::pwrite(fd, piece.data(), piece.size(), offsets[i]) != static_cast<ssize_t>(piece.size()))
            throw std::runtime_error("cannot write " + path);
    }
    if (extraAt && ::pwrite(fd, "!", 1, *extraAt) != 1) throw std::runtime_error("cannot write " + path);
    ::close(fd);
}

// Call this after the last write to the file, since a later write would move the modification
// time. AT_SYMLINK_NOFOLLOW makes a link's own times change, not those of its target.
void setTimes(const std::string& path, int64_t accessed, int64_t modified) {
    const struct timespec times[2] = {{static_cast<time_t>(accessed), 0}, {static_cast<time_t>(modified), 0}};
    if (::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW) != 0)
        throw std::runtime_error("cannot set the times of " + path);
}

AIModel model(Source source, std::string name, std::vector<AIModel::File> files) {
    AIModel m;
    m.source = source;
    m.name = std::move(name);
    m.files = std::move(files);
    return m;
}

AIModel::File modelFile(const std::string& path, int64_t size) {
    return {path, size, std::nullopt};
}

// Falls back to the listed size when no private size can be had. The copies in a duplicate are
// expected to report this same value, so the expected waste does not depend on the file system.
int64_t privateSizeOf(const std::string& path, int64_t size) {
    return FileFacts::privateSize(path).value_or(size);
}

}  // namespace

// ---- Records ----

TEST(AIModelRecords, IdsCommandsAndSources) {
    struct Case {
        Source source;
        std::string name;
        std::string id;
        std::optional<std::string> command;
    };
    // The id is the source's text, a colon and the name. A name of plain characters goes into the
    // command bare, others in single quotes; an apostrophe ends the quotes, is written with a
    // backslash and opens them again. An empty name still needs '' to remain an argument. LM
    // Studio and Hugging Face models have no command.
    const std::vector<Case> cases = {
        {Source::ollama, "llama3:8b", "Ollama:llama3:8b", "ollama rm llama3:8b"},
        {Source::ollama, "acme/tiny:q4", "Ollama:acme/tiny:q4", "ollama rm acme/tiny:q4"},
        {Source::ollama, "my model:latest", "Ollama:my model:latest", "ollama rm 'my model:latest'"},
        {Source::ollama, "it's:1", "Ollama:it's:1", R"(ollama rm 'it'\''s:1')"},
        {Source::ollama, "", "Ollama:", "ollama rm ''"},
        {Source::ollama, "x;rm -rf ~:1", "Ollama:x;rm -rf ~:1", "ollama rm 'x;rm -rf ~:1'"},
        {Source::lmStudio, "acme/Model-7B", "LM Studio:acme/Model-7B", std::nullopt},
        {Source::huggingFace, "acme/Llama-3.2-1B", "Hugging Face:acme/Llama-3.2-1B", std::nullopt},
    };
    for (const auto& c : cases) {
        const AIModel m = model(c.source, c.name, {});
        EXPECT_EQ(m.id(), c.id) << c.name;
        EXPECT_EQ(m.command(), c.command) << c.name;
    }

    EXPECT_EQ(fromRaw<Source>("Ollama"), Source::ollama);
    EXPECT_EQ(fromRaw<Source>("LM Studio"), Source::lmStudio);
    EXPECT_EQ(fromRaw<Source>("Hugging Face"), Source::huggingFace);
    EXPECT_EQ(fromRaw<Source>("ollama"), std::nullopt);
    EXPECT_EQ(fromRaw<Source>("LMStudio"), std::nullopt);
    const auto all = allCases<Source>();
    EXPECT_EQ(std::vector<Source>(all.begin(), all.end()),
              (std::vector<Source>{Source::ollama, Source::lmStudio, Source::huggingFace}));
}

TEST(AIModelRecords, TotalsSaturate) {
    ModelInventory inventory;
    EXPECT_EQ(inventory.total(), 0);
    EXPECT_EQ(inventory.wasted(), 0);
    for (int i = 0; i < 3; ++i) {
        AIModel m = model(Source::lmStudio, "m" + std::to_string(i), {});
        // Two halves add up to kInt64Max - 1; the third would overflow, so the sum must stop at
        // kInt64Max. The models have no files, so there is no shared blob to take off.
        m.size = kInt64Max / 2;
        inventory.models.push_back(m);
        ModelDuplicate d;
        d.wasted = kInt64Max / 2;
        inventory.duplicates.push_back(d);
    }
    EXPECT_EQ(inventory.total(), kInt64Max);
    EXPECT_EQ(inventory.wasted(), kInt64Max);
    // With one entry left, both totals must fall back to its value: they follow the lists as they
    // now stand and do not stick at the maximum.
    inventory.models.resize(1);
    inventory.duplicates.resize(1);
    EXPECT_EQ(inventory.total(), kInt64Max / 2);
    EXPECT_EQ(inventory.wasted(), kInt64Max / 2);
}

// ---- Labels ----

TEST(AIModelLabels, QuantizationParametersAndFormats) {
    // Both readers get the same text, so a row also shows that neither takes the other's digits:
    // the 4 in 4bit must not be read as 4B parameters.
    struct Label {
        std::string text;
        std::optional<std::string> quantization;
        std::optional<std::string> parameters;
    };
    // Results are normalised: q4_K_M becomes Q4_K_M, 4bit and 8_bit take a hyphen, and 7 B loses
    // its space. In llama3.1:8b-instruct-q4_K_M the 3.1 is no parameter count, because a colon
    // follows it, so 8b is the first match.
    const std::vector<Label> labels = {
        {"llama3.1:8b-instruct-q4_K_M", "Q4_K_M", "8B"},
        {"acme-mlx/Llama-3.2-3B-Instruct-4bit", "4-bit", "3B"},
        {"mistral:7b-instruct-fp16", "FP16", "7B"},
        {"x:IQ3_XXS", "IQ3_XXS", std::nullopt},
        {"model-Q8_0-fp16", "Q8_0", std::nullopt},  // the first pattern wins over the third
        {"Q4_K_M and 4bit", "Q4_K_M", std::nullopt},
        {"acme/Llama-3.2-1B", std::nullopt, "1B"},
        {"tiny-q5_k_s", "Q5_K_S", std::nullopt},
        {"big-Q4_K_XL", "Q4_K_XL", std::nullopt},
        {"plain-Q4_K", "Q4_K", std::nullopt},
        {"model_Q4_K_M", std::nullopt, std::nullopt},  // "_" is a word character: no boundary before Q
        {"w-8_bit", "8-bit", std::nullopt},
        {"w 4 bit", "4-bit", std::nullopt},
        {"w-16bits", std::nullopt, std::nullopt},
        {"w-BF16", "BF16", std::nullopt},
        {"w.f32", "F32", std::nullopt},
        {"w-fp8", "FP8", std::nullopt},
        {"llama3:8b", std::nullopt, "8B"},
        {"qwen2.5:1.5b", std::nullopt, "1.5B"},
        {"gemma3:270m", std::nullopt, "270M"},
        {"Mixtral-8x7B", std::nullopt, std::nullopt},  // the 7 follows a letter
        {"llama3:latest", std::nullopt, std::nullopt},
        {"Qwen3-30B-A3B", std::nullopt, "30B"},  // the leftmost match
        {"model 7 B", std::nullopt, "7B"},
        {"v1.5-7b", std::nullopt, "7B"},  // 1 follows a letter, 5 a point
        {"release-3.2.1B", std::nullopt, std::nullopt},
        {"chat-8bit", "8-bit", std::nullopt},  // a letter follows the b
        {"phi-0.5B-chat", std::nullopt, "0.5B"},
        {"llama-13b-chat", std::nullopt, "13B"},
        {"", std::nullopt, std::nullopt},
        {"bad-\xff\xfe-7b-q4_0", "Q4_0", "7B"},  // bytes that are not UTF-8 are passed over
    };
    for (const auto& l : labels) {
        EXPECT_EQ(AIModelScanner::quantization(l.text), l.quantization) << l.text;
        EXPECT_EQ(AIModelScanner::parameters(l.text), l.parameters) << l.text;
    }

    struct Format {
        std::vector<std::string> names;
        std::string dir;
        std::string format;
    };
    // The rows fix the order of the rules: .gguf beats mlx in the folder path, mlx beats
    // .safetensors, and Weights is what remains. With no names, the folder path itself is read.
    // The last row splits an extension over two names, so names must not be run together without a
    // separator.
    const std::vector<Format> formats = {
        {{"model.safetensors"}, "/h/.lmstudio/models/acme-mlx/Llama", "MLX"},  // "mlx" before ".safetensors"
        {{"a.gguf"}, "/h/mlx-models/x", "GGUF"},
        {{"w.bin", "v.bin"}, "/h/x", "Weights"},
        {{"model.ONNX"}, "/h/x", "ONNX"},
        {{"config.json", "model.safetensors"}, "/h/x", "Safetensors"},
        {{}, "/h/x/weights.GGUF", "GGUF"},
        {{"model.safe", "tensors"}, "/h/x", "Weights"},
    };
    for (const auto& f : formats) EXPECT_EQ(AIModelScanner::formatOf(f.names, f.dir), f.format) << f.dir;
}

// ---- Listing ----

TEST(AIModelListing, ChildrenSortByScalarsWithEquivalentNamesTogether) {
    TempDir dir;
    // The two spellings of é, one code point and e with a combining accent, are canonically
    // equivalent and must be neighbours. Sorted by plain bytes, the second would land between b
    // and folder.
    const std::vector<std::string> names = {"b", "B", "a", ".hidden", "\xc3\xa9", "e\xcc\x81", "z", "\xff"};
    for (const auto& name : names) writeFile(dir / name, "x");
    makeDirs(dir / "folder");
    // Hidden names are left out, capitals come before small letters, and the byte that is not
    // UTF-8 comes last.
    EXPECT_EQ(AIModelScanner::children(dir.path()),
              (std::vector<std::string>{"B", "a", "b", "folder", "z", "e\xcc\x81", "\xc3\xa9", "\xff"}));
    EXPECT_TRUE(AIModelScanner::children(dir / "missing").empty());
    EXPECT_TRUE(AIModelScanner::children(dir / "b").empty());
}

// ---- A home with all three stores ----

namespace {

// A temporary home with the paths of the three stores, which do not exist until something is
// written there. dir must stay the first member and home the second, because members are
// initialised in the order they are declared and the later ones are built from the earlier.
struct ModelHome {
    TempDir dir;
    std::string home = dir.path();
    std::string ollama = home + "/.ollama/models";
    std::string lmStudio = home + "/.lmstudio/models";
    std::string hub = home + "/.cache/huggingface/hub";

    // relative is host, namespace, model and tag, as in registry.ollama.ai/library/llama3/8b. The
    // path is returned so that the caller can set the file's times.
    std::string manifest(const std::string& relative, const std::string& text) const {
        const std::string path = ollama + "/manifests/" + relative;
        makeDirs(path.substr(0, path.rfind('/')));
        writeFile(path, text);
        return path;
    }
    std::string blob(const std::string& digestText) const {
        std::string name = digestText;
        std::replace(name.begin(), name.end(), ':', '-');
        return ollama + "/blobs/" + name;
    }
};

std::string layers(const std::vector<Json>& list) {
    return json::dump(Json{{"schemaVersion", 2}, {"layers", list}});
}

// A null leaves its key out, and another JSON value goes in unchanged, so a test can plant a
// number as digest or text as size.
Json layer(const Json& digestValue, const Json& size) {
    Json l = {{"mediaType", "application/vnd.ollama.image.model"}};
    if (!digestValue.is_null()) l["digest"] = digestValue;
    if (!size.is_null()) l["size"] = size;
    return l;
}

// A manifest of exactly `bytes` bytes: one small layer and spaces.
std::string paddedManifest(int64_t bytes) {
    std::string text = layers({layer(digest('9'), 10)});
    // JSON allows trailing spaces, so the padded text still parses. bytes must be at least the
    // length of the layer's text; with a smaller number the subtraction would wrap around to a
    // huge count.
    text.append(static_cast<size_t>(bytes) - text.size(), ' ');
    return text;
}

}  // namespace

TEST(AIModelScan, HomeWithAllThreeStores) {
    ModelHome h;
    // The format reads the whole folder path, and mkdtemp's letters could spell "mlx".
    if (platform::asciiLowercased(h.home).find("mlx") != std::string::npos) GTEST_SKIP();
    const std::string registry = "registry.ollama.ai";

    // Ollama: two tags sharing one weight blob, and a small config layer.
    const int64_t llamaWeights = 60 * MiB;
    // library is the default namespace and drops out of the name, so this tag is listed as
    // llama3:8b; the acme model below keeps its namespace.
    h.manifest(registry + "/library/llama3/8b",
               layers({layer(digest('1'), llamaWeights), layer(digest('2'), 500)}));
    h.manifest(registry + "/library/llama3/latest",
               layers({layer(digest('1'), llamaWeights), layer(digest('2'), 500)}));
    // Written in full and not sparse, because Ollama models are weighed by the disk blocks of
    // their blobs, and an assertion below asks for at least the whole 60 MiB.
    writeFileOfSize(h.blob(digest('1')), llamaWeights);
    setTimes(h.blob(digest('1')), 1'700'000'100, 1'600'000'000);

    // A namespace, the weight threshold, other algorithms, bad sizes and digests; its blob is missing.
    const int64_t outsideSize = 200 * MiB;
    // A weight file starts at 52,428,800 bytes, exactly 50 MiB, so digest 3 counts and digest 4,
    // one byte less, does not. The other entries must be passed over without losing the model:
    // another algorithm, a negative size, a digest that is a path, capital hexadecimal digits, a
    // number as digest, missing keys and text as size.
    const std::string tiny = h.manifest(
        registry + "/acme/Tiny-Llama-1B-GGUF/Q4_K_M",
        layers({layer(digest('3'), 52'428'800), layer(digest('4'), 52'428'799), layer("md5:0123", 60'000'000),
                layer(digest('5'), -5), layer("sha256:x/../../../../secret.gguf", outsideSize),
                layer("sha256:" + std::string(64, 'A'), 60 * MiB), layer(42, 1.9), layer(nullptr, nullptr),
                layer(digest('6'), "12")}));
    setTimes(tiny, 1'500'000'000, 1'500'000'500);
    // Where the crafted digest points: outside the store, with a copy in LM Studio.
    makeDirs(h.ollama + "/blobs/sha256-x");
    // From blobs/sha256-x, four steps up lead through blobs, models and .ollama to the home, so
    // the digest would reach this file. If it did, the tiny model would gain a file and the copy
    // in LM Studio would make a duplicate; the expectations below exclude both.
    piecesFile(h.home + "/secret.gguf", outsideSize, 9);
    piecesFile(h.lmStudio + "/acme/Secret-GGUF/secret.gguf", outsideSize, 9);

    const std::string empty = h.manifest("hub.example.com/library/empty/v1", layers({}));
    setTimes(empty, 1'400'000'000, 1'400'000'700);
    h.manifest(".hidden/library/hid/v1", layers({layer(digest('7'), 1000)}));
    // From here on come damaged manifests: a layer that is no object, no layers at all, JSON that
    // breaks off, and an array at the top level. None of the four may yield a model or end the
    // scan.
    h.manifest(registry + "/library/notobject/v1", json::dump(Json{{"layers", {1}}}));
    h.manifest(registry + "/library/nolayers/v1", json::dump(Json{{"config", {}}}));
    h.manifest(registry + "/library/notjson/v1", "{\"layers\": [");
    h.manifest(registry + "/library/array/v1", "[]");
    // The limit is exclusive: a manifest of exactly kManifestLimit bytes is refused and one byte
    // less is read, so big:under is expected below and big:exact is not.
    h.manifest(registry + "/library/big/exact", paddedManifest(AIModelScanner::kManifestLimit));
    h.manifest(registry + "/library/big/under", paddedManifest(AIModelScanner::kManifestLimit - 1));
    // A tag lies exactly four levels below manifests. These two files sit at three and five levels
    // and are ignored.
    h.manifest(registry + "/library/three", layers({layer(digest('8'), 1)}));
    h.manifest(registry + "/library/five/v1/extra", layers({layer(digest('8'), 1)}));
    // Brackets nested 200,000 deep could exhaust the stack of a recursive parser; the scan must
    // pass over this file and go on.
    h.manifest(registry + "/library/deep/v1",
               "{\"layers\": [" + std::string(200'000, '[') + std::string(200'000, ']') + "]}");
    // A manifest reached through a link is not read, nor is a named pipe in a manifest's place.
    ASSERT_EQ(::symlink((h.ollama + "/manifests/" + registry + "/library/llama3/8b").c_str(),
                        (h.ollama + "/manifests/" + registry + "/library/llama3/linked").c_str()),
              0);
    ASSERT_EQ(::mkfifo((h.ollama + "/manifests/" + registry + "/library/llama3/pipe").c_str(), 0644), 0);

    // LM Studio: a tie in size with the Ollama tags, upper-case extensions, the depth limit, links.
    piecesFile(h.lmStudio + "/acme-mlx/Llama-3.2-3B-Instruct-4bit/model.safetensors", llamaWeights + 500, 1);
    const std::string metaFolder = h.lmStudio + "/lmstudio-community/Meta-Llama-3-8B-Instruct-GGUF";
    // Sparse files will do for LM Studio, whose models are weighed by file length and not by disk
    // blocks.
    writeSparseFile(metaFolder + "/Meta-Llama-3-8B-Instruct-Q4_K_M.GGUF", 70 * MiB);
    setTimes(metaFolder + "/Meta-Llama-3-8B-Instruct-Q4_K_M.GGUF", 1'650'000'000, 1'600'000'000);
    writeSparseFile(metaFolder + "/extra.gguf.part", 90 * MiB);
    writeSparseFile(metaFolder + "/small.gguf", 52'428'799);
    writeSparseFile(metaFolder + "/notes.txt", 90 * MiB);
    writeSparseFile(h.home + "/elsewhere/huge.gguf", 4'000 * MiB);
    ASSERT_EQ(::symlink((h.home + "/elsewhere/huge.gguf").c_str(), (metaFolder + "/linked.gguf").c_str()), 0);
    ASSERT_EQ(::mkfifo((metaFolder + "/pipe.gguf").c_str(), 0644), 0);
    // Three folders below the model still count, four do not. This model has a file at each depth,
    // so its size of 80 MiB shows that just one was taken; Too-Deep has no other file and must not
    // be listed.
    writeSparseFile(h.lmStudio + "/deep/Model-7B/a/b/c/level3.gguf", 80 * MiB);
    writeSparseFile(h.lmStudio + "/deep/Model-7B/a/b/c/d/level4.gguf", 80 * MiB);
    writeSparseFile(h.lmStudio + "/deep/Too-Deep/a/b/c/d/level4.gguf", 80 * MiB);
    writeSparseFile(h.lmStudio + "/deep/Only-Small/w.gguf", 52'428'799);
    writeSparseFile(h.lmStudio + "/Zeta/Zeta-2B/w.bin", 55 * MiB);
    writeSparseFile(h.lmStudio + "/.hidden/Hidden-1B/w.gguf", 55 * MiB);
    writeFile(h.lmStudio + "/stray.gguf", "not a publisher");

    // Hugging Face: name mapping, digests, followed links, refs; dataset folders are passed over.
    const std::string acme = h.hub + "/models--acme--Llama-3.2-1B";
    const std::string hex(64, 'c');
    writeSparseFile(acme + "/blobs/" + hex, 65 * MiB);
    writeFile(acme + "/blobs/" + std::string(64, 'd'), "{}");
    setTimes(acme + "/blobs/" + hex, 1'690'000'000, 1'600'000'000);
    // The blob's name has no extension, so the format Safetensors can come from the link's name in
    // the snapshot alone.
    makeDirs(acme + "/snapshots/rev1");
    ASSERT_EQ(::symlink(("../../blobs/" + hex).c_str(), (acme + "/snapshots/rev1/model.safetensors").c_str()),
              0);
    writeFile(acme + "/snapshots/rev1/config.json", "{}");
    writeFile(acme + "/refs/main", "rev1");
    const std::string org = h.hub + "/models--org--my--model";
    // This blob counts toward the size, but its suffix means that the name is no digest. With the
    // linked blob of 57 MiB the model comes to 112 MiB.
    writeSparseFile(org + "/blobs/" + std::string(64, 'E') + ".incomplete", 55 * MiB);
    writeSparseFile(h.home + "/elsewhere/blob.bin", 57 * MiB);
    ASSERT_EQ(
        ::symlink((h.home + "/elsewhere/blob.bin").c_str(), (org + "/blobs/" + std::string(64, 'F')).c_str()),
        0);
    ASSERT_EQ(::mkfifo((org + "/blobs/pipe").c_str(), 0644), 0);
    writeFile(org + "/snapshots/r/model-q8_0.gguf", "");
    writeSparseFile(h.hub + "/datasets--acme--data/blobs/" + hex, 90 * MiB);
    writeFile(h.hub + "/models--tiny--x/blobs/" + hex, "small");

    // The scan runs in a child that an alarm ends, so a hang fails instead of stalling the tests.
    const int status = runInChild([&] {
        ::alarm(60);
        // By default SIGALRM ends the process, so a scan that takes 60 seconds makes the assertion
        // on status fail. The child's inventory is lost with it, which is why the checks below
        // need a second scan in this process.
        const ModelInventory inventory = AIModelScanner::scan(h.home);
        return inventory.models.empty() ? 1 : 0;
    });
    ASSERT_EQ(status, 0);

    const ModelInventory inventory = AIModelScanner::scan(h.home);
    using Row = std::tuple<std::string, int64_t, size_t, std::string, std::optional<std::string>,
                           std::optional<std::string>>;
    // An Ollama model weighs the blobs it names as they lie on disk, each once, never what its manifest
    // claims: the blobs of the tiny model and of the small ones are missing.
    struct stat weightsStatus {};
    ASSERT_EQ(::stat(h.blob(digest('1')).c_str(), &weightsStatus), 0);
    const int64_t llamaOnDisk = static_cast<int64_t>(weightsStatus.st_blocks) * 512;
    // The lower bound shows that the blob is not sparse. The upper one keeps the expected order
    // fixed: the LM Studio model of llamaWeights + 500 bytes must still come before both Ollama
    // tags.
    ASSERT_GE(llamaOnDisk, llamaWeights);
    ASSERT_LT(llamaOnDisk, llamaWeights + 500);
    // The order is by size, largest first. The third column counts the files a model names, found
    // or not: the tiny model has size 0 but one file, because its weight blob does not exist.
    const std::vector<Row> expected = {
        {"LM Studio:acme/Secret-GGUF", outsideSize, 1, "GGUF", std::nullopt, std::nullopt},
        {"Hugging Face:org/my/model", 55 * MiB + 57 * MiB, 2, "GGUF", std::nullopt, std::nullopt},
        {"LM Studio:deep/Model-7B", 80 * MiB, 1, "GGUF", std::nullopt, "7B"},
        {"LM Studio:lmstudio-community/Meta-Llama-3-8B-Instruct-GGUF", 70 * MiB, 1, "GGUF", "Q4_K_M", "8B"},
        {"Hugging Face:acme/Llama-3.2-1B", 65 * MiB, 1, "Safetensors", std::nullopt, "1B"},
        {"LM Studio:acme-mlx/Llama-3.2-3B-Instruct-4bit", llamaWeights + 500, 1, "MLX", "4-bit", "3B"},
        {"Ollama:llama3:8b", llamaOnDisk, 1, "GGUF", std::nullopt, "8B"},
        {"Ollama:llama3:latest", llamaOnDisk, 1, "GGUF", std::nullopt, std::nullopt},
        {"LM Studio:Zeta/Zeta-2B", 55 * MiB, 1, "Weights", std::nullopt, "2B"},
        // Equal sizes keep the walk's order.
        {"Ollama:hid:v1", 0, 0, "GGUF", std::nullopt, std::nullopt},
        {"Ollama:empty:v1", 0, 0, "GGUF", std::nullopt, std::nullopt},
        {"Ollama:acme/Tiny-Llama-1B-GGUF:Q4_K_M", 0, 1, "GGUF", "Q4_K_M", "1B"},
        {"Ollama:big:under", 0, 0, "GGUF", std::nullopt, std::nullopt},
    };
    std::vector<Row> rows;
    for (const auto& m : inventory.models)
        rows.emplace_back(m.id(), m.size, m.files.size(), m.format, m.quantization, m.parameters);
    EXPECT_EQ(rows, expected);
    EXPECT_TRUE(inventory.duplicates.empty());
    EXPECT_EQ(inventory.wasted(), 0);

    auto find = [&](const std::string& id) {
        for (const auto& m : inventory.models)
            if (m.id() == id) return m;
        ADD_FAILURE() << id;
        return AIModel{};
    };
    // Ollama: the weight blob's path, digest and access time; a missing blob keeps its file, and its model
    // takes the manifest's modification time. The crafted digest named no file.
    const AIModel llama = find("Ollama:llama3:8b");
    EXPECT_EQ(llama.path, "ollama://llama3:8b");
    // The second layer, of 500 bytes, is too small for a weight file and stays off the list.
    EXPECT_EQ(llama.files, (std::vector<AIModel::File>{{h.blob(digest('1')), llamaWeights, digest('1')}}));
    EXPECT_EQ(llama.lastUsed, 1'700'000'100);
    EXPECT_EQ(find("Ollama:llama3:latest").files, llama.files);
    // The two tags share their one blob: removing either frees nothing, and the total has it once.
    EXPECT_EQ(llama.freeable, 0);
    EXPECT_EQ(llama.sharedWith, std::vector<std::string>{"llama3:latest"});
    EXPECT_EQ(find("Ollama:llama3:latest").sharedWith, std::vector<std::string>{"llama3:8b"});
    EXPECT_EQ(find("LM Studio:Zeta/Zeta-2B").freeable, 55 * MiB);
    // Both tags bring the blob's bytes into listed, so one llamaOnDisk comes off to match a total
    // that counts the blob once.
    int64_t listed = 0;
    for (const auto& m : inventory.models) listed = addingSaturated(listed, m.size);
    EXPECT_EQ(inventory.total(), listed - llamaOnDisk);
    const AIModel tinyModel = find("Ollama:acme/Tiny-Llama-1B-GGUF:Q4_K_M");
    EXPECT_EQ(tinyModel.path, "ollama://acme/Tiny-Llama-1B-GGUF:Q4_K_M");
    EXPECT_EQ(tinyModel.files, (std::vector<AIModel::File>{{h.blob(digest('3')), 52'428'800, digest('3')}}));
    EXPECT_EQ(tinyModel.lastUsed, 1'500'000'500);
    EXPECT_EQ(find("Ollama:empty:v1").lastUsed, 1'400'000'700);
    EXPECT_EQ(find("Ollama:llama3:8b").command(), "ollama rm llama3:8b");

    // LM Studio: an upper-case extension counts; parts, links, pipes, small files and a fourth level do not.
    const AIModel meta = find("LM Studio:lmstudio-community/Meta-Llama-3-8B-Instruct-GGUF");
    EXPECT_EQ(meta.path, metaFolder);
    EXPECT_EQ(projected(meta.files, &AIModel::File::path),
              std::vector<std::string>{metaFolder + "/Meta-Llama-3-8B-Instruct-Q4_K_M.GGUF"});
    EXPECT_EQ(meta.files[0].digest, std::nullopt);
    EXPECT_EQ(meta.lastUsed, 1'650'000'000);
    EXPECT_EQ(projected(find("LM Studio:deep/Model-7B").files, &AIModel::File::path),
              std::vector<std::string>{h.lmStudio + "/deep/Model-7B/a/b/c/level3.gguf"});

    // Hugging Face: 64 hexadecimal digits are a digest, other names none; a linked blob is followed.
    const AIModel llama32 = find("Hugging Face:acme/Llama-3.2-1B");
    EXPECT_EQ(llama32.path, acme);
    EXPECT_EQ(llama32.files,
              (std::vector<AIModel::File>{{acme + "/blobs/" + hex, 65 * MiB, "sha256:" + hex}}));
    EXPECT_EQ(llama32.lastUsed, 1'690'000'000);
    const AIModel orgModel = find("Hugging Face:org/my/model");
    // Capital hexadecimal digits are accepted here, unlike in an Ollama digest, and kept as
    // written.
    EXPECT_EQ(orgModel.files,
              (std::vector<AIModel::File>{
                  {org + "/blobs/" + std::string(64, 'E') + ".incomplete", 55 * MiB, {}},
                  {org + "/blobs/" + std::string(64, 'F'), 57 * MiB, "sha256:" + std::string(64, 'F')}}));
}

// A store whose root folder is a symbolic link (the Ollama manifests, LM Studio's models folder, the Hugging
// Face hub) lists nothing: the link could lead the walk anywhere, "/" included. The same stores read
// through their real folders are the control.
TEST(AIModelScan, LinkedStoreRootsAreNotFollowed) {
    ModelHome real;
    // No blob is written; the manifest alone is enough for a model to be listed, so the control
    // counts three.
    real.manifest("registry.ollama.ai/library/llama3/8b", layers({layer(digest('1'), 60 * MiB)}));
    writeSparseFile(real.lmStudio + "/acme/Model-1B/w.gguf", 60 * MiB);
    writeSparseFile(real.hub + "/models--acme--Hub-1B/blobs/" + std::string(64, 'c'), 60 * MiB);
    ASSERT_EQ(AIModelScanner::scan(real.home).models.size(), 3u);

    ModelHome linked;
    makeDirs(linked.ollama);
    makeDirs(linked.lmStudio.substr(0, linked.lmStudio.rfind('/')));
    makeDirs(linked.hub.substr(0, linked.hub.rfind('/')));
    ASSERT_EQ(::symlink((real.ollama + "/manifests").c_str(), (linked.ollama + "/manifests").c_str()), 0);
    ASSERT_EQ(::symlink(real.lmStudio.c_str(), linked.lmStudio.c_str()), 0);
    ASSERT_EQ(::symlink(real.hub.c_str(), linked.hub.c_str()), 0);
    EXPECT_TRUE(AIModelScanner::ollama(linked.home).empty());
    EXPECT_TRUE(AIModelScanner::lmStudio(linked.home).empty());
    EXPECT_TRUE(AIModelScanner::huggingFace(linked.home).empty());

    ::unlink(linked.lmStudio.c_str());
    // A walk that followed this link would run through the whole file system.
    ASSERT_EQ(::symlink("/", linked.lmStudio.c_str()), 0);
    EXPECT_TRUE(AIModelScanner::scan(linked.home).models.empty());
}

TEST(AIModelScan, HomeWithoutStores) {
    TempDir dir;
    const ModelInventory inventory = AIModelScanner::scan(dir.path());
    EXPECT_TRUE(inventory.models.empty());
    EXPECT_TRUE(inventory.duplicates.empty());
    EXPECT_EQ(inventory.total(), 0);
    EXPECT_EQ(inventory.wasted(), 0);
    EXPECT_TRUE(AIModelScanner::scan(dir / "missing").models.empty());
}

// ---- Weights stored twice ----

TEST(AIModelDuplicates, CopiesAcrossStoresInTheScan) {
    ModelHome h;
    // Above kSmallestDuplicate, and large enough that the differing byte at 50 MiB lies between
    // the pieces, which cover 0 to 1, 59.5 to 60.5 and 119 to 120 MiB.
    const int64_t size = 120 * MiB;
    h.manifest("registry.ollama.ai/library/llama3/8b", layers({layer(digest('a'), size)}));
    h.manifest("registry.ollama.ai/library/llama3/latest", layers({layer(digest('a'), size)}));
    // The same seed gives this file and the next the same three pieces and so the same
    // fingerprint; LM Studio files carry no digest to compare.
    piecesFile(h.blob(digest('a')), size, 1);
    piecesFile(h.lmStudio + "/acme/Llama-3-8B-GGUF/model.gguf", size, 1);
    // Equal pieces at the fingerprint's offsets but different bytes elsewhere still count as copies.
    piecesFile(h.hub + "/models--acme--llama3/blobs/" + std::string(64, 'a'), size, 1, 50 * MiB);
    // Same size, other pieces: no copy.
    piecesFile(h.lmStudio + "/acme/Other-GGUF/model.gguf", size, 2);

    const ModelInventory inventory = AIModelScanner::scan(h.home);
    ASSERT_EQ(inventory.duplicates.size(), 1u);
    const ModelDuplicate& d = inventory.duplicates[0];
    const std::vector<std::string> paths = {h.blob(digest('a')),
                                            h.lmStudio + "/acme/Llama-3-8B-GGUF/model.gguf",
                                            h.hub + "/models--acme--llama3/blobs/" + std::string(64, 'a')};
    // The path both Ollama tags list counts once, for the first tag; the Ollama copy comes first.
    EXPECT_EQ(projected(d.copies, &ModelDuplicate::Copy::modelID),
              (std::vector<std::string>{"Ollama:llama3:8b", "LM Studio:acme/Llama-3-8B-GGUF",
                                        "Hugging Face:acme/llama3"}));
    EXPECT_EQ(projected(d.copies, &ModelDuplicate::Copy::path), paths);
    EXPECT_EQ(d.fileSize, size);
    EXPECT_EQ(d.fingerprint, FileFacts::fingerprint(paths[0], size));
    std::vector<int64_t> privateSizes;
    for (const auto& path : paths) privateSizes.push_back(privateSizeOf(path, size));
    EXPECT_EQ(projected(d.copies, &ModelDuplicate::Copy::privateSize), privateSizes);
    // One copy is taken as kept: after sorting, the smallest private size is left out and the
    // other two add up to the waste.
    std::sort(privateSizes.begin(), privateSizes.end());
    EXPECT_EQ(d.wasted, privateSizes[1] + privateSizes[2]);
    EXPECT_EQ(inventory.wasted(), d.wasted);
    EXPECT_EQ(d.id(), d.fingerprint);
}

TEST(AIModelDuplicates, WhatCountsAsACopy) {
    TempDir dir;
    const int64_t size = 110 * MiB;
    piecesFile(dir / "o/a", size, 1);
    piecesFile(dir / "l/a", size, 1);
    piecesFile(dir / "l/a2", size, 1);
    piecesFile(dir / "h/a", size, 1);
    piecesFile(dir / "l/other", size, 2);
    piecesFile(dir / "o/under", AIModelScanner::kSmallestDuplicate - 1, 3);
    piecesFile(dir / "l/under", AIModelScanner::kSmallestDuplicate - 1, 3);
    piecesFile(dir / "o/limit", AIModelScanner::kSmallestDuplicate, 4);
    piecesFile(dir / "l/limit", AIModelScanner::kSmallestDuplicate, 4);
    ASSERT_EQ(::link((dir / "o/a").c_str(), (dir / "l/hardlink").c_str()), 0);
    ASSERT_EQ(::symlink((dir / "o/a").c_str(), (dir / "l/symlink").c_str()), 0);
    ASSERT_EQ(::mkfifo((dir / "l/pipe").c_str(), 0644), 0);
    // A hard link deeper than PATH_MAX, reached through its folders.
    FixtureTree tree(dir.path());
    const std::string deepLink = tree.chain("deep", 20, 250, 0) + "/hardlink";
    tree.hardLink("o/a", deepLink);
    // Confirms that the path is too long for one system call, so that the case below really needs
    // another way to the file.
    ASSERT_GT((dir / deepLink).size(), size_t{PATH_MAX});

    struct Case {
        std::string what;
        std::vector<AIModel> models;
        std::vector<std::vector<std::string>> copies;  // paths of each result in order
    };
    // fileSize is the size the model claims, which need not be the size on disk; the case with 110
    // MiB + 1 uses this.
    const auto o = [&](std::string name, std::vector<std::string> files, int64_t fileSize = 110 * MiB) {
        std::vector<AIModel::File> list;
        for (const auto& f : files) list.push_back(modelFile(dir / f, fileSize));
        return model(Source::ollama, std::move(name), std::move(list));
    };
    const auto l = [&](std::string name, std::vector<std::string> files, int64_t fileSize = 110 * MiB) {
        AIModel m = o(std::move(name), std::move(files), fileSize);
        m.source = Source::lmStudio;
        return m;
    };
    // A result needs two different files on disk and two models: equal files in one model alone, a
    // path shared by two tags or a hard link do not qualify. Once a second model joins, both equal
    // files of the first are listed too, in the order of the input. The listed sizes must agree as
    // well, so a difference of one byte there keeps equal files apart.
    const std::vector<Case> cases = {
        {"two stores", {o("a:1", {"o/a"}), l("p/a", {"l/a"})}, {{dir / "o/a", dir / "l/a"}}},
        {"one model alone", {l("p/a", {"l/a", "l/a2"})}, {}},
        {"two in one model and one more",
         {l("p/a", {"l/a", "l/a2"}), o("a:1", {"o/a"})},
         {{dir / "l/a", dir / "l/a2", dir / "o/a"}}},
        {"one path in two tags", {o("a:1", {"o/a"}), o("a:2", {"o/a"})}, {}},
        {"one path in two tags and a copy",
         {o("a:1", {"o/a"}), o("a:2", {"o/a"}), l("p/a", {"l/a"})},
         {{dir / "o/a", dir / "l/a"}}},
        {"other pieces", {o("a:1", {"o/a"}), l("p/a", {"l/other"})}, {}},
        {"listed sizes differ", {o("a:1", {"o/a"}), l("p/a", {"l/a"}, 110 * MiB + 1)}, {}},
        {"below 100 MiB",
         {o("a:1", {"o/under"}, AIModelScanner::kSmallestDuplicate - 1),
          l("p/a", {"l/under"}, AIModelScanner::kSmallestDuplicate - 1)},
         {}},
        {"at 100 MiB",
         {o("a:1", {"o/limit"}, AIModelScanner::kSmallestDuplicate),
          l("p/a", {"l/limit"}, AIModelScanner::kSmallestDuplicate)},
         {{dir / "o/limit", dir / "l/limit"}}},
        {"a hard link is the same file", {o("a:1", {"o/a"}), l("p/a", {"l/hardlink"})}, {}},
        {"a hard link and a real copy",
         {o("a:1", {"o/a"}), l("p/a", {"l/hardlink"}), l("p/b", {"l/a"})},
         {{dir / "o/a", dir / "l/a"}}},
        {"a hard link deeper than PATH_MAX is the same file", {o("a:1", {"o/a"}), l("p/a", {deepLink})}, {}},
        {"a symbolic link has no fingerprint", {o("a:1", {"o/a"}), l("p/a", {"l/symlink"})}, {}},
        {"a pipe has no fingerprint", {o("a:1", {"o/a"}), l("p/a", {"l/pipe"})}, {}},
        {"a missing file", {o("a:1", {"o/a"}), l("p/a", {"l/missing"})}, {}},
    };
    for (const auto& c : cases) {
        const auto results = AIModelScanner::duplicates(c.models);
        std::vector<std::vector<std::string>> copies;
        for (const auto& r : results) copies.push_back(projected(r.copies, &ModelDuplicate::Copy::path));
        EXPECT_EQ(copies, c.copies) << c.what;
    }

    // Three copies: the two larger private sizes are wasted.
    const auto three = AIModelScanner::duplicates({l("p/a", {"l/a", "l/a2"}), o("a:1", {"o/a"})});
    ASSERT_EQ(three.size(), 1u);
    std::vector<int64_t> sizes = {privateSizeOf(dir / "l/a", size), privateSizeOf(dir / "l/a2", size),
                                  privateSizeOf(dir / "o/a", size)};
    // Which copy has the smallest private size may depend on the file system, so it is found by
    // sorting and not by position.
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(three[0].wasted, sizes[1] + sizes[2]);
}

TEST(AIModelDuplicates, LargestWastedFirstAndTiesInTheOrderFound) {
    TempDir dir;
    const int64_t size = 105 * MiB;
    for (const char* store : {"o", "l"}) {
        piecesFile(dir / (std::string(store) + "/x"), size, 1);
        piecesFile(dir / (std::string(store) + "/y"), size, 2);
    }
    // Only the larger group has a third copy, so it wastes more.
    piecesFile(dir / "h/big", 2 * size, 3);
    piecesFile(dir / "l/big", 2 * size, 3);
    piecesFile(dir / "o/big", 2 * size, 3);
    // The listed size follows the name: files ending in big get 210 MiB, the others 105 MiB,
    // matching the files made above.
    const auto list = [&](Source source, const std::string& name, std::vector<std::string> files) {
        std::vector<AIModel::File> entries;
        for (const auto& f : files)
            entries.push_back(modelFile(dir / f, f.ends_with("big") ? 2 * size : size));
        return model(source, name, std::move(entries));
    };
    auto firstCopies = [](const std::vector<ModelDuplicate>& results) {
        std::vector<std::string> paths;
        for (const auto& r : results) paths.push_back(r.copies.front().path);
        return paths;
    };
    // x and y have equal copies laid out alike, so their `wasted` are equal on any file system.
    const auto xFirst = AIModelScanner::duplicates({list(Source::ollama, "m:1", {"o/x", "o/y"}),
                                                    list(Source::lmStudio, "p/m", {"l/y", "l/x", "l/big"}),
                                                    list(Source::huggingFace, "h/m", {"h/big", "o/big"})});
    ASSERT_EQ(xFirst.size(), 3u);
    EXPECT_EQ(xFirst[1].wasted, xFirst[2].wasted);
    EXPECT_GT(xFirst[0].wasted, xFirst[1].wasted);
    // l/big leads its group because the LM Studio model stands before the Hugging Face one. x
    // comes before y as in the first model's list; the reversed order in p/m plays no part.
    EXPECT_EQ(firstCopies(xFirst), (std::vector<std::string>{dir / "l/big", dir / "o/x", dir / "o/y"}));
    // The same files with x and y swapped: the tie turns with the input, so it is not settled by
    // path or fingerprint.
    const auto yFirst = AIModelScanner::duplicates({list(Source::ollama, "m:1", {"o/y", "o/x"}),
                                                    list(Source::lmStudio, "p/m", {"l/x", "l/y", "l/big"}),
                                                    list(Source::huggingFace, "h/m", {"h/big", "o/big"})});
    EXPECT_EQ(firstCopies(yFirst), (std::vector<std::string>{dir / "l/big", dir / "o/y", dir / "o/x"}));
    EXPECT_EQ(AIModelScanner::duplicates({}), std::vector<ModelDuplicate>{});
}
