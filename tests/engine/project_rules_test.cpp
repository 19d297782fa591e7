/*
 * Checks how a folder is classified as project junk from its name, its siblings, its path relative
 * to the home folder and a virtual-environment flag. The inputs are plain texts, so the tests
 * create no folders. Further tests cover tool folders, sensitive names and the JSON form of a
 * finding.
 */
#include <gtest/gtest.h>

#include "scanning/project_rules.h"

using namespace corvalen;

// Order matters where markers compete: "target" beside both Cargo.toml and pom.xml is rust, and
// "build" beside Gradle and pubspec files is gradleBuild. Location limits differ by kind:
// node_modules under /opt is refused while .build there is accepted, so one path check shared by
// every kind would break rows.
TEST(ProjectRules, KindTable) {
    using K = ProjectJunkKind;
    struct Case {
        const char* name;
        std::unordered_set<std::string> siblings;
        const char* path;
        // Passed in rather than derived from the siblings: "build" with no siblings has no kind
        // when this is false and is venv when it is true.
        bool venv;
        std::optional<K> kind;
    } cases[] = {
        {"node_modules", {"package.json"}, "/Users/ann/app/node_modules", false, K::nodeModules},
        {"node_modules", {}, "/Users/ann/app/node_modules", false, std::nullopt},
        {"node_modules", {"package.json"}, "/Users/ann/app/node_modules/x/node_modules", false, std::nullopt},
        {"node_modules", {"package.json"}, "/Users/ann/.npm/x/node_modules", false, std::nullopt},
        {"node_modules", {"package.json"}, "/Users/ann/Library/y/node_modules", false, std::nullopt},
        {"node_modules", {"package.json"}, "/opt/app/node_modules", false, std::nullopt},
        {".next", {"package.json"}, "/Users/ann/site/.next", false, K::jsBuild},
        {".next", {}, "/Users/ann/site/.next", false, std::nullopt},
        {"DerivedData", {}, "/Users/ann/Library/Developer/Xcode/DerivedData", false, std::nullopt},
        {"DerivedData", {}, "/Users/ann/app/DerivedData", false, K::xcodeDerivedData},
        {"DerivedData", {}, "/Volumes/Work/DerivedData", false, K::xcodeDerivedData},
        {"DerivedData", {}, "/Users/ann/Library/DeveloperX/DerivedData", false, std::nullopt},
        {".build", {"Package.swift"}, "/opt/x/.build", false, K::swiftpm},
        {"Pods", {"Podfile"}, "/Users/ann/.hidden/Pods", false, K::pods},
        {"target", {"Cargo.toml", "pom.xml"}, "/Users/ann/r/target", false, K::rust},
        {"target", {"pom.xml"}, "/Users/ann/r/target", false, K::maven},
        {"build", {"build.gradle.kts", "pubspec.yaml"}, "/Users/ann/g/build", false, K::gradleBuild},
        {"build", {"pubspec.yaml"}, "/Users/ann/g/build", false, K::flutterBuild},
        {"build", {}, "/Users/ann/g/build", false, std::nullopt},
        {"build", {}, "/Users/ann/g/build", true, K::venv},
        {".gradle", {"settings.gradle"}, "/Users/ann/g/.gradle", false, K::gradleCache},
        {".dart_tool", {"pubspec.yaml"}, "/Users/ann/f/.dart_tool", false, K::dartTool},
        {".pytest_cache", {}, "/Users/ann/Library/x/.pytest_cache", false, K::pyCache},
        {"env", {}, "/Users/ann/proj/env", true, K::venv},
        {"env", {}, "/Users/ann/.virtualenvs/env", true, std::nullopt},
        {"env", {}, "/Users/ann/proj/env", false, std::nullopt},
        {"env", {}, "/Users/ann/proj/node_modules/x/env", true, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProjectRules::kind(c.name, c.siblings, c.path, c.venv, "/Users/ann"), c.kind) << c.path;
}

TEST(ProjectRules, InToolFolder) {
    EXPECT_TRUE(ProjectRules::inToolFolder("/Users/ann", "/Users/ann"));
    // A path outside the home folder counts as a tool folder. "/Users/annex" shares the text
    // "/Users/ann" but is a different folder, so the home prefix must end at a slash.
    EXPECT_TRUE(ProjectRules::inToolFolder("/Users/annex/x", "/Users/ann"));
    EXPECT_TRUE(ProjectRules::inToolFolder("/Users/ann/.cache/x", "/Users/ann"));
    EXPECT_TRUE(ProjectRules::inToolFolder("/Users/ann/Library/Caches/x", "/Users/ann"));
    EXPECT_FALSE(ProjectRules::inToolFolder("/Users/ann/code/app", "/Users/ann"));
    // Library itself is not a tool folder, though Library/Caches/x below it is.
    EXPECT_FALSE(ProjectRules::inToolFolder("/Users/ann/Library", "/Users/ann"));
}

TEST(ProjectRules, SensitiveNamesAndJson) {
    // The count is pinned, so adding or removing a name means changing this number too.
    EXPECT_EQ(ProjectRules::sensitiveNames.size(), 21u);
    for (auto name : ProjectRules::sensitiveNames) EXPECT_TRUE(ProjectRules::isSensitiveName(name));
    EXPECT_FALSE(ProjectRules::isSensitiveName("src"));

    ProjectJunk junk{"/Users/ann/g/.gradle", 5, 7, ProjectJunkKind::gradleCache};
    Json j = junk;
    EXPECT_EQ(j["kind"], "gradleCache");
    EXPECT_EQ(j.get<ProjectJunk>(), junk);
    // "gradle" names no kind, and reading it must throw instead of falling back to some default.
    j["kind"] = "gradle";
    EXPECT_THROW(j.get<ProjectJunk>(), std::exception);
}
