/*
 * Gathers simulator devices, simulator runtimes and Ollama models into one snapshot, waiting no
 * longer than a deadline. A detached thread serves each source: two run simctl and parse its JSON,
 * the third reads Ollama's manifests from disk. Each thread puts its list into a shared box and
 * then lowers a pending count, on which the caller waits. The box is then copied out as it stands,
 * so a late or failed source shows as an empty list.
 */
#include "rules/tool_probe.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/home.h"
#include "rules/model_stores.h"
#include "support/locked.h"
#include "support/saturating.h"
#include "support/spawned.h"

namespace corvalen::ToolProbe {

namespace {

std::optional<Json> parseLoosely(const std::optional<std::string>& bytes) {
    if (!bytes) return std::nullopt;
    Json j = Json::parse(bytes->begin(), bytes->end(), nullptr, false);
    if (j.is_discarded()) return std::nullopt;
    return j;
}

const Json* stringMember(const Json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? &*it : nullptr;
}

// Empty pieces are dropped: "a..b" split at '.' gives "a" and "b", and an empty text gives none,
// so callers check before taking the first or last piece.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(separator, start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

// Reads exactly `count` digits at `pos` into `value`.
bool digits(std::string_view text, size_t& pos, size_t count, int& value) {
    if (pos + count > text.size()) return false;
    value = 0;
    for (size_t i = 0; i < count; ++i) {
        char c = text[pos + i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    // Moved only on success, so a failed read leaves `pos` at the start of the field, though
    // `value` may already be changed.
    pos += count;
    return true;
}

bool literal(std::string_view text, size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t daysFromCivil(int64_t y, int m, int d) {
    // Years are counted from March, which puts the leap day last and gives January and February to
    // the year before. For 1970-01-01, y becomes 1969, era 4, yoe 369, doy 306 and doe 135080; 4 *
    // 146097 + 135080 - 719468 is 0.
    y -= m <= 2;
    // Subtracting 399 makes the truncating division round down for negative years, which keeps yoe
    // within 0 to 399.
    int64_t era = (y >= 0 ? y : y - 399) / 400;
    int64_t yoe = y - era * 400;
    int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// `m` must be 1 to 12, as it indexes the table; isoTime tests the month before it calls this.
int daysInMonth(int y, int m) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : days[m - 1];
}

// What the three sources share with the caller; it outlives the call when a source is late.
struct Shared {
    Locked<ToolSnapshot> box;
    std::mutex mutex;
    std::condition_variable done;
    int pending = 0;

    void finished() {
        std::lock_guard<std::mutex> guard(mutex);
        --pending;
        done.notify_all();
    }
};

}  // namespace

// Takes the last dotted piece and turns the dashes after its first word into a space and dots:
// "x.y.iOS-17-2" gives "iOS-17-2" and then "iOS 17.2". A piece without a dash is returned as it
// is.
std::string runtimeName(std::string_view key) {
    auto dotted = split(key, '.');
    std::string_view piece = dotted.empty() ? key : dotted.back();
    auto dashed = split(piece, '-');
    if (dashed.empty()) return std::string(piece);
    std::string name(dashed.front());
    if (dashed.size() == 1) return name;
    name += ' ';
    for (size_t i = 1; i < dashed.size(); ++i) {
        if (i > 1) name += '.';
        name += dashed[i];
    }
    return name;
}

// Accepts YYYY-MM-DDTHH:MM:SS, an optional fraction and a required Z or signed HH:MM offset, with
// nothing after it; any other text gives nullopt. The result is in whole seconds since 1970, UTC.
std::optional<int64_t> isoTime(std::string_view text) {
    size_t pos = 0;
    int year, month, day, hour, minute, second;
    if (!digits(text, pos, 4, year) || !literal(text, pos, '-') || !digits(text, pos, 2, month) ||
        !literal(text, pos, '-') || !digits(text, pos, 2, day) || !literal(text, pos, 'T') ||
        !digits(text, pos, 2, hour) || !literal(text, pos, ':') || !digits(text, pos, 2, minute) ||
        !literal(text, pos, ':') || !digits(text, pos, 2, second))
        return std::nullopt;
    if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month) || hour > 23 || minute > 59 ||
        second > 59)
        return std::nullopt;
    // Set only by a nonzero digit, so ".000" leaves the time whole. 1969-12-31T23:59:58.5Z
    // computes to -2 and its fraction moves it to -1, as -1.5 truncates to -1.
    bool fraction = false;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        size_t start = pos;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            fraction = fraction || text[pos] != '0';
            ++pos;
        }
        if (pos == start) return std::nullopt;
    }
    int64_t offset = 0;
    if (literal(text, pos, 'Z')) {
    } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        int sign = text[pos] == '-' ? -1 : 1;
        ++pos;
        int oh, om;
        if (!digits(text, pos, 2, oh) || !literal(text, pos, ':') || !digits(text, pos, 2, om) || oh > 23 ||
            om > 59)
            return std::nullopt;
        // Subtracted below: 12:00:00+02:00 gives 7200 here and so 10:00:00 UTC.
        offset = sign * (oh * 3600 + om * 60);
    } else {
        return std::nullopt;
    }
    if (pos != text.size()) return std::nullopt;
    int64_t seconds = daysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second - offset;
    // Truncation toward zero: before 1970 a fraction moves the time up to the next whole second.
    if (seconds < 0 && fraction) ++seconds;
    return seconds;
}

// Works in two passes: a wrongly shaped list or device anywhere empties the whole result, while a
// device that merely lacks a text udid or name is skipped on its own.
std::vector<SimulatorDevice> simulatorDevices(const std::optional<std::string>& bytes) {
    auto j = parseLoosely(bytes);
    if (!j || !j->is_object()) return {};
    auto devices = j->find("devices");
    if (devices == j->end() || !devices->is_object()) return {};
    for (const auto& [key, list] : devices->items()) {
        if (!list.is_array()) return {};
        for (const auto& device : list)
            if (!device.is_object()) return {};
    }
    std::vector<SimulatorDevice> result;
    for (const auto& [key, list] : devices->items()) {
        std::string runtime = runtimeName(key);
        for (const auto& device : list) {
            const Json* udid = stringMember(device, "udid");
            const Json* name = stringMember(device, "name");
            if (!udid || !name) continue;
            SimulatorDevice d;
            d.udid = udid->get<std::string>();
            d.name = name->get<std::string>();
            d.runtime = runtime;
            auto available = device.find("isAvailable");
            // Only an explicit false makes a device unavailable; a missing or non-boolean value
            // counts as available.
            d.isAvailable = available == device.end() || !available->is_boolean() || available->get<bool>();
            if (const Json* booted = stringMember(device, "lastBootedAt"))
                d.lastBooted = isoTime(booted->get_ref<const std::string&>());
            result.push_back(std::move(d));
        }
    }
    return result;
}

std::vector<SimulatorRuntime> simulatorRuntimes(const std::optional<std::string>& bytes) {
    auto j = parseLoosely(bytes);
    if (!j || !j->is_object()) return {};
    for (const auto& [key, entry] : j->items())
        if (!entry.is_object()) return {};
    std::vector<SimulatorRuntime> result;
    for (const auto& [key, entry] : j->items()) {
        const Json* path = stringMember(entry, "path");
        if (!path) continue;
        SimulatorRuntime r;
        r.path = path->get<std::string>();
        const Json* runtimeId = stringMember(entry, "runtimeIdentifier");
        std::string platform = runtimeName(runtimeId ? runtimeId->get_ref<const std::string&>() : "");
        auto words = split(platform, ' ');
        const Json* version = stringMember(entry, "version");
        std::string versionText = version ? version->get<std::string>() : "";
        // The platform word comes from the runtime identifier and the number from "version": an
        // identifier ending in ".iOS-17-2" with version "17.2" gives "iOS 17.2". Without a usable
        // identifier the version stands alone.
        r.name = words.empty() ? versionText : std::string(words.front()) + " " + versionText;
        const Json* identifier = stringMember(entry, "identifier");
        r.identifier = identifier ? identifier->get<std::string>() : key;
        auto size = entry.find("sizeBytes");
        r.size = size != entry.end() && size->is_number() ? json::saturatingInt64(*size) : 0;
        if (const Json* used = stringMember(entry, "lastUsedAt"))
            r.lastUsed = isoTime(used->get_ref<const std::string&>());
        result.push_back(std::move(r));
    }
    return result;
}

std::vector<OllamaModel> ollamaModels(const std::string& home) {
    std::vector<ModelStores::OllamaManifest> manifests = ModelStores::ollamaManifests(home);
    const std::vector<ModelStores::Holding> held = ModelStores::ollamaHoldings(manifests);
    std::vector<OllamaModel> models;
    for (size_t i = 0; i < manifests.size(); ++i) {
        std::vector<std::string> with;
        // `sharedWith` holds indexes into `manifests`, so they are turned into names here, before
        // `models` is sorted into a different order.
        for (const size_t other : held[i].sharedWith) with.push_back(manifests[other].name);
        models.push_back({manifests[i].name, held[i].size, manifests[i].modified, held[i].freeable,
                          held[i].shared, std::move(with)});
    }
    // Largest first; models of equal size keep the order of the manifests.
    std::stable_sort(models.begin(), models.end(),
                     [](const OllamaModel& a, const OllamaModel& b) { return a.size > b.size; });
    return models;
}

// access alone would accept a folder, whose execute bit means search permission, hence the test
// for a regular file. stat follows links, so a link to a program qualifies.
bool isExecutableFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// Gives nullopt when the program is not executable, cannot be started or has not ended its output,
// so a cut-off listing never reaches the parsers.
std::optional<std::string> run(const std::string& path, const std::vector<std::string>& arguments,
                               double timeout, int64_t maxOutput,
                               const std::map<std::string, std::string>& environment, bool requireSuccess,
                               const std::function<bool(std::string_view)>& enough) {
    if (!isExecutableFile(path)) return std::nullopt;
    std::map<std::string, std::string> env = {
        {"PATH", "/usr/bin:/bin:/usr/sbin:/sbin"},
        {"HOME", platform::homeDirectory()},
        {"LANG", "en_US.UTF-8"},
    };
    for (const auto& [name, value] : environment) env[name] = value;
    auto child = Spawned::start(path, arguments, env);
    if (!child) return std::nullopt;
    Spawned::Output output = child->readUntil(timeout, maxOutput, enough);
    // Comes before both result tests, so a started child is finished on the failing paths too.
    std::optional<int> status = child->finish(!output.ended || output.stopped);
    if (!output.ended) return std::nullopt;
    // A stopped read is exempt from the success test. Otherwise an absent status also differs from
    // 0 and counts as failure.
    if (requireSuccess && !output.stopped && status != 0) return std::nullopt;
    return std::move(output.bytes);
}

ToolSnapshot collect(const std::string& home) {
    return collect(home, Options{});
}

ToolSnapshot collect(const std::string& home, const Options& options) {
    // Each thread holds its own reference, so a source that outlives this call still writes to
    // live memory.
    auto shared = std::make_shared<Shared>();
    // Each source computes outside the lock and replaces only its own list.
    auto work = [](int source, const Options& o, const std::string& h, Shared& s) {
        switch (source) {
            case 0: {
                auto devices = simulatorDevices(
                    run(o.xcrun, {"simctl", "list", "devices", "-j"}, o.runTimeout, o.maxOutput, {}, true));
                s.box.withLock([&](ToolSnapshot& snapshot) { snapshot.devices = std::move(devices); });
                break;
            }
            case 1: {
                auto runtimes = simulatorRuntimes(
                    run(o.xcrun, {"simctl", "runtime", "list", "-j"}, o.runTimeout, o.maxOutput, {}, true));
                s.box.withLock([&](ToolSnapshot& snapshot) { snapshot.runtimes = std::move(runtimes); });
                break;
            }
            default: {
                auto models = ollamaModels(h);
                s.box.withLock([&](ToolSnapshot& snapshot) { snapshot.ollama = std::move(models); });
                break;
            }
        }
    };
    constexpr int kSources = 3;
    // Set before the first thread starts, since a fast source would otherwise lower the count
    // before it is filled.
    shared->pending = kSources;
    for (int source = 0; source < kSources; ++source) {
        try {
            // `options` and `home` are captured by value, because a detached thread may still run
            // after the caller's references are gone.
            std::thread([shared, source, options, home, work] {
                try {
                    work(source, options, home, *shared);
                } catch (...) {
                    // A source that fails leaves its list empty.
                }
                shared->finished();
            }).detach();
        } catch (...) {
            // Reached when the thread could not be started: its share of the count is given back,
            // or the wait would last until the deadline.
            shared->finished();
        }
    }
    // NaN is the one value unequal to itself and becomes 0, since clamp would pass it through. The
    // upper bound keeps the conversion to clock ticks from overflowing.
    double wait = std::clamp(options.deadline != options.deadline ? 0.0 : options.deadline, 0.0, 1e7);
    {
        std::unique_lock<std::mutex> lock(shared->mutex);
        shared->done.wait_for(lock, std::chrono::duration<double>(wait),
                              [&] { return shared->pending == 0; });
    }
    // Copied under the box's lock, so what a late source writes afterwards does not reach the
    // returned snapshot.
    return shared->box.withLock([](ToolSnapshot& snapshot) { return snapshot; });
}

}  // namespace corvalen::ToolProbe
