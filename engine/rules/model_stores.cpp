#include "rules/model_stores.h"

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

namespace corvalen::ModelStores {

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

// Whole seconds since 1970, cut toward zero.
int64_t wholeSeconds(const struct timespec& time) {
    int64_t seconds = static_cast<int64_t>(time.tv_sec);
    if (seconds < 0 && time.tv_nsec > 0) ++seconds;
    return seconds;
}

bool isHexDigit(char c, bool upperToo) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (upperToo && c >= 'A' && c <= 'F');
}

bool isHexDigest(std::string_view text, bool upperToo) {
    return text.size() == 64 &&
           std::all_of(text.begin(), text.end(), [upperToo](char c) { return isHexDigit(c, upperToo); });
}

void collectWeightFiles(const std::string& folder, int level, int depth, std::vector<WeightFile>& files) {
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
        ok = ok && filled < limit;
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

std::optional<OllamaManifest> ollamaManifest(const std::string& root, const std::string& path,
                                             const std::vector<std::string>& parts) {
    const auto manifest = readManifest(path);
    if (!manifest) return std::nullopt;
    const Json* layers = usableLayers(manifest->json);
    if (!layers) return std::nullopt;
    // parts: registry (never part of the name), namespace, model, tag
    const std::string& space = parts[1];

    OllamaManifest result;
    result.path = path;
    result.model = parts[2];
    result.tag = parts[3];
    result.name = (space == "library" ? "" : space + "/") + result.model + ":" + result.tag;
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
        result.weights.push_back({root + "/blobs/" + blob, size, digest});
    }
    result.modified = wholeSeconds(manifest->status.st_mtim);
    return result;
}

// Manifests lie exactly four levels down, so the walk enters folders (never through a link, the manifests
// folder itself included) only as far as that.
void walkManifests(const std::string& root, const std::string& folder, std::vector<std::string>& parts,
                   std::vector<OllamaManifest>& found) {
    for (const auto& entry : sortedEntries(folder, true, false)) {
        const std::string path = joinPath(folder, entry.name);
        parts.push_back(entry.name);
        if (parts.size() == static_cast<size_t>(kManifestDepth)) {
            // Only what may be a regular file is opened: never a device, whatever its name.
            const bool mayBeFile = entry.type == DT_REG || entry.type == DT_UNKNOWN;
            if (mayBeFile)
                if (auto manifest = ollamaManifest(root, path, parts)) found.push_back(std::move(*manifest));
        } else if (isFolder(path, entry)) {
            walkManifests(root, path, parts, found);
        }
        parts.pop_back();
    }
}

}  // namespace

std::string ollamaRoot(const std::string& home) {
    return home + "/.ollama/models";
}

std::string lmStudioRoot(const std::string& home) {
    return home + "/.lmstudio/models";
}

std::string huggingFaceRoot(const std::string& home) {
    return home + "/.cache/huggingface/hub";
}

bool isWeightName(std::string_view name) {
    const size_t dot = name.rfind('.');
    const std::string extension =
        dot == std::string_view::npos ? std::string() : platform::asciiLowercased(name.substr(dot + 1));
    return std::find(weightExtensions.begin(), weightExtensions.end(), extension) != weightExtensions.end();
}

bool isHuggingFaceEntry(std::string_view name) {
    return name.starts_with(kHuggingFacePrefix);
}

bool isWeightDigest(std::string_view digest) {
    return digest.starts_with(kWeightDigestPrefix) &&
           isHexDigest(digest.substr(kWeightDigestPrefix.size()), false);
}

std::vector<std::string> children(const std::string& path) {
    std::vector<std::string> names;
    for (auto& entry : sortedEntries(path, false)) names.push_back(std::move(entry.name));
    return names;
}

std::vector<std::string> storeChildren(const std::string& root) {
    std::vector<std::string> names;
    for (auto& entry : sortedEntries(root, false, false)) names.push_back(std::move(entry.name));
    return names;
}

std::vector<WeightFile> weightFiles(const std::string& folder, int depth) {
    std::vector<WeightFile> files;
    collectWeightFiles(folder, 0, depth, files);
    return files;
}

std::vector<WeightFile> huggingFaceWeights(const std::string& modelFolder) {
    const std::string blobs = modelFolder + "/blobs";
    std::vector<WeightFile> files;
    for (const auto& name : children(blobs)) {
        const std::string path = blobs + "/" + name;
        struct stat st {};
        if (::stat(path.c_str(), &st) != 0 || st.st_size < kSmallestWeightFile) continue;
        std::optional<std::string> digest;
        if (isHexDigest(name, true)) digest = std::string(kWeightDigestPrefix) + name;
        files.push_back({path, static_cast<int64_t>(st.st_size), std::move(digest)});
    }
    return files;
}

bool isHuggingFaceModel(const std::string& modelFolder) {
    return isHuggingFaceEntry(lastComponent(modelFolder)) && !huggingFaceWeights(modelFolder).empty();
}

bool isLMStudioModel(const std::string& modelFolder) {
    return !weightFiles(modelFolder, kLMStudioDepth).empty();
}

std::vector<OllamaManifest> ollamaManifests(const std::string& home) {
    const std::string root = ollamaRoot(home);
    std::vector<OllamaManifest> found;
    std::vector<std::string> parts;
    walkManifests(root, root + "/manifests", parts, found);
    return found;
}

}  // namespace corvalen::ModelStores
