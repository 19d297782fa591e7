/*
 * Tests DockerProbe from its parsers up to complete probes. Text goes straight into the size and
 * row parsers, image files are laid out under a temporary home for the disk search, and shell
 * scripts take the place of the client for collect(). The rows in `kRows` feed both the parser
 * tests and a script, so a collected report can be compared with what usage() makes of the same
 * text. Failing tools are compared with one expected report, in which the client and the disks are
 * present but the rows are gone. The last test runs an installed client if there is one.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "agent/inventory_records.h"
#include "fixtures/process_locale.h"
#include "fixtures/processes.h"
#include "fixtures/projections.h"
#include "fixtures/temp_dir.h"
#include "platform/home.h"
#include "support/saturating.h"
#include "tools/docker_probe.h"

using namespace corvalen;
using namespace corvalen::testing;
using Usage = DockerReport::Usage;
using VMDisk = DockerReport::VMDisk;

namespace {

// Starts with a slash because it is appended directly to a home path.
const char* kDockerDesktop = "/Library/Containers/com.docker.docker/Data/vms/0/data/Docker.raw";

// Rows as the client prints them, one JSON object per line. Only the first has anything
// reclaimable, so the total is 1,200,000,000 bytes.
const char* kRows =
    R"J({"Type":"Images","TotalCount":"5","Active":"2","Size":"2.4GB","Reclaimable":"1.2GB (50%)"})J"
    "\n"
    R"J({"Type":"Containers","TotalCount":"3","Active":"1","Size":"12.5kB","Reclaimable":"0B (0%)"})J"
    "\n";

// Naming the locations keeps the probe away from any client installed on the machine running the
// test.
DockerProbe::Options at(std::vector<std::string> locations) {
    DockerProbe::Options options;
    options.locations = std::move(locations);
    return options;
}

}  // namespace

TEST(DockerProbe, Bytes) {
    struct Case {
        const char* text;
        int64_t bytes;
    } cases[] = {
        {"1.2GB", 1'200'000'000},
        {"4.1GB", 4'099'999'999},  // the double product lies just below
        {"12.5kB", 12'500},
        {"12.5KB", 12'500},
        {"0B", 0},
        {"1.5PB", 0},  // "1.5P" is no number
        {" \t3MB\t ", 3'000'000},
        {"7 MB", 0},  // the number keeps its space
        {"12", 0},
        {"", 0},
        {"B", 0},
        {"2TB", 2'000'000'000'000},
        {"1gb", 0},
        {"-1.5MB", -1'500'000},
        {"+2kB", 2'000},
        {"1e3B", 1'000},
        {"1,5GB", 0},
        {"\n1GB", 0},
        {"1GB\n", 0},
        // Numbers the tool never prints stay defined: they saturate, NaN gives 0.
        {"9300000000TB", kInt64Max},
        {"1e400GB", kInt64Max},
        {"inf kB", 0},
        {"infkB", kInt64Max},
        {"-infB", kInt64Min},
        {"-1e300TB", kInt64Min},
        {"nanGB", 0},
        {"9223372036854775807B", kInt64Max},
    };
    // Units are powers of 1000 and, apart from k and K, case matters. Spaces and tabs around the
    // text are dropped, newlines are not. What stands before the unit must be a number in full: "7
    // MB" leaves "7 " and gives 0, and "1.5PB" matches no unit but the bare B, which leaves
    // "1.5P".
    for (const auto& c : cases) EXPECT_EQ(DockerProbe::bytes(c.text), c.bytes) << '"' << c.text << '"';
}

// The tool writes "." whatever the locale; a process whose locale writes "," reads its figures alike.
TEST(DockerProbe, BytesIgnoreTheProcessLocale) {
    const ProcessLocale german("de_DE.UTF-8");
    // If the locale were not in force, the checks below would pass without testing anything.
    ASSERT_TRUE(german.active()) << "de_DE.UTF-8 is neither in " CORVALEN_TEST_LOCALES " nor installed";
    EXPECT_EQ(DockerProbe::bytes("1.2GB"), 1'200'000'000);
    EXPECT_EQ(DockerProbe::bytes("12.5kB"), 12'500);
    // Here the comma is the locale's own decimal sign, and the text is still refused.
    EXPECT_EQ(DockerProbe::bytes("1,5GB"), 0);
}

TEST(DockerProbe, UsageRows) {
    // Mixes good rows with ones that are dropped and ones that are kept with zeros. A line goes
    // only if it is not a JSON object or has no text under "Type"; any other bad field just costs
    // its own value.
    const std::string lines =
        std::string(kRows) +
        "\n"
        "WARNING: something on standard output\n"
        R"J({"TotalCount":"1","Size":"1GB"})J"
        "\n"
        R"J({"Type":"Local Volumes","TotalCount":"many","Size":"3MB"})J"
        "\n"
        R"J({"Type":"Build Cache","TotalCount":7,"Active":"+4","Size":5,"Reclaimable":"  "})J"
        "\n"
        R"J(["Type","Images"])J"
        "\n"
        R"J({"Type":5})J"
        "\n"
        R"J({"Type":"Counts","TotalCount":"-3","Active":"99999999999999999999","Reclaimable":"2kB (1%)"})J"
        "\r\n"
        R"J({"Type":"Blanks","TotalCount":" 5","Active":"+-1","Reclaimable":7})J"
        "\n"
        R"J({"Type":"Deep","Size":"1kB","x":)J" +
        std::string(10'000, '[') + std::string(10'000, ']') + "}\n";
    // Counts are read from strings alone, so the JSON number 7 gives 0 while "+4" gives 4. A count
    // beyond 64 bits becomes 0 instead of saturating, and " 5" is refused for its space. "2kB
    // (1%)" counts up to the parenthesis. The deeply nested value under an unused key does not
    // cost the "Deep" row its size.
    EXPECT_EQ(DockerProbe::usage(lines), (std::vector<Usage>{
                                             {"Images", 5, 2, 2'400'000'000, 1'200'000'000},
                                             {"Containers", 3, 1, 12'500, 0},
                                             {"Local Volumes", 0, 0, 3'000'000, 0},
                                             {"Build Cache", 0, 4, 0, 0},
                                             {"Counts", -3, 0, 0, 2'000},
                                             {"Blanks", 0, 0, 0, 0},
                                             {"Deep", 0, 0, 1'000, 0},
                                         }));
    EXPECT_TRUE(DockerProbe::usage("").empty());

    DockerReport report;
    report.usage = DockerProbe::usage(kRows);
    EXPECT_EQ(report.reclaimable(), 1'200'000'000);
    // The true sum is 4 above the largest 64-bit value, so adding without a check would overflow.
    report.usage = {{"A", 0, 0, 0, -1}, {"B", 0, 0, 0, kInt64Max}, {"C", 0, 0, 0, 5}};
    EXPECT_EQ(report.reclaimable(), kInt64Max);
    EXPECT_EQ(DockerReport{}.reclaimable(), 0);
}

TEST(DockerProbe, CleanupCommandsAreOnlyText) {
    // The order is part of what is checked, since the next check finds the volume command by its
    // index 3.
    EXPECT_EQ(projected(DockerProbe::commands, &DockerProbe::CleanupCommand::command),
              (std::vector<std::string_view>{"docker container prune", "docker builder prune",
                                             "docker image prune -a", "docker volume prune",
                                             "podman system prune -a"}));
    EXPECT_EQ(DockerProbe::commands[3].detail,
              "\xE2\x9A\xA0\xEF\xB8\x8E Volumes can hold databases \xE2\x80\x94 only if you're sure.");
}

TEST(DockerProbe, ToolLocations) {
    // Order matters here, because collect() takes the first usable location. Only the OrbStack
    // path in the fourth place depends on the home folder.
    EXPECT_EQ(DockerProbe::cliPaths("/home/dev"),
              (std::vector<std::string>{
                  "/opt/homebrew/bin/docker", "/usr/local/bin/docker",
                  "/Applications/Docker.app/Contents/Resources/bin/docker", "/home/dev/.orbstack/bin/docker",
                  "/Applications/OrbStack.app/Contents/MacOS/xbin/docker", "/usr/bin/docker"}));
}

TEST(DockerProbe, VMDisksOfTheCommonRuntimes) {
    TempDir dir;
    const std::string home = dir.path();
    const std::string lima = home + "/.colima/_lima";
    writeSparseFile(lima + "/colima/diffdisk", 64 * MB);
    writeFileOfSize(lima + "/colima/disk", 8'192);
    writeFileOfSize(lima + "/colima-dev/disk", 4'096);
    writeFileOfSize(lima + "/my vm/diffdisk", 1);
    // The quote in this name and the space in the one before it test the shell quoting of the
    // suggested commands.
    writeFileOfSize(lima + "/it's/diffdisk", 1);
    writeFileOfSize(lima + "/_config/diffdisk", 1);  // not an instance
    writeFileOfSize(lima + "/_disks/colima-dev/datadisk", 2);
    writeFileOfSize(lima + "/_disks/colima/datadisk", 3);
    makeDirs(lima + "/_disks/_x/datadisk");  // a folder, not a disk
    writeFileOfSize(lima + "/stray-file", 1);
    writeFileOfSize(home + "/disk-elsewhere", 100);
    makeDirs(home + "/Library/Containers/com.docker.docker/Data/vms/0/data");
    // Docker Desktop's usual path is a link here, and the expected rows leave it out. The Docker
    // Desktop row comes from the regular file written next.
    ASSERT_EQ(::symlink((home + "/disk-elsewhere").c_str(), (home + kDockerDesktop).c_str()), 0);
    writeFileOfSize(home + "/.docker/desktop/vms/0/data/Docker.raw", 9);
    writeFileOfSize(home + "/" + std::string(DockerProbe::orbStackData) + "/data.img", 5);
    const std::string machines = home + "/" + std::string(DockerProbe::podmanMachines);
    writeFileOfSize(machines + "/qemu/podman-machine-default-arm64.raw", 6);
    // Missing from the expected rows: the extension is matched with its case, and neither text
    // files nor folders count as disks.
    writeFileOfSize(machines + "/qemu/upper.QCOW2", 1);
    writeFileOfSize(machines + "/qemu/notes.txt", 1);
    makeDirs(machines + "/qemu/folder.qcow2");
    // Expected as plain "dev", so the version part and both architecture suffixes have to go along
    // with the extension.
    writeFileOfSize(machines + "/applehv/dev-amd64-arm64.v2.img", 7);
    writeFileOfSize(machines + "/applehv/other.qcow2", 8);
    writeFileOfSize(machines + "/wsl", 1);  // a file where a machine folder would be

    auto disks = DockerProbe::vmDisks(home);
    using Row = std::tuple<std::string, std::string, std::optional<std::string>>;
    std::vector<Row> rows;
    // The home prefix is cut off because the temporary folder has a different path on each run.
    for (const auto& d : disks) rows.emplace_back(d.name, d.path.substr(home.size()), d.shrinkCommand);
    // The order is fixed and does not follow the order of creation: "it's" comes before "my vm"
    // although it was written later. The instance `colima` is the default and needs no -p;
    // `colima-dev` becomes "dev"; other names stay whole. A quote inside a quoted name closes the
    // quotes, adds an escaped quote and opens them again.
    EXPECT_EQ(
        rows,
        (std::vector<Row>{
            {"Colima VM (default)", "/.colima/_lima/colima/diffdisk", "colima ssh -- sudo fstrim -a"},
            {"Colima VM (default)", "/.colima/_lima/colima/disk", "colima ssh -- sudo fstrim -a"},
            {"Colima VM (dev)", "/.colima/_lima/colima-dev/disk", "colima ssh -p dev -- sudo fstrim -a"},
            {"Colima VM (it's)", "/.colima/_lima/it's/diffdisk",
             "colima ssh -p 'it'\\''s' -- sudo fstrim -a"},
            {"Colima VM (my vm)", "/.colima/_lima/my vm/diffdisk", "colima ssh -p 'my vm' -- sudo fstrim -a"},
            {"Colima data (default)", "/.colima/_lima/_disks/colima/datadisk",
             "colima ssh -- sudo fstrim -a"},
            {"Colima data (dev)", "/.colima/_lima/_disks/colima-dev/datadisk",
             "colima ssh -p dev -- sudo fstrim -a"},
            {"Docker Desktop", "/.docker/desktop/vms/0/data/Docker.raw", std::nullopt},
            {"OrbStack", "/Library/Group Containers/HUAQ24HBR6.dev.orbstack/data/data.img", std::nullopt},
            {"Podman machine (dev)", "/.local/share/containers/podman/machine/applehv/dev-amd64-arm64.v2.img",
             std::nullopt},
            {"Podman machine (other)", "/.local/share/containers/podman/machine/applehv/other.qcow2",
             std::nullopt},
            {"Podman machine (podman-machine-default)",
             "/.local/share/containers/podman/machine/qemu/podman-machine-default-arm64.raw", std::nullopt},
        }));

    // Sizes as lstat gives them: a sparse disk takes less than its length.
    ASSERT_FALSE(disks.empty());
    EXPECT_EQ(disks[0].logical, 64 * MB);
    EXPECT_LT(disks[0].allocated, disks[0].logical);
    struct stat st {};
    ASSERT_EQ(::lstat(disks[1].path.c_str(), &st), 0);
    EXPECT_EQ(disks[1].logical, 8'192);
    EXPECT_EQ(disks[1].allocated, st.st_blocks * 512);
    // The file holds real data, so unlike the sparse one it must occupy at least its length.
    EXPECT_GE(disks[1].allocated, 8'192);

    TempDir empty;
    EXPECT_TRUE(DockerProbe::vmDisks(empty.path()).empty());
    EXPECT_TRUE(DockerProbe::vmDisks(empty / "missing").empty());
}

TEST(DockerProbe, CollectWithAFakeTool) {
    TempDir dir;
    ScopedEnv home("HOME", dir.path().c_str());
    // Must not reach the tool, or the probe would ask another machine's engine. The script below
    // exits with 4 if the variable is in its environment.
    ScopedEnv docker("DOCKER_HOST", "tcp://elsewhere:2375");
    writeFileOfSize(dir / (std::string("home") + kDockerDesktop), 10);
    const std::string tools = dir / "tools";
    makeDirs(tools);
    // Prints a row of its own, so running it by mistake would show up in the report.
    writeFile(tools + "/not-executable", "#!/bin/sh\nprintf '{\"Type\":\"Wrong\"}\\n'\n");
    // The script checks how it is called: exit status 3 means wrong arguments, 4 an environment
    // other than HOME, LANG and PATH. PWD is filtered out because the shell sets it itself. HOME
    // must be the value set for this process, not the home passed to collect().
    writeScript(tools + "/docker",
                "[ \"$*\" = 'system df --format {{json .}}' ] || exit 3\n"
                "[ \"$(env | grep -v '^PWD=' | sort | tr '\\n' ' ')\" = 'HOME=" +
                    dir.path() + " LANG=en_US.UTF-8 PATH=" + tools +
                    ":/usr/bin:/bin:/usr/sbin:/sbin ' ] || exit 4\n"
                    "cat <<'EOF'\n" +
                    kRows + "EOF\n");
    ASSERT_EQ(::symlink((tools + "/docker").c_str(), (tools + "/linked").c_str()), 0);

    // A missing file, one without execute permission and a folder come first and must each be
    // passed over. The link at the end would work too, but the search stops at the first usable
    // tool.
    auto report = DockerProbe::collect(dir / "home", at({tools + "/missing", tools + "/not-executable", tools,
                                                         tools + "/docker", tools + "/linked"}));
    EXPECT_EQ(report.cli, tools + "/docker");
    EXPECT_TRUE(report.running);
    EXPECT_EQ(report.usage, DockerProbe::usage(kRows));
    EXPECT_EQ(report.reclaimable(), 1'200'000'000);
    EXPECT_EQ(projected(report.disks, &VMDisk::name), std::vector<std::string>{"Docker Desktop"});

    // A link to the tool is followed; the tool's folder is then the link's.
    report = DockerProbe::collect(dir / "home", at({tools + "/linked"}));
    EXPECT_EQ(report.cli, tools + "/linked");
    EXPECT_TRUE(report.running);

    report = DockerProbe::collect(dir / "home", at({tools + "/missing", tools + "/not-executable"}));
    // Without a client the disks are still reported, since they are found on the file system and
    // not by asking the tool.
    EXPECT_EQ(report, (DockerReport{std::nullopt, false, {}, DockerProbe::vmDisks(dir / "home")}));
    EXPECT_EQ(report.disks.size(), 1u);
}

TEST(DockerProbe, CollectWhenTheToolFails) {
    TempDir dir;
    const std::string home = dir / "home";
    writeFileOfSize(home + kDockerDesktop, 10);
    const std::string tool = dir / "docker";
    // Each call overwrites the same script and replaces the locations in the options it was given;
    // the other options, such as the limits, stay as passed.
    auto collect = [&](const std::string& script, DockerProbe::Options options = {}) {
        writeScript(tool, script);
        options.locations = std::vector<std::string>{tool};
        return DockerProbe::collect(home, options);
    };
    // The client was found, so `cli` is set, but a run that failed leaves no rows and `running`
    // false.
    const DockerReport notRunning{tool, false, {}, DockerProbe::vmDisks(home)};
    ASSERT_EQ(notRunning.disks.size(), 1u);

    // The engine does not answer: rows printed before a failing status count for nothing.
    EXPECT_EQ(collect(std::string("cat <<'EOF'\n") + kRows + "EOF\nexit 1\n"), notRunning);
    // Death by a signal counts as failure just as a non-zero exit status does.
    EXPECT_EQ(collect("kill -9 $$\n"), notRunning);
    // More output than the limit (64 MiB; here a small one, so that the test does not wait on how fast
    // the machine moves 64 MiB), with fewer rows than the cap.
    EXPECT_EQ(DockerProbe::Options().maxOutput, 64 * 1024 * 1024);
    DockerProbe::Options small;
    small.maxOutput = 100'000;
    // The row is 18 bytes, so the output comes to 100,018 against a limit of 100,000. The row
    // arrives well before the limit and is dropped all the same.
    EXPECT_EQ(collect("printf '{\"Type\":\"Images\"}\\n'\nhead -c 100000 /dev/zero\n", small), notRunning);

    // A tool that hangs is killed at the time limit together with what it started: the probe comes back
    // long before the sleep would end.
    DockerProbe::Options quick;
    quick.timeout = 0.5;
    auto start = std::chrono::steady_clock::now();
    // The shell and its background child each leave their process id in a file, so the test can
    // look for both afterwards. The final `wait` keeps the shell alive until the time limit ends
    // it.
    EXPECT_EQ(collect("echo $$ > '" + dir.path() + "/pid'\nsleep 300 &\necho $! > '" + dir.path() +
                          "/child'\nprintf '{\"Type\":\"Images\"}\\n'\nwait\n",
                      quick),
              notRunning);
    // Half of the 300-second sleep: generous for a slow machine, yet impossible to meet if the
    // probe waited for the child.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(150));
    for (const char* name : {"pid", "child"}) {
        std::string text = readFile(dir / name);
        ASSERT_FALSE(text.empty()) << name;
        pid_t pid = std::stoi(text);
        // Polled, because a killed process can take a moment to disappear.
        EXPECT_TRUE(eventually([&] { return processGone(pid); })) << name;
    }
}

// A tool that prints rows without end, the first with a huge type name: the probe ends it once it has
// the rows it keeps (long before the output limit or the time limit), and the agent's answer stays small.
TEST(DockerProbe, EndlessRowsAreCapped) {
    TempDir dir;
    const std::string tool = dir / "docker";
    // The first row has a type of 100,000 characters to test the length cap; `yes` then repeats a
    // short row until something stops it.
    writeScript(tool,
                "printf '{\"Type\":\"%s\",\"Size\":\"1B\"}\\n' \"$(head -c 100000 /dev/zero | tr '\\0' x)\"\n"
                "yes '{\"Type\":\"Images\",\"Size\":\"1B\"}'\n");
    DockerProbe::Options options = at({tool});
    options.timeout = 120;  // a bound only: the rows end the wait
    const auto report = DockerProbe::collect(dir / "home", options);
    // Reaching the row cap counts as success even though the tool never finished, unlike passing
    // the output limit, which discards the rows.
    EXPECT_TRUE(report.running);
    ASSERT_EQ(report.usage.size(), DockerProbe::kMaxUsageRows);
    EXPECT_EQ(report.usage.front().type, std::string(DockerProbe::kMaxTypeLength, 'x'));
    EXPECT_EQ(report.usage.back(), (Usage{"Images", 0, 0, 1, 0}));
    EXPECT_LT(InventoryRecords::dockerStatusJSON(report).dump().size(), 256'000u);
}

TEST(DockerProbe, CollectWithTheRealClientAndNoEngine) {
    TempDir dir;
    // The client looks for its configuration under HOME, so an empty folder keeps the developer's
    // own settings out of the test.
    ScopedEnv home("HOME", dir.path().c_str());
    const std::string userHome = dir / "home";
    writeFileOfSize(userHome + kDockerDesktop, 10);
    std::optional<std::string> client;
    for (const auto& path : DockerProbe::cliPaths(userHome))
        if (::access(path.c_str(), X_OK) == 0) {
            client = path;
            break;
        }
    if (!client) GTEST_SKIP() << "no Docker client installed";
    // With a socket present an engine could answer, and the expectation below that nothing is
    // running would not hold.
    if (::access("/var/run/docker.sock", F_OK) == 0) GTEST_SKIP() << "a Docker engine may be running";

    auto report = DockerProbe::collect(userHome);
    // Holds only if the probe picks its client in the order of cliPaths(), as the loop above does.
    EXPECT_EQ(report.cli, client);
    EXPECT_FALSE(report.running);
    EXPECT_TRUE(report.usage.empty());
    EXPECT_EQ(report.reclaimable(), 0);
    EXPECT_EQ(projected(report.disks, &VMDisk::name), std::vector<std::string>{"Docker Desktop"});
}
