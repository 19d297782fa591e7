// The Docker page without a window: the three statuses, the header's figure and caption (sums saturate),
// the usage bars' widths, what each VM disk shows under its path (the "gives space back" line only for the
// runtime that does), the clean-up commands through "Kit", and the loading and refresh states over an app
// model whose Docker probe is a fake.
#include <QAbstractItemModelTester>
#include <QtTest/QtTest>

#include <mutex>

#include "english_texts.h"
#include "fixtures/system_data_tree.h"
#include "pages/docker_page.h"
#include "support/app_test.h"
#include "support/kit_texts.h"
#include "support/model_fixture.h"
#include "support/saturating.h"
#include "support/symbols.h"
#include "support/test_translator.h"
#include "tools/docker_probe.h"

// Exercises DockerPageRules directly on hand-built reports, then a live DockerPage whose Docker
// probe answers from a Probe object. The helpers usage(), disk() and report() build the inputs for
// both. The page tests store an answer in the Probe, open the model, wait for the scanner's report
// and then attach the page; a Gate can park the probe so that the loading state can be looked at.
// The answer has to be stored before a probe starts, because collect() copies it on entry. The
// types declared here travel through test data columns, which need them as Qt meta-types.
Q_DECLARE_METATYPE(corvalen::DockerPageRules::Status)
Q_DECLARE_METATYPE(corvalen::DockerPageRules::DiskFooter)
Q_DECLARE_METATYPE(corvalen::DockerReport::VMDisk)
Q_DECLARE_METATYPE(std::optional<corvalen::DockerReport>)
Q_DECLARE_METATYPE(std::vector<corvalen::testing::TreeEntry>)

using namespace corvalen;
using namespace corvalen::testing;
using Status = DockerPageRules::Status;
using Footer = DockerPageRules::DiskFooter;

namespace docker_test {

// Decimal, like the sizes the page prints: 3 * GB has to read "3.00 GB", while three times 2^30
// bytes would read 3.22.
constexpr int64_t GB = 1'000'000'000;

// The four numbers share one type, so a swapped pair still compiles. Count and active become "12
// total · 3 in use", size drives the bars' scale, and reclaimable is what the header sums while
// Docker runs.
DockerReport::Usage usage(std::string type, int64_t count, int64_t active, int64_t size,
                          int64_t reclaimable) {
    return {std::move(type), count, active, size, reclaimable};
}

// The allocated size is what the header sums and "on disk" shows; the logical one is the "up to"
// figure. With 3 GB allocated the row reads "3.00 GB on disk" and "(up to 6.00 GB)". Leaving
// shrink out means the runtime has no trim command.
DockerReport::VMDisk disk(std::string name, std::string path, int64_t allocated,
                          std::optional<std::string> shrink = std::nullopt) {
    // A sparse file: twice as long as the blocks it takes, as long as that fits.
    const int64_t logical = allocated > kInt64Max / 2 ? kInt64Max : allocated * 2;
    return {std::move(name), std::move(path), logical, allocated, std::move(shrink)};
}

// A missing cli stands for "no tool installed". It is independent of running, so the contradictory
// pair of no tool but running can be built too.
DockerReport report(std::optional<std::string> cli, bool running, std::vector<DockerReport::Usage> rows = {},
                    std::vector<DockerReport::VMDisk> disks = {}) {
    DockerReport r;
    r.cli = std::move(cli);
    r.running = running;
    r.usage = std::move(rows);
    r.disks = std::move(disks);
    return r;
}

// The probe's answer, which the test may change and hold.
struct Probe {
    std::mutex mutex;
    DockerReport value;
    // Holds the next probes until it is opened; null lets collect() answer at once.
    std::shared_ptr<Gate> gate;
    // Keeps each gate ever handed to set(), because a probe may still wait on one that a later
    // set() has replaced.
    std::vector<std::shared_ptr<Gate>> gates;
    int probes = 0;

    // Changes the answer for probes that start from now on. One already waiting has its own copy
    // of the earlier answer and gate, so it is not affected.
    void set(DockerReport report, std::shared_ptr<Gate> hold = nullptr) {
        std::lock_guard<std::mutex> lock(mutex);
        value = std::move(report);
        if (hold) gates.push_back(hold);
        gate = std::move(hold);
    }
    // Opens the replaced gates as well as the current one, so that no probe started under an
    // earlier set() stays parked.
    void release() {
        std::lock_guard<std::mutex> lock(mutex);
        for (const auto& held : gates) held->open();
    }
    DockerReport collect() {
        std::shared_ptr<Gate> hold;
        DockerReport result;
        {
            std::lock_guard<std::mutex> lock(mutex);
            ++probes;
            // The gate and the answer are taken under one lock, so they belong to the same set()
            // call.
            hold = gate;
            result = value;
        }
        // Waits with the mutex released. Holding it here would block set() and release(), and
        // release() is what opens the gates at the end of a test.
        if (hold) hold->wait();
        return result;
    }
};

// A model whose Docker probe is the shared Probe. The constructor puts the seam in place, so a
// test only has to call probe->set() before open().
struct Fixture : ModelFixture {
    std::shared_ptr<Probe> probe = std::make_shared<Probe>();

    Fixture() {
        scanElsewhere(store, home, clock->now());
        // The lambda owns its own reference to the Probe, so a call through the seam never depends
        // on the Fixture's member still being there.
        toolsSeams.docker = [probe = probe](const std::string&) { return probe->collect(); };
    }
    ~Fixture() {
        // The gates open before the model goes: if a check fails while a probe is parked, the test
        // returns early and nothing else would let that probe finish.
        probe->release();
        model.reset();
    }
};

// Looks a role up by its QML name, the way the page's delegates do. QHash::key() gives 0, which is
// Qt::DisplayRole, for a name the model does not have, so a misspelt name shows up as an
// unexpected value and not as a lookup error.
QVariant role(const QAbstractListModel* model, int row, const char* name) {
    const QHash<int, QByteArray> roles = model->roleNames();
    return model->data(model->index(row), roles.key(name));
}

// Qt Test runs a slot once for each row of the slot of the same name with "_data" added. QFETCH
// finds a column by its name, so the fetched variables must be called exactly what addColumn()
// says.
class DockerTest : public QObject {
    Q_OBJECT

    EnglishTexts english;

  private slots:
    void statuses_data() {
        QTest::addColumn<bool>("cli");
        QTest::addColumn<bool>("running");
        QTest::addColumn<Status>("status");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("color");
        // Qt Test stores a streamed string literal as a QString, which is why the text columns
        // have that type.
        QTest::addRow("no tool") << false << false << Status::notInstalled << "questionmark.circle"
                                 << "secondary";
        // Tested in order: without a tool nothing counts as running.
        QTest::addRow("no tool, running") << false << true << Status::notInstalled << "questionmark.circle"
                                          << "secondary";
        QTest::addRow("tool not answering") << true << false << Status::notRunning << "pause.circle.fill"
                                            << "orange";
        QTest::addRow("running") << true << true << Status::running << "checkmark.circle.fill"
                                 << "green";
    }
    void statuses() {
        QFETCH(bool, cli);
        QFETCH(bool, running);
        QFETCH(Status, status);
        QFETCH(QString, symbol);
        QFETCH(QString, color);
        const DockerReport r =
            report(cli ? std::optional<std::string>("/usr/bin/docker") : std::nullopt, running);
        QCOMPARE(DockerPageRules::status(r), status);
        const DockerPageRules::StatusLook look = DockerPageRules::look(status);
        QCOMPARE(QString::fromLatin1(look.symbol), symbol);
        QCOMPARE(QString::fromLatin1(look.color), color);
        // The name comparison above would pass for a symbol that cannot be drawn, so the name is
        // also looked up among the known symbols.
        QVERIFY(hasSymbol(symbol));
    }

    void header_data() {
        QTest::addColumn<std::optional<DockerReport>>("report");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("caption");
        const auto colima = disk("Colima VM (default)", "/h/.colima/_lima/colima/diffdisk", 3 * GB,
                                 "colima ssh -- sudo fstrim -a");
        // No report yet differs from an empty one: both texts stay blank here, while the next row
        // already says "0 B". The optional is spelled out in each row because a streamed value
        // must have exactly the column's type.
        QTest::addRow("not loaded") << std::optional<DockerReport>() << ""
                                    << "";
        QTest::addRow("not installed, no disks")
            << std::optional<DockerReport>(report(std::nullopt, false)) << "0 B"
            << "VM disks on your Mac";
        // Without a running engine the header adds up the allocated sizes: 3 GB, not the 6 GB the
        // sparse file could grow to.
        QTest::addRow("not running, a Colima disk")
            << std::optional<DockerReport>(report("/usr/bin/docker", false, {}, {colima})) << "3.00 GB"
            << "VM disks on your Mac";
        // (kInt64Max - 1) + 5 would wrap to a negative number. Held at kInt64Max,
        // 9223372036854775807 bytes, it reads "9223372 TB".
        QTest::addRow("not running, disks beyond the largest number")
            << std::optional<DockerReport>(
                   report("/usr/bin/docker", false, {}, {disk("a", "/a", kInt64Max - 1), disk("b", "/b", 5)}))
            << "9223372 TB"
            << "VM disks on your Mac";
        // 5 GB + 2 GB reclaimable gives 7.00; the sizes would give 10.00 and the disk 3.00, so
        // each wrong source would show.
        QTest::addRow("running: the reclaimable sum, not the disks")
            << std::optional<DockerReport>(report(
                   "/usr/bin/docker", true,
                   {usage("Images", 12, 3, 8 * GB, 5 * GB), usage("Build Cache", 40, 0, 2 * GB, 2 * GB)},
                   {colima}))
            << "7.00 GB"
            << "reclaimable";
        QTest::addRow("running, reclaimable beyond the largest number")
            << std::optional<DockerReport>(
                   report("/usr/bin/docker", true,
                          {usage("Images", 1, 1, kInt64Max, kInt64Max), usage("Volumes", 1, 1, 9, 9)}))
            << "9223372 TB"
            << "reclaimable";
        // A running engine decides by itself: with no usage rows the sum is 0, and the 3 GB disk
        // is not used in its place.
        QTest::addRow("running without usage rows")
            << std::optional<DockerReport>(report("/usr/bin/docker", true, {}, {colima})) << "0 B"
            << "reclaimable";
    }
    void header() {
        // The fetched variable hides the report() helper inside this function.
        QFETCH(std::optional<DockerReport>, report);
        QFETCH(QString, value);
        QFETCH(QString, caption);
        QCOMPARE(DockerPageRules::headerValue(report), value);
        QCOMPARE(DockerPageRules::headerCaption(report), caption);
    }

    // Where Docker runs natively there is no VM disk to speak of: the header says what its data folders
    // take, as the last scan found them, and nothing when only root could read them; a VM disk or a running
    // engine still decides as before.
    void headerOfANativeDocker_data() {
        QTest::addColumn<std::vector<TreeEntry>>("tree");
        QTest::addColumn<bool>("running");
        QTest::addColumn<bool>("vmDisk");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("caption");
        using Entries = std::vector<TreeEntry>;
        const TreeEntry system{"/var/lib/docker", 7 * GB};
        const TreeEntry rootless{"/home/dev/.local/share/docker", 2 * GB};
        // A folder that could not be read carries size 0, so only its kind tells it from an empty
        // one.
        const TreeEntry denied{"/var/lib/docker", 0, DiskNode::Kind::unreadable};
        QTest::addRow("the system's engine") << Entries{system} << false << false << "7.00 GB"
                                             << "in Docker's data folders";
        QTest::addRow("and a rootless one") << Entries{system, rootless} << false << false << "9.00 GB"
                                            << "in Docker's data folders";
        // The readable 2 GB is not shown alone: it would pass for the whole, so one unreadable
        // folder blanks both texts.
        QTest::addRow("only root could read it") << Entries{denied, rootless} << false << false << ""
                                                 << "";
        // A neighbour under /var/lib must not count as Docker data, so the header falls back to
        // the VM disk wording with 0 B.
        QTest::addRow("no data folder: no Docker here")
            << Entries{{"/var/lib/dpkg", GB}} << false << false << "0 B"
            << "VM disks on your Mac";
        // The VM disk wins outright: 3.00 GB, neither the folder's 7 nor the sum of 10.
        QTest::addRow("a VM disk as well") << Entries{system} << false << true << "3.00 GB"
                                           << "VM disks on your Mac";
        QTest::addRow("running") << Entries{system} << true << false << "0 B"
                                 << "reclaimable";
    }
    void headerOfANativeDocker() {
        QFETCH(std::vector<TreeEntry>, tree);
        QFETCH(bool, running);
        QFETCH(bool, vmDisk);
        QFETCH(QString, value);
        QFETCH(QString, caption);
        ScanReport scan;
        // The rootless entry lies below this home, at .local/share/docker.
        scan.home = "/home/dev";
        scan.tree = treeWith(tree);
        const std::vector<DockerReport::VMDisk> disks = {
            disk("Docker Desktop", "/home/dev/.docker/desktop/vms/0/data/Docker.raw", 3 * GB)};
        const std::optional<DockerReport> r =
            report("/usr/bin/docker", running, {}, vmDisk ? disks : std::vector<DockerReport::VMDisk>{});
        const auto native = DockerPageRules::nativeData(scan);
        QCOMPARE(DockerPageRules::headerValue(r, native), value);
        QCOMPARE(DockerPageRules::headerCaption(r, native), caption);
    }

    // On a 200-point track, against a scale of 100 bytes.
    void barWidths_data() {
        QTest::addColumn<int64_t>("size");
        QTest::addColumn<int64_t>("reclaimable");
        QTest::addColumn<double>("light");
        QTest::addColumn<double>("orange");
        // 100 of 100 fills the 200 points, and 25 of 100 takes 50.
        QTest::addRow("the largest row fills the track") << int64_t(100) << int64_t(25) << 200.0 << 50.0;
        QTest::addRow("size 0: a stub, no orange") << int64_t(0) << int64_t(0) << 4.0 << 0.0;
        // 1 of 100 would be 2 points. The light bar is raised to its minimum of 4, while the
        // orange one has no minimum and stays at 2.
        QTest::addRow("tiny: still the stub") << int64_t(1) << int64_t(1) << 4.0 << 2.0;
        // The orange bar is not cut to the light one: 60 of 100 gives 120 points over a light bar
        // of 20.
        QTest::addRow("reclaimable above the size") << int64_t(10) << int64_t(60) << 20.0 << 120.0;
        QTest::addRow("reclaimable above the scale: clamped to the track")
            << int64_t(50) << int64_t(400) << 100.0 << 200.0;
        QTest::addRow("negative amounts") << int64_t(-5) << int64_t(-30) << 4.0 << 0.0;
    }
    void barWidths() {
        QFETCH(int64_t, size);
        QFETCH(int64_t, reclaimable);
        QFETCH(double, light);
        QFETCH(double, orange);
        // The fixed row of 100 pins the scale, as no size in the table is larger. Both rows have 0
        // reclaimable, so the scale can only come from the sizes.
        const int64_t scale =
            DockerPageRules::scale({usage("Images", 1, 1, 100, 0), usage("x", 1, 1, size, 0)});
        QCOMPARE(scale, int64_t(100));
        QCOMPARE(DockerPageRules::sizeBarWidth(200, DockerPageRules::share(size, scale)), light);
        QCOMPARE(DockerPageRules::reclaimableBarWidth(200, DockerPageRules::share(reclaimable, scale)),
                 orange);
    }

    // The scale is a divisor, so an empty list and rows of 0 or -7 have to give 1. share() guards
    // itself as well: 5 over 0 counts as 5 over 1. That result of 5.0 also shows that share() does
    // not cap at 1; the cap to the track comes with the bar's width.
    void scaleIsNeverBelowOne() {
        QCOMPARE(DockerPageRules::scale({}), int64_t(1));
        QCOMPARE(DockerPageRules::scale({usage("Images", 0, 0, 0, 0), usage("x", 0, 0, -7, 0)}), int64_t(1));
        QCOMPARE(DockerPageRules::share(5, 0), 5.0);
    }

    // Only Docker Desktop gives freed space back by itself; a disk with a trim command shows that command;
    // every other runtime's disk makes no claim.
    void diskFooters_data() {
        QTest::addColumn<DockerReport::VMDisk>("disk");
        QTest::addColumn<Footer>("footer");
        const std::string home = "/home/dev";
        QTest::addRow("Colima") << disk("Colima VM (default)", home + "/.colima/_lima/colima/diffdisk", 1,
                                        "colima ssh -- sudo fstrim -a")
                                << Footer::shrinkCommand;
        QTest::addRow("Docker Desktop")
            << disk("Docker Desktop", home + "/" + std::string(DockerProbe::dockerDesktopDisk), 1)
            << Footer::givesSpaceBack;
        QTest::addRow("Docker Desktop for Linux")
            << disk("Docker Desktop", home + "/.docker/desktop/vms/0/data/Docker.raw", 1)
            << Footer::givesSpaceBack;
        QTest::addRow("OrbStack") << disk("OrbStack",
                                          home + "/" + std::string(DockerProbe::orbStackData) + "/data.img",
                                          1)
                                  << Footer::none;
        QTest::addRow("Podman") << disk("Podman machine (podman-machine-default)",
                                        home + "/" + std::string(DockerProbe::podmanMachines) +
                                            "/applehv/podman-machine-default-arm64.raw",
                                        1)
                                << Footer::none;
        // The file name alone must not earn the claim that space comes back.
        QTest::addRow("a file merely named Docker.raw")
            << disk("Podman machine (x)", home + "/elsewhere/Docker.raw", 1) << Footer::none;
    }
    void diskFooters() {
        QFETCH(DockerReport::VMDisk, disk);
        QFETCH(Footer, footer);
        QCOMPARE(DockerPageRules::footer(disk), footer);
    }

    // Loading, the loaded rows, the status message as HTML with its code span, a refresh that keeps the
    // report on screen, and the commands through "Kit".
    // Two disk images whose paths are not UTF-8 show alike (U+FFFD) and read apart.
    void diskPathsShownAlikeReadApart() {
        Fixture f;
        // The bytes 0xe9 and 0xe8 are Latin-1 letters and not valid UTF-8 here. No gate is passed,
        // so the probe answers at once.
        f.probe->set(report(std::nullopt, false, {},
                            {disk("Colima VM (a)", f.home + "/vm/r\xe9sum\xe9.raw", GB),
                             disk("Colima VM (b)", f.home + "/vm/r\xe8sum\xe8.raw", GB)}));
        f.open();
        QTRY_VERIFY(f.model->scanner()->hasReport());
        DockerPage page;
        page.setModel(f.model.get());
        QTRY_COMPARE(page.disks()->rowCount(), 2);
        QCOMPARE(role(page.disks(), 0, "path"), role(page.disks(), 1, "path"));
        // The spoken path spells each undecodable byte as a backslash, an x and two hex digits,
        // which keeps the two disks distinguishable where the visible paths are equal.
        QCOMPARE(role(page.disks(), 0, "spokenPath").toString(), QStringLiteral("~/vm/r\\xe9sum\\xe9.raw"));
        QCOMPARE(role(page.disks(), 1, "spokenPath").toString(), QStringLiteral("~/vm/r\\xe8sum\\xe8.raw"));
    }

    // Follows one page through its life: loading, a stopped engine, a refresh to a running one,
    // and a new scan that finds no tool. The steps build on each other, so their order matters.
    void pageStates() {
        Fixture f;
        auto gate = std::make_shared<Gate>();
        const std::string colimaPath = f.home + "/.colima/_lima/colima/diffdisk";
        const std::string desktopPath = f.home + "/" + std::string(DockerProbe::dockerDesktopDisk);
        f.probe->set(report("/usr/bin/docker", false, {},
                            {disk("Colima VM (default)", colimaPath, 3 * GB, "colima ssh -- sudo fstrim -a"),
                             disk("Docker Desktop", desktopPath, 1 * GB)}),
                     gate);
        f.open();
        QTRY_VERIFY(f.model->scanner()->hasReport());
        DockerPage page;
        // Both testers are attached while the models are still empty, so they check the signals of
        // each later change and report a breach as a test failure.
        QAbstractItemModelTester usageTester(page.usage(),
                                             QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester diskTester(page.disks(),
                                            QAbstractItemModelTester::FailureReportingMode::QtTest);
        page.setModel(f.model.get());
        // One waiter on the gate proves that the probe has started and is parked, so the checks
        // below see the loading state and not a moment before it.
        QTRY_COMPARE(gate->waiting(), 1);
        QVERIFY(!page.hasReport());
        QCOMPARE(page.headerValue(), QString());
        QCOMPARE(page.statusText(), QString());
        // The commands are a fixed list and are there before any report.
        QCOMPARE(page.commands()->rowCount(), 5);
        gate->open();
        QTRY_VERIFY(page.hasReport());

        QCOMPARE(page.statusText(), QStringLiteral("notRunning"));
        // 3 GB + 1 GB, the allocated sizes of the two disks.
        QCOMPARE(page.headerValue(), QStringLiteral("4.00 GB"));
        QVERIFY2(page.statusHtml().contains(QStringLiteral("<code>colima start</code>")),
                 qPrintable(page.statusHtml()));
        QCOMPARE(page.statusPlain(),
                 QStringLiteral("Docker isn't running — start Docker Desktop or colima start to "
                                "see image and volume sizes."));
        QCOMPARE(page.usage()->rowCount(), 0);
        QCOMPARE(page.disks()->rowCount(), 2);
        QCOMPARE(role(page.disks(), 0, "path").toString(), QStringLiteral("~/.colima/_lima/colima/diffdisk"));
        QCOMPARE(role(page.disks(), 0, "onDiskText").toString(), QStringLiteral("3.00 GB on disk"));
        QCOMPARE(role(page.disks(), 0, "upToText").toString(), QStringLiteral("(up to 6.00 GB)"));
        QCOMPARE(role(page.disks(), 0, "footer").toString(), QStringLiteral("command"));
        QCOMPARE(role(page.disks(), 0, "command").toString(), QStringLiteral("colima ssh -- sudo fstrim -a"));
        QCOMPARE(role(page.disks(), 1, "footer").toString(), QStringLiteral("automatic"));
        QCOMPARE(role(page.disks(), 1, "command").toString(), QString());

        // Refresh: the previous report stays until the new one is in.
        auto second = std::make_shared<Gate>();
        // The new answer goes in before refresh(); the other way round the probe could copy the
        // old one.
        f.probe->set(
            report("/usr/bin/docker", true,
                   {usage("Images", 12, 3, 8 * GB, 1'200'000'000), usage("Build Cache", 40, 0, 0, 0)}),
            second);
        page.refresh();
        QTRY_COMPARE(second->waiting(), 1);
        QVERIFY(page.hasReport());
        QCOMPARE(page.statusText(), QStringLiteral("notRunning"));
        second->open();
        QTRY_COMPARE(page.statusText(), QStringLiteral("running"));
        QCOMPARE(page.headerValue(), QStringLiteral("1.20 GB"));
        QCOMPARE(page.headerCaption(), QStringLiteral("reclaimable"));
        QCOMPARE(page.statusPlain(), QStringLiteral("Docker is running."));
        // The new report lists no disks, so the two earlier rows have to go: a refresh replaces
        // the report and does not merge into it.
        QCOMPARE(page.disks()->rowCount(), 0);
        QCOMPARE(page.usage()->rowCount(), 2);
        QCOMPARE(role(page.usage(), 0, "type").toString(), QStringLiteral("Images"));
        QCOMPARE(role(page.usage(), 0, "counts").toString(), QStringLiteral("12 total · 3 in use"));
        QCOMPARE(role(page.usage(), 0, "sizeText").toString(), QStringLiteral("8.00 GB"));
        QCOMPARE(role(page.usage(), 0, "freeText").toString(), QStringLiteral("1.20 GB free-able"));
        // Both shares are measured against the largest size, 8 GB: 8 / 8 is 1.0 and 1.2 / 8 is
        // 0.15.
        QCOMPARE(role(page.usage(), 0, "sizeShare").toDouble(), 1.0);
        QCOMPARE(role(page.usage(), 0, "reclaimableShare").toDouble(), 0.15);
        // A row of size 0 still says what it frees, "0 B".
        QCOMPARE(role(page.usage(), 1, "freeText").toString(), QStringLiteral("0 B free-able"));
        QCOMPARE(page.sizeBarWidth(300, role(page.usage(), 1, "sizeShare").toDouble()), 4.0);

        // The commands, mildest first, with titles and details through "Kit".
        QCOMPARE(role(page.commands(), 0, "command").toString(), QStringLiteral("docker container prune"));
        QCOMPARE(role(page.commands(), 3, "detail").toString(),
                 QStringLiteral("⚠︎ Volumes can hold databases — only if you're sure."));
        QCOMPARE(role(page.commands(), 4, "command").toString(), QStringLiteral("podman system prune -a"));
        TestTranslator translator;
        translator.add("Kit", "Build cache", {QStringLiteral("Build-Cache"), {}});
        // This page has no model, which the commands do not need. The title goes through the
        // translator, while the command stays as it has to be typed.
        DockerPage translated;
        QCOMPARE(role(translated.commands(), 1, "title").toString(), QStringLiteral("Build-Cache"));
        QCOMPARE(role(translated.commands(), 1, "command").toString(),
                 QStringLiteral("docker builder prune"));

        // A new scan's report: the store forgets the report, the page shows its spinner and probes again.
        const int probes = f.probe->probes;
        // Set without a gate, so the probe that follows the scan is not held.
        f.probe->set(report(std::nullopt, false));
        f.model->scanner()->scan();
        // All three conditions are needed together: a higher probe count alone can be seen before
        // the answer is in, and hasReport() alone can still mean the old report. The limit is long
        // because a whole scan comes first.
        QTRY_VERIFY_WITH_TIMEOUT(f.probe->probes > probes && page.hasReport() &&
                                     page.statusText() == QLatin1String("notInstalled"),
                                 30'000);
        QCOMPARE(page.headerValue(), QStringLiteral("0 B"));
        QCOMPARE(page.headerCaption(), QStringLiteral("VM disks on your Mac"));
    }

    // Every command and detail the page shows is a key of the "Kit" table.
    void commandTextsAreKitKeys() {
        // Translations are found by the exact English text, so a title or detail that differs from
        // its key by one character would stay untranslated without any error.
        QStringList keys;
        for (const char* text : kitTexts()) keys << QString::fromUtf8(text);
        for (const DockerProbe::CleanupCommand& row : DockerProbe::commands) {
            for (std::string_view text : {row.title, row.detail}) {
                // The length is passed along because a string_view need not end in a null
                // character.
                const QString english = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
                QVERIFY2(keys.contains(english), qPrintable(english));
            }
        }
    }
};

CORVALEN_APP_TEST(DockerTest)
}  // namespace docker_test

#include "docker_test.moc"
