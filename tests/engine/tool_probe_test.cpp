/*
 * Feeds ToolProbe fixed JSON, made-up manifest folders and small shell scripts, so results can be
 * compared exactly on a machine without simulators. The parsers take a tool's reply as optional
 * text and return an empty list for a missing or misshapen one, ollamaModels walks a folder below
 * a given home, and run returns a child's output or nullopt. collect joins these into one
 * snapshot, so its tests take the parsers' results as expected values and then let the tool fail,
 * go missing or hang.
 */
#include <gtest/gtest.h>

#include "fixtures/projections.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "fixtures/processes.h"
#include "fixtures/temp_dir.h"
#include "rules/tool_probe.h"
#include "support/saturating.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace {

// Three of the four entries survive. The numeric udid drops its entry alone, "yes" is no boolean
// and leaves the device available, and a time without a zone gives no boot time.
const char* kDevicesJson = R"({
  "devices": {
    "com.apple.CoreSimulator.SimRuntime.iOS-17-5": [
      {"udid": "A0000000-0000-0000-0000-00000000000A", "name": "iPhone 15", "isAvailable": true,
       "lastBootedAt": "2024-05-01T10:20:30Z", "state": "Shutdown", "deviceTypeIdentifier": "x"},
      {"udid": 5, "name": "Numeric udid"},
      {"udid": "B0000000-0000-0000-0000-00000000000B", "name": "No flag", "isAvailable": "yes"}
    ],
    "com.apple.CoreSimulator.SimRuntime.watchOS-10-2": [
      {"udid": "C0000000-0000-0000-0000-00000000000C", "name": "Watch", "isAvailable": false,
       "lastBootedAt": "2024-05-01T10:20:30"}
    ]
  }
})";

// Four of the five records survive: K3 has no path. In the others a missing or numeric identifier
// gives way to the record's key, a size written as text counts 0, and 1e30 is held at the largest
// int64_t.
const char* kRuntimesJson = R"({
  "A1": {"identifier": "ID-1", "runtimeIdentifier": "com.apple.CoreSimulator.SimRuntime.iOS-17-5",
         "version": "17.5", "path": "/Library/Developer/CoreSimulator/Volumes/iOS_21F79", "sizeBytes": 8000000000,
         "lastUsedAt": "2024-05-01T10:20:30.250+02:00", "state": "Ready"},
  "K2": {"path": "/p2", "runtimeIdentifier": "com.apple.CoreSimulator.SimRuntime.watchOS-10-2"},
  "K3": {"version": "1.0", "identifier": "no-path"},
  "K4": {"path": "/p4", "version": "18.0", "sizeBytes": "12", "identifier": 7},
  "K5": {"path": "/p5", "sizeBytes": 1e30}
})";

const int64_t kBootTime = 1714558830;  // 2024-05-01T10:20:30Z

void setModified(const std::string& path, time_t seconds) {
    timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW);
}

std::string manifest(const std::string& layers) {
    return R"({"schemaVersion":2,"config":{"size":999},"layers":)" + layers + "}";
}

// A manifest padded with spaces to an exact byte count.
std::string manifestOfSize(size_t bytes) {
    // The spaces go in before the closing brace, where JSON allows them. The bare text has 63
    // bytes, so 1'048'575 takes 1'048'512 spaces; a count below 63 would wrap around in the
    // unsigned subtraction.
    std::string text = manifest(R"([{"size":1}])");
    text.insert(text.size() - 1, bytes - text.size(), ' ');
    return text;
}

std::string store(const std::string& home) {
    return home + "/.ollama/models/manifests";
}

std::vector<std::string> names(const std::vector<OllamaModel>& models) {
    return corvalen::testing::projected(models, &OllamaModel::name);
}

}  // namespace

TEST(ToolProbe, RuntimeName) {
    // The last non-empty piece between dots counts. Its first dash becomes a space and later ones
    // dots, so iOS-17-5 reads "iOS 17.5"; empty pieces vanish, as in "tvOS--18-", and a key of
    // dashes alone comes back unchanged.
    struct Case {
        const char* key;
        const char* name;
    } cases[] = {
        {"com.apple.CoreSimulator.SimRuntime.iOS-17-5", "iOS 17.5"},
        {"watchOS-10-2", "watchOS 10.2"},
        {"com.apple.CoreSimulator.SimRuntime.xrOS-1-0-1", "xrOS 1.0.1"},
        {"plain", "plain"},
        {"a.b.", "b"},
        {"tvOS--18-", "tvOS 18"},
        {"---", "---"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ToolProbe::runtimeName(c.key), c.name) << c.key;
}

// An offset is taken off to reach UTC: 12:20:30+02:00 and 08:50:30-01:30 are both 10:20:30Z. A
// fraction is cut towards zero, so -1.5 seconds, half a second after 23:59:58 in 1969, gives -1
// and not -2. nullopt marks refused text, since 0 and -1 are real times.
TEST(ToolProbe, IsoTime) {
    struct Case {
        const char* text;
        std::optional<int64_t> seconds;
    } cases[] = {
        {"2024-05-01T10:20:30Z", kBootTime},
        {"2024-05-01T10:20:30.999Z", kBootTime},
        {"2024-05-01T12:20:30+02:00", kBootTime},
        {"2024-05-01T08:50:30-01:30", kBootTime},
        {"1970-01-01T00:00:00Z", 0},
        {"1969-12-31T23:59:59Z", -1},
        {"1969-12-31T23:59:58.5Z", -1},
        {"2024-02-29T00:00:00Z", 1709164800},
        {"2023-02-29T00:00:00Z", std::nullopt},
        {"2024-05-01T10:20:30", std::nullopt},
        {"2024-05-01 10:20:30Z", std::nullopt},
        {"2024-05-01T10:20:30.Z", std::nullopt},
        {"2024-05-01T24:00:00Z", std::nullopt},
        {"2024-13-01T00:00:00Z", std::nullopt},
        {"2024-05-01T10:20:30Zjunk", std::nullopt},
        {"2024-05-01T10:20:30+0200", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ToolProbe::isoTime(c.text), c.seconds) << c.text;
}

TEST(ToolProbe, SimulatorDevices) {
    auto devices = ToolProbe::simulatorDevices(std::string(kDevicesJson));
    ASSERT_EQ(devices.size(), 3u);
    EXPECT_EQ(devices[0], (SimulatorDevice{"A0000000-0000-0000-0000-00000000000A", "iPhone 15", "iOS 17.5",
                                           true, kBootTime}));
    EXPECT_EQ(devices[1], (SimulatorDevice{"B0000000-0000-0000-0000-00000000000B", "No flag", "iOS 17.5",
                                           true, std::nullopt}));
    EXPECT_EQ(devices[2], (SimulatorDevice{"C0000000-0000-0000-0000-00000000000C", "Watch", "watchOS 10.2",
                                           false, std::nullopt}));

    // Here the reply's shape is wrong, not one device's field. In the last two inputs "r" holds a
    // good device, yet the number or null under "s" empties the whole list, whereas the numeric
    // udid above cost only its own entry.
    for (const char* bad : {"not json", "[]", "{}", R"({"devices": []})", R"({"devices": {"r": {}}})",
                            R"({"devices": {"r": [{"udid": "a", "name": "b"}], "s": [1]}})",
                            R"({"devices": {"r": [{"udid": "a", "name": "b"}], "s": null}})"})
        EXPECT_TRUE(ToolProbe::simulatorDevices(std::string(bad)).empty()) << bad;
    EXPECT_TRUE(ToolProbe::simulatorDevices(std::nullopt).empty());
}

TEST(ToolProbe, SimulatorRuntimes) {
    auto runtimes = ToolProbe::simulatorRuntimes(std::string(kRuntimesJson));
    ASSERT_EQ(runtimes.size(), 4u);
    EXPECT_EQ(runtimes[0],
              (SimulatorRuntime{"ID-1", "iOS 17.5", "/Library/Developer/CoreSimulator/Volumes/iOS_21F79",
                                8'000'000'000, kBootTime - 7200}));
    // A name is system, space, version: without a version the space stays behind, and K4, without
    // a runtimeIdentifier, shows the bare version.
    EXPECT_EQ(runtimes[1], (SimulatorRuntime{"K2", "watchOS ", "/p2", 0, std::nullopt}));
    EXPECT_EQ(runtimes[2], (SimulatorRuntime{"K4", "18.0", "/p4", 0, std::nullopt}));
    EXPECT_EQ(runtimes[3], (SimulatorRuntime{"K5", "", "/p5", kInt64Max, std::nullopt}));

    for (const char* bad : {"garbage", "[]", R"({"a": {"path": "/x"}, "b": 3})"})
        EXPECT_TRUE(ToolProbe::simulatorRuntimes(std::string(bad)).empty()) << bad;
    EXPECT_TRUE(ToolProbe::simulatorRuntimes(std::string("{}")).empty());
    EXPECT_TRUE(ToolProbe::simulatorRuntimes(std::nullopt).empty());
}

TEST(ToolProbe, RecordsCodeAsJson) {
    SimulatorDevice device{"u", "n", "iOS 17.5", false, std::nullopt};
    Json j = device;
    EXPECT_EQ(j, Json::parse(R"({"udid":"u","name":"n","runtime":"iOS 17.5","isAvailable":false})"));
    EXPECT_EQ(j.get<SimulatorDevice>(), device);
    device.lastBooted = 5;
    EXPECT_EQ(Json(device).get<SimulatorDevice>(), device);
    SimulatorRuntime runtime{"i", "n", "/p", 3, 4};
    EXPECT_EQ(Json(runtime).get<SimulatorRuntime>(), runtime);
    OllamaModel model{"m:latest", 1, 2, 1, {}, {}};
    EXPECT_EQ(Json(model).get<OllamaModel>(), model);
    EXPECT_EQ(hashValue(model), hashValue(OllamaModel{"m:latest", 1, 2, 1, {}, {}}));
    // A tag that shares a blob keeps whom with, and a record of before counts all its size as its own.
    const OllamaModel sharing{"m:3b", 8192, 2, 0, {{"/b/sha256-1", 8192, 2}}, {"m:latest"}};
    EXPECT_EQ(Json(sharing).get<OllamaModel>(), sharing);
    EXPECT_NE(hashValue(sharing), hashValue(model));
    EXPECT_EQ(Json::parse(R"({"name":"m:1","size":7,"modified":2})").get<OllamaModel>(),
              (OllamaModel{"m:1", 7, 2, 7, {}, {}}));
    // path is required: without it decoding throws, unlike the model above whose absent fields are
    // filled in.
    Json missing = Json(runtime);
    missing.erase("path");
    EXPECT_THROW(missing.get<SimulatorRuntime>(), DecodeError);
}

TEST(ToolProbe, OllamaStore) {
    TempDir dir;
    const std::string home = dir.path();
    const std::string root = store(home);
    writeFile(root + "/registry.ollama.ai/library/tinymodel/latest",
              manifest(R"([{"size":100},{"size":-5},{"size":"7"},{"digest":"sha256:x"},{"size":2.9}])"));
    setModified(root + "/registry.ollama.ai/library/tinymodel/latest", 1'700'000'000);
    writeFile(root + "/registry.ollama.ai/jane/coder/7b",
              manifest(R"([{"size":9223372036854775807},{"size":10}])"));
    writeFile(root + "/hf.co/bob/m/q4", manifest(R"([{"size":1e30}])"));
    writeFile(root + "/short/tag", manifest(R"([{"size":50}])"));
    writeFile(root + "/registry.ollama.ai/library/under/1mib", manifestOfSize(1'048'575));
    writeFile(root + "/registry.ollama.ai/library/exact/1mib", manifestOfSize(1'048'576));
    // These four sit at the right depth but have the wrong content or shape, and none is listed.
    // In bad/item one bare number among the layers is enough, although the layer before it is
    // good.
    writeFile(root + "/registry.ollama.ai/library/bad/json", "{not json");
    writeFile(root + "/registry.ollama.ai/library/bad/layers", R"({"layers":{"size":1}})");
    writeFile(root + "/registry.ollama.ai/library/bad/item", R"({"layers":[{"size":1},2]})");
    writeFile(root + "/registry.ollama.ai/library/bad/top", R"([{"layers":[]}])");
    makeDirs(root + "/registry.ollama.ai/library/folder/latest");
    ::symlink((root + "/short/tag").c_str(), (root + "/registry.ollama.ai/library/link/latest").c_str());
    ::mkfifo((root + "/registry.ollama.ai/library/fifo/latest").c_str(), 0644);

    auto models = ToolProbe::ollamaModels(home);
    // Equal sizes keep the walk's order (by name within each folder): hf.co before registry.ollama.ai. Only
    // files four folders down and under 1 MiB are manifests, as on the AI Models page: "short/tag" and a
    // manifest of exactly 1 MiB are none.
    EXPECT_EQ(names(models),
              (std::vector<std::string>{"bob/m:q4", "jane/coder:7b", "tinymodel:latest", "under:1mib"}));
    // What the manifests claim counts nothing: they name no blob on disk, however large they say it is.
    ASSERT_EQ(models.size(), 4u);
    for (const OllamaModel& model : models) EXPECT_EQ(model.size, 0) << model.name;
    EXPECT_EQ(models[2], (OllamaModel{"tinymodel:latest", 0, 1'700'000'000, 0, {}, {}}));

    EXPECT_TRUE(ToolProbe::ollamaModels(dir / "nobody").empty());

    // A store that is a link is not followed: it could lead anywhere, a linked /usr as well.
    makeDirs(dir / "linked/.ollama/models");
    // The target is the store that just gave four models, so an empty result can only mean the
    // link was refused. ASSERT matters, as a link that was never made would look the same.
    ASSERT_EQ(::symlink(root.c_str(), (dir / "linked/.ollama/models/manifests").c_str()), 0);
    EXPECT_TRUE(ToolProbe::ollamaModels(dir / "linked").empty());
}

TEST(ToolProbe, RunGivesAFixedEnvironment) {
    TempDir dir;
    // HOME is passed on from the parent, CORVALEN_PARENT_ONLY is not: ${...-unset} prints "unset"
    // only for an absent variable. LANG and EXTRA come from the list given to run.
    ScopedEnv home("HOME", dir.path().c_str());
    ScopedEnv parent("CORVALEN_PARENT_ONLY", "1");
    writeScript(dir / "env",
                "printf '%s|%s|%s|%s|%s' \"$PATH\" \"$HOME\" \"$LANG\" \"$EXTRA\" "
                "\"${CORVALEN_PARENT_ONLY-unset}\"\n");
    EXPECT_EQ(ToolProbe::run(dir / "env", {}, 60, 1024, {{"EXTRA", "x y"}, {"LANG", "C"}}, true),
              "/usr/bin:/bin:/usr/sbin:/sbin|" + dir.path() + "|C|x y|unset");

    writeScript(dir / "fails", "printf out; exit 2\n");
    // The flag after the extra variables decides whether a non-zero exit discards what was
    // printed.
    EXPECT_EQ(ToolProbe::run(dir / "fails", {}, 60, 1024, {}, true), std::nullopt);
    EXPECT_EQ(ToolProbe::run(dir / "fails", {}, 60, 1024, {}, false), "out");
    writeScript(dir / "args", "printf '%s,' \"$@\"\n");
    // The comma after each argument shows the boundaries: "a b" arrives unsplit and no shell
    // expands $HOME on the way.
    EXPECT_EQ(ToolProbe::run(dir / "args", {"a b", "$HOME"}, 60, 1024, {}, true), "a b,$HOME,");
    // Ten digits and a comma exceed the limit of 4, which gives nothing instead of a shortened
    // text.
    EXPECT_EQ(ToolProbe::run(dir / "args", {"0123456789"}, 60, 4, {}, true), std::nullopt);
    // With the flag false, the exit status cannot be the reason for nullopt in these three calls:
    // the program could not be started.
    writeFile(dir / "notExecutable", "#!/bin/sh\nprintf hi\n");
    EXPECT_EQ(ToolProbe::run(dir / "notExecutable", {}, 60, 1024, {}, false), std::nullopt);
    EXPECT_EQ(ToolProbe::run(dir / "missing", {}, 60, 1024, {}, false), std::nullopt);
    EXPECT_EQ(ToolProbe::run(dir.path(), {}, 60, 1024, {}, false), std::nullopt);

    // With `enough`, the output so far counts once it suffices, whatever the tool would do next.
    writeScript(dir / "endless", "printf 'a\\nb\\n'\nexec sleep 300\n");
    const auto twoLines = [](std::string_view out) { return out.find("b\n") != std::string_view::npos; };
    EXPECT_EQ(ToolProbe::run(dir / "endless", {}, 120, 1024, {}, true, twoLines), "a\nb\n");
    // The same status and flag gave nothing above; here the two lines had already satisfied the
    // check, so the status no longer counts.
    writeScript(dir / "fails", "printf 'a\\nb\\n'; exit 2\n");
    EXPECT_EQ(ToolProbe::run(dir / "fails", {}, 60, 1024, {}, true, twoLines), "a\nb\n");
}

TEST(ToolProbe, CollectWithAFakeSimulatorTool) {
    TempDir dir;
    writeFile(dir / "devices.json", kDevicesJson);
    writeFile(dir / "runtimes.json", kRuntimesJson);
    // Unknown arguments end with 64, so a changed command line in collect would show up as an
    // empty list below.
    writeScript(dir / "xcrun",
                "case \"$*\" in\n"
                "  'simctl list devices -j') cat '" +
                    dir / "devices.json" +
                    "' ;;\n"
                    "  'simctl runtime list -j') cat '" +
                    dir / "runtimes.json" +
                    "' ;;\n"
                    "  *) exit 64 ;;\n"
                    "esac\n");
    writeFile(store(dir / "home") + "/registry.ollama.ai/library/tinymodel/latest",
              manifest(R"([{"size":100}])"));
    ToolProbe::Options options;
    options.xcrun = dir / "xcrun";
    auto snapshot = ToolProbe::collect(dir / "home", options);
    EXPECT_EQ(snapshot.devices, ToolProbe::simulatorDevices(std::string(kDevicesJson)));
    EXPECT_EQ(snapshot.runtimes, ToolProbe::simulatorRuntimes(std::string(kRuntimesJson)));
    EXPECT_EQ(names(snapshot.ollama), std::vector<std::string>{"tinymodel:latest"});

    // One source failing empties only its own list.
    writeScript(dir / "half",
                "case \"$*\" in\n"
                "  'simctl list devices -j') printf 'not json' ;;\n"
                "  *) cat '" +
                    dir / "runtimes.json" +
                    "'; exit 1 ;;\n"
                    "esac\n");
    // The replies fail in different ways: the devices are no JSON but end with status 0, the
    // runtimes are valid JSON but end with 1. The second list is empty only because collect asks
    // for a successful exit.
    options.xcrun = dir / "half";
    snapshot = ToolProbe::collect(dir / "home", options);
    EXPECT_TRUE(snapshot.devices.empty());
    EXPECT_TRUE(snapshot.runtimes.empty());
    EXPECT_EQ(snapshot.ollama.size(), 1u);
}

TEST(ToolProbe, CollectWithoutTheSimulatorTool) {
    TempDir dir;
    writeFile(store(dir.path()) + "/registry.ollama.ai/library/tinymodel/latest",
              manifest(R"([{"size":100}])"));
    ToolProbe::Options options;
    options.xcrun = dir / "no-xcrun";
    auto snapshot = ToolProbe::collect(dir.path(), options);
    EXPECT_TRUE(snapshot.devices.empty());
    EXPECT_TRUE(snapshot.runtimes.empty());
    EXPECT_EQ(names(snapshot.ollama), std::vector<std::string>{"tinymodel:latest"});

    // Default options could reach a real tool and real simulators, so the rest runs only where
    // that path is absent. The skip ends the test and therefore follows the checks that hold
    // anywhere.
    if (::access("/usr/bin/xcrun", F_OK) == 0) GTEST_SKIP() << "this machine has /usr/bin/xcrun";
    snapshot = ToolProbe::collect(dir.path());
    EXPECT_TRUE(snapshot.devices.empty());
    EXPECT_TRUE(snapshot.runtimes.empty());
    EXPECT_EQ(snapshot.ollama.size(), 1u);
}

TEST(ToolProbe, CollectReturnsAtItsDeadlineWhileTheToolHangs) {
    TempDir dir;
    // Each probe records its pid, then hangs silently far beyond the probe's own read limit.
    writeScript(dir / "xcrun", "echo $$ > '" + dir.path() + "/pid-'$2\nexec sleep 60\n");
    ToolProbe::Options options;
    options.xcrun = dir / "xcrun";
    // collect gives up at 0.3, before the probes reach their own limit of 1.5, so both lists are
    // still empty.
    options.deadline = 0.3;
    options.runTimeout = 1.5;
    auto snapshot = ToolProbe::collect(dir.path(), options);
    EXPECT_TRUE(snapshot.devices.empty());
    EXPECT_TRUE(snapshot.runtimes.empty());

    // The late probes still end their children by themselves.
    for (const char* which : {"list", "runtime"}) {
        std::string pidFile = dir / (std::string("pid-") + which);
        // collect may return before the scripts have written, hence the polling; the newline echo
        // writes last shows the number is complete.
        ASSERT_TRUE(eventually([&] {
            std::string text = readFile(pidFile);
            return !text.empty() && text.back() == '\n';
        })) << which;
        pid_t pid = std::stoi(readFile(pidFile));
        // exec keeps the shell's process id, so the recorded number is that of the sleep itself.
        // It has to be ended by the probe, as collect has already returned.
        EXPECT_TRUE(eventually([&] { return processGone(pid); })) << which;
    }
}
