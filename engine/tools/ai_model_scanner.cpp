#include "tools/ai_model_scanner.h"

#include "rules/cleanup_rules.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <unicode/normalizer2.h>
#include <unicode/stringpiece.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cerrno>
#include <climits>

#include "platform/file_names.h"
#include "platform/utf8.h"
#include "support/json_coding.h"
#include "support/paths.h"
#include "support/saturating.h"

namespace corvalen::AIModelScanner {

namespace {

// ---- Listing ----

struct Entry {
    std::string name;
    std::string key;  // the name's order: NFC scalars as UTF-8 bytes
    unsigned char type = DT_UNKNOWN;
};

// The name normalised to NFC and written as UTF-8, whose byte order is the order of its Unicode scalars.
// Ill-formed bytes count as U+FFFD.
std::string orderKey(std::string_view name) {
    if (std::all_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return std::string(name);
    const std::string text = platform::repairedUtf8(name);
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status) || !nfc || text.size() > static_cast<size_t>(INT32_MAX)) return text;
    const auto unicode =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    const icu::UnicodeString normalized = nfc->normalize(unicode, status);
    if (U_FAILURE(status)) return text;
    std::string key;
    normalized.toUTF8String(key);
    return key;
}

// The folder's entries in name order (a link to the folder is followed only with `followLink`); with
// `hidden` false, names that begin with "." are left out. Empty when the folder cannot be listed.
std::vector<Entry> sortedEntries(const std::string& path, bool hidden, bool followLink = true) {
    std::vector<Entry> entries;
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW));
    if (fd < 0) return entries;
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return entries;
    }
    while (const dirent* item = ::readdir(dir)) {
        const std::string_view name(item->d_name);
        if (name == "." || name == "..") continue;
        if (!hidden && name.front() == '.') continue;
        entries.push_back({std::string(name), orderKey(name), item->d_type});
    }
    ::closedir(dir);
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.key != b.key) return a.key < b.key;
        return a.name < b.name;  // canonically equivalent names still get one fixed order
    });
    return entries;
}

bool isFolder(const std::string& path, const Entry& entry) {
    if (entry.type != DT_UNKNOWN) return entry.type == DT_DIR;
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// ---- Status ----

// Whole seconds since 1970, cut toward zero.
int64_t wholeSeconds(const struct timespec& time) {
    int64_t seconds = static_cast<int64_t>(time.tv_sec);
    if (seconds < 0 && time.tv_nsec > 0) ++seconds;
    return seconds;
}

std::optional<struct stat> statusFollowingLinks(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return st;
}

void noteNewer(std::optional<int64_t>& newest, int64_t time) {
    if (!newest || time > *newest) newest = time;
}

// The newest access time of the files whose status can be taken (links followed), or nothing.
std::optional<int64_t> newestAccess(const std::vector<AIModel::File>& files) {
    std::optional<int64_t> newest;
    for (const auto& file : files)
        if (const auto st = statusFollowingLinks(file.path)) noteNewer(newest, wholeSeconds(st->st_atim));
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

bool isWeightName(std::string_view name) {
    const size_t dot = name.rfind('.');
    const std::string extension =
        dot == std::string_view::npos ? std::string() : platform::asciiLowercased(name.substr(dot + 1));
    return std::find(weightExtensions.begin(), weightExtensions.end(), extension) != weightExtensions.end();
}

void collectWeightFiles(const std::string& folder, int level, int depth, std::vector<AIModel::File>& files) {
    for (const auto& entry : sortedEntries(folder, false)) {
        const std::string path = joinPath(folder, entry.name);
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0) continue;
        if (S_ISDIR(st.st_mode)) {
            if (level < depth) collectWeightFiles(path, level + 1, depth, files);
        } else if (S_ISREG(st.st_mode) && st.st_size >= kSmallestWeightFile && isWeightName(entry.name)) {
            files.push_back({path, static_cast<int64_t>(st.st_size), std::nullopt});
        }
    }
}

// ---- Ollama ----

bool isHexDigit(char c, bool upperToo) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (upperToo && c >= 'A' && c <= 'F');
}

bool isHexDigest(std::string_view text, bool upperToo) {
    return text.size() == 64 &&
           std::all_of(text.begin(), text.end(), [upperToo](char c) { return isHexDigit(c, upperToo); });
}

// Only "sha256:" and 64 lower-case hexadecimal digits name a blob: the digest becomes a path, so anything
// else ("sha256:../../x") could point outside the blob store.
bool isWeightDigest(std::string_view digest) {
    return digest.starts_with(kWeightDigestPrefix) &&
           isHexDigest(digest.substr(kWeightDigestPrefix.size()), false);
}

struct Manifest {
    Json json;
    struct stat status {};
};

// A manifest file read whole: a regular file below the size limit, opened without following a link and
// without waiting (a named pipe in its place is refused at once).
std::optional<Manifest> readManifest(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    Manifest manifest;
    std::string bytes;
    bool ok = ::fstat(fd, &manifest.status) == 0 && S_ISREG(manifest.status.st_mode) &&
              manifest.status.st_size < kManifestLimit;
    if (ok) {
        // Room for one byte more than the status says, so the end is seen in one read; a file that grew
        // since is read on, up to the limit, and refused when it reaches it.
        const auto limit = static_cast<size_t>(kManifestLimit);
        bytes.resize(static_cast<size_t>(manifest.status.st_size) + 1);
        size_t filled = 0;
        for (;;) {
            if (filled == bytes.size()) {
                if (bytes.size() >= limit) break;
                bytes.resize(std::min(bytes.size() * 2, limit));
            }
            const ssize_t n = ::read(fd, bytes.data() + filled, bytes.size() - filled);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) ok = false;
            if (n <= 0) break;
            filled += static_cast<size_t>(n);
        }
        ok = ok && filled < static_cast<size_t>(kManifestLimit);
        bytes.resize(filled);
    }
    ::close(fd);
    if (!ok) return std::nullopt;
    manifest.json = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (manifest.json.is_discarded()) return std::nullopt;
    return manifest;
}

const Json* usableLayers(const Json& manifest) {
    if (!manifest.is_object()) return nullptr;
    const auto it = manifest.find("layers");
    if (it == manifest.end() || !it->is_array()) return nullptr;
    for (const auto& layer : *it)
        if (!layer.is_object()) return nullptr;
    return &*it;
}

std::optional<AIModel> ollamaModel(const std::string& root, const std::string& path,
                                   const std::array<std::string, 4>& parts) {
    const auto manifest = readManifest(path);
    if (!manifest) return std::nullopt;
    const Json* layers = usableLayers(manifest->json);
    if (!layers) return std::nullopt;
    const auto& [registry, space, model, tag] = parts;
    (void)registry;  // the registry is never part of the name

    AIModel result;
    result.name = (space == "library" ? "" : space + "/") + model + ":" + tag;
    result.source = AIModel::Source::ollama;
    result.path = std::string(kOllamaPathPrefix) + result.name;
    for (const auto& layer : *layers) {
        const auto sizeMember = layer.find("size");
        const int64_t size =
            sizeMember != layer.end() && sizeMember->is_number() ? json::saturatingInt64(*sizeMember) : 0;
        result.size = addingSaturated(result.size, std::max<int64_t>(size, 0));
        const auto digestMember = layer.find("digest");
        if (digestMember == layer.end() || !digestMember->is_string()) continue;
        const auto& digest = digestMember->get_ref<const std::string&>();
        if (size < kSmallestWeightFile || !isWeightDigest(digest)) continue;
        std::string blob = digest;
        std::replace(blob.begin(), blob.end(), ':', '-');
        result.files.push_back({root + "/blobs/" + blob, size, digest});
    }
    result.format = "GGUF";
    result.quantization = quantization(result.name);
    result.parameters = parameters(model + ":" + tag);
    result.lastUsed = newestAccess(result.files);
    if (!result.lastUsed) result.lastUsed = wholeSeconds(manifest->status.st_mtim);
    return result;
}

// Manifests lie exactly four levels down (registry/namespace/model/tag), so the walk enters folders (never
// through a link, the manifests folder itself included) only as far as that.
void walkManifests(const std::string& root, const std::string& folder, std::vector<std::string>& parts,
                   std::vector<AIModel>& models) {
    for (const auto& entry : sortedEntries(folder, true, false)) {
        const std::string path = joinPath(folder, entry.name);
        parts.push_back(entry.name);
        if (parts.size() == 4) {
            // Only what may be a regular file is opened: never a device, whatever its name.
            const bool mayBeFile = entry.type == DT_REG || entry.type == DT_UNKNOWN;
            if (mayBeFile)
                if (auto model = ollamaModel(root, path, {parts[0], parts[1], parts[2], parts[3]}))
                    models.push_back(std::move(*model));
        } else if (isFolder(path, entry)) {
            walkManifests(root, path, parts, models);
        }
        parts.pop_back();
    }
}

// The children of a store's root folder: a link in the root's place is not followed, so a store linked to
// "/" or elsewhere lists nothing.
std::vector<std::string> storeChildren(const std::string& root) {
    std::vector<std::string> names;
    for (auto& entry : sortedEntries(root, false, false)) names.push_back(std::move(entry.name));
    return names;
}

}  // namespace

std::vector<std::string> children(const std::string& path) {
    std::vector<std::string> names;
    for (auto& entry : sortedEntries(path, false)) names.push_back(std::move(entry.name));
    return names;
}

std::vector<AIModel::File> weightFiles(const std::string& folder, int depth) {
    std::vector<AIModel::File> files;
    collectWeightFiles(folder, 0, depth, files);
    return files;
}

std::vector<AIModel> ollama(const std::string& home) {
    const std::string root = home + "/.ollama/models";
    std::vector<AIModel> models;
    std::vector<std::string> parts;
    walkManifests(root, root + "/manifests", parts, models);
    return models;
}

std::vector<AIModel> lmStudio(const std::string& home) {
    const std::string root = home + "/.lmstudio/models";
    std::vector<AIModel> models;
    for (const auto& publisher : storeChildren(root)) {
        for (const auto& folderName : children(root + "/" + publisher)) {
            const std::string folder = root + "/" + publisher + "/" + folderName;
            auto files = weightFiles(folder, kLMStudioDepth);
            if (files.empty()) continue;
            AIModel model;
            model.name = publisher + "/" + folderName;
            model.source = AIModel::Source::lmStudio;
            model.path = folder;
            model.size = saturatedSum(files, [](const AIModel::File& file) { return file.size; });
            std::vector<std::string> paths;
            for (const auto& file : files) paths.push_back(file.path);
            model.format = formatOf(paths, folder);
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
    const std::string root = home + "/.cache/huggingface/hub";
    std::vector<AIModel> models;
    for (const auto& entry : storeChildren(root)) {
        if (!entry.starts_with(kHuggingFacePrefix)) continue;
        const std::string folder = root + "/" + entry;
        const std::string blobs = folder + "/blobs";
        std::vector<AIModel::File> files;
        std::optional<int64_t> lastUsed;
        for (const auto& name : children(blobs)) {
            const std::string path = blobs + "/" + name;
            const auto st = statusFollowingLinks(path);
            if (!st || st->st_size < kSmallestWeightFile) continue;
            std::optional<std::string> digest;
            if (isHexDigest(name, true)) digest = std::string(kWeightDigestPrefix) + name;
            files.push_back({path, static_cast<int64_t>(st->st_size), std::move(digest)});
            noteNewer(lastUsed, wholeSeconds(st->st_atim));
        }
        if (files.empty()) continue;

        AIModel model;
        model.name = huggingFaceName(entry);
        model.source = AIModel::Source::huggingFace;
        model.path = folder;
        std::vector<std::string> snapshotNames;
        const std::string snapshots = folder + "/snapshots";
        for (const auto& snapshot : children(snapshots))
            for (auto& item : children(snapshots + "/" + snapshot)) snapshotNames.push_back(std::move(item));
        model.format = formatOf(snapshotNames, folder);
        model.size = saturatedSum(files, [](const AIModel::File& file) { return file.size; });
        model.quantization = quantization(model.name);
        model.parameters = parameters(model.name);
        if (!lastUsed)
            if (const auto refs = statusFollowingLinks(folder + "/refs"))
                lastUsed = wholeSeconds(refs->st_mtim);
        model.lastUsed = lastUsed;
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
    inventory.models = std::move(joined);
    std::stable_sort(inventory.models.begin(), inventory.models.end(),
                     [](const AIModel& a, const AIModel& b) { return a.size > b.size; });
    return inventory;
}

}  // namespace corvalen::AIModelScanner
