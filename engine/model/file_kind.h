// The 13 file-type classes, the classification of a file by its name, and the classes that folders force
// on everything below them. The lookup tables are built once and read-only afterwards: any thread.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "support/json_coding.h"

namespace corvalen {

enum class FileKind : int {
    other = 0,
    video = 1,
    images = 2,
    audio = 3,
    archives = 4,
    diskImages = 5,
    models = 6,
    documents = 7,
    databases = 8,
    dev = 9,
    apps = 10,
    caches = 11,
    simulators = 12,
};

inline constexpr std::array<FileKind, 13> kAllFileKinds = {
    FileKind::other,      FileKind::video,  FileKind::images,    FileKind::audio,     FileKind::archives,
    FileKind::diskImages, FileKind::models, FileKind::documents, FileKind::databases, FileKind::dev,
    FileKind::apps,       FileKind::caches, FileKind::simulators};

std::string_view label(FileKind kind);
std::optional<FileKind> fileKindFromRaw(int64_t raw);

// The class a file name's extension gives (`other` when none).
FileKind fileKindOf(std::string_view fileName);

// The class folder `folder` forces, given the class its parent forces (or none).
std::optional<FileKind> fileKindOverride(std::optional<FileKind> parent, std::string_view folder);

// The class the folders of a path force (the rule above folded over its components).
std::optional<FileKind> fileKindOverride(std::string_view path);

// Folder-name sets of the rules above, exposed for the walker and the rules.
bool isDevFolderName(std::string_view name);
bool isSimulatorFolderName(std::string_view name);
bool isModelFolderName(std::string_view name);
bool isCacheFolderName(std::string_view name);
bool hasBundleSuffix(std::string_view name);

}  // namespace corvalen
