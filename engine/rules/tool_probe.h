// Asks the developer tools what they know once per scan: the simulator tool for devices and runtimes
// (run as a child process, its JSON read) and the Ollama store for pulled models (manifests read, nothing
// started). Probes never fail: a missing tool, a time-out or unreadable output gives an empty list for
// that source, or skips one entry.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/tool_snapshot.h"
#include "support/paths.h"

namespace corvalen::ToolProbe {

// Where the simulator tool lives and how long the probes may take; tests point these at small scripts.
struct Options {
    std::string xcrun = "/usr/bin/xcrun";
    double runTimeout = 30;       // seconds one simulator probe may read
    int64_t maxOutput = 64 * MB;  // bytes one simulator probe may read
    double deadline = 45;         // seconds collect waits for all three sources
};

// The three sources asked in parallel; returns after at most `options.deadline` seconds with the lists
// that were ready (a late source still finishes in the background, and its list is dropped). Blocks the
// calling thread; any thread.
ToolSnapshot collect(const std::string& home);
ToolSnapshot collect(const std::string& home, const Options& options);

// The devices of `xcrun simctl list devices -j`; empty for no bytes or a document of another shape
// (one malformed runtime list empties the whole result). Entries without a text udid or name are left
// out. Any thread.
std::vector<SimulatorDevice> simulatorDevices(const std::optional<std::string>& json);

// The runtimes of `xcrun simctl runtime list -j`; empty for no bytes or another shape. Entries without a
// text path are left out. Any thread.
std::vector<SimulatorRuntime> simulatorRuntimes(const std::optional<std::string>& json);

// The models of the Ollama manifests the model stores' rule reads (ModelStores::ollamaManifests: four
// folders below home/.ollama/models/manifests, under 1 MiB, of the expected shape), each sized by the
// blobs it names as they lie on disk (ModelStores::ollamaHoldings), largest first (equal sizes in walk
// order, which is by name within each folder). Any thread.
std::vector<OllamaModel> ollamaModels(const std::string& home);

// "com.apple.CoreSimulator.SimRuntime.iOS-17-5" → "iOS 17.5". Any thread.
std::string runtimeName(std::string_view key);

// An internet date-time ("2024-05-01T10:20:30Z", optional fraction, "Z" or ±hh:mm) as whole seconds since
// 1970, truncated toward zero; nothing for any other text. Any thread.
std::optional<int64_t> isoTime(std::string_view text);

// True when `path` (links followed) is a regular file this process may execute. Any thread.
bool isExecutableFile(const std::string& path);

// Runs a tool with PATH, HOME (the user's home folder), LANG = en_US.UTF-8 and `environment` (which
// replaces those of the same name) and nothing else. Returns its standard output when it ended within
// `timeout` seconds and `maxOutput` bytes (and, with `requireSuccess`, exited with status 0); nothing when
// the path is not an executable file or anything else went wrong. With `enough`, asked with the output so
// far as it comes, the tool is ended as soon as that says it suffices, and that output is returned
// whatever the tool would have done next. Blocks; any thread.
std::optional<std::string> run(const std::string& path, const std::vector<std::string>& arguments,
                               double timeout, int64_t maxOutput,
                               const std::map<std::string, std::string>& environment, bool requireSuccess,
                               const std::function<bool(std::string_view)>& enough = nullptr);

}  // namespace corvalen::ToolProbe
