/*
 * Finds the model files that Ollama, Hugging Face and LM Studio keep under a home folder, and
 * works out how many bytes each model holds and how many would come free without it. Listings all
 * pass through one sorted directory reader, which gives results a fixed order. Ollama models come
 * from JSON manifests that name blobs by digest, while the other two stores are judged by the
 * files in their folders. The manifests' blob lists then feed a pass that identifies files by
 * device and inode, so bytes shared between models are not counted as freeable. What cannot be
 * opened, parsed or examined is left out without an error, and no results are kept between calls.
 */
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
#include <unordered_map>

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
    // Some file systems do not report a type while listing; those entries stay DT_UNKNOWN and need
    // an lstat before they can be judged.
    unsigned char type = DT_UNKNOWN;
};

// The name normalised to NFC and written as UTF-8, whose byte order is the order of its Unicode scalars.
// Ill-formed bytes count as U+FFFD.
std::string orderKey(std::string_view name) {
    // Pure ASCII is already in NFC, so such names skip the ICU work.
    if (std::all_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return std::string(name);
    const std::string text = platform::repairedUtf8(name);
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    // ICU lengths are 32-bit, so the size check must come before the cast below. On failure the
    // repaired but unnormalised text serves as the key, so the entry is still listed and sorted.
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
    // O_DIRECTORY makes the open fail on anything but a folder. O_NOFOLLOW concerns only the last
    // component of the path; links in the folders above it are still followed.
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW));
    if (fd < 0) return entries;
    // On success the stream owns the descriptor and closedir releases both; only when this call
    // fails must the descriptor be closed by hand.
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

// A link to a folder is not a folder here, whichever way it is decided: the listing reports it as
// a link, and lstat does not follow it.
bool isFolder(const std::string& path, const Entry& entry) {
    if (entry.type != DT_UNKNOWN) return entry.type == DT_DIR;
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Whole seconds since 1970, cut toward zero.
int64_t wholeSeconds(const struct timespec& time) {
    int64_t seconds = static_cast<int64_t>(time.tv_sec);
    // The nanoseconds count forward from tv_sec even before 1970, so 1.5 seconds before the epoch
    // is stored as -2 s plus 500,000,000 ns. Adding one gives -1, which is the cut toward zero.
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

// Goes depth first in name order, with the starting folder as level 0. With a depth of 2, a/b/x is
// taken but the folder a/b/c is not entered. The starting folder may itself be a link, but lstat
// keeps links below it from being entered or counted, so a link cycle cannot trap the walk.
void collectWeightFiles(const std::string& folder, int level, int depth, std::vector<WeightFile>& files) {
    for (const auto& entry : sortedEntries(folder, false)) {
        const std::string path = joinPath(folder, entry.name);
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0) continue;
        if (S_ISDIR(st.st_mode)) {
            if (level < depth) collectWeightFiles(path, level + 1, depth, files);
        } else if (S_ISREG(st.st_mode) && st.st_size >= kSmallestWeightFile && isWeightName(entry.name)) {
            // No digest is given, because a file name here says nothing about the contents.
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
    // The status is taken from the open descriptor, not from the path, so the size and
    // modification time belong to the very file that is read even if the path is replaced
    // meanwhile.
    bool ok = ::fstat(fd, &manifest.status) == 0 && S_ISREG(manifest.status.st_mode) &&
              manifest.status.st_size < kManifestLimit;
    if (ok) {
        // Room for one byte more than the status says, so the end is seen in one read; a file that grew
        // since is read on, up to the limit, and refused when it reaches it.
        const auto limit = static_cast<size_t>(kManifestLimit);
        // The size was checked to be below the limit, so this extra byte cannot take the buffer
        // past it.
        bytes.resize(static_cast<size_t>(manifest.status.st_size) + 1);
        size_t filled = 0;
        for (;;) {
            // A full buffer must grow before the next read, since a read of zero bytes returns 0
            // and would look like the end of the file. A 300-byte file starts with 301 bytes of
            // room; if it has grown to fill them, the buffer becomes 602.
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
    // The last argument turns exceptions off, so malformed JSON comes back as a discarded value.
    manifest.json = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (manifest.json.is_discarded()) return std::nullopt;
    return manifest;
}

// The result points into `manifest`, which must outlive it. One layer that is not an object
// refuses the whole manifest, which lets the caller look up members in each layer without a type
// check. An empty array is accepted.
const Json* usableLayers(const Json& manifest) {
    if (!manifest.is_object()) return nullptr;
    const auto it = manifest.find("layers");
    if (it == manifest.end() || !it->is_array()) return nullptr;
    for (const auto& layer : *it)
        if (!layer.is_object()) return nullptr;
    return &*it;
}

// `parts` must hold four names; walkManifests calls this only at full depth. The size is the sum
// the manifest declares for its layers, without the config and without a look at the blobs on
// disk.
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
    // The default namespace is dropped: library, llama3, 8b gives "llama3:8b", while team, llama3,
    // 8b gives "team/llama3:8b".
    result.name = (space == "library" ? "" : space + "/") + result.model + ":" + result.tag;
    // Every blob the manifest names, the small ones and the config too: all of them take room on the disk.
    const auto nameBlob = [&](const Json& entry) {
        if (!entry.is_object()) return;
        const auto digestMember = entry.find("digest");
        if (digestMember == entry.end() || !digestMember->is_string()) return;
        const auto& digest = digestMember->get_ref<const std::string&>();
        // The digest becomes part of a path, so it must be the prefix and 64 hex digits exactly; a
        // manifest cannot bring in a "/" or "..".
        if (!isWeightDigest(digest)) return;
        std::string name = digest;
        // Ollama names its blob files with "-" where the digest has ":".
        std::replace(name.begin(), name.end(), ':', '-');
        std::string blob = root + "/blobs/" + name;
        if (std::find(result.blobs.begin(), result.blobs.end(), blob) == result.blobs.end())
            result.blobs.push_back(std::move(blob));
    };
    if (const auto config = manifest->json.find("config"); config != manifest->json.end()) nameBlob(*config);
    for (const auto& layer : *layers) {
        nameBlob(layer);
        const auto sizeMember = layer.find("size");
        // A missing or non-numeric size counts as 0, and a negative one is raised to 0 in the sum,
        // so a bad entry cannot shrink the total.
        const int64_t size =
            sizeMember != layer.end() && sizeMember->is_number() ? json::saturatingInt64(*sizeMember) : 0;
        result.size = addingSaturated(result.size, std::max<int64_t>(size, 0));
        const auto digestMember = layer.find("digest");
        if (digestMember == layer.end() || !digestMember->is_string()) continue;
        const auto& digest = digestMember->get_ref<const std::string&>();
        // Small layers, such as a prompt template, stay in `blobs` and in the size but are not
        // weights.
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
        // One vector serves the whole walk and holds the names from the manifests folder down to
        // this entry. Every push needs the pop at the end of the loop body, or the following
        // siblings would be judged at the wrong depth.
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

// Inode numbers are unique only within one device, so both are needed to tell files apart.
struct FileIdentity {
    dev_t device;
    ino_t inode;
    bool operator==(const FileIdentity&) const = default;
};

// The multiplication spreads the usually small device number over the high bits before the inode
// is mixed in. A collision costs only time, as equality still compares both fields.
struct FileIdentityHash {
    size_t operator()(const FileIdentity& id) const {
        return std::hash<uint64_t>{}(static_cast<uint64_t>(id.device) * 0x9e3779b97f4a7c15ULL ^
                                     static_cast<uint64_t>(id.inode));
    }
};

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

// Only the text after the last dot counts, without regard to ASCII case, so "model.Q4.GGUF" is
// looked up as "gguf".
bool isWeightName(std::string_view name) {
    const size_t dot = name.rfind('.');
    const std::string extension =
        dot == std::string_view::npos ? std::string() : platform::asciiLowercased(name.substr(dot + 1));
    return std::find(weightExtensions.begin(), weightExtensions.end(), extension) != weightExtensions.end();
}

bool isHuggingFaceEntry(std::string_view name) {
    return name.starts_with(kHuggingFacePrefix);
}

// Only lower-case hex digits pass, unlike the names of Hugging Face blobs, where either case is
// taken.
bool isWeightDigest(std::string_view digest) {
    return digest.starts_with(kWeightDigestPrefix) &&
           isHexDigest(digest.substr(kWeightDigestPrefix.size()), false);
}

std::vector<std::string> children(const std::string& path) {
    std::vector<std::string> names;
    for (auto& entry : sortedEntries(path, false)) names.push_back(std::move(entry.name));
    return names;
}

// Differs from children() in one point: a root that is itself a link gives an empty list instead
// of being followed.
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

// Blob names carry no extension to judge by, so the size alone decides. Unlike the walk in
// weightFiles, stat follows links here and measures their target.
std::vector<WeightFile> huggingFaceWeights(const std::string& modelFolder) {
    const std::string blobs = modelFolder + "/blobs";
    std::vector<WeightFile> files;
    for (const auto& name : children(blobs)) {
        const std::string path = blobs + "/" + name;
        struct stat st {};
        if (::stat(path.c_str(), &st) != 0 || st.st_size < kSmallestWeightFile) continue;
        std::optional<std::string> digest;
        // A blob with any other kind of name is still listed, but without a digest.
        if (isHexDigest(name, true)) digest = std::string(kWeightDigestPrefix) + name;
        files.push_back({path, static_cast<int64_t>(st.st_size), std::move(digest)});
    }
    return files;
}

// The name is tested first, so a folder that cannot qualify is never listed.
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

// `result[i]` answers for `files[i]`. The first pass collects the distinct files and who holds
// them; the second needs those holder lists complete, so the two cannot be merged. If holder 0 has
// X (4 GB) and Y (1 GB) and holder 1 has only X, holder 0 gets size 5 GB and freeable 1 GB, holder
// 1 gets 4 GB and 0, and each lists the other in `sharedWith`.
std::vector<Holding> holdings(const std::vector<std::vector<std::string>>& files) {
    struct Facts {
        std::string path;  // the first path met
        int64_t size = 0;
        nlink_t links = 0;
        std::vector<size_t> holders;     // each once, in order
        std::vector<std::string> paths;  // each once: links met inside the holders
    };
    std::vector<Facts> facts;
    // Maps a file to its position in `facts`. Positions stay valid when that vector grows, where
    // pointers would not.
    std::unordered_map<FileIdentity, size_t, FileIdentityHash> index;
    std::vector<std::vector<size_t>> held(files.size());  // per holder: its facts, each once, in order
    for (size_t holder = 0; holder < files.size(); ++holder) {
        for (const std::string& path : files[holder]) {
            struct stat st {};
            // Paths that are missing or do not lead to a regular file add nothing, so a blob named
            // by a manifest but absent from the disk has no size here.
            if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
            // facts.size() is the position a new file is about to take, so the push_back must
            // follow before anything else is added. For a known file the stored position is kept.
            const auto [it, added] = index.try_emplace(FileIdentity{st.st_dev, st.st_ino}, facts.size());
            // The size is the room allocated on disk, in blocks of 512 bytes, not the file's
            // length, so a sparse file counts only for what it occupies.
            if (added)
                facts.push_back({path,
                                 multipliedSaturated(static_cast<int64_t>(st.st_blocks), 512),
                                 st.st_nlink,
                                 {},
                                 {}});
            Facts& file = facts[it->second];
            // Distinct paths are later compared with the link count, so a path given twice must
            // not pass for two links.
            if (std::find(file.paths.begin(), file.paths.end(), path) == file.paths.end())
                file.paths.push_back(path);
            if (std::find(file.holders.begin(), file.holders.end(), holder) == file.holders.end())
                file.holders.push_back(holder);
            // Two hard links to one file within a holder add its bytes to that holder only once.
            auto& mine = held[holder];
            if (std::find(mine.begin(), mine.end(), it->second) == mine.end()) mine.push_back(it->second);
        }
    }
    std::vector<Holding> result(files.size());
    for (size_t holder = 0; holder < files.size(); ++holder) {
        Holding& holding = result[holder];
        for (const size_t f : held[holder]) {
            const Facts& file = facts[f];
            holding.size = addingSaturated(holding.size, file.size);
            // A file with several holders is freeable for none of them. With a single holder, its
            // link count must be covered by the paths met: a file with 2 links is freeable if both
            // were listed, but not if only one was.
            if (file.holders.size() > 1) {
                holding.shared.push_back({file.path, file.size, static_cast<int64_t>(file.holders.size())});
                for (const size_t other : file.holders)
                    if (other != holder && std::find(holding.sharedWith.begin(), holding.sharedWith.end(),
                                                     other) == holding.sharedWith.end())
                        holding.sharedWith.push_back(other);
            } else if (static_cast<uint64_t>(file.links) <= file.paths.size()) {
                // A link outside (a copy hard-linked into another folder) keeps the bytes.
                holding.freeable = addingSaturated(holding.freeable, file.size);
            }
        }
    }
    return result;
}

// The order of the manifests is kept, so the numbers in `sharedWith` are positions in `manifests`.
// It passes `blobs`, not `weights`, so that the config and small layers count too.
std::vector<Holding> ollamaHoldings(const std::vector<OllamaManifest>& manifests) {
    std::vector<std::vector<std::string>> blobs;
    blobs.reserve(manifests.size());
    for (const OllamaManifest& manifest : manifests) blobs.push_back(manifest.blobs);
    return holdings(blobs);
}

}  // namespace corvalen::ModelStores
