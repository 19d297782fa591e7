// Project build output the walk finds: folders a build tool can recreate, recognised by their name, a
// marker file beside them and where they lie. Pure functions; any thread.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "support/json_coding.h"
#include "support/raw_values.h"

namespace corvalen {

enum class ProjectJunkKind {
    nodeModules,
    jsBuild,
    xcodeDerivedData,
    swiftpm,
    pods,
    rust,
    maven,
    gradleBuild,
    flutterBuild,
    gradleCache,
    dartTool,
    pyCache,
    venv,
};

template <>
struct RawValues<ProjectJunkKind> {
    static constexpr std::array<std::pair<ProjectJunkKind, std::string_view>, 13> table = {{
        {ProjectJunkKind::nodeModules, "nodeModules"},
        {ProjectJunkKind::jsBuild, "jsBuild"},
        {ProjectJunkKind::xcodeDerivedData, "xcodeDerivedData"},
        {ProjectJunkKind::swiftpm, "swiftpm"},
        {ProjectJunkKind::pods, "pods"},
        {ProjectJunkKind::rust, "rust"},
        {ProjectJunkKind::maven, "maven"},
        {ProjectJunkKind::gradleBuild, "gradleBuild"},
        {ProjectJunkKind::flutterBuild, "flutterBuild"},
        {ProjectJunkKind::gradleCache, "gradleCache"},
        {ProjectJunkKind::dartTool, "dartTool"},
        {ProjectJunkKind::pyCache, "pyCache"},
        {ProjectJunkKind::venv, "venv"},
    }};
};

struct ProjectJunk {
    std::string path;
    int64_t size = 0;
    int64_t projectModified = 0;  // whole seconds since 1970, 0 when unknown
    ProjectJunkKind kind = ProjectJunkKind::nodeModules;
    bool operator==(const ProjectJunk&) const = default;
};

void to_json(Json& j, const ProjectJunk& v);
void from_json(const Json& j, ProjectJunk& v);

// Any set of sibling names the caller has; only membership is asked.
class NameLookup {
  public:
    virtual ~NameLookup() = default;
    virtual bool contains(std::string_view name) const = 0;
};

namespace ProjectRules {

inline constexpr std::array<std::string_view, 9> jsBuild = {
    ".next", ".nuxt", ".turbo", ".parcel-cache", ".svelte-kit", ".expo", ".angular", ".vercel", ".output"};
inline constexpr std::array<std::string_view, 4> gradle = {"build.gradle", "build.gradle.kts",
                                                           "settings.gradle", "settings.gradle.kts"};
inline constexpr std::array<std::string_view, 4> pyCaches = {".mypy_cache", ".pytest_cache", ".ruff_cache",
                                                             ".tox"};
inline constexpr std::array<std::string_view, 21> sensitiveNames = {
    "node_modules", ".next",   ".nuxt",      ".turbo",      ".parcel-cache", ".svelte-kit", ".expo",
    ".angular",     ".vercel", ".output",    "DerivedData", ".build",        "Pods",        "target",
    "build",        ".gradle", ".dart_tool", ".mypy_cache", ".pytest_cache", ".ruff_cache", ".tox"};

// True for a name in sensitiveNames (one hash lookup).
bool isSensitiveName(std::string_view name);

// True when the path is outside the home folder or in a hidden or Library part of it.
bool inToolFolder(std::string_view path, std::string_view home);

// The kind of build output the folder is, or nothing. `siblings` are the names beside the folder.
std::optional<ProjectJunkKind> kind(std::string_view name, const NameLookup& siblings, std::string_view path,
                                    bool isVenv, std::string_view home);

// The same with the siblings as a plain set.
std::optional<ProjectJunkKind> kind(std::string_view name, const std::unordered_set<std::string>& siblings,
                                    std::string_view path, bool isVenv, std::string_view home);

}  // namespace ProjectRules
}  // namespace corvalen
