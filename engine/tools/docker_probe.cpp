#include "tools/docker_probe.h"

#include <locale.h>
#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <utility>

#include "platform/file_names.h"
#include "platform/utf8.h"
#include "rules/shell_quote.h"
#include "rules/tool_probe.h"
#include "support/clean_text.h"
#include "support/json_coding.h"
#include "support/saturating.h"

namespace corvalen::DockerProbe {

namespace {

struct Unit {
    std::string_view suffix;
    double factor;
};

// Tested in this order: "B" alone comes last, so "1.5PB" leaves "1.5P", which is no number.
constexpr std::array<Unit, 6> kUnits = {{
    {"TB", 1e12},
    {"GB", 1e9},
    {"MB", 1e6},
    {"kB", 1e3},
    {"KB", 1e3},
    {"B", 1},
}};

std::vector<std::string_view> pieces(std::string_view text, char separator) {
    std::vector<std::string_view> result;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(separator, start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) result.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return result;
}

// The whole text as a number, read as the C library does in the "C" locale (so "1e400" is infinite, not
// an error) but without blanks before it; nothing unless every character belongs to the number.
std::optional<double> wholeNumber(std::string_view text) {
    static const locale_t cLocale = ::newlocale(LC_ALL_MASK, "C", nullptr);
    if (text.empty() || !cLocale) return std::nullopt;
    const char first = text.front();
    if (first == ' ' || (first >= '\t' && first <= '\r')) return std::nullopt;
    const std::string copy(text);  // NUL-terminated for strtod
    char* end = nullptr;
    const double value = ::strtod_l(copy.c_str(), &end, cLocale);
    if (end != copy.c_str() + copy.size()) return std::nullopt;
    return value;
}

// A decimal count of the tool ("12", "-3"); 0 for anything else or out of range.
int64_t count(const Json& row, const char* key) {
    auto it = row.find(key);
    if (it == row.end() || !it->is_string()) return 0;
    const std::string& text = it->get_ref<const std::string&>();
    std::string_view digits = text;
    // from_chars takes a minus but no plus; a plus may not come before a minus either.
    if (digits.starts_with('+')) {
        digits.remove_prefix(1);
        if (digits.starts_with('-')) return 0;
    }
    int64_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) return 0;
    return value;
}

std::string_view text(const Json& row, const char* key, std::string_view fallback) {
    auto it = row.find(key);
    if (it == row.end() || !it->is_string()) return fallback;
    return it->get_ref<const std::string&>();
}

std::vector<std::string> sortedNames(const std::string& folder) {
    std::vector<std::string> names = platform::entryNames(folder);
    std::sort(names.begin(), names.end());
    return names;
}

// Colima names its instance folders "colima" (the default profile) and "colima-PROFILE".
std::string colimaProfile(std::string_view entry) {
    if (entry.starts_with("colima-")) return std::string(entry.substr(7));
    if (entry == "colima") return "default";
    return std::string(entry);
}

std::string trimCommand(const std::string& profile) {
    std::string command = "colima ssh";
    if (profile != "default") command += " -p " + shellQuote(profile);
    return command + " -- sudo fstrim -a";
}

// "podman-machine-default-arm64.raw" → "podman-machine-default".
std::string podmanMachine(std::string_view file) {
    std::string name(file.substr(0, file.find('.')));
    for (std::string_view arch : {"-arm64", "-amd64"})
        for (size_t at = name.find(arch); at != std::string::npos; at = name.find(arch, at))
            name.erase(at, arch.size());
    return name;
}

// Appends the disk when the path is a regular file (a link, a folder or a device is passed over). Names
// from the disk become valid UTF-8 in what is shown; the path keeps its bytes.
void add(std::vector<DockerReport::VMDisk>& disks, const std::string& label, const std::string& path,
         std::optional<std::string> shrinkCommand) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
    DockerReport::VMDisk disk;
    disk.name = platform::repairedUtf8(label);
    disk.path = path;
    disk.logical = st.st_size;
    disk.allocated = multipliedSaturated(st.st_blocks, 512);
    if (shrinkCommand) disk.shrinkCommand = platform::repairedUtf8(*shrinkCommand);
    disks.push_back(std::move(disk));
}

}  // namespace

std::vector<std::string> cliPaths(const std::string& home) {
    return {
        "/opt/homebrew/bin/docker",
        "/usr/local/bin/docker",
        "/Applications/Docker.app/Contents/Resources/bin/docker",
        home + "/.orbstack/bin/docker",
        "/Applications/OrbStack.app/Contents/MacOS/xbin/docker",
        "/usr/bin/docker",
    };
}

DockerReport collect(const std::string& home) {
    return collect(home, Options{});
}

DockerReport collect(const std::string& home, const Options& options) {
    DockerReport report;
    report.disks = vmDisks(home);
    const std::vector<std::string> locations = options.locations ? *options.locations : cliPaths(home);
    for (const auto& location : locations) {
        if (ToolProbe::isExecutableFile(location)) {
            report.cli = location;
            break;
        }
    }
    if (!report.cli) return report;

    // The tool's own folder first, for the helpers it starts; nothing of our environment reaches it.
    const std::string path = std::string(parentPath(*report.cli)) + ":/usr/bin:/bin:/usr/sbin:/sbin";
    // Rows past the cap are never used: the tool is ended once its complete lines hold that many, and
    // what it would have printed or returned after them does not matter.
    size_t rows = 0, lineStart = 0, searched = 0;
    const auto capped = [&](std::string_view output) {
        for (size_t end;
             rows < kMaxUsageRows && (end = output.find('\n', searched)) != std::string_view::npos;
             lineStart = searched = end + 1)
            if (row(platform::repairedUtf8(output.substr(lineStart, end - lineStart)))) ++rows;
        searched = output.size();
        return rows >= kMaxUsageRows;
    };
    auto output = ToolProbe::run(*report.cli, {"system", "df", "--format", "{{json .}}"}, options.timeout,
                                 options.maxOutput, {{"PATH", path}}, true, capped);
    if (!output) return report;
    report.running = true;
    report.usage = usage(platform::repairedUtf8(*output));
    return report;
}

std::optional<DockerReport::Usage> row(std::string_view line) {
    if (line.empty()) return std::nullopt;
    Json object = Json::parse(line.begin(), line.end(), nullptr, false);
    if (object.is_discarded() || !object.is_object()) return std::nullopt;
    auto type = object.find("Type");
    if (type == object.end() || !type->is_string()) return std::nullopt;
    auto reclaimable = pieces(text(object, "Reclaimable", "0B"), ' ');
    DockerReport::Usage usage;
    usage.type = cleanText(type->get_ref<const std::string&>(), kMaxTypeLength);
    usage.count = count(object, "TotalCount");
    usage.active = count(object, "Active");
    usage.size = bytes(text(object, "Size", "0B"));
    usage.reclaimable = bytes(reclaimable.empty() ? std::string_view("0B") : reclaimable.front());
    return usage;
}

std::vector<DockerReport::Usage> usage(std::string_view json) {
    std::vector<DockerReport::Usage> rows;
    for (size_t start = 0; start < json.size() && rows.size() < kMaxUsageRows;) {
        size_t end = json.find('\n', start);
        if (end == std::string_view::npos) end = json.size();
        if (auto parsed = row(json.substr(start, end - start))) rows.push_back(std::move(*parsed));
        start = end + 1;
    }
    return rows;
}

int64_t bytes(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    for (const Unit& unit : kUnits) {
        if (!text.ends_with(unit.suffix)) continue;
        auto number = wholeNumber(text.substr(0, text.size() - unit.suffix.size()));
        // The product of a number the tool never prints (huge, infinite) clamps instead of overflowing.
        return number ? clampedInt64(*number * unit.factor) : 0;
    }
    return 0;
}

std::vector<DockerReport::VMDisk> vmDisks(const std::string& home) {
    std::vector<DockerReport::VMDisk> disks;

    const std::string lima = home + "/.colima/_lima";
    for (const auto& instance : sortedNames(lima)) {
        if (instance.starts_with('_')) continue;
        const std::string profile = colimaProfile(instance);
        for (const char* file : {"diffdisk", "disk"})
            add(disks, "Colima VM (" + profile + ")", lima + "/" + instance + "/" + file,
                trimCommand(profile));
    }
    for (const auto& dataDisk : sortedNames(lima + "/_disks")) {
        const std::string profile = colimaProfile(dataDisk);
        add(disks, "Colima data (" + profile + ")", lima + "/_disks/" + dataDisk + "/datadisk",
            trimCommand(profile));
    }

    add(disks, "Docker Desktop", home + "/" + std::string(dockerDesktopDisk), std::nullopt);
    add(disks, "Docker Desktop", home + "/" + std::string(dockerDesktopLinuxDisk), std::nullopt);
    add(disks, "OrbStack", home + "/" + std::string(orbStackData) + "/data.img", std::nullopt);

    const std::string machines = home + "/" + std::string(podmanMachines);
    for (const auto& machine : sortedNames(machines)) {
        for (const auto& file : sortedNames(machines + "/" + machine)) {
            if (!file.ends_with(".raw") && !file.ends_with(".qcow2") && !file.ends_with(".img")) continue;
            add(disks, "Podman machine (" + podmanMachine(file) + ")", machines + "/" + machine + "/" + file,
                std::nullopt);
        }
    }
    return disks;
}

}  // namespace corvalen::DockerProbe
