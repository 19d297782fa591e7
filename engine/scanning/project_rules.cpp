/*
 * Decides from a folder's name, the names beside it and its path whether it is project build
 * output, and carries such findings to and from JSON. Both public kind overloads go through byName
 * first; the caller's virtual environment flag counts only when that finds nothing. The path tests
 * work on the text alone and share one home prefix check, so a folder outside home is never in the
 * project area.
 */
#include "scanning/project_rules.h"

#include <algorithm>

namespace corvalen {

void to_json(Json& j, const ProjectJunk& v) {
    j = Json{{"path", v.path}, {"size", v.size}, {"projectModified", v.projectModified}, {"kind", v.kind}};
}

void from_json(const Json& j, ProjectJunk& v) {
    v.path = json::string(j, "path");
    v.size = json::int64(j, "size");
    v.projectModified = json::int64(j, "projectModified");
    v.kind = json::get<ProjectJunkKind>(j, "kind");
}

namespace ProjectRules {

namespace {

template <size_t N>
bool contains(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

template <size_t N>
bool anyIn(const NameLookup& siblings, const std::array<std::string_view, N>& names) {
    return std::any_of(names.begin(), names.end(), [&](std::string_view n) { return siblings.contains(n); });
}

// The slash test keeps out longer sibling names: with home "/home/al", "/home/alan/x" fails. Home
// itself fails on size, which also keeps the index in range.
bool beginsWithHomeSlash(std::string_view path, std::string_view home) {
    return path.size() > home.size() && path.starts_with(home) && path[home.size()] == '/';
}

bool inProjectArea(std::string_view path, std::string_view home) {
    return beginsWithHomeSlash(path, home) && !inToolFolder(path, home);
}

// Slashes on both sides are needed: "/p/node_modules" is not inside, "/p/node_modules/a" is. So of
// nested ones only the outermost is reported.
bool insideNodeModules(std::string_view path) {
    return path.find("/node_modules/") != std::string_view::npos;
}

// Keeps a reference, so the set must outlive the lookup.
class SetLookup final : public NameLookup {
  public:
    explicit SetLookup(const std::unordered_set<std::string>& set) : set_(set) {}
    bool contains(std::string_view name) const override { return set_.count(std::string(name)) != 0; }

  private:
    const std::unordered_set<std::string>& set_;
};

std::optional<ProjectJunkKind> byName(std::string_view name, const NameLookup& s, std::string_view path,
                                      std::string_view home) {
    if (name == "node_modules") {
        if (s.contains("package.json") && !insideNodeModules(path) && inProjectArea(path, home))
            return ProjectJunkKind::nodeModules;
        return std::nullopt;
    }
    if (contains(jsBuild, name)) {
        if (s.contains("package.json") && !insideNodeModules(path) && inProjectArea(path, home))
            return ProjectJunkKind::jsBuild;
        return std::nullopt;
    }
    if (name == "DerivedData") {
        std::string prefix = std::string(home) + "/Library/Developer";
        // Needs no marker file and may lie outside home.
        if (!path.starts_with(prefix)) return ProjectJunkKind::xcodeDerivedData;
        return std::nullopt;
    }
    if (name == ".build")
        return s.contains("Package.swift") ? std::optional(ProjectJunkKind::swiftpm) : std::nullopt;
    if (name == "Pods") return s.contains("Podfile") ? std::optional(ProjectJunkKind::pods) : std::nullopt;
    if (name == "target") {
        // Cargo.toml wins when both markers are present.
        if (s.contains("Cargo.toml")) return ProjectJunkKind::rust;
        if (s.contains("pom.xml")) return ProjectJunkKind::maven;
        return std::nullopt;
    }
    if (name == "build") {
        // Gradle files win over pubspec.yaml, so a folder holding both gives gradleBuild.
        if (anyIn(s, gradle)) return ProjectJunkKind::gradleBuild;
        if (s.contains("pubspec.yaml")) return ProjectJunkKind::flutterBuild;
        return std::nullopt;
    }
    if (name == ".gradle")
        return anyIn(s, gradle) ? std::optional(ProjectJunkKind::gradleCache) : std::nullopt;
    if (name == ".dart_tool")
        return s.contains("pubspec.yaml") ? std::optional(ProjectJunkKind::dartTool) : std::nullopt;
    if (contains(pyCaches, name)) return ProjectJunkKind::pyCache;
    return std::nullopt;
}

}  // namespace

bool isSensitiveName(std::string_view name) {
    // Built once, on the first call; the views stay valid because they point at string literals.
    static const std::unordered_set<std::string_view> set(sensitiveNames.begin(), sensitiveNames.end());
    return set.count(name) != 0;
}

bool inToolFolder(std::string_view path, std::string_view home) {
    // Must come first: past it the path is longer than home, so the substr below cannot throw.
    if (!beginsWithHomeSlash(path, home)) return true;
    std::string_view rest = path.substr(home.size() + 1);
    // Looks at the start of the rest only: "/home/al/.cache/x" is a tool folder,
    // "/home/al/p/.cache" is not.
    return rest.starts_with(".") || rest.starts_with("Library/");
}

std::optional<ProjectJunkKind> kind(std::string_view name, const NameLookup& siblings, std::string_view path,
                                    bool isVenv, std::string_view home) {
    if (auto found = byName(name, siblings, path, home)) return found;
    // A virtual environment can have any name, so its place decides.
    if (isVenv && inProjectArea(path, home) && !insideNodeModules(path)) return ProjectJunkKind::venv;
    return std::nullopt;
}

std::optional<ProjectJunkKind> kind(std::string_view name, const std::unordered_set<std::string>& siblings,
                                    std::string_view path, bool isVenv, std::string_view home) {
    // The temporary lookup lives until the call returns.
    return kind(name, SetLookup(siblings), path, isVenv, home);
}

}  // namespace ProjectRules
}  // namespace corvalen
