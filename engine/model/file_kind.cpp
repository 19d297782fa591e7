/*
 * Classifies files by extension and folders by name. The extension rows are split once into a hash
 * table, on first use, and a file name is looked up there by its lower-cased last extension.
 * Folder names are tested against fixed sets and bundle suffixes, and the result is carried down a
 * path one component at a time, so that a folder can decide the class of what lies below it.
 */
#include "model/file_kind.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "support/paths.h"

namespace corvalen {

namespace {

struct ExtensionRow {
    FileKind kind;
    std::string_view extensions;
};

// Extensions must be lower case, since the lookup lowers the file's extension first, and separated
// by single spaces, since the split would turn a double space into an empty entry.
constexpr ExtensionRow kExtensionRows[] = {
    {FileKind::video, "mp4 mov mkv avi m4v webm mts mpg mpeg wmv flv 3gp"},
    {FileKind::images,
     "jpg jpeg png heic heif gif tif tiff cr2 cr3 nef arw dng psd webp bmp svg raw ico icns"},
    {FileKind::audio, "mp3 wav aiff aif flac m4a caf aac ogg opus"},
    {FileKind::archives, "zip tar gz tgz rar 7z xz bz2 zst pkg xip"},
    {FileKind::diskImages, "dmg iso img sparseimage sparsebundle vdi vmdk qcow2 vhd vhdx ipsw asif"},
    {FileKind::models,
     "gguf safetensors pt pth ckpt onnx mlmodel mlpackage h5 npz npy pkl parquet arrow tflite"},
    {FileKind::documents, "pdf doc docx ppt pptx xls xlsx key pages numbers txt md rtf epub csv tex odt"},
    {FileKind::databases, "db sqlite sqlite3 realm ldb"},
    {FileKind::dev,
     "js mjs cjs ts tsx jsx py pyc swift java kt c cc cpp h hpp m mm go rs rb php map wasm o a dylib so "
     "class "
     "jar node json lock yaml yml xml html css scss"},
};

using NameSet = std::unordered_set<std::string_view>;

const std::unordered_map<std::string_view, FileKind>& extensionTable() {
    // Initialised once even when several threads arrive together. The keys are views into the
    // string literals of the rows, which live as long as the program.
    static const auto table = [] {
        std::unordered_map<std::string_view, FileKind> map;
        for (const auto& row : kExtensionRows) {
            size_t start = 0;
            while (start < row.extensions.size()) {
                // For "mp4 mov" the first space is at 3, giving "mp4", and the next search starts
                // at 4. The last word has no space after it, so the end of the text stands in and
                // the loop finishes.
                size_t space = row.extensions.find(' ', start);
                if (space == std::string_view::npos) space = row.extensions.size();
                // emplace keeps an existing key, so an extension listed in two rows would take the
                // class of the earlier row.
                map.emplace(row.extensions.substr(start, space - start), row.kind);
                start = space + 1;
            }
        }
        return map;
    }();
    return table;
}

// Names in this set and the three below match whole and case-sensitively: "Target" is not
// "target".
const NameSet& devFolders() {
    static const NameSet set = {"node_modules",  "DerivedData", ".build", "Pods",
                                "site-packages", ".venv",       "venv",   ".gradle",
                                ".next",         ".git",        "target", ".dart_tool"};
    return set;
}
const NameSet& simulatorFolders() {
    static const NameSet set = {"CoreSimulator", "iOS DeviceSupport", "watchOS DeviceSupport"};
    return set;
}
const NameSet& modelFolders() {
    static const NameSet set = {"huggingface", ".ollama", ".lmstudio"};
    return set;
}
const NameSet& cacheFolders() {
    static const NameSet set = {"Caches",   "Cache",        "Code Cache", "GPUCache",
                                "_cacache", "CacheStorage", ".cache",     "CachedData"};
    return set;
}

}  // namespace

std::string_view label(FileKind kind) {
    switch (kind) {
        case FileKind::other:
            return "Other";
        case FileKind::video:
            return "Videos";
        case FileKind::images:
            return "Photos & images";
        case FileKind::audio:
            return "Music & audio";
        case FileKind::archives:
            return "Archives & installers";
        case FileKind::diskImages:
            return "Disk images";
        case FileKind::models:
            return "AI models & data";
        case FileKind::documents:
            return "Documents";
        case FileKind::databases:
            return "Databases";
        case FileKind::dev:
            return "Code, dependencies & builds";
        case FileKind::apps:
            return "App bundles";
        case FileKind::caches:
            return "Caches";
        case FileKind::simulators:
            return "Simulators";
    }
    // Reached only by a value that is none of the enumerators, such as one cast from an unchecked
    // integer.
    return "Other";
}

std::optional<FileKind> fileKindFromRaw(int64_t raw) {
    if (raw < 0 || raw > 12) return std::nullopt;
    return static_cast<FileKind>(raw);
}

FileKind fileKindOf(std::string_view fileName) {
    size_t dot = fileName.rfind('.');
    // A leading dot marks a hidden file, not an extension, so ".gitignore" is `other`. Only the
    // last dot counts: "a.tar.gz" is looked up as "gz".
    if (dot == std::string_view::npos || dot == 0) return FileKind::other;
    std::string_view ext = fileName.substr(dot + 1);
    // The longest extension in the table has 12 letters; anything longer cannot match.
    if (ext.empty() || ext.size() > 16) return FileKind::other;
    // The buffer size and the length check above must change together. Only ASCII letters are
    // lowered; other bytes pass through unchanged.
    char lower[16];
    for (size_t i = 0; i < ext.size(); ++i) {
        char c = ext[i];
        lower[i] = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    const auto& table = extensionTable();
    auto it = table.find(std::string_view(lower, ext.size()));
    return it == table.end() ? FileKind::other : it->second;
}

bool isDevFolderName(std::string_view name) {
    return devFolders().count(name) != 0;
}
bool isSimulatorFolderName(std::string_view name) {
    return simulatorFolders().count(name) != 0;
}
bool isModelFolderName(std::string_view name) {
    return modelFolders().count(name) != 0;
}
bool isCacheFolderName(std::string_view name) {
    return cacheFolders().count(name) != 0;
}

bool hasBundleSuffix(std::string_view name) {
    for (std::string_view suffix : {".app", ".framework", ".appex", ".bundle"})
        if (name.ends_with(suffix)) return true;
    return false;
}

// The order of the tests is the precedence. A dev, apps or simulators parent is final: an app
// inside node_modules stays dev. A models or caches parent still yields to a bundle, dev,
// simulator or model folder, so "huggingface" under ".cache" becomes models. Otherwise the
// parent's class carries on, which is why a cache folder inside a model folder stays models.
std::optional<FileKind> fileKindOverride(std::optional<FileKind> parent, std::string_view folder) {
    if (parent && (*parent == FileKind::dev || *parent == FileKind::apps || *parent == FileKind::simulators))
        return parent;
    if (hasBundleSuffix(folder)) return FileKind::apps;
    if (isDevFolderName(folder)) return FileKind::dev;
    if (isSimulatorFolderName(folder)) return FileKind::simulators;
    if (isModelFolderName(folder)) return FileKind::models;
    if (parent) return parent;
    if (isCacheFolderName(folder)) return FileKind::caches;
    return std::nullopt;
}

std::optional<FileKind> fileKindOverride(std::string_view path) {
    std::optional<FileKind> forced;
    // Must run from the root down, as each step needs its parent's result: for "x/Caches/y" it
    // goes none, caches, caches.
    for (auto component : pathComponents(path)) forced = fileKindOverride(forced, component);
    return forced;
}

}  // namespace corvalen
